#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Roster.h"

#include <optional>

namespace Ember {

class Camera;

/// A view that the real camera takes while this one has the highest priority.
class VirtualCamera : public Enrolled<VirtualCamera> {
public:
    explicit VirtualCamera(Node& node) : Enrolled(node) {}

    int Priority = 0;
    float FieldOfView = 40.0f;
    /// The move from the view before to this one. It is a cut when either of the two has 0.
    float BlendSeconds = 0.8f;
    /// While it is set, the view stands at `FollowOffset` from it.
    Handle<Node> Follow;
    Vec3 FollowOffset{0.0f};
    /// How much wider the field of view is at 9:16 than at 9:20. A HUD of the canvas's width takes a larger share of a
    /// shorter screen, so a view framed for 9:20 must widen to keep what it shows clear of the HUD.
    float ShortScreenWidening = 1.0f;
    /// Degrees that the view looks further down at 9:16 than at 9:20, which lifts what it shows up the screen: away
    /// from a HUD at the bottom that is taller than the one at the top.
    float ShortScreenTilt = 0.0f;
};

/// Moves a camera to the virtual camera of highest priority; among equals the one in charge stays.
class CameraDirector : public WorldSystem {
public:
    explicit CameraDirector(Camera& camera);

    bool IsBlending() const { return _blendLeft > 0.0f; }

    // Before the late update, so that what follows the scene on the screen is placed with this step's view.
    void OnAnimate(float deltaTime) override;

private:
    struct Shot {
        Vec3 Position;
        Quat Rotation;
        float FieldOfView;
    };

    static Shot ShotOf(const VirtualCamera& view);

    Handle<Camera> _camera;
    Handle<VirtualCamera> _inCharge;
    Shot _blendStart{};
    float _blendLeft = 0.0f; // share
};

} // namespace Ember
