/*
 * Lists the clips once, as a macro that is expanded into the enum's members here and into the
 * table of their names in the source file. The order of the list therefore sets both a member's
 * value and the index of its name: core is 0, meta 1, falling 2. A clip inserted in the middle
 * shifts all values after it, which matters wherever a value is kept as a number. The count is
 * taken from Jingle_Minor_1, so a clip appended after it must take its place there, or the table
 * of names gets too many entries and does not compile.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Ember {

// More members than Boost.Describe can list, so the enum and its names both come from this table.
// clang-format off
#define EMBER_AUDIO_CLIPS(X) \
    X(core) X(meta) X(falling) X(button) X(impact) X(shoot) X(lose) X(win) X(heartbeat) \
    X(Sound_MeleeWeaponAttack_01) X(Sound_MeleeWeaponAttack_02) X(Sound_MeleeWeaponAttack_03) \
    X(Sound_MeleeWeaponAttack_04) X(Sound_MeleeWeaponAttack_05) X(Sound_MeleeWeaponAttack_06) \
    X(Sound_MeleeFistAttack_01) X(Sound_MeleeFistAttack_02) X(Sound_MeleeFistAttack_03) X(Sound_MeleeFistAttack_04) \
    X(Sound_MeleeFistAttack_05) X(Sound_MeleeFistAttack_06) X(Sound_RangeAttack_01) X(Sound_RangeAttack_02) \
    X(Sound_RangeAttack_03) X(Sound_RangeAttack_04) X(Sound_MeeleeHit_01) X(Sound_MeeleeHit_02) \
    X(Sound_MeeleeHit_03) X(Sound_MeeleeHit_04) X(Sound_MeeleeHit_05) X(Sound_RangeHit_01) X(Sound_RangeHit_02) \
    X(Sound_RangeHit_03) X(Sound_RangeHit_04) X(Sound_RangeHit_05) X(Sound_FireballAttack_01) \
    X(Sound_FireballAttack_02) X(Sound_FireballAttack_03) X(Sound_FireballAttack_04) X(Sound_FireHit_01) \
    X(Sound_FireHit_02) X(Sound_FireHit_03) X(Sound_FireHit_04) X(Sound_IceHit_01) X(Sound_IceHit_02) \
    X(Sound_IceHit_03) X(Sound_IceHit_04) X(Sound_RangeBowAttack_01) X(Sound_RangeBowAttack_02) \
    X(Sound_RangeBowAttack_03) X(Sound_RangeBowAttack_04) X(Sound_PoisonHit_01) X(Sound_PoisonHit_02) \
    X(Sound_PoisonHit_03) X(Sound_PoisonHit_04) X(Sound_CurseHit_01) X(Sound_CurseHit_02) X(Sound_CurseHit_03) \
    X(Sound_Heal_01) X(Sound_Heal_02) X(Sound_Heal_03) X(Sound_Death_Scream_01) X(Sound_Death_Scream_02) \
    X(Sound_Death_Scream_03) X(Sound_Death_Scream_04) X(Sound_Death_BodyFall_01) X(Sound_Death_BodyFall_02) \
    X(Sound_Death_BodyFall_03) X(Sound_Death_BodyFall_04) X(Sound_DarkMagicAttack_01) X(Sound_DarkMagicAttack_02) \
    X(Sound_DarkMagicAttack_03) X(Sound_DarkMagicAttack_04) X(Sound_DarkMagicAttack_05) X(Sound_SlimeAttack_01) \
    X(Sound_SlimeAttack_02) X(Sound_SlimeAttack_03) X(Sound_SlimeAttack_04) X(Sound_SlimeAttack_05) \
    X(Sound_ForestAmbience_Loop) X(Sound_Card_01) X(Sound_Card_02) X(Sound_Card_03) X(Sound_Card_04) \
    X(Sound_Card_Reward_02) X(Sound_Button_02) X(Sound_2ButtonEvent_02) X(Sound_Tub_02) X(Sound_Reward_01) \
    X(Sound_CoinCount_01) X(Sound_Steps_01) X(Sound_Steps_02) X(Sound_Steps_03) X(Sound_Steps_04) X(Sound_Steps_05) \
    X(Sound_Steps_06) X(Sound_Steps_07) X(Sound_Steps_08) X(Sound_Dice_01) X(Sound_Dice_02) X(Sound_Dice_03) \
    X(Sound_BattleEnter_01) X(Sound_BattleEnter_02) X(Sound_BattleEnter_03) X(Sound_LudoEvent) \
    X(Sound_SlotsSpin_Loop) X(Sound_SlotsSpin_Loop_Stop) X(Sound_EvilLaugh_09) X(Sound_EvilLaugh_11) \
    X(Sound_WheelSpin_3_01) X(Sound_WheelSpin_3_02) X(Sound_WheelSpin_3_03) X(Sound_WheelSpin_3_04) \
    X(Sound_WheelSpin_3_05) X(Sound_WheelSpin_3_06) X(Music_Battle_Loop) X(Music_Main_Loop) X(Jingle_Win_1) \
    X(Jingle_Lose_1) X(Jingle_LevelUp_1) X(Jingle_LevelUp_2) X(Jingle_Major_1) X(Jingle_Minor_1)

/// The game's clips. A member's name is the address of its file; the value 0 plays nothing.
enum class AudioClipType : std::int32_t {
// The listed names carry no values and count up from 0. None is given its 0 by hand and so shares
// it with core: the two compare equal, and code that turns None away turns core away as well.
// Without the explicit value, None would come out one above the last clip.
#define EMBER_MEMBER(name) name,
    EMBER_AUDIO_CLIPS(EMBER_MEMBER)
#undef EMBER_MEMBER
    None = 0,
};
// clang-format on

inline constexpr int AudioClipTypeCount = static_cast<int>(AudioClipType::Jingle_Minor_1) + 1;

/// Empty for a value that is no member.
std::string_view ClipName(AudioClipType type);
// The name must match exactly, case included; an unknown one gives nullopt. None is accepted
// although it is not in the list, but the way back differs: ClipName gives "core" for it.
std::optional<AudioClipType> FindClipType(std::string_view name);

} // namespace Ember
