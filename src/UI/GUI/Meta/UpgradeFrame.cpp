/*
 * Plays the short count-up that follows a purchase. Show fills the labels and stores the numbers,
 * Animate builds one sequence from them, and Reset returns the frame to its hidden state when that
 * sequence is killed. Completed is raised while the count is still running, so a frame can be
 * shown again before its last animation has ended.
 */
#include "UI/GUI/Meta/UpgradeFrame.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

#include <cmath>

namespace Ember {
namespace {

/// The running number, rounded half to even.
Tween CountText(const Tracked& target, TextLabel& text, float from, float to, float duration) {
    // The label is captured by reference and must outlive the tween.
    return Tweens::Of(text.GetNode()).Between(target, from, to, duration, [&text](float value) {
        text.SetText(DigitExtensions::FormatNumber(static_cast<long long>(std::nearbyint(value))));
    });
}

} // namespace

UpgradeFrame::UpgradeFrame(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {
    Reset();
}

void UpgradeFrame::Show(StatName stat, float value, float addedValue) {
    ShowImage(stat);
    _parts.StatValue.SetText(DigitExtensions::FormatNumber(static_cast<long long>(std::nearbyint(value))));
    _parts.StatNewValue.SetText(DigitExtensions::FormatNumber(static_cast<long long>(std::nearbyint(addedValue))));
    _value = value;
    _newValue = addedValue;
    Animate();
}

void UpgradeFrame::ShowImage(StatName stat) {
    // A stat without a picture hides them all.
    for (const auto& [name, image] : _parts.StatImages)
        image->GetNode().SetActive(name == stat);
}

void UpgradeFrame::Animate() {
    // Ends a run still in progress, so that two sequences never drive the same labels, and lets
    // its Reset happen before the new one starts.
    _statSeq.Kill();
    Node& valueNode = _parts.StatValue.GetNode();
    _statSeq = Tweens::Of(*this).NewSequence(*this);
    // From 0.1 to 0.9 one number rises as the other drains: a value of 120 with 15 added runs from
    // 120 to 135 while the 15 falls to 0. The total then pulses, and the frame is gone at 1.3.
    _statSeq.Insert(0.0f, TweenFade(_parts.Group, 1.0f, 0.1f))
        .Insert(0.1f, CountText(*this, _parts.StatValue, _value, _value + _newValue, 0.8f))
        .Insert(0.1f, CountText(*this, _parts.StatNewValue, _newValue, 0.0f, 0.8f))
        .InsertCallback(0.3f, [this] { Completed.Raise(*this); })
        .Insert(0.9f, TweenScale(valueNode, Vec3(1.2f, 1.2f, 1.0f), 0.16f))
        .Insert(1.06f, TweenScale(valueNode, Vec3(1.0f), 0.1f))
        .Insert(1.2f, TweenFade(_parts.Group, 0.0f, 0.1f));
    _statSeq.OnKill([this] { Reset(); });
}

void UpgradeFrame::Reset() {
    _parts.Group.Alpha = 0;
    _parts.StatValue.SetText("0");
    // A run killed during the pulse would otherwise leave the label enlarged.
    _parts.StatValue.GetNode().SetLocalScale(Vec3(1.0f));
}

} // namespace Ember
