#pragma once

#include <vector>

namespace Ember {

struct QuestData;
struct QuestSettingsModel;

/// The star goals of the locations.
class IQuestsController {
public:
    virtual ~IQuestsController() = default;

    /// Whether the home screen offers the quests in place of its start button.
    virtual bool IsShowQuests() const = 0;
    virtual int CompletedQuestsCount() const = 0;
    virtual int TotalQuestsCount() const = 0;
    virtual const Ember::QuestSettingsModel& QuestSettingsModel() const = 0;
    virtual void ShowQuestsWindow() = 0;
    /// In saved order.
    virtual std::vector<QuestData*> GetQuestsByLocationIndex(int locationIndex) const = 0;
};

} // namespace Ember
