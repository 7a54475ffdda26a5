/*
 * Loops the idle clip and answers a tap with one startle or one fall, then goes back to idle.
 * _animating is set by the tap and cleared at the end of AnimationComplete, so taps in between
 * neither restart the clip nor count.
 */
#include "UI/GUI/Meta/MetaHero.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"

namespace Ember {

MetaHero::MetaHero(Node& node, const Parts& parts) : BaseUIController(node), _parts(parts) {
    Keep(parts.Tap.Clicked.Subscribe([this] { Click(); }));
    _parts.Skeleton.Play(_parts.Names.Idle, {.Loop = true});
}

void MetaHero::Click() {
    if (std::exchange(_animating, true))
        return;
    // Taps one to five startle him; the sixth brings the count to 6, knocks him over and starts
    // again from zero.
    const bool falls = ++_count >= TapsToFall;
    if (falls)
        _count = 0;
    const std::string& clip = falls ? _parts.Names.Death : _parts.Names.Shock;
    _parts.Skeleton.Play(clip);
    // The end of any other clip is ignored, and the subscription lasts for one reaction.
    _completion = _parts.Skeleton.Completed.Subscribe([this, clip](const std::string& ended) {
        if (ended == clip) {
            _completion = {};
            Tasks().Run(AnimationComplete(ended));
        }
    });
}

Task<> MetaHero::AnimationComplete(std::string clip) {
    // The task goes with the hero, so a hero who is gone does not get up.
    if (clip == _parts.Names.Death)
        co_await GetScheduler().Delay(SecondsDown);
    _parts.Skeleton.Play(_parts.Names.Idle, {.Loop = true});
    _animating = false;
}

} // namespace Ember
