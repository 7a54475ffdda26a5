/*
 * Combines the reports of many sources into one switch on the input module.
 */
#include "Core/Inputs/InputController.h"

#include "Core/Inputs/CustomInputModule.h"

namespace Ember {

void InputController::SetInputEnabled(InputSource source, bool value) {
    _inputSources.Set(source, value);
    // Recomputed from all sources: if two have closed the input and one reopens it, it stays
    // closed.
    SetIsInputEnabled(InputBlockers().empty());
    const auto word = [](bool flag) { return flag ? "True" : "False"; };
    _logger.Log("SetInputEnabled source:{} value:{} IsInputEnabled:{}", source, word(value), word(GetInputEnabled()));
}

bool InputController::GetInputEnabled() const {
    // False without a module, even when nothing blocks.
    return _inputModule && _inputModule->Active();
}

std::vector<std::string> InputController::InputBlockers() const {
    std::vector<std::string> blockers;
    // A source that has never reported has no entry and so blocks nothing.
    for (const auto& [source, isOn] : _inputSources) {
        if (!isOn)
            blockers.push_back(EnumName(source));
    }
    return blockers;
}

void InputController::SetIsInputEnabled(bool isEnabled) {
    if (_inputModule)
        _inputModule->SetActive(isEnabled);
}

} // namespace Ember
