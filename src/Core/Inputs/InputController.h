#pragma once

#include "Core/Inputs/IInputController.h"
#include "Core/Utils/Logger.h"
#include "Engine/Base/OrderedMap.h"

namespace Ember {

class IInputModule;

/// Keeps each source's last report, and opens the input module while none is off.
class InputController final : public IInputController {
public:
    /// Without a module the reports are only recorded.
    InputController(IInputModule* module, const EngineLogger& logger) : _inputModule(module), _logger(logger) {}

    void SetInputEnabled(InputSource source, bool value) override;
    bool GetInputEnabled() const override;
    std::vector<std::string> InputBlockers() const override;

    /// Works the module directly, until the next report.
    void SetIsInputEnabled(bool isEnabled);

private:
    IInputModule* _inputModule;
    TypedLogger<InputController> _logger;
    OrderedMap<InputSource, bool> _inputSources;
};

} // namespace Ember
