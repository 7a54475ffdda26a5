#pragma once

#include "Core/Resource/IResourceManager.h"

namespace Ember {

/// A stored reference to a template, by group and name.
class BaseAssetReference {
public:
    Ember::ResourceGroup ResourceGroup() const { return _resourceGroup; }
    const std::string& RuntimeKey() const { return _resourceName; }
    /// A reference is never made from a path.
    static bool ValidateAsset(std::string_view) { return false; }

    std::shared_ptr<const NodeTemplate> GetAsset(IResourceManager& resources) const {
        return resources.GetPrefabByName(_resourceName, _resourceGroup);
    }

protected:
    BaseAssetReference(Ember::ResourceGroup group, std::string name)
        : _resourceGroup(group), _resourceName(std::move(name)) {}

private:
    Ember::ResourceGroup _resourceGroup;
    std::string _resourceName;
};

} // namespace Ember
