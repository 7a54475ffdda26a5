/*
 * Fills a cell from a reward and adds the cell's entrance to a caller's sequence.
 */
#include "Core/Rewards/RewardWindowObject.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Rewards/RewardController.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember {

void RewardWindowObject::Init(const IReward& reward, const RewardController& rewards) {
    _parts.Amount.SetText((_parts.UseX ? "x" : "") + DigitExtensions::FormatNumber(reward.Value()));
    // Icon and Description may be null, in which case the cell shows just the amount.
    if (_parts.Icon)
        _parts.Icon->Picture = rewards.GetSpriteForReward(reward);
    if (_parts.Description)
        _parts.Description->SetText(reward.GetVisualNameKey());
}

void RewardWindowObject::MakeShowAnimation(const Sequence& sequence, float offset) {
    constexpr float duration = 0.15f;
    // Both tweens start at the same offset, so fade and growth run together; OutBack takes the
    // scale a little past 1 before it settles.
    sequence.Insert(offset, TweenFade(_parts.Group, 1.0f, duration).From(0.0f))
        .Insert(offset, TweenScale(GetNode(), 1.0f, duration).From(0.7f).SetEase(Ease::OutBack));
}

} // namespace Ember
