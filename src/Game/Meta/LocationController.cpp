/*
 * Reads and moves the player's place among the saved locations, going to the current user's save
 * on each call and keeping no copy.
 */
#include "Game/Meta/LocationController.h"

#include "Core/Model/SystemModel.h"
#include "Core/User/IUserController.h"

#include <algorithm>
#include <stdexcept>

namespace Ember {

int LocationController::CurrentLocationIndex() const {
    return GameData().CurrentLocationIndex;
}

int LocationController::MaxCompletedLocationIndex() const {
    return GameData().MaxCompletedLocationIndex;
}

bool LocationController::IsAllLocationsCompleted() const {
    return GameData().IsAllLocationsCompleted();
}

const LocationModel* LocationController::GetLocationModelByIndex(int index) const {
    return _model.LocationsModel.GetModelByIndex(index);
}

LocationData& LocationController::CurrentLocation() const {
    return GameData().CurrentLocation();
}

LocationData* LocationController::GetLocationByIndex(int index) const {
    return GameData().GetLocationByIndex(index);
}

void LocationController::SetCurrentLocation(int index) {
    const int last = static_cast<int>(GameData().LocationsData.size()) - 1;
    // Clamping needs an upper bound that is not below the lower one, and an empty list would give
    // -1.
    if (last < 0)
        throw std::invalid_argument("There are no saved locations to choose from");
    GameData().CurrentLocationIndex = std::clamp(index, 0, last);
}

// With three records, index 1 moves to 2, and 2 wraps to 0 while the highest completed index stays
// 2. The result is true either way.
bool LocationController::SetNextLocation() {
    UserGameData& game = GameData();
    game.MaxCompletedLocationIndex = std::max(game.MaxCompletedLocationIndex, game.CurrentLocationIndex);
    if (game.CurrentLocationIndex + 1 < std::ssize(game.LocationsData)) {
        game.CurrentLocationIndex += 1;
        game.MaxTilesPassed = 0;
        game.MaxPercentPassed = 0;
        game.LocationCounter += 1;
        // The index has already moved, so this resets the waves of the location being entered.
        CurrentLocation().CompletedWaves = 0;
        _users.User().SeedData.reset();
    } else {
        game.CurrentLocationIndex = 0;
        game.LocationCounter += 1;
    }
    return true;
}

void LocationController::OnInit() {
    UserGameData& game = GameData();
    for (const LocationModel& location : _model.LocationsModel.Locations)
        if (!game.GetLocationByIndex(location.Index))
            game.LocationsData.push_back({.Index = location.Index, .CompletedWaves = -1});
    // A location added later reopens a finished game: with a highest completed index of 4, five
    // records leave the flag alone, but a sixth makes it 4 < 5 and clears it.
    if (game.MaxCompletedLocationIndex < std::ssize(game.LocationsData) - 1)
        game.LastLocationCompleted = false;
}

UserGameData& LocationController::GameData() const {
    return _users.User().GameData;
}

} // namespace Ember
