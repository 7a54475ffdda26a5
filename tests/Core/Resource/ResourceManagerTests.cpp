/*
 * Runs a ResourceManager over files in a temporary folder and over patches and packs kept in
 * memory. Queued loads move when a test calls Step, so a test can look at the state between a
 * request and its result. Groups are held by source and subtype, and one that nobody holds any
 * longer is unloaded after a countdown. The order in which groups start is read from the log, so
 * the wording of those messages is part of the checks.
 */
#include "Core/Factories/FactoryService.h"
#include "Core/Factories/GameObjectFactory.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Server/IExpansionController.h"
#include "Core/Server/ISoftUpdateController.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Data/Files.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/World.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using enum ResourceGroup;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A test fills Files in mid-run, so one manager can be asked before and after a patch appears.
struct PatchInMemory final : ISoftUpdateController {
    std::map<std::string, std::string> Files;

    bool Has(const std::string& name) const override { return Files.contains(name); }
    // Throws for a name without an entry, so Has must be asked first.
    std::string Get(const std::string& name) const override { return Files.at(name); }
    std::unique_ptr<std::istream> GetStream(const std::string&) const override { return nullptr; }
    Task<> InitAsync(bool) override { return {}; }
    int GetSoftUpdateVersion() const override { return 1; }
    void DropSoftUpdate() override {}
};

/// Every pack is there but those named missing.
struct PacksInMemory final : IExpansionController {
    std::set<ResourceGroup> Missing;
    std::vector<ResourceGroup> Cleared;

    Task<> Initialize() override { return {}; }
    std::shared_ptr<RemotePacksStatus> GetAllDownloadInProgress() override { return nullptr; }
    std::shared_ptr<RemotePacksStatus> DownloadsPacks(const std::vector<ResourceGroup>&) override { return nullptr; }
    bool IsPackDownloaded(ResourceGroup group) const override { return !Missing.contains(group); }
    // Ignores which groups are asked for: a single missing pack makes the answer false.
    bool IsPacksDownloaded(const std::vector<ResourceGroup>&) const override { return Missing.empty(); }
    bool IsPackLocal(ResourceGroup) const override { return false; }
    bool IsPackExist(std::string_view) const override { return true; }
    void LoadAllExpansionLoaders() override {}
    float GetPacksSize() const override { return 0.0f; }
    float GetPacksSizeToLoad(const std::vector<ResourceGroup>&) const override { return 0.0f; }
    bool EnoughMemory(float) const override { return true; }
    // Notes the groups in place of deleting anything, so that a test can tell which downloads were
    // cleared and how often.
    Task<> DeletePacksCache(std::vector<ResourceGroup> groups) override {
        Cleared.insert(Cleared.end(), groups.begin(), groups.end());
        return {};
    }
};

// Carries no data; finding it on a node proves that the template's build function ran.
struct Marker : Component {
    using Component::Component;
};

class ResourceManagerTest : public testing::Test {
protected:
    ResourceManagerTest() {
        // The placeholder is in "core" alone: the atlas getter falls back on it there and throws
        // for "vfx", which has none.
        for (const char* name : {"placeholder", "coin"})
            Assets.AddObject({name, std::make_shared<Sprite>(Sprite{name})}, "core");
        const auto build = [](Node& root) { root.Add<Marker>(); };
        Assets.AddObject({"Window", std::make_shared<NodeTemplate>(NodeTemplate{"Window", "", build})}, "gui");
        Resources.InitAsync().Result();
    }

    // Runs while the members are being built, as an argument for Assets, so it may use Folder but
    // nothing declared from Assets on. The files are really written, which lets a test remove one
    // that the catalog still lists.
    AssetCatalog MakeCatalog() const {
        AssetCatalog catalog;
        const std::pair<std::string, std::string> files[] = {
            {"fill_state", "configs"}, {"0", "levels"}, {"spark", "vfx"}, {"tile", "fields"}};
        for (const auto& [name, label] : files) {
            WriteFile(Folder / (name + ".json"), "built-in " + name);
            catalog.Add({.Address = name, .Type = "text", .Labels = {label}, .Path = name + ".json"});
        }
        return catalog;
    }

    // The assets go first, so what they deliver in a round is there when the stage steps in the
    // same round. The step counts in the tests rest on this.
    void Step(int steps) {
        while (steps-- > 0) {
            Assets.Update();
            Stage.Step();
        }
    }

    // Log order is the order in which the loads began; a group loaded twice would be listed twice.
    std::vector<std::string> GroupsStarted() const {
        constexpr std::string_view Prefix = "Start caching group ";
        std::vector<std::string> groups;
        for (const std::string& line : Logs.Lines()) {
            if (line.starts_with(Prefix))
                groups.push_back(line.substr(Prefix.size()));
        }
        return groups;
    }

    // Members are built in this order and destroyed in reverse, so Resources, which refers to
    // those above it, comes last and goes first.
    LogCapture Logs;
    TempFolder Folder;
    Scheduler Clocks;
    World Stage{Clocks};
    AssetSystem Assets{MakeCatalog(), Folder.Path(), Folder / "cache"};
    PatchInMemory Patch;
    GameObjectFactory Objects{Stage};
    ResourceManager Resources{Clocks, Assets, Patch, {}, EngineLogger(), Objects};
};

TEST_F(ResourceManagerTest, QueuedGroupsLoadOneAtATimeByOrderThenSlot) {
    const LocalResources request = Resources.LoadGroups({vfx, none, fields, cheat}, ResourceSource::Levels);
    // Asked for second but started first: its QueueOrder puts it ahead of the groups already
    // waiting.
    Resources.LoadGroups({levels}, ResourceSource::Levels, {.QueueOrder = 1});
    Step(2);
    EXPECT_THAT(GroupsStarted(), ElementsAre("levels", "vfx"));
    Step(1);
    // Two groups count, as "none" and "cheat" have nothing to load. With "vfx" in and "fields"
    // still to come, that is 1 of 2, or 0.5.
    EXPECT_EQ(request.Progress(), 0.5f);
    EXPECT_FALSE(request.LoadingTask.IsDone());

    // The two take the slots of "vfx" and "levels", on either side of "fields".
    Resources.LoadGroups({gui, configs}, ResourceSource::Levels);
    Step(4);
    EXPECT_THAT(GroupsStarted(), ElementsAre("levels", "vfx", "fields", "gui", "configs"));
    EXPECT_TRUE(request.IsLoaded() && request.LoadingTask.Succeeded());
    EXPECT_TRUE(Logs.Contains("Group not exist cheat"));
    EXPECT_TRUE(Resources.LoadGroup(vfx, ResourceSource::Levels).LoadingTask.IsDone());
}

TEST_F(ResourceManagerTest, AGroupStaysWhileAnyKeyHoldsIt) {
    Resources.LoadGroup(vfx, ResourceSource::Location, {.SubType = "a"});
    Resources.LoadGroup(vfx, ResourceSource::Location, {.SubType = "b"});
    Step(3);
    // Held weakly, so that the test itself does not keep the asset alive.
    const std::weak_ptr<const TextAsset> asset = Resources.GetAssetByName<TextAsset>("spark", vfx);

    Resources.ReleaseGroup(vfx, ResourceSource::Location, false, "a");
    // Without a subtype this is a key that nobody took, so the hold of "b" must survive it.
    Resources.ReleaseGroup(vfx, ResourceSource::Location);
    Step(11 * StepsPerSecond);
    EXPECT_FALSE(asset.expired());

    Resources.ReleaseGroup(vfx, ResourceSource::Location, false, "b");
    // Eleven seconds outlast the countdown between the last release and the unloading.
    Step(11 * StepsPerSecond);
    EXPECT_TRUE(asset.expired());
}

TEST_F(ResourceManagerTest, AFailedLoadEndsItsWaitAndIsTriedAgain) {
    std::filesystem::remove(Folder / "spark.json");
    const LocalResources failed = Resources.LoadGroup(vfx, ResourceSource::Levels);
    Step(3);
    // A failed load still completes its task, so that whoever waits can go on; IsLoaded is what
    // tells failure from success.
    EXPECT_TRUE(failed.LoadingTask.Succeeded());
    EXPECT_FALSE(failed.IsLoaded());
    EXPECT_THAT(Logs.Errors(),
                ElementsAre(HasSubstr("Pack: vfx exception:"), "Resource name: vfx, message: Fail load"));

    WriteFile(Folder / "spark.json", "back");
    const LocalResources retried = Resources.LoadGroup(vfx, ResourceSource::Levels);
    // A task that was done at once would mean the failed group was taken for a loaded one.
    EXPECT_FALSE(retried.LoadingTask.IsDone());
    Step(3);
    EXPECT_TRUE(retried.IsLoaded());
}

// A pack that is not on the disk is held like any group, and never loaded; a release may clear its download.
TEST_F(ResourceManagerTest, APackThatIsNotThereIsHeldButNotLoaded) {
    PacksInMemory packs;
    // The fixture's manager has no packs, so the test builds its own. It shares the clock and the
    // assets, which is why Step drives it too.
    ResourceManager resources{Clocks, Assets, Patch, Lazy<IExpansionController>(packs), EngineLogger(), Objects};
    resources.InitAsync().Result();
    const auto isLoaded = [&resources] { return resources.IsResourceGroupLoaded(vfx); };

    resources.LoadGroup(vfx, ResourceSource::Levels);
    Step(3);
    resources.ReleaseGroup(vfx, ResourceSource::Levels);
    // One second is still within the countdown, so the next hold stops it and the loaded group
    // stays.
    Step(StepsPerSecond);
    packs.Missing = {vfx};
    const LocalResources request = resources.LoadGroup(vfx, ResourceSource::Location);
    EXPECT_TRUE(request.ResourcesList.empty() && request.LoadingTask.IsDone());
    EXPECT_TRUE(Logs.Contains("vfx stop release countdown timer source: Location"));
    EXPECT_TRUE(Logs.Contains("vfx is not downloaded, please download it first"));
    Step(11 * StepsPerSecond);
    // The assets loaded earlier stay while the new source holds the group, though its pack is now
    // missing.
    EXPECT_TRUE(isLoaded());

    // The true asks for the download to be cleared as well; after the countdown the group shows up
    // in Cleared.
    resources.ReleaseGroup(vfx, ResourceSource::Location, true);
    Step(11 * StepsPerSecond);
    EXPECT_FALSE(isLoaded());
    EXPECT_THAT(packs.Cleared, ElementsAre(vfx));
    // A getter would otherwise force its group in. For an absent pack it gives null and starts no
    // load, so "vfx" is still listed once.
    EXPECT_EQ(resources.GetAssetByName<TextAsset>("spark", vfx), nullptr);
    EXPECT_TRUE(Logs.Contains("Group vfx is not loaded via network"));
    EXPECT_THAT(GroupsStarted(), ElementsAre("vfx"));

    // Cleared with the record: the next release of the downloaded pack keeps its cache.
    packs.Missing.clear();
    resources.LoadGroup(vfx, ResourceSource::Levels);
    Step(3);
    resources.ReleaseGroup(vfx, ResourceSource::Levels);
    Step(11 * StepsPerSecond);
    EXPECT_FALSE(isLoaded());
    EXPECT_THAT(packs.Cleared, ElementsAre(vfx));
}

TEST_F(ResourceManagerTest, AGetterLoadsItsGroupAtOnceAndForGood) {
    const LocalResources request = Resources.LoadGroup(core, ResourceSource::Levels);
    // The request is still queued when this getter loads the group on the spot. That load serves
    // the request too, so "core" starts once, and the warning comes once for three getters.
    EXPECT_EQ(Resources.GetSpriteByName("coin", core)->Name, "coin");
    EXPECT_EQ(Resources.GetSpriteByName("gem", core), nullptr);
    EXPECT_EQ(Resources.GetSpriteByNameInAtlas("gem", core)->Name, "placeholder");
    EXPECT_EQ(Logs.Count("Force load group core, need to async load in another place"), 1);

    Resources.ReleaseGroup(core, ResourceSource::Levels);
    // After a forced load the last release has no effect, so the group outlasts the countdown.
    Step(11 * StepsPerSecond);
    EXPECT_TRUE(request.IsLoaded() && request.LoadingTask.IsDone());
    EXPECT_THAT(GroupsStarted(), ElementsAre("core"));

    EXPECT_THROW(Resources.GetSpriteByNameInAtlas("gem", vfx), std::out_of_range);
    EXPECT_EQ(Resources.GetAssetByName<TextAsset>("any", cheat), nullptr);
}

TEST_F(ResourceManagerTest, InstantiatesTemplatesByName) {
    const FactoryService factory(Resources);
    // A missing template does not fail here but when the result of its task is read.
    const auto early = factory.CreateNotPreloaded<Marker>("Window", Stage.Root());
    const auto missing = factory.CreateNotPreloaded<Marker>("Door", Stage.Root());
    Step(1);
    EXPECT_EQ(early.Result()->GetNode().Name(), "Window");
    EXPECT_THROW(missing.Result(), std::runtime_error);
    // The window came as a single asset, without its whole group.
    EXPECT_FALSE(Resources.IsResourceGroupLoaded(gui));

    EXPECT_EQ(factory.Create<Marker>("Window", Stage.Root()).GetNode().Parent(), &Stage.Root());
    // "coin" exists, but as a sprite and not as a template.
    EXPECT_THROW(factory.Create<Marker>("coin", Stage.Root()), std::out_of_range);
    // The same missing name gives null here and throws in the next call, so callers must be ready
    // for either.
    EXPECT_EQ(Resources.InstantiatePrefabByName<Marker>("Door", gui, nullptr), nullptr);
    EXPECT_ANY_THROW(Resources.InstantiateGameObject("Door", gui, nullptr));
    EXPECT_THAT(Logs.Errors(), Contains("Failed instantiate object Door"));
}

TEST_F(ResourceManagerTest, SingleAssetsAreHeldUntilReleased) {
    std::vector resources{Resources.LoadCachedResource<TextAsset>("spark"),
                          Resources.LoadCachedResource<TextAsset>("no")};
    EXPECT_EQ(resources[0].Result(), nullptr);
    Step(1);
    // A resource that does not exist still completes its task; its name then reads "not found".
    EXPECT_TRUE(resources[1].Task.Succeeded());
    EXPECT_EQ(resources[1].ResourceName(), "not found");
    const std::weak_ptr<const TextAsset> asset = resources[0].Result();
    EXPECT_FALSE(asset.expired());

    // The copy shares the fate of the original: once the vector is released, the asset is gone
    // although the copy lives on, and releasing the copy logs a failure. Unlike a group, a single
    // asset goes at once, without a countdown.
    const ICachedResource copy = resources[0];
    Resources.ReleaseCachedResources(resources);
    Resources.ReleaseCachedResource(copy);
    EXPECT_TRUE(asset.expired() && resources.empty());
    EXPECT_THAT(Logs.Errors(),
                ElementsAre("Resource name: no, message: Fail load", "Resource name: , message: Release fail"));
}

// A name is tried whole first and then without its last part, so "fill_state_b" leads to
// "fill_state". Under the same name the patch wins over the built-in file.
TEST_F(ResourceManagerTest, DataFilesComeFromThePatchFirstAndByShorterNames) {
    EXPECT_EQ(Resources.GetDataFile("fill_state_b"), "built-in fill_state");
    Patch.Files["fill_state"] = "[1]";
    EXPECT_EQ(Resources.GetDataFile("fill_state_b"), "[1]");
    Patch.Files["fill_state_b"] = "[2]";
    EXPECT_EQ(Resources.GetDataFile("fill_state_b"), "[2]");
    EXPECT_EQ(Resources.GetDataFile("no_such"), std::nullopt);
}

TEST_F(ResourceManagerTest, ALevelIsRefusedOnlyWhileItIsLoading) {
    // Dropping the task does not stop the load, so the next call for the same level gets nullopt
    // at once, with no step between.
    static_cast<void>(Resources.GetConfigAsync("0")); // a caller that goes away
    EXPECT_EQ(Resources.GetConfigAsync("0").Result(), std::nullopt);
    Step(1);
    // The abandoned load has ended by now, so the level can be asked for again, and another name
    // may load beside it.
    const auto again = Resources.GetConfigAsync("0");
    const auto other = Resources.GetConfigAsync("spark");
    Step(1);
    EXPECT_EQ(again.Result(), "built-in 0");
    EXPECT_EQ(other.Result(), "built-in spark");
}

} // namespace
} // namespace Ember
