/*
 * Plays the collection window through taps on named nodes and then checks the deck, the service's
 * state, the texts and where things lie on the screen. Tests on the CollectionWindows fixture
 * start with that window open and mix taps with direct calls to the service or writes to the
 * player's cards. The free-standing tests build their own game, most of them once per screen size
 * or language, because both are given when the game is made. Taps show their effect as the game
 * runs, so some time or a few steps pass before the result is read. A restart in the middle of a
 * test shows that a change was saved.
 */
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Support/LabelClearance.h"
#include "UI/GUI/Meta/Collection/MetaCardView.h"
#include "UI/Meta/MetaWindowsFixture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using State = CollectionWindowService::State;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Opens the window in its constructor, so a test body begins with the window showing and no popup
// asked for. A test that reads the window after a restart opens it again.
struct CollectionWindows : testing::Test {
    CollectionWindows() { meta.Open(Window::CollectionWindow); }

    // The default 0.3 seconds let a popup open or close before the next check. A tap that leads to
    // another window needs longer and passes its own time.
    void Tap(std::string_view node, float seconds = 0.3f) {
        meta.game.Tap(node);
        meta.game.Run(seconds);
    }
    // Keeps the order of the deck, so a comparison with ElementsAre also checks the place at which
    // a card was put in.
    std::vector<std::string> DeckIds() const {
        std::vector<std::string> ids;
        for (const UserDeckCardData& card : meta.game->Player->Deck.Deck().Units)
            ids.push_back(card.UnitId);
        return ids;
    }
    // This accessor and the next look their target up on each call, so nothing found before a
    // restart is used after it.
    CollectionWindowService& Service() const { return meta.game->Shop->Collection; }
    // Refers to the player's own card: writing through it changes the collection without going
    // through the service.
    UserCardData& Card(std::string_view id) const { return meta.game->Player->Collection.GetCardById(id); }

    MetaWindowsFixture meta;
};

// With 5 of 5 units, choosing a card cannot add it. It puts the service in CardRepalcement, where
// the next tap on a card of the deck names the one to leave.
TEST_F(CollectionWindows, AFullDeckSwapsACardThroughTheReplacement) {
    ASSERT_THAT(DeckIds(), ElementsAre("swordsman", "shieldbearer", "archer", "slinger", "apprentice"));
    EXPECT_EQ(meta.game.Text("UnitsCount"), "Units 5/5");
    // A card in the deck is left out of the list below it, so the archer is missing there until it
    // is swapped out.
    EXPECT_FALSE(meta.game.IsShown("UnitList/Card_archer"));

    // The button looks locked because the deck is full, yet tapping it still works: it starts the
    // replacement.
    Tap("UnitList/Card_bomber");
    EXPECT_EQ(Service().CurrentState(), State::CollectionMiniPopup);
    EXPECT_TRUE(meta.game.IsShown("CollectionMiniPopup/ChooseLocked"));
    Tap("CollectionMiniPopup/ChooseButton");
    EXPECT_EQ(Service().CurrentState(), State::CardRepalcement);
    EXPECT_TRUE(meta.game.IsShown("DeckBlocker"));
    EXPECT_TRUE(meta.game.IsShown("Deck/Card_archer/Highlight"));

    // A hero is not in the deck, and cannot make room in it.
    Service().OnDeckCardSelected(Card("warden"));
    // The refused hero does not end the replacement either: the service still waits for a unit,
    // and the five cards stay.
    EXPECT_EQ(Service().CurrentState(), State::CardRepalcement);
    EXPECT_EQ(meta.game.Get("Deck/Cards").Children().size(), 5u);

    // The newcomer does not take the archer's third place. The cards behind it move up and the
    // bomber goes to the end.
    Tap("Deck/Card_archer");
    EXPECT_THAT(DeckIds(), ElementsAre("swordsman", "shieldbearer", "slinger", "apprentice", "bomber"));
    EXPECT_EQ(Service().CurrentState(), State::View);
    EXPECT_FALSE(meta.game.IsShown("DeckBlocker"));
    // The two lists are looked at only after two more steps, in which the archer comes back to the
    // list and the bomber leaves it.
    meta.game.Step(2);
    EXPECT_TRUE(meta.game.IsShown("UnitList/Card_archer"));
    EXPECT_FALSE(meta.game.IsShown("UnitList/Card_bomber"));
    EXPECT_TRUE(meta.game.IsShown("Deck/Card_bomber"));

    // The same order after a restart shows that the swap was saved, not just displayed.
    meta.Restart();
    EXPECT_THAT(DeckIds(), ElementsAre("swordsman", "shieldbearer", "slinger", "apprentice", "bomber"));
    EXPECT_THAT(meta.game.Errors(), IsEmpty());
}

// The same replacement begun from the large popup, which stays open while the deck waits for a tap
// and closes once the swap is made.
TEST_F(CollectionWindows, TheDeckTakesTheSwapWithTheLargePopupOpen) {
    Tap("UnitList/Card_bomber");
    Tap("CollectionMiniPopup/UpgradeButton");
    ASSERT_EQ(Service().CurrentState(), State::BigPopup);
    Tap("BigPopup/ChooseButton");
    EXPECT_EQ(Service().CurrentState(), State::CardRepalcement);
    EXPECT_TRUE(meta.game.IsShown("BigPopup"));
    Tap("Deck/Card_swordsman");
    EXPECT_THAT(DeckIds(), ElementsAre("shieldbearer", "archer", "slinger", "apprentice", "bomber"));
    EXPECT_FALSE(meta.game.IsShown("BigPopup"));
}

// The heroes' box follows the deck: a hero shows or hides as units of its recipe come and go,
// whether by taps or by calls to the service.
TEST_F(CollectionWindows, RemovingAndAddingFollowTheCaptionAndTheHeroes) {
    Tap("Deck/Card_archer");
    EXPECT_EQ(Service().CurrentState(), State::DeckMiniPopup);
    EXPECT_TRUE(meta.game.IsShown("DeckMiniPopup/RemoveEnabled"));
    Tap("DeckMiniPopup/ChooseButton");
    EXPECT_EQ(meta.game.Text("UnitsCount"), "Units 4/5");
    EXPECT_EQ(Service().CurrentState(), State::View);
    // The ranger's recipe asks for the archer.
    EXPECT_TRUE(meta.game.IsShown("Heroes/Card_warden"));
    EXPECT_FALSE(meta.game.IsShown("Heroes/Card_ranger"));

    // With 4 of 5 units there is room, so the choice is enabled and adds the card at once, without
    // a replacement.
    Tap("UnitList/Card_archer");
    EXPECT_TRUE(meta.game.IsShown("CollectionMiniPopup/ChooseEnabled"));
    Tap("CollectionMiniPopup/ChooseButton");
    EXPECT_EQ(meta.game.Text("UnitsCount"), "Units 5/5");
    EXPECT_THAT(DeckIds(), testing::Contains("archer"));
    EXPECT_TRUE(meta.game.IsShown("Heroes/Card_ranger"));

    // A hero without shards is hidden until the deck completes its recipe.
    ASSERT_EQ(Card("berserker").ShardsCount, 0);
    EXPECT_FALSE(meta.game.IsShown("Heroes/Card_berserker"));
    // The card coming in is the first argument, the one going out the second. After both calls the
    // archer and the slinger have made room for the bomber and the assassin, which completes the
    // berserker's recipe and breaks the ranger's.
    Service().ReplaceCardsInDeck(Card("bomber"), Card("archer"));
    Service().ReplaceCardsInDeck(Card("assassin"), Card("slinger"));
    EXPECT_TRUE(meta.game.IsShown("Heroes/Card_berserker"));
    EXPECT_FALSE(meta.game.IsShown("Heroes/Card_ranger"));

    // A hero's popups offer no choice.
    Tap("HeroTab");
    Tap("HeroList/Card_warden");
    EXPECT_FALSE(meta.game.IsShown("CollectionMiniPopup/ChooseButton"));
}

TEST_F(CollectionWindows, ACardShowsItsShardsTowardsTheNextLevel) {
    // One row is a state of the card and what its node must show. Full and upgrade are kept apart
    // because they differ at the last level, where the bar is full but there is nothing left to
    // upgrade to.
    struct Case {
        int level, shards;
        const char* count; // none: hidden
        float progress;
        bool full, upgrade, notCollected;
    };
    // The bomber needs 2 shards at level 1, 4 at level 2 and none at level 10, its last.
    for (const Case& with : {Case{1, 0, "0/2", 0.0f, false, false, true}, Case{1, 1, "1/2", 0.5f, false, false, false},
                             Case{1, 2, "2/2", 1.0f, true, true, false}, Case{2, 0, "0/4", 0.0f, false, false, false},
                             Case{10, 3, nullptr, 1.0f, true, false, false}}) {
        // The rows reuse one card and overwrite both its level and its shards, so no row depends
        // on the one before. No shards means not collected at level 1 but not at level 2, which
        // can only be reached by a card that was once found.
        UserCardData& card = Card("bomber");
        card.Level = with.level;
        card.ShardsCount = with.shards;
        // The fields were set straight on the player's card, so the card is handed to the list's
        // view again before its node is read.
        meta.game->View.Views.Get<CollectionWindow>(Window::CollectionWindow)
            ->Template()
            .UnitCollectionView.AddCard(card);
        const std::string at = fmt::format("level {} with {} shards", with.level, with.shards);
        if (with.count)
            EXPECT_EQ(meta.game.Text("UnitList/Card_bomber/Shards/Label"), with.count) << at;
        else
            EXPECT_FALSE(meta.game.IsShown("UnitList/Card_bomber/Shards/Label")) << at;
        // The bar holds the share of the shards needed: 1 of 2 gives 0.5 and 2 of 2 gives 1. At
        // level 10 nothing is needed, and it stands at 1.
        EXPECT_FLOAT_EQ(meta.game.Get("UnitList/Card_bomber/Shards").Get<Slider>().Value(), with.progress) << at;
        EXPECT_EQ(meta.game.IsShown("UnitList/Card_bomber/Shards/Filled"), with.full) << at;
        EXPECT_EQ(meta.game.IsShown("UnitList/Card_bomber/UpgradeIcon"), with.upgrade) << at;
        EXPECT_EQ(meta.game.IsShown("UnitList/Card_bomber/Picture/NotCollected"), with.notCollected) << at;
    }
}

TEST_F(CollectionWindows, TheLargePopupShowsWhatTheNextLevelAddsUntilTheLast) {
    // Two taps reach the large popup: the card opens the small one, whose upgrade button only
    // leads on and spends nothing yet.
    const auto open = [this](const char* card) {
        Tap(card);
        Tap("CollectionMiniPopup/UpgradeButton");
        EXPECT_EQ(Service().CurrentState(), State::BigPopup) << card;
    };
    open("UnitList/Card_bomber");
    // Texts gives the texts under the node in order: the stat's name, its value now and what the
    // next level adds. A stat that gains nothing has no third text.
    EXPECT_THAT(meta.game.Texts("BigPopup/Health"), ElementsAre("Health", "150", "+18"));
    // The next level adds no defence.
    EXPECT_THAT(meta.game.Texts("BigPopup/Defense"), ElementsAre("Defense", "1"));
    EXPECT_TRUE(meta.game.IsShown("BigPopup/AbilityPanel"));
    Tap("BigPopup/CloseButton");

    // Changed while no popup is open, so the popup that opens next is filled in for the last
    // level.
    Card("bomber").Level = 10;
    open("UnitList/Card_bomber");
    for (const char* stat : {"Health", "Attack", "Defense", "AttackSpeed", "MoveSpeed", "AttackRange"})
        EXPECT_FALSE(meta.game.IsShown(fmt::format("BigPopup/{}/Upgrade", stat))) << stat;
    EXPECT_TRUE(meta.game.IsShown("BigPopup/UpgradeFinished"));
    // At the last level a tap on the upgrade button must do nothing at all: the level and the gold
    // stay, and no warning about missing gold appears either.
    const std::int64_t gold = meta.Keys(CurrencyType::Soft);
    Tap("BigPopup/UpgradeButton");
    EXPECT_EQ(Card("bomber").Level, 10);
    EXPECT_EQ(meta.Keys(CurrencyType::Soft), gold);
    EXPECT_FALSE(meta.game.IsShown("BigPopup/Warning"));
    Tap("BigPopup/CloseButton");

    // The cannoneer has no ability to show.
    Tap("UnitList/Card_cannoneer");
    Tap("CollectionMiniPopup/UpgradeButton");
    EXPECT_FALSE(meta.game.IsShown("BigPopup/AbilityPanel"));
}

// Four cards are removed by direct calls and the fifth by taps, so that the refusal is tested
// through the popup's own button.
TEST_F(CollectionWindows, TheLastCardOfTheDeckStays) {
    for (const char* id : {"swordsman", "shieldbearer", "archer", "slinger"})
        Service().RemoveCardFromDeck(Card(id));
    EXPECT_EQ(meta.game.Text("UnitsCount"), "Units 1/5");
    // Those calls skip the wait that Tap brings, so the window gets its 0.3 seconds here before
    // the next tap looks for a card.
    meta.game.Run(0.3f);
    Tap("Deck/Card_apprentice");
    Tap("DeckMiniPopup/ChooseButton");
    // The refusal is quiet: the card stays in the deck, and the popup still closes and gives the
    // service back to View.
    EXPECT_THAT(DeckIds(), ElementsAre("apprentice"));
    EXPECT_EQ(Service().CurrentState(), State::View);
}

TEST_F(CollectionWindows, ACardIsUpgradedFromTheLargePopupAndSaved) {
    UserCardData& card = Card("swordsman");
    // Set before the popup opens, so that shards are not what holds the upgrade back. The test
    // then only asks that shards and gold went down, not by how much, and so does not depend on
    // the price.
    card.ShardsCount = 5;
    const int shards = card.ShardsCount;
    const std::int64_t gold = meta.Keys(CurrencyType::Soft);
    Tap("Deck/Card_swordsman");
    Tap("DeckMiniPopup/UpgradeButton");
    EXPECT_EQ(Service().CurrentState(), State::BigPopup);
    EXPECT_TRUE(meta.game.IsShown("BigPopup/UpgradeEnabled"));
    Tap("BigPopup/UpgradeButton");
    EXPECT_EQ(card.Level, 2);
    EXPECT_LT(card.ShardsCount, shards);
    EXPECT_LT(meta.Keys(CurrencyType::Soft), gold);
    // The deck behind the popup shows the new level at once. Only the end of the text is compared,
    // which leaves the wording of the caption open.
    EXPECT_THAT(meta.game.Text("Deck/Card_swordsman/Level"), testing::EndsWith(" 2"));

    meta.Restart();
    EXPECT_EQ(Card("swordsman").Level, 2);
}

// A card counts as found when it has shards or has risen above level 1. Upgrades can use up the
// shards, so counting by shards alone would lose the card.
TEST_F(CollectionWindows, ACardThatSpentEveryShardOnUpgradesIsStillFound) {
    const std::string found = meta.game.Text("UnitTab/Found");
    UserCardData& card = Card("swordsman");
    // The swordsman must be among the found cards to begin with, or an unchanged count would prove
    // nothing.
    ASSERT_GT(card.ShardsCount, 0);
    card.ShardsCount = 0;
    card.Level = 2;
    // The count is taken again from a fresh start and a newly opened window, not from texts that
    // were already on the screen.
    meta.Restart();
    meta.Open(Window::CollectionWindow);
    EXPECT_EQ(meta.game.Text("UnitTab/Found"), found);
}

TEST_F(CollectionWindows, AnUpgradeWithoutGoldWarnsAndChangesNothing) {
    // Gold is the one thing missing here, since the next line provides the shards. The popup says
    // so as it opens, while the warning waits for a tap on the button.
    meta.game.User().UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft).SetValue(0);
    Card("swordsman").ShardsCount = 5;
    Tap("Deck/Card_swordsman");
    Tap("DeckMiniPopup/UpgradeButton");
    EXPECT_TRUE(meta.game.IsShown("BigPopup/NotEnoughGold"));
    Tap("BigPopup/UpgradeButton");
    EXPECT_EQ(Card("swordsman").Level, 1);
    EXPECT_TRUE(meta.game.IsShown("BigPopup/Warning"));
    // Tap has already run 0.3 seconds with the warning still up, so it must last longer than that
    // and be gone by 2.3 seconds.
    meta.game.Run(2);
    EXPECT_FALSE(meta.game.IsShown("BigPopup/Warning"));
    Tap("BigPopup/CloseButton");
    EXPECT_EQ(Service().CurrentState(), State::View);
}

// Leaving for the shop also ends the large popup: the service is back in View although nobody
// closed it. The tap runs 1.5 seconds because one window has to go and another to come.
TEST_F(CollectionWindows, FindingShardsLeadsToTheShop) {
    Tap("Deck/Card_archer");
    Tap("DeckMiniPopup/UpgradeButton");
    Tap("BigPopup/FindCardsButton", 1.5f);
    EXPECT_FALSE(meta.game->View.Views.IsShowing(Window::CollectionWindow));
    EXPECT_TRUE(meta.game->View.Views.IsShowing(Window::ShopWindow));
    EXPECT_EQ(Service().CurrentState(), State::View);
}

TEST_F(CollectionWindows, AFlingOfTheListClosesThePopup) {
    Tap("UnitList/Card_bomber");
    // The drag starts on another card than the popup's. Ending in View shows that it was taken as
    // a scroll and not as a tap, which would have opened a popup for the cannoneer.
    const Vec2 from = meta.game.PointOf("UnitList/Card_cannoneer");
    meta.game.Drag(from, from + Vec2(0, -300), 3);
    meta.game.Run(0.3f);
    EXPECT_EQ(Service().CurrentState(), State::View);
    EXPECT_FALSE(meta.game.IsShown("CollectionMiniPopup"));
}

// A deck that can summon no hero says so in the heroes' box, in one line of the player's language, until a recipe is
// complete again.
TEST(CollectionHeroes, ADeckThatSummonsNoHeroSaysSoOnEveryScreenInEveryLanguage) {
    for (const glm::ivec2& size : EveryScreen) {
        for (const char* language : {"English", "Japanese", "Portuguese"}) {
            const std::string where = fmt::format("{} at {}x{}", language, size.x, size.y);
            MetaWindowsFixture meta(25, 7, size, language);
            meta.Open(Window::CollectionWindow);
            EXPECT_FALSE(meta.game.IsShown("Heroes/NoHeroes")) << where;
            // Without the archer the ranger's recipe is broken, and without the swordsman the
            // warden's as well, so both have to go before the note appears.
            for (const char* card : {"Deck/Card_archer", "Deck/Card_swordsman"}) {
                meta.game.Tap(card);
                meta.game.Run(0.3f);
                meta.game.Tap("DeckMiniPopup/ChooseButton");
                meta.game.Run(0.3f);
            }
            ASSERT_FALSE(meta.game.IsShown("Heroes/Card_warden")) << where;
            ASSERT_TRUE(meta.game.IsShown("Heroes/NoHeroes")) << where;
            const TextLabel& note = meta.game.Get("Heroes/NoHeroes").Get<TextLabel>();
            // Not its caption again, but what to do: put a recipe's units in the deck.
            std::string recipe = meta.game->View.Locale.GetTranslation("cards_recipe_hero");
            // The words stand inside a longer sentence there, so their first letter is made small.
            // The cast to unsigned char is needed because tolower is undefined for negative
            // values, which the first byte of a Japanese text may be. The translation must not be
            // empty.
            recipe.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(recipe.front())));
            EXPECT_THAT(note.GetText(), HasSubstr(recipe)) << where;
            EXPECT_TRUE(note.GetLayout().Fits) << where;
            EXPECT_EQ(note.GetLayout().LineCount, 1) << where;
            const Rect seen = note.GetRect().ScreenRect();
            // Compared on the screen, because the note and the caption are separate nodes and each
            // could fit its own box while covering the other.
            EXPECT_FALSE(seen.Overlaps(RectOf(meta.game.Get("Heroes/Caption")).ScreenRect())) << where;

            // One complete recipe is enough: the archer alone brings the ranger back and removes
            // the note, though the swordsman is still out of the deck.
            meta.game.Tap("UnitList/Card_archer");
            meta.game.Run(0.3f);
            meta.game.Tap("CollectionMiniPopup/ChooseButton");
            meta.game.Run(0.3f);
            EXPECT_TRUE(meta.game.IsShown("Heroes/Card_ranger")) << where;
            EXPECT_FALSE(meta.game.IsShown("Heroes/NoHeroes")) << where;
            EXPECT_THAT(meta.game.Errors(), IsEmpty()) << where;
        }
    }
}

// A card's shards, their icon and their count, show whole in the deck and in the strip of its heroes, whose view
// cuts off whatever leaves it, on every screen.
TEST(CollectionCards, TheShardsOfTheDecksCardsAndHeroesShowWholeOnEveryScreen) {
    for (const glm::ivec2& size : EveryScreen) {
        const std::string at = fmt::format("{}x{}", size.x, size.y);
        MetaWindowsFixture meta(25, 7, size);
        // Set before the window opens. The count is not capped at the 3 that are needed, so "12/3"
        // also makes the label wider than a single digit would.
        meta.game->Player->Collection.GetCardById("archer").ShardsCount = 12;
        meta.Open(Window::CollectionWindow);
        EXPECT_EQ(meta.game.Text("Deck/Card_archer/Shards/Label"), "12/3");
        // Pairs the node that holds the cards with the one whose rectangle they must stay in: the
        // whole deck panel for the deck, the strip itself for the heroes.
        for (const auto& [cards, seen] : {std::pair{"Deck/Cards", "Deck"}, {"Heroes/Strip", "Heroes/Strip"}}) {
            // Half a unit more on each side keeps rounding of positions from counting as a cut.
            const Rect view = RectOf(meta.game.Get(seen)).ScreenRect().Expanded(Vec2(0.5f));
            const auto shown = meta.game.Get(cards).FindAllInChildren<MetaCardView>();
            // Without a card the loops below would check nothing and pass.
            ASSERT_FALSE(shown.empty()) << at << ": " << cards;
            for (const MetaCardView* card : shown)
                for (const char* part : {"Shards", "Shards/ShardIcon"}) {
                    if (!card->GetNode().IsActive())
                        continue;
                    // A part lies wholly inside when cutting it to the view changes nothing. With
                    // a view from 0 to 100, a part from 90 to 110 would be cut to 90 to 100 and
                    // differ.
                    const Rect rect = RectOf(*card->GetNode().FindChild(part)).ScreenRect();
                    EXPECT_EQ(view.Intersection(rect), rect) << at << ": " << card->GetNode().Name() << "/" << part;
                }
            for (const MetaCardView* card : shown)
                if (card->GetNode().IsActive())
                    EXPECT_TRUE(card->GetNode().FindChild("Shards/Label")->Get<TextLabel>().GetLayout().Fits)
                        << at << ": " << card->GetNode().Name();
        }
    }
}

// The count of found cards follows its caption's colon, which in Japanese is a full-width one that leaves its own room.
TEST(CollectionCaptions, TheFoundCountFollowsItsCaptionAsTheLanguageWrites) {
    for (const auto& [language, caption] :
         {std::pair{"English", "Found: "}, {"Japanese", "発見済み："}, {"Portuguese", "Na coleção: "}}) {
        MetaWindowsFixture meta(25, 7, {540, 1200}, language);
        meta.Open(Window::CollectionWindow);
        for (const char* tab : {"UnitTab/Found", "HeroTab/Found"}) {
            const std::string text = meta.game.Text(tab);
            EXPECT_THAT(text, testing::StartsWith(caption)) << language << ": " << tab;
            // The caption's size is in bytes, which is what substr counts too, so this also holds
            // for the Japanese text. The pattern must match all that is left, so one blank too
            // many after the colon fails.
            EXPECT_THAT(text.substr(std::string_view(caption).size()), testing::MatchesRegex("[0-9]+/[0-9]+"))
                << language << ": " << tab;
        }
    }
}

// On the shortest screens and in every language, a card not yet found says so inside the window that its frame rims,
// and clear of the list's scroll arrow, under which any of its rows may scroll.
TEST(CollectionNotFound, TheWordsStayInsideTheCardClearOfItsFrameAndOfTheScrollArrow) {
    for (const glm::ivec2& size : {glm::ivec2(459, 1020), glm::ivec2(540, 960)}) {
        for (const char* language : EveryLanguage) {
            MetaWindowsFixture meta(25, 7, size, language);
            meta.Open(Window::CollectionWindow);
            // Counts the cards that were really checked. The loop passes over those already found,
            // and the test would say nothing if it passed over all of them.
            int cards = 0;
            for (const char* list : {"UnitList", "HeroList"}) {
                // A list is shown only under its own tab, and IsShown below depends on that. The
                // string_view makes this a comparison of the text; two plain pointers would be
                // compared by address.
                meta.game.Tap(list == std::string_view("UnitList") ? "UnitTab" : "HeroTab");
                meta.game.Run(0.3f);
                const Rect arrow = RectOf(meta.game.Get(fmt::format("{}/MoreBelow/Arrow", list))).ScreenRect();
                for (const Node* card : meta.game.Get(fmt::format("{}/Scroll/Content", list)).Children()) {
                    const std::string name = fmt::format("{}/{}/Picture", list, card->Name());
                    if (!meta.game.IsShown(name + "/NotCollected"))
                        continue;
                    ++cards;
                    const std::string where = fmt::format("{} in {} at {}x{}", card->Name(), language, size.x, size.y);
                    const TextLabel& label = meta.game.Get(name + "/NotCollected/Text").Get<TextLabel>();
                    EXPECT_TRUE(label.GetLayout().Fits) << where;
                    const Rect window = RectOf(meta.game.Get(name + "/Window")).ScreenRect();
                    // Measured in the label's own units, like the font size it is held against: a
                    // quarter of the font size must stay free.
                    const float clearance = SideClearance(label, window);
                    EXPECT_GE(clearance, label.GetLayout().FontSize / 4) << where;
                    // The text's reach on the screen, to either side of the window's middle.
                    const float reach = window.Size().x / 2 - clearance * FrameOf(label.GetNode()).Matrix[0].x;
                    // The matrix turns the clearance into screen units. For a window from 100 to
                    // 200 with a clearance of 10 at scale 0.5, the reach is 50 - 5 = 45 and the
                    // text spans 105 to 195, so the arrow must end by 105 or begin at 195 or
                    // later.
                    const float middle = window.Center().x;
                    EXPECT_TRUE(middle + reach <= arrow.Min.x || middle - reach >= arrow.Max.x)
                        << where << ": the text spans " << middle - reach << " to " << middle + reach << ", the arrow "
                        << arrow.Min.x << " to " << arrow.Max.x;
                }
            }
            EXPECT_GT(cards, 4) << language;
            EXPECT_THAT(meta.game.Errors(), IsEmpty()) << language;
        }
    }
}

// A list longer than its window says so with a bar and a shade over the end with more beyond; one that fits shows
// neither. At 9:16, also between bars, the second row of units is cut.
TEST(CollectionScrollSign, ShowsWhileTheListOverflowsAndFollowsTheScroll) {
    struct Case {
        glm::ivec2 Size;
        bool Overflows;
    };
    for (const Case& screen : {Case{{540, 960}, true}, Case{{1200, 800}, true}, Case{{459, 1020}, false},
                               Case{{540, 1200}, false}, Case{{480, 1120}, false}}) {
        const std::string size = fmt::format("{}x{}", screen.Size.x, screen.Size.y);
        // The collection and the deck are set up by hand here before the window is shown, and a
        // second passes for the window to come in.
        GameDriver game({.CompletedLevels = 1, .BlankHome = true, .ScreenSize = screen.Size});
        game.Start();
        game->Player->Collection.Init();
        game->Player->Deck.Init();
        game->View.Views.Show(Window::CollectionWindow);
        game.Run(1);
        // Reads the opacity afresh on each call: 1 is a shade in full, 0 is none.
        const auto shade = [&game](const char* end) { return game.Get(end).Get<CanvasGroup>().Alpha; };

        EXPECT_EQ(game.IsShown("UnitList/ScrollBar"), screen.Overflows) << size;
        EXPECT_EQ(shade("UnitList/MoreBelow"), screen.Overflows ? 1.0f : 0.0f) << size;
        EXPECT_EQ(shade("UnitList/MoreAbove"), 0.0f) << size;
        if (screen.Overflows) {
            // The list opens at its top, with more only below. A vertical position of 0 is its
            // end, so the two shades must change places.
            game.Get("UnitList/Scroll").Get<ScrollView>().SetNormalizedPosition({0.0f, 0.0f});
            game.Step(2);
            EXPECT_EQ(shade("UnitList/MoreBelow"), 0.0f) << size;
            EXPECT_EQ(shade("UnitList/MoreAbove"), 1.0f) << size;
        }
        EXPECT_THAT(game.Errors(), IsEmpty()) << size;
    }
}

// Halfway down a list that overflows, with a shade over each end, the panel's frame at both ends looks as it does on
// its own: neither the shades nor the cards under them are drawn over it.
TEST(CollectionScrollSign, TheShadedEndsLeaveThePanelsFrameWhole) {
    for (const glm::ivec2& size : EveryScreen) {
        const std::string where = fmt::format("at {}x{}", size.x, size.y);
        GameDriver game({.CompletedLevels = 1, .BlankHome = true, .ScreenSize = size});
        game.Start();
        game->Player->Collection.Init();
        game->Player->Deck.Init();
        game->View.Views.Show(Window::CollectionWindow);
        game.Run(1);
        // Halfway down, cards pass under both ends of the list at once, which is where they could
        // be drawn over the frame.
        game.Get("UnitList/Scroll").Get<ScrollView>().SetNormalizedPosition({0.0f, 0.5f});
        game.Run(0.5f);

        const Rect well = RectOf(game.Get("UnitList")).ScreenRect();
        const Rect list = RectOf(game.Get("UnitList/Scroll")).ScreenRect();
        // Screen pixels per unit of the panel, taken from the two margins of 14. A panel 540 wide
        // around a list 484 wide gives 56 / 28 = 2.
        const float unit = (well.Size().x - list.Size().x) / 28; // the list lies 14 inside the panel
        const Bitmap shown = game.Capture();
        // Hides the cards and both shades for a second picture. No time passes between the
        // captures, so what differs can only come from these nodes. A part that is not found is
        // skipped.
        for (const char* part : {"UnitList/Scroll/Content", "UnitList/MoreBelow", "UnitList/MoreAbove"})
            if (Node* node = game.Find(part))
                node->SetActive(false);
        const Bitmap bare = game.Capture();

        // The frame's bands under and over the page, between the page's rounded corners.
        const float left = well.Min.x + 60 * unit, right = well.Max.x - 60 * unit;
        // With a unit of 2, the bands are the lowest 76 pixels and the highest 44, less 2 at the
        // outer edge, and they leave out 120 at either side.
        const int differing = DifferingPixels(shown, bare, {{left, well.Min.y + 2}, {right, well.Min.y + 38 * unit}}) +
                              DifferingPixels(shown, bare, {{left, well.Max.y - 22 * unit}, {right, well.Max.y - 2}});
        EXPECT_EQ(differing, 0) << where;
        EXPECT_THAT(game.Errors(), IsEmpty()) << where;
    }
}

// The window is made shorter while the small popup is open: the popup stays on its card.
TEST(CollectionResize, TheSmallPopupFollowsItsCard) {
    GameDriver game({.CompletedLevels = 1, .BlankHome = true, .ScreenSize = {540, 1200}});
    game.Start();
    game->Player->Collection.Init();
    game->Player->Deck.Init();
    game->View.Views.Show(Window::CollectionWindow);
    game.Run(1);
    game.Tap("UnitList/Card_bomber");
    game.Run(0.3f);
    // Level with it; beside the list's edge it is kept inside the screen.
    const auto apart = [&game] {
        // Looks both nodes up on each call, since the popup and the card may both have moved.
        return std::abs(RectOf(game.Get("CollectionMiniPopup/Panel")).ScreenRect().Center().y -
                        RectOf(game.Get("UnitList/Card_bomber")).ScreenRect().Center().y);
    };
    EXPECT_LT(apart(), 1.0f);
    // Changes the size in the running engine, with no tap or reopening after it, so the popup has
    // to follow by itself.
    game->Engine.World.System<Screen>().Size = {540, 960};
    game.Run(0.2f);
    EXPECT_LT(apart(), 1.0f);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(MetaWindows, FastRandomTapsBreakNothing) {
    MetaWindowsFixture meta(400, 400);
    // The fixed seed gives the same taps on each run, so a failure can be repeated.
    Random random(11);
    const Window windows[] = {Window::ShopWindow, Window::CollectionWindow, Window::ChestWindow};
    for (int round = 0; round < 24; ++round) {
        // The window changes every round and the short wait comes every fourth. Rounds 0, 4 and 8
        // therefore cut short the shop, the collection and the chest window in turn, and each gets
        // this twice in 24 rounds.
        meta.game->View.Views.Show(windows[round % 3]);
        // Some windows go before they have come in.
        meta.game.Step(round % 4 == 0 ? 2 : 40);
        for (int tap = 0; tap < 60; ++tap) {
            const glm::ivec2 screen = meta.game.Options.ScreenSize;
            meta.game.Tap(Vec2(random.Range(0, screen.x), random.Range(0, screen.y)));
            meta.game.Step(random.Range(1, 6));
        }
        // Hides whatever window is active by then, as a tap may have led away from the one that
        // was shown.
        meta.game->View.Views.HideActiveWindow();
        meta.game.Run(1);
    }
    // The shop is taken down while the game goes on, so anything still under way from the taps has
    // another second in which to report an error.
    meta.game->Shop->Dispose();
    meta.game.Run(1);
    EXPECT_THAT(meta.game.Errors(), IsEmpty());
}

} // namespace
} // namespace Ember
