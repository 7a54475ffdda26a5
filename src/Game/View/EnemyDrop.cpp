/*
 * Shows a gold popup for each killed unit that is not the player's. The service takes a popup from
 * its pool, places it above the unit and calls Show; when the animation ends, OnHide puts it back
 * for the next kill.
 */
#include "Game/View/EnemyDrop.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"

namespace Ember {
namespace {

constexpr float AppearsAt = 0.3f;
// Rising starts at 0.3 s and the fade at 1.05 s; the last tween ends at 1.05 + 0.25 = 1.3 s, when
// the popup becomes reusable.
constexpr float FadesAt = AppearsAt + 0.75f;
constexpr float Rise = 10.0f;
constexpr Vec3 PopupAngles{45.0f, 0.0f, 0.0f};

} // namespace

// The start heights are read once, because each run leaves gold and text 10 higher and the next
// has to begin from the original place.
EnemyDrop::EnemyDrop(Node& node, const Parts& parts)
    : Component(node),
      _parts(parts),
      _goldStartY(parts.Gold.GetRect().AnchoredPosition.y),
      _textStartY(parts.GoldText.GetRect().AnchoredPosition.y) {
    _parts.Gold.Alpha = 0.0f;
    _parts.GoldText.Tint.A = 0.0f;
}

void EnemyDrop::Show(int gold) {
    _parts.Gold.Alpha = 0.0f;
    _parts.GoldText.SetText("+" + DigitExtensions::FormatNumber(gold));
    // Without this event the popup would not return to the pool.
    if (gold <= 0) {
        OnHide.Raise(*this);
        return;
    }

    Tweens& tweens = Tweens::Of(*this);
    const Sequence show = tweens.NewSequence(*this);
    // The setter refers to the component's own field, not to a local of this function, so it still
    // works after Show has returned.
    const auto change = [&](float at, float& value, float from, float to, float seconds) {
        show.Insert(
            at, tweens.Between(*this, from, to, seconds, [&value](float now) { value = now; }).SetEase(Ease::Linear));
    };
    change(AppearsAt, _parts.Gold.Alpha, 0.0f, 0.8f, 0.5f);
    change(AppearsAt, _parts.GoldText.Tint.A, 0.0f, 1.0f, 0.15f);
    change(AppearsAt, _parts.Gold.GetRect().AnchoredPosition.y, _goldStartY, _goldStartY + Rise, 0.5f);
    change(AppearsAt, _parts.GoldText.GetRect().AnchoredPosition.y, _textStartY, _textStartY + Rise, 0.5f);
    change(FadesAt, _parts.Gold.Alpha, 1.0f, 0.0f, 0.25f);
    change(FadesAt, _parts.GoldText.Tint.A, 1.0f, 0.0f, 0.15f);
    show.SetClock(Clock::Real).OnComplete([this] { OnHide.Raise(*this); });
}

void DropViewService::Init(Node& canvas, NodeTemplate popup) {
    _canvas = canvas;
    _popup = std::move(popup);
    _subscriptions += _level.EventsManager.UnitKilled.Subscribe([this](Unit& unit) { UnitKilled(unit); });
    for (int i = 0; i < PoolSize; ++i)
        AddPopup();
}

void DropViewService::Dispose() {
    BaseService::Dispose();
    _pool.clear();
    _popup = {};
}

void DropViewService::AddPopup() {
    auto& popup = _popup.Instantiate(*_canvas).Get<EnemyDrop>();
    _subscriptions += popup.OnHide.Subscribe([this](EnemyDrop& hidden) { _pool.emplace_back(hidden); });
    _pool.emplace_back(popup);
}

void DropViewService::UnitKilled(const Unit& unit) {
    if (unit.Team == UnitTeam::Player)
        return;
    // With all 30 popups playing, the next kill makes another, which joins the pool when it hides.
    if (_pool.empty())
        AddPopup();
    EnemyDrop& popup = *_pool.back();
    _pool.pop_back();

    popup.GetNode().SetPosition(unit.Position + WorldUp);
    popup.GetNode().SetRotation(FromEulerDegrees(PopupAngles));
    popup.Show(unit.MergeConfig.Reward);
}

} // namespace Ember
