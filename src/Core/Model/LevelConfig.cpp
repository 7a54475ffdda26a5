/*
 * Reads a level file and sorts its enemies by wave.
 */
#include "Core/Model/LevelConfig.h"

#include "Engine/Data/Json.h"

namespace Ember {
namespace {

// Copies the entries in their order, adding the wave index that the file gives only on the wave
// itself.
std::vector<UnitInfo> InWave(const std::vector<UnitWaveConfig>& entries, int waveIndex) {
    std::vector<UnitInfo> infos;
    infos.reserve(entries.size());
    for (const UnitWaveConfig& entry : entries)
        infos.push_back({entry, waveIndex});
    return infos;
}

} // namespace

void LevelConfig::Init() {
    WavesCount = static_cast<int>(Waves.size());
    // Old entries are removed so that Init can run again after Waves has changed.
    UnitsWithPositions.Clear();
    HeroesWithPositions.Clear();
    for (const WaveConfig& wave : Waves) {
        UnitsWithPositions.Set(wave.Index, InWave(wave.Units, wave.Index));
        HeroesWithPositions.Set(wave.Index, InWave(wave.Heroes, wave.Index));
    }
}

void ReadJson(const JsonValue& json, LevelFile& file) {
    ReadMembers(json, file);
    // Must follow ReadMembers, because Init derives the count and both maps from the Waves just
    // read.
    file.LevelConfig.Init();
}

} // namespace Ember
