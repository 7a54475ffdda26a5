#include "Game/Meta/LocationController.h"

#include "Core/Model/SystemModel.h"
#include "Core/User/IUserController.h"

#include <algorithm>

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
    GameData().CurrentLocationIndex = std::max(std::min(index, last), 0);
}

void LocationController::OnInit() {
    UserGameData& game = GameData();
    for (const LocationModel& location : _model.LocationsModel.Locations)
        if (!game.GetLocationByIndex(location.Index))
            game.LocationsData.push_back({.Index = location.Index, .CompletedWaves = -1});
    if (game.MaxCompletedLocationIndex < std::ssize(game.LocationsData) - 1)
        game.LastLocationCompleted = false;
}

UserGameData& LocationController::GameData() const {
    return _users.User().GameData;
}

} // namespace Ember
