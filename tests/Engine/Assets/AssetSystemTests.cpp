/*
 * Tests finding assets by name, loading and releasing them through handles, and refusing bad
 * catalog entries. The fixture writes a small catalog and its files to a temporary folder, then
 * opens an AssetSystem on them. A load begun there ends in Update or WaitForCompletion, and
 * releasing its handle gives up the asset. The catalog test uses AssetCatalog alone and touches no
 * disk.
 */
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Data/Files.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetSystemTest : public testing::Test {
protected:
    AssetSystem Open() {
        WriteFile(Folder / "catalog.json", R"({"Assets": [
            {"Address": "a", "Type": "text", "Labels": ["group"], "Path": "a.json"},
            {"Address": "b", "Type": "text", "Labels": ["group"], "Path": "b.json"}]})");
        // "unlisted" gets a file but no catalog entry, so a failed lookup of it shows that the
        // catalog decides, not the disk.
        for (const std::string name : {"a", "b", "unlisted"})
            WriteFile(Folder / (name + ".json"), "text of " + name);
        return {AssetCatalog::Read(Folder.Path()), Folder.Path(), Folder / "cache"};
    }

    TempFolder Folder;
    // Must stay below Folder: members are initialised in order of declaration, and Open writes
    // into that folder.
    AssetSystem Assets = Open();
};

TEST_F(AssetSystemTest, NamesReachOnlyWhatTheCatalogLists) {
    EXPECT_EQ(Assets.Get<TextAsset>("a")->Text, "text of a");
    EXPECT_EQ(Assets.Get<TextAsset>("a.json")->Text, "text of a");
    // These files exist, and the last two names even lead to the file of "a", but only the
    // spelling in the catalog counts.
    for (const std::string& name :
         {std::string("unlisted.json"), std::string("./a.json"), (Folder / "a.json").string()})
        EXPECT_EQ(Assets.Find<TextAsset>(name), nullptr) << name;
    EXPECT_EQ(Assets.Find<int>("a"), nullptr);
    EXPECT_THROW(Assets.Get<TextAsset>("unlisted"), std::out_of_range);
}

TEST_F(AssetSystemTest, AGroupLoadsInTheNextUpdateAndIsSharedUntilReleased) {
    std::vector<std::string> names;
    const AssetHandle group = Assets.LoadAssets("group", [&](const Asset& asset) { names.push_back(asset.Name()); });
    EXPECT_FALSE(group.IsDone());

    Assets.Update();
    EXPECT_TRUE(group.Succeeded());
    EXPECT_THAT(names, ElementsAre("a", "b"));
    // A weak pointer watches the asset without keeping it alive, so its expiry below is due to the
    // release alone.
    const std::weak_ptr<const TextAsset> shared = Assets.Get<TextAsset>("b");
    EXPECT_FALSE(shared.expired());

    group.Release();
    EXPECT_FALSE(group.IsValid());
    EXPECT_TRUE(shared.expired());
}

TEST_F(AssetSystemTest, ALoadEndsOnceWhetherForcedOrFailed) {
    // The catalog has already been read, so "b" is still listed and fails only when it is loaded.
    std::filesystem::remove(Folder / "b.json");
    int endings = 0;
    const AssetHandle forced = Assets.LoadAsset("a", typeid(TextAsset));
    const AssetHandle broken = Assets.LoadAssets("group", [](const Asset&) {});
    const AssetHandle dropped = Assets.LoadAsset("a", typeid(TextAsset));
    for (const AssetHandle& handle : {forced, broken, dropped})
        handle.OnCompleted([&endings](const AssetHandle&) { ++endings; });

    forced.WaitForCompletion();
    EXPECT_EQ(forced.Result<TextAsset>()->Text, "text of a");
    // Released before any update, so its callback stays silent: one ending for forced, one for
    // broken and none for dropped make 2.
    dropped.Release();
    Assets.Update();

    EXPECT_EQ(endings, 2);
    EXPECT_FALSE(broken.Succeeded());
    EXPECT_THAT(broken.Error(), HasSubstr("b.json"));
}

TEST(AssetCatalogTest, RefusesEntriesThatCouldLeadAstray) {
    AssetCatalog catalog;
    catalog.Add({.Address = "a", .Type = "text", .Path = "a.json"});
    // An address may repeat under another type; the first refused entry repeats both address and
    // type.
    catalog.Add({.Address = "a", .Type = "model", .Path = "a.glb"});
    const AssetLocation refused[] = {
        {.Address = "a", .Type = "text", .Path = "other/a.json"},
        {.Address = "b", .Type = "text", .Path = "configs/../../b.json"},
        {.Address = "c", .Type = "text", .Path = "/etc/passwd"},
        {.Address = "d", .Type = "text", .Path = "d.json", .Bundle = "unknown"},
    };
    for (const AssetLocation& location : refused)
        EXPECT_THROW(catalog.Add(location), std::invalid_argument) << location.Path;
    EXPECT_THROW(catalog.AddBundle({.Name = "../up"}), std::invalid_argument);
}

} // namespace
} // namespace Ember
