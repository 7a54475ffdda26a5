#pragma once

#include "Core/Model/UnitKinds.h"
#include "Engine/Scene/Collider.h"
#include "Game/Gameplay/Model/BattleTypes.h"

#include <functional>
#include <optional>

namespace Ember {

class Button;
class Camera;
class Image;
class TextLabel;
struct Finger;
struct Sprite;
struct SystemModel;

/// The badge of a group, by its merge level (from 1) and its unit's rarity.
using LevelSprites = std::function<std::shared_ptr<const Sprite>(int mergeLevel, Rarity rarity)>;

/// Carries the views of a group's units, and reports what a finger does to it during deployment. The rules decide
/// what comes of that.
class DeploymentGroupView : public Component {
public:
    static constexpr float DragThreshold = 10.0f; // screen pixels

    struct Parts {
        BoxCollider& Collider;
        Node& Highlight;
        Node& AttackRange; // 1 across
        Node& Hud;         // faces the camera
        Node& DeploymentHud;
        Image& LevelIcon;
        TextLabel& LevelText;
        Node& SellLayout;
        TextLabel& SellPrice;
        Button& SellButton;
        LevelSprites SpritesForLevels;
        std::shared_ptr<const Sprite> HeroSprite;
    };

    DeploymentGroupView(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {}

    void Init(LevelData& level, Camera& camera, const SystemModel& model, GroupPtr group);
    /// Goes back to the zone that its group stands on.
    void MoveGroupToZone();
    void SetHighlightActive(bool isActive);
    /// Ends its drag and selection, and takes no more input: the group has left the field, or the wave begins.
    void LetGo();

    bool IsSelected() const { return _isSelected; }

private:
    void OnLateUpdate(float deltaTime) override;

    void ShowPlayerHud(const SystemModel& model);
    void ListenToFingers();
    void OnFingerDown(const Finger& finger);
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void OnFingerTap(const Finger& finger);
    void EndDrag(std::optional<int> zoneId);
    void SetSelected(bool isSelected);
    bool IsFingerOnGroup(const Finger& finger) const;
    std::optional<RayHit> HitUnder(const Finger& finger, LayerMask mask) const;

    Parts _parts;
    LevelData* _level = nullptr;
    Handle<Camera> _camera;
    GroupPtr _group;
    std::optional<int> _activeFinger;
    bool _isDragging = false;
    bool _isSelected = false;
    Subscriptions _fingerEvents;
};

} // namespace Ember
