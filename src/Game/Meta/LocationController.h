#pragma once

#include "Core/Flow/BaseController.h"

namespace Ember {

class IUserController;
struct LocationData;
struct LocationModel;
struct SystemModel;
struct UserGameData;

/// The player's progress through the locations.
class LocationController : public BaseController {
public:
    LocationController(IUserController& users, const SystemModel& model) : _users(users), _model(model) {}

    int CurrentLocationIndex() const;
    int MaxCompletedLocationIndex() const;
    bool IsAllLocationsCompleted() const;

    /// Null when the configuration has no such location.
    const LocationModel* CurrentLocationModel() const { return GetLocationModelByIndex(CurrentLocationIndex()); }
    const LocationModel* GetLocationModelByIndex(int index) const;

    /// Throws when the current index lies outside the saved locations.
    LocationData& CurrentLocation() const;
    LocationData& CurrentLocationData() const { return CurrentLocation(); }
    LocationData* GetLocationByIndex(int index) const;
    /// Clamped to the saved locations; throws when there are none.
    void SetCurrentLocation(int index);
    /// Counts the current location as completed and moves on, from the last back to the first.
    bool SetNextLocation();

    /// Gives every configured location a record in the save.
    void OnInit() override;

private:
    UserGameData& GameData() const;

    IUserController& _users;
    const SystemModel& _model;
};

} // namespace Ember
