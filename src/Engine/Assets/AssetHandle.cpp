/*
 * Runs a load at most once and shares its outcome between all copies of a handle. The copies point
 * to one `Load`, whose `Pending` work doubles as its state: while it is set the load is waiting,
 * and once it is empty the load counts as done.
 */
#include "Engine/Assets/AssetHandle.h"

#include <exception>
#include <utility>

namespace Ember {

struct AssetHandle::Load {
    Work Pending;
    std::vector<Asset> Assets;
    std::string Error;
    std::vector<std::function<void(const AssetHandle&)>> Callbacks;
    bool IsReleased = false;
};

AssetHandle::AssetHandle(Work work) : _load(std::make_shared<Load>(Load{.Pending = std::move(work)})) {}

bool AssetHandle::IsValid() const {
    return _load && !_load->IsReleased;
}

bool AssetHandle::IsDone() const {
    return !IsValid() || !_load->Pending;
}

bool AssetHandle::Succeeded() const {
    return IsValid() && IsDone() && _load->Error.empty();
}

std::string AssetHandle::Error() const {
    return IsValid() ? _load->Error : std::string();
}

Asset AssetHandle::Result() const {
    return Succeeded() && !_load->Assets.empty() ? _load->Assets.front() : Asset();
}

void AssetHandle::WaitForCompletion() const {
    if (IsDone())
        return;
    const AssetHandle self = *this; // a callback may overwrite the handle that it was called through
    Load& load = *self._load;
    try {
        // The work is taken out before it runs, so a nested wait on the same load returns instead
        // of starting it again.
        std::exchange(load.Pending, nullptr)(load.Assets);
    } catch (const std::exception& error) {
        load.Error = error.what();
        // A failed group keeps nothing, not even what it loaded before the error.
        load.Assets.clear();
    }
    // The loop runs over a detached list, so a callback may release the handle without disturbing
    // it.
    for (const auto& callback : std::exchange(load.Callbacks, {}))
        callback(self);
}

void AssetHandle::OnCompleted(std::function<void(const AssetHandle&)> callback) const {
    if (IsDone())
        callback(*this);
    else
        _load->Callbacks.push_back(std::move(callback));
}

// Resets the shared state, so every copy turns invalid, and waiting callbacks are dropped without
// being called.
void AssetHandle::Release() const {
    if (_load)
        *_load = Load{.IsReleased = true};
}

} // namespace Ember
