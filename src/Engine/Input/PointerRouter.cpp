/*
 * Keeps a contact per pointer from press to release and turns its movement into enter, exit, click
 * and drag events. Press hit-tests the position, climbs from the hit node to the nearest one that
 * takes presses, and stores both; Move and Release work from that contact and do nothing without
 * one. BeginDrag can pass the gesture from the pressed node to another.
 */
#include "Engine/Input/PointerRouter.h"

#include "Engine/Scene/Node.h"
#include "Engine/Ui/UiSystem.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr float DragThreshold = 10.0f; // screen pixels

// Handles, not pointers: Send calls these one after another and tests each just before its turn.
std::vector<Handle<PointerHandler>> HandlersOf(Node& node) {
    std::vector<Handle<PointerHandler>> handlers;
    for (const auto& component : node.Components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && handler->IsEnabled())
            handlers.emplace_back(handler);
    return handlers;
}

// Starts at the node itself, and gives null when nothing up to the root takes it.
Node* FindUpwards(Node* node, auto takes) {
    while (node && std::ranges::none_of(HandlersOf(*node), takes))
        node = node->Parent();
    return node;
}

Node* FindPressTarget(Node* hit) {
    return FindUpwards(hit, [](const auto& handler) { return handler->TakesPresses(); });
}

Node* FindDragTarget(Node* hit, Vec2 direction) {
    return FindUpwards(hit, [direction](const auto& handler) { return handler->TakesDrags(direction); });
}

template <class Parameter, class Argument>
void Send(Node* node, void (PointerHandler::*receive)(Parameter), const Argument& argument) {
    if (!node)
        return;
    for (const Handle<PointerHandler>& handler : HandlersOf(*node))
        if (handler)
            (handler.Get()->*receive)(argument);
}

} // namespace

bool PointerRouter::Press(int pointer, Vec2 position) {
    Node* hit = _ui.HitTest(position);
    if (!hit || AccessTo(hit) == PointerAccess::None)
        return hit != nullptr;

    // Inside starts true to match the enter sent next, so Move sends no second one until the
    // pointer has left.
    const Contact& contact = _contacts[pointer] = {{pointer, position, position}, hit, FindPressTarget(hit)};
    Send(contact.Pressed.Get(), &PointerHandler::OnPointerEnter, contact.Event);
    Send(contact.Pressed.Get(), &PointerHandler::OnPointerDown, contact.Event);
    return true;
}

void PointerRouter::Move(int pointer, Vec2 position) {
    const auto found = _contacts.find(pointer);
    if (found == _contacts.end() || found->second.Event.Position == position)
        return;
    Contact& contact = found->second;
    contact.Event.Delta = position - contact.Event.Position;
    contact.Event.Position = position;

    if (Node* pressed = contact.Pressed.Get()) {
        // Press targets are compared, not hit nodes, so crossing between two plain children of one
        // button is no exit.
        const bool inside = FindPressTarget(_ui.HitTest(position)) == pressed;
        if (std::exchange(contact.Inside, inside) != inside)
            Send(pressed, inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, contact.Event);
    }
    if (AccessTo(contact.Hit.Get()) != PointerAccess::All)
        return;
    // Measured from the press, not the last move: from (0, 0), a pointer at (6, 8) is exactly 10
    // away and starts nothing, at (6, 9) it does. While no drag target is found, later moves past
    // the threshold try again.
    if (!contact.Dragged && glm::distance(position, contact.Event.PressPosition) > DragThreshold)
        BeginDrag(contact);
    Send(contact.Dragged.Get(), &PointerHandler::OnDrag, contact.Event);
}

void PointerRouter::Release(int pointer, Vec2 position, bool cancelled) {
    Move(pointer, position);
    // Out of the map before the handlers below run, so one that calls back into the router finds
    // this contact gone.
    const auto entry = _contacts.extract(pointer);
    if (!entry)
        return;
    Contact& contact = entry.mapped();
    // A gate that closed during the press takes the click, but the release still arrives: no button stays down.
    contact.Event.Cancelled = cancelled || AccessTo(contact.Hit.Get()) == PointerAccess::None;
    // Decided before OnPointerUp, whose handlers may change what lies under the pointer.
    const bool clicks = !contact.Event.Cancelled && FindPressTarget(_ui.HitTest(position)) == contact.Pressed.Get();

    Send(contact.Pressed.Get(), &PointerHandler::OnPointerUp, contact.Event);
    if (clicks)
        Send(contact.Pressed.Get(), &PointerHandler::OnPointerClick, contact.Event);
    Send(contact.Dragged.Get(), &PointerHandler::OnEndDrag, contact.Event);
    if (contact.Inside)
        Send(contact.Pressed.Get(), &PointerHandler::OnPointerExit, contact.Event);
}

bool PointerRouter::Scroll(Vec2 position, float notches) {
    Node* hit = _ui.HitTest(position);
    if (AccessTo(hit) == PointerAccess::All)
        Send(FindDragTarget(hit, {}), &PointerHandler::OnScroll, notches);
    return hit != nullptr;
}

PointerAccess PointerRouter::AccessTo(const Node* node) const {
    return node && _filter ? _filter(*node) : PointerAccess::All;
}

void PointerRouter::BeginDrag(Contact& contact) {
    Node* dragged = FindDragTarget(contact.Hit.Get(), contact.Event.Position - contact.Event.PressPosition);
    if (!dragged)
        return;
    contact.Dragged = dragged;
    if (Node* pressed = contact.Pressed.Get(); pressed != dragged) {
        // Cleared first, so Release sends this node no second up and no click; the copy keeps the
        // cancellation out of the contact's own event.
        contact.Pressed = nullptr;
        PointerEvent taken = contact.Event;
        taken.Cancelled = true;
        Send(pressed, &PointerHandler::OnPointerUp, taken);
    }
    Send(dragged, &PointerHandler::OnBeginDrag, contact.Event);
}

} // namespace Ember
