#pragma once

#include "Engine/Scene/TemplateRegistry.h"

#include <vector>

namespace Ember {

/// Copies of one template, whose root has a `T` with a `Reset`. A waiting copy is inactive, and so is one that has
/// just been taken: its taker places it first. The pool never runs out.
template <class T>
class ObjectPool {
public:
    ObjectPool(NodeTemplate source, Node& parent, int initialCapacity)
        : _template(std::move(source)), _root(parent.AddChild("Pool")) {
        for (int i = 0; i < initialCapacity; ++i)
            AddCopy();
    }

    /// The copy that came back last.
    T& Get() {
        if (_ready.empty())
            AddCopy();
        T& copy = *_ready.back();
        _ready.pop_back();
        return copy;
    }

    void Return(T& copy) {
        copy.Reset();
        _ready.emplace_back(copy);
    }

    std::size_t ReadyCount() const { return _ready.size(); }

private:
    void AddCopy() { Return(_template.Instantiate(*_root).template Get<T>()); }

    NodeTemplate _template;
    Handle<Node> _root;
    std::vector<Handle<T>> _ready;
};

} // namespace Ember
