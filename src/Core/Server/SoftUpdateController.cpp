/*
 * Keeps a downloaded patch in step with the one the static host offers, and reads files out of it.
 * `InitAsync` drives the work: it recovers the folder, compares the manifest with what is
 * installed, downloads and checks an archive if needed, and finally indexes the files. Lookups by
 * name use that index, so they find nothing before it is built. The version number lives in the
 * preferences, apart from the files.
 */
#include "Core/Server/SoftUpdateController.h"

#include "Core/Utils/VersionOrigin.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Hash.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Preferences.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace Ember {
namespace {

constexpr std::string_view SoftUpdateKey = "SoftUpdateVersion";
constexpr std::string_view GameVersionKey = "GameVersion";

constexpr FailurePrefixes UpdateFailure{
    .Timeout = "soft update: ",
    .Http = "soft update Ошибка HTTP-запроса: ",
    .Cancelled = "soft update Запрос был отменен: ",
    .Unexpected = "soft update Неожиданная ошибка: ",
};

/// The manifest, "update.json".
struct SoftUpdateJsonWrapper {
    int version = 0;
    bool needValidate = false;
    std::string crc; // of the archive, in hexadecimal
};
BOOST_DESCRIBE_STRUCT(SoftUpdateJsonWrapper, (), (version, needValidate, crc))

std::uint32_t ParseCrc(const std::string& text) {
    // "1A2b" gives 6699. Empty text, more digits than 32 bits can hold, or trailing characters
    // other than white space throw, which ends the update before anything is installed.
    std::istringstream stream(text);
    std::uint32_t crc = 0;
    char extra = 0;
    if (!(stream >> std::hex >> crc) || stream >> extra)
        throw std::runtime_error("\"" + text + "\" is not a CRC-32");
    return crc;
}

} // namespace

SoftUpdateController::SoftUpdateController(ServerContext context, const std::filesystem::path& persistentData,
                                           const EngineLogger& logger)
    : _context(std::move(context)),
      _logger(logger),
      _client(_context.Http, _context.Settings.StaticTimeout),
      _appVersion(_context.Version.GetIntAppVersion()),
      _baseUrl(_context.StaticUrl(fmt::format("/softupdates/android/{}/", _appVersion))),
      _folder(persistentData, _appVersion) {}

std::string SoftUpdateController::Get(const std::string& name) const {
    const auto file = _updateFiles.find(name);
    if (file == _updateFiles.end())
        throw std::out_of_range("the soft update has no file " + name);
    return ReadTextFile(file->second);
}

std::unique_ptr<std::istream> SoftUpdateController::GetStream(const std::string& fileName) const {
    auto stream = std::make_unique<std::ifstream>();
    // Only a bare file name is opened. A name with a folder in it leaves the stream closed and so
    // ends in the exception below. This reads the folder directly, without the index.
    if (std::filesystem::path(fileName).filename() == fileName)
        stream->open(_folder.Path() / fileName, std::ios::binary);
    if (!stream->is_open())
        throw std::out_of_range("the soft update has no file " + fileName);
    return stream;
}

int SoftUpdateController::GetSoftUpdateVersion() const {
    return _context.Prefs.GetInt(SoftUpdateKey);
}

void SoftUpdateController::DropSoftUpdate() {
    _context.Prefs.SetInt(SoftUpdateKey, 0);
}

Task<> SoftUpdateController::InitAsync(bool hasInternet) {
    _logger.Log("soft");
    try {
        _folder.Recover();
        if (hasInternet && !_baseUrl.empty())
            co_await CheckAsync();
    } catch (const std::exception& error) {
        _logger.LogWarn("{}", UpdateFailure.Describe(error));
    }
    // A separate try, so that a failed check still leaves an earlier patch indexed. It comes last
    // in order to include a patch installed just now.
    try {
        _folder.Index(_updateFiles);
    } catch (const std::exception&) {
        _logger.Log("soft update scan error");
    }
}

Task<> SoftUpdateController::CheckAsync() {
    const UniResponse reply = co_await _client.GetAsync(_baseUrl + "update.json");
    if (!reply.IsSuccess()) {
        DeleteOlderPatches();
        _logger.Log("soft update: network error or no soft updates, code: {}", reply.Status);
        co_return;
    }

    const auto manifest = FromJson<SoftUpdateJsonWrapper>(reply.Text(), "update.json");
    // A patch that is already in the folder is not downloaded again, but its version is still
    // recorded below, which also restores a version that `DropSoftUpdate` had cleared.
    if (!_folder.HasPatch(manifest.version)) {
        const std::optional<std::string> archive = co_await DownloadArchive(manifest.version);
        // Returning here leaves the installed patch and its recorded version as they were.
        if (!archive || Crc32(*archive) != ParseCrc(manifest.crc))
            co_return;
        // Installing comes before recording, so an exception here leaves the old version number in
        // place.
        _folder.Install(manifest.version, *archive);
        _needValidateState = manifest.needValidate;
    }
    RecordInstalled(manifest.version);
}

Task<std::optional<std::string>> SoftUpdateController::DownloadArchive(int version) {
    try {
        UniResponse reply = co_await _client.GetAsync(fmt::format("{}{}.zip", _baseUrl, version));
        // Any status below 400 passes; the checksum in `CheckAsync` then decides whether the body
        // is the archive.
        if (reply.Status < 400)
            co_return std::move(reply.Body);
        _logger.Log("HTTP status {}", reply.Status);
    } catch (const HttpError& error) {
        _logger.Log("{}", error.what());
    }
    _logger.LogError("soft update: zip error");
    co_return std::nullopt;
}

void SoftUpdateController::DeleteOlderPatches() {
    const Preferences& preferences = _context.Prefs;
    // With 136 recorded and the app at 137, all patches go and version 0 is recorded for 137, so
    // the next call does nothing. A missing game version counts as the current one.
    if (preferences.HasKey(SoftUpdateKey) && preferences.GetInt(GameVersionKey, _appVersion) != _appVersion) {
        _folder.DeleteAllVersions();
        RecordInstalled(0);
    }
}

void SoftUpdateController::RecordInstalled(int version) {
    // Both keys are written together, so that `DeleteOlderPatches` can tell which app version the
    // patch belongs to.
    _context.Prefs.SetInt(GameVersionKey, _appVersion);
    _context.Prefs.SetInt(SoftUpdateKey, version);
}

} // namespace Ember
