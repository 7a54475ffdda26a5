#pragma once

#include "Core/Server/ISoftUpdateController.h"
#include "Core/Server/ServerContext.h"
#include "Core/Server/SoftUpdateFolder.h"
#include "Core/Server/UniHttpClient.h"
#include "Core/Utils/Logger.h"

#include <optional>

namespace Ember {

/// Fetches the patch that the static host offers for this app version, and serves its files.
class SoftUpdateController final : public ISoftUpdateController {
public:
    SoftUpdateController(ServerContext context, const std::filesystem::path& persistentData,
                         const EngineLogger& logger);

    bool Has(const std::string& name) const override { return _updateFiles.contains(name); }
    std::string Get(const std::string& name) const override;
    std::unique_ptr<std::istream> GetStream(const std::string& fileName) const override;
    Task<> InitAsync(bool hasInternet) override;
    int GetSoftUpdateVersion() const override;
    void DropSoftUpdate() override;

    /// What the manifest said of the patch that was installed in this run.
    bool NeedValidateState() const { return _needValidateState; }

private:
    Task<> CheckAsync();
    Task<std::optional<std::string>> DownloadArchive(int version);
    void DeleteOlderPatches();
    void RecordInstalled(int version);

    ServerContext _context;
    TypedLogger<SoftUpdateController> _logger;
    UniHttpClient _client;
    const int _appVersion;
    const std::string _baseUrl;
    SoftUpdateFolder _folder;
    std::map<std::string, std::filesystem::path> _updateFiles;
    bool _needValidateState = false;
};

} // namespace Ember
