/*
 * What a player can do between waves is checked here: rolling, moving, merging, selling, summoning
 * heroes and buying upgrades, along with the tutorial's signals about it. Orders go through the
 * same events and services that the battle listens to, and results are read back from the
 * currency, the zones and a text form of the field. Many tests also give an order that must be
 * refused and check that it cost nothing and changed nothing.
 */
#include "Core/Tutorial/TutorialSignals.h"
#include "Support/Arena.h"

namespace Ember {
namespace {

using Line = UpgradesService::UpgradeType;

class Deployment : public Arena {
protected:
    // Raises the event without checking whether anything took it, so tests can also drop a group
    // at a moment when it must be ignored.
    void Drop(const GroupPtr& group, int zoneId) { Events.DeploymentGroupMoved.Raise(group, zoneId); }
    void Sell(const GroupPtr& group) { Events.OnDeploymentGroupSellClicked.Raise(group); }
    // Each group reads as unit, level, merge level and zone, so bow_1_2_19 is a level 1 bow of
    // merge level 2 on zone 19. Groups are listed by the slot they occupy, not by zone.
    std::string Field() const { return Rules.Deployment.GetStataString(); }

    // Takes a pointer to one of the zone's flags, so the same loop lists taken or highlighted
    // zones.
    std::vector<int> Zones(bool DeploymentZone::* flag) const {
        std::vector<int> ids;
        for (const DeploymentZone& zone : Rules.PlayerField.Zones()) {
            if (zone.*flag)
                ids.push_back(zone.Id);
        }
        return ids;
    }
};

TEST_F(Deployment, ARollBuysADeckCardAtItsLevelOnTheFirstFreeZone) {
    // Both cards of the deck get the impossible level, since the roll may pick either.
    Game.Collection.GetCardById("sword").Level = Game.Collection.GetCardById("bow").Level = 99;
    EXPECT_ANY_THROW(Rules.Gacha.RollGacha());
    EXPECT_EQ(Currency(), 100) << "a group that cannot be made costs nothing";
    EXPECT_EQ(State.UnitSummonCount, 0);

    Game.Collection.GetCardById("sword").Level = Game.Collection.GetCardById("bow").Level = 2;
    Deploy("dummy", 0);
    // A roll costs 10, so the opening 100 pays for ten and the eleventh must do nothing. Zone 0
    // already holds the dummy, which puts the new groups on zones 1 to 10.
    for (int i = 0; i < 11; ++i)
        Rules.Gacha.RollGacha();
    EXPECT_EQ(Currency(), 0);
    EXPECT_EQ(State.UnitSummonCount, 10);
    std::set<std::string> rolled;
    for (int zone = 1; zone <= 10; ++zone) {
        const GroupPtr group = Rules.Deployment.TryGetGroupOnZone(zone);
        rolled.insert(fmt::format("{} {} {}", group->UnitId, group->Level, group->MergeLevel));
    }
    EXPECT_EQ(rolled, (std::set<std::string>{"bow 2 1", "sword 2 1"}));

    Level.BattleGachaState.Add(220);
    Rules.Upgrades.OnUpgradeClick(Line::Gacha);
    // Nine zones are still free, so only nine of these rolls are paid for: 220 less 20 for the
    // upgrade and 90 for the rolls leaves 110.
    for (int i = 0; i < 20; ++i)
        Rules.Gacha.RollGacha();
    EXPECT_EQ(Currency(), 110) << "a full field takes no money";
    EXPECT_EQ(Rules.Deployment.TryGetGroupOnZone(19)->MergeLevel, 3);
}

TEST_F(Deployment, ADropMovesSwapsOrMerges) {
    const GroupPtr sword = Deploy("sword", 0);
    const GroupPtr bow = Deploy("bow", 1, 2);
    const GroupPtr twin = Deploy("sword", 2);
    Drop(sword, 19);
    // A drop on the group's own zone must change nothing.
    Drop(sword, 19);
    EXPECT_EQ(sword->Units[0]->Position, Vec3(7, 0, -14));
    Drop(bow, 19);
    // The bow and the sword have traded zones, while each keeps its slot in the list.
    EXPECT_EQ(Field(), "sword_1_1_1/bow_1_2_19/sword_1_1_2");
    EXPECT_EQ(bow->CenterPosition, Vec3(7, 0, -14));
    EXPECT_EQ(bow->Units[1]->Position, Vec3(8, 0, -14));

    Events.OnDeploymentGroupDragged.Raise(twin, true);
    // The twin's own zone and that of the sword it can merge with. The bow's zone 19 is not
    // offered.
    EXPECT_EQ(Zones(&DeploymentZone::IsHighlighted), (std::vector{1, 2}));
    Drop(twin, 1);
    Events.OnDeploymentGroupDragged.Raise(twin, false);
    EXPECT_EQ(Field(), "sword_1_2_1/bow_1_2_19") << "it takes the slot that was freed last";
    EXPECT_EQ(Zones(&DeploymentZone::IsTaken), (std::vector{1, 19}));
    EXPECT_TRUE(Zones(&DeploymentZone::IsHighlighted).empty());
    // Two groups of merge level 2, with two units in each.
    EXPECT_EQ(Level.Units.size(), 4u);
    EXPECT_EQ(State.MergeCount, 1);

    // Merge level 3 is the highest, so two equal bows at that level trade places instead of
    // merging.
    const GroupPtr top = Deploy("bow", 5, 3);
    Deploy("bow", 6, 3);
    Drop(top, 6);
    EXPECT_EQ(Field(), "sword_1_2_1/bow_1_2_19/bow_1_3_6/bow_1_3_5");
}

TEST_F(Deployment, ASaleRefundsOnceAndLeavesNoPowerBehind) {
    const GroupPtr small = Deploy("sword", 0);
    const GroupPtr large = Deploy("bow", 1, 3);
    EXPECT_FLOAT_EQ(Rules.Power.OurPower().Get().value(), 10.1f * 13);
    Sell(large);
    // The second sale of the same group must pay nothing: a single refund of 15 makes 115.
    Sell(large);
    EXPECT_EQ(Currency(), 115);
    Sell(small);
    // Compared exactly, so that not even a rounding remainder may be left once the last group is
    // sold.
    EXPECT_EQ(Rules.Power.OurPower().Get().value(), 0.0f);
    EXPECT_TRUE(Level.Units.empty());
    EXPECT_TRUE(Rules.Targeting.Units().empty());
    EXPECT_TRUE(Game.Statistics.empty()) << "an empty field is not a lost wave";
}

TEST_F(Deployment, AWaveWonWithoutAStartLeavesNoZoneTakenByAGroupThatIsGone) {
    Deploy("sword", 0);
    // Skips Start, which is what saves the field for the next deployment. The group therefore
    // vanishes, and its zone has to be released with it.
    State.CurrentBattleState.Set(BattleState::RoundReward); // as the developer's cheat does
    ASSERT_EQ(State.Wave.Get(), 1);
    EXPECT_EQ(Field(), "") << "nothing was saved at a Start";
    EXPECT_EQ(Rules.PlayerField.TryGetEmptyActiveZone(), 0);
}

TEST_F(Deployment, DuringAWaveTheFieldTakesNoOrders) {
    const GroupPtr group = Deploy("bow", 0);
    Theirs("dummy", 0, 9);
    Start();
    // From here on each order is one that would succeed during deployment, so an unchanged field
    // and purse show that the phase refused it.
    Sell(group);
    Drop(group, 4);
    Rules.Gacha.RollGacha();
    EXPECT_FALSE(Rules.Heroes.SpawnHero("champion"));
    EXPECT_EQ(Field(), "bow_1_1_0");
    EXPECT_EQ(Currency(), 100);
    EXPECT_EQ(State.HeroSummonCount, 0);
}

TEST_F(Deployment, ASummoningTakesOneGroupPerIngredientInTheOrderOfTheField) {
    Deploy("bow", 9);
    Deploy("sword", 3, 2);
    Deploy("sword", 0, 1);
    Deploy("sword", 5, 2);
    Deploy("sword", 1, 2);
    Deploy("bow", 2);
    const std::string before = Field();
    int& heroLevel = Game.Collection.GetCardById("champion").Level;
    heroLevel = 99;
    EXPECT_ANY_THROW(Rules.Heroes.SpawnHero("champion"));
    // The summoning must fail before any ingredient is taken off the field.
    EXPECT_EQ(Field(), before) << "a hero that cannot be made takes nothing";
    heroLevel = 1;
    EXPECT_TRUE(Rules.Heroes.SpawnHero("champion"));
    // The recipe takes two swords of merge level 2 and a bow of level 1. The earliest placed go,
    // those on zones 3, 5 and 9, although others stand on lower zones. The champion appears on
    // zone 3.
    EXPECT_EQ(Field(), "champion_1_1_3/sword_1_1_0/sword_1_2_1/bow_1_1_2");
    EXPECT_EQ(Level.PlayerUnits.back()->Type, UnitType::Hero);
}

TEST_F(Deployment, RecipesAskWhetherAnIngredientIsThereNotHowOften) {
    const ReceiptController& recipes = Rules.Receipts;
    // One sword of merge level 2 is listed, and it answers for both swords in the recipe.
    EXPECT_EQ(recipes.AvailableHeroes({{"bow", 1}, {"sword", 2}}), std::vector<std::string>{"champion"});
    EXPECT_FALSE(recipes.HeroAvailable("champion", {{"bow", 2}, {"sword", 2}}));
    // Both sword entries are met and the bow of merge level 1 is missing, which makes two of
    // three.
    EXPECT_FLOAT_EQ(recipes.GetAvailableProgress("champion", {{"bow", 2}, {"sword", 2}}), 2.0f / 3.0f);
    EXPECT_EQ(recipes.GetAvailableProgress("nobody", {}), 0.0f);
    EXPECT_EQ(recipes.HeroesForUnit("sword").size(), 2u);
}

TEST_F(Deployment, AnUpgradeReachesPlacedUnitsAtTheNextDeploymentAndNeverTheEnemy) {
    // The first wave is empty, so one FightWave leads to a deployment with a sword and a champion
    // on the enemy side.
    Reopen({{}, {.Units = {{"sword", 0, 1, 1}}, .Heroes = {{"champion", 1, 1}}}});
    const GroupPtr group = Deploy("sword", 0);
    Rules.Upgrades.OnUpgradeClick(Line::Melee);
    // The group's stats and the power rise at once, by half, while the unit already standing keeps
    // its 100 health until it is made again.
    EXPECT_EQ(group->Stats.Health, 150);
    EXPECT_EQ(group->Units[0]->Stats.Health, 100);
    EXPECT_FLOAT_EQ(Rules.Power.OurPower().Get().value(), 15.15f);

    Game.FightWave();
    EXPECT_EQ(Level.PlayerUnits.at(0)->Stats.Health, 150);
    EXPECT_EQ(Level.EnemiesUnits.at(0)->Stats.Health, 100);
    EXPECT_EQ(Level.EnemiesUnits.at(1)->Stats.Health, 900);
}

TEST_F(Deployment, TheUpgradesPanelOffersWhatCanBeBoughtAndItsPopupFollowsAPurchase) {
    UpgradesService& upgrades = Rules.Upgrades;
    upgrades.Init();
    EXPECT_FALSE(upgrades.GetOffer(Line::Magic).CanBuy) << "the deck has no magic";

    upgrades.OnHintClick(Line::Gacha);
    EXPECT_EQ(upgrades.GetStatsPopup()->Current[0], "100%");
    upgrades.OnHintClick(Line::Ranged);
    EXPECT_EQ(upgrades.GetStatsPopup()->Upgraded, (std::array<std::string, 3>{"50%", "25%", "0%"}));
    upgrades.OnUpgradeClick(Line::Ranged);
    // The line has a single step, so the second click is ignored and only 20 is spent.
    upgrades.OnUpgradeClick(Line::Ranged);
    EXPECT_EQ(Currency(), 80);
    EXPECT_EQ(upgrades.GetOffer(Line::Ranged).CurrentValue, "50%");
    EXPECT_EQ(upgrades.GetStatsPopup()->Current[1], "25%");
    // With nothing further to buy, the popup has no upgraded column.
    EXPECT_FALSE(upgrades.GetStatsPopup()->Upgraded);
    // A second click on the line whose popup is open closes it.
    upgrades.OnHintClick(Line::Ranged);
    EXPECT_FALSE(upgrades.GetStatsPopup());

    // The price is 20, so 19 and 20 are the two sides of the limit.
    Level.BattleGachaState.Currency.Set(19);
    EXPECT_FALSE(upgrades.GetOffer(Line::Melee).CanBuy);
    Level.BattleGachaState.Currency.Set(20);
    EXPECT_TRUE(upgrades.GetOffer(Line::Melee).CanBuy);
}

TEST_F(Deployment, TheTutorialHearsOfRollsAndOfAMergePartnerUntilItIsFinished) {
    std::string heard;
    const Subscription steps = Game.Signals.Subscribe<TutorialSignal>([&](auto& s) { heard += s.EventName + ' '; });
    const Subscription starts = Game.Signals.Subscribe<TutorialStartSignal>([&](auto& s) { heard += s.EventName; });
    Deploy("sword", 0);
    // A sword of another merge level is no partner, so the wait after it must bring no merge
    // tutorial.
    Deploy("sword", 1, 2);
    Run(0.2f);
    Deploy("sword", 2);
    // The start signal comes a moment after the matching sword is placed, not together with it.
    EXPECT_EQ(heard, "rolled rolled rolled ");
    Run(0.2f);
    Game.User().CompletedTutorials = {"firstCoreTutorial", "secondCoreTutorial"};
    Deploy("sword", 3);
    Run(0.2f);
    // With both tutorials finished, a fourth sword adds neither a roll nor a start.
    EXPECT_EQ(heard, "rolled rolled rolled first_merge");
}

TEST_F(Deployment, TheChanceToMergeIsOverOnceTakenOnceNoTwoAreAlikeOnceTheWaveBeginsAndWhenTheBattleCloses) {
    struct Case {
        const char* What;
        std::function<void(const GroupPtr& sword, const GroupPtr& twin, const GroupPtr& bow)> Act;
        bool Over;
    };
    // In each case two equal swords stand on zones 0 and 1 and a bow on zone 2. Only acts that
    // leave no pair, or that end the deployment, close the chance to merge.
    const Case cases[] = {
        {"a merge", [&](const GroupPtr& sword, auto&, auto&) { Drop(sword, 1); }, true},
        {"a sale that leaves two alike", [&](auto&, auto&, const GroupPtr& bow) { Sell(bow); }, false},
        {"a sale that leaves none alike", [&](auto&, const GroupPtr& twin, auto&) { Sell(twin); }, true},
        {"a move", [&](const GroupPtr& sword, auto&, auto&) { Drop(sword, 9); }, false},
        {"the wave", [&](auto&, auto&, auto&) { Start(); }, true},
        {"the battle closing", [&](auto&, auto&, auto&) { Reopen(); }, true},
    };
    for (const bool finished : {false, true}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{}{}", each.What, finished ? ", tutorial finished" : ""));
            Reopen();
            Game.User().CompletedTutorials.clear();
            if (finished)
                Game.User().CompletedTutorials = {"firstCoreTutorial", "secondCoreTutorial"};
            const GroupPtr sword = Deploy("sword", 0), twin = Deploy("sword", 1), bow = Deploy("bow", 2);
            int over = 0;
            // Signals are counted rather than noted as a flag, so one that is sent twice for a
            // single act fails as well.
            const Subscription heard = Game.Signals.Subscribe<TutorialSignal>(
                [&](const TutorialSignal& signal) { over += signal.EventName == "first_merge_over"; });
            each.Act(sword, twin, bow);
            // Once the tutorial is finished the expected count is 0, even for acts that would
            // otherwise end the chance.
            EXPECT_EQ(over, each.Over && !finished ? 1 : 0);
        }
    }
}

TEST(Formations, PlaceEachUnitAroundTheCentre) {
    // Places are offsets in x and z, listed in the order of the unit's index. With the centre at
    // (10, 1, 0), index 2 of the Cross stands at (10, 1, 1); the height is taken from the centre.
    const std::pair<CellPosition, std::vector<Vec2>> cases[] = {
        {CellPosition::HorizontalLine, {{-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
        {CellPosition::VerticalLine, {{0, -1}, {0, 0}}},
        {CellPosition::Cross, {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {0, 0}}},
        {CellPosition::TwoHorizontalLines, {{-1, -1}, {1, -1}, {-1, 0}}},
        {CellPosition::TwoVerticalLines, {{-1.5f, -1.5f}, {-1.5f, 1.5f}, {0, -1.5f}}},
        {CellPosition::HForm, {{-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {0, 0}}},
        {CellPosition::Full, {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}}},
    };
    for (const auto& [formation, places] : cases) {
        // The index starts again at 0 for each formation and rises with each place checked.
        for (int i = 0; const Vec2& place : places) {
            EXPECT_EQ(UnitGroupFactory::CellPositionToWorldPos({10, 1, 0}, formation, i++),
                      Vec3(10 + place.x, 1, place.y))
                << EnumName(formation);
        }
    }
}

} // namespace
} // namespace Ember
