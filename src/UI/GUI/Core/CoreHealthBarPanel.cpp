/*
 * Draws the health totals of both sides and a bar above each registered hero. The presenter looks
 * the panel up anew for its calls and drops a call when none is found, so the battle needn't know
 * whether the panel is open. Hero bars are made by the panel but remembered by the presenter, in a
 * map keyed by the hero's address. AddHeroBar must therefore come before the calls that update or
 * place that hero's bar.
 */
#include "UI/GUI/Core/CoreHealthBarPanel.h"

#include "Core/Cameras/VirtualCameraManager.h"
#include "Core/Extensions/DigitExtensions.h"
#include "Core/View/IViewManager.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Model/Unit.h"

namespace Ember {
namespace {

// In the world and not on the screen, so that the bar stays above the head at every zoom.
constexpr Vec3 HeroBarOffset{0.0f, 4.6f, 0.0f};

// Stores the new number and compares it with the one before, so an unchanged total costs no text
// or slider work. Shown begins at 0, which means that a first total of 0 writes nothing.
void ShowTotal(CoreHealthBarPanel::Side& side, int health, float fill) {
    if (std::exchange(side.Shown, health) == health)
        return;
    side.Hp.SetText(DigitExtensions::FormatNumber(health));
    side.Fill.SetValue(fill);
}

} // namespace

void HealthBarV2::Setup(float maxValue) {
    _maxValue = maxValue;
    _fill.SetValue(1.0f);
}

void HealthBarV2::UpdateHp(float value) {
    // The fill is the share of the maximum given to Setup: 50 of 200 gives 0.25.
    _fill.SetValue(InverseLerp(0.0f, _maxValue, value));
}

CoreHealthBarPanel::CoreHealthBarPanel(Node& node, Parts parts) : BaseUIController(node), _parts(std::move(parts)) {
    SetVisible(false);
}

void CoreHealthBarPanel::SetVisible(bool isVisible) {
    // Only the opacity changes; the node stays active, and labels and bars can be updated while
    // unseen.
    _parts.Content.Alpha = isVisible ? 1.0f : 0.0f;
}

void CoreHealthBarPanel::UpdateHpValues(int ours, int enemy, float ourFill, float enemyFill) {
    ShowTotal(_parts.Ours, ours, ourFill);
    ShowTotal(_parts.Enemy, enemy, enemyFill);
}

HealthBarV2& CoreHealthBarPanel::AddHeroBar(UnitTeam team) {
    const Side& side = team == UnitTeam::Player ? _parts.Ours : _parts.Enemy;
    return side.HeroBar.Instantiate(_parts.HeroBars).Get<HealthBarV2>();
}

void HealthBarsPresenter::SetVisible(bool isVisible) {
    if (CoreHealthBarPanel* panel = Panel())
        panel->SetVisible(isVisible);
}

void HealthBarsPresenter::UpdateHpValues(int ours, int theirs, float ourFill, float theirFill) {
    if (CoreHealthBarPanel* panel = Panel())
        panel->UpdateHpValues(ours, theirs, ourFill, theirFill);
}

void HealthBarsPresenter::AddHeroBar(const Unit& hero) {
    CoreHealthBarPanel* panel = Panel();
    if (!panel)
        return;
    HealthBarV2& bar = panel->AddHeroBar(hero.Team);
    // The health at this moment becomes the full length of the bar, so later losses are measured
    // against it.
    bar.Setup(static_cast<float>(hero.Stats.Health));
    _heroBars.insert_or_assign(&hero, bar);
}

void HealthBarsPresenter::UpdateHeroBar(const Unit& hero) {
    if (HealthBarV2* bar = BarOf(hero)) {
        bar->UpdateHp(static_cast<float>(hero.Stats.Health));
        // At zero health the bar is hidden but kept in the map, and a later update with positive
        // health shows it again.
        bar->GetNode().SetActive(hero.Stats.Health > 0);
    }
}

void HealthBarsPresenter::PlaceHeroBar(const Unit& hero) {
    if (HealthBarV2* bar = BarOf(hero))
        RectOf(bar->GetNode()).SetScreenPosition(_cameras.GetScreenPosition(hero.Position + HeroBarOffset));
}

void HealthBarsPresenter::RemoveHeroBars() {
    // The map is emptied before the first node is destroyed, so no entry can be found for a bar
    // that is going away.
    for (const auto& [hero, bar] : std::exchange(_heroBars, {})) {
        if (bar)
            bar->GetNode().Destroy();
    }
}

CoreHealthBarPanel* HealthBarsPresenter::Panel() const {
    return _views.Get<CoreHealthBarPanel>(UiPanel::CoreHealthBarPanel);
}

HealthBarV2* HealthBarsPresenter::BarOf(const Unit& hero) const {
    const auto found = _heroBars.find(&hero);
    // Null covers both a hero that was never added and a handle that no longer holds a bar.
    return found != _heroBars.end() ? found->second.Get() : nullptr;
}

} // namespace Ember
