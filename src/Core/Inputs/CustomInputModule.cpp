/*
 * Gives the pointer router a filter that, while the module is inactive, admits only hits under a
 * CustomInputObject.
 */
#include "Core/Inputs/CustomInputModule.h"

#include "Engine/Scene/Node.h"

namespace Ember {

CustomInputModule::CustomInputModule(PointerRouter& router) : _router(router) {
    _router.SetFilter([this](const Node& hit) { return AccessTo(hit); });
}

CustomInputModule::~CustomInputModule() {
    // The filter captures this, so it must not outlive the module.
    _router.SetFilter(nullptr);
}

PointerAccess CustomInputModule::AccessTo(const Node& hit) const {
    if (_enabledDefaultInput)
        return PointerAccess::All;
    const auto* marker = hit.FindInParents<CustomInputObject>();
    if (!marker)
        return PointerAccess::None;
    return marker->AllowDrag ? PointerAccess::All : PointerAccess::PressOnly;
}

} // namespace Ember
