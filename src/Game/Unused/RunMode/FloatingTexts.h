#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Game/Gameplay/Level/CombatRecords.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Ember {

class CanvasGroup;
class Image;
class TextLabel;

/// A panel that shows what it is given one by one, with a pause after each.
template <class Item>
class PacedPanel : public Component {
protected:
    PacedPanel(Node& node, float delayBetweenTexts) : Component(node), _delayBetweenTexts(delayBetweenTexts) {}

    void Enqueue(Item item) { _taskQueue.push_back(std::move(item)); }
    virtual void ShowTextInternal(const Item& item) = 0;

private:
    void OnUpdate(float deltaTime) override {
        if (_delayTimer > 0.0f)
            _delayTimer -= deltaTime;
        if (_delayTimer > 0.0f || _taskQueue.empty())
            return;
        const Item item = std::move(_taskQueue.front());
        _taskQueue.pop_front();
        _delayTimer = _delayBetweenTexts;
        ShowTextInternal(item);
    }

    std::deque<Item> _taskQueue;
    float _delayBetweenTexts;
    float _delayTimer = 0.0f;
};

enum class DamageType { Normal, Crit, Rage };

struct DamageLook {
    Color Tint;
    float FontSize = 0.0f;
};

/// One damage number, which rises and fades.
class EnemyDamage : public Component {
public:
    EnemyDamage(Node& node, TextLabel& text);

    /// Starts over if it is still playing.
    void Play(const DamageInfo& damage, const DamageLook& look);

private:
    TextLabel& _text;
    CanvasGroup& _group;
    Sequence _animation;
};

/// Shows damage numbers on a few items, which it takes in turn whether or not they are done.
class DamagePanel : public PacedPanel<DamageInfo> {
public:
    struct Parts {
        std::vector<Handle<EnemyDamage>> Items;
        std::map<DamageType, DamageLook> Looks;
    };

    DamagePanel(Node& node, Parts parts) : PacedPanel(node, 0.2f), _parts(std::move(parts)) {}

    void ShowText(DamageInfo damage) { Enqueue(std::move(damage)); }

private:
    void ShowTextInternal(const DamageInfo& damage) override;

    Parts _parts;
    std::size_t _damageIndex = 0;
};

/// One status text with its arrow, which rises and fades.
class StatusItem : public Component {
public:
    struct Parts {
        TextLabel& Text;
        Image& ArrowUp;
        Image& ArrowDown;
    };

    StatusItem(Node& node, const Parts& parts);

    void Play(std::string text, Color tint, bool showArrow, float value);
    bool IsActive() const { return _animation.IsActive(); }

private:
    Parts _parts;
    CanvasGroup& _group;
    Sequence _animation;
};

/// Shows status texts on a few items. A text that finds them all busy is dropped.
class StatusPanel : public PacedPanel<StatusTask> {
public:
    struct Look {
        std::string Term;
        Color Tint;
    };
    struct Parts {
        std::vector<Handle<StatusItem>> Items;
        std::map<ViewStatusType, Look> Looks;
    };

    StatusPanel(Node& node, Parts parts) : PacedPanel(node, 0.5f), _parts(std::move(parts)) {}

    void ShowText(ViewStatusType type, float value) { Enqueue({.ViewStatusType = type, .Value = value}); }

private:
    void ShowTextInternal(const StatusTask& task) override;

    Parts _parts;
};

} // namespace Ember
