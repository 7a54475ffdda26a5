/*
 * Installs a patch by filling a sibling folder and then swapping it in with renames, so the
 * installed folder itself is never half written. Three folders take part: the installed one, the
 * incoming one being filled, and the outgoing one that holds the old patch during the swap.
 * Recover tells from their presence how far a broken installation came, and then restores the old
 * patch or just sweeps up the leftovers.
 */
#include "Core/Server/SoftUpdateFolder.h"

#include "Engine/Data/Files.h"
#include "Engine/Data/Zip.h"

#include <stdexcept>

namespace Ember {
namespace {

namespace fs = std::filesystem;

std::string ArchiveName(int version) {
    return std::to_string(version) + ".zip";
}

bool IsPlainFileName(std::string_view name) {
    // The length is given because the set holds a NUL, at which a plain literal would end. So
    // 12.json passes, while a/b.json is refused.
    constexpr std::string_view Forbidden("/\\:\0", 4);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == std::string_view::npos;
}

void RemoveQuietly(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace

SoftUpdateFolder::SoftUpdateFolder(const fs::path& persistentData, int appVersion)
    : _folder(persistentData / "updates" / std::to_string(appVersion)),
      _incoming(_folder.string() + ".incoming"),
      _outgoing(_folder.string() + ".outgoing") {}

void SoftUpdateFolder::Recover() const {
    // An outgoing folder without an installed one means that the swap stopped between its two
    // renames.
    if (fs::exists(_outgoing) && !fs::exists(_folder))
        fs::rename(_outgoing, _folder);
    RemoveQuietly(_incoming);
    RemoveQuietly(_outgoing);
}

bool SoftUpdateFolder::HasPatch(int version) const {
    return fs::exists(_folder / ArchiveName(version));
}

void SoftUpdateFolder::Install(int version, std::string_view archive) const {
    try {
        fs::remove_all(_incoming);
        fs::create_directories(_incoming);
        for (const ZipEntry& entry : ReadZip(archive)) {
            if (entry.IsFolder())
                continue;
            if (!IsPlainFileName(entry.Name))
                throw std::runtime_error("the archive entry \"" + entry.Name + "\" is not a plain file name");
            ReplaceFile(_incoming / entry.Name, entry.Bytes);
        }
        // HasPatch looks for this file. It arrives by the same rename as the entries, so finding
        // it means that they are in place too.
        ReplaceFile(_incoming / ArchiveName(version), archive);

        if (fs::exists(_folder))
            fs::rename(_folder, _outgoing);
        fs::rename(_incoming, _folder);
    } catch (const std::exception&) {
        Recover();
        throw;
    }
    RemoveQuietly(_outgoing);
}

void SoftUpdateFolder::Index(std::map<std::string, fs::path>& files) const {
    if (!fs::exists(_folder))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
        // The archive is named by a number, and so are the level files.
        if (entry.is_regular_file() && entry.path().extension() != ".zip")
            files[entry.path().stem().string()] = entry.path();
    }
}

void SoftUpdateFolder::DeleteAllVersions() const {
    RemoveQuietly(_folder.parent_path());
}

} // namespace Ember
