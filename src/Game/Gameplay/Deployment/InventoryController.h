#pragma once

#include "Core/User/UserGameData.h"
#include "Engine/Base/Event.h"

#include <string>
#include <vector>

namespace Ember {

/// Numbers the records of units kept in reserve, from 0, never twice in one run of the game.
class InventoryUnitFactory {
public:
    InventoryUnitConfig Create(std::string unitId, int level) { return {_idCounter++, std::move(unitId), level}; }

private:
    int _idCounter = 0;
};

/// Units kept in reserve, which are saved along with the deployment.
class InventoryController {
public:
    const std::vector<InventoryUnitConfig>& Inventory() const { return _inventory; }

    void AddUnitToInventory(std::string unitId, int level) {
        const InventoryUnitConfig entry = _factory.Create(std::move(unitId), level);
        OnUnitAddedToInventory.Raise(entry);
        _inventory.push_back(entry);
    }
    void RemoveUnitFromInventory(InventoryUnitConfig entry) { std::erase(_inventory, entry); }
    void LoadInventoryFromState(const UserDeploymentData& saved) { _inventory = saved.Inventory; }
    void SaveInventoryToState(UserDeploymentData& saved) const { saved.Inventory = _inventory; }

    Event<const InventoryUnitConfig&> OnUnitAddedToInventory;

private:
    InventoryUnitFactory _factory;
    std::vector<InventoryUnitConfig> _inventory;
};

} // namespace Ember
