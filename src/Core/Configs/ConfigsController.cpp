/*
 * Reads configuration assets by name and fills one root model, allocated once in the constructor
 * and from then on changed in place, so references to it stay valid. The steps run as
 * `Initialize`, `LoadConfigs`, `PrepareConfigs`: the root overwrites the whole model, so the parts
 * must come after it, and linking needs the parts.
 */
#include "Core/Configs/ConfigsController.h"

#include "Core/Configs/ABTestController.h"
#include "Core/Model/SystemModel.h"
#include "Core/Resource/ResourceHelper.h"

#include <algorithm>

namespace Ember {
namespace {

bool IsFileOfAPart(std::string_view name) {
    return std::ranges::find(ModelFiles(), name, &ModelFile::Name) != ModelFiles().end();
}

} // namespace

ConfigsController::ConfigsController(IResourceManager& resources, Lazy<ABTestController> abTests,
                                     const EngineLogger& logger)
    : _resourceManager(resources),
      _abTestController(std::move(abTests)),
      _logger(logger),
      _model(std::make_unique<Ember::SystemModel>()) {}

// Defined here because the header only declares the types that the members own.
ConfigsController::~ConfigsController() = default;

void ConfigsController::SetSystemModel(const Ember::SystemModel& model) {
    *_model = model;
    _hasModel = true;
}

void ConfigsController::Initialize() {
    const auto root = LoadAsset<Ember::SystemModel>("main");
    if (!root)
        throw std::runtime_error("The configuration file \"main\" is missing");
    SetSystemModel(*root);
    // Set after the root, whose assignment would wipe it; without the file the table is empty.
    _model->ABTestModel = LoadAsset<ABTestModel>("ab_test").value_or(ABTestModel());
}

void ConfigsController::LoadConfigs() {
    for (const ModelFile& file : ModelFiles()) {
        const auto read = [this, &file](std::string_view text) { file.Read(text, *_model); };
        if (!LoadAsset(std::string(file.Name), _abTestController->GetConfigPostfix(file.Name), read))
            _logger.LogError("Model {}, with path: {} is empty", file.Member, file.Name);
    }
}

void ConfigsController::PrepareConfigs() {
    _model->Link();
}

bool ConfigsController::LoadAsset(const std::string& name, std::string_view postfix,
                                  const IResourceManager::TextReader& read) {
    for (std::optional candidate = name + std::string(postfix); candidate;
         candidate = ResourceHelper::ShortenName(*candidate)) {
        // A shortened name may belong to another part, whose text must not reach this reader; the
        // search goes on with shorter names.
        if (*candidate != name && IsFileOfAPart(*candidate))
            continue;
        if (_resourceManager.GetModelByAssetName(*candidate, ResourceGroup::configs, read))
            return true;
    }
    return false;
}

} // namespace Ember
