#pragma once

#include "Core/View/BaseUIController.h"

#include <map>
#include <optional>

namespace Ember {

class Button;
class CheatActions;
class Dropdown;
class TextInput;
class TextLabel;
struct SystemModel;

/// The older developer window: speeds, gold, location and an editor of the A/B slots, which are the bytes of the user
/// id. It is opened and closed by activating its node. Its controls of the older run mode only close it.
class CheatWindowController : public BaseUIController {
public:
    struct Parts {
        TextInput &GoldField, &ExpField, &LocationIndex, &FightSpeed, &GameSpeed, &StatValue, &AddCardId, &RemoveCardId,
            &AbSlot, &AbSlotValue;
        Dropdown &StatsDropdown, &TestsDropdown, &BranchesDropdown, &AddCardsDropdown, &RemoveCardsDropdown;
        TextLabel &AbConfigs, &AbTestUserId, &AbMessage;
        Button &CloseButton, &DropState, &CopyUserId, &ResetButton, &AddCardButton, &RemoveCardButton,
            &WinCompletedButton, &LoseCompletedWindowButton, &HealthAndProtectionButton, &AddBugSetupButton,
            &AddBugSetupButton2, &AddBugSetupButton3, &LevelUpButton, &HealButton, &AutoPlayButton;
    };
    static constexpr int SlotCount = 16;
    static constexpr int MaxSlotValue = 255;

    CheatWindowController(Node& node, const Parts& parts, CheatActions& actions, const SystemModel& configs);

    void CloseWindow();
    void GameSpeedChanged(const std::string& text);
    void FightSpeedChanged(const std::string& text);
    void GoldChanged(const std::string& text);
    void ExpChanged(const std::string& text);
    void LocationIndexChanged(const std::string& text);
    void ShowResultWindow(bool win);
    void LevelUp();
    void AddCard();
    void RemoveCard();
    void UpdateCards();
    void AddCardIdChanged(const std::string& text);
    void RemoveCardIdChanged(const std::string& text);
    void GroupChanged(int position);
    void BranchChanged(int position);
    void AbTestSlotEndEdit(const std::string& text);
    void AbTestSlotValueEndEdit(const std::string& text);
    /// Writes the slots back into the user id and quits, so that the next start reads the new branches. Writes
    /// nothing unless the slots are the id's 16 bytes.
    void ResetButtonClickHandler();

protected:
    void OnEnable() override;

private:
    void BindControls();
    void ReadSlots();
    void ShowSlotValues();
    /// Refuses, with the reason in the window, a slot that is not one of the id's bytes.
    void StoreSlot(int slot, int value);
    void Refuse(std::string reason);
    bool HasCards() const;

    Parts _parts;
    CheatActions& _actions;
    const SystemModel& _configs;
    std::map<int, int> _abTestValueBySlots;
    // None after a refused slot number, so that the next value goes nowhere rather than into the previous slot.
    std::optional<int> _currentSlot = 0;
    bool _activeTests = false;
};

/// The user id that the slots make: two hexadecimal digits a slot, grouped as a GUID is.
std::string UserIdFromSlots(const std::map<int, int>& slots);
/// Slot i is the hexadecimal pair at character 2i of the id without its dashes.
std::map<int, int> SlotsFromUserId(std::string_view userId);

} // namespace Ember
