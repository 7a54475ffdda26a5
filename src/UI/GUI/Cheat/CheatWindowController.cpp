/*
 * Turns the window's entries and clicks into calls on CheatActions and edits the A/B slots of the
 * user id. Activating the node runs OnEnable, which reads the id into _abTestValueBySlots; the
 * branch list and the slot fields then change that map through StoreSlot. The id itself is
 * untouched until the reset button writes the map back, requests a save and quits, so reopening
 * the window discards pending slot edits. The speed, gold, experience and location entries act
 * only when the whole text is a valid number, and close the window either way.
 */
#include "UI/GUI/Cheat/CheatWindowController.h"

#include "Core/Model/StatName.h"
#include "Core/Model/SystemModel.h"
#include "Core/User/UserData.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"
#include "Game/Unused/RunMode/ExpController.h"
#include "UI/GUI/Cheat/CheatActions.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include <charconv>

namespace Ember {
namespace {

// Accepts the text only if all of it is the number: "12" gives 12, while "12a", " 12", "+12", an
// empty text and a value too large for T give nothing. For float, "inf" and "nan" do parse, so the
// caller's target has to deal with them.
template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return value;
}

std::string Lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An entry quoted back in a message: a long one is cut, at a character, so that the message stays a line or two.
std::string Quoted(std::string_view entry) {
    constexpr std::size_t MostCharacters = 20;
    // Counted in characters and not bytes, so a cut cannot split a multi-byte sequence. An entry
    // of 20 characters is quoted whole; one of 21 loses its last.
    const std::u32string characters = DecodeUtf8(entry);
    if (characters.size() <= MostCharacters)
        return fmt::format("\"{}\"", entry);
    return fmt::format("\"{}…\"", EncodeUtf8(std::u32string_view(characters).substr(0, MostCharacters)));
}

std::string_view Slots(std::size_t count) {
    return count == 1 ? "slot" : "slots";
}

} // namespace

// An id that starts "00ff1a" gives slot 0 the value 0, slot 1 the value 255 and slot 2 the value
// 26. A full GUID has 32 digits and so gives 16 slots. A single digit left at the end is ignored,
// and a pair that does not begin with a hexadecimal digit counts as 0.
std::map<int, int> SlotsFromUserId(std::string_view userId) {
    std::string digits;
    std::ranges::copy_if(userId, std::back_inserter(digits), [](char c) { return c != '-'; });
    std::map<int, int> slots;
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2) {
        int value = 0;
        std::from_chars(digits.data() + at, digits.data() + at + 2, value, 16);
        slots[static_cast<int>(at / 2)] = value;
    }
    return slots;
}

std::string UserIdFromSlots(const std::map<int, int>& slots) {
    std::string id;
    for (const auto& [slot, value] : slots) {
        // The map iterates in ascending slot order, which puts the bytes in their places. The
        // padding matters: 10 must become "0a", or each later pair would shift by one digit when
        // read back.
        id += fmt::format("{:02x}", value);
        // Dashes after these slots give groups of 8, 4, 4, 4 and 12 digits.
        if (slot == 3 || slot == 5 || slot == 7 || slot == 9)
            id += '-';
    }
    return id;
}

CheatWindowController::CheatWindowController(Node& node, const Parts& parts, CheatActions& actions,
                                             const SystemModel& configs)
    : BaseUIController(node), _parts(parts), _actions(actions), _configs(configs) {
    BindControls();
}

void CheatWindowController::BindControls() {
    const Parts& p = _parts;
    const auto click = [this](Button& button, std::function<void()> handler) {
        Keep(button.Clicked.Subscribe(std::move(handler)));
    };
    const auto edited = [this](TextInput& input, void (CheatWindowController::*handler)(const std::string&)) {
        Keep(input.EditEnded.Subscribe([this, handler](const std::string& text) { (this->*handler)(text); }));
    };
    click(p.CloseButton, [this] { CloseWindow(); });
    click(p.DropState, [this] { _actions.DropState(); });
    click(p.CopyUserId, [this] { _actions.CopyUserId(); });
    edited(p.GoldField, &CheatWindowController::GoldChanged);
    edited(p.ExpField, &CheatWindowController::ExpChanged);
    edited(p.LocationIndex, &CheatWindowController::LocationIndexChanged);
    // The two card filters react while the text is being typed. The other text fields wait for the
    // end of the edit, since their handlers close the window or judge the complete entry.
    Keep(p.AddCardId.ValueChanged.Subscribe([this](const std::string& text) { AddCardIdChanged(text); }));
    Keep(p.RemoveCardId.ValueChanged.Subscribe([this](const std::string& text) { RemoveCardIdChanged(text); }));
    edited(p.FightSpeed, &CheatWindowController::FightSpeedChanged);
    edited(p.GameSpeed, &CheatWindowController::GameSpeedChanged);
    click(p.ResetButton, [this] { ResetButtonClickHandler(); });
    click(p.AddCardButton, [this] { AddCard(); });
    click(p.RemoveCardButton, [this] { RemoveCard(); });
    click(p.WinCompletedButton, [this] { ShowResultWindow(true); });
    click(p.LoseCompletedWindowButton, [this] { ShowResultWindow(false); });
    click(p.LevelUpButton, [this] { LevelUp(); });
    // Of the older run mode: they only close the window.
    for (Button* button : {&p.HealthAndProtectionButton, &p.AddBugSetupButton, &p.AddBugSetupButton2,
                           &p.AddBugSetupButton3, &p.HealButton, &p.AutoPlayButton})
        click(*button, [this] { CloseWindow(); });
    Keep(p.StatValue.EditEnded.Subscribe([this](const std::string&) { CloseWindow(); }));
    Keep(p.TestsDropdown.ValueChanged.Subscribe([this](int position) { GroupChanged(position); }));
    Keep(p.BranchesDropdown.ValueChanged.Subscribe([this](int position) { BranchChanged(position); }));
    edited(p.AbSlot, &CheatWindowController::AbTestSlotEndEdit);
    edited(p.AbSlotValue, &CheatWindowController::AbTestSlotValueEndEdit);
}

void CheatWindowController::OnEnable() {
    _parts.GameSpeed.SetText(fmt::format("{}", GetNode().GetWorld().GetScheduler().TimeScale()));
    _parts.FightSpeed.SetText(_actions.IsOnLevel() ? fmt::format("{}", _actions.Level().TimeConfig.TimeMultiplier())
                                                   : "");
    // The slots must be read before they are shown and before GroupChanged below looks up the
    // value of the first group.
    ReadSlots();
    ShowSlotValues();
    _parts.AbMessage.SetText("");
    UpdateCards();

    std::vector<std::string> stats;
    // The names come from the enum's Boost.Describe description, so an enumerator added there
    // appears in the list without a change here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<StatName>>(
        [&](auto stat) { stats.emplace_back(stat.name); });
    _parts.StatsDropdown.SetOptions(std::move(stats));

    const std::vector<ABTestGroupModel>& tests = _configs.ABTestModel.activeTests;
    if (HasCards() && !tests.empty()) {
        // GroupChanged and BranchChanged do nothing while this is false, so it has to be set
        // before the call below.
        _activeTests = true;
        std::vector<std::string> groups;
        std::vector<std::string> branches{"main"};
        for (const ABTestGroupModel& test : tests) {
            groups.push_back(fmt::format("Group: {}", test.slot));
            branches.insert(branches.end(), test.branches.begin(), test.branches.end());
        }
        _parts.TestsDropdown.SetOptions(std::move(groups));
        _parts.BranchesDropdown.SetOptions(std::move(branches));
        // Selects the first group, which replaces the combined branch list with that group's own
        // branches.
        GroupChanged(0);
    } else {
        _parts.TestsDropdown.SetOptions({"No Active Tests"});
    }
}

void CheatWindowController::ReadSlots() {
    _abTestValueBySlots = SlotsFromUserId(_actions.User().StatisticData.UserId);
}

// Shows the values in decimal and in slot order, so an id that starts "00ff1a" reads "0 255 26" at
// the front.
void CheatWindowController::ShowSlotValues() {
    std::vector<int> values;
    values.reserve(_abTestValueBySlots.size());
    for (const auto& [slot, value] : _abTestValueBySlots)
        values.push_back(value);
    _parts.AbTestUserId.SetText(fmt::format("{}", fmt::join(values, " ")));
}

bool CheatWindowController::HasCards() const {
    return !_configs.CardsModel.Cards.empty() || !_configs.CardsModel.PlaceholderCards.empty();
}

// Requests a save on each close, even after a refused entry. Deactivating the node is what closes
// the window, and the next activation fills it again.
void CheatWindowController::CloseWindow() {
    _actions.RequestSave();
    GetNode().SetActive(false);
}

void CheatWindowController::GameSpeedChanged(const std::string& text) {
    if (const auto speed = Parse<float>(text))
        _actions.SetGameSpeed(*speed);
    CloseWindow();
}

void CheatWindowController::FightSpeedChanged(const std::string& text) {
    if (const auto speed = Parse<float>(text))
        _actions.SetFightSpeed(*speed);
    CloseWindow();
}

// The entry is an amount to add, not a new total, and a minus sign is accepted by the parser.
void CheatWindowController::GoldChanged(const std::string& text) {
    if (const auto gold = Parse<int>(text)) {
        _actions.AddCurrency(CurrencyType::Soft, *gold);
        _actions.RequestSave();
    }
    CloseWindow();
}

void CheatWindowController::ExpChanged(const std::string& text) {
    if (const auto exp = Parse<int>(text)) {
        _actions.AddExp(*exp);
        _actions.RequestSave();
    }
    CloseWindow();
}

// An index that names no location would be saved and break every later battle.
void CheatWindowController::LocationIndexChanged(const std::string& text) {
    const auto index = Parse<int>(text);
    UserGameData& game = _actions.User().GameData;
    if (index && *index >= 0 && *index < std::ssize(game.LocationsData) &&
        _configs.LocationsModel.GetModelByIndex(*index)) {
        game.CurrentLocationIndex = *index;
        // Going back does not lower the record: with a maximum of 5, entering 2 makes 2 current
        // and keeps 5, while entering 7 raises both to 7.
        game.MaxCompletedLocationIndex = std::max(game.MaxCompletedLocationIndex, *index);
        _actions.RequestSave();
    }
    CloseWindow();
}

void CheatWindowController::ShowResultWindow(bool win) {
    CloseWindow();
    _actions.ShowResult(win);
}

void CheatWindowController::LevelUp() {
    if (auto* scene = _actions.RunningBattle()) {
        // Adds just what is missing: with 100 needed and 60 collected, 40. A battle without an
        // experience controller is left alone.
        if (ExpController* experience = scene->GetExpController())
            experience->AddExp(static_cast<int>(experience->ExpToNextLevel() - experience->Exp()));
    }
    CloseWindow();
}

void CheatWindowController::AddCard() {
    UpdateCards();
}

void CheatWindowController::RemoveCard() {
    if (!_parts.RemoveCardsDropdown.Options().empty())
        UpdateCards();
}

void CheatWindowController::UpdateCards() {
    if (!HasCards())
        return;
    // An empty filter matches every card, so this restores the full list.
    AddCardIdChanged("");
    RemoveCardIdChanged("");
}

// Keeps the ids that contain the text anywhere, ignoring case, so "ball" finds "FireBall".
// Ordinary cards are listed before placeholder cards.
void CheatWindowController::AddCardIdChanged(const std::string& text) {
    const std::string wanted = Lower(text);
    std::vector<std::string> ids;
    for (const auto* list : {&_configs.CardsModel.Cards, &_configs.CardsModel.PlaceholderCards}) {
        for (const CardModel& card : *list) {
            if (wanted.empty() || Lower(card.Id).find(wanted) != std::string::npos)
                ids.push_back(card.Id);
        }
    }
    _parts.AddCardsDropdown.SetOptions(std::move(ids));
}

void CheatWindowController::RemoveCardIdChanged(const std::string&) {
    _parts.RemoveCardsDropdown.SetOptions({});
}

void CheatWindowController::GroupChanged(int position) {
    const std::vector<ABTestGroupModel>& tests = _configs.ABTestModel.activeTests;
    // The position indexes activeTests directly, because the group list was filled in the same
    // order.
    if (!_activeTests || position < 0 || position >= std::ssize(tests))
        return;
    const ABTestGroupModel& test = tests[position];
    std::vector<std::string> branches{"main"};
    branches.insert(branches.end(), test.branches.begin(), test.branches.end());
    _parts.BranchesDropdown.SetOptions(std::move(branches));
    std::string configs;
    for (const std::string& name : test.configs)
        configs += name + " ";
    _parts.AbConfigs.SetText(configs);
    const auto slot = _abTestValueBySlots.find(test.slot);
    const int value = slot == _abTestValueBySlots.end() ? 0 : slot->second;
    // The extra 1 counts "main" at position 0. With two branches there are three choices, so a
    // slot value of 200 selects 200 % 3 = 2, the second branch; a slot missing from the id counts
    // as 0 and selects "main". Setting it without notification matters, as BranchChanged would
    // otherwise replace the 200 with 2.
    _parts.BranchesDropdown.SetValueWithoutNotify(value % (static_cast<int>(test.branches.size()) + 1));
}

// Stores the position itself as the slot value. It is smaller than the number of choices, so the
// remainder taken in GroupChanged leads back to the same branch.
void CheatWindowController::BranchChanged(int position) {
    const std::vector<ABTestGroupModel>& tests = _configs.ABTestModel.activeTests;
    const int test = _parts.TestsDropdown.Value();
    if (!_activeTests || test < 0 || test >= std::ssize(tests))
        return;
    StoreSlot(tests[test].slot, position);
}

void CheatWindowController::AbTestSlotEndEdit(const std::string& text) {
    _currentSlot = Parse<int>(text);
    if (_currentSlot && *_currentSlot >= 0 && *_currentSlot < SlotCount) {
        _parts.AbMessage.SetText("");
        return;
    }
    // A number such as 16 parses but lies outside the range, so it has been stored above and must
    // be cleared here.
    _currentSlot.reset();
    Refuse(fmt::format("{} is no slot: enter a whole number from 0 to {}", Quoted(text), SlotCount - 1));
}

void CheatWindowController::AbTestSlotValueEndEdit(const std::string& text) {
    if (!_currentSlot)
        return Refuse(fmt::format("Enter a slot from 0 to {} first", SlotCount - 1));
    const auto value = Parse<int>(text);
    // The upper limit is what two hexadecimal digits can hold: 255 is "ff", while 256 would be
    // written as "100" and shift the rest of the id.
    if (!value || *value < 0 || *value > MaxSlotValue)
        return Refuse(
            fmt::format("{} is no slot value: enter a whole number from 0 to {}", Quoted(text), MaxSlotValue));
    StoreSlot(*_currentSlot, *value);
}

void CheatWindowController::StoreSlot(int slot, int value) {
    // Checked here as well as in the slot field, because BranchChanged passes a slot taken from
    // the test configuration.
    if (slot < 0 || slot >= SlotCount)
        return Refuse(fmt::format("Slot {} is not in the user id, whose slots are 0 to {}", slot, SlotCount - 1));
    // Adds the slot if the id was too short to have it, so filling the gaps can bring a short id
    // up to full length.
    _abTestValueBySlots[slot] = value;
    ShowSlotValues();
    _parts.AbMessage.SetText("");
}

void CheatWindowController::Refuse(std::string reason) {
    _parts.AbMessage.SetText(std::move(reason));
}

void CheatWindowController::ResetButtonClickHandler() {
    // An id of another length would be saved and read by every later start.
    if (std::ssize(_abTestValueBySlots) != SlotCount) {
        return Refuse(fmt::format("The user id holds {} {}, not {}: nothing is written", _abTestValueBySlots.size(),
                                  Slots(_abTestValueBySlots.size()), SlotCount));
    }
    UserData& user = _actions.User();
    user.StatisticData.UserId = UserIdFromSlots(_abTestValueBySlots);
    // The stored locations go together with the old id; while the list is empty,
    // LocationIndexChanged accepts no index.
    user.GameData.LocationsData.clear();
    _actions.RequestSave();
    CloseWindow();
    // Comes last, after the new id is in place and its save requested. The window is already
    // inactive by then, and the delayed quit does not depend on it.
    _actions.QuitSoon();
}

} // namespace Ember
