#pragma once

#include "Core/Model/MetaConfigs.h"
#include "Core/User/UserGameData.h"

#include <vector>

namespace Ember {

/// The level-cap quests: stars that a location's battles earn, and the window that lists them.
class IQuestsController {
public:
    virtual ~IQuestsController() = default;

    /// Whether the home screen offers the quests in place of its Play button.
    virtual bool IsShowQuests() const = 0;
    virtual int CompletedQuestsCount() const = 0;
    virtual int TotalQuestsCount() const = 0;
    virtual const Ember::QuestSettingsModel& QuestSettingsModel() const = 0;
    virtual void ShowQuestsWindow() = 0;
    /// The saved quests of that location, in saved order.
    virtual std::vector<QuestData> GetQuestsByLocationIndex(int locationIndex) const = 0;
};

} // namespace Ember
