/*
 * Fills a panel with the card, stats, texts and ability of one deployed group. Setup looks the
 * unit up in the configuration, passes it to the helpers that write the labels, and makes the
 * panel visible at the end. The stats are computed here from the card level, the merge level and
 * the upgrades bought in the present battle. Setup must be called again to show later changes,
 * since the panel doesn't watch the group or the level.
 */
#include "UI/GUI/Core/CoreUnitPanel.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/Utils/LocaleHelper.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Game/Gameplay/Services/StatRules.h"

namespace Ember {

CoreUnitPanel::CoreUnitPanel(Node& node, Parts parts, const SystemModel& model, IResourceManager& resources,
                             const LevelData& level)
    : BaseUIController(node), _parts(std::move(parts)), _model(model), _resources(resources), _level(level) {
    UnlockClickingAfterAnim = true;
}

void CoreUnitPanel::OnCreated() {
    BaseUIController::OnCreated();
    SetShow(false);
    Keep(_parts.Close.Clicked.Subscribe([this] { SetShow(false); }));
    // This runs for presses anywhere on the screen, also while the panel is hidden, when it merely
    // sets the same values again.
    Keep(GetWorld().System<Input>().FingerDown.Subscribe([this](const Finger& finger) {
        if (!RectOf(GetNode()).ContainsScreenPoint(finger.Position))
            SetShow(false);
    }));
}

void CoreUnitPanel::Setup(const DeploymentGroup& group) {
    const IUnit* unit = _model.FindUnitOrHero(group.UnitId);
    if (!unit)
        ThrowMissingKey(group.UnitId, "the units and heroes");
    SetupUnitCard(group, *unit);
    SetupStats(group, *unit);

    const UnitLocalizeConfig& terms = _model.UnitsLocalizeConfig.Configs.At(group.UnitId);
    _parts.Name.SetText(LocalizationExtensions::Localize(terms.NameKey));
    _parts.Description.SetText(LocalizationExtensions::Localize(terms.DescriptionKey));

    SetupAbilities(group);
    // Comes last, so that a hidden panel stays hidden when one of the lookups above throws, even
    // though some labels may already hold the new group's values.
    SetShow(true);
}

void CoreUnitPanel::SetShow(bool isShown) {
    // The node stays active while transparent, so the subscriptions from OnCreated go on working.
    // _isActive is what tells callers whether the panel can be seen.
    _canvasGroup->Alpha = isShown ? 1.0f : 0.0f;
    _isActive = isShown;
}

void CoreUnitPanel::SetupUnitCard(const DeploymentGroup& group, const IUnit& unit) {
    const CoreUnitCard& card = _parts.Card;
    // Level and rarity are written only when the frame reports success. The rest of the panel is
    // filled either way.
    if (!card.Frame.Show(group.UnitId, _model, _resources))
        return;
    card.LevelText.SetText(fmt::format("{} {}", LocalizationExtensions::Localize("Level_text"),
                                       DigitExtensions::FormatNumber(group.Level)));
    card.RarityText.SetText(LocaleHelper::LocaleForRarity(unit.Rarity));
}

void CoreUnitPanel::SetupStats(const DeploymentGroup& group, const IUnit& unit) {
    const CardLevelConfig* row = _model.FindLevel(group.UnitId, group.Level);
    if (!row)
        ThrowMissingKey(group.Level, "the levels of " + group.UnitId);
    const auto& upgrades = StatsService::UpgradeLine(_model.CoreUpgradesConfig, unit.UpgradeType).Levels;
    // Upgrades belong to the line of the unit's type and not to the group, so all groups of that
    // type share this level.
    const int upgradeLevel = _level.LevelState.UpgradeState.LevelOf(unit.UpgradeType);

    // A local copy, because CalcStats changes what it is given and the configuration row must keep
    // its base values for the next call.
    IUnitStats stats = *row;
    // The upgrade level serves directly as a zero-based index: level 0 takes the first entry of
    // the line.
    StatsService::CalcStats(stats, unit.MergeConfigs.At(group.MergeLevel),
                            ElementAt(upgrades, upgradeLevel, "the upgrades"));
    _parts.Health.SetText(DigitExtensions::FormatNumber(stats.Health));
    _parts.Damage.SetText(DigitExtensions::FormatNumber(stats.Attack));
    _parts.Defense.SetText(DigitExtensions::FormatNumber(stats.Defense));
    _parts.AttackSpeed.SetText(DigitExtensions::FormatDecimal(stats.AttackSpeed));
    _parts.Speed.SetText(DigitExtensions::FormatDecimal(stats.MoveSpeed));
    _parts.AttackRange.SetText(DigitExtensions::FormatDecimal(stats.AttackRange));
}

void CoreUnitPanel::SetupAbilities(const DeploymentGroup& group) {
    // The icon of the group shown before has to go first, or icons would pile up with each call. A
    // group without an ability leaves the place empty.
    _parts.Abilities.DestroyChildren();
    if (const IAbility* ability = _model.FindAbility(group.UnitId, group.Level))
        _parts.MakeAbilityIcon(_parts.Abilities).Setup(_resources, *ability, true);
}

} // namespace Ember
