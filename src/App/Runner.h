#pragma once

#include "Core/Utils/Logger.h"
#include "Engine/Base/Task.h"

namespace Ember {

struct GameInstaller;

/// Brings a composed game from nothing to its first scene. The first failure ends the start-up: it is logged, the
/// loader tells the player, and nothing more is saved.
class Runner {
public:
    enum class Status { NotStarted, Starting, Started, Failed };

    explicit Runner(GameInstaller& game);

    void Start();
    /// Drops a start-up that is still running.
    void Stop() { _sequence = {}; }
    /// `Started` once the first scene is on screen.
    Status GetStatus() const { return _status; }

private:
    Task<> Run();
    Task<> InitCoreSystemsAsync();
    void SendEnterPointOnce();
    Task<> LoadResources();
    void LoadPlayerAndConfigs();
    Task<> CheckLanguage();
    Task<> ShowFailure();
    void SetProgress(float progress);

    GameInstaller& _game;
    TypedLogger<Runner> _logger;
    Status _status = Status::NotStarted;
    Task<> _sequence;
};

} // namespace Ember
