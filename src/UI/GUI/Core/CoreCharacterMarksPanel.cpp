/*
 * Draws the marks and the sell button at the positions it is given, without knowing about the
 * battle's phases or selection. The panel makes each mark from a template and fills in level,
 * background and icon once; afterwards the caller moves, scales and highlights the mark directly.
 * PositionOf supplies the coordinates that MoveTo and the sell button's Show expect.
 */
#include "UI/GUI/Core/CoreCharacterMarksPanel.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Model/UnitConfigs.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"

#include <algorithm>

namespace Ember {

void GroupInfoView::SetLevel(int mergeLevel) {
    _parts.Label.SetText(DigitExtensions::FormatNumber(mergeLevel));
}

void GroupInfoView::SetIcon(std::shared_ptr<const Sprite> icon) {
    // The null test has to precede the move, which leaves `icon` empty.
    _parts.Icon.SetEnabled(icon != nullptr);
    _parts.Icon.Picture = std::move(icon);
}

void GroupInfoView::SetBackground(std::shared_ptr<const Sprite> background) {
    _parts.Background.Picture = std::move(background);
}

void GroupInfoView::MoveTo(Vec2 position) {
    RectOf(GetNode()).AnchoredPosition = position;
}

void GroupInfoView::FitBetween(Vec2 spacing) {
    // The tighter direction decides: with a room of (100, 80) and a spacing of (80, 72) the ratios
    // are 0.8 and 0.9, so the scale is 0.8. Wider spacing stops at 1.
    const float scale = std::min({1.0f, spacing.x / _parts.Room.x, spacing.y / _parts.Room.y});
    // Nothing to go by while the camera shows the field at no size.
    if (!(scale > 0.0f))
        return;
    // The caller fits each mark in each late step, so an unchanged scale is not set again.
    if (GetNode().LocalScale() != Vec3(scale, scale, 1.0f))
        GetNode().SetLocalScale(Vec3(scale, scale, 1.0f));
}

CoreUnitSellButton::CoreUnitSellButton(Node& node, Button& button, TextLabel& price) : Component(node), _price(price) {
    Keep(button.Clicked.Subscribe([this] {
        if (_clickCallback)
            _clickCallback();
    }));
    Hide();
}

void CoreUnitSellButton::Show(Vec2 position, int price) {
    RectTransform& rect = RectOf(GetNode());
    // The farthest the button's centre may go from the panel's middle: in a panel 1000 wide, a
    // button 200 wide gets 400, and an x of 450 becomes 400. The button must not be wider than its
    // parent, as std::clamp needs its lower limit not to exceed the upper.
    const float reach = (RectOf(*GetNode().Parent()).Size().x - rect.Size().x) / 2.0f;
    rect.AnchoredPosition = {std::clamp(position.x, -reach, reach), position.y};
    _price.SetText(DigitExtensions::FormatNumber(price));
    GetNode().SetActive(true);
}

// The level and icon are read only here, so a mark does not follow later changes to its group.
GroupInfoView& CoreCharacterMarksPanel::AddToGroup(const DeploymentGroup& group, const IUnit& config) {
    auto& mark = _parts.Mark.Instantiate(_parts.Marks).Get<GroupInfoView>();
    mark.SetLevel(group.MergeLevel);
    mark.SetBackground(_parts.SpritesForLevels(group.MergeLevel, config.Rarity));
    mark.SetIcon(GetIconByType(group.UpgradeType));
    return mark;
}

std::shared_ptr<const Sprite> CoreCharacterMarksPanel::GetIconByType(UpgradeType type) const {
    const auto icon = _parts.AttackIcons.find(type);
    return icon != _parts.AttackIcons.end() ? icon->second : nullptr;
}

// Only the alpha changes; the node stays active and its marks stay in place.
void CoreCharacterMarksPanel::SetVisible(bool isVisible) {
    _parts.Content.Alpha = isVisible ? 1.0f : 0.0f;
}

Vec2 CoreCharacterMarksPanel::PositionOf(Vec2 screenPoint) const {
    return RectOf(_parts.Marks).ScreenToLocal(screenPoint);
}

} // namespace Ember
