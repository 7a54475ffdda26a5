/*
 * Sells, rolls and shows chests: the window passes its lifetime to a service, which does the work
 * and handles the taps. Pay spends the keys and stores the purchase in _owed, Init sets up a
 * closed chest, and the tap runs TryOpenChest, which grants the purchase and then adds tiles one
 * by one. Closing, quitting and pausing grant through the same GrantOwed, and because it empties
 * _owed first, one payment is granted once. Tile loading spans many frames, so each opening has a
 * number in _opening, and a loop whose number is out of date stops.
 */
#include "UI/GUI/Meta/ChestWindow.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Extensions/ListExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Rewards/RewardController.h"
#include "Core/Rewards/Rewards.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/Statistic/StatisticActionsController.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Core/View/BaseWindowView.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Names.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

#include <stdexcept>

namespace Ember {
namespace {

// Seconds before each tile after the first; the time to load its sprites comes on top.
constexpr float TileInterval = 0.12f;

// One key for each chest, so ten hero chests cost 10 Hero_Keys. The charge, the refund and the
// tutorial check all use this, which keeps a refund equal to what was paid.
CurrencyData PriceOf(UnitType type, int count) {
    switch (type) {
    case UnitType::Unit:
        return {CurrencyType::Unit_Keys, count};
    case UnitType::Hero:
        return {CurrencyType::Hero_Keys, count};
    }
    throw std::out_of_range(fmt::format("No keys open a chest of type {}", static_cast<int>(type)));
}

// Used for both the spending and the refund, so the two carry the same target.
std::string TargetOf(UnitType type) {
    return fmt::format("{}_chest", type);
}

/// In [min, max), max excluded; min when they are equal.
int Draw(Random& random, int min, int max) {
    // Bounds of 2 and 5 give 2, 3 or 4. Reversed bounds throw, and GrantOwed answers that by
    // giving the keys back.
    if (max < min)
        throw std::invalid_argument(fmt::format("The rolls run from {} down to {}", min, max));
    return random.Range(min, max);
}

} // namespace

ChestWindow::ChestWindow(Node& node, Parts parts, ChestWindowService& service)
    : TypedUIController(node), _parts(std::move(parts)), _service(service) {}

void ChestWindow::HandleArguments(const ChestWindowArgs& data) {
    TypedUIController::HandleArguments(data);
    // Before the window is seen: from its first frame it shows this opening's chest, closed.
    _service.Init(*this, data);
}

void ChestWindow::MakeShowAnimation(const Sequence& sequence) {
    TypedUIController::MakeShowAnimation(sequence);
    sequence.Append(_parts.Opening.GetShowSequence());
}

void ChestWindow::MakeHideAnimation(const Sequence& sequence) {
    TypedUIController::MakeHideAnimation(sequence);
    sequence.Append(_parts.Opening.GetHideSequence());
}

// The service is disposed only after the window has hidden, so the tiles stay in place during the
// animation. A chest that is still owed is granted at that point.
Task<> ChestWindow::Hide() {
    co_await BaseUIController::Hide();
    _service.Dispose();
}

void ChestWindow::SetOpened(bool isOpened) {
    _parts.ClosedLayout.SetActive(!isOpened);
    _parts.OpenLayout.SetActive(isOpened);
    // Init and a failed roll also call this, with false, and must not set off the burst.
    if (isOpened && _parts.OpenEffect)
        _parts.OpenEffect();
}

RewardView& ChestWindow::InstantiateReward() {
    return _parts.Reward(_parts.RewardLayout);
}

// Holds one purchase at a time: a second call before the first is granted is refused and spends
// nothing.
bool ChestWindowService::Pay(UnitType type, int count) {
    if (_owed)
        return false;
    UserCurrencyData& currencies = _use.Users.User().UserCurrencyData;
    const CurrencyData price = PriceOf(type, count);
    // The purchase becomes owed only when the spending itself succeeds, not merely when the
    // balance looks sufficient.
    if (!currencies.EnoughMoney(price) ||
        !currencies.SpendMoney(price, TargetOf(type), 0.0f, RewardSource::CHEST_WINDOW))
        return false;
    _owed = ChestWindowArgs{type, count};
    return true;
}

// Text that names no unit type gives false. The key check is for a single chest.
bool ChestWindowService::IsTutorialStartConditionTrue(std::string_view kind) {
    const std::optional<UnitType> type = ParseEnum<UnitType>(kind);
    if (!type)
        return false;
    const ChestOffers offers = ChestOffers::For(_use.Users, _use.Model);
    return (*type == UnitType::Unit ? offers.UnitAvailable : offers.HeroAvailable) &&
           _use.Users.User().UserCurrencyData.EnoughMoney(PriceOf(*type, 1));
}

// Prepares a closed chest, both when the window opens and when the player buys again from inside
// it, so everything left by the previous opening has to be undone here.
void ChestWindowService::Init(ChestWindow& window, const ChestWindowArgs& args) {
    _window = window;
    _args = args;
    // Makes the number held by a running tile loop stale, so it adds no more tiles to the new
    // chest.
    ++_opening;
    _isOpened = false;
    window.SetOpened(false);
    ClearTiles();
    _offers = ChestOffers::For(_use.Users, _use.Model);

    const ChestWindow::Parts& parts = window.Template();
    // The buttons outlive one opening; without this, each further purchase would add another
    // handler to every button.
    _subscriptions.Clear();
    _subscriptions += parts.OpenButton.Clicked.Subscribe([this] { OnOpenChestClick(); });
    _subscriptions += parts.CloseButton.Clicked.Subscribe([this] { OnCloseButton(); });

    const std::pair<const RollButton*, ChestWindowArgs> offers[] = {{&parts.UnitX1, {UnitType::Unit, 1}},
                                                                    {&parts.UnitX10, {UnitType::Unit, 10}},
                                                                    {&parts.HeroX1, {UnitType::Hero, 1}},
                                                                    {&parts.HeroX10, {UnitType::Hero, 10}}};
    // Only the button that matches the purchase is shown. All four share one handler, since
    // OnClickAgain repeats _args and does not ask which button was tapped.
    for (const auto& [button, offer] : offers) {
        button->Root.SetActive(offer.Type == args.Type && offer.RollAmount == args.RollAmount);
        _subscriptions += button->Click.Clicked.Subscribe([this] { OnClickAgain(); });
    }
    ShowOffers();

    for (Node* chest : parts.UnitChests)
        chest->SetActive(args.Type == UnitType::Unit);
    for (Node* chest : parts.HeroChests)
        chest->SetActive(args.Type == UnitType::Hero);
}

// Reads the key balance afresh but uses the availability found at Init. It has to run again after
// anything that changes the keys.
void ChestWindowService::ShowOffers() {
    const ChestWindow* window = _window.Get();
    if (!window)
        return;
    const UserCurrencyData& currencies = _use.Users.User().UserCurrencyData;
    const ChestWindow::Parts& parts = window->Template();
    ChestOffers::ShowOffer(parts.UnitX1, parts.UnitX10, currencies.GetValue(CurrencyType::Unit_Keys),
                           _offers.UnitAvailable);
    ChestOffers::ShowOffer(parts.HeroX1, parts.HeroX10, currencies.GetValue(CurrencyType::Hero_Keys),
                           _offers.HeroAvailable);
}

void ChestWindowService::OnOpenChestClick() {
    ChestWindow* window = _window.Get();
    // One payment, one opening: a second tap, or a tap on a chest that nobody paid for, opens nothing.
    if (!window || _isOpened || (!_owed && !_grantedUnseen))
        return;
    // Set before the task starts, so a second tap is turned away while the first is still at work.
    _isOpened = true;
    window->SetOpened(true);
    _tasks.Run(TryOpenChest(_opening));
}

Task<> ChestWindowService::TryOpenChest(std::uint64_t opening) {
    // After a grant during a pause the flag is used up and nothing is rolled, as _rewardCounts
    // still holds that result. Otherwise the owed chest is granted now; if that fails, the keys
    // are back and the window returns to the closed chest.
    if (!std::exchange(_grantedUnseen, false) && !GrantOwed()) {
        if (ChestWindow* window = _window.Get(); window && opening == _opening) {
            _isOpened = false;
            window->SetOpened(false);
            ShowOffers();
        }
        co_return;
    }
    _use.Sound.Play(AudioClipType::Jingle_Major_1);
    ShowOffers();

    // Copied because the loop waits between tiles, and a new roll or Dispose may clear the members
    // meanwhile.
    const OrderedMap<std::string, int> counts = _rewardCounts;
    const OrderedMap<std::string, Rarity> rarities = _rewardRarities;
    // Has to be asked again after each wait, since the window may have closed or started another
    // chest by then.
    const auto isCurrent = [this, opening] { return opening == _opening && _window; };
    int index = 0;
    try {
        // One tile for each different card: ten shards spread over three cards make three tiles.
        for (const auto& [unitId, shards] : counts) {
            co_await _window->GetScheduler().Delay(index == 0 ? 0.35f : TileInterval);
            if (!isCurrent())
                co_return;
            const UnitPortrait& portrait = _use.Model.UnitsPortraitsConfig.Configs.At(unitId);
            const UnitCardVisual& visual =
                _use.Model.UnitCardVisualsConfig.Configs.At(fmt::format("{}", rarities.At(unitId)));
            const AssetHandle icon = co_await _use.Resources.LoadSpriteWithHandle(portrait.PortraitId);
            // Listed as soon as it is loaded, before the loop can stop, so that a later ClearTiles
            // releases it.
            _sprites.push_back(icon);
            const AssetHandle bg = co_await _use.Resources.LoadSpriteWithHandle(visual.Bg);
            _sprites.push_back(bg);
            if (!isCurrent())
                co_return;

            RewardView& view = _window->InstantiateReward();
            view.Icon.Picture = icon.Result<Sprite>();
            view.Bg.Picture = bg.Result<Sprite>();
            view.Count.SetText("x" + DigitExtensions::FormatNumber(shards));
            // A colour that cannot be parsed leaves the rim with the tint it had.
            if (const std::optional<Color> rim = Color::Parse(visual.Color); rim && view.Rim)
                view.Rim->Tint = *rim;
            view.GetNode().SetActive(true);
            TweenScale(view.GetNode(), 1.0f, 0.3f).From(0.2f).SetEase(Ease::OutBack);
            TweenFade(view.Group, 1.0f, 0.15f).From(0.0f);
            // Goes round four clips, so the fifth tile (index 4) sounds like the first. This
            // relies on the four enumerators following one another.
            _use.Sound.Play(static_cast<AudioClipType>(static_cast<int>(AudioClipType::Sound_Card_01) + index % 4));
            _views.emplace_back(view);
            ++index;
        }
    } catch (const std::exception& error) {
        // The cards are granted already; only the tiles are missing.
        _logger.LogError("The chest's tiles could not be shown: {}", error.what());
    }
}

// The single way from a payment to its cards. False means that nothing was granted, either because
// nothing was owed or because the roll failed.
bool ChestWindowService::GrantOwed() {
    if (!_owed)
        return false;
    // Emptied before the roll, so no later call can grant the same payment again.
    const ChestWindowArgs owed = *std::exchange(_owed, std::nullopt);
    RewardModel bundle;
    try {
        // The bundle is applied only when complete, so a roll that fails halfway grants none of
        // its cards.
        bundle = Roll(owed.Type, owed.RollAmount);
    } catch (const std::exception& error) {
        _logger.LogError("The chest could not be rolled, and its keys are given back: {}", error.what());
        _use.Users.User().UserCurrencyData.Add(PriceOf(owed.Type, owed.RollAmount), TargetOf(owed.Type),
                                               RewardSource::NONE);
        _use.Users.RequestSave();
        return false;
    }
    _use.Rewards.ApplyReward(bundle, RewardSource::CHEST_WINDOW);
    _use.Actions.SendActionsEvent({.name1 = "chest",
                                   .actionType = "open",
                                   .str1 = "gacha",
                                   .str2 = "level",
                                   .str3 = RewardController::GetStataForRewards(bundle)});
    return true;
}

// Each chest makes a number of rolls, each roll picks a weighted group, and each group gives a
// number of weighted picks of one shard. As the upper bounds are excluded, a chest with 2 to 4
// rolls makes 2 or 3 of them; with one pick in each, ten chests give 20 to 30 shards.
RewardModel ChestWindowService::Roll(UnitType type, int count) {
    RewardModel bundle;
    const MetaGachaConfig& gacha = GetGachaByType(type);
    // Only the counts start afresh. Rarities of earlier rolls may remain, as they are looked up
    // only for cards that are in the counts.
    _rewardCounts.Clear();
    for (int chest = 0; chest < count; ++chest) {
        const int rolls = Draw(_rng, gacha.MinRolls, gacha.MaxRolls);
        for (int j = 0; j < rolls; ++j) {
            const MetaGachaGroupConfig& group =
                ListExtensions::RandomWithProbabilities(gacha.Chests, &MetaGachaGroupConfig::Weight, _rng);
            const int picks = Draw(_rng, group.MinRolls, group.MaxRolls);
            const auto& chests = _use.Model.MetaChestConfigs.Chests;
            const auto found = std::ranges::find(chests, group.ChestId, &MetaChestConfig::Id);
            // Must not return, because found is dereferenced below.
            if (found == chests.end())
                ThrowMissingKey(group.ChestId, "the chests");
            for (int k = 0; k < picks; ++k) {
                const MetaChestRewardConfig& entry =
                    ListExtensions::RandomWithProbabilities(found->Rewards, &MetaChestRewardConfig::Weight, _rng);
                const Rarity rarity = type == UnitType::Hero ? _use.Model.HeroesConfigs.Configs.At(entry.UnitId).Rarity
                                                             : _use.Model.UnitsConfigs.Configs.At(entry.UnitId).Rarity;
                _logger.Log("Gacha roll {0}/{1}, won: {2}", j, k, entry.UnitId);
                // Three picks of the same card add three fragments of 1 to the bundle but raise a
                // single count to 3, which becomes one tile.
                bundle.Add<FragmentReward>(entry.UnitId, 1, rarity, type);
                ++_rewardCounts.GetOrAdd(entry.UnitId);
                _rewardRarities.Set(entry.UnitId, rarity);
            }
        }
    }
    return bundle;
}

const MetaGachaConfig& ChestWindowService::GetGachaByType(UnitType type) const {
    switch (type) {
    case UnitType::Unit:
        return _use.Model.MetaGachaConfigs.UnitGacha;
    case UnitType::Hero:
        return _use.Model.MetaGachaConfigs.HeroGacha;
    }
    throw std::out_of_range(fmt::format("No chest is sold for the type {}", static_cast<int>(type)));
}

// Repeats the purchase with the same type and amount. If the payment fails, the opened chest and
// its tiles stay as they are.
void ChestWindowService::OnClickAgain() {
    // While a paid chest is still closed, another purchase would pay twice for one opening.
    if (!_window || !_isOpened || _owed)
        return;
    if (Pay(_args.Type, _args.RollAmount))
        Init(*_window, _args);
}

void ChestWindowService::OnCloseButton() {
    _tasks.Run(CloseWindow());
}

// The shop is shown only after the hiding has been waited for.
Task<> ChestWindowService::CloseWindow() {
    co_await _use.Views.AsyncHide(Window::ChestWindow);
    _use.Views.Show(Window::ShopWindow);
}

// Stops the tile loop and clears the screen before it settles an unopened purchase, so those cards
// are granted without tiles.
void ChestWindowService::Dispose() {
    BaseService::Dispose();
    ++_opening;
    ClearTiles();
    _rewardCounts.Clear();
    // Comes after the counts are cleared, so the counts of a chest opened unseen remain readable
    // through RewardCounts.
    GrantOwed();
    // The cards of that pause are already granted. If the flag stayed set, the next paid chest
    // would skip its own grant when tapped.
    _grantedUnseen = false;
    _isOpened = false;
}

void ChestWindowService::OnApplicationQuit() {
    GrantOwed();
}

// The flag is set only when the grant succeeds. A pause with nothing owed leaves it as it was, so
// a second pause before the tap does not lose the first one's result.
void ChestWindowService::OnApplicationPause() {
    if (_owed && GrantOwed())
        _grantedUnseen = true;
}

// The tiles that show the sprites go first, then the sprites. The list is emptied as it is read,
// so a repeated call releases nothing twice.
void ChestWindowService::ClearTiles() {
    ListExtensions::DestroyList(_views);
    for (const AssetHandle& sprite : std::exchange(_sprites, {}))
        sprite.Release();
}

} // namespace Ember
