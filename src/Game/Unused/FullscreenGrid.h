#pragma once

#include "Engine/Base/Math.h"

namespace Ember {

/// A grid of reference on the ground, for laying out a scene. No rule reads it.
struct FullscreenGrid {
    Vec3 Origin{0.0f}; // in cells
    int Width = 21;
    int Height = 21;
    float CellSize = 1.0f;

    Vec3 GetWorldPosition(int x, int y) const { return (Vec3(Origin.x, 0, Origin.z) + Vec3(x, 0, y)) * CellSize; }
    Vec3 GetCellCenterWorldPosition(int x, int y) const {
        return GetWorldPosition(x, y) + Vec3(0.5f, 0, 0.5f) * CellSize;
    }
};

} // namespace Ember
