#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ember {

struct ZipEntry {
    std::string Name; // as the archive gives it: check it before making a path of it
    std::string Bytes;

    bool IsFolder() const { return Name.ends_with('/'); }
};

/// Unpacks an archive in memory, entries in their stored order. Throws std::runtime_error when it is damaged or holds
/// more than `maxBytes`.
std::vector<ZipEntry> ReadZip(std::string_view archive, std::size_t maxBytes = std::size_t{256} << 20);

/// The bytes of a deflated archive of these entries (at least one).
std::string WriteZip(const std::vector<ZipEntry>& entries);

} // namespace Ember
