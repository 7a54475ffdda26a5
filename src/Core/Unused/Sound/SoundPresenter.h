#pragma once

#include "Engine/Scene/Component.h"

#include <memory>
#include <vector>

namespace Ember {

class AudioSource;
class ISceneFlowManager;

/// Keeps audio sources sounding for as long as its node exists.
class SoundPresenter : public Component {
public:
    using Component::Component;

    std::vector<std::shared_ptr<AudioSource>> AudioSources;
};

/// The place for sound that follows the scene flow. The scenes start their music themselves, so it has none.
struct SoundController {
    ISceneFlowManager& SceneFlow;
};

} // namespace Ember
