#pragma once

#include "Core/View/BaseUIController.h"

namespace Ember {

class TextLabel;

/// The banner of a won wave, with the roll currency that the next deployment adds.
class CoreCompletedRound : public BaseUIController {
public:
    struct Parts {
        Node &VictoryLayout, &RewardLayout;
        TextLabel &RewardText, &WaveText;
        float Duration; // seconds
    };

    CoreCompletedRound(Node& node, const Parts& parts) : BaseUIController(node), _parts(parts) {}

    /// `wave` counts from 0. The banner does not hide itself: `onClose` is called when it has been seen.
    void Setup(int wave, int reward, std::function<void()> onClose);

private:
    Task<> Linger(std::function<void()> onClose);

    Parts _parts;
};

} // namespace Ember
