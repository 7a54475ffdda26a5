#pragma once

#include "Engine/Scene/Component.h"

namespace Ember {

class ISoundManager;

/// Gives the button on its node a click sound. Add it after the button.
class SoundButton : public Component {
public:
    SoundButton(Node& node, ISoundManager& sound);
};

} // namespace Ember
