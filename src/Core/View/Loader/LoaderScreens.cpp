/*
 * Fades the loading windows in and out and picks the look or hint that each window carries. The
 * base class switches the node on before the fade in and off after the fade out, and each subclass
 * adds its own content to the base's show sequence. The picks are made in `OnStart` from counters
 * kept in the world, so windows of one world take turns.
 */
#include "Core/View/Loader/LoaderScreens.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember {
namespace {

/// How many windows of each kind have started in this game.
struct LoaderTurns : WorldSystem {
    // Both counters only grow; the readers take them modulo the length of their list.
    std::size_t Params = 0;
    std::size_t Hints = 0;
};

} // namespace

Task<> CrossSceneLoaderWindowBase::Show() {
    GetNode().SetActive(true);
    return BaseUIController::Show();
}

Task<> CrossSceneLoaderWindowBase::Hide() {
    // The node stays on until the fade has run, or the screen would vanish at once.
    co_await BaseUIController::Hide();
    GetNode().SetActive(false);
}

void CrossSceneLoaderWindowBase::MakeShowAnimation(const Sequence& sequence) {
    constexpr float TextDelay = 0.25f;
    BaseUIController::MakeShowAnimation(sequence);
    // The tweens are given only their end value, so the start is set here. A window shown before
    // still has the values of its last run.
    _canvasGroup->Alpha = 0.0f;
    _loadingText.Tint.A = 0.0f;
    // The group fades from 0 to 0.15 s, a subclass's content from 0.1 to 0.25 s and the text from
    // 0.25 to 0.4 s.
    sequence.Insert(0.0f, TweenFade(*_canvasGroup, 1.0f, FadeSeconds))
        .Insert(TextDelay, TweenFade(_loadingText, 1.0f, FadeSeconds));
}

void CrossSceneLoaderWindowBase::MakeHideAnimation(const Sequence& sequence) {
    BaseUIController::MakeHideAnimation(sequence);
    sequence.Insert(0.0f, TweenFade(*_canvasGroup, 0.0f, FadeSeconds));
}

void CrossSceneLoaderWindow::OnStart() {
    // An empty list would also make the modulo below divide by zero.
    if (_parts.Params.empty())
        throw std::logic_error("The loading screen between scenes has no look");
    // With three looks, successive windows take 0, 1, 2 and then 0 again.
    const CrossSceneLoaderParams& look =
        _parts.Params[GetWorld().System<LoaderTurns>().Params++ % _parts.Params.size()];
    _parts.Background.Tint = look.ColorFrom;
    _parts.Background.BottomTint = look.ColorTo;
    _parts.Icon.Picture = look.Icon;
    _parts.Icon.GetRect().SizeDelta = look.Icon->Size();
}

void CrossSceneLoaderWindow::MakeShowAnimation(const Sequence& sequence) {
    CrossSceneLoaderWindowBase::MakeShowAnimation(sequence);
    _parts.Icon.Tint.A = 0.0f;
    sequence.Insert(ContentDelay, TweenFade(_parts.Icon, 1.0f, FadeSeconds));
}

void TDLoaderWindow::OnStart() {
    const std::size_t turn = GetWorld().System<LoaderTurns>().Hints++;
    // With no hints the body never runs, so the modulo by zero is not reached, though the turn is
    // still counted.
    for (std::size_t index = 0; index < _parts.Hints.size(); ++index)
        _parts.Hints[index]->SetActive(index == turn % _parts.Hints.size());
}

void TDLoaderWindow::MakeShowAnimation(const Sequence& sequence) {
    CrossSceneLoaderWindowBase::MakeShowAnimation(sequence);
    _parts.HintsContainer.Alpha = 0.0f;
    sequence.Insert(ContentDelay, TweenFade(_parts.HintsContainer, 1.0f, FadeSeconds));
}

} // namespace Ember
