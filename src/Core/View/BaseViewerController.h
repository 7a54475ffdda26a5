#pragma once

#include "Engine/Scene/Component.h"

namespace Ember {

/// Anything that is shown and hidden as a whole: a scene, a window, a panel.
///
/// `Show` and `Hide` use the controller, so a caller who may outlive it awaits `controller.Tasks().Share(...)`.
class BaseViewerController : public Component {
public:
    using Component::Component;

    virtual Task<> Hide() = 0;
    virtual Task<> Show() { return {}; }
};

} // namespace Ember
