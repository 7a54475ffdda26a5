#pragma once

#include "Engine/Base/Cancellation.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Task.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Ember {

class Animator;
class Image;
class TextLabel;
struct Sprite;

enum class CoreEventType { FireplaceEvent, StatueEvent, CaveEvent, AlchemistEvent };

/// Something met on the way, which acts when it is chosen and again when it is chosen a second time.
class CoreBaseEvent : public Component {
public:
    struct Parts {
        Handle<Animator> Skeleton;
        Handle<TextLabel> Text;
    };

    CoreBaseEvent(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {}

    void Init(std::string text);
    /// Another figure plays from now on, starting from its rest pose.
    void SetSkeletonData(Animator& skeleton);

    /// Each ends when its act has.
    virtual Task<> OnSelect(CancellationToken) { return {}; }
    virtual Task<> OnSecondSelect(CancellationToken) { return {}; }
    virtual void OnStartBattle() {}

protected:
    Task<> Wait(float seconds, CancellationToken token) const;

    Parts _parts;
};

/// An enemy who plays a clip for each choice, and makes way for the real one when the fight starts.
class CoreEnemyEvent : public CoreBaseEvent {
public:
    CoreEnemyEvent(Node& node, Parts parts, std::string selectClip, std::string secondSelectClip)
        : CoreBaseEvent(node, std::move(parts)),
          _selectClip(std::move(selectClip)),
          _secondSelectClip(std::move(secondSelectClip)) {}

    Task<> OnSelect(CancellationToken token) override { return Play(_selectClip, std::move(token)); }
    Task<> OnSecondSelect(CancellationToken token) override { return Play(_secondSelectClip, std::move(token)); }
    void OnStartBattle() override;

private:
    Task<> Play(const std::string& clip, CancellationToken token);

    std::string _selectClip;
    std::string _secondSelectClip;
};

/// A chest that shows what it really is when it is chosen.
class CoreMimicEvent : public CoreBaseEvent {
public:
    CoreMimicEvent(Node& node, Parts parts, Image& picture, std::shared_ptr<const Sprite> selected);

    Task<> OnSelect(CancellationToken token) override;

private:
    Handle<Image> _picture;
    std::shared_ptr<const Sprite> _selectedSprite;
};

/// Plays a row of clips for each choice, with effects shown meanwhile.
class CoreSkeletalEvent : public CoreBaseEvent {
public:
    struct Act {
        std::vector<std::string> Clips; // of several, the last loops
        std::vector<Handle<Node>> Effects;
    };

    CoreSkeletalEvent(Node& node, Parts parts, Act select, Act secondSelect);

    Task<> OnSelect(CancellationToken token) override;
    Task<> OnSecondSelect(CancellationToken token) override;

private:
    Task<> RunAnimations(Act act, CancellationToken token);

    Act _select;
    Act _secondSelect;
};

/// Names the enemy template that goes with a scene event. Nothing reads it.
class CoreEnemyWrapper : public Component {
public:
    CoreEnemyWrapper(Node& node, std::string enemy) : Component(node), Enemy(std::move(enemy)) {}

    std::string Enemy;
};

} // namespace Ember
