/*
 * Shows one answer of a choice as a card with texts, icon rows and an image that dims it. Setup
 * stores the answer and clears the dimming; a press then plays two sounds and raises OnClick with
 * the stored answer. The fades and the turn are tweens that leave the stored answer alone.
 */
#include "UI/GUI/Core/Unused/ChoiceEvents.h"

#include "Core/Sound/ISoundManager.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Engine/Base/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember {
namespace {

const std::vector<AudioClipType> CardSounds{AudioClipType::Sound_Card_01, AudioClipType::Sound_Card_02,
                                            AudioClipType::Sound_Card_03, AudioClipType::Sound_Card_04};

} // namespace

void ChoiceEventCardIconView::Setup(std::shared_ptr<const Sprite> icon, const std::string& description) {
    _icon.Picture = std::move(icon);
    if (!_description)
        return;
    _description->GetNode().SetActive(!description.empty());
    _description->SetText(description);
}

ChoiceEventCardView::ChoiceEventCardView(Node& node, Parts parts, ISoundManager& sound)
    : Component(node), _parts(std::move(parts)), _sound(sound) {
    Keep(_parts.Click.Clicked.Subscribe([this] {
        _sound.PlayRandom(CardSounds, {.MaxSameClip = 1});
        _sound.Play(AudioClipType::Sound_Card_Reward_02, {.MaxSameClip = 3});
        // The sounds play on any press, but the event needs an answer, so a press before Setup is
        // heard and not reported.
        if (_variant)
            OnClick.Raise(*_variant);
    }));
}

void ChoiceEventCardView::Setup(const EventBehaviourVariantModel& variant, std::string header, std::string description,
                                const std::optional<std::vector<IconData>>& icons,
                                const std::optional<std::string>& additional) {
    _variant = variant;
    _parts.Header.SetText(std::move(header));
    _parts.Description.SetText(std::move(description));
    _parts.Fader.Tint.A = 0.0f;
    // Missing icon data counts as a mismatch too, and the return also skips the additional label
    // below.
    if (!icons || icons->size() != _parts.Icons.size()) {
        Log::Error("Icons data count mismatch");
        return;
    }
    for (std::size_t i = 0; i < icons->size(); ++i)
        _parts.Icons[i]->Setup((*icons)[i].Icon, (*icons)[i].Text);
    if (_parts.Additional) {
        _parts.Additional->GetNode().SetActive(additional.has_value());
        _parts.Additional->SetText(additional.value_or(""));
    }
}

Task<> ChoiceEventCardView::Fade(float alpha) {
    // This fade is not awaited: it starts together with the main one and lasts as long, so waiting
    // for the main one covers both.
    if (_parts.AdditionalFader)
        TweenFade(*_parts.AdditionalFader, alpha, FadeTime);
    co_await TweenFade(_parts.Fader, alpha, FadeTime).WaitForCompletion();
}

void ChoiceEventCardView::SetInteractable(bool isInteractable) {
    _parts.Animated.Interactable(isInteractable);
}

// The card is a flat picture, so it turns over as a flip about its upright axis.
void ChoiceEventCardView::ActivateTurnAnimation() {
    Node& node = GetNode();
    Tweens::Of(node)
        .NewSequence(node)
        .Append(TweenLocalRotate(node, {0.0f, 90.0f, 0.0f}, FadeTime))
        .Append(TweenLocalRotate(node, {}, FadeTime).From(Vec3(0.0f, -90.0f, 0.0f)));
}

const std::string& ChoiceEventCardView::VariantId() const {
    if (!_variant)
        throw std::logic_error("The choice card shows no answer yet");
    return _variant->VariantId;
}

} // namespace Ember
