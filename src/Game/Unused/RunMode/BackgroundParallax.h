#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

#include <vector>

namespace Ember {

class RectTransform;

/// One strip of the background.
struct ParallaxLayer {
    Handle<RectTransform> Picture;
    float ParallaxFactor = 1.0f;
    float StartXSize = 0.0f; // the picture's width when the background was laid out
    float StartHalfXSize = 0.0f;
};

/// A background of wide strips, each starting one screen to the left. It shakes, one shake at a time.
class BackgroundParallax : public Component {
public:
    BackgroundParallax(Node& node, std::vector<ParallaxLayer> layers, float screenWidth);

    const std::vector<ParallaxLayer>& Layers() const { return _layers; }

    void Shake();
    /// Deeper, and swelling a little.
    void StrongShake();

private:
    void AppendDip(float depth);

    std::vector<ParallaxLayer> _layers;
    Sequence _shake;
};

} // namespace Ember
