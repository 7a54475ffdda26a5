#pragma once

#include "Engine/Assets/AssetHandle.h"
#include "Engine/Base/Task.h"

namespace Ember {

/// One asset that was loaded by its address, outside any group.
struct ICachedResource {
    AssetHandle OperationHandle;
    /// Ends when the load has, also when it failed.
    Ember::Task<> Task;

    bool IsValid() const { return OperationHandle.IsValid(); }
    /// Empty until the load has ended; "not found" after a failed one.
    std::string ResourceName() const {
        if (!IsValid() || !OperationHandle.IsDone())
            return {};
        return OperationHandle.Succeeded() ? OperationHandle.Result().Name() : "not found";
    }
};

template <class T>
struct CachedResource : ICachedResource {
    /// Null until the asset is loaded.
    std::shared_ptr<const T> Result() const { return OperationHandle.Result<T>(); }
};

} // namespace Ember
