#pragma once

#include "Core/Flow/BaseController.h"
#include "Core/Utils/Logger.h"

#include <map>
#include <string>

namespace Ember {

class IConfigsController;
class IUserController;
struct ABTestGroupModel;

/// Puts the player into a branch of each A/B test without a server: each byte of the user id is a slot, a test reads
/// one slot, and a branch is a postfix to the names of the files that the test covers.
class ABTestController final : public BaseController {
public:
    ABTestController(IUserController& user, const IConfigsController& configs, const EngineLogger& logger);

    void OnStateLoaded() override;

    /// Empty for the control branch and for a file in no test.
    std::string GetConfigPostfix(std::string_view configName) const;
    /// 0 for a slot that does not exist.
    int GetValueBySlot(int slot) const;
    int GetUserGroup() const { return _userGroup; }
    const std::map<int, int>& GetSlotsValue() const { return _slots; }

private:
    void PrepareSlots(std::string userId);
    void JoinTest(const ABTestGroupModel& test);

    IUserController& _userController;
    const IConfigsController& _configsController;
    TypedLogger<ABTestController> _logger;
    std::map<int, int> _slots;
    std::map<std::string, std::string, std::less<>> _configsPrefix;
    int _userGroup = 0;
};

} // namespace Ember
