#pragma once

#include "Engine/Base/TakenSignals.h"

namespace Ember {

/// While it lasts, a write beyond a file-size limit (`ulimit -f`), or into a pipe or a socket whose reader has gone,
/// fails (EFBIG, EPIPE) as on a full disk, where by default its signal (SIGXFSZ, SIGPIPE) would end the process in the
/// middle of the write: a save reports its failure, and a line for the terminal is lost. A program that the game
/// starts begins with both signals at their default. A handler that the program had before stays.
class HarmlessWriteSignals {
public:
    HarmlessWriteSignals();

private:
    TakenSignals _taken;
};

/// From its first call on, a signal that would end the process first hands the log one line that names it, the way
/// every other line goes, and then ends the process as it would have. It waits for nothing: the lines logged before
/// are the kernel's already. The handlers stay for the life of the process and hand the line to whichever session is
/// newest, or to none: a signal at any moment, while a session ends too, finds them whole, however late it is taken.
/// A handler that the program had before stays, and so does one that it puts in later.
void HandOverFatalSignals();

} // namespace Ember
