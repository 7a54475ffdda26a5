/*
 * Turns stored frames into bone matrices. `Sample` blends the two frames around a time into poses
 * relative to each parent, and `Resolve` chains those poses into model space. Lookups by name are
 * linear scans in which the first match wins.
 */
#include "Engine/Animation/Skeleton.h"

#include <algorithm>

namespace Ember {

Mat4 BonePose::Matrix() const {
    const glm::mat3 turn = glm::mat3_cast(Rotation);
    return {Vec4(turn[0] * Scale.x, 0.0f), Vec4(turn[1] * Scale.y, 0.0f), Vec4(turn[2] * Scale.z, 0.0f),
            Vec4(Position, 1.0f)};
}

// `share` is the weight of `to`. A quaternion and its negative are the same rotation, so a
// negative dot product flips one sign and the blend takes the short way round.
BonePose BonePose::Mix(const BonePose& from, const BonePose& to, float share) {
    // Poses that are mixed lie close together, so a normalised sum is as good as an arc and far cheaper.
    const float towards = glm::dot(from.Rotation, to.Rotation) < 0.0f ? -share : share;
    return {glm::mix(from.Position, to.Position, share),
            glm::normalize(from.Rotation * (1.0f - share) + to.Rotation * towards),
            glm::mix(from.Scale, to.Scale, share)};
}

void AnimationClip::Sample(float time, std::span<BonePose> pose) const {
    const float progress = Length > 0.0f ? std::clamp(time / Length, 0.0f, 1.0f) : 0.0f;
    const float position = progress * static_cast<float>(FrameCount - 1);
    // With 5 frames over 2 s, a time of 0.75 s gives position 1.5, so frames 1 and 2 mix half and
    // half. At the end the position is 4, and the cap picks frames 3 and 4 with a share of 1
    // instead of reading past the last frame.
    const std::size_t frame = std::min(static_cast<std::size_t>(position), FrameCount - 2);
    const std::size_t first = frame * pose.size();
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        pose[bone] = BonePose::Mix(Frames[first + bone], Frames[first + pose.size() + bone],
                                   position - static_cast<float>(frame));
    }
}

const AnimationClip* Skeleton::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(Clips, name, &AnimationClip::Name);
    return clip == Clips.end() ? nullptr : &*clip;
}

std::optional<std::size_t> Skeleton::FindBone(std::string_view name) const {
    const auto bone = std::ranges::find(Bones, name, &Bone::Name);
    if (bone == Bones.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(bone - Bones.begin());
}

void Skeleton::Resolve(std::span<const BonePose> pose, std::span<Mat4> transforms) const {
    for (std::size_t bone = 0; bone < Bones.size(); ++bone) {
        const int parent = Bones[bone].Parent;
        // Parents come first in `Bones`, so the parent's entry is already in model space when it
        // is read here.
        transforms[bone] = (parent < 0 ? Base : transforms[static_cast<std::size_t>(parent)]) * pose[bone].Matrix();
    }
}

} // namespace Ember
