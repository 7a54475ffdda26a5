/*
 * Each track runs its own clip clock, and `OnUpdate` moves those clocks without touching a bone.
 * `Advance` reports a clip that reached its end, and the names are raised as events once all
 * tracks have moved. Posing happens on demand: `Pose` samples the highest track, blends in the
 * clip it replaced while the mix lasts, and resolves the result into buffers that later calls
 * reuse. A track enters the map only through `Play`, which starts a clip on it at once, so a track
 * that exists has a current clip.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Render/ModelRenderer.h"

#include <algorithm>
#include <cmath>

namespace Ember {

void Animator::Track::Start(const Entry& entry) {
    Previous = std::exchange(Current, entry);
    // The first clip on a track has nothing to fade from and shows in full at once.
    MixLeft = Previous.Clip ? entry.Options.MixSeconds : 0.0f;
    IsHolding = false;
}

const AnimationClip* Animator::Track::Advance(float seconds) {
    MixLeft = std::max(0.0f, MixLeft - seconds);
    Current.Time += seconds * Current.Options.Speed;
    const AnimationClip* clip = Current.Clip;
    if (Current.Time < clip->Length)
        return nullptr;

    // Read before `Start` clears it. A held clip has been reported already, so it must not
    // complete again when a queued clip takes over.
    const bool wasHolding = IsHolding;
    if (!Queued.empty()) {
        // `Start` gets a reference into the queue, so the entry may be popped only after it is
        // copied.
        Start(Queued.front());
        Queued.pop_front();
    } else if (Current.Options.Loop && clip->Length > 0.0f) {
        // Keeps the overshoot: 1.25 s into a 1 s clip goes on at 0.25 s. A step that spans several
        // rounds still reports one completion. A clip of zero length holds instead, as `fmod` by
        // zero gives NaN.
        Current.Time = std::fmod(Current.Time, clip->Length);
    } else {
        Current.Time = clip->Length;
        IsHolding = true;
    }
    return wasHolding ? nullptr : clip;
}

// Sharing the model keeps its skeleton alive, which the tracks point into with raw clip pointers.
// The model must already be owned by a `shared_ptr`.
Animator::Animator(Node& node, ModelRenderer& target) : Component(node), _model(target.GetModel().shared_from_this()) {
    target.Poser = this;
}

float Animator::ClipLength(std::string_view name) const {
    const AnimationClip* clip = Rig().FindClip(name);
    return clip ? clip->Length : 0.0f;
}

bool Animator::Play(std::string_view name, const ClipOptions& options) {
    const AnimationClip* clip = Rig().FindClip(name);
    if (!clip)
        return false;
    Track& track = _tracks[options.Track];
    track.Queued.clear();
    track.Start({clip, options});
    return true;
}

bool Animator::Queue(std::string_view name, const ClipOptions& options) {
    const auto track = _tracks.find(options.Track);
    const AnimationClip* clip = Rig().FindClip(name);
    if (!clip || track == _tracks.end())
        return Play(name, options);
    track->second.Queued.push_back({clip, options});
    return true;
}

void Animator::ClearTrack(int track) {
    _tracks.erase(track);
}

std::string_view Animator::CurrentClip(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? std::string_view() : found->second.Current.Clip->Name;
}

float Animator::Time(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? 0.0f : found->second.Current.Time;
}

void Animator::Seek(float seconds, int track) {
    if (const auto found = _tracks.find(track); found != _tracks.end()) {
        found->second.Current.Time = seconds;
        // Lets a clip that was held at its end complete again.
        found->second.IsHolding = false;
    }
}

std::span<const Mat4> Animator::Pose() const {
    const Skeleton& rig = Rig();
    // `Sample` takes the number of bones from the size of the buffer, so it has to match the rig.
    _pose.resize(rig.Bones.size());
    if (_tracks.empty()) {
        std::ranges::transform(rig.Bones, _pose.begin(), &Bone::Rest);
    } else {
        const Track& track = _tracks.rbegin()->second;
        track.Current.Clip->Sample(track.Current.Time, _pose);
        if (track.MixLeft > 0.0f) {
            _fadingPose.resize(_pose.size());
            track.Previous.Clip->Sample(track.Previous.Time, _fadingPose);
            // The old pose's share falls towards 0: with 0.025 s left of a 0.1 s mix it is 0.25.
            // `MixLeft` starts out as `MixSeconds`, so while it is positive the divisor is too.
            for (std::size_t bone = 0; bone < _pose.size(); ++bone)
                _pose[bone] =
                    BonePose::Mix(_pose[bone], _fadingPose[bone], track.MixLeft / track.Current.Options.MixSeconds);
        }
    }
    _transforms.resize(_pose.size());
    rig.Resolve(_pose, _transforms);
    return _transforms;
}

std::optional<Vec3> Animator::BonePosition(std::string_view name) const {
    const std::optional<std::size_t> bone = Rig().FindBone(name);
    // Column 3 of the matrix is its translation, the bone's origin in model space.
    return bone ? std::optional(GetNode().TransformPoint(Pose()[*bone][3])) : std::nullopt;
}

void Animator::OnUpdate(float deltaTime) {
    // Announced after the walk: a handler may change the tracks.
    std::vector<const AnimationClip*> completed;
    for (auto& [index, track] : _tracks) {
        const AnimationClip* clip = track.Advance(deltaTime * TimeScale);
        if (clip && Completed.HasHandlers())
            completed.push_back(clip);
    }
    // These pointers lead into the model, not into the tracks, so they outlast a handler that
    // clears a track.
    for (const AnimationClip* clip : completed)
        Completed.Raise(clip->Name);
}

const Skeleton& Animator::Rig() const {
    return _model->Rig();
}

} // namespace Ember
