#pragma once

#include "Core/Rewards/RewardModel.h"
#include "Engine/Base/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace Ember {

/// An enemy group or hero in a level file.
struct UnitWaveConfig {
    std::string Name; // a unit or hero id
    int ZoneIndex = 0;
    int Level = 0;
    int MergeLevel = 0; // a hero's is not used
};
BOOST_DESCRIBE_STRUCT(UnitWaveConfig, (), (Name, ZoneIndex, Level, MergeLevel))

struct UnitInfo : UnitWaveConfig {
    int WaveIndex = 0;
};

struct WaveConfig {
    int Index = 0;
    std::vector<UnitWaveConfig> Units;
    std::vector<UnitWaveConfig> Heroes;
    std::optional<RewardModel> Reward;
};
BOOST_DESCRIBE_STRUCT(WaveConfig, (), (Index, Units, Heroes, Reward))

/// The waves of a level.
struct LevelConfig {
    std::vector<WaveConfig> Waves;

    // Worked out by Init. The maps are keyed by a wave's Index.
    int WavesCount = 0;
    OrderedMap<int, std::vector<UnitInfo>> UnitsWithPositions;
    OrderedMap<int, std::vector<UnitInfo>> HeroesWithPositions;

    void Init();
};
BOOST_DESCRIBE_STRUCT(LevelConfig, (), (Waves))

/// The root of a level file.
struct LevelFile {
    Ember::LevelConfig LevelConfig;
};
BOOST_DESCRIBE_STRUCT(LevelFile, (), (LevelConfig))

/// Also runs LevelConfig::Init.
void ReadJson(const JsonValue& json, LevelFile& file);

} // namespace Ember
