/*
 * Announces one newly unlocked feature in a timed animation: a padlock shakes and breaks, the icon
 * appears, and on closing that icon flies to its place on the home screen. Show checks the
 * argument first, then prepares _iconTransform and _callback, which MakeHideAnimation uses later
 * for the flight and the unlocking. MakeShowAnimation sets _canClose near its end, and CloseClick
 * ignores taps until then. Both animations get the icon through TargetGroup.
 */
#include "UI/GUI/Meta/OpenIconWindow.h"

#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/Tutorial/TutorialSignals.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/SignalBus.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"
#include "UI/GUI/Meta/UnlockIconHosts.h"

namespace Ember {
namespace {

constexpr float ShowTimeScale = 1.5f;
// Nine swings of 0.1 s fill 0.9 s, exactly BreakAt. Change one of the three alone and the lock
// breaks in mid-swing or hangs still before it breaks.
constexpr int LockSwings = 9;
constexpr float LockSwing = 0.1f; // s
constexpr float BreakAt = 0.9f;

template <class Host>
Host* FindHost(const IViewManager& views, UiPanel panel) {
    // Null both when the panel is not there and when it does not implement Host, so callers have
    // one result to test.
    return dynamic_cast<Host*>(views.Get(panel));
}

} // namespace

OpenIconWindow::OpenIconWindow(Node& node, Parts parts, Services services)
    : TypedUIController(node), _parts(parts), _services(services) {}

CanvasGroup* OpenIconWindow::TargetGroup() const {
    // The tab is tested first, so it wins if the argument names both a tab and the quests.
    if (IsOpeningTab())
        return &_parts.UpgradesCanvasGroup;
    if (Argument.OpenMetaFunction == OpenMetaFunction::Quests)
        return &_parts.QuestsCanvasGroup;
    return nullptr;
}

Task<> OpenIconWindow::Show() {
    // Both preparation and the show animation rely on a target, so a window without one closes
    // before its button is wired or the home screen is touched.
    if (!TargetGroup()) {
        Log::Error("The unlock window was opened without a tab or a feature to unlock");
        _services.Views.Hide(Window::OpenIconWindow);
        co_return;
    }
    Keep(_parts.Button.Clicked.Subscribe([this] { CloseClick(); }));
    _parts.UpgradesCanvasGroup.GetNode().SetActive(IsOpeningTab());
    _parts.QuestsCanvasGroup.GetNode().SetActive(Argument.OpenMetaFunction == OpenMetaFunction::Quests);
    if (IsOpeningTab())
        PrepareTab();
    else
        PrepareQuests();
    TranslateTerms();
    co_await TypedUIController::Show();
}

void OpenIconWindow::TranslateTerms() {
    TypedUIController::TranslateTerms();
    // Every tab is announced by the same caption.
    const char* feature = IsOpeningTab() ? "Upgrades_tub" : "Star_Event_tub";
    const std::string unlocked = LocalizationExtensions::Localize("UnlockDots_text");
    _parts.OpenText.SetText(fmt::format("{}{}{}", unlocked, LocalizationExtensions::BlankAfter(unlocked),
                                        LocalizationExtensions::Localize(feature)));
}

void OpenIconWindow::PrepareTab() {
    const MetaTabs tab = Argument.MetaTab;
    // Locks the tab now, so that it is seen to open only when the icon lands. Without a bar there
    // is no landing place and the flight is left out.
    if (auto* bar = FindHost<ITabIconHost>(_services.Views, UiPanel::MetaBottomPanel)) {
        bar->CloseIcon(tab);
        _iconTransform = bar->GetIconTransform(tab);
    }
    // The bar may have been made anew meanwhile: it is looked up again when the icon lands.
    _callback = [views = &_services.Views, tab] {
        if (auto* bar = FindHost<ITabIconHost>(*views, UiPanel::MetaBottomPanel))
            bar->OpenIcon(tab);
    };
}

void OpenIconWindow::PrepareQuests() {
    if (auto* play = FindHost<IQuestsButtonHost>(_services.Views, UiPanel::PlayButton)) {
        play->HideButton();
        _iconTransform = play->GetQuestsButtonTransform();
    }
    _callback = [views = &_services.Views] {
        if (auto* play = FindHost<IQuestsButtonHost>(*views, UiPanel::PlayButton))
            play->ShowButton();
    };
}

void OpenIconWindow::MakeShowAnimation(const Sequence& sequence) {
    _services.Sound.Play(AudioClipType::win, {.MaxSameClip = 3});
    // Show has already turned away an argument without a target, so this pointer is set.
    CanvasGroup& target = *TargetGroup();
    Node& lock = _parts.Lock.GetNode();
    // Hidden by hand, because the tweens that reveal these parts start only at BreakAt or later,
    // and the fade of the target has no From to put it at zero.
    target.Alpha = 0;
    _parts.TitleObject.Alpha = 0;
    _parts.ButtonCanvas.Alpha = 0;
    _parts.OpenText.Tint.A = 0;
    _parts.Vfx.SetActive(false);

    if (_canvasGroup)
        sequence.Insert(0.0f, TweenFade(*_canvasGroup, 1.0f, 0.15f).From(0.0f));
    // Even swings turn the lock to 15 and odd ones to -15; the ninth, index 8, leaves it at 15 as
    // it breaks.
    for (int swing = 0; swing < LockSwings; ++swing)
        sequence.Insert(LockSwing * static_cast<float>(swing),
                        TweenLocalRotate(lock, {0, 0, swing % 2 == 0 ? 15.0f : -15.0f}, LockSwing));
    // The lock grows and fades while the icon overshoots to 1.2 by 1.06 and settles at 1 by 1.16.
    sequence.Insert(BreakAt, TweenFade(_parts.Lock, 0.0f, 0.15f))
        .Insert(BreakAt, TweenScale(lock, 1.4f, 0.15f))
        .Insert(BreakAt, TweenFade(_parts.TitleObject, 1.0f, 0.15f).From(0.0f))
        .Insert(BreakAt, TweenScale(_parts.TitleObject.GetNode(), 1.0f, 0.15f).From(Vec3(2.0f)))
        .Insert(BreakAt, TweenScale(target.GetNode(), Vec3(1.2f, 1.2f, 1.0f), 0.16f))
        .Insert(BreakAt + 0.16f, TweenScale(target.GetNode(), Vec3(1.0f), 0.1f))
        .Insert(BreakAt, TweenFade(target, 1.0f, 0.1f))
        .InsertCallback(BreakAt, [this] { _parts.Vfx.SetActive(true); })
        .Insert(BreakAt, TweenFade(_parts.OpenText, 1.0f, 0.1f).From(0.0f))
        .Insert(1.0f, TweenFade(_parts.ButtonCanvas, 1.0f, 0.1f).From(0.0f))
        .InsertCallback(1.05f, [this] { _canClose = true; });
    // The times above are in sequence time: at scale 1.5 the lock breaks after 0.6 s, and a tap
    // can close the window after 0.7 s.
    sequence.SetTimeScale(ShowTimeScale);
    TypedUIController::MakeShowAnimation(sequence);
}

void OpenIconWindow::CloseClick() {
    // HideInProcess keeps a second tap during the hide animation from hiding again and firing the
    // tutorial signal twice.
    if (!_canClose || HideInProcess)
        return;
    _services.Views.Hide(Window::OpenIconWindow);
    if (Argument.MetaTab == MetaTabs::Upgrades)
        _services.Signals.Fire(TutorialStartSignal{"open_upgrades"});
}

void OpenIconWindow::MakeHideAnimation(const Sequence& sequence) {
    CanvasGroup* target = TargetGroup();
    // Null when Show refused the argument and hid the window itself; only the fade is left then.
    if (target) {
        sequence.Insert(0.15f, TweenFade(_parts.ButtonCanvas, 0.0f, 0.1f))
            .Insert(0.15f, TweenFade(_parts.OpenText, 0.0f, 0.1f));
        // The panel may have gone since Show. The icon then fades where it stands, but the
        // callback below still runs.
        if (RectTransform* icon = _iconTransform.Get()) {
            RectTransform& rect = RectOf(target->GetNode());
            sequence.Insert(0.2f, TweenAnchoredPosition(rect, rect.AnchoredPositionAt(icon->ScreenPosition()), 0.25f))
                .Insert(0.2f, TweenSizeDelta(rect, icon->Size(), 0.2f));
        }
        // The flight starts at 0.2 and lasts 0.25, so the real icon opens at 0.45, just as the
        // flying one arrives and the window begins to fade. The lambda keeps its own copy of
        // _callback, which holds the view manager and not this window.
        sequence.InsertCallback(0.45f, [callback = _callback] {
            if (callback)
                callback();
        });
    }
    if (_canvasGroup)
        sequence.Insert(0.45f, TweenFade(*_canvasGroup, 0.0f, 0.2f));
    TypedUIController::MakeHideAnimation(sequence);
}

} // namespace Ember
