#pragma once

#include "Core/View/BaseUIController.h"

namespace Ember {

class IUserController;
class LevelData;
class LocationController;
class TextLabel;

/// The number of one wave.
struct CoreLevelWaveIcon {
    Node& Root;
    TextLabel& WaveText;
};

/// Names the location, and shows the present wave between those before and those still to come.
class CoreLevelWavesProgressBar : public BaseUIController {
public:
    struct Parts {
        TextLabel& LocationText;
        Node& Waves;
        CoreLevelWaveIcon CurrentWave;
        std::vector<CoreLevelWaveIcon> LeftWaves, RightWaves; // each from left to right
    };

    CoreLevelWavesProgressBar(Node& node, Parts parts, const LevelData& level, IUserController& users,
                              const LocationController& locations);

    Task<> Show() override;
    Task<> Hide() override;

    /// A boss fight has no waves to count.
    void SetBossProgressbar() { _parts.Waves.SetActive(false); }

private:
    void WaveChanged(int waveIndex);

    Parts _parts;
    const LevelData& _level;
    IUserController& _users;
    const LocationController& _locations;
    int _maxWaves = 0;
    Subscription _wave;
};

} // namespace Ember
