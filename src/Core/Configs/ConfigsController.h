#pragma once

#include "Core/Configs/IConfigsController.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Utils/Logger.h"
#include "Engine/Base/Lazy.h"

namespace Ember {

class ABTestController;

/// Reads the configuration files into the root, each in the player's A/B variant.
class ConfigsController final : public IConfigsController {
public:
    ConfigsController(IResourceManager& resources, Lazy<ABTestController> abTests, const EngineLogger& logger);
    ~ConfigsController() override;

    const Ember::SystemModel& SystemModel() const override { return *_model; }
    bool HasSystemModel() const override { return _hasModel; }
    void SetSystemModel(const Ember::SystemModel& model) override;

    void Initialize() override;
    void LoadConfigs() override;
    void PrepareConfigs() override;

    /// Reads the file of that name, else of ever shorter names, but never another part's file. False when there is
    /// none.
    bool LoadAsset(const std::string& name, std::string_view postfix, const IResourceManager::TextReader& read);

    template <class T>
    std::optional<T> LoadAsset(const std::string& name) {
        std::optional<T> asset;
        LoadAsset(name, {}, [&](std::string_view text) { asset = FromJson<T>(text, name); });
        return asset;
    }

private:
    IResourceManager& _resourceManager;
    Lazy<ABTestController> _abTestController;
    TypedLogger<IConfigsController> _logger;
    const std::unique_ptr<Ember::SystemModel> _model;
    bool _hasModel = false;
};

} // namespace Ember
