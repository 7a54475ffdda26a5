/*
 * After the frame's updates, projects the target's position plus offset to the screen; without a
 * target the rectangle stays put.
 */
#include "Core/Utils/ScreenFollower.h"

#include "Core/Cameras/VirtualCameraManager.h"
#include "Engine/Ui/RectTransform.h"

namespace Ember {

void ScreenFollower::OnLateUpdate(float) {
    if (_target)
        RectOf(GetNode()).SetScreenPosition(Vec2(_cameras.GetScreenPosition(_target->Position() + _offset)));
}

} // namespace Ember
