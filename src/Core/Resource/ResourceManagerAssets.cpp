// The reading half of ResourceManager: assets out of groups, single assets and data files.

#include "Core/Factories/GameObjectFactory.h"
#include "Core/Resource/ResourceHelper.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Server/ISoftUpdateController.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Base/Scheduler.h"

namespace Ember {

// Common entry of the getters. A group that is not loaded costs a warning and a forced load on the
// spot, after which the getter carries on as usual; kind and name serve only that warning. The
// result is a reference, to the group's record or to the empty one, so the getters can call it
// without a null test.
const LocalResource& ResourceManager::LoadedGroup(ResourceGroup group, std::string_view kind, std::string_view name) {
    if (!GroupLoadedCheck(group)) {
        _logger.LogWarn("Failed group check, {} name: {}", kind, name);
        ForceLoadGroup(group);
    }
    const LocalResource* record = FindRecord(group);
    return record ? *record : _noResources;
}

Asset ResourceManager::GetAssetByName(std::string_view name, ResourceGroup group, std::type_index type) {
    const LocalResource& record = LoadedGroup(group, "gameobject", name);
    // Only warns: the lookup below still runs, and the caller gets whatever it returns.
    if (!record.ObjectExist(name))
        _logger.LogWarn("No asset found found, group: {}, name: {}", group, name);
    return record.GetAssetByName(name, type);
}

std::shared_ptr<const Sprite> ResourceManager::GetSpriteByName(std::string_view name, ResourceGroup group) {
    return LoadedGroup(group, "sprite", name).GetSprite(name);
}

std::shared_ptr<const Sprite> ResourceManager::GetSpriteByNameInAtlas(std::string_view name, ResourceGroup group) {
    return LoadedGroup(group, "sprite", name).GetSpriteFromAtlas(name);
}

std::shared_ptr<const NodeTemplate> ResourceManager::GetPrefabByName(std::string_view name, ResourceGroup group) {
    auto prefab = LoadedGroup(group, "gameobject", name).GetPrefabByName(name);
    if (!prefab)
        _logger.LogWarn("There's no object/component {} ", name);
    return prefab;
}

Node& ResourceManager::InstantiateGameObject(std::string_view name, ResourceGroup group, Node* parent) {
    const auto prefab = LoadedGroup(group, "gameobject", name).GetPrefabByName(name);
    // The prefab is not tested for null here. The catch adds the object's name to the log, and the
    // bare throw passes the same exception on to the caller.
    try {
        return _gameObjectFactory.Create(prefab.get(), parent);
    } catch (const std::exception&) {
        _logger.LogError("Failed instantiate object {}", name);
        throw;
    }
}

Node* ResourceManager::TryInstantiate(std::string_view name, ResourceGroup group, Node* parent) {
    const auto prefab = LoadedGroup(group, "gameobject", name).GetPrefabByName(name);
    // A missing prefab gives null without a log entry, while an exception from the factory goes
    // through to the caller.
    return prefab ? &_gameObjectFactory.Create(prefab.get(), parent) : nullptr;
}

void ResourceManager::WarnOfMissingComponent(std::string_view name, const std::type_info& component) const {
    _logger.LogWarn("There's no object/component {} {}", name, TypeName(component));
}

Task<> ResourceManager::WaitFor(AssetHandle handle) {
    // The predicate captures its own copy of the handle, so the wait does not depend on the
    // caller's variable.
    return _scheduler.WaitUntil([handle] { return handle.IsDone(); });
}

ICachedResource ResourceManager::LoadCachedResource(const std::string& address, std::type_index type) {
    _logger.Log("Load single resource: {}", address);
    const AssetHandle handle = _assets.LoadAsset(address, type);
    // The address is copied into the callback because the load may end after the caller's string
    // is gone. The start time is read when the callback is registered: a load registered at 12.0 s
    // that completes at 12.35 s is logged as 0.350. The callback uses this, so the manager must
    // still exist when it runs.
    handle.OnCompleted([this, address, start = _scheduler.Now(Clock::Real)](const AssetHandle& load) {
        if (load.Succeeded())
            _logger.Log("Complete caching single object {}, load time: {:.3f}", address,
                        _scheduler.Now(Clock::Real) - start);
        else
            LogError(address, "Fail load");
    });
    // The resource and its waiting task share one handle. The task ends when the load is done,
    // failed or not, so callers have to look at the handle for success.
    return {handle, WaitFor(handle)};
}

void ResourceManager::ReleaseCachedResource(const ICachedResource& resource) {
    // Read before the release, because the log line after it still needs the name.
    const std::string name = resource.ResourceName();
    if (!resource.IsValid()) {
        LogError(name, "Release fail");
        return;
    }
    resource.OperationHandle.Release();
    _logger.Log("Release single object {}", name);
}

Task<AssetHandle> ResourceManager::LoadAssetWithHandle(std::string address, std::type_index type) {
    const AssetHandle handle = _assets.LoadAsset(std::move(address), type);
    co_await WaitFor(handle);
    // Turns a failed load into an exception, so a handle that is returned has succeeded.
    if (!handle.Succeeded())
        throw std::runtime_error(handle.Error());
    co_return handle;
}

// A patch outlives the start that installed it, so a broken file in it must not be able to stop the game for good.
std::optional<std::string> ResourceManager::SoftUpdateText(const std::string& name, const TextReader& check) const {
    if (!_softUpdateController.Has(name))
        return std::nullopt;
    try {
        std::string text = _softUpdateController.Get(name);
        // The parsed value is thrown away, as the parse only proves that the text is JSON. A
        // document that is just null parses without error, hence the extra test.
        if (JsonValue::Parse(text).IsNull())
            throw JsonError("the document is null");
        // The check rejects a text by throwing. That lands in the catch below, so a rejected file
        // looks to callers like one that is not in the soft update.
        if (check)
            check(text);
        return text;
    } catch (const std::exception& error) {
        _logger.LogError("Soft update file {} cannot be read, using the built-in one: {}", name, error.what());
        return std::nullopt;
    }
}

std::optional<std::string> ResourceManager::BuiltInConfigText(const std::string& name) const {
    // Does not load the group itself; GetDataFile sees to that before it calls. No record, no such
    // file and a wrong type all end as nullopt.
    const LocalResource* configs = FindRecord(ResourceGroup::configs);
    const auto file = configs ? configs->GetAssetByName<TextAsset>(name) : nullptr;
    if (!file)
        return std::nullopt;
    _logger.Log("Return config from resources! ( {} )", name);
    return file->Text;
}

bool ResourceManager::GetModelByAssetName(const std::string& name, ResourceGroup group, const TextReader& read) {
    _logger.Log("Load {} config", name);
    // The reader does its work inside this call, as the check. If it got through, the model is
    // already read and the group is not needed.
    if (SoftUpdateText(name, read))
        return true;
    const auto file = GetAssetByName<TextAsset>(name, group);
    if (file)
        read(file->Text);
    return file != nullptr;
}

std::optional<std::string> ResourceManager::GetDataFile(const std::string& name, const TextReader& check) {
    if (auto text = SoftUpdateText(name, check)) {
        _logger.Log("Return config from soft update! ( {} )", name);
        return text;
    }
    // Reached only if the soft update has no usable file of that exact name, so a patched file
    // does not force the group to load. The built-in lookups in the loop below rely on this step
    // as well.
    if (!GroupLoadedCheck(ResourceGroup::configs)) {
        _logger.LogWarn("Not loaded configs group");
        ForceLoadGroup(ResourceGroup::configs);
    }
    if (auto text = BuiltInConfigText(name))
        return text;

    // Each turn shortens the previous candidate, and the patch again goes before the built-in
    // file. A name with two shorter forms gets up to six lookups: patch and built-in for each of
    // three names. The first hit wins, so the longest matching name is used.
    for (auto shorter = ResourceHelper::ShortenName(name); shorter; shorter = ResourceHelper::ShortenName(*shorter)) {
        if (auto text = SoftUpdateText(*shorter, check)) {
            _logger.Log("Return config from soft update (fallback)! ( {} )", *shorter);
            return text;
        }
        if (auto text = BuiltInConfigText(*shorter))
            return text;
        _logger.LogWarn("File not exists in fallback check: {}", *shorter);
    }
    _logger.LogError("File not exists after all attempts. Original name: {}", name);
    return std::nullopt;
}

Task<std::optional<std::string>> ResourceManager::GetConfigAsync(std::string name, TextReader check) {
    if (auto text = SoftUpdateText(name, check)) {
        _logger.Log("Return config from soft update! ( {} )", name);
        co_return text;
    }
    // A second request for the level being loaded gets nullopt instead of another load. With no
    // load running the stored name is empty, so an empty request also ends here.
    if (name == _loadLevelOperation.Name)
        co_return std::nullopt;
    // Tested before LoadLevelText, which gives up the previous level's handle; an unknown name
    // thus leaves the current level in place.
    if (!_assets.Locate(name, typeid(TextAsset))) {
        _logger.LogError("File not exists {}", name);
        co_return std::nullopt;
    }
    // Shared, so that the level does not stay marked as loading when the caller goes away.
    co_return co_await _tasks.Share(LoadLevelText(std::move(name)));
}

Task<std::optional<std::string>> ResourceManager::LoadLevelText(std::string name) {
    _logger.Log("Load level {}", name);
    const AssetHandle handle = _assets.LoadAsset(name, typeid(TextAsset));
    // The earlier text goes with its last handle: at once, unless somebody is still waiting for it.
    if (const LevelLoad earlier = std::exchange(_loadLevelOperation, {name, handle}); earlier.Text.IsValid())
        _logger.Log("Release level {}", earlier.Name);

    co_await WaitFor(handle);
    // Another level may have started during the wait. If level_2 replaced level_1, the end of
    // level_1 finds the other name and leaves it, so level_2 still counts as loading.
    if (_loadLevelOperation.Name == name)
        _loadLevelOperation.Name.clear();
    // The local handle keeps this text available even if a newer level has taken over the member.
    const auto file = handle.Result<TextAsset>();
    co_return file ? std::optional(file->Text) : std::nullopt;
}

} // namespace Ember
