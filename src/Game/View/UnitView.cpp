/*
 * Plays a unit's clips, flashes its body when it is hit and places it in the world. SetModel ties
 * the view to a unit and has to come before Place, which reads that unit; the flash then fades by
 * itself with each update.
 */
#include "Game/View/UnitView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Random.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Gameplay/Model/Unit.h"

namespace Ember {
namespace {

constexpr float BlowLandsAt = 0.5f; // share of the "Attack" clip
constexpr float HitFlash = 0.55f;
constexpr float FlashFadePerSecond = 4.5f;
constexpr float SinkDepth = 3.0f;
constexpr float SinkSeconds = 2.0f;

/// Apart from the game's random numbers, so that looks never change who wins.
struct ClipOffsets : WorldSystem {
    Random Source{0};
};

} // namespace

ViewAnimator::ViewAnimator(Node& node, Animator& animator, bool skillLoops)
    : Component(node), _animator(animator), _skillLoops(skillLoops) {}

void ViewAnimator::SetAnimation(const std::string& name) {
    const std::string before = std::exchange(_currentAnimationName, name);
    ClipOptions options{.Loop = name == "Idle" || name == "Run" || (name == "Skill" && _skillLoops)};
    // Scales the clip so that its middle falls at the end of the wind-up: 1.2 s long with 0.3 s of
    // wind-up gives 1.2 * 0.5 / 0.3 = speed 2. A wind-up of 0 keeps the default speed and avoids
    // the division.
    if (name == "Attack" && _windUp > 0.0f)
        options.Speed = _animator.ClipLength(name) * BlowLandsAt / _windUp;

    // A running loop is not restarted by a repeated call, but a repeated blow is.
    if (options.Loop && name == before)
        return;
    if (name == "Idle" && (before == "Attack" || before == "Skill"))
        _animator.Queue(name, options);
    else
        _animator.Play(name, options);
}

void ViewAnimator::SetRandomTime() {
    if (_animator.HasClip(_currentAnimationName))
        _animator.Seek(GetWorld().System<ClipOffsets>().Source.Value() * _animator.ClipLength(_currentAnimationName));
}

void ViewAnimator::SetTimeScale(float scale) {
    _animator.TimeScale = scale;
}

void UnitView::SetModel(Unit& unit) {
    _unit = unit.shared_from_this();
    _parts.Animator.SetWindUp(unit.Stats.AttackSpeed);
    Keep(unit.Damaged.Subscribe([this](Unit&) { _parts.Body.Look.Flash = HitFlash; }));
    Place();
}

void UnitView::Place() {
    GetNode().SetPosition(_unit->Position);
    GetNode().SetRotation(_unit->Rotation);
}

void UnitView::DieAnimation() {
    SinkIntoGround(GetNode());
}

void UnitView::OnUpdate(float deltaTime) {
    float& flash = _parts.Body.Look.Flash;
    // From 0.55 the flash is gone in about 0.12 s; another hit sets it back to 0.55 rather than
    // adding to it.
    flash = MoveTowards(flash, 0.0f, FlashFadePerSecond * deltaTime);
}

void SinkIntoGround(Node& node) {
    TweenMove(node, node.Position() - WorldUp * SinkDepth, SinkSeconds).SetEase(Ease::Linear);
}

} // namespace Ember
