/*
 * Fills the location labels of the home screen, leads from a popup into the next battle, and plays
 * a logo animation for a big win or bad luck. The label panel reads the user's progress afresh on
 * each translation, so a language change and a progress change take the same path. The popup and
 * the logo work in coroutines that can outlast the nodes they began on: the one runs on a copy of
 * its services, the other tests its handle after each wait.
 */
#include "UI/GUI/Meta/MetaPopups.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Flow/StartLevelController.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/MetaConfigs.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Core/View/IViewManager.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Meta/LocationController.h"

namespace Ember {
namespace {

constexpr float ShakeSeconds = 1.0f;
constexpr float ShakeStrength = 10.0f;
constexpr int ShakeVibrato = 30;
constexpr float GrowSeconds = 0.2f;
constexpr float GrownScale = 1.2f;

} // namespace

LocationNamePanel::LocationNamePanel(Node& node, const Parts& parts, const LocationController& locations,
                                     IUserController& users)
    : BaseUIController(node), _parts(parts), _locations(locations), _users(users) {
    // A virtual call in a constructor reaches this class's own version, so the labels are filled
    // from the start.
    TranslateTerms();
}

void LocationNamePanel::TranslateTerms() {
    const UserGameData& game = _users.User().GameData;
    if (game.LastLocationCompleted) {
        _parts.Text.SetText(LocalizationExtensions::Localize("NewWorlds_text"));
        _parts.TilesText.SetText(LocalizationExtensions::Localize("ComingSoon_title"));
        return;
    }
    const LocationModel* location = _locations.CurrentLocationModel();
    const std::string name = location ? LocalizationExtensions::Localize(location->NameKey) : "";
    // The counter is zero-based: 4 gives "5. " and the name, or "5. " alone when there is no
    // location model.
    _parts.Text.SetText(fmt::format("{}. {}", DigitExtensions::FormatNumber(game.LocationCounter + 1), name));
    const std::string explored = LocalizationExtensions::Localize("TilesPassed_text");
    _parts.TilesText.SetText(fmt::format("{}{}{}%", explored, LocalizationExtensions::BlankAfter(explored),
                                         DigitExtensions::FormatNumber(game.MaxPercentPassed)));
}

MetaReloadPopup::MetaReloadPopup(Node& node, const Parts& parts, const Services& services)
    : BaseUIController(node), _parts(parts), _use(services) {
    Keep(parts.Exit.Clicked.Subscribe([this] { _use.Views.Hide(UiPanel::MetaReloadPopup, false); }));
    Keep(parts.Continue.Clicked.Subscribe([this] {
        // Switched off before the task starts, so a second tap cannot begin another load.
        _parts.Continue.Interactable = false;
        GetScheduler().RunFree(ContinueAsync(_use));
    }));
}

// Static, with the services taken by value, so that nothing here reads the popup once the windows
// are hidden.
Task<> MetaReloadPopup::ContinueAsync(Services use) {
    use.Views.HideActiveWindow();
    co_await use.Levels.LoadNextLevel();
    co_await use.SceneFlow.SwitchSceneAsync(Scene::Core, {.ChangeView = false, .MinimumSeconds = 0.0f});
}

LogoPopupView::LogoPopupView(Node& node, Node& bigWinLogo, Node& badLuckLogo)
    : Component(node), _bigWinLogo(bigWinLogo), _badLuckLogo(badLuckLogo) {
    bigWinLogo.SetActive(false);
    badLuckLogo.SetActive(false);
}

Task<> LogoPopupView::ShowAsync(LogoPopupType type) {
    if (type == LogoPopupType::None)
        co_return;
    const Handle<Node> logo = type == LogoPopupType::BigWin ? _bigWinLogo : _badLuckLogo;
    if (!logo)
        co_return;
    logo->SetActive(true);
    // The tweens die with the logo, and a dead tween's wait ends at once.
    co_await TweenShakePosition(*logo, Vec3(ShakeStrength), ShakeSeconds, ShakeVibrato).WaitForCompletion();
    // The logo may have been destroyed during the wait, and the next tween needs a live node.
    if (!logo)
        co_return;
    co_await TweenScale(*logo, GrownScale, GrowSeconds).WaitForCompletion();
    if (logo)
        logo->SetActive(false);
}

} // namespace Ember
