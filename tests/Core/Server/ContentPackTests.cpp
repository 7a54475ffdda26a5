/*
 * Runs the download of content packs against a local server, from asking for their size to
 * unpacking, finding and deleting them. The fixture builds two small archives, lists them in an
 * asset catalog and serves the same bytes, so a controller over the cache can check what it
 * receives. Tests start a download, step or await it, and then compare the controller's answers
 * with the requests the server saw. Calling SetUp again stands for a new start over the files
 * already stored.
 */
#include "Core/Server/RemotePacksStatus.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Data/Hash.h"
#include "Engine/Data/Zip.h"
#include "Support/OnlineFixture.h"

#include <atomic>
#include <thread>

namespace Ember {
namespace {

using enum ResourceGroup;
using testing::ElementsAre;

struct ContentPacks : OnlineFixture {
    const std::string Base = "/projects/emberhollow/expansions/Android/";
    const std::string Desert = WriteZip({{"maps/dunes.txt", "sand"}, {"../stray.txt", "unlisted"}});
    const std::string Tundra = WriteZip({{"ice.txt", "snow"}});

    AssetSystem Assets{MakeCatalog(), Temp.Path() / "content", Temp.Path() / "cache"};
    PackCache Cache{Assets, Http, Context.ExpansionsPath()};
    SwitchedServer Connection;
    std::vector<ResourceGroup> Released;
    std::optional<ExpansionController> Packs;

    // Runs while Assets is being initialized and reads Desert and Tundra, so both must stay
    // declared above Assets. Sizes and checksums come from the served bytes themselves.
    AssetCatalog MakeCatalog() const {
        AssetCatalog catalog;
        catalog.AddLabel("core");
        catalog.AddBundle({"desert", static_cast<std::int64_t>(Desert.size()), Crc32(Desert)});
        catalog.AddBundle({"tundra", static_cast<std::int64_t>(Tundra.size()), Crc32(Tundra)});
        catalog.Add({"dunes", "text", {"location2"}, "maps/dunes.txt", "desert"});
        catalog.Add({"ice", "text", {"location3"}, "ice.txt", "tundra"});
        return catalog;
    }

    void SetUp() override {
        Server.Serve(Base + "desert", {.Body = Desert});
        Server.Serve(Base + "tundra", {.Body = Tundra});
        const auto release = [this](ResourceGroup group) { Released.push_back(group); };
        // Emplacing destroys the previous controller but keeps Cache and its folders, so packs
        // that a second SetUp reports were found and not remembered by the controller.
        Packs.emplace(ExpansionController::Services{Cache, Scheduler, Machine.Device, Version, Connection, release},
                      Logger);
        Await(Packs->Initialize());
    }
};

TEST_F(ContentPacks, APackIsSizedDownloadedFoundAgainAndCleared) {
    EXPECT_TRUE(Packs->IsPackLocal(core) && Packs->IsPacksDownloaded({core}));
    EXPECT_FALSE(Packs->IsPackDownloaded(location2) || Packs->IsPackDownloaded(location5));
    EXPECT_EQ(Packs->GetPacksSizeToLoad({core, location2}), ToMegabytes(static_cast<std::int64_t>(Desert.size())));
    EXPECT_EQ(Packs->GetAllDownloadInProgress()->Progress(), 1);

    // The answers wait until the start has been looked at: the transfers run on their own thread.
    std::atomic<bool> answer = false;
    // The body is captured by copy because the handler outlives the loop's pair, and answer by
    // reference so that one store lets both transfers go.
    for (const auto& [name, body] : {std::pair{"desert", Desert}, std::pair{"tundra", Tundra}})
        Server.Handle(Base + name, [&answer, body](const ServedRequest&) {
            while (!answer)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return ServerReply{.Body = body};
        });
    const auto download = Packs->DownloadsPacks({core, location2, location3, location5});
    std::string heard;
    Subscriptions events;
    events += download->LoadCompleted.Subscribe([&](ResourceGroup group) { heard += EnumName(group) + " "; });
    events += download->PacksLoadCompleted.Subscribe([&] { heard += "all"; });
    EXPECT_EQ(download->Progress(), 0);
    // Core is already local and no asset carries location5, so two of the four groups asked for
    // are in progress. Asking for location3 again joins its transfer: the server counts two
    // requests in the end.
    EXPECT_THAT(Packs->GetAllDownloadInProgress()->Packs(), ElementsAre(location2, location3));
    EXPECT_EQ(Packs->DownloadsPacks({location3})->PacksNames(), "location3 ");
    answer = true;

    Await(download->GetTask());
    EXPECT_EQ(heard, "location2 location3 all");
    EXPECT_EQ(download->Progress(), 1);
    EXPECT_EQ(Server.Requests().size(), 2u);
    EXPECT_EQ(Assets.Get<TextAsset>("dunes")->Text, "sand");
    // The two listed files hold 4 bytes each, "sand" and "snow". The stray entry would add 8 more
    // and make it 16.
    EXPECT_EQ(Packs->GetPacksSize(), ToMegabytes(8)) << "only what the catalog lists is unpacked";

    SetUp();
    EXPECT_TRUE(Packs->IsPacksDownloaded({location2, location3}));
    Await(Packs->DeletePacksCache({core, location2}));
    EXPECT_THAT(Released, ElementsAre(location2));
    EXPECT_FALSE(Packs->IsPackDownloaded(location2));
    EXPECT_TRUE(Packs->IsPackDownloaded(location3));
    EXPECT_EQ(Packs->GetPacksSize(), ToMegabytes(4));
}

TEST_F(ContentPacks, AFailedDownloadDoesNotCountAndIsTriedAgainOnceOnline) {
    // A bad status with the right body, the right body cut short, and a complete answer holding
    // the wrong archive, which does not match the catalog's size and checksum for desert.
    const ServerReply failures[] = {
        {.Status = 500, .Body = Desert}, {.Body = Desert, .Fault = ServerFault::CutShort}, {.Body = Tundra}};
    Connection.IsOnline = false;
    const auto download = Packs->DownloadsPacks({location2});
    StepFor(5);
    EXPECT_TRUE(Server.Requests().empty());

    Connection.IsOnline = true;
    for (const ServerReply& reply : failures) {
        Server.Serve(Base, reply);
        // The flag still stands from the previous failure. Waiting for it to clear first proves
        // that a new attempt has begun; otherwise the second wait would pass on the old failure.
        ASSERT_TRUE(StepUntil([&] { return !download->HasExceptions(); }));
        ASSERT_TRUE(StepUntil([&] { return download->HasExceptions(); }));
        EXPECT_FALSE(Packs->IsPackDownloaded(location2) || download->IsPacksLoaded());
    }
    Server.Serve(Base, {.Body = Desert});
    Await(download->GetTask());
    EXPECT_TRUE(Packs->IsPackDownloaded(location2));
    // One failure a reply at least; a slow machine may try a reply once more before the next one is served.
    EXPECT_GE(Logged.Count("Resource name: location2, message: Fail load"), 4);
}

} // namespace
} // namespace Ember
