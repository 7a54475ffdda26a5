#pragma once

#include "Core/Tutorial/TutorialHooks.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Ember {

class SignalBus;

/// Marks a named part of a window, with what to take away when it is shown alone.
class TutorialWindowElement : public Component, public ITutorialActiveTarget {
public:
    explicit TutorialWindowElement(Node& node, std::vector<Handle<Node>> objectsToHide = {})
        : Component(node), _objectsToHide(std::move(objectsToHide)) {}

    void PresetForCapture() override;

private:
    std::vector<Handle<Node>> _objectsToHide;
};

/// The named parts of a window or panel, set where its template is built. "self" is the hub's own node.
class TutorialWindowHub : public Component, public ITutorialWindowTarget, public ITutorialWindowTargetHub {
public:
    using Component::Component;

    Node* GetTutorialElement(std::string_view name) override;
    /// Keeps the first element given a name.
    void RegisterTutorialElement(std::string name, Node& element) override;

private:
    OrderedMap<std::string, Handle<TutorialWindowElement>> _tutorialObjects;
};

/// A panel that is its own element, whatever the name.
class TutorialPanelElement : public Component, public ITutorialWindowTarget {
public:
    using Component::Component;

    Node* GetTutorialElement(std::string_view) override { return &GetNode(); }
};

/// Ends the tutorial step that waits for its event each time the button on its node is clicked.
class TutorialButtonClickCompleteCondition : public Component {
public:
    /// Throws when the node has no button.
    TutorialButtonClickCompleteCondition(Node& node, SignalBus& signals, std::string eventName);

    const std::string EventName;
};

} // namespace Ember
