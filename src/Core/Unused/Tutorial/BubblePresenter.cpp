/*
 * Shows and hides a speech bubble by running one tween sequence at a time under an id of its own.
 * Showing sets texts, animation and placement at once, then waits for the portrait to load. The
 * shown flag links the two: hiding clears it, and a load that finishes afterwards adds no
 * portrait. Disabling gives the loaded resource back.
 */
#include "Core/Unused/Tutorial/BubblePresenter.h"

#include "Core/Locale/LocaleController.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Utils/AnimCalcUtils.h"
#include "Engine/Base/Guid.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember {
namespace {

/// Scales to each of the sizes in turn, a number of frames apiece.
void Pulse(const Sequence& sequence, float at, Node& node, std::initializer_list<float> scales, int frames) {
    // With three scales of 6 frames and a start at frame 4, the steps begin at frames 4, 10 and 16
    // and the last ends at 22.
    float time = at;
    for (const float scale : scales) {
        sequence.Insert(time, TweenScale(node, scale, AnimCalcUtils::FramesToSec(frames)));
        time += AnimCalcUtils::FramesToSec(frames);
    }
}

} // namespace

void BubblePresenter::PrepareLinks() {
    BaseUIController::PrepareLinks();
    // The suffix keeps two bubbles apart, so that killing tweens by id in one does not stop the
    // other's.
    _seqId += "_" + Guid::New().ToString();
}

std::string BubblePresenter::Translate(const std::string& term) const {
    // A text without a translation is shown as it stands, so callers may pass either a term or
    // finished text.
    return _localeController.TryGetTranslation(term).value_or(term);
}

Task<> BubblePresenter::ShowBubble(Vec3 position, std::string text, std::string personageTerm, std::string portrait,
                                   bool centerText, bool useAnchors, bool toLeft) {
    _bubbleShown = true;
    GetNode().SetActive(true);
    _parts.Text.SetText(Translate(text));
    _parts.Text.EditStyle().Align = centerText ? HorizontalAlign::Center : HorizontalAlign::Left;
    _parts.PresonageName.SetText(Translate(personageTerm));

    Tweens& tweens = Tweens::Of(*this);
    // Stops a show or hide still under way, which would otherwise animate the same nodes as the
    // new sequence.
    tweens.Kill(_seqId);
    Sequence show = tweens.NewSequence(GetNode());
    Pulse(show, 0.0f, _parts.Border.GetNode(), {1.07f, 0.985f, 1.0f}, 6);
    Pulse(show, AnimCalcUtils::FramesToSec(2), _parts.CharacterParent.GetNode(), {1.075f, 0.985f, 1.0f}, 6);
    Pulse(show, AnimCalcUtils::FramesToSec(4), _parts.BubbleParent.GetNode(), {1.01f, 0.995f, 1.0f}, 6);
    Node& bubble = _parts.Bubble.GetNode();
    // The bubble opens sideways only: from half its width to 1.055 in 8 frames, then back to 1 in
    // 6 more.
    bubble.SetLocalScale(Vec3(0.5f, 1.0f, 1.0f));
    show.Insert(0.0f, TweenScale(bubble, Vec3(1.055f, 1.0f, 1.0f), AnimCalcUtils::FramesToSec(8)));
    show.Insert(AnimCalcUtils::FramesToSec(8), TweenScale(bubble, Vec3(1.0f), AnimCalcUtils::FramesToSec(6)));
    show.SetId(_seqId);
    _parts.Text.Tint.A = 0.0f;
    TweenFade(_parts.Text, 1.0f, 0.5f);

    RectTransform& rect = RectOf(GetNode());
    if (useAnchors)
        rect.AnchoredPosition = Vec2(position);
    else
        GetNode().SetPosition({position.x, position.y, 0.0f});
    // A negative x scale mirrors the node. The name and the text get the same sign as the parent,
    // so under a mirrored parent their second flip cancels the first and they stay readable.
    const float side = toLeft ? -1.0f : 1.0f;
    for (Node* mirrored : {&_parts.Parent, &_parts.PresonageName.GetNode(), &_parts.Text.GetNode()})
        mirrored->SetLocalScale(Vec3(side, 1.0f, 1.0f));

    _characterResource = _resourceManager.LoadCachedResource<NodeTemplate>(portrait);
    co_await _characterResource->Task;
    const std::shared_ptr<const NodeTemplate> sample = _characterResource->Result();
    // The bubble may have been hidden during the wait, and the load may have produced nothing;
    // either way the portrait already there is left alone.
    if (!sample || !_bubbleShown)
        co_return;
    // The old portrait goes only now that its successor is loaded, so the two never stand side by
    // side.
    if (_character)
        _character->Destroy();
    Node& character = sample->Instantiate(_parts.Personage);
    _character = character;
    const auto* fill = character.Find<TutorialBubbleCharacter>();
    _parts.Border.FillMethod = Image::Fill::Radial;
    // A portrait without its own settings gets half a ring.
    _parts.Border.FillAmount = fill ? fill->FillAmount : 0.5f;
}

Task<> BubblePresenter::HideBubble() {
    _bubbleShown = false;
    Tweens& tweens = Tweens::Of(*this);
    tweens.Kill(_seqId);
    Sequence hide = tweens.NewSequence(GetNode());
    Pulse(hide, 0.0f, _parts.BubbleParent.GetNode(), {1.03f, 0.0f}, 6);
    hide.Insert(0.0f, TweenFade(_parts.Bubble, 0.0f, AnimCalcUtils::FramesToSec(12)));
    hide.SetId(_seqId);
    // Twelve frames cover both 6-frame steps of the pulse and the fade, so the node is switched
    // off only after they have played.
    co_await GetScheduler().Delay(AnimCalcUtils::FramesToSec(12));
    GetNode().SetActive(false);
}

void BubblePresenter::OnDisable() {
    // The exchange empties the member as it hands the resource over, so a second disable releases
    // nothing twice.
    if (_characterResource)
        _resourceManager.ReleaseCachedResource(*std::exchange(_characterResource, std::nullopt));
}

} // namespace Ember
