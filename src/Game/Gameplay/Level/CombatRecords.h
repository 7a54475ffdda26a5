/*
 * Defines the plain records of a fight, the lists and events that carry them, and hashes for three
 * of them. What is put into the lists of CombatData and CardsManager is announced by their Added
 * and Removed events. DamageReceivedData, HealData and StatusTask compare by value, and the hash
 * specialisations at the end combine the same fields through the helpers in CombatRecordDetail, so
 * equality and hash have to change together.
 */
#pragma once

#include "Core/Model/UnitKinds.h"
#include "Core/Sound/AudioClipType.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Observable.h"
#include "Game/Gameplay/Level/ObservableList.h"
#include "Game/Gameplay/Model/BattleTypes.h"

#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ember {

struct CardModel;

namespace CombatRecordDetail {

/// Records compare their floats so that not-a-number equals itself: a record always equals itself.
inline bool SameFloat(float a, float b) {
    // With == alone, a record holding not-a-number would differ from itself and could not be found
    // again in a list. 0.0 and -0.0 count as the same.
    return a == b || (std::isnan(a) && std::isnan(b));
}

/// Hashes that agree with SameFloat.
inline std::size_t HashFloat(float value) {
    // Not-a-number has many bit patterns that SameFloat treats as one, so they all get one fixed
    // hash. std::hash already agrees on 0.0 and -0.0.
    return std::isnan(value) ? 0x7fc00000u : std::hash<float>()(value);
}

/// Folds the hashes of the members, in order, into one.
template <class... Hashes>
std::size_t HashAll(Hashes... hashes) {
    // Each step mixes the running seed back in, so order counts: swapping Author and Target will
    // normally give another hash. The added constant moves the seed off 0 even if the first hash
    // is 0.
    std::size_t seed = 0;
    ((seed ^= hashes + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)), ...);
    return seed;
}

} // namespace CombatRecordDetail

/// One attack in flight. A projectile needs only its Author and Target; the rest serves the older run mode, as do all
/// other records here.
struct DamageData {
    UnitPtr Author;
    UnitPtr Target;
    float AttackDamage = 0.0f;
    UnitPtr DamageTarget;
    bool IsDoubleShoot = false;
    VFXType AfterHitVFX = VFXType::None;
    Ember::AudioClipType AudioClipType{};
    float Delay = 0.0f;
    bool IsRage = false;
    bool IsCharacter = false;
    bool IsMagic = false;
    int Speed = 0;
    int TargetIndex = 0;
    ProjectileType Type{};
    bool IsCustom = false;
};

/// What a floating damage number shows.
struct DamageInfo {
    UnitPtr Character;
    float Damage = 0.0f;
    float StunDamage = 0.0f;
    float HitRate = 0.0f;
    bool IsCrit = false;
    bool IsMiss = false;
    bool IsHeal = false;
    bool IsMagic = false;
    bool InstantKill = false;
    float CritPower = 0.0f;
    bool IsRage = false;
};

struct DamageReceivedData {
    UnitPtr Author;
    UnitPtr Target;
    float Damage = 0.0f;

    /// Units by identity.
    bool operator==(const DamageReceivedData& other) const {
        return Author == other.Author && Target == other.Target && CombatRecordDetail::SameFloat(Damage, other.Damage);
    }
};

struct HealData {
    float Heal = 0.0f;
    Ember::VFXType VFXType = Ember::VFXType::None;
    bool ShowStatus = false;
    UnitPtr Target;

    bool operator==(const HealData& other) const {
        return CombatRecordDetail::SameFloat(Heal, other.Heal) && VFXType == other.VFXType &&
               ShowStatus == other.ShowStatus && Target == other.Target;
    }
};

// Has no equality, so an ObservableList can Add it, but a call to Remove or Contains would not
// compile.
struct DropData {
    int GoldCount = 0;
    int XPCount = 0;
    std::string Text;
};

struct DieData {};

// Heal is also what a StatusTask starts with, so a task whose type was not set reads as a heal.
enum class ViewStatusType {
    Heal,
    MaxHealth,
    Defense,
    Attack,
    Dodge,
    Counter,
    Crit,
    Combo,
    Miss,
    Exp,
    Gold,
    LevelUp,
    Sacrifice,
    Damage,
    Rage,
    Ultimate,
    InstantKill,
    InstantKillFail
};

/// What a floating status text shows.
struct StatusTask {
    UnitPtr Character;
    Ember::ViewStatusType ViewStatusType = Ember::ViewStatusType::Heal;
    float Value = 0.0f;

    bool operator==(const StatusTask& other) const {
        return Character == other.Character && ViewStatusType == other.ViewStatusType &&
               CombatRecordDetail::SameFloat(Value, other.Value);
    }
};

/// Hits, heals and deaths that wait to be dealt with.
struct CombatData {
    // Held by pointer, so Remove finds one particular attack; two attacks with equal contents stay
    // distinct.
    ObservableList<std::shared_ptr<Ember::DamageData>> DamageData;
    ObservableList<DropData> DropsData;
    ObservableList<Ember::DieData> DieData;
    // Held by value, so Remove takes out the first equal record: of two identical heals of 5 on
    // one target, one stays.
    ObservableList<Ember::HealData> HealData;
    ObservableList<Ember::DamageReceivedData> DamageReceivedData;
    Event<Unit&, float> CausedDamage, CausedAbilityDamage, CausedRageDamage;
    Event<Unit&> CharacterDied;
    bool IsHealActive = false;
};

enum class IdleState { None, Wait, Run, End };

struct BattleQueueData {
    UnitPtr Character;
    bool IsCounterAttack = false;
};

/// Whose turn it is, and the events of a fight in turns.
struct BattleContext {
    // Empty while no turn is set. It is an entry of its own, not a reference into BattleQueue, so
    // popping the queue leaves it intact.
    std::optional<BattleQueueData> CurrentBattleQueueData;
    std::deque<BattleQueueData> BattleQueue;
    Observable<Ember::IdleState> IdleState{Ember::IdleState::None};
    Observable<int> RoundsComplete{0};
    bool BattleStart = false;

    Event<> OnBattleStart, RoundStarted, BattleCompleted, OnCharacterTurnEnd;
    Event<int> BossKilledInRounds;
    Event<Unit&> StartAttack, OnDamageTaken, OnCrit, OnDodge, OnCombo, OnCounter, OnEnemyStunExit, OnEnemyStunEnter,
        OnCharacterRageDamageTaken, OnEnemyDeath, OnEnemyTurnEnd;
    Event<Unit&, const std::vector<UnitPtr>&> OnAttack;
    Event<Unit&, const DamageData&> OnEnemyDamageTaken, OnEnemyDamageTakenByHand;
};

/// Skill cards that wait to be given or taken. The cards belong to the configuration.
struct CardsManager {
    // Keeps only the card's address, so the card must outlive its entry. Adding the same card
    // twice leaves two entries.
    void AddCard(const CardModel& card) { CardsNeedAdd.Add(&card); }
    void RemoveCard(const CardModel& card) { CardsNeedAdd.Remove(&card); }

    ObservableList<const CardModel*> CardsNeedAdd;
    ObservableList<const CardModel*> CardsNeedRemove;
};

} // namespace Ember

// Lets the record be a key in unordered containers. A field hashed here but not compared by
// operator== could give equal records different hashes, and lookups would miss them.
template <>
struct std::hash<Ember::DamageReceivedData> {
    std::size_t operator()(const Ember::DamageReceivedData& data) const noexcept {
        using namespace Ember::CombatRecordDetail;
        return HashAll(std::hash<Ember::UnitPtr>()(data.Author), std::hash<Ember::UnitPtr>()(data.Target),
                       HashFloat(data.Damage));
    }
};

template <>
struct std::hash<Ember::HealData> {
    std::size_t operator()(const Ember::HealData& data) const noexcept {
        using namespace Ember::CombatRecordDetail;
        // ShowStatus counts as it does in operator==, so the same heal shown and not shown makes
        // two keys.
        return HashAll(HashFloat(data.Heal), std::hash<Ember::VFXType>()(data.VFXType),
                       std::hash<bool>()(data.ShowStatus), std::hash<Ember::UnitPtr>()(data.Target));
    }
};

template <>
struct std::hash<Ember::StatusTask> {
    std::size_t operator()(const Ember::StatusTask& task) const noexcept {
        using namespace Ember::CombatRecordDetail;
        // Value goes through HashFloat, so two tasks that are equal with not-a-number as their
        // value also hash alike.
        return HashAll(std::hash<Ember::UnitPtr>()(task.Character),
                       std::hash<Ember::ViewStatusType>()(task.ViewStatusType), HashFloat(task.Value));
    }
};
