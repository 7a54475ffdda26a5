#pragma once

#include "Engine/Net/HttpTransfer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ember {

class AssetCatalog;
class AssetSystem;
class HttpClient;
struct AssetBundle;

/// The remote bundles on this device. A pack is the bundles of one label; a bundle is either wholly here or not at all.
class PackCache {
public:
    /// A bundle's address is `baseUrl`, "/" and its name. Sizes are in bytes.
    PackCache(const AssetSystem& assets, HttpClient& http, std::string baseUrl);

    const AssetCatalog& Catalog() const;
    const std::string& BaseUrl() const { return _baseUrl; }
    std::string AddressOf(const AssetBundle& bundle) const;
    std::vector<const AssetBundle*> MissingBundles(std::string_view label) const;
    std::int64_t DownloadSize(std::string_view label) const;
    std::int64_t SizeOnDisk() const;

    HttpTransfer Fetch(const AssetBundle& bundle);
    /// Throws, storing nothing, unless the archive is the one that the catalog describes.
    void Store(const AssetBundle& bundle, std::string_view archive);
    /// False when a bundle could not be removed.
    bool Clear(std::string_view label);

private:
    const AssetSystem& _assets;
    HttpClient& _http;
    std::string _baseUrl;
};

/// Fetches the missing bundles of a pack, one after another. Dropping it aborts the transfer.
class PackDownload {
public:
    PackDownload(PackCache& cache, std::string_view label);

    /// Call every frame until it is done.
    void Advance();

    bool IsDone() const { return _error || _next == _bundles.size(); }
    const std::optional<std::string>& Error() const { return _error; }
    std::int64_t DownloadedBytes() const { return _storedBytes + (_transfer ? _transfer->ReceivedBytes() : 0); }

private:
    PackCache& _cache;
    std::vector<const AssetBundle*> _bundles;
    std::size_t _next = 0;
    std::int64_t _storedBytes = 0;
    std::optional<HttpTransfer> _transfer;
    std::optional<std::string> _error;
};

} // namespace Ember
