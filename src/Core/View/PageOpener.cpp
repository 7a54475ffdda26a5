/*
 * Passes pages to the system's opener and logs the outcome. If the system has no opener, it shows
 * a single notice, which is created on first need and then given each new place.
 */
#include "Core/View/PageOpener.h"

#include "Core/Factories/FactoryService.h"
#include "Core/View/PageNotice.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Platform/Facilities.h"

namespace Ember {

void PageOpener::Open(const std::string& url) {
    Report(_use.Links.Open(url), url);
}

void PageOpener::OpenFile(const std::filesystem::path& page) {
    Report(_use.Links.OpenFile(page), page.string());
}

// The opener refuses a page when the system has nothing to show it with, and only then is that looked for.
void PageOpener::Report(bool opened, const std::string& where) {
    if (opened)
        _logger.Log("Opened {}", where);
    else if (!_use.Links.HasOpener())
        TellWhere(where);
    else
        _logger.LogWarn("Nothing could show {}", where);
}

void PageOpener::TellWhere(std::string where) {
    _logger.LogWarn("This system has no program to open pages with; the player was told that the page is at {}", where);
    _where = std::move(where);
    if (_notice)
        _notice->Tell(_where);
    else if (!std::exchange(_noticeComing, true))
        _tasks.Run(ShowNotice());
}

Task<> PageOpener::ShowNotice() {
    // The flag is also cleared when the creation throws; otherwise no later call could try again.
    const ScopeExit done([this] { _noticeComing = false; });
    _notice = co_await _use.Factory.CreateNotPreloaded<PageNotice>(NoticeKey, _use.Canvas);
    _notice->Tell(_where);
}

} // namespace Ember
