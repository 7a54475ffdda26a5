#include "Core/Model/SystemModel.h"
#include "Game/Gameplay/Headless/AutoPlayer.h"
#include "Game/Gameplay/Headless/HeadlessBattle.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Support/ShippedContent.h"
#include "Support/TempFolder.h"
#include "Support/TestContent.h"

#include <gmock/gmock.h>

#include <unordered_map>

namespace Ember {
namespace {

/// Tells, frame by frame, which abilities did what they are there for: a caster in the middle of its ability jumped,
/// blew itself up among its enemies, wounded an enemy within reach, or healed an ally.
class AbilityWatch {
public:
    explicit AbilityWatch(const LevelData& level) : _level(level) {}

    void BeforeStep() {
        _before.clear();
        for (const UnitPtr& unit : _level.Units)
            _before[unit.get()] = {unit->Position, unit->Stats.Health, unit->Died,
                                   unit->Ability && unit->Ability->IsActive, unit->Ability && unit->Ability->IsReady};
    }

    void AfterStep() {
        for (const UnitPtr& caster : _level.Units) {
            const auto was = _before.find(caster.get());
            if (!caster->Ability || was == _before.end() || was->second.Died)
                continue;
            // A sweep is over within the frame: its sign is the cooldown that it started.
            const bool used = was->second.Ready && !caster->Ability->IsReady;
            if (!was->second.Acting && !caster->Ability->IsActive && !used)
                continue;
            const AbilityType type = caster->Ability->Type;
            Uses.insert(type);
            if (DidItsJob(*caster, was->second))
                Jobs.insert(type);
        }
    }

    std::set<AbilityType> Uses;
    std::set<AbilityType> Jobs;

private:
    struct Snapshot {
        Vec3 Position;
        int Health;
        bool Died;
        bool Acting;
        bool Ready;
    };

    bool DidItsJob(const Unit& caster, const Snapshot& was) const {
        switch (caster.Ability->Type) {
        case AbilityType::Teleport:
            return glm::distance(caster.Position, was.Position) > 3.0f;
        case AbilityType::Suicide:
            return caster.Died && AnyoneNear(caster, 6.0f, [&](const Unit& other, const Snapshot& then) {
                       return other.Team != caster.Team && other.Stats.Health < then.Health;
                   });
        case AbilityType::Heal:
            return AnyoneNear(caster, 1000.0f, [&](const Unit& other, const Snapshot& then) {
                return other.Team == caster.Team && other.Stats.Health > then.Health;
            });
        default:
            return AnyoneNear(caster, 12.0f, [&](const Unit& other, const Snapshot& then) {
                return other.Team != caster.Team && other.Stats.Health < then.Health;
            });
        }
    }

    template <class Test>
    bool AnyoneNear(const Unit& caster, float reach, Test test) const {
        for (const UnitPtr& other : _level.Units) {
            const auto then = _before.find(other.get());
            if (other.get() != &caster && then != _before.end() && !then->second.Died &&
                glm::distance(other->Position, caster.Position) <= reach && test(*other, then->second))
                return true;
        }
        return false;
    }

    const LevelData& _level;
    std::unordered_map<const Unit*, Snapshot> _before;
};

// The shipped campaign, played by a beginner who never upgrades a card: the first level is won, the later ones are
// lost, and on the way every ability of the shipped units and heroes is seen at work.
TEST(WholeLevel, TheShippedCampaignIsWonAndLostAndEveryAbilityDoesItsJob) {
    const TempFolder scratch;
    const ShippedContent content(TestContent(scratch / "content").Folder());
    SystemModel model = content.Model;
    HeadlessBattle game(model, 4);
    AbilityWatch watch(game.Level);

    const auto playCampaign = [&] {
        std::vector<bool> wins;
        for (const LevelConfig& level : content.Levels) {
            game.Open(level);
            AutoPlayer player(game.Rules, model);
            const LevelState& state = game.Level.LevelState;
            while (state.IsIn(BattleState::Deploy)) {
                player.Deploy();
                game.Rules.Deployment.OnClickStart();
                for (int frame = 0; frame < HeadlessBattle::WaveFrameLimit && state.IsIn(BattleState::Battle);
                     ++frame) {
                    watch.BeforeStep();
                    game.Step();
                    watch.AfterStep();
                }
            }
            EXPECT_TRUE(state.IsOver()) << "level " << wins.size();
            wins.push_back(state.Win);
            game.Close();
        }
        return wins;
    };

    const std::vector<bool> wins = playCampaign();
    // A veteran gets as far as the heroes of the last waves.
    for (CardList* cards : {&game.Collection.Collection().Units, &game.Collection.Collection().Heroes}) {
        for (UserCardData& card : *cards)
            card.Level = 10;
    }
    EXPECT_THAT(playCampaign(), testing::Contains(true).Times(testing::Ge(5)));

    EXPECT_TRUE(wins.front());
    EXPECT_FALSE(wins.back());
    std::set<AbilityType> every;
    for (const AbilityType type : EnumValues<AbilityType>())
        if (type != AbilityType::None)
            every.insert(type);
    EXPECT_EQ(watch.Uses, every);
    EXPECT_EQ(watch.Jobs, every);
}

} // namespace
} // namespace Ember
