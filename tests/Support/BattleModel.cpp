/*
 * Builds the small fixed configuration that battle tests run on. A table of short rows is expanded
 * into full unit and hero configs, abilities are then attached to some of those units by id, and
 * prices, upgrades and the default collection are filled in last. Levels are made separately from
 * a list of waves, so one model can serve many levels.
 */
#include "Support/BattleModel.h"

#include <fmt/format.h>

namespace Ember {
namespace {

// Filled by position, so the order of the fields matters. The defaults come last, which lets most
// rows stop after the range.
struct Row {
    const char* Id;
    UpgradeType Line;
    int Health;
    int Attack;
    float Range;
    float MoveSpeed = 3.0f;
    float AOERadius = 0.0f;
};

// Serves units and heroes alike, as both configs have the fields used here. The caller picks the
// number of merge levels; the upgrade levels are always 1 and 2.
template <class Config>
Config Define(const Row& row, int mergeLevels) {
    Config config;
    config.Id = row.Id;
    config.UpgradeType = row.Line;
    // Magic counts as ranged too: only the melee line attacks at close quarters.
    config.AttackType = row.Line == UpgradeType::Melee ? AttackType::Melee : AttackType::Range;
    config.Radius = 0.4f;
    config.ProjectileType = ProjectileType::Arrow;
    for (int level = 1; level <= 2; ++level) {
        auto& stats = config.LevelConfigs.GetOrAdd(level);
        // Only the IUnitStats part is assigned, and fields not named here get their defaults.
        // Health grows with the level while attack does not: the sword has 100 and then 200
        // health, with 20 attack at both.
        static_cast<IUnitStats&>(stats) = {.UnitId = row.Id,
                                           .Health = row.Health * level,
                                           .Attack = row.Attack,
                                           .AttackRange = row.Range,
                                           .AttackSpeed = 0.5f,
                                           .MoveSpeed = row.MoveSpeed,
                                           .AOERadius = row.AOERadius,
                                           .AttackCountdown = 0.5f,
                                           .Power = 10.1f};
        stats.Level = level;
    }
    for (int level = 1; level <= mergeLevels; ++level) {
        const auto factor = static_cast<float>(level);
        // The count doubles with each merge level, 1, 2, 4, while the sell price goes 5, 10, 15
        // and the modifiers 1, 2, 3.
        config.MergeConfigs.Set(level, {.UnitId = row.Id,
                                        .Level = level,
                                        .Reward = 3,
                                        .Count = 1 << (level - 1),
                                        .SellPrice = 5 * level,
                                        .AttackMod = factor,
                                        .HealthMod = factor,
                                        .PowerMod = factor,
                                        .CellPosition = level == 1 ? CellPosition::CenterSingle : CellPosition::Cross});
    }
    return config;
}

// Stores the ability under the unit's id and links the unit to it under a key with "_1" added,
// such as "mage_1". The model shares ownership, so the returned reference stays valid for the
// caller to fill in the rest.
template <class Kind>
Kind& Give(SystemModel& model, const std::string& unitId, AbilityType type) {
    const auto ability = std::make_shared<Kind>();
    ability->Id = unitId;
    ability->Type = type;
    ability->Cooldown = 5.0f;
    model.AbilitiesConfig.Configs.Set(unitId, ability);
    model.UnitsAbilitiesConfig.Configs.Set(unitId + "_1", {unitId, unitId});
    return *ability;
}

void AddAbilities(SystemModel& model) {
    Give<TeleportAbility>(model, "assassin", AbilityType::Teleport).TeleportDelay = 1.0f;

    auto& suicide = Give<SuicideAbility>(model, "bomber", AbilityType::Suicide);
    suicide.Attack = 50;
    suicide.AOERadius = 2.0f;
    suicide.AttackRange = 0.1f;

    auto& whirlwind = Give<WhirlwindAbility>(model, "spinner", AbilityType::Whirlwind);
    whirlwind.Attack = 7;
    whirlwind.AOERadius = 2.0f;
    // Not a multiple of the tick period, so the end of the whirlwind does not coincide with a tick
    // at 1.5 or 2.0 s.
    whirlwind.Duration = 1.9f;
    whirlwind.TickPeriod = 0.5f;

    auto& sweep = Give<BladeSweepAbility>(model, "sweeper", AbilityType::BladeSweep);
    sweep.Attack = 30;
    sweep.AOERadius = 3.0f;
    sweep.AOEAngle = 90;

    auto& blast = Give<AOEBlastAbility>(model, "mage", AbilityType::AOEBlast);
    blast.Attack = 40;
    blast.AOERadius = 2.0f;
    blast.Delay = 1;

    auto& arrow = Give<PiercingArrowAbility>(model, "sniper", AbilityType::PiercingArrow);
    arrow.Attack = 25;
    arrow.Range = 10;
    arrow.Width = 2;
    arrow.Delay = 1;

    auto& heal = Give<HealAbility>(model, "healer", AbilityType::Heal);
    heal.Heal = 50;
    heal.Distance = 5;
    heal.Duration = 1.0f;

    // The bomber alone gets a modifier, so the other abilities have no entry in the merge config.
    const auto stronger = std::make_shared<SuicideModifier>();
    stronger->AttackMod = 2.0f;
    stronger->AOERadiusMod = 1.0f;
    model.AbilitiesMergeConfig.Configs.Set("bomber_2", stronger);
}

} // namespace

SystemModel MakeBattleModel() {
    using enum UpgradeType;
    SystemModel model;
    // The dummy has plenty of health but no attack and no speed, so it can be hit without hitting
    // back or walking off. The cannon is the only row with an area of effect.
    for (const Row& row : {Row{"dummy", Melee, 1000, 0, -1.0f, 0.0f},
                           {"sword", Melee, 100, 20, 1.0f},
                           {"bow", Ranged, 60, 15, 8.0f},
                           {"cannon", Ranged, 60, 15, 8.0f, 2.0f, 1.5f},
                           {"assassin", Melee, 80, 20, 1.0f},
                           {"bomber", Melee, 80, 5, 1.0f},
                           {"spinner", Melee, 100, 10, 1.0f},
                           {"sweeper", Melee, 100, 10, 1.0f},
                           {"mage", Magic, 60, 10, 8.0f},
                           {"sniper", Ranged, 60, 10, 8.0f},
                           {"healer", Magic, 60, 10, 8.0f}})
        model.UnitsConfigs.Configs.Set(row.Id, Define<UnitConfig>(row, 3));
    model.HeroesConfigs.Configs.Set("champion", Define<HeroConfig>({"champion", Melee, 900, 90, 1.0f}, 1));
    // The sword is listed twice, so a receipt with a repeated ingredient is covered.
    model.HeroReceiptsConfig.Receipts = {{"first", "champion", {{"sword", 2}, {"sword", 2}, {"bow", 1}}}};
    AddAbilities(model);

    model.ProjectilesConfigs.Configs.Set(ProjectileType::Default,
                                         {.Speed = 20.0f, .MaxHeight = 2.0f, .ArcIntensity = 1.0f});
    model.CollectionConfig.DefaultCollection.Units = {"sword", "bow"};
    model.GachaConfigs = {.StartAmount = 100, .WaveReward = 30, .RollPrice = 10};
    // Three of the upgrade lines share this table; the fourth has its own.
    const CoreUpgradeUnitData line{20, {{}, {1, 0.5f, 0.25f, 0.0f, 0.5f}}};
    model.CoreUpgradesConfig = {line, line, line, {20, {{0, 1.0f, 0.0f, 0.0f}, {1, 0.0f, 0.0f, 1.0f}}}};
    return model;
}

// The units of the table above without the dummy and the hero. The list is kept by hand, so a new
// fighter has to be added in both places.
const std::vector<std::string>& FixtureFighters() {
    static const std::vector<std::string> Ids{"sword",   "bow",     "cannon", "assassin", "bomber",
                                              "spinner", "sweeper", "mage",   "sniper",   "healer"};
    return Ids;
}

// Each wave's index is its position, counted from 0, whatever the caller had set. The indices are
// in place before Init runs.
LevelConfig MakeLevel(std::vector<WaveConfig> waves) {
    LevelConfig level{.Waves = std::move(waves)};
    for (std::size_t i = 0; i < level.Waves.size(); ++i)
        level.Waves[i].Index = static_cast<int>(i);
    level.Init();
    return level;
}

} // namespace Ember
