#pragma once

#include "Core/Model/Unused/RunModeModels.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"

#include <map>

namespace Ember {

class BaseCoreSceneBehaviour;
class IResourceManager;
class ISceneFlowManager;
class Image;
class TextLabel;
struct NodeTemplate;
struct Sprite;

enum class SkillSpeechBubblePosition { Left, Right, Middle };

/// Where a bubble's pivot and tail sit for one kind of position.
struct SpeechBubblePosition {
    Vec2 PivotPosition{0.5f, 0.0f};
    Vec2 TailPosition{0.0f};
};

/// The name and description of a skill, popped up over its icon.
class SkillSpeechBubble : public Component {
public:
    struct Parts {
        CanvasGroup& Group;
        Image& RarityImage;
        RectTransform& Tail;
        TextLabel &Name, &Description;
        std::map<CardRarity, Color> Rarities;
        std::map<SkillSpeechBubblePosition, SpeechBubblePosition> Positions;
    };

    SkillSpeechBubble(Node& node, Parts parts);

    /// The fifth of a row is on the left, the last on the right. Throws for a rarity or a position without an entry.
    void Init(const CardModel& card, int index, std::string name, std::string description);
    void Show();
    void Hide();
    bool IsShow() const { return _isShow; }

private:
    void Animate(bool show);

    Parts _parts;
    bool _isShow = false, _isPlaying = false;
    Sequence _bubbleSequence;
};

/// The common part of the panel's two kinds of icons: a picture in a rarity frame, and a timer that fills back.
class CoreSkillItemBase : public Component {
public:
    struct Parts {
        Image& Icon;
        Image* Progress = nullptr; // filled while the timer runs
        Node &CommonView, &EpicView, &LegendaryView;
        Button& Click;
        RectTransform& BubbleAnchor;
        Node* ActiveFrame = nullptr; // the active kind's "ready" frame
        TextLabel* Counter = nullptr;
    };

    CoreSkillItemBase(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow);

    /// Throws for a rarity other than common, epic and legendary.
    void Init(const CardModel& card, float timerDuration, std::shared_ptr<const Sprite> icon, int index);
    /// Runs on in real time, and stands still while the battle is paused. 0 keeps the last duration.
    void PlayTimer(float duration);
    void Disable() { GetNode().SetActive(false); }

    const CardModel& Card() const { return _card; }
    float Fill() const;
    bool CanActivate() const { return _canActivate; }

    std::function<void(const CardModel&, CoreSkillItemBase&)> OnTimerCompleted;

protected:
    virtual void Clicked() = 0;
    virtual bool IsActive() const = 0;

    Parts _parts;
    CardModel _card;
    int _index = 0;
    float _timerDuration = 0.0f;
    bool _canActivate = false;

private:
    Task<> Timer();

    ISceneFlowManager& _sceneFlow;
    Subscription _click;
};

/// A skill the player uses: it can be used while its frame shows.
class CoreActiveSkillItem : public CoreSkillItemBase {
public:
    using CoreSkillItemBase::CoreSkillItemBase;

    std::function<void(const CardModel&, RectTransform&, int, bool canActivate)> OnClick;

protected:
    void Clicked() override;
    bool IsActive() const override { return true; }
    void OnDestroy() override;
};

/// A skill that works by itself.
class CorePassiveSkillItem : public CoreSkillItemBase {
public:
    using CoreSkillItemBase::CoreSkillItemBase;

    std::function<void(const CardModel&, RectTransform&, int)> OnClick;

protected:
    void Clicked() override;
    bool IsActive() const override { return false; }
    void OnDestroy() override;
};

/// A skill's icon with a star for each level above the first.
class CoreSkillItem : public Component {
public:
    struct Parts {
        Image& Icon;
        Node &CommonView, &EpicView, &LegendaryView;
        Button& Click;
        RectTransform& BubbleAnchor;
        std::vector<Node*> Stars;
    };

    CoreSkillItem(Node& node, const Parts& parts) : Component(node), _parts(parts) {}

    /// Throws for a rarity other than common, epic and legendary.
    void InitCard(const CardModel& card, std::shared_ptr<const Sprite> icon, int index);
    void ShowStars(const CardModel& card) const;
    void Disable() { GetNode().SetActive(false); }

    std::function<void(const CardModel&, RectTransform&, int)> OnClick;

private:
    Parts _parts;
    CardModel _card;
    int _index = 0;
    Subscription _click;
};

/// The skills the player holds in a battle, as icons, with a bubble for the one tapped.
class CoreSkillsPanel : public BaseUIController {
public:
    struct Parts {
        const NodeTemplate &PassiveItem, &ActiveItem;
        Node &PassiveSkillsRoot, &ActiveSkillsRoot;
        std::vector<SkillSpeechBubble*> Bubbles;
    };

    CoreSkillsPanel(Node& node, const Parts& parts, IResourceManager& resources, ISceneFlowManager& sceneFlow);

    void TakeCard(const CardModel& card);
    /// Throws for a skill that the panel does not hold, and for a card of no use type.
    void RemoveCard(const CardModel& card);

    void HandleActiveSkillClick(const CardModel& card, RectTransform& anchor, int index, bool canActivate);
    void HandlePassiveSkillClick(const CardModel& card, RectTransform& anchor, int index);
    void HandleTap() { HideBubble(); }
    void ShowBubble(const CardModel& card, RectTransform& anchor, int index);
    void HideBubble();

    CoreActiveSkillItem* ActiveItem(const std::string& skillId) const;
    CorePassiveSkillItem* PassiveItem(const std::string& skillId) const;

protected:
    void OnCreated() override;

private:
    Parts _parts;
    IResourceManager& _resources;
    SkillSpeechBubble* _activeBubble = nullptr;
    std::map<std::string, Handle<CorePassiveSkillItem>> _passiveSkills;
    std::map<std::string, Handle<CoreActiveSkillItem>> _activeSkills;
};

} // namespace Ember
