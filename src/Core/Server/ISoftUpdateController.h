#pragma once

#include "Engine/Base/Task.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace Ember {

/// The downloaded patch, whose files replace the built-in configuration and level files of the same name.
class ISoftUpdateController {
public:
    virtual ~ISoftUpdateController() = default;

    /// `name` is a file's name without its extension.
    virtual bool Has(const std::string& name) const = 0;
    /// The file's text. Throws for a name that the patch does not have.
    virtual std::string Get(const std::string& name) const = 0;
    /// Opens a file of the patch by its whole name. Throws when there is none.
    virtual std::unique_ptr<std::istream> GetStream(const std::string& fileName) const = 0;
    /// Installs the server's patch when online, then indexes the installed one. Never fails.
    virtual Task<> InitAsync(bool hasInternet) = 0;

    /// 0 without a patch. Callable from any thread.
    virtual int GetSoftUpdateVersion() const = 0;
    /// Forgets the version. The files stay and are still served.
    virtual void DropSoftUpdate() = 0;
};

} // namespace Ember
