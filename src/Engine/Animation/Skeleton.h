#pragma once

#include "Engine/Base/Math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ember {

/// Where a bone stands relative to its parent.
struct BonePose {
    Vec3 Position{0.0f};
    Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 Scale{1.0f};

    Mat4 Matrix() const;
    static BonePose Mix(const BonePose& from, const BonePose& to, float share);
};

struct Bone {
    std::string Name;
    int Parent = -1; // always before this bone in the skeleton
    BonePose Rest;
    Mat4 InverseBind{1.0f};
};

/// A movement of a whole skeleton, sampled at even intervals so that playing it needs no search.
struct AnimationClip {
    std::string Name;
    float Length = 0.0f;          // seconds
    std::size_t FrameCount = 0;   // at least two: the first at 0, the last at Length
    std::vector<BonePose> Frames; // frame by frame, every bone in each

    /// A time beyond either end gives that end.
    void Sample(float time, std::span<BonePose> pose) const;
};

/// The bones of a model and the clips that move them.
struct Skeleton {
    static constexpr std::size_t MaxBones = 32;

    std::vector<Bone> Bones;
    std::vector<AnimationClip> Clips;
    Mat4 Base{1.0f}; // the parent of the root bones, in model space

    const AnimationClip* FindClip(std::string_view name) const;
    std::optional<std::size_t> FindBone(std::string_view name) const;

    /// The model-space transform of every bone in a pose.
    void Resolve(std::span<const BonePose> pose, std::span<Mat4> transforms) const;
};

} // namespace Ember
