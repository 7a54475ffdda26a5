#pragma once

#include <memory>
#include <unordered_map>

namespace Ember::Gl {

/// The GL copies of shared assets. A copy is made on first use and freed once its asset is gone.
template <typename Asset, typename Copy>
class UploadCache {
public:
    const Copy& Get(const Asset& asset) { return _entries.try_emplace(&asset, asset).first->second.Uploaded; }

    /// Call before a frame's first `Get`: a new asset may have the address of a dead one.
    void DropDead() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.Source.expired(); });
    }

private:
    struct Entry {
        explicit Entry(const Asset& asset) : Source(asset.weak_from_this()), Uploaded(asset) {}

        std::weak_ptr<const Asset> Source;
        Copy Uploaded;
    };

    std::unordered_map<const Asset*, Entry> _entries;
};

} // namespace Ember::Gl
