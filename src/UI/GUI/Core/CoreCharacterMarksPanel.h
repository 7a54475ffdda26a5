#pragma once

#include "Core/View/BaseUIController.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/View/DeploymentGroupView.h"

#include <map>

namespace Ember {

struct IUnit;

/// A group's mark: its merge level and class, and a glow while it can be merged.
class GroupInfoView : public Component {
public:
    struct Parts {
        TextLabel& Label;
        Image& Icon;
        Image& Background;
        Node& Highlight;
        Vec2 Room; // that the mark needs to keep clear of the marks beside it and before it, in reference pixels
    };

    GroupInfoView(Node& node, const Parts& parts) : Component(node), _parts(parts) {}

    void SetLevel(int mergeLevel);
    void SetIcon(std::shared_ptr<const Sprite> icon);
    void SetBackground(std::shared_ptr<const Sprite> background);
    /// An anchored position in the panel.
    void MoveTo(Vec2 position);
    /// Scales the mark down, never up, to keep clear of those of squares that stand `spacing` apart in the panel,
    /// across and up it.
    void FitBetween(Vec2 spacing);
    void SetHighlightActive(bool isActive) { _parts.Highlight.SetActive(isActive); }
    bool IsHighlighted() const { return _parts.Highlight.IsActive(); }

private:
    Parts _parts;
};

/// The button that sells the selected group. It starts hidden.
class CoreUnitSellButton : public Component {
public:
    CoreUnitSellButton(Node& node, Button& button, TextLabel& price);

    void Init(std::function<void()> onClick) { _clickCallback = std::move(onClick); }
    /// At an anchored position in the panel, moved in as far as it would stick out at a side.
    void Show(Vec2 position, int price);
    void Hide() { GetNode().SetActive(false); }

private:
    TextLabel& _price;
    std::function<void()> _clickCallback;
};

/// Holds the marks of the player's groups and the sell button.
class CoreCharacterMarksPanel : public BaseUIController {
public:
    struct Parts {
        CanvasGroup& Content;
        Node& Marks;
        NodeTemplate Mark;
        std::map<UpgradeType, std::shared_ptr<const Sprite>> AttackIcons;
        LevelSprites SpritesForLevels;
        CoreUnitSellButton& SellButton;
    };

    CoreCharacterMarksPanel(Node& node, Parts parts) : BaseUIController(node), _parts(std::move(parts)) {}

    GroupInfoView& AddToGroup(const DeploymentGroup& group, const IUnit& config);
    /// None for a class without an icon.
    std::shared_ptr<const Sprite> GetIconByType(UpgradeType type) const;
    CoreUnitSellButton& SellButton() const { return _parts.SellButton; }
    void SetVisible(bool isVisible);
    /// The anchored position of a point of the screen.
    Vec2 PositionOf(Vec2 screenPoint) const;

private:
    Parts _parts;
};

} // namespace Ember
