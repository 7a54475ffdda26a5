/*
 * Brings the home scene to life once loading has ended, and tears down the services of the visit
 * with it. Showing it starts the camera move, waits for the loader, then starts the music, the
 * field, the collection and the deck, and gathers the services to dispose of later. A tutorial can
 * also reach the bottom bar from here through a text command.
 */
#include "UI/GUI/Meta/MetaSceneBehaviour.h"

#include "Core/Cameras/VirtualCameraManager.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Game/CollectionController.h"
#include "Core/Game/DeckController.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Names.h"
#include "Game/Meta/FieldMetaService.h"
#include "UI/GUI/Meta/MetaBottomPanelController.h"

namespace Ember {
namespace {

// Keeps empty parts: "a_b__c" gives "a", "b", "" and "c". The parts are views into the text, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

MetaSceneBehaviour::MetaSceneBehaviour(Node& node, MetaIdleScene& idleScene, Dependencies use)
    : BaseViewerController(node), _idleScene(idleScene), _use(std::move(use)) {}

Task<> MetaSceneBehaviour::Show() {
    _use.Cameras.TransitionToMeta();
    co_await _use.SceneFlow.EndLoadAsync(Scene::Meta);
    _use.Sound.PlayGameMusicAndAmbient();
    _use.Field.Init(*_idleScene);
    _use.Collection.Init();
    _use.Deck.Init();

    _services.push_back(&_use.Field);
    for (const Lazy<BaseService>& service : {_use.CollectionService, _use.ShopService})
        if (BaseService* found = service.Find())
            _services.push_back(found);
    co_await BaseViewerController::Show();
}

Task<> MetaSceneBehaviour::Hide() {
    GetNode().Destroy();
    co_return;
}

Task<> MetaSceneBehaviour::CustomTutorialAction(std::string parameter) {
    const std::vector<std::string_view> parts = Split(parameter, '_');
    // Parts after the third are ignored, and a command that does not match ends quietly.
    if (parts.size() < 3 || parts[0] != "open" || parts[1] != "metaBottom")
        co_return;
    const std::optional<MetaTabs> tab = ParseEnum<MetaTabs>(parts[2]);
    if (!tab)
        co_return;
    if (auto* bar = _use.Views.Get<MetaBottomPanelController>(UiPanel::MetaBottomPanel))
        bar->OpenIconAnimation(*tab);
}

void MetaSceneBehaviour::OnDestroy() {
    for (BaseService* service : _services)
        service->Dispose();
    // Emptied so that no service can be disposed of twice through this list.
    _services.clear();
}

} // namespace Ember
