#pragma once

#include "Engine/Base/Log.h"

#include <vector>

namespace Ember {

/// One share of the work of a battle frame. Start works again after Dispose, and Dispose is safe to repeat.
class ISystem {
public:
    virtual ~ISystem() = default;

    virtual void Start() {}
    /// In each frame of a running wave.
    virtual void OnUpdate() {}
    /// After all updates, in every phase of a battle that is neither paused nor over.
    virtual void OnLateUpdate() {}
    virtual void Pause() {}
    virtual void UnPause() {}
    virtual void Stop() {}
    virtual void Dispose() {}
};

/// Runs the battle's systems in the order in which they were added. It does not own them.
class SystemsManager {
public:
    void AddSystem(ISystem& system) { _systems.push_back(&system); }

    template <class T>
    T* GetSystem() const {
        for (ISystem* system : _systems) {
            if (auto* found = dynamic_cast<T*>(system))
                return found;
        }
        return nullptr;
    }

    void Start() { ForEach(&ISystem::Start); }
    void Update() { ForEach(&ISystem::OnUpdate); }
    void LateUpdate() { ForEach(&ISystem::OnLateUpdate); }
    void Pause() { ForEach(&ISystem::Pause); }
    void UnPause() { ForEach(&ISystem::UnPause); }
    /// One that fails is logged, and does not keep the others from ending.
    void Dispose() {
        for (ISystem* system : _systems)
            Log::Guard([system] { system->Dispose(); });
    }

private:
    void ForEach(void (ISystem::*step)()) {
        for (ISystem* system : _systems)
            (system->*step)();
    }

    std::vector<ISystem*> _systems;
};

} // namespace Ember
