#pragma once

#include "Core/Unused/Time/TimerUtil.h"
#include "Core/Utils/Logger.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Task.h"
#include "Game/Gameplay/Level/CombatRecords.h"
#include "Game/Gameplay/Systems/SystemsManager.h"
#include "Game/Unused/Views/CharacterData.h"

#include <optional>
#include <string>
#include <vector>

namespace Ember {

// The systems of the older run mode, which was fought in turns along a scrolling road. No battle adds them.

class BackgroundParallax;
class CoreBaseEvent;
class DamagePanel;
class EnemyDamage;
class IViewManager;
class Node;
class Scheduler;
class TemplateRegistry;
struct NodeTemplate;

enum class BackgroundState { Wait = 1, Move = 2, Infinity = 3, End = 10 };
BOOST_DESCRIBE_ENUM(BackgroundState, Wait, Move, Infinity, End)

/// Shakes the background at every hit.
class BackgroundSystem : public ISystem {
public:
    BackgroundSystem(LevelData& level, BackgroundParallax& background, const EngineLogger& logger);

    BackgroundState State() const { return _state; }
    void ChangeState(BackgroundState state);
    void Dispose() override { _hits.Reset(); }

private:
    TypedLogger<BackgroundSystem> _log;
    BackgroundState _state = BackgroundState::Wait;
    Subscription _hits;
};

/// Opens the result window, once, a second after the level is decided.
class CompletedLevelSystem : public ISystem {
public:
    CompletedLevelSystem(LevelData& level, IViewManager& views) : _level(level), _views(views) {}

    void OnUpdate() override;
    void Dispose() override { _timers.StopAll(); }
    void ShowCoreWindow(bool win);

private:
    LevelData& _level;
    IViewManager& _views;
    TimerUtil _timers;
    bool _isWindowRequested = false;
};

/// Takes up each record of damage after its delay. The mode has no damage formula, so nobody is hurt: a record without
/// a target is dropped, and a character's custom attack ends its turn.
class DamageSystem : public ISystem {
public:
    /// Makes its pool of panels under the canvas.
    DamageSystem(LevelData& level, const NodeTemplate& damagePanel, Node& canvas);

    void OnUpdate() override;
    void Dispose() override;

    /// Who attacked last, and where that left their turn.
    struct CompleteAttackData {
        UnitPtr Author;
        CharacterState State = CharacterState::None;
    };
    const CompleteAttackData& CompletedAttack() const { return _completeAttackData; }

    float ElementalDamageMultiplier(float damage) const { return damage; }
    void ComboAttackCheck(const DamageData& record, CharacterState state) {
        _completeAttackData = {record.Author, state};
    }
    /// Tells the battle of a hit that did damage.
    void DiedCheck(const DamageData& record, float damage) { DamageCheckEvent(record, damage); }

private:
    void Apply(const std::shared_ptr<DamageData>& record);
    void DamageCheckEvent(const DamageData& record, float damage);

    LevelData& _level;
    std::vector<Handle<DamagePanel>> _panelsPool;
    CompleteAttackData _completeAttackData;
    bool _targetIsEnemy = false; // the older mode never hit its enemies through this system
    TimerUtil _timers;
    Subscription _records;
};

/// Puts scene events on the road. The level's event hub tells which one is on show.
class EventsSpawnSystem : public ISystem {
public:
    EventsSpawnSystem(LevelData& level, const TemplateRegistry& events, Node& spawnPoint);

    /// Null for an unknown kind of event.
    CoreBaseEvent* SpawnEvent(const std::string& viewType);
    void HideEvent();

private:
    LevelData& _level;
    const TemplateRegistry& _events;
    Handle<Node> _spawnPoint;
};

/// Follows the number of the wave.
class WavesSystem : public ISystem {
public:
    WavesSystem(LevelData& level, const EngineLogger& logger) : _level(level), _log(logger) {}

    void Start() override;
    void Dispose() override { _waves.Reset(); }

    void StartGame() { SpawnWave(0); }
    int CurrentWaveIndex() const { return _currentWaveIndex; }
    bool AllWavesCompleted() const { return true; }

private:
    void SpawnWave(int wave);

    LevelData& _level;
    TypedLogger<WavesSystem> _log;
    int _currentWaveIndex = 0;
    Subscription _waves;
};

/// Ends the time in which a heal counts as active.
class CharacterHealthSystem : public ISystem {
public:
    CharacterHealthSystem(CombatData& combat, Scheduler& scheduler) : _combat(combat), _scheduler(scheduler) {}

    /// Clears IsHealActive a second from now, or at Dispose if that comes first.
    void SwitchFlag() { _routine = SwitchFlagRoutine(); }
    void Dispose() override;

    /// Keeps a life-steal label for the next heal. The older mode never showed one, so none waits to be hidden.
    void ReturnToPool(EnemyDamage& label) { _lifeStealPool.emplace_back(label); }
    std::size_t PooledLabels() const { return _lifeStealPool.size(); }
    // The older mode neither buffed nor healed through this system.
    void AddBuff(Unit&) {}
    void HealView(const HealData&) {}
    void Heal(const HealData&) {}

private:
    Task<> SwitchFlagRoutine();

    CombatData& _combat;
    Scheduler& _scheduler;
    std::vector<Handle<EnemyDamage>> _lifeStealPool;
    Task<> _routine;
};

/// Was to keep the characters' animations at the battle's speed: it hears every change and does nothing with it.
class CharactersTimeSystem : public ISystem {
public:
    explicit CharactersTimeSystem(LevelData& level);

private:
    Subscription _speed;
};

/// Was to keep the enemies of a scene; it never held anything.
class SceneManager {};

} // namespace Ember
