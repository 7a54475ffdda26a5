#pragma once

#include "Core/Utils/Logger.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Task.h"

#include <filesystem>
#include <string>

namespace Ember {

class FactoryService;
class ILinkOpener;
class Node;
class PageNotice;

/// Opens web pages, and the pages that came with the game, in the system's viewer, and says in the log what it opened.
/// Where the system has nothing to open them with, a notice in front of every window tells the player where the page
/// is instead.
class PageOpener {
public:
    /// The name of the notice's template.
    static constexpr const char* NoticeKey = "PageNotice";

    struct Services {
        ILinkOpener& Links;
        const FactoryService& Factory;
        Node& Canvas; // in front of every window, the consent window too
        const EngineLogger& Logger;
    };

    explicit PageOpener(Services services) : _use(services), _logger(services.Logger) {}

    /// An http(s) address.
    void Open(const std::string& url);
    void OpenFile(const std::filesystem::path& page);

private:
    void Report(bool opened, const std::string& where);
    void TellWhere(std::string where);
    Task<> ShowNotice();

    Services _use;
    TypedLogger<PageOpener> _logger;
    TaskScope _tasks;
    Handle<PageNotice> _notice;
    std::string _where; // the latest place that the notice is to show
    bool _noticeComing = false;
};

} // namespace Ember
