/*
 * Lays the strips out once on construction, then plays shakes as tween sequences on the
 * background's own node. Both kinds of shake share one sequence, and a call made while it is
 * active is dropped.
 */
#include "Game/Unused/RunMode/BackgroundParallax.h"

#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/RectTransform.h"

namespace Ember {
namespace {

constexpr float Beat = 0.1f;

} // namespace

BackgroundParallax::BackgroundParallax(Node& node, std::vector<ParallaxLayer> layers, float screenWidth)
    : Component(node), _layers(std::move(layers)) {
    for (ParallaxLayer& layer : _layers) {
        layer.StartXSize = layer.Picture->Size().x;
        layer.StartHalfXSize = 0.5f * layer.StartXSize;
        // A 3000 wide picture on a 1080 wide screen gets x = 1500 - 1080 = 420.
        layer.Picture->AnchoredPosition.x = layer.StartHalfXSize - screenWidth;
    }
}

void BackgroundParallax::Shake() {
    if (_shake.IsActive())
        return;
    _shake = Tweens::Of(*this).NewSequence(*this);
    AppendDip(10.0f);
}

void BackgroundParallax::StrongShake() {
    if (_shake.IsActive())
        return;
    // Read only when no shake is active, so a half-swollen scale is never taken for the resting
    // one.
    const float scale = GetNode().LocalScale().x;
    _shake = Tweens::Of(*this).NewSequence(*this);
    _shake.Append(TweenScale(GetNode(), 1.05f * scale, Beat).SetEase(Ease::InOutSine));
    AppendDip(20.0f);
    _shake.Append(TweenScale(GetNode(), scale, Beat).SetEase(Ease::InOutSine));
}

void BackgroundParallax::AppendDip(float depth) {
    // The resting height, to which the second move returns exactly.
    const float y = GetNode().LocalPosition().y;
    _shake.Append(TweenLocalMoveY(GetNode(), y - depth, Beat).SetEase(Ease::InOutSine));
    _shake.Append(TweenLocalMoveY(GetNode(), y, Beat).SetEase(Ease::InOutSine));
}

} // namespace Ember
