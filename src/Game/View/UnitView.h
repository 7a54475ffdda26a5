#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Gameplay/Model/BattleTypes.h"

namespace Ember {

class Animator;
class ModelRenderer;

/// View templates by the names that the configuration gives them.
using UnitDictionary = OrderedMap<std::string, NodeTemplate>;

/// Plays a character's clips by name.
class ViewAnimator : public Component {
public:
    ViewAnimator(Node& node, Animator& animator, bool skillLoops);

    /// An unknown name plays nothing. "Idle" lets a blow that has landed follow through first.
    void SetAnimation(const std::string& name);
    /// Jumps to a random moment of the clip.
    void SetRandomTime();
    /// Times "Attack" so that its blow lands after this many seconds.
    void SetWindUp(float seconds) { _windUp = seconds; }
    void SetTimeScale(float scale);

    const std::string& CurrentAnimationName() const { return _currentAnimationName; }

private:
    Animator& _animator;
    bool _skillLoops;
    float _windUp = 0.0f;
    std::string _currentAnimationName;
};

/// Shows one unit or hero.
class UnitView : public Component {
public:
    struct Parts {
        ModelRenderer& Body;
        ViewAnimator& Animator;
    };

    UnitView(Node& node, const Parts& parts) : Component(node), _parts(parts) {}

    /// Raised when the view is destroyed.
    Event<> DestroyAction;

    /// Takes the unit's place, and flashes whenever it is hit.
    void SetModel(Unit& unit);
    /// Moves to where its unit stands now.
    void Place();
    const UnitPtr& GetUnit() const { return _unit; }
    ViewAnimator& GetAnimator() const { return _parts.Animator; }

    /// Sinks into the ground and stays there.
    void DieAnimation();

private:
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override { DestroyAction.Raise(); }

    Parts _parts;
    UnitPtr _unit;
};

/// Lowers a node by 3 units over 2 s of engine time.
void SinkIntoGround(Node& node);

} // namespace Ember
