#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Node.h"

namespace Ember {

/// A recipe for a subtree of the scene: a window, a unit's view, an effect.
struct NodeTemplate {
    std::string Name;
    std::string Group; // the resource group that it is loaded with
    std::function<void(Node& root)> Build;

    /// Builds a new child of `parent` that is named like the template. The components are enabled only when the whole
    /// subtree stands; a builder that fails leaves nothing behind.
    Node& Instantiate(Node& parent) const;
};

/// The templates by name.
class TemplateRegistry {
public:
    /// A later template replaces an earlier one of its name.
    void Add(const std::string& name, std::function<void(Node& root)> build, std::string group = {});

    /// Whether there was one of that name.
    bool Remove(const std::string& name) { return _templates.Remove(name); }

    const NodeTemplate* Find(const std::string& name) const { return _templates.Find(name); }
    /// Throws, with the name, when there is no such template.
    const NodeTemplate& Get(const std::string& name) const;
    Node& Instantiate(const std::string& name, Node& parent) const { return Get(name).Instantiate(parent); }

    const OrderedMap<std::string, NodeTemplate>& All() const { return _templates; }

private:
    OrderedMap<std::string, NodeTemplate> _templates;
};

} // namespace Ember
