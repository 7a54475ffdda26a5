#pragma once

#include "Engine/Base/Event.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Systems/SystemsManager.h"

#include <unordered_set>
#include <vector>

namespace Ember {

/// A system that visits its living units once a frame, in the order in which they were registered. It forgets the
/// fallen by itself, and everyone when a deployment begins.
class BaseUnitSystem : public ISystem {
public:
    explicit BaseUnitSystem(LevelData& level) : _level(level) {}

    void Start() override;
    void OnUpdate() final;
    void Dispose() override;

    /// Also calls off a removal that is queued.
    void Register(Unit& unit);
    /// Takes effect in the next frame, so it is safe during the visit.
    void Unregister(Unit& unit);
    void UnregisterInstant(Unit& unit);
    const std::vector<UnitPtr>& Units() const { return _units; }

    Event<Unit&> OnRegister;
    Event<Unit&> OnUnregister;
    Event<Unit&> OnRemove;
    Event<Unit&> OnDeath;

protected:
    /// For Start: holds every unit from its creation until its group leaves the field.
    void RegisterAllUnits();

    virtual void InternalUpdate() {}
    virtual void OnUnitUpdate(Unit& unit) = 0;
    virtual void AfterUpdate() {}
    /// Lets go of the wave, at a deployment and at Dispose.
    virtual void ForgetWave() {}

    LevelData& _level;
    Subscriptions _subscriptions;

private:
    void UnregisterAll();

    std::vector<UnitPtr> _units;
    std::unordered_set<const Unit*> _members;
    std::vector<UnitPtr> _pendingRemove;
};

} // namespace Ember
