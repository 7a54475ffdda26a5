/*
 * Builds subtrees from recipes and looks the recipes up by name.
 */
#include "Engine/Scene/TemplateRegistry.h"

namespace Ember {

Node& NodeTemplate::Instantiate(Node& parent) const {
    Node& root = parent.AddChild(Name);
    // Components added below an inactive root do not become live, so no `OnEnable` sees a
    // half-built subtree.
    root.SetActive(false);
    try {
        Build(root);
    } catch (...) {
        // This only queues the root, which stays inactive until it is removed.
        root.Destroy();
        throw;
    }
    root.SetActive(true);
    return root;
}

void TemplateRegistry::Add(const std::string& name, std::function<void(Node& root)> build, std::string group) {
    _templates.Set(name, {name, std::move(group), std::move(build)});
}

const NodeTemplate& TemplateRegistry::Get(const std::string& name) const {
    const NodeTemplate* found = Find(name);
    if (!found)
        ThrowMissingKey(name, "the templates");
    return *found;
}

} // namespace Ember
