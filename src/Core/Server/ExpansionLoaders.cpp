/*
 * Decides when packs are requested and records those that are present. SubscribeToTriggers ties
 * the virtual DownloadRequiredPacks to scene and connection events; the overload that takes a list
 * requests what is missing and has arrivals passed to ExpansionLoaded. LevelsExpansionsController
 * notes local packs in the save during Init, adds arrivals later, and loads the groups marked
 * AutoLoadToMemory.
 */
#include "Core/Server/ExpansionLoaders.h"

#include "Core/Configs/IConfigsController.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Model/SystemModel.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Server/IExpansionController.h"
#include "Core/Server/IServerController.h"
#include "Core/Server/RemotePacksStatus.h"
#include "Core/User/IUserController.h"
#include "Engine/Base/Names.h"

#include <algorithm>

namespace Ember {

void BaseAutoLoader::SubscribeToTriggers() {
    // The two subscriptions cover both orders: reaching Meta while online, and coming online while
    // in Meta.
    _subscriptions += _services.SceneFlow.OnBeforeShow.Subscribe([this](Scene scene) {
        if (scene == Scene::Meta && _services.Server.CheckInternet())
            DownloadRequiredPacks();
    });
    _subscriptions += _services.Server.InternetStateChanged.Subscribe([this](bool isOnline) {
        if (isOnline && _services.SceneFlow.CurrentSceneIsMeta())
            DownloadRequiredPacks();
    });
}

std::shared_ptr<RemotePacksStatus> BaseAutoLoader::DownloadRequiredPacks(std::vector<ResourceGroup> requiredPacks) {
    // The list is a copy, so the caller's own stays whole while the packs already present are
    // removed.
    std::erase_if(requiredPacks, [this](ResourceGroup group) { return _services.Expansions.IsPackDownloaded(group); });
    if (requiredPacks.empty())
        return nullptr;
    auto packs = _services.Expansions.DownloadsPacks(requiredPacks);
    _subscriptions += packs->LoadCompleted.Subscribe([this](ResourceGroup group) { ExpansionLoaded(group); });
    return packs;
}

LevelsExpansionsController::LevelsExpansionsController(Services services, IUserController& users,
                                                       const IConfigsController& configs)
    : BaseAutoLoader(services), _users(users), _configs(configs) {}

void LevelsExpansionsController::Init(bool isEditor) {
    ExpansionsData& saved = SavedPacks();
    for (const ResourceGroup group : EnumValues<ResourceGroup>())
        if (_services.Expansions.IsPackLocal(group))
            saved.AddedExpansion(group);
    _users.RequestSave();
    if (!isEditor)
        SubscribeToTriggers();
}

ExpansionsData& LevelsExpansionsController::SavedPacks() {
    auto& saved = _users.User().ExpansionsData;
    // The saved list is optional and is created on first use, so callers need not test for it.
    return saved ? *saved : saved.emplace();
}

void LevelsExpansionsController::ExpansionLoaded(ResourceGroup group) {
    SavedPacks().AddedExpansion(group);
    const auto& entries = _configs.SystemModel().ExpansionsModel.Expansions;
    // A group without an entry in the config is still recorded in the save, but is not loaded into
    // memory.
    const auto entry = std::ranges::find(entries, group, &ExpansionModel::ExpansionId);
    if (entry != entries.end() && entry->AutoLoadToMemory)
        _services.Resources.LoadGroup(group, ResourceSource::Levels);
}

std::vector<ResourceGroup> LevelsExpansionsController::GetPackToUpdate() const {
    // The result follows the order of the config, not of the save. A user without a saved list
    // gives an empty result, and unlike SavedPacks this creates none.
    std::vector<ResourceGroup> groups;
    if (const auto& saved = _users.User().ExpansionsData)
        for (const ExpansionModel& entry : _configs.SystemModel().ExpansionsModel.Expansions)
            if (std::ranges::count(saved->Exp, entry.ExpansionId) != 0)
                groups.push_back(entry.ExpansionId);
    return groups;
}

Task<> LevelsExpansionsController::AfterPacksPreloaded() {
    std::vector<ResourceGroup> groups;
    for (const ExpansionModel& entry : _configs.SystemModel().ExpansionsModel.Expansions)
        if (entry.AutoLoadToMemory && _services.Expansions.IsPackDownloaded(entry.ExpansionId))
            groups.push_back(entry.ExpansionId);
    // Kept in a member so that LoadToMemoryProgress reports on the same load whose task is
    // returned here.
    _localResources = std::make_shared<LocalResources>(_services.Resources.LoadGroups(groups, ResourceSource::Levels));
    return _localResources->LoadingTask;
}

float LevelsExpansionsController::LoadToMemoryProgress() const {
    // Progress is 0 until AfterPacksPreloaded has been called.
    return _localResources ? _localResources->Progress() : 0;
}

} // namespace Ember
