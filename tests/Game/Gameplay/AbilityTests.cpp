/*
 * Battles are played here on a small arena to pin down when each fighter's ability strikes, whom
 * it hurts and what cuts it short. A test places units on both sides, calls Start, then advances
 * the clock with Run or RunFrames and reads losses, positions and recorded effects. The runs are
 * cumulative, so a pair such as 0.95 and 0.15 seconds brackets the moment of one strike.
 */
#include "Game/Gameplay/Abilities/SupportAbilities.h"
#include "Support/Arena.h"

namespace Ember {
namespace {

class Ability : public Arena {
protected:
    // So that all damage is the ability's, dealt from where the test put the caster.
    Unit& Caster(const std::string& id) {
        // The stats must be changed before the unit is placed by Ours. Zero speed keeps it on the
        // origin, from which the expected areas are measured, and a negative range leaves no enemy
        // within reach of its regular attack.
        StatsOf(id).MoveSpeed = 0;
        StatsOf(id).AttackRange = -1;
        return Ours(id, 0, 0);
    }

    // Losses come in the order of the enemy list, so the expected vectors follow the order in
    // which a test places its enemies.
    std::vector<int> EnemyLosses() const {
        std::vector<int> losses;
        losses.reserve(Level.EnemiesUnits.size());
        for (const Unit* enemy : Level.EnemiesUnits)
            losses.push_back(Lost(*enemy));
        return losses;
    }
};

TEST_F(Ability, EachStrikeHitsItsAreaOnceAndShowsItsEffect) {
    const struct {
        const char* Caster;
        std::vector<Vec2> Enemies; // the first is the nearest
        std::vector<int> Losses;
        VFXType Effect;
        Vec3 EffectAt;
    } cases[] = {
        {"spinner", {{0, 2}, {0, -2.2f}, {3, 0}}, {21, 21, 0}, VFXType::SwordWhirlwind, {0, 0, 0}},
        {"sweeper", {{0, 2}, {1.5f, 2}, {2.5f, 0}, {0, 4}}, {30, 30, 0, 0}, VFXType::BladeSweep, {0, 0, 2}},
        {"mage", {{0, 7}, {2, 7}, {0, 10}}, {40, 40, 0}, VFXType::Storm, {0, 0, 7}},
        {"sniper", {{0, 3}, {1, 5}, {0, -4}, {0, 6}, {3, 2}}, {25, 25, 25, 0, 0}, VFXType::SquirrelLaser, {0, 0, 0}},
    };
    // The first four seconds must hold exactly one strike, and 4.5 more exactly one further. The
    // sniper's row shows why positions matter: enemies at z 3 and 5 near its line and one behind
    // it lose 25, while those at (0, 6) and (3, 2) lose nothing.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Caster);
        Reopen();
        Unit& caster = Caster(test.Caster);
        for (const Vec2& place : test.Enemies)
            Theirs("dummy", place.x, place.y);
        Start();
        Run(4.0f);
        EXPECT_EQ(EnemyLosses(), test.Losses);
        // Asserted rather than expected, because the next lines index the first effect.
        ASSERT_EQ(Effects.size(), 1u);
        EXPECT_EQ(Effects[0].Type, test.Effect);
        EXPECT_LT(glm::distance(Effects[0].Position, test.EffectAt), 0.01f);
        EXPECT_EQ(caster.CurrentAttackState(), AttackState::HasTarget);
        Run(4.5f);
        EXPECT_EQ(Effects.size(), 2u) << "again after the cooldown";
    }
}

TEST_F(Ability, TheRegularAttackRestsDuringAnAbilityAndResumesAfterIt) {
    // Placed without Caster, so this mage keeps its regular attack. The blast takes 40, and the
    // further 10 seen at 2.6 seconds is a regular hit made afterwards.
    Ours("mage", 0, -2.5f);
    Unit& dummy = Theirs("dummy", 0, 7); // comes within reach during the blast's delay
    Start();
    Run(0.95f);
    EXPECT_EQ(Lost(dummy), 0);
    EXPECT_TRUE(Level.ProjectilesManager.CharacterProjectiles.empty());
    Run(0.15f);
    EXPECT_EQ(Lost(dummy), 40);
    Run(1.5f);
    EXPECT_EQ(Lost(dummy), 50);
}

TEST_F(Ability, ACasterWhoFallsDoesNothingMore) {
    for (const char* id : {"spinner", "mage", "sniper", "assassin"}) {
        SCOPED_TRACE(id);
        Reopen();
        Unit& caster = Caster(id);
        // This ally keeps our side from being empty once the caster is slain.
        Ours("dummy", 0, -9);
        Unit& enemy = Theirs("dummy", 0, 2);
        Start();
        RunFrames(5);
        // Without this check a caster that had not yet begun would pass the test for the wrong
        // reason.
        ASSERT_TRUE(caster.Ability->IsActive);
        Slay(caster);
        Run(3.0f);
        EXPECT_EQ(Lost(enemy), 0);
        EXPECT_EQ(caster.Position, Vec3(0.0f));
    }
}

TEST_F(Ability, AStrikeWhoseLastTargetIsGoneEndsQuietly) {
    for (const char* id : {"mage", "sniper"}) {
        Reopen();
        Unit& caster = Caster(id);
        Unit& enemy = Theirs("dummy", 0, 2);
        Start();
        RunFrames(5);
        Slay(enemy);
        Run(1.5f);
        EXPECT_TRUE(Effects.empty()) << id;
        EXPECT_FALSE(caster.Ability->IsActive) << id;
    }
}

TEST_F(Ability, AWhirlwindEndsWithItsWave) {
    Caster("spinner");
    Unit& enemy = Theirs("dummy", 0, 9);
    Start();
    Run(5.0f);
    Slay(enemy); // the second spin starts just before the wave is left
    Run(2.6f);
    ASSERT_EQ(Effects.size(), 2u);
    ASSERT_EQ(State.Wave.Get(), 1);

    Ours("dummy", 0, -9);
    // One unit from the spinner, well inside the area that hit at 2.2 in the table above, so a
    // spin carried over from the last wave would show as a loss.
    Unit& next = Theirs("dummy", 0, 1);
    Start();
    Run(2.0f);
    EXPECT_EQ(Lost(next), 0);
}

TEST_F(Ability, ABomberWalksUpAndTakesItsNeighboursWithIt) {
    Unit& bomber = Ours("bomber", 0, 0);
    Unit& ally = Ours("dummy", 1.5f, 3);
    Theirs("dummy", 0, 5);
    Theirs("dummy", -1, 5);
    Theirs("dummy", 0, 7);
    Start();
    Run(1.0f);
    EXPECT_FALSE(bomber.Died);
    Run(0.4f);
    EXPECT_TRUE(bomber.Died);
    // The blast reaches the two enemies at z 5 but not the one at z 7, and our own unit is spared.
    EXPECT_EQ(EnemyLosses(), (std::vector{50, 50, 0}));
    EXPECT_EQ(Lost(ally), 0);
}

TEST_F(Ability, MergingStrengthensTheUnitsOwnCopyOnly) {
    // The merged bomber is made first on purpose: had merging altered the shared numbers, the
    // plain one made after it would no longer have 50.
    EXPECT_EQ(Deploy("bomber", 0, 2)->Units[0]->AbilityAs<SuicideAbility>().Attack, 100);
    EXPECT_EQ(Deploy("bomber", 1, 1)->Units[0]->AbilityAs<SuicideAbility>().Attack, 50);
}

TEST_F(Ability, AnAssassinWaitsThenAppearsBehindItsRowAndFights) {
    Unit& assassin = Ours("assassin", 2, -5);
    Theirs("dummy", 2, 4);
    Unit& last = Theirs("dummy", 2.05f, 9);
    Start();
    Run(0.95f);
    EXPECT_NEAR(assassin.Position.z, -5.0f, 0.1f);
    Run(0.15f);
    // The last enemy of the row stands at z 9, and the assassin lands one unit behind it, facing
    // back.
    EXPECT_NEAR(assassin.Position.z, 10.0f, 0.1f);
    EXPECT_LT(assassin.Forward().z, -0.99f);
    Run(0.6f);
    EXPECT_EQ(Lost(last), 20);
}

TEST_F(Ability, WithNobodyInItsRowAnAssassinSkipsTheNearestAndOtherAssassins) {
    Unit& assassin = Ours("assassin", 2, -5);
    const auto landing = [&] { return TeleportService::FindTeleportPosition(assassin, Level.EnemiesUnits).Position; };
    Theirs("assassin", 2, 4);
    Theirs("dummy", 1, 4);
    // The enemy straight ahead is an assassin and the dummy at x 1 is the nearest other one, so
    // nobody is left to choose and the caster's own position comes back.
    EXPECT_EQ(landing(), assassin.Position);
    Theirs("dummy", 6, 9);
    Theirs("dummy", 3.5f, 4);
    Theirs("dummy", 3.5f, 7);
    // The column at x 3.5 is chosen over the one at x 6, and its rearmost dummy at z 7 gives a
    // landing at z 8.
    EXPECT_EQ(landing(), Vec3(3.5f, 0, 8));
}

TEST_F(Ability, AHealerStandsStillToHealTheNearestWoundedAllyButNotItself) {
    Unit& healer = Ours("healer", 0, 0);
    Ours("dummy", 0, -1);
    Unit& nearest = Ours("dummy", 2, 0);
    Unit& worse = Ours("dummy", -3, 0);
    Theirs("dummy", 0, 30);
    healer.Stats.Health = worse.Stats.Health = 1;
    nearest.Stats.Health -= 30;
    Start();
    Run(1.0f);
    EXPECT_EQ((std::vector{Lost(nearest), worse.Stats.Health, healer.Stats.Health}), (std::vector{0, 1, 1}));
    EXPECT_GT(healer.Forward().x, 0.99f);
    Run(0.1f);
    // Had the walk gone on hidden behind the healing, the healer would be well past this point
    // after a second. The lower bound below shows that it does walk again.
    EXPECT_LT(healer.Position.z, 0.5f) << "it must not have drifted on unseen";
    EXPECT_GT(healer.Position.z, 0.1f);
}

} // namespace
} // namespace Ember
