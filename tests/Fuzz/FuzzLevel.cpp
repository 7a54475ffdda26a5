// A level file: a damaged one is refused with a JsonError before a battle can start on it.
#include "Core/Flow/StartLevelController.h"
#include "Core/Model/LevelConfig.h"
#include "Engine/Data/JsonValue.h"
#include "Fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto level = Ember::StartLevelController::GetLevelData(Ember::FuzzText(data, size), "level");
        Ember::FuzzRequire(level && !level->LevelConfig.Waves.empty(), "a level without waves was taken");
    } catch (const Ember::JsonError&) {
    }
    return 0;
}
