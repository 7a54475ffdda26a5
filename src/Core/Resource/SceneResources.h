#pragma once

#include "Core/Flow/Scene.h"
#include "Core/Resource/ResourceGroup.h"
#include "Engine/Base/Task.h"

#include <string>
#include <vector>

namespace Ember {

class IResourceManager;

/// The resource groups that one scene holds beside the constant ones.
class ISceneResources {
public:
    virtual ~ISceneResources() = default;

    virtual void Release(Scene nextScene) = 0;
    virtual Task<> Load() = 0;
};

/// The battle's groups. They stay held from one battle straight into the next.
class CoreSceneResources final : public ISceneResources {
public:
    explicit CoreSceneResources(IResourceManager& resources) : _resourceManager(resources) {}

    void Release(Scene nextScene) override;
    Task<> Load() override;

private:
    IResourceManager& _resourceManager;
};

struct ResourceGroupSource {
    Ember::ResourceGroup ResourceGroup{};
    std::string Source; // the sub-type of the reference key
};

/// Names the packs that a change of scene brings in or leaves unused.
class ISceneResourcesChecker {
public:
    using Packs = std::pair<ResourceSource, std::vector<ResourceGroupSource>>;

    virtual ~ISceneResourcesChecker() = default;

    virtual Packs GetPacksForNextScene(Scene scene) const = 0;
    virtual Packs GetUnusedPacks(Scene scene) const = 0;
};

/// A set for a scene outside the battle.
class BaseMetaSceneResources : public ISceneResources {
public:
    explicit BaseMetaSceneResources(IResourceManager& resources) : _resourceManager(resources) {}

    void Release(Scene nextScene) override;
    Task<> Load() override;

    Task<> LoadPacks(const ISceneResourcesChecker& checker, Scene previousScene, ResourceSource source);
    void ReleasePacks(const ISceneResourcesChecker& checker, Scene nextScene, ResourceSource source);

protected:
    virtual ResourceSource CurrentResourceSource() const = 0;
    virtual std::vector<ResourceGroup> GetResourceGroups() const = 0;
    /// Those of the groups that `Release` keeps.
    virtual std::vector<ResourceGroup> GetMatch3RequestedGroups() const = 0;

private:
    IResourceManager& _resourceManager;
};

/// The home screen, which needs nothing beyond the constant groups.
class MetaSceneResources final : public BaseMetaSceneResources {
public:
    using BaseMetaSceneResources::BaseMetaSceneResources;

private:
    ResourceSource CurrentResourceSource() const override { return ResourceSource::MetaScene; }
    std::vector<ResourceGroup> GetResourceGroups() const override { return {}; }
    std::vector<ResourceGroup> GetMatch3RequestedGroups() const override { return {}; }
};

} // namespace Ember
