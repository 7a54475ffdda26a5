#pragma once

#include "Engine/Base/Observable.h"
#include "Engine/Base/SlotMap.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Game/Gameplay/Services/BaseService.h"

#include <string>
#include <vector>

namespace Ember {

class DeploymentHUD;
class DeploymentMergeService;
class IBattleHud;
class IBattleStage;
class InventoryController;
class UnitGroupFactory;
class UnitSystem;
struct SystemModel;
struct UserDeploymentData;

/// The player's field between waves: placing, moving, swapping, merging and selling groups, and the Start of the wave.
/// What stood there at Start is back at full strength for the next deployment. During a wave it takes no orders.
class DeploymentService : public BaseService {
public:
    struct Dependencies {
        LevelData& Level;
        const SystemModel& Model;
        UserDeploymentData& Saved;
        DeploymentHUD& Field;
        DeploymentHUD& EnemyField;
        UnitGroupFactory& Groups;
        const DeploymentMergeService& Merges;
        UnitSystem& Units;
        const InventoryController& Inventory;
        IBattleStage& Stage;
        IBattleHud& Hud;
    };

    struct Placement {
        GroupPtr Group;
        int ZoneId = 0;
    };

    explicit DeploymentService(const Dependencies& use) : _use(use) {}

    void Init();
    void StartDeployment();
    void OnClickStart();
    void Dispose() override;

    bool InDeploymentStage() const { return _inDeploymentStage; }
    /// By group id. Its order decides which groups a summoning takes, and the order of the rebuilt field.
    const SlotMap<int, Placement>& GroupsToZones() const { return _groupsToZones; }
    /// Null for a free zone.
    GroupPtr TryGetGroupOnZone(int zoneId) const;
    /// What stands on the field, as recipes name it.
    std::vector<ReceiptUnit> DeployedUnits() const;
    std::string GetStataString() const;

    /// Gives up the groups and puts the hero on the first free zone, if there is one.
    bool TryDeployHero(const std::string& heroId, int level, const std::vector<GroupPtr>& consumed);

private:
    void OnDeploymentRequested(const DeploymentRequest& request);
    void OnGroupMoved(const GroupPtr& group, int zoneId);
    void OnSellClicked(const GroupPtr& group);
    void OnGroupDragged(const GroupPtr& dragged, bool started);
    void OnUnitTypeUpgraded(UpgradeType line);
    void ShowUnitPanel(const GroupPtr& group);

    GroupPtr CreateUnits(const std::string& unitId, int level, int mergeLevel, int zoneId);
    GroupPtr CreateHero(const std::string& heroId, int level, int zoneId);
    void OnGroupDeployedOnZone(const GroupPtr& group, int zoneId);
    void RemoveGroupFromDeployment(const GroupPtr& group);
    void MoveGroupToFreeZone(const GroupPtr& group, int zoneId);
    void SwapGroups(const GroupPtr& first, const GroupPtr& second);
    void MergeGroups(const GroupPtr& first, const GroupPtr& second, int zoneId);
    void CarryTo(DeploymentGroup& group, int zoneId);
    bool TakesOrders(const DeploymentGroup& group) const;

    void SaveDeploymentToUserState();
    void DeployOnSecondaryWaves();

    Dependencies _use;
    SlotMap<int, Placement> _groupsToZones;
    Observable<bool> _isAnythingDeployed{false};
    bool _inDeploymentStage = false;
};

} // namespace Ember
