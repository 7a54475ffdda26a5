#pragma once

#include "Core/Flow/Scene.h"
#include "Engine/Base/Names.h"

#include <cctype>

namespace Ember {

/// A member's name is its template's name, and its value its place in the queue: battle windows come before menu
/// windows, and those before event windows.
enum class Window {
    Empty = 0,
    TDSettingsPanel = 1,
    CoreCompletedWindow = 2,
    CoreCompletedRound = 3,
    SettingsPanel = 101,
    UpgradesWindow = 102,
    DetailsWindow = 103,
    OpenIconWindow = 104,
    RewardWindow = 105,
    CompleteGameWindow = 106,
    SurveyRateWindow = 107,
    SurveyPositiveFeedback = 108,
    SurveyNegativeFeedback = 109,
    SurveyDone = 110,
    AchievementsWindow = 111,
    DailyQuestsWindow = 112,
    EquipsWindow = 113,
    MergeWindow = 114,
    MergeRewardWindow = 115,
    BankWindow = 116,
    HeroWindow = 117,
    SurveyForm = 118,
    LevelUpWindow = 119,
    ChoiceWindow = 120,
    BattleWindow = 121,
    StartSkillsWindow = 122,
    CollectionWindow = 123,
    ShopWindow = 124,
    ChestWindow = 125,
    SimpleRewardPopup = 126,
    WheelOfFortune = 190,
    LuckyMerchant = 191,
    TestSlotMachine = 200,
    TreasureWindow = 201,
    LuckTreasure = 202,
    FightWindow = 203,
    ElixirChoiceWindow = 204,
    MetaQuestsWindow = 205,
};
BOOST_DESCRIBE_ENUM(Window, Empty, TDSettingsPanel, CoreCompletedWindow, CoreCompletedRound, SettingsPanel,
                    UpgradesWindow, DetailsWindow, OpenIconWindow, RewardWindow, CompleteGameWindow, SurveyRateWindow,
                    SurveyPositiveFeedback, SurveyNegativeFeedback, SurveyDone, AchievementsWindow, DailyQuestsWindow,
                    EquipsWindow, MergeWindow, MergeRewardWindow, BankWindow, HeroWindow, SurveyForm, LevelUpWindow,
                    ChoiceWindow, BattleWindow, StartSkillsWindow, CollectionWindow, ShopWindow, ChestWindow,
                    SimpleRewardPopup, WheelOfFortune, LuckyMerchant, TestSlotMachine, TreasureWindow, LuckTreasure,
                    FightWindow, ElixirChoiceWindow, MetaQuestsWindow)

/// The pieces of HUD and menu that scenes and windows show. A member's name is its template's name.
enum class UiPanel {
    Empty = 0,
    BlockingBackground = 1,
    SpeedButton = 3,
    CoreProgressBar = 4,
    CoreSkillsPanel = 5,
    CoreTutorHelper = 6,
    PauseButton = 7,
    TDSettingsButton = 8,
    DamagePanel = 9,
    VersionPanel = 10,
    CoreLevelWavesProgressBar = 11,
    PlayButton = 101,
    MetaBottomPanel = 102,
    DamageValuePanel = 103,
    TextPopup = 104,
    LocationsPanel = 106,
    MetaValuePanel = 107,
    SettingsButton = 108,
    AchievementsIcon = 109,
    DailyQuestsIcon = 110,
    EquipItemPanel = 111,
    GameTasks = 112,
    MetaBackground = 113,
    LevelPanel = 114,
    CardsPanel = 115,
    CoreBlockingBackground = 116,
    SurveyIcon = 119,
    MetaHero = 120,
    MetaProfilePanel = 122,
    MetaPowerPanel = 123,
    MetaSettingsButton = 124,
    MetaLocationNamePanel = 125,
    MetaChestsPanel = 126,
    LevelUpPanel = 127,
    CoreLevelUpPanel = 128,
    CoreStatsPanel = 129,
    CoreHitsPanel = 130,
    CoreMoneyCounter = 131,
    DeploymentPanel = 132,
    MetaLevelPanel = 133,
    CoreGachaValuePanel = 134,
    StageInfoView = 135,
    DicePanel = 180,
    ObjectivesPanel = 181,
    CoreSettingsButton = 210,
    CorePausePanel = 211,
    MetaReloadPopup = 212,
    CoreYesNoPanel = 213,
    ReceiptPanel = 215,
    CorePowerPanel = 216,
    CoreHealthBarPanel = 217,
    CoreUnitPanel = 218,
    CoreCharacterMarksPanel = 219,
    CoreUpgradesPanel = 220,
};
// In two halves, since BOOST_DESCRIBE_ENUM takes at most 52 members.
// clang-format off
BOOST_DESCRIBE_ENUM_BEGIN(UiPanel)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, UiPanel, Empty, BlockingBackground, SpeedButton, CoreProgressBar,
    CoreSkillsPanel, CoreTutorHelper, PauseButton, TDSettingsButton, DamagePanel, VersionPanel,
    CoreLevelWavesProgressBar, PlayButton, MetaBottomPanel, DamageValuePanel, TextPopup, LocationsPanel, MetaValuePanel,
    SettingsButton, AchievementsIcon, DailyQuestsIcon, EquipItemPanel, GameTasks, MetaBackground, LevelPanel,
    CardsPanel, CoreBlockingBackground, SurveyIcon)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, UiPanel, MetaHero, MetaProfilePanel, MetaPowerPanel,
    MetaSettingsButton, MetaLocationNamePanel, MetaChestsPanel, LevelUpPanel, CoreLevelUpPanel, CoreStatsPanel,
    CoreHitsPanel, CoreMoneyCounter, DeploymentPanel, MetaLevelPanel, CoreGachaValuePanel, StageInfoView, DicePanel,
    ObjectivesPanel, CoreSettingsButton, CorePausePanel, MetaReloadPopup, CoreYesNoPanel, ReceiptPanel, CorePowerPanel,
    CoreHealthBarPanel, CoreUnitPanel, CoreCharacterMarksPanel, CoreUpgradesPanel)
BOOST_DESCRIBE_ENUM_END(UiPanel)
// clang-format on

/// The reasons for which the whole interface is hidden and locked; each is a bit of a mask.
enum class LOCK_FLAGS { LOADER = 0 };

/// Reads the name by which a configuration file calls a window, a panel or a scene: "shopWindow".
template <NamedEnum E>
std::optional<E> TryConvertJsonToUiElementName(std::string jsonName) {
    if (jsonName.empty())
        return std::nullopt;
    jsonName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(jsonName[0])));
    return ParseEnum<E>(jsonName);
}

} // namespace Ember
