#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Node.h"

namespace Ember {

class Canvas;
class Image;
class Slider;
class TextLabel;
struct Sprite;

/// The icon of a buff on a health bar, with the turns that it has left.
class HealthBarBuff : public Component {
public:
    static constexpr int LongestShown = 30;

    HealthBarBuff(Node& node, Image& icon, TextLabel& count) : Component(node), _icon(icon), _countText(count) {}

    void Init(int duration, std::shared_ptr<const Sprite> icon);
    /// No number for a buff that is over or as good as endless.
    void UpdateDuration(int duration);

private:
    Image& _icon;
    TextLabel& _countText;
};

/// One character's health, shield and rage, for a fight in turns.
class EnemyHealthBar : public Component {
public:
    struct Colours {
        Color Health;
        Color Rage;
    };

    struct Parts {
        Slider& Health;
        Slider& Shield;
        Slider& Rage;
        Image& HealthFill;
        Image& RageFill;
        TextLabel& HpText;
        TextLabel& ShieldText;
        std::vector<Node*> RageFullEffects;
        Colours Player;
        Colours Enemy;
    };

    /// Amounts, and the shares of their bars that they fill.
    struct Values {
        float Hp = 0.0f;
        float HpFill = 0.0f;
        float Shield = 0.0f;
        float ShieldFill = 0.0f;
        float RageFill = 0.0f;
    };

    EnemyHealthBar(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {}

    OrderedMap<std::string, Handle<HealthBarBuff>> Buffs;

    void Init(bool isEnemy, bool hasRage);
    /// An unhurt enemy shows no bar. A shield's number takes the place of the health's.
    void ChangeValue(const Values& values);
    /// Parks the bar out of sight, without its buffs.
    void Reset();

private:
    Parts _parts;
    bool _isEnemy = false;
};

/// The canvas that such bars are put on.
struct HealthBarCanvas : Component {
    using Component::Component;

    Handle<Canvas> BarCanvas;
    Handle<EnemyHealthBar> HealthBar;
};

} // namespace Ember
