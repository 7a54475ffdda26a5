#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Ui/PointerHandler.h"

#include <functional>
#include <map>

namespace Ember {

class UiSystem;

/// What the input gate lets a pointer do to the node under it.
enum class PointerAccess { All, PressOnly, None };

/// Turns presses, moves and releases into the events of the UI's pointer handlers.
class PointerRouter {
public:
    using Filter = std::function<PointerAccess(const Node& hit)>;

    explicit PointerRouter(UiSystem& ui) : _ui(ui) {}

    /// Asked at every press, move and release. Without one all is allowed.
    void SetFilter(Filter filter) { _filter = std::move(filter); }

    /// True when the UI stopped the pointer, whether or not the filter let the press through.
    bool Press(int pointer, Vec2 position);
    void Move(int pointer, Vec2 position);
    void Release(int pointer, Vec2 position, bool cancelled);
    /// True when the wheel turned over the UI.
    bool Scroll(Vec2 position, float notches);

private:
    struct Contact {
        PointerEvent Event;
        Handle<Node> Hit, Pressed, Dragged;
        bool Inside = true; // still over the pressed node
    };

    PointerAccess AccessTo(const Node* node) const;
    void BeginDrag(Contact& contact);

    UiSystem& _ui;
    Filter _filter;
    std::map<int, Contact> _contacts;
};

} // namespace Ember
