#pragma once

#include "Core/Model/UnitKinds.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Tutorial/TutorialHooks.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Assets/AssetHandle.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Random.h"
#include "Game/Gameplay/Services/BaseService.h"
#include "UI/GUI/Meta/ShopWindow.h"

#include <optional>

namespace Ember {

class BaseWindowView;
class IResourceManager;
class Image;
class ISoundManager;
class RewardController;
class StatisticActionsController;

/// One won card on the opened chest, with its number of shards.
class RewardView : public Component {
public:
    struct Parts {
        Image& Icon;
        Image& Bg;
        TextLabel& Count;
        CanvasGroup& Group;
        Image* Rim = nullptr; // tinted with the card's rarity
    };

    RewardView(Node& node, const Parts& parts)
        : Component(node), Icon(parts.Icon), Bg(parts.Bg), Count(parts.Count), Group(parts.Group), Rim(parts.Rim) {}

    Image& Icon;
    Image& Bg;
    TextLabel& Count;
    CanvasGroup& Group;
    Image* Rim;
};

/// Makes a tile under a node.
using RewardViewTemplate = std::function<RewardView&(Node& parent)>;

/// What the shop sold: the kind of chest and how many.
struct ChestWindowArgs {
    UnitType Type = UnitType::Unit;
    int RollAmount = 1;
};

/// Where the bought chests are opened: a closed chest to tap, then one tile for each card won.
class ChestWindow : public TypedUIController<ChestWindowArgs> {
public:
    struct Parts {
        /// Everything but the backdrop: it comes in and goes with the standard animation of a window.
        BaseWindowView& Opening;
        Button& OpenButton;
        Button& CloseButton;
        RollButton UnitX1, UnitX10, HeroX1, HeroX10;
        RewardViewTemplate Reward;
        Node& RewardLayout;
        Node& ClosedLayout;
        Node& OpenLayout;
        std::vector<Node*> UnitChests, HeroChests;
        /// Plays when the chest bursts open. Null for none.
        std::function<void()> OpenEffect;
    };

    ChestWindow(Node& node, Parts parts, class ChestWindowService& service);

    Task<> Hide() override;

    void SetOpened(bool isOpened);
    RewardView& InstantiateReward();

    const Parts& Template() const { return _parts; }

protected:
    void HandleArguments(const ChestWindowArgs& data) override;
    void MakeShowAnimation(const Sequence& sequence) override;
    void MakeHideAnimation(const Sequence& sequence) override;

private:
    Parts _parts;
    ChestWindowService& _service;
};

/// Rolls and grants the contents of bought chests, and lays them out on the chest window.
///
/// A payment is an opening: from the moment the keys are spent the chest is owed, and whatever ends the window
/// before the player taps it (the close button, another tab, quitting) opens it unseen. A pause grants it too, since
/// the game may be ended without a word while it is paused; the tap then only shows what was granted.
class ChestWindowService : public BaseService, public ITutorialCustomConditionChecker {
public:
    struct Services {
        IUserController& Users;
        RewardController& Rewards;
        const SystemModel& Model;
        IResourceManager& Resources;
        IViewManager& Views;
        StatisticActionsController& Actions;
        ISoundManager& Sound;
        const EngineLogger& Logger;
    };

    ChestWindowService(const Services& services, std::uint64_t seed)
        : _use(services), _logger(services.Logger), _rng(seed) {}

    /// Spends the keys for `count` chests; the chests are then owed. False, and nothing spent, when the keys are short.
    bool Pay(UnitType type, int count);
    /// A chest that was paid for and not opened yet.
    bool HasOwedChest() const { return _owed.has_value(); }
    /// A tutorial's start condition: the text names a kind of chest ("Unit", "Hero") that the shop offers the player
    /// and that the player holds the keys for, so that a tutorial may ask for one to be opened.
    bool IsTutorialStartConditionTrue(std::string_view kind) override;

    void Init(ChestWindow& window, const ChestWindowArgs& args);
    void Dispose() override;
    /// Opens what is owed before the game ends.
    void OnApplicationQuit();
    /// Grants what is owed before the pause saves, and keeps it for the tap to show.
    void OnApplicationPause();

    void OnOpenChestClick();
    void OnClickAgain();
    void OnCloseButton();
    Task<> CloseWindow();
    const MetaGachaConfig& GetGachaByType(UnitType type) const;

    /// Rolls `count` chests into a bundle, and counts the shards by card in order of first win.
    RewardModel Roll(UnitType type, int count);
    const OrderedMap<std::string, int>& RewardCounts() const { return _rewardCounts; }

private:
    /// Rolls, grants, saves and reports what is owed. Gives the keys back when the configuration cannot be rolled.
    bool GrantOwed();
    Task<> TryOpenChest(std::uint64_t opening);
    void ShowOffers();
    void ClearTiles();

    Services _use;
    TypedLogger<ChestWindowService> _logger;
    Random _rng;
    std::vector<Handle<RewardView>> _views;
    std::vector<AssetHandle> _sprites; // of the tiles on screen
    OrderedMap<std::string, int> _rewardCounts;
    OrderedMap<std::string, Rarity> _rewardRarities;
    Handle<ChestWindow> _window;
    ChestWindowArgs _args;
    std::optional<ChestWindowArgs> _owed;
    bool _grantedUnseen = false; // granted at a pause, while the chest was still closed
    ChestOffers _offers;
    bool _isOpened = false;
    std::uint64_t _opening = 0; // changes with every reset, so that a tile loop of an earlier chest stops
    TaskScope _tasks;
};

} // namespace Ember
