/*
 * Declares a strip of location chests and the single chest it is made of. The panel decides which
 * reward and state each item gets; the item draws that state, animates it and handles the tap.
 * Items are held by pointer and are filled again on each Init, so nothing in an item is fixed to
 * one location.
 */
#pragma once

#include "Core/Model/MetaConfigs.h"
#include "Core/Statistic/ActionEvent.h"
#include "Core/Tutorial/ITutorialWindowTarget.h"
#include "Core/View/BaseUIController.h"

#include <functional>

namespace Ember {

class Button;
class IUserController;
class IVibrationController;
class IViewManager;
class RectTransform;
class RewardController;
class TextLabel;
struct SystemModel;

/// One location's reward chest of the strip: closed until the location is completed, then glowing until claimed.
class ChestPanelItem final : public Component {
public:
    // None lasts from construction until the first state is set.
    enum class ChestPanelItemState { None, Opened, Ready, Closed };
    struct Parts {
        Node& Glow;
        Node& CloseChest;
        Node& ReadyChest;
        Node& OpenChest;
        Button& Button;
        RectTransform& Chest; // the picture that bobs and shakes
        TextLabel& Text;
    };
    // Holds references only, so a copy is cheap and can travel with the claiming coroutine; the
    // services themselves must outlive it.
    struct Services {
        IVibrationController& Vibration;
        RewardController& Rewards;
        IViewManager& Views;
        IUserController& Users;
    };

    ChestPanelItem(Node& node, Parts parts, Services services);

    void Reset();
    void Init(int locationIndex, const LocationRewardModel& reward, std::function<void(const ActionEvent&)> sendAction);
    void Localize();
    void UpdateState();
    void EnableGlow();
    void DisableGlow();
    void GetReward();

    int LevelIndex() const { return _levelIndex; }
    ChestPanelItemState State() const { return _currentState; }
    // Stores the state without redrawing; UpdateState has to follow. The three setters below do
    // both.
    void SetState(ChestPanelItemState state) { _currentState = state; }
    void SetReadyState() { SetAndUpdate(ChestPanelItemState::Ready); }
    void SetOpenState() { SetAndUpdate(ChestPanelItemState::Opened); }
    void SetCloseState() { SetAndUpdate(ChestPanelItemState::Closed); }

private:
    void SetAndUpdate(ChestPanelItemState state);
    /// Claims the reward; runs on after the strip that started it is gone.
    static Task<> GetRewardAsync(Services services, RewardModel reward, int locationIndex, Scheduler* scheduler);

    Parts _parts;
    Services _services;
    // Points at the entry passed to Init, which must outlive its use here. Null until then, and a
    // tap claims nothing while it is null.
    const LocationRewardModel* _locationReward = nullptr;
    int _levelIndex = 0;
    Sequence _sequence;
    std::function<void(const ActionEvent&)> _actionsController;
    ChestPanelItemState _currentState = ChestPanelItemState::None;
};

/// The strip of location chests, three at a time: the first page that is not wholly claimed.
class ChestPanel final : public BaseUIController, public ITutorialWindowTarget {
public:
    struct Parts {
        // The pointers must not be null, and Init reorders the list by location.
        std::vector<ChestPanelItem*> Chests;
        std::vector<RectTransform*> Poses;
    };
    struct Services {
        IUserController& Users;
        const SystemModel& Model;
        // May be empty; the items then report no taps.
        std::function<void(const ActionEvent&)> SendAction;
    };

    ChestPanel(Node& node, Parts parts, Services services);

    void Init();
    bool RewardGot(int locationIndex) const;
    // The bound is included: with 3 as the highest completed location, reward 3 is open and reward
    // 4 is not.
    static bool RewardIsOpen(int rewardIndex, int highestCompleted) { return highestCompleted >= rewardIndex; }
    Node* GetTutorialElement(std::string_view name) override;
    void TranslateTerms() override;

    const std::vector<ChestPanelItem*>& Chests() const { return _parts.Chests; }

protected:
    void OnCreated() override;

private:
    Parts _parts;
    Services _services;
};

} // namespace Ember
