#pragma once

#include "Core/Model/SystemModel.h"
#include "Core/User/IUserController.h"

namespace Ember {

/// A small, linked configuration with round numbers, for tests that must not depend on the shipped balance.
/// It is the caller's own copy, to change as the test needs.
///
/// | id    | kind         | health | attack | ability    | in the default deck |
/// |-------|--------------|--------|--------|------------|---------------------|
/// | sword | melee unit   | 100    | 20     |            | yes                 |
/// | bow   | ranged unit  | 50     | 10     |            | yes                 |
/// | mage  | magic unit   | 40     | 10     | Heal       | no                  |
/// | king  | melee hero   | 1000   | 100    | BladeSweep | sword 3 + bow 3     |
///
/// Card level 2 doubles health and attack, and is the last. Merge levels 1 to 3 have 1, 2 and 3 units.
SystemModel FixtureModel();

/// A default state: 100 gold, no keys, and three base stats.
extern const char* const FixtureState;

/// A player made from FixtureState, whose saves are only counted.
class FixtureUsers final : public IUserController {
public:
    FixtureUsers();

    bool HasUser() const override { return true; }
    UserData& User() const override { return *_user; }
    Task<> SaveUserData() override;

    int Saves = 0;

private:
    std::unique_ptr<UserData> _user;
};

} // namespace Ember
