/*
 * Defines the part of the save that records progress: locations, quests, rewards and the last
 * deployment, gathered in UserGameData. The structs are plain data, and the BOOST_DESCRIBE_STRUCT
 * list after each one names its members for code that handles them generically. UserGameData's
 * methods read the lists and indexes directly, so whoever changes LocationsData must keep the
 * indexes in step with it.
 */
#pragma once

#include "Core/Model/MetaConfigs.h"
#include "Core/User/UserCards.h"

namespace Ember {

struct LocationData {
    // Its own number, which GetLocationByIndex looks for; it need not equal the position in the
    // list.
    int Index = 0;
    int CompletedWaves = 0; // -1 is not counted
};
// The empty parentheses say that there are no base classes; the second list names the members.
BOOST_DESCRIBE_STRUCT(LocationData, (), (Index, CompletedWaves))

/// A location whose reward has been claimed.
struct LocationRewardData {
    int LocationIndex = 0;
};
BOOST_DESCRIBE_STRUCT(LocationRewardData, (), (LocationIndex))

struct QuestData {
    int LocationIndex = 0;
    QuestType Type{};
    bool IsCompleted = false;
    OrderedMap<std::string, float> Parameters;
};
BOOST_DESCRIBE_STRUCT(QuestData, (), (LocationIndex, Type, IsCompleted, Parameters))

struct UserRewardsData {
    // Filled by OnLevelRewardCollected in the order of the calls, without a check for duplicates.
    std::vector<int> ClaimedLevelRewards;
};
BOOST_DESCRIBE_STRUCT(UserRewardsData, (), (ClaimedLevelRewards))

struct InventoryUnitConfig {
    int InventoryId = 0;
    std::string UnitId;
    int Level = 0;

    // Compares all three members, so the same unit at another level is not equal.
    bool operator==(const InventoryUnitConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(InventoryUnitConfig, (), (InventoryId, UnitId, Level))

struct DeployedUnitData {
    std::string UnitId;
    int ZoneId = 0;
    int Level = 0;
    int MergeLevel = 0;
    float Power = 0;
};
BOOST_DESCRIBE_STRUCT(DeployedUnitData, (), (UnitId, ZoneId, Level, MergeLevel, Power))

/// The player's field as it stood when the last wave was started.
struct UserDeploymentData {
    std::vector<InventoryUnitConfig> Inventory;
    std::vector<DeployedUnitData> DeployedUnits;
    std::vector<DeployedUnitData> DeployedHeroes;
};
BOOST_DESCRIBE_STRUCT(UserDeploymentData, (), (Inventory, DeployedUnits, DeployedHeroes))

/// The player's progress through the game.
struct UserGameData {
    // The order matters, because CurrentLocationIndex is a position here. GetLocationByIndex and
    // CurrentLocation point into this vector, so adding or removing locations can invalidate what
    // they returned.
    std::vector<LocationData> LocationsData;
    std::vector<LocationRewardData> LocationsRewards;
    std::vector<QuestData> QuestsData;
    int CurrentLocationIndex = 0; // a position in LocationsData
    // Stays -1 until a location is completed, as 0 would already mean the first one.
    int MaxCompletedLocationIndex = -1;
    int MaxTilesPassed = 0;
    int MaxPercentPassed = 0;
    bool LastLocationCompleted = false;
    bool ShowedFinalCompletedWindow = false;
    int ShowCompletedWindowFromLocationIndex = 2;
    std::vector<int> ShowedForLocationIndexes;
    std::vector<int> ShowedForVersions;
    UserRewardsData RewardsData;
    int LocationCounter = 0;
    // The type is written with its namespace because the member has the same name and hides it
    // inside the struct.
    Ember::UserDeploymentData UserDeploymentData;
    UserDeckData Deck;
    UserCollectionData Collection;
    int MaxCompletedWaves = 0;

    int CompletedWavesSum() const;
    bool IsAllLocationsCompleted() const;
    /// The first location of that index, or null.
    LocationData* GetLocationByIndex(int index);
    // Compares the current position with the last one: with four locations it holds at 3.
    bool UserOnLastLocation() const;
    /// Throws when CurrentLocationIndex is outside the list.
    LocationData& CurrentLocation();
    void OnLevelRewardCollected(int level);
};
// A new member must be added here too, or it is neither written nor read.
BOOST_DESCRIBE_STRUCT(UserGameData, (),
                      (LocationsData, LocationsRewards, QuestsData, CurrentLocationIndex, MaxCompletedLocationIndex,
                       MaxTilesPassed, MaxPercentPassed, LastLocationCompleted, ShowedFinalCompletedWindow,
                       ShowCompletedWindowFromLocationIndex, ShowedForLocationIndexes, ShowedForVersions, RewardsData,
                       LocationCounter, UserDeploymentData, Deck, Collection, MaxCompletedWaves))

void ReadJson(const JsonValue& json, UserGameData& data);
JsonValue WriteJson(const UserGameData& data);

} // namespace Ember
