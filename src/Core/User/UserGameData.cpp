/*
 * Answers questions about the player's progress from the list of locations, and writes two of the
 * answers into the save beside the stored members. Some methods treat an index as a position in
 * LocationsData, while GetLocationByIndex searches for the Index field.
 */
#include "Core/User/UserGameData.h"

#include "Engine/Base/Lookup.h"
#include "Engine/Data/Json.h"

#include <algorithm>

namespace Ember {

int UserGameData::CompletedWavesSum() const {
    int sum = 0;
    for (const LocationData& location : LocationsData)
        sum += location.CompletedWaves == -1 ? 0 : location.CompletedWaves;
    return sum;
}

bool UserGameData::IsAllLocationsCompleted() const {
    // With three locations this holds at index 2. The signed size makes an empty list give -1,
    // which equals the initial MaxCompletedLocationIndex.
    return std::ssize(LocationsData) - 1 == MaxCompletedLocationIndex;
}

LocationData* UserGameData::GetLocationByIndex(int index) {
    const auto found = std::ranges::find(LocationsData, index, &LocationData::Index);
    return found == LocationsData.end() ? nullptr : &*found;
}

bool UserGameData::UserOnLastLocation() const {
    return std::ssize(LocationsData) - 1 == CurrentLocationIndex;
}

LocationData& UserGameData::CurrentLocation() {
    return ElementAt(LocationsData, CurrentLocationIndex, "the saved locations");
}

void UserGameData::OnLevelRewardCollected(int level) {
    RewardsData.ClaimedLevelRewards.push_back(level);
}

void ReadJson(const JsonValue& json, UserGameData& data) {
    ReadMembers(json, data);
}

JsonValue WriteJson(const UserGameData& data) {
    JsonValue object = WriteMembers(data);
    // Neither value is a described member, so both are computed afresh for each save.
    object.Set("CompletedWavesSum", data.CompletedWavesSum());
    object.Set("IsAllLocationsCompleted", data.IsAllLocationsCompleted());
    return object;
}

} // namespace Ember
