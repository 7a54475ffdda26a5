/*
 * Holds the behaviour of the small saved records: writing the commander in the full shape of a
 * battle unit, moving to the next upgrade rank, tracking downloaded groups and emptying the daily
 * shop.
 */
#include "Core/User/UserRecords.h"

#include "Engine/Base/Names.h"
#include "Engine/Data/Json.h"

#include <algorithm>

namespace Ember {

JsonValue WriteJson(const SavedUnit& unit) {
    // Every other member of a battle unit, at rest. They are part of the format, and never read.
    JsonValue object = JsonValue::Parse(R"({
        "TargetChanged": null, "Damaged": null, "Id": null, "GroupId": 0, "Team": 0,
        "Position": {"x": 0.0, "y": 0.0, "z": 0.0}, "Rotation": {"x": 0.0, "y": 0.0, "z": 0.0, "w": 1.0},
        "Target": null, "TargetDistance": 0.0, "Stats": null, "MergeConfig": null, "AttackMachine": null,
        "Ability": null, "CanAttack": true, "CanMove": true, "IsAttacking": true, "IsDisposed": false, "Type": 0,
        "CanFindTarget": false, "BaseStatsData": null, "TargetLockTime": 0.0, "TargetLockDuration": 1.0,
        "UpgradeType": 0, "AttackType": 0, "Radius": 1.0, "Died": false, "Killed": null, "ProjectileType": 0,
        "AttackVfx": 0, "LastShootTime": 0.0, "AgentId": 0, "TargetReached": false})");
    // Takes the place of the null in the template above.
    object.Set("BaseStatsData", WriteJson(unit.BaseStatsData));
    return object;
}

void UpgradesData::IncreaseLevel() {
    ++CurrentLevel;
    // Level 1 stands for no purchases in the new rank. The summed values are left alone, since
    // they run over all ranks.
    AttackLevel = HpLevel = DefLevel = 1;
}

void ExpansionsData::AddedExpansion(ResourceGroup group) {
    if (!LoadedCheck(group))
        Exp.push_back(group);
}

void ExpansionsData::AddedExpansion(const std::vector<ResourceGroup>& groups) {
    // Added one at a time, so a group repeated within the list is also stored once.
    for (const ResourceGroup group : groups)
        AddedExpansion(group);
}

bool ExpansionsData::LoadedCheck(ResourceGroup group) const {
    return std::ranges::find(Exp, group) != Exp.end();
}

void ReadJson(const JsonValue& json, ExpansionsData& data) {
    // Read as plain numbers, so that one without a matching group can be dropped instead of having
    // to convert.
    std::vector<int> saved;
    if (!ReadMember(json, "Exp", saved))
        return;
    // Starts from all known groups and removes those not saved: if 1 and 3 are known, a saved 3,
    // 99, 3 leaves a single 3.
    data.Exp = EnumValues<ResourceGroup>();
    std::erase_if(data.Exp,
                  [&](ResourceGroup group) { return std::ranges::count(saved, static_cast<int>(group)) == 0; });
}

void BankData::Reset(std::int64_t serverTime) {
    LastUpdateTime = serverTime;
    Items.clear();
    ItemsIndexesBought.clear();
}

} // namespace Ember
