#pragma once

#include "Engine/Animation/Animator.h"

namespace Ember {

class ISoundManager;
class LevelData;

/// A reward figure of the battle scene: it knows the sound service, the level and its own animation, and does nothing
/// with them yet.
class CoreReward : public Component {
public:
    CoreReward(Node& node, ISoundManager& sound, LevelData& level, Animator* animation = nullptr)
        : Component(node), _sound(sound), _level(level), _animation(animation) {}

private:
    [[maybe_unused]] ISoundManager& _sound;
    [[maybe_unused]] LevelData& _level;
    Handle<Animator> _animation;
};

} // namespace Ember
