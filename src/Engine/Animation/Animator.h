#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Event.h"
#include "Engine/Scene/Component.h"

#include <deque>
#include <map>
#include <memory>

namespace Ember {

class Model;
class ModelRenderer;

struct ClipOptions {
    bool Loop = false;       // a clip that does not loop holds its last pose
    int Track = 0;           // the highest track that has a clip poses the model
    float MixSeconds = 0.1f; // the fade from the pose before
    float Speed = 1.0f;
};

/// Plays a model's clips on engine time. Only the clocks advance each step; bones are posed when someone looks.
class Animator : public Component {
public:
    Animator(Node& node, ModelRenderer& target);

    float TimeScale = 1.0f;
    /// With the clip's name, whenever a clip ends or a loop comes round.
    Event<const std::string&> Completed;

    bool HasClip(std::string_view name) const { return Rig().FindClip(name) != nullptr; }
    /// Seconds; 0 for an unknown clip.
    float ClipLength(std::string_view name) const;

    /// Starts the clip and drops what its track had queued. An unknown clip changes nothing and gives false.
    bool Play(std::string_view name, const ClipOptions& options = {});
    /// Plays it when the clips before it on the track have completed.
    bool Queue(std::string_view name, const ClipOptions& options = {});
    /// Ends the track's clips without completing them.
    void ClearTrack(int track = 0);

    /// Empty when the track has no clip.
    std::string_view CurrentClip(int track = 0) const;
    float Time(int track = 0) const;
    void Seek(float seconds, int track = 0);

    /// The model-space transform of every bone, good until the next call.
    std::span<const Mat4> Pose() const;
    /// In the world; nothing for an unknown bone.
    std::optional<Vec3> BonePosition(std::string_view name) const;

private:
    struct Entry {
        const AnimationClip* Clip = nullptr;
        ClipOptions Options;
        float Time = 0.0f;
    };

    struct Track {
        Entry Current;
        Entry Previous; // stands still while it fades
        float MixLeft = 0.0f;
        bool IsHolding = false;
        std::deque<Entry> Queued;

        void Start(const Entry& entry);
        /// Gives the clip that completed, if one did.
        const AnimationClip* Advance(float seconds);
    };

    void OnUpdate(float deltaTime) override;
    const Skeleton& Rig() const;

    std::shared_ptr<const Model> _model;
    std::map<int, Track> _tracks;
    mutable std::vector<BonePose> _pose;
    mutable std::vector<BonePose> _fadingPose;
    mutable std::vector<Mat4> _transforms;
};

} // namespace Ember
