#pragma once

#include "Core/Model/MetaConfigs.h"

namespace Ember {

class RectTransform;

/// The tab bar as the unlock window sees it: a tab's icon, where an unlocked icon lands, and its lock.
class ITabIconHost {
public:
    virtual ~ITabIconHost() = default;

    /// Null when the bar has no such tab.
    virtual RectTransform* GetIconTransform(MetaTabs tab) = 0;
    virtual void CloseIcon(MetaTabs tab) = 0;
    virtual void OpenIcon(MetaTabs tab) = 0;
};

/// The Play button panel as the unlock window sees it: its start button and the quests button beside it.
class IQuestsButtonHost {
public:
    virtual ~IQuestsButtonHost() = default;

    virtual RectTransform* GetQuestsButtonTransform() = 0;
    virtual void HideButton() = 0;
    virtual void ShowButton() = 0;
};

} // namespace Ember
