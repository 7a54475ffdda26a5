/*
 * Assigns the player to A/B branches from the bytes of their user id, and so chooses the postfix
 * of each tested config. `OnStateLoaded` fills the tables; until then lookups give an empty
 * postfix and slot value 0.
 */
#include "Core/Configs/ABTestController.h"

#include "Core/Configs/IConfigsController.h"
#include "Core/Extensions/ValueExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"

#include <charconv>

namespace Ember {
namespace {

constexpr std::size_t DigitsPerSlot = 2;

int ParseByte(std::string_view digits) {
    std::uint8_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The end check demands two digits: "7f" gives 127, while "7" and "7g" throw.
    if (error != std::errc() || end != digits.data() + DigitsPerSlot)
        throw std::invalid_argument(fmt::format("\"{}\" in the user id is not a hexadecimal byte", digits));
    return value;
}

} // namespace

ABTestController::ABTestController(IUserController& user, const IConfigsController& configs, const EngineLogger& logger)
    : _userController(user), _configsController(configs), _logger(logger) {}

void ABTestController::OnStateLoaded() {
    const std::string& userId = _userController.User().StatisticData.UserId;
    // Reads the last two characters. An unreadable ending throws to the caller, whereas errors in
    // the slots are only logged.
    _userGroup = ParseByte(std::string_view(userId).substr(userId.size() - std::min(userId.size(), DigitsPerSlot)));
    try {
        PrepareSlots(userId);
    } catch (const std::exception& error) {
        _logger.LogError("{}", error.what());
    }
}

std::string ABTestController::GetConfigPostfix(std::string_view configName) const {
    const auto found = _configsPrefix.find(configName);
    return found != _configsPrefix.end() ? found->second : std::string();
}

int ABTestController::GetValueBySlot(int slot) const {
    return DictionaryExtensions::TryGetValue(_slots, slot, 0);
}

void ABTestController::PrepareSlots(std::string userId) {
    std::erase(userId, '-');
    // "a1b2-c3" gives slots 0, 1 and 2 the values 161, 178 and 195. A bad byte throws before any
    // test is joined.
    for (std::size_t at = 0; at < userId.size(); at += DigitsPerSlot)
        _slots.emplace(static_cast<int>(at / DigitsPerSlot), ParseByte(userId.substr(at, DigitsPerSlot)));
    for (const ABTestGroupModel& test : _configsController.SystemModel().ABTestModel.activeTests)
        JoinTest(test);
}

void ABTestController::JoinTest(const ABTestGroupModel& test) {
    // The extra share is for players who keep the plain config. With two branches, 161 % 3 = 2
    // picks `branches[1]`, and a remainder of 0 adds no postfix.
    const auto branch = static_cast<std::size_t>(GetValueBySlot(test.slot)) % (test.branches.size() + 1);
    for (const std::string& name : test.configs) {
        if (_configsPrefix.contains(name))
            _logger.LogError("Ab test contains duplicate config in another slot! Config: {}", name);
        else if (!_slots.contains(test.slot))
            _logger.LogError("Ab test not contains slot: {}", test.slot);
        else if (branch > 0)
            _configsPrefix.emplace(name, test.branches[branch - 1]);
    }
}

} // namespace Ember
