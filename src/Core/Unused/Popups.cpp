/*
 * Fills popups while they are scaled to zero and then grows them to full size. Init has to come
 * before Show, since it sets the scale back to zero.
 */
#include "Core/Unused/Popups.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {

void BasePopup::Show() {
    constexpr float Seconds = 0.4f;
    // OutBack runs a little past full size before it settles at 1.
    TweenScale(GetNode(), 1.0f, Seconds).SetEase(Ease::OutBack);
}

void Popup::Init(std::string title, std::string description) {
    _parts.Title.SetText(std::move(title));
    _parts.Description.SetText(std::move(description));
    GetNode().SetLocalScale(0.0f);
}

void RewardPopup::Init(const RewardModel& bundle) {
    _parts.Finder.MakeCells(bundle, _parts.Cells, _rewardController);
    GetNode().SetLocalScale(0.0f);
    // The cells were only just made, so the layout is computed again to give them their places.
    Layout::Rebuild(GetNode());
}

Vec2 PopupPoser::GetPopupPos() const {
    return RectOf(GetNode()).ScreenPosition() + _offset;
}

} // namespace Ember
