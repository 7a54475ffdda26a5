/*
 * Unpacks and builds ZIP archives wholly in memory with libzip. Both directions wrap bytes in a
 * source and open an archive on it, and Drain collects the output, be it an unpacked entry or the
 * finished archive. Sources are reference counted, so wherever libzip takes one over, an extra
 * reference is kept for the local owner.
 */
#include "Engine/Data/Zip.h"

#include <zip.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Ember {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EntryFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error("Bad ZIP archive: " + reason);
}

// The source borrows the bytes, so they must stay alive and unchanged as long as it is in use.
Source MakeSource(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source)
        throw std::bad_alloc();
    return source;
}

Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    // Copied before zip_error_fini, which may free the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive)
        Fail(reason);
    zip_source_keep(source.get()); // the archive now releases the source too
    return archive;
}

/// Reads to the end rather than to the declared size, which a damaged archive may overstate.
template <class Stream>
std::string Drain(Stream* stream, zip_int64_t (*read)(Stream*, void*, zip_uint64_t), std::size_t maxBytes) {
    std::string bytes;
    std::array<char, 2048> block{};
    while (const zip_int64_t count = read(stream, block.data(), block.size())) {
        if (count < 0)
            Fail("an entry is damaged");
        bytes.append(block.data(), static_cast<std::size_t>(count));
        // Checked after each block, so at most 2048 bytes are held beyond the limit. Exactly
        // maxBytes still passes.
        if (bytes.size() > maxBytes)
            Fail("it unpacks to too many bytes");
    }
    return bytes;
}

} // namespace

std::vector<ZipEntry> ReadZip(std::string_view archive, std::size_t maxBytes) {
    if (archive.empty())
        Fail("it is empty");
    const Source source = MakeSource(archive);
    const Archive zip = Open(source, ZIP_RDONLY);

    std::vector<ZipEntry> entries;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        const EntryFile file(zip_fopen_index(zip.get(), index, 0), zip_fclose);
        if (!name || !file)
            Fail(zip_strerror(zip.get()));
        entries.push_back({name, Drain(file.get(), zip_fread, maxBytes)});
        // The limit covers all entries together: with 1000 allowed, 600 leave 400, and a second
        // entry of 500 throws. Drain has already refused anything larger, so this cannot wrap
        // below zero.
        maxBytes -= entries.back().Bytes.size();
    }
    return entries;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
    const Source target = MakeSource({});
    Archive zip = Open(target, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) {
        const Source content = MakeSource(entry.Bytes);
        // Without ZIP_FL_OVERWRITE a repeated name fails here. On failure libzip does not take the
        // source, so the extra reference is added only afterwards.
        if (zip_file_add(zip.get(), entry.Name.c_str(), content.get(), ZIP_FL_ENC_UTF_8) < 0)
            Fail(zip_strerror(zip.get()));
        zip_source_keep(content.get());
    }
    // The entries' bytes are read only now. If closing fails, the archive stays open and its owner
    // discards it.
    if (zip_close(zip.get()) != 0)
        Fail(zip_strerror(zip.get()));
    static_cast<void>(zip.release()); // closing has freed it

    // The target outlives the archive through the reference kept in Open. For an empty list libzip
    // writes no archive, so this throws.
    if (zip_source_open(target.get()) != 0)
        Fail("nothing was written");
    return Drain(target.get(), zip_source_read, std::string().max_size());
}

} // namespace Ember
