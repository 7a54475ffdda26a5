#pragma once

#include "Core/Statistic/FirstStageStatisticController.h"

namespace Ember {

class IDevice;

/// Reports the device that the game runs on.
class StatisticCapabilitiesController : FirstStageStatisticController {
public:
    StatisticCapabilitiesController(StatisticContext context, const IDevice& device)
        : FirstStageStatisticController(context), _device(device) {}

    void SendCapabilities();

private:
    const IDevice& _device;
};

} // namespace Ember
