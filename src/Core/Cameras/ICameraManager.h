#pragma once

namespace Ember {

class Camera;

/// Gives the camera that draws the scenes, for a view that maps screen points into the world and back.
class ICameraManager {
public:
    virtual ~ICameraManager() = default;

    virtual Camera& MainCamera() const = 0;
};

} // namespace Ember
