/*
 * Gathers fixed numbers as compile-time constants, usable without an instance of the struct.
 * Nothing here can change at run time, so a new value takes effect only in code that is rebuilt
 * with it.
 */
#pragma once

namespace Ember {

/// Timings, in seconds, and places, in canvas units, of the older run mode.
struct CoreConstants {
    static constexpr float SelectTurnCharacter = 0.1f;
    static constexpr float CheckSkills = 0.1f;
    static constexpr float RunBeforeBattle = 0.5f;
    static constexpr float BattleMeleeMoveAttackTime = 0.2f;
    // Equal values, here and further down, are separate constants: changing one leaves its twin as
    // it was.
    static constexpr float EnemyShootTime = 0.5f;
    static constexpr float PlayerShootTime = 0.5f;
    static constexpr float EnemyShowTime = 0.1f;
    // Zero, so a wait of this length adds no time.
    static constexpr float EnemyDeathTime = 0.0f;
    static constexpr float StopRunTime = 0.6f;
    static constexpr float ShootDelay = 0.4f;
    static constexpr float MeleeAttackDamageDelay = 0.3f;
    static constexpr float MeleeAttackAnimationDelay = 1.0f;
    static constexpr float RangeAttackAnimationDelay = 0.5f;
    static constexpr float FirstAttackDelay = 0.1f;
    static constexpr float ShowLoseWindowDelay = 1.0f;
    static constexpr float HideCorePanelDelay = 0.8f;
    static constexpr float ProjectilesDelay = 0.3f;
    static constexpr float DieAnimationDelay = 1.5f;
    static constexpr float EvadeDuration = 0.1f;
    static constexpr float ComboDelay = 0.3f;
    static constexpr float RageCompleteDelay = 0.5f;
    static constexpr float UltCompleteDelay = 1.0f;
    static constexpr float EventStartMoveDuration = 1.0f;
    static constexpr float EventEndMoveDuration = 1.0f;
    static constexpr float ReviveAnimationDelay = 1.5f;
    static constexpr float DelayBeforeRevive = 0.75f;
    static constexpr float KnockBackDuration = 0.15f;
    // Whole numbers, unlike the timings above; keep the minimum no greater than the maximum, or
    // the range is empty.
    static constexpr int MinSpawnTime = 2;
    static constexpr int MaxSpawnTime = 5;

    static constexpr float CharactersSpawnYPos = -200.0f;
    static constexpr float PlayerShowPoint = -269.7f;
    static constexpr float EnemyShowPoint = 2000.0f;
    static constexpr float EventShowPoint = 943.0f;
    static constexpr float HealthBarYPos = -50.0f;
    // An integer among floats: it converts in float arithmetic, but dividing it by another integer
    // would truncate.
    static constexpr int DiceYCorrection = -720;
    static constexpr float EvadeDistance = 150.0f;
    static constexpr float MiniBossBoardScale = 1.0f;
    // From here to EventEndMoveX is 1800 units, from -800 to 1000.
    static constexpr float EventStartMoveX = -800.0f;
    static constexpr float EventEndMoveX = 1000.0f;
    // Only the order of these three matters against each other: 199 is below 200, and 200 below
    // 220.
    static constexpr int DieSortingOrder = 199;
    static constexpr int FightSortingOrder = 200;
    static constexpr int FightTurnSortingOrder = 220;

    // A negative marker leaves 0 free as a real value. It is exact in a float, so comparing with
    // == works.
    static constexpr float AbilityNoValue = -1.0f;
    // Being constexpr, it can't be toggled while the game runs.
    static constexpr bool DisableVfx = false;
    static constexpr float MoveSpeed = 10.0f;
    static constexpr float MeleeAttackRange = 0.0f;
    static constexpr float RangeAttackRange = 300.0f;
    static constexpr float CollisionThreshold = 0.5f;
    static constexpr float BaseAttackSpeed = 1.0f;
};

} // namespace Ember
