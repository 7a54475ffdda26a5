#pragma once

#include "Core/Model/MetaConfigs.h"

namespace Ember {

/// The home screen's tab bar, as the windows of its tabs reach it to send the player to another tab.
class IMetaTabsController {
public:
    virtual ~IMetaTabsController() = default;

    virtual void ChangeTab(MetaTabs tab) = 0;
};

} // namespace Ember
