/*
 * Turns tutorial JSON into objects, choosing the class of each start condition and highlight from
 * its "type". New entries are appended as shared pointers to the base class, so a list that
 * already has items keeps them.
 */
#include "Core/Model/TutorialModel.h"

#include "Engine/Data/Json.h"

namespace Ember {

void ReadJson(const JsonValue& json, StartConditions& conditions) {
    ForEachItem(json, [&conditions](const JsonValue& entry) {
        // Each return ends only the current entry. A new enumerator needs its own case, or its
        // entries would add nothing.
        switch (JsonAs<StartConditionType>(entry.At("type"))) {
        case StartConditionType::world:
            return conditions.push_back(ReadShared<WorldStartCondition>(entry));
        case StartConditionType::ui:
            return conditions.push_back(ReadShared<UiStartCondition>(entry));
        case StartConditionType::custom:
            return conditions.push_back(ReadShared<CustomEventStartCondition>(entry));
        case StartConditionType::uiPanel:
            return conditions.push_back(ReadShared<UiPanelStartCondition>(entry));
        }
    });
}

void ReadJson(const JsonValue& json, StepHighlights& highlights) {
    ForEachItem(json, [&highlights](const JsonValue& entry) {
        const JsonValue* type = entry.Find("type");
        // "world" is a HighlightType too, but has no branch here, so such an entry is dropped.
        if (type && *type == "gui")
            highlights.push_back(ReadShared<GuiHighlight>(entry));
        else if (type && *type == "geometry")
            highlights.push_back(ReadShared<GeometryHighlight>(entry));
    });
}

void ReadJson(const JsonValue& json, TutorialsModel& model) {
    ReadMembers(json, model);
}

} // namespace Ember
