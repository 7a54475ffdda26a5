#pragma once

#include "Core/Tutorial/TutorialHooks.h"
#include "Core/View/BaseViewerController.h"
#include "Engine/Base/Lazy.h"

#include <string>
#include <vector>

namespace Ember {

class BaseService;
class CollectionController;
class DeckController;
class FieldMetaService;
class ISceneFlowManager;
class ISoundManager;
class IViewManager;
class MetaIdleScene;
class VirtualCameraManager;

/// The home screen's scene: the village with its idling units. Its panels are the view manager's `Meta` set.
///
/// The meta services of one visit are disposed together when the scene goes.
class MetaSceneBehaviour : public BaseViewerController, public ITutorialActionController {
public:
    struct Dependencies {
        ISceneFlowManager& SceneFlow;
        ISoundManager& Sound;
        IViewManager& Views;
        VirtualCameraManager& Cameras;
        FieldMetaService& Field;
        CollectionController& Collection;
        DeckController& Deck;
        // The windows' services, which their windows initialise.
        Lazy<BaseService> CollectionService;
        Lazy<BaseService> ShopService;
    };

    MetaSceneBehaviour(Node& node, MetaIdleScene& idleScene, Dependencies use);

    /// Ends when the loader has gone and the village is alive.
    Task<> Show() override;
    Task<> Hide() override;

    /// Understands "open_metaBottom_" followed by a tab's name.
    Task<> CustomTutorialAction(std::string parameter) override;

    std::size_t ServiceCount() const { return _services.size(); }

private:
    void OnDestroy() override;

    Handle<MetaIdleScene> _idleScene;
    Dependencies _use;
    std::vector<BaseService*> _services;
};

} // namespace Ember
