#pragma once

#include <atomic>
#include <memory>

namespace Ember {

/// Unwinds a cancelled flow. It is not a failure: it is never logged, and `catch (const std::exception&)` lets it pass.
struct OperationCancelled {};

/// The reading end of a `CancellationSource`. A default token is never cancelled. Safe on any thread.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _flag && _flag->load(); }
    void ThrowIfCancelled() const {
        if (IsCancelled())
            throw OperationCancelled();
    }

private:
    friend class CancellationSource;
    std::shared_ptr<const std::atomic<bool>> _flag;
};

/// Asks the holders of its tokens to stop.
class CancellationSource {
public:
    void Cancel() { _flag->store(true); }
    bool IsCancelled() const { return _flag->load(); }
    CancellationToken Token() const {
        CancellationToken token;
        token._flag = _flag;
        return token;
    }

private:
    std::shared_ptr<std::atomic<bool>> _flag = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Ember
