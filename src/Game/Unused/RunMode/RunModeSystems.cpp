/*
 * Small systems that react to the shared level state of a fight in turns. They subscribe to its
 * events and lists, and the delays of the damage and result systems advance only in OnUpdate, by
 * the level's own time step. A damage record goes from the added list through its delay into
 * Apply, and from there to the battle's events if it did damage. Dispose ends what is still
 * waiting, because the callbacks point back into their system.
 */
#include "Game/Unused/RunMode/RunModeSystems.h"

#include "Core/View/IViewManager.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"
#include "Game/Unused/RunMode/BackgroundParallax.h"
#include "Game/Unused/RunMode/CoreConstants.h"
#include "Game/Unused/RunMode/FloatingTexts.h"
#include "Game/Unused/RunMode/SceneEvents.h"

namespace Ember {

BackgroundSystem::BackgroundSystem(LevelData& level, BackgroundParallax& background, const EngineLogger& logger)
    : _log(logger) {
    // The callback tests its handle at each hit, so a background that is gone by then is skipped.
    _hits = level.BattleContext.OnDamageTaken.Subscribe([shaken = Handle<BackgroundParallax>(background)](Unit&) {
        if (shaken)
            shaken->Shake();
    });
}

void BackgroundSystem::ChangeState(BackgroundState state) {
    _log.Log("Background state changed: {}", state);
    _state = state;
}

void CompletedLevelSystem::OnUpdate() {
    // The timers advance before the check, so a delay started below does not lose the current
    // frame's step.
    _timers.Update(_level.TimeConfig.GetTimeDelta());
    // The exchange runs only once the level is over: the first time it yields false and lets the
    // timer start, afterwards it yields true and returns here.
    if (!_level.LevelState.IsOver() || std::exchange(_isWindowRequested, true))
        return;
    // The result is read now and not when the window opens, so a change of Lose during the delay
    // has no effect.
    _timers.Start(CoreConstants::ShowLoseWindowDelay,
                  [this, isWin = !_level.LevelState.Lose] { ShowCoreWindow(isWin); });
}

void CompletedLevelSystem::ShowCoreWindow(bool win) {
    _views.Show(Window::CoreCompletedWindow, {.Argument = BattleResult{.Win = win}});
}

DamageSystem::DamageSystem(LevelData& level, const NodeTemplate& damagePanel, Node& canvas) : _level(level) {
    constexpr int PooledPanels = 2;
    for (int i = 0; i < PooledPanels; ++i)
        _panelsPool.emplace_back(damagePanel.Instantiate(canvas).Get<DamagePanel>());

    _records = level.CombatData.DamageData.Added.Subscribe([this](const std::shared_ptr<DamageData>& record) {
        // A delay of exactly 0 applies the record inside the Added notification; another value
        // waits for OnUpdate, and the captured pointer keeps the record alive until then.
        if (record->Delay == 0.0f)
            Apply(record);
        else
            _timers.Start(record->Delay, [this, record] { Apply(record); });
    });
}

void DamageSystem::OnUpdate() {
    _timers.Update(_level.TimeConfig.GetTimeDelta());
}

void DamageSystem::Dispose() {
    _timers.StopAll();
    _records.Reset();
}

// The mode has no damage formula: every kind of record rates as a miss of 0 damage, so the battle hears of nothing.
void DamageSystem::Apply(const std::shared_ptr<DamageData>& record) {
    if (!record->DamageTarget) {
        _level.CombatData.DamageData.Remove(record);
        return;
    }
    constexpr float Damage = 0.0f;
    // A rage hit does not end the turn here, even when it is a custom attack.
    if (record->IsCharacter && !record->IsRage && record->IsCustom) {
        _level.CombatData.DamageData.Remove(record);
        ComboAttackCheck(*record, CharacterState::TurnEnd);
    }
    // The multiplier hands 0 back unchanged, and DamageCheckEvent stops at its first test because
    // 0 <= 0.
    DamageCheckEvent(*record, ElementalDamageMultiplier(Damage));
}

// DiedCheck can bring real damage here: while the target does not count as an enemy, 5 from a rage
// record raises OnDamageTaken and then OnCharacterRageDamageTaken.
void DamageSystem::DamageCheckEvent(const DamageData& record, float damage) {
    if (damage <= 0.0f || !record.DamageTarget)
        return;
    BattleContext& context = _level.BattleContext;
    Unit& target = *record.DamageTarget;
    if (_targetIsEnemy) {
        if (!record.IsMagic)
            context.OnEnemyDamageTakenByHand.Raise(target, record);
        context.OnEnemyDamageTaken.Raise(target, record);
    }
    context.OnDamageTaken.Raise(target);
    if (!_targetIsEnemy && record.IsRage)
        context.OnCharacterRageDamageTaken.Raise(target);
}

EventsSpawnSystem::EventsSpawnSystem(LevelData& level, const TemplateRegistry& events, Node& spawnPoint)
    : _level(level), _events(events), _spawnPoint(spawnPoint) {}

CoreBaseEvent* EventsSpawnSystem::SpawnEvent(const std::string& viewType) {
    const NodeTemplate* sample = _events.Find(viewType);
    if (!sample)
        return nullptr;
    // Only the hub's handle is replaced: an event already on show stays in the scene unless
    // HideEvent has run before.
    Handle<CoreBaseEvent>& active = _level.EventsManager.ActiveEvent;
    active = sample->Instantiate(*_spawnPoint).Get<CoreBaseEvent>();
    return active.Get();
}

void EventsSpawnSystem::HideEvent() {
    if (const Handle<CoreBaseEvent>& active = _level.EventsManager.ActiveEvent)
        active->GetNode().Destroy();
}

void WavesSystem::Start() {
    _waves = _level.LevelState.Wave.Subscribe([this](int wave) { SpawnWave(wave); });
}

// StartGame comes here too, which sets the index to 0 without touching LevelState.Wave.
void WavesSystem::SpawnWave(int wave) {
    _currentWaveIndex = wave;
    _log.Log("Current wave: {}", wave);
}

void CharacterHealthSystem::Dispose() {
    // A routine that is dropped halfway does not reach its last line, so the flag is cleared by
    // hand first.
    if (!_routine.IsDone())
        _combat.IsHealActive = false;
    _routine = {};
}

// This system never sets the flag, so whoever starts a heal has to.
Task<> CharacterHealthSystem::SwitchFlagRoutine() {
    co_await _scheduler.Delay(1.0);
    _combat.IsHealActive = false;
}

CharactersTimeSystem::CharactersTimeSystem(LevelData& level)
    : _speed(level.TimeConfig.TimeMultiplierChanged.Subscribe([](float) {})) {}

} // namespace Ember
