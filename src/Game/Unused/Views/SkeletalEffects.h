#pragma once

#include "Game/VFX/PooledViews.h"

#include <string>
#include <vector>

namespace Ember {

class Animator;
class CharacterSoundData;
enum class AudioClipType;

/// An effect made of animated models, each of which plays the first of the clips whenever the effect is shown.
class SkeletalVfx : public BaseVfx {
public:
    SkeletalVfx(Node& node, std::vector<Animator*> skeletons, std::vector<std::string> animations)
        : BaseVfx(node), _skeletons(std::move(skeletons)), _animations(std::move(animations)) {}

    std::shared_ptr<CharacterSoundData> SoundData;

    /// One of the hit sounds, or no clip.
    AudioClipType GetSound() const;
    void Reset() override;

protected:
    void OnEnable() override { PlayOpening(false); }
    void PlayOpening(bool loop);

    std::vector<Animator*> _skeletons;
    std::vector<std::string> _animations;
};

/// The same, over and over.
class SkeletalLoopVfx : public SkeletalVfx {
public:
    using SkeletalVfx::SkeletalVfx;

private:
    void OnEnable() override { PlayOpening(true); }
};

/// One model with three clips: it opens, loops until it is hidden, and closes.
class SequenceSkeletalVfx : public SkeletalVfx {
public:
    SequenceSkeletalVfx(Node& node, Animator& skeleton, std::vector<std::string> animations)
        : SkeletalVfx(node, {&skeleton}, std::move(animations)) {}

    /// Throws without a third clip.
    void Hide(std::function<void()> onHidden) override;
    /// A closing sequence ends without calling back.
    void Reset() override;

private:
    void OnEnable() override;

    Subscription _closing;
};

} // namespace Ember
