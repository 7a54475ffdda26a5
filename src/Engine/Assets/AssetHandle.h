#pragma once

#include "Engine/Assets/Asset.h"

#include <functional>
#include <vector>

namespace Ember {

/// A load of one asset or of a group, and the hold on what it loaded. Copies share the load; the assets are let go by
/// `Release`, or with the last copy.
class AssetHandle {
public:
    /// Appends what it loads to the list, and throws when it cannot load everything.
    using Work = std::function<void(std::vector<Asset>&)>;

    AssetHandle() = default;
    explicit AssetHandle(Work work);

    /// False before a load is assigned, and after `Release`.
    bool IsValid() const;
    /// True also for a handle that is not valid: there is nothing to wait for.
    bool IsDone() const;
    bool Succeeded() const;
    /// Empty unless the load failed.
    std::string Error() const;

    /// The first asset; empty unless the load succeeded.
    Asset Result() const;
    template <class T>
    std::shared_ptr<const T> Result() const {
        return Result().As<T>();
    }

    /// Finishes the load now instead of in its frame.
    void WaitForCompletion() const;
    /// Calls back when the load ends, at once if it has.
    void OnCompleted(std::function<void(const AssetHandle&)> callback) const;
    void Release() const;

private:
    struct Load;
    std::shared_ptr<Load> _load;
};

} // namespace Ember
