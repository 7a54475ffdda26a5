/*
 * Holds the loading screens for the different scene changes. IsEnableCurrentPresenter tells which
 * change a presenter serves; Prepare and StartLoad put its screen up, and EndLoad takes it down.
 * Most of the work around that is keeping the view manager's panels, and in one case the input, in
 * step with the screen.
 */
#include "Core/View/Loader/LoaderPresenters.h"

#include "Core/Inputs/IInputController.h"
#include "Core/Server/IExpansionController.h"
#include "Core/Server/RemotePacksStatus.h"
#include "Core/View/IViewManager.h"
#include "Core/View/Loader/LoaderScreens.h"
#include "Core/View/Loader/LoaderWidgets.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Image.h"

#include <numeric>

namespace Ember {
namespace {

constexpr std::string_view LastPictureKey = "PrevStartImageIndex";

void SetAllActive(const std::vector<Node*>& nodes, bool isActive) {
    for (Node* node : nodes)
        node->SetActive(isActive);
}

} // namespace

FirstTimeLoaderPresenter::FirstTimeLoaderPresenter(Node& node, Parts parts, Services services)
    : BaseLoaderPresenter(node), _parts(std::move(parts)), _services(services), _logger(services.Logger) {}

bool FirstTimeLoaderPresenter::IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const {
    return currentScene == Scene::NONE && newScene == Scene::Meta;
}

// Once a picture has loaded, later calls do nothing. After a failed load the screen still appears,
// and the next call chooses again.
Task<> FirstTimeLoaderPresenter::Prepare() {
    if (_hasPicture)
        return {};
    const int index = ChoosePicture();
    // Stored before loading, so a picture that fails to load is also passed over next time.
    _services.Prefs.SetInt(LastPictureKey, index);
    if (!_parts.Pictures.empty()) {
        try {
            _parts.Picture.Picture = _services.Assets.Get<Sprite>(_parts.Pictures[static_cast<std::size_t>(index)]);
            _hasPicture = true;
        } catch (const std::exception& error) {
            _logger.LogError("{}", error.what());
        }
    }
    _parts.StartScreen.SetActive(true);
    _parts.Bar.GetNode().SetActive(true);
    return {};
}

// Takes the first picture on the device from a shuffled list without the previous one. With three
// pictures and 1 shown last, the order may be 2, 0; if 2 is not on the device, 0 is chosen.
int FirstTimeLoaderPresenter::ChoosePicture() const {
    std::vector<int> candidates(_parts.Pictures.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    ListExtensions::Shuffle(candidates, _services.Random);
    // The default of -1 matches no index, so a first start removes nothing.
    std::erase(candidates, _services.Prefs.GetInt(LastPictureKey, -1));
    const auto chosen = std::ranges::find_if(
        candidates, [this](int index) { return IsOnDevice(_parts.Pictures[static_cast<std::size_t>(index)]); });
    // Index 0 also serves when nothing qualifies: a single picture that was shown last, or an
    // empty list, which Prepare checks before indexing.
    return chosen != candidates.end() ? *chosen : 0;
}

bool FirstTimeLoaderPresenter::IsOnDevice(const std::string& address) const {
    const AssetSystem& assets = _services.Assets;
    const AssetLocation* location = assets.Locate(address, typeid(Sprite));
    if (!location) {
        _logger.LogError("There is no start picture {}", address);
        return false;
    }
    // A location without a bundle counts as present. Otherwise the bundle's folder must exist; its
    // contents are not examined.
    return location->Bundle.empty() ||
           std::filesystem::exists(assets.BundleFolder(assets.Catalog().Bundle(location->Bundle)));
}

void FirstTimeLoaderPresenter::UpdateProgress(float progress) {
    _parts.Bar.SetSmoothPercent(progress);
}

Task<> FirstTimeLoaderPresenter::EndLoad() {
    _parts.StartScreen.SetActive(false);
    _services.Views.HidePanels(true);
    _services.Views.UpdatePanelsForCurrentScene();
    return {};
}

Task<> TDLoaderPresenter::StartLoad() {
    _viewManager.SetShowPanels(false);
    return _window.Show();
}

Task<> TDLoaderPresenter::EndLoad() {
    // Must precede the update, because panel sets do not switch while this is false.
    _viewManager.SetShowPanels(true);
    _viewManager.UpdatePanelsForCurrentScene();
    return _window.Hide();
}

Task<> TDToWorldLoaderPresenter::StartLoad() {
    return _window.Show();
}

Task<> TDToWorldLoaderPresenter::EndLoad() {
    _viewManager.UpdatePanelsForCurrentScene();
    // Switched off at once, without the hide animation that the other window presenters play.
    _window.GetNode().SetActive(false);
    return {};
}

// Covers both directions between these scenes, and also a reload of the same one.
bool CrossSceneLoaderPresenter::IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const {
    const auto isOutsideBattle = [](Scene scene) { return scene == Scene::Meta || scene == Scene::BattleSimulation; };
    return isOutsideBattle(currentScene) && isOutsideBattle(newScene);
}

Task<> CrossSceneLoaderPresenter::StartLoad() {
    _inputController.SetInputEnabled(InputSource::CrossSceneLoader, false);
    _viewManager.HidePanels(false);
    return _window.Show();
}

Task<> CrossSceneLoaderPresenter::EndLoad() {
    // Gives the new scene a frame before its panels are made.
    co_await GetScheduler().NextFrame();
    _viewManager.UpdatePanelsForCurrentScene();
    co_await _window.Hide();
    // Input returns only after the window has gone, under the same source that StartLoad disabled.
    _inputController.SetInputEnabled(InputSource::CrossSceneLoader, true);
}

BundlesLoaderPresenter::BundlesLoaderPresenter(Node& node, Parts parts, IExpansionController& expansions)
    : BaseLoaderPresenter(node),
      _parts(std::move(parts)),
      _expansionController(expansions),
      _progressBarInitPos(_parts.Bar.GetNode().LocalPosition()) {}

bool BundlesLoaderPresenter::IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const {
    return currentScene == Scene::Meta && newScene == Scene::NONE;
}

Task<> BundlesLoaderPresenter::Prepare() {
    // Leaves only the first loader active. With an empty list the body never runs, so front is not
    // reached.
    for (Node* loader : _parts.Loaders)
        loader->SetActive(loader == _parts.Loaders.front());
    SetAllActive(_parts.ObjectsToShow, true);
    SetAllActive(_parts.ObjectsToHideOnStart, false);
    // Must be set before ResetBar, which reads the total size from it. StartLoad therefore relies
    // on Prepare having run.
    _packsStatus = _expansionController.GetAllDownloadInProgress();
    _parts.Bar.GetNode().SetActive(true);
    ResetBar();
    return {};
}

Task<> BundlesLoaderPresenter::StartLoad() {
    _parts.TextToHide.SetActive(false);
    // Returns the bar to where it stood at construction, in case it was moved since.
    _parts.Bar.GetNode().SetLocalPosition(_progressBarInitPos);
    ResetBar();
    _fullScreenLoader = FollowDownloads();
    return {};
}

Task<> BundlesLoaderPresenter::EndLoad() {
    Release();
    return {};
}

void BundlesLoaderPresenter::Release() {
    // Replaces the held FollowDownloads task, whose loop has no end of its own.
    _fullScreenLoader = {};
    SetAllActive(_parts.ObjectsToHide, false);
}

void BundlesLoaderPresenter::ResetBar() {
    _parts.Bar.ResetProgress();
    _parts.Bar.SetSize(_packsStatus->TotalSize());
}

Task<> BundlesLoaderPresenter::FollowDownloads() {
    for (;;) {
        co_await GetScheduler().NextFrame();
        // With no packs there is no progress to report, and the bar stays as ResetBar left it.
        if (!_packsStatus->Packs().empty())
            _parts.Bar.SetAccuratePercent(_packsStatus->Progress());
    }
}

} // namespace Ember
