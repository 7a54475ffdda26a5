/*
 * The rules of a single fight are checked here: walking, wind-up, projectiles, areas of effect,
 * defence, choice of target and death. Most tests place units on the arena and step the clock,
 * while some call the attack or area service directly to isolate one rule from movement and
 * timing. The last ones need no battle, covering the equality of notices kept in lists, the
 * scaling of stats and the path of a projectile.
 */
#include "Game/Gameplay/Level/CombatRecords.h"
#include "Game/Gameplay/Model/Projectile.h"
#include "Game/Gameplay/Services/StatRules.h"
#include "Support/Arena.h"

#include <limits>

namespace Ember {
namespace {

using Combat = Arena;

TEST_F(Combat, AUnitWalksUpAndHitsOncePerWindUpAndCountdown) {
    Unit& sword = Ours("sword", 0, 0);
    Unit& dummy = Theirs("dummy", 0, 4.4f);
    Start();
    Run(1.4f);
    // The sword stops 1.4 short of the dummy at 4.4. It is in place by now but has dealt nothing,
    // since the wind-up comes first.
    EXPECT_NEAR(sword.Position.z, 3.0f, 0.11f);
    EXPECT_EQ(Lost(dummy), 0);
    Run(0.3f);
    EXPECT_EQ(Lost(dummy), 20);
    Run(3.2f);
    // Four hits of 20 in all: the first by 1.7 seconds and three more in the next 3.2.
    EXPECT_EQ(Lost(dummy), 80);
}

TEST_F(Combat, SpeedDoublesWalkingButProjectilesKeepToHalfOfRealTime) {
    for (const float speed : {1.0f, 2.0f}) {
        Reopen();
        Level.TimeConfig.SetTimeMultiplier(speed);
        Unit& walker = Ours("sword", 9, -20);
        Unit& bow = Ours("dummy", 0, 0);
        Unit& dummy = Theirs("dummy", 0, 10);
        Start();
        RunFrames(1);
        // The call passes 99, yet the blow is worth 1. The shot needs about a second for its 10
        // units at either speed.
        Rules.Attacks.PerformDamage(bow, dummy, AttackType::Range, 99, {});
        Run(0.95f);
        EXPECT_EQ(Lost(dummy), 0);
        Run(0.1f);
        EXPECT_EQ(Lost(dummy), 1) << "the author's own attack, and at least 1";
        // After 1.05 seconds the walker has covered 3.15 at normal speed and 6.3 at double speed.
        EXPECT_NEAR(glm::distance(walker.Position, Vec3(9, 0, -20)), 3.15f * speed, 0.1f);
    }
}

TEST_F(Combat, AShellHurtsEveryEnemyAroundWhereItsTargetStood) {
    Ours("cannon", 0, 0);
    Unit& friendly = Ours("dummy", -1, 6);
    Unit& target = Theirs("dummy", 0, 6);
    Unit& near = Theirs("dummy", 1.8f, 6);
    Unit& far = Theirs("dummy", 0, 8);
    Start();
    Run(1.3f);
    // Measured from the target, the dummy 1.8 away is hurt and the one 2 away is not. Our own unit
    // stands closer than both and is spared.
    EXPECT_EQ((std::vector{Lost(target), Lost(near), Lost(far), Lost(friendly)}), (std::vector{15, 15, 0, 0}));
}

TEST_F(Combat, AShotStillInTheAirWhenTheWaveEndsIsGoneBeforeTheNext) {
    Unit& bow = Ours("dummy", 0, 0);
    Unit& target = Theirs("dummy", 0, 60);
    int hits = 0;
    const Subscription counting = target.Damaged.Subscribe([&](Unit&) { ++hits; });
    Start();
    RunFrames(1);
    Rules.Attacks.PerformDamage(bow, target, AttackType::Range, 99, {});
    Slay(target);
    Run(3.0f);
    // If the shot had landed before the wave was over, the checks below would hold without any
    // clearing of projectiles.
    ASSERT_TRUE(State.IsIn(BattleState::Deploy)) << "the flight takes longer than the end of the wave";
    EXPECT_TRUE(Level.ProjectilesManager.CharacterProjectiles.empty());
    EXPECT_EQ(hits, 1) << "only the blow that slew it";
}

TEST_F(Combat, AreasCoverWhatTheirShapeAndTheVictimsBodyReach) {
    const HitArea circle{.Shape = AOEShape::Circle, .Radius = 2};
    const HitArea cone{.Shape = AOEShape::Sector, .Radius = 2, .Angle = 90};
    const HitArea turn{.Shape = AOEShape::Sector, .Radius = 2, .Angle = 360};
    const HitArea strip{.Shape = AOEShape::Rectangle, .Width = 2, .Length = 10};
    // The victim's body adds to a shape's reach: a circle of radius 2 hits a centre at 2.3 but not
    // at 2.5. The 90 degree cone goes by the centre, so (1, 0.9) at 42 degrees is in and (1, 1.1)
    // at 48 is out. The strip is centred on the attacker, reaching 5 ahead and behind and 1 to
    // each side before the body is added. Height counts for the circle but not for the strip, and
    // a victim on the very spot of the attacker is outside even a full turn.
    const struct {
        HitArea Area;
        Vec3 Place; // the attacker faces +x
        bool IsHit;
    } cases[] = {{circle, {0, 0, 2.3f}, true}, {circle, {0, 0, 2.5f}, false}, {circle, {0, 2, 2}, false},
                 {cone, {1, 0, 0.9f}, true},   {cone, {1, 0, 1.1f}, false},   {cone, {-1, 0, 0}, false},
                 {turn, {-1.3f, 0, 0}, true},  {turn, {0, 0, 0}, false},      {strip, {5.3f, 9, 1.3f}, true},
                 {strip, {-4, 0, 0}, true},    {strip, {5.5f, 0, 0}, false},  {strip, {0, 0, 1.5f}, false}};

    Unit& attacker = Ours("sword", 0, 0);
    Unit& victim = Theirs("dummy", 0, 0);
    RotateService::InstaRotateTo(attacker, {5, 0, 0});
    AOEService areas(Level);
    for (const auto& test : cases) {
        // Moved directly, with no frame run in between, so that nothing walks or turns between
        // cases.
        victim.Position = test.Place;
        EXPECT_EQ(areas.GetAoeTargets(attacker, test.Area).size(), test.IsHit ? 1u : 0u) << "case " << &test - cases;
    }
}

TEST_F(Combat, DefenceLeavesAtLeastOneDamageAndAUnitDiesOnce) {
    StatsOf("sword").Defense = 25;
    Unit& attacker = Ours("sword", 0, 0);
    Unit& victim = Theirs("sword", 0, 1);
    int deaths = 0;
    const Subscription counting = Events.UnitKilled.Subscribe([&](Unit&) { ++deaths; });

    // The result is true only for the blow that kills. Against a defence of 25 an attack of 10
    // still takes 1 and one of 35 takes 10, which makes the 11 below.
    EXPECT_FALSE(Rules.Attacks.PerformDamage(attacker, victim, 10));
    EXPECT_FALSE(Rules.Attacks.PerformDamage(attacker, victim, 35));
    EXPECT_EQ(Lost(victim), 11);
    EXPECT_TRUE(Rules.Attacks.PerformDamage(attacker, victim, 500));
    // The victim is already dead, so this blow reports no kill and raises no second death.
    EXPECT_FALSE(Rules.Attacks.PerformDamage(attacker, victim, 500));
    EXPECT_EQ(victim.Stats.Health, 0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Combat, ATargetIsKeptForASecondThenAnAttackerIsAnsweredMeleeFirst) {
    // Lets the sword strike from 6 away, so it counts as an attacker without walking up.
    StatsOf("sword").AttackRange = 20;
    Unit& unit = Ours("dummy", 0, 0);
    Unit& nearest = Theirs("dummy", 0, 2);
    Theirs("bow", 3, 0);
    Unit& sword = Theirs("sword", -6, 0);
    Start();
    Run(0.9f);
    EXPECT_EQ(unit.Target, &nearest);
    Run(0.2f);
    // Both the bow and the sword have attacked by now. The sword is chosen although the bow stands
    // only 3 away.
    EXPECT_EQ(unit.Target, &sword);
}

TEST_F(Combat, AUnitWhoseTargetFallsGoesOnToTheNext) {
    Unit& sword = Ours("sword", 0, 0);
    Unit& first = Theirs("dummy", 0, 6);
    Unit& second = Theirs("dummy", -7, 0);
    Start();
    RunFrames(5);
    // Between targeting and navigation, so that the removal is queued just before the next target is chosen.
    Slay(first);
    Rules.Navigation.OnUpdate();
    Run(4.0f);
    EXPECT_EQ(sword.Target, &second);
    EXPECT_GT(Lost(second), 0);
    // Within about 2.6 degrees of the direction to the new target.
    EXPECT_GT(glm::dot(sword.Forward(), glm::normalize(second.Position - sword.Position)), 0.999f);
    // The sword and the second dummy; the fallen one must no longer be steered.
    EXPECT_EQ(Rules.Navigation.AgentCount(), 2u);
}

TEST_F(Combat, WithoutWindUpOrCountdownAUnitHitsOnceAFrame) {
    // Both waits are zero, so nothing but the frame itself limits the rate: five frames give five
    // hits of 20.
    StatsOf("sword").AttackSpeed = StatsOf("sword").AttackCountdown = 0;
    Ours("sword", 0, 0);
    Unit& dummy = Theirs("dummy", 0, 1);
    Start();
    RunFrames(5);
    EXPECT_EQ(Lost(dummy), 100);
}

TEST_F(Combat, NoticesOfHealsHitsAndStatusesAreEqualByValueAndUnitsByIdentity) {
    const UnitPtr one = Ours("sword", 0, 0).shared_from_this();
    const UnitPtr other = Ours("sword", 1, 0).shared_from_this();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    const HealData heal{.Heal = nan, .VFXType = VFXType::None, .ShowStatus = true, .Target = one};
    EXPECT_EQ(heal, heal) << "not-a-number equals itself, so a notice can always be found again";
    EXPECT_EQ(std::hash<HealData>()(heal), std::hash<HealData>()(HealData(heal)));
    EXPECT_NE(heal, (HealData{.Heal = nan, .VFXType = VFXType::None, .ShowStatus = true, .Target = other}));
    EXPECT_NE(heal, (HealData{.Heal = 1, .VFXType = VFXType::None, .ShowStatus = true, .Target = one}));

    const DamageReceivedData hit{one, other, nan};
    EXPECT_EQ(hit, (DamageReceivedData{one, other, nan}));
    EXPECT_NE(hit, (DamageReceivedData{other, one, nan}));
    EXPECT_EQ(std::hash<DamageReceivedData>()(hit), std::hash<DamageReceivedData>()({one, other, nan}));

    ObservableList<StatusTask> statuses;
    statuses.Add({one, ViewStatusType::Damage, nan});
    // Removal finds an entry by equality. Under the usual comparison not-a-number differs from
    // itself, and the status would stay in the list for good.
    statuses.Remove({one, ViewStatusType::Damage, nan});
    EXPECT_TRUE(statuses.Items().empty());
    // The two zeros have different bits but compare equal, so their hashes must agree too.
    EXPECT_EQ(StatusTask({one, ViewStatusType::Heal, -0.0f}), StatusTask({one, ViewStatusType::Heal, 0.0f}));
    EXPECT_EQ(std::hash<StatusTask>()({one, ViewStatusType::Heal, -0.0f}),
              std::hash<StatusTask>()({one, ViewStatusType::Heal, 0.0f}));
}

TEST(UnitStats, AreScaledAndRoundedUpUnlessTheMergeFactorIsZero) {
    IUnitStats stats{.Health = 10, .Attack = 10, .Defense = 10, .Power = 10};
    // Attack becomes 10 * 1.5 * 1.1 = 16.5, rounded up to 17. Health is 10 * 1.1, a hair over 11,
    // and so becomes 12. Power is 10 * 2 * 1.25 = 25.
    StatsService::CalcStats(stats, {.AttackMod = 1.5f, .HealthMod = 1, .PowerMod = 2}, {1, 0.1f, 0.1f, 0.5f, 0.25f});
    EXPECT_EQ(stats.Attack, 17);
    EXPECT_EQ(stats.Health, 12) << "0.1f is a little more than a tenth, and the product is taken in double precision";
    EXPECT_EQ(stats.Defense, 10);
    EXPECT_EQ(stats.Power, 25.0f);
}

TEST(ProjectileFlight, ArcsBetweenItsEndsAndKeepsItsSpeedWhenRedirected) {
    ProjectileTrajectory path({0, 1, 0}, {10, 3, 0}, 2, 10, 1);
    // Halfway along, the straight line is at height 2 and the arc adds its full 2, giving 4.
    EXPECT_EQ(path.GetPositionAtTime(0.5f), Vec3(5, 4, 0));
    // A time past the end is held at the end point, and the direction there is still a usable unit
    // vector.
    EXPECT_EQ(path.GetPositionAtTime(7), Vec3(10, 3, 0));
    EXPECT_EQ(path.GetDirectionAtTime(7), Vec3(1, 0, 0));
    path.UpdateTarget({20, 3, 0});
    // Twice the ground distance takes twice the time. The difference in height is left out, or the
    // result would be slightly above 2.
    EXPECT_EQ(path.TotalTime, 2.0f);
    // Neither length nor speed: the time falls back to 0.1 instead of dividing zero by zero.
    EXPECT_EQ(ProjectileTrajectory({}, {}, 2, 0, 1).TotalTime, 0.1f);
}

} // namespace
} // namespace Ember
