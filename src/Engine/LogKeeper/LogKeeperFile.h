#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Ember {

/// The log file as its keeper writes it, in whole lines, appended. Past `largest` bytes, or past what the system lets
/// this process write (`ulimit -f`) less room for the notes, the file moves to NAME.1.EXT, over the one before, and
/// starts again; a pipe or a device never moves. A file that cannot be moved aside keeps its lines and goes on to twice
/// its limit, says once that it drops the lines after that, and is moved aside as soon as it can be.
///
/// A line in the file is whole: one that a write cut short is taken back, or in a file that is not a regular one, such
/// as a pipe, ended by a newline, as is one that the file already ends on. Lines that did not reach the file are told
/// of, once, by a line that says how many.
///
/// Other keepers may write the same file, one after another: a keeper holds the file's lock from `Hold` to `Release`,
/// across the size, the writes, the taking back and the moving aside, and holds it on the file that the path names.
class LogKeeperFile {
public:
    /// Room for the lines that say what is missing or dropped, beyond the lines' own limit.
    static constexpr std::size_t NoteRoom = 512;

    LogKeeperFile(std::filesystem::path path, std::size_t largest);
    ~LogKeeperFile();
    LogKeeperFile(const LogKeeperFile&) = delete;
    LogKeeperFile& operator=(const LogKeeperFile&) = delete;

    /// False, with `errno`, when the file cannot be opened.
    bool Open();
    /// Waits for the file's lock, on the file that the path names once it has it.
    void Hold();
    void Release() const;
    /// Whole lines, each with its end, and then `missingAfter` lines that never reached this file.
    void Write(std::string_view lines, std::size_t missingAfter);
    /// Lines that did not reach the file and are not told of in it; those after the line that says that the lines
    /// after it are dropped are told of.
    std::size_t Missing() const { return _isDropping ? 0 : _missing; }

private:
    /// Returns how many of the lines did not reach the file whole.
    std::size_t WriteLines(std::string_view text, std::size_t beyond = 0);
    /// The most that lines may fill the file with; the notes may go `NoteRoom` beyond.
    std::size_t LineLimit() const;
    /// The bytes of `text` that reached the file in whole lines, after the end of a line left cut.
    std::size_t WriteWhole(std::string_view text);
    /// Ends the line that the file ends on, when it was cut short and could not be taken back; false while it cannot.
    bool EndCutLine();
    /// Cuts the last `count` bytes off a regular file.
    bool TakeBack(std::size_t count) const;
    void TellMissing();
    void TellDropping();
    void Rotate();
    void KeepUnmoved(const std::filesystem::path& older, const std::error_code& error);
    /// Puts the file that the path names on `_descriptor`, locked.
    bool Reopen();
    bool TakeSize();

    std::filesystem::path _path;
    std::size_t _largest;
    std::size_t _systemLimit;
    int _descriptor = -1; // the file that the path named when last locked; another once it is opened again
    std::size_t _size = 0;
    bool _isRegular = true;
    bool _isCut = false;      // the file ends on a line cut short, to be ended before the next
    std::size_t _missing = 0; // lines dropped or refused and not yet told of
    bool _isOpen = false;     // false while the file cannot be made again after it moved aside
    bool _hasToldOfReopening = false;
    bool _isUnmoved = false;  // the file could not be moved aside, and goes on to twice its limit
    bool _isDropping = false; // it is full as well, and has said so
};

} // namespace Ember
