#pragma once

#include "Core/Utils/Logger.h"
#include "Engine/Base/Handle.h"
#include "Game/Gameplay/Level/VFXManager.h"
#include "Game/Gameplay/Services/BaseService.h"
#include "Game/Gameplay/Systems/SystemsManager.h"

namespace Ember {

class BaseVfx;
class BattleStage;

/// Shows requested effects from the pools, and takes each back when its game time has run out or the wave is over.
/// That time runs only during a wave, so an effect of the deployment has to end by itself.
class VFXSystem : public ISystem {
public:
    VFXSystem(LevelData& level, const BattleStage& stage, const EngineLogger& logger)
        : _level(level), _stage(stage), _logger(logger) {}

    void Start() override;
    void OnUpdate() override;
    void Dispose() override;

    std::size_t LiveCount() const { return _live.size(); }

private:
    struct LiveEffect {
        Handle<BaseVfx> Effect;
        VfxHideData Key;
        float TimeLeft = 0.0f;
        bool IsClosing = false;
    };

    void AddVfx(const VfxData& request);
    void CreateVfx(const VfxData& request);
    void Close(BaseVfx& effect);
    void HideVfx(BaseVfx& effect);
    void HideAll();

    LevelData& _level;
    const BattleStage& _stage;
    TypedLogger<VFXSystem> _logger;
    std::vector<LiveEffect> _live;
    Subscriptions _subscriptions;
};

/// Requests the effects of the deployment: for new, merged and sold groups.
class VFXService : public BaseService {
public:
    explicit VFXService(LevelData& level) : _level(level) {}

    void Init();
    void Play(const VfxData& request);

private:
    void Celebrate(const DeploymentGroup& group);

    LevelData& _level;
};

} // namespace Ember
