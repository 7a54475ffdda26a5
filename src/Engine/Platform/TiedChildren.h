#pragma once

#include <string>
#include <vector>

namespace Ember {

/// While one lives, a process that this thread forks is killed when this thread ends, and so whenever the program
/// ends, by a signal too. For a child that a library forks and waits for, such as the one that shows a message box:
/// no handler of ours runs for every way the program can end, and the child would stay on. A process started without
/// fork() (posix_spawn, vfork) is not tied.
class TiedChildren {
public:
    /// Each such child also gets the environment variables given, as "NAME=VALUE", before it runs on.
    explicit TiedChildren(std::vector<std::string> environment = {});
    ~TiedChildren();
    TiedChildren(const TiedChildren&) = delete;
    TiedChildren& operator=(const TiedChildren&) = delete;

private:
    friend struct TieOfThread;

    int _parent;
    std::vector<std::string> _environment;
    const TiedChildren* _outer;
};

} // namespace Ember
