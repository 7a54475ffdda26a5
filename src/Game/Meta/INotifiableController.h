#pragma once

#include "Core/Model/MetaConfigs.h"
#include "Engine/Base/Event.h"

namespace Ember {

/// A home-screen service that can ask for a badge on its tab.
class INotifiableController {
public:
    virtual ~INotifiableController() = default;

    virtual MetaTabs Tab() const = 0;
    virtual bool NeedShowNotification() const = 0;

    /// The tab and whether its badge should show.
    Event<MetaTabs, bool> NotificationStatusChanged;
};

} // namespace Ember
