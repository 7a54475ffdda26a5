/*
 * Gives a window or panel names for its parts, so that a tutorial step can point at one.
 * Registering puts a marker component on the part's node and stores a handle to it; a lookup goes
 * back from the handle to the node. A separate condition turns button clicks into tutorial
 * signals.
 */
#include "Core/Tutorial/TutorialElements.h"

#include "Core/Tutorial/TutorialSignals.h"
#include "Engine/Base/SignalBus.h"
#include "Engine/Scene/Node.h"
#include "Engine/Ui/Button.h"

namespace Ember {

void TutorialWindowElement::PresetForCapture() {
    for (const Handle<Node>& object : _objectsToHide) {
        if (object)
            object->SetActive(false);
    }
}

Node* TutorialWindowHub::GetTutorialElement(std::string_view name) {
    if (name == "self")
        return &GetNode();
    // The handle is tested as well as the entry, because a destroyed element leaves its name in
    // the map.
    const Handle<TutorialWindowElement>* element = _tutorialObjects.Find(std::string(name));
    return element && *element ? &(*element)->GetNode() : nullptr;
}

void TutorialWindowHub::RegisterTutorialElement(std::string name, Node& element) {
    // A name whose element has gone is given again, as to a list whose items are made anew.
    if (const Handle<TutorialWindowElement>* known = _tutorialObjects.Find(name); !known || !*known)
        _tutorialObjects.Set(name, element.GetOrAdd<TutorialWindowElement>());
}

TutorialButtonClickCompleteCondition::TutorialButtonClickCompleteCondition(Node& node, SignalBus& signals,
                                                                           std::string eventName)
    : Component(node), EventName(std::move(eventName)) {
    Keep(node.Get<Button>().Clicked.Subscribe([&signals, this] { signals.Fire(TutorialSignal{EventName}); }));
}

} // namespace Ember
