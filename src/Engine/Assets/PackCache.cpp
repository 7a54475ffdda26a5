/*
 * Downloads bundles and unpacks them into the cache folder, where the asset system looks for them.
 * A bundle counts as present when its final folder exists, so `Store` and `Clear` do their slow
 * work in a `.partial` folder beside it and use a rename to make it appear or vanish.
 * `PackDownload` moves on through repeated calls to `Advance`, which fetch and store the missing
 * bundles one after another.
 */
#include "Engine/Assets/PackCache.h"

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Hash.h"
#include "Engine/Data/Zip.h"
#include "Engine/Net/HttpClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace Ember {
namespace {

namespace fs = std::filesystem;

/// Where a bundle is while it is being written or removed.
fs::path PartialFolder(const fs::path& folder) {
    // The catalog refuses bundle names with a dot, so this cannot be the folder of another bundle.
    return folder.string() + ".partial";
}

} // namespace

PackCache::PackCache(const AssetSystem& assets, HttpClient& http, std::string baseUrl)
    : _assets(assets), _http(http), _baseUrl(std::move(baseUrl)) {}

const AssetCatalog& PackCache::Catalog() const {
    return _assets.Catalog();
}

std::string PackCache::AddressOf(const AssetBundle& bundle) const {
    return _baseUrl + "/" + bundle.Name;
}

std::vector<const AssetBundle*> PackCache::MissingBundles(std::string_view label) const {
    auto bundles = Catalog().BundlesOf(label);
    std::erase_if(bundles, [this](const AssetBundle* bundle) {
        // With an error code nothing is thrown, and a folder that cannot be examined counts as
        // missing.
        std::error_code unreadable;
        return fs::is_directory(_assets.BundleFolder(*bundle), unreadable);
    });
    return bundles;
}

std::int64_t PackCache::DownloadSize(std::string_view label) const {
    std::int64_t size = 0;
    for (const AssetBundle* bundle : MissingBundles(label))
        size += bundle->Size;
    return size;
}

std::int64_t PackCache::SizeOnDisk() const {
    std::int64_t size = 0;
    // A cache folder that does not exist yet gives an empty walk and a size of 0.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_assets.CacheFolder(), missing))
        if (entry.is_regular_file())
            size += static_cast<std::int64_t>(entry.file_size());
    return size;
}

HttpTransfer PackCache::Fetch(const AssetBundle& bundle) {
    return _http.Start({.Url = AddressOf(bundle), .Timeout = {}});
}

void PackCache::Store(const AssetBundle& bundle, std::string_view archive) {
    // Checked over the whole archive before anything is written. The messages thrown here are
    // worded to follow the "Cannot download" text that `Advance` puts before them.
    if (Crc32(archive) != bundle.Crc)
        throw std::runtime_error("its checksum is wrong");

    const fs::path folder = _assets.BundleFolder(bundle);
    const fs::path partial = PartialFolder(folder);
    // Files left by an attempt that stopped midway would otherwise end up in the finished folder.
    fs::remove_all(partial);
    fs::create_directories(partial);
    // Only the catalog says which files there are, so no name in the archive ever becomes a path.
    const std::vector<ZipEntry> entries = ReadZip(archive);
    for (const AssetLocation* asset : Catalog().InBundle(bundle.Name)) {
        // The entry's name must equal the catalog's path exactly. Entries that the catalog does
        // not list are skipped.
        const auto entry = std::ranges::find(entries, asset->Path, &ZipEntry::Name);
        if (entry == entries.end())
            throw std::runtime_error("it lacks " + asset->Path);
        fs::create_directories((partial / asset->Path).parent_path());
        ReplaceFile(partial / asset->Path, entry->Bytes);
    }
    // Comes last: a failure before this leaves only the partial folder, and the bundle still
    // counts as missing.
    fs::rename(partial, folder);
}

// Removes whole bundles, including assets in them that carry other labels. Bundles that are not
// there are no failure.
bool PackCache::Clear(std::string_view label) {
    try {
        for (const AssetBundle* bundle : Catalog().BundlesOf(label)) {
            const fs::path folder = _assets.BundleFolder(*bundle);
            fs::remove_all(PartialFolder(folder));
            // Renamed before it is deleted, so a deletion that stops halfway cannot leave a final
            // folder with files gone. The removal above frees the name for this.
            if (fs::exists(folder))
                fs::rename(folder, PartialFolder(folder));
            fs::remove_all(PartialFolder(folder));
        }
        return true;
    } catch (const fs::filesystem_error&) {
        // Bundles that were removed before the failure stay removed.
        return false;
    }
}

// The list is made once, here; bundles that go missing later are not added to it.
PackDownload::PackDownload(PackCache& cache, std::string_view label)
    : _cache(cache), _bundles(cache.MissingBundles(label)) {}

void PackDownload::Advance() {
    if (IsDone())
        return;
    const AssetBundle& bundle = *_bundles[_next];
    if (!_transfer)
        _transfer = _cache.Fetch(bundle);
    // Returns at once while the transfer runs, so the caller has to keep calling.
    if (!_transfer->IsDone())
        return;

    try {
        const HttpResponse response = _transfer->Take();
        if (!response.IsSuccess())
            throw std::runtime_error(fmt::format("the server answered with status {}", response.Status));
        _cache.Store(bundle, response.Body);
        // Counted only after `Store` has succeeded, so a failed bundle adds no bytes and `_next`
        // still points at it.
        _storedBytes += bundle.Size;
        ++_next;
    } catch (const std::exception& error) {
        _error = fmt::format("Cannot download {}: {}", _cache.AddressOf(bundle), error.what());
    }
    // An empty `_transfer` is what makes a later call fetch the bundle at `_next`.
    _transfer.reset();
}

} // namespace Ember
