#include "Engine/LogKeeper/LogKeeper.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>

using namespace Ember;

int main(int argc, char** argv) {
    // Whatever else the keeper was handed it lets go of, and a missing standard stream is never taken by the file.
    close_range(LogKeeperProtocol::FirstUnused, ~0U, 0);
    for (int stream = 0; stream < 3; ++stream) {
        if (fcntl(stream, F_GETFD) < 0 && open("/dev/null", O_RDWR) != stream)
            _exit(LogKeeperProtocol::WrongStart);
    }
    tzset(); // the notes are stamped with the local time, as the game's lines are
    const std::optional<KeeperStart> start = ReadKeeperStart(argc, argv);
    if (!start)
        _exit(LogKeeperProtocol::WrongStart);
    KeepLog(*start);
}
