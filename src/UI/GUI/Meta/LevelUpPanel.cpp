#include "UI/GUI/Meta/LevelUpPanel.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/View/IViewManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Meta/StatsController.h"
#include "Game/Meta/UpgradesController.h"

#include <fmt/format.h>

namespace Ember {
namespace {

constexpr float SecondsBeforeContinue = 1.0f;

// Every figure of a line in the one short form, so that before and after read alike in every language.
void Fill(const LevelUpPanel::StatLine& line, std::string_view titleTerm, float value, int bonus) {
    using DigitExtensions::FormatNumber;
    line.Old.SetText(fmt::format("{} {}", LocalizationExtensions::Localize(titleTerm),
                                 FormatNumber(value - static_cast<float>(bonus))));
    line.New.SetText(FormatNumber(value));
    line.Bonus.SetText("+" + FormatNumber(bonus));
}

} // namespace

LevelUpPanel::LevelUpPanel(Node& node, Parts parts, Services services)
    : BaseUIController(node), _parts(parts), _services(services) {}

Task<> LevelUpPanel::Show() {
    // Filled before it comes in, so that it never shows empty lines.
    _parts.OldRank.SetText(_services.Upgrades.GetOldRank());
    _parts.NewRank.SetText(_services.Upgrades.GetCurrentRank());
    const OrderedMap<StatName, float> values = _services.Stats.GetAllStatsValues(_services.Stats.HeroStats());
    // A rank without a bonus row in the configuration added nothing.
    const UpgradeRankModel bonus =
        _services.Upgrades.CurrentRankModel() ? *_services.Upgrades.CurrentRankModel() : UpgradeRankModel{};
    Fill(_parts.Attack, "Strength_title", values.At(StatName::Damage), bonus.AttackValue);
    Fill(_parts.Health, "Health_title", values.At(StatName::MaxHealth), bonus.HPValue);
    Fill(_parts.Defence, "Defense_title", values.At(StatName::Protection), bonus.DefValue);

    co_await BaseUIController::Show();
    _services.Sound.PlayJingle(AudioClipType::Jingle_LevelUp_2);
    _tap = GetWorld().System<Input>().FingerTap.Subscribe([this](const Finger& finger) { HandleTap(finger); });
    co_await GetScheduler().Delay(SecondsBeforeContinue);
    _canContinue = true;
}

Task<> LevelUpPanel::Hide() {
    _tap.Reset();
    return BaseUIController::Hide();
}

void LevelUpPanel::HandleTap(const Finger&) {
    if (std::exchange(_canContinue, false))
        ContinueClick();
}

void LevelUpPanel::ContinueClick() {
    _services.Views.Hide(UiPanel::LevelUpPanel);
}

} // namespace Ember
