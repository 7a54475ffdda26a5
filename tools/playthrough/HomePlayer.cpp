/*
 * Plays the home screen between two battles by tapping nodes by name, then checking in the user
 * data that a claim, chest, upgrade or swap took effect. Visit waits for the screen and runs its
 * steps in a fixed order, with tutorials followed before each one; Play then leaves for the
 * battle. Taps, waits and most stall reports go through the Session, and counts go to a HomeRecord
 * owned by the caller. The driver reference is taken on construction, so a HomePlayer must not be
 * used after Session::Restart, which replaces the driver.
 */
#include "HomePlayer.h"

#include "App/Composition/BattleServices.h"
#include "Core/Model/SystemModel.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Core/User/UserData.h"
#include "Core/User/UserGameData.h"
#include "Core/View/Loader/LoaderWindow.h"

namespace Ember {
namespace {

// What closes a window that comes by itself: a reward, a news popup, the end of the content.
constexpr std::array<std::string_view, 4> Dismissals{"CollectButton", "ClaimButton", "CloseButton",
                                                     "CloseSettingsButton"};

} // namespace

// The Meta scene alone is not enough: the loader must also be gone and the bottom panel up before
// the steps start tapping.
void HomePlayer::WaitForHome() {
    _session.Wait(
        [this] {
            return _game.CurrentScene() == Scene::Meta &&
                   !_game->View.SceneFlow.GetLoader()->GetNode().IsActiveInHierarchy() &&
                   _game.IsShown("MetaBottomPanel");
        },
        60.0f, "the home screen");
    _game.Run(1.5f);
}

// Each round answers a tutorial or taps one popup, so both count toward the 20. It returns once
// neither has anything to tap; on a quiet screen that is the first round.
void HomePlayer::ClearPopups() {
    for (int taps = 0; taps < 20; ++taps) {
        if (_session.Tutor().Follow())
            continue;
        const auto shown =
            std::ranges::find_if(Dismissals, [this](std::string_view name) { return _game.IsShown(name); });
        if (shown == Dismissals.end())
            return;
        _session.Tap(*shown, 1.0f);
    }
    throw _session.Stalled("the home screen's popups do not go");
}

void HomePlayer::OpenTab(std::string_view tab) {
    _session.Tap(tab, 1.0f);
}

// ClaimTrack opens no tab itself, so it runs before the steps that switch to the shop and the
// collection. GoHome runs last, so the visit ends on HomeTab with its popups cleared, ready for
// Play.
void HomePlayer::Visit() {
    WaitForHome();
    _session.Milestone(fmt::format("home-after-level-{}", _game.User().MaxCompletedLevel));
    // Whatever a tutorial asks for comes first; another may start when one ends.
    for (const auto step : {&HomePlayer::ClearPopups, &HomePlayer::ClaimTrack, &HomePlayer::OpenChests,
                            &HomePlayer::UpgradeCards, &HomePlayer::ChangeDeck, &HomePlayer::GoHome}) {
        _session.Tutor().FollowAll();
        (this->*step)();
    }
}

void HomePlayer::GoHome() {
    OpenTab("HomeTab");
    ClearPopups();
}

void HomePlayer::Play() {
    _session.Tutor().FollowAll();
    _session.Tap("PlayPlace/StartButton", 0.5f);
    _session.Wait([this] { return _game.CurrentScene() == Scene::Core; }, 30.0f, "the battle to load");
}

void HomePlayer::PlayPastTheEnd() {
    // With every level won, Play brings back the last one.
    Play();
    // Play returns as soon as the scene is Core, when Battle may still be null, so the pointer is
    // tested before its rules are read.
    _session.Wait([this] { return _game->Battle && _game->Battle->Rules.Deployment.InDeploymentStage(); }, 60.0f,
                  "the last level once more");
    const std::string& level = _game->Core.Levels.LoadedLevel();
    const std::size_t waves = _game->Battle->Level.LevelConfig.Waves.size();
    _session.Milestone("play-past-the-end");
    if (level != "9")
        throw _session.Stalled(fmt::format("Play after the last level opened level {} with {} waves", level, waves));
}

void HomePlayer::ClaimTrack() {
    // A reward that is due shows its closed chest on the level's mark.
    for (int claims = 0; claims < 12 && _game.IsShown("LevelMark/RewardPopup/ChestIcon"); ++claims) {
        // Taken before the tap, because a claim must raise the soft currency: an unchanged balance
        // is a stall.
        const std::int64_t gold = Balance(CurrencyType::Soft);
        _game.Tap(_game.PointOf("LevelMark/RewardPopup/ChestIcon"));
        _game.Run(0.5f);
        _session.Tap("CollectButton", 1.5f);
        if (Balance(CurrencyType::Soft) <= gold)
            throw _session.Stalled("a due reward of the level track paid nothing");
        ++_record.TrackRewards;
    }
    // With the chest still showing here, twelve claims have been made; with no reward due, the
    // loop makes no round and this passes.
    if (_game.IsShown("LevelMark/RewardPopup/ChestIcon"))
        throw Stall("the level track's rewards do not run out");
}

std::int64_t HomePlayer::Balance(CurrencyType type) const {
    return _game.User().UserCurrencyData.GetValue(type);
}

// With no key of either kind the shop is not opened. At one key a chest, 2 unit keys and no hero
// key give two rounds for UnitX1, a break in its third on before <= 0, and a break at once for
// HeroX1.
void HomePlayer::OpenChests() {
    if (Balance(CurrencyType::Unit_Keys) <= 0 && Balance(CurrencyType::Hero_Keys) <= 0)
        return;
    OpenTab("ShopTab");
    for (const auto& [offer, keys] :
         {std::pair("UnitX1", CurrencyType::Unit_Keys), {"HeroX1", CurrencyType::Hero_Keys}}) {
        for (int chests = 0; chests < 30; ++chests) {
            // Looked up again each round, because the taps below run the game in between. It is
            // null when the offer is hidden, so the test below checks it first.
            const AnimatedClickButton* buy =
                _game.IsShown(offer) ? _game.Get(offer).FindInChildren<AnimatedClickButton>() : nullptr;
            const std::int64_t before = Balance(keys);
            if (!buy || !buy->IsGroupInteractable() || _game.IsShown(fmt::format("{}/Locked", offer)) || before <= 0)
                break;
            _session.Tap(offer, 1.0f);
            _session.Tap("OpenButton", 3.0f);
            if (Balance(keys) >= before)
                throw _session.Stalled("a chest was opened for no key");
            ++_record.ChestsOpened;
            // One milestone for each offer in a visit, numbered by the total over all visits.
            if (chests == 0)
                _session.Milestone(fmt::format("chest-{}", _record.ChestsOpened));
            _session.TapIfShown("Burst", 1.0f);
            _session.Tap("CloseButton", 1.0f);
        }
    }
}

void HomePlayer::UpgradeCards() {
    OpenTab("CollectionTab");
    // The ids are copied because the upgrades run the game, which owns the deck list, and because
    // Summonable needs them afterwards.
    std::vector<std::string> deck;
    for (const UserDeckCardData& card : _game.User().GameData.Deck.Units)
        deck.push_back(card.UnitId);
    for (const std::string& id : deck)
        UpgradeCard(id, fmt::format("Deck/Card_{}", id), "BigPopup");
    // And the heroes that the deck can summon.
    _session.Tap("HeroTab", 0.6f);
    for (const std::string& hero : Summonable(deck))
        UpgradeCard(hero, fmt::format("HeroList/Card_{}", hero), "BigPopupHero");
    // Leaves the collection on its units, where ChangeDeck looks for the card to bring in.
    _session.Tap("UnitTab", 0.6f);
}

// Opens the card, upgrades it at most once and closes it again, up to ten times. A level 2 card
// that can pay for two upgrades goes to 3, then 4, and the third round finds no UpgradeEnabled,
// closes the popup and returns. A card that is not shown is skipped before its level is looked up.
void HomePlayer::UpgradeCard(const std::string& id, const std::string& card, std::string_view popup) {
    const std::string close = fmt::format("{}/CloseButton", popup);
    for (int upgrades = 0; upgrades < 10; ++upgrades) {
        if (!_game.IsShown(card))
            return;
        const int level = CardLevel(id);
        _session.Tap(card);
        // A card opens a small popup, whose upgrade button leads to the large one.
        constexpr std::array<std::string_view, 2> Minis{"DeckMiniPopup/UpgradeButton",
                                                        "CollectionMiniPopup/UpgradeButton"};
        const auto mini = [&] { return std::ranges::find_if(Minis, [&](auto name) { return _game.IsShown(name); }); };
        _session.Wait([&] { return _game.IsShown(close) || mini() != Minis.end(); }, 5.0f, "a card's popup");
        // The wait ended with one of the two showing and no step has run since, so without the
        // close button mini() has found a name and can be dereferenced.
        if (!_game.IsShown(close))
            _session.Tap(*mini(), 0.6f);
        const bool canUpgrade = _game.IsShown(fmt::format("{}/UpgradeEnabled", popup));
        if (canUpgrade) {
            _session.Tap(fmt::format("{}/UpgradeButton", popup), 1.5f);
            if (CardLevel(id) != level + 1)
                throw _session.Stalled(fmt::format("the upgrade of {} did nothing", id));
            ++_record.CardUpgrades;
            // The record lasts over all visits, so this comes once in a run.
            if (_record.CardUpgrades == 1)
                _session.Milestone("first-card-upgrade");
        }
        ClearPopupsIn(close);
        if (!canUpgrade)
            return;
    }
}

std::vector<std::string> HomePlayer::Summonable(const std::vector<std::string>& deck) const {
    std::vector<std::string> heroes;
    for (const HeroReceipt& recipe : _game.Configs().HeroReceiptsConfig.Receipts) {
        // all_of holds for an empty list, so a recipe without units must be ruled out first. A
        // unit that a recipe names twice needs just one card in the deck.
        if (!recipe.Units.empty() && std::ranges::all_of(recipe.Units, [&deck](const ReceiptUnit& unit) {
                return std::ranges::count(deck, unit.UnitId) > 0;
            }))
            heroes.push_back(recipe.HeroId);
    }
    return heroes;
}

void HomePlayer::ChangeDeck() {
    // A swap is worth it when it lets the deck summon one more hero, or brings a card of a higher level without
    // losing a hero; once, a player tries a new card that costs nothing.
    const UserGameData& data = _game.User().GameData;
    std::vector<std::string> deck;
    deck.reserve(data.Deck.Units.size());
    for (const UserDeckCardData& card : data.Deck.Units)
        deck.push_back(card.UnitId);
    const std::size_t heroes = Summonable(deck).size();
    std::optional<std::pair<std::string, std::string>> best;
    int bestGain = 0;
    for (const UserCardData& in : data.Collection.Units) {
        if (data.Deck.IsUnitInDeck(in.UnitId) || (in.ShardsCount == 0 && in.Level <= 1))
            continue;
        // Tries the swap inside deck itself. The old id goes back before CardLevel reads it and
        // before best copies it, so both see the card that would leave, and the next trial starts
        // from the real deck.
        for (std::string& out : deck) {
            const std::string kept = std::exchange(out, in.UnitId);
            const std::size_t after = Summonable(deck).size();
            out = kept;
            const int levels = in.Level - CardLevel(out);
            // One more hero outweighs ordinary level differences: a level 1 card for a level 4 one
            // scores 100 - 3 = 97. With the heroes unchanged, level 3 for level 1 scores 2. Losing
            // a hero scores -1000 and is never chosen.
            const int gain = after > heroes ? 100 + levels : after == heroes ? levels : -1000;
            // The comparison is strict, so the first of equal swaps stays. A gain of 0 is taken
            // only while nothing is chosen and no deck change was ever made, and any later
            // positive gain replaces it.
            if (gain > bestGain || (gain == 0 && bestGain == 0 && !best && _record.DeckChanges == 0))
                best = {in.UnitId, out}, bestGain = gain;
        }
    }
    if (!best)
        return;
    const auto [in, out] = *best;
    OpenTab("CollectionTab");
    _session.Tap("UnitList/Card_" + in);
    _session.Tap("CollectionMiniPopup/ChooseButton", 0.6f);
    _session.Tap("Deck/Card_" + out, 0.6f);
    // data refers to the live user data, so this sees the deck as the taps left it.
    if (!data.Deck.IsUnitInDeck(in) || data.Deck.IsUnitInDeck(out))
        throw _session.Stalled(fmt::format("{} did not take the place of {} in the deck", in, out));
    ++_record.DeckChanges;
    _session.Milestone(fmt::format("deck-{}-for-{}", in, out));
}

// Serves units and heroes alike, and throws rather than return a level for an id the collection
// lacks.
int HomePlayer::CardLevel(std::string_view id) const {
    if (const UserCardData* card = _game.User().GameData.Collection.Find(id))
        return card->Level;
    throw Stall(fmt::format("{} is not in the collection", id));
}

void HomePlayer::ClearPopupsIn(std::string_view close) {
    for (int taps = 0; taps < 5 && _game.IsShown(close); ++taps)
        _session.Tap(close, 0.6f);
}

} // namespace Ember
