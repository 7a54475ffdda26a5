#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files as bytes. Every failure is a std::system_error that names the path.
namespace Ember {

std::string ReadFile(const std::filesystem::path& path);

/// Like ReadFile, without a leading UTF-8 byte-order mark.
std::string ReadTextFile(const std::filesystem::path& path);

/// Creates the file or rewrites it in place. A crash may leave it half written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Writes a sibling file, flushes it to the disk and renames it over the path: whatever happens, the path holds either
/// its old bytes or all of the new ones.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file to the first free name of "name.tag", "name.tag2", "name.tag3"... and returns that path.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view tag);

} // namespace Ember
