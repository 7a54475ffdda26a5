/*
 * Drives the moving parts of the loading screens: tips, progress bar, running dots, spinner and
 * background. Tips run as an endless task that lives from enable to disable, while the dots and
 * the background are worked out again on updates. The bar keeps the last accepted progress in
 * `_progressValue`, and both setters compare with it before they change the slider and the text.
 */
#include "Core/View/Loader/LoaderWidgets.h"

#include "Core/Locale/LocaleController.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember {

LoadingTips::LoadingTips(Node& node, const LocaleController& locale, Random& seed, std::string termPrefix)
    : Component(node), _localeController(locale), _termPrefix(std::move(termPrefix)), _random(seed.NextBits()) {
    // The loader is up before the player's language is known.
    Keep(locale.OnLocaleChanged.Subscribe([this] {
        // A node that is off needs nothing here, since `OnEnable` reads the tips afresh when it
        // goes on.
        if (IsLive())
            OnEnable();
    }));
}

void LoadingTips::OnEnable() {
    std::vector<std::string> tips;
    // Numbers run from 1 to 99. A term that comes back unchanged counts as missing and ends the
    // list, so tips after a gap in the numbering are not shown.
    for (int number = 1; number < MaxKeys; ++number) {
        const std::string term = _termPrefix + std::to_string(number);
        std::string tip = _localeController.GetTranslation(term);
        if (tip == term)
            break;
        tips.push_back(std::move(tip));
    }
    // Assigning drops the routine of the earlier language, and without tips nothing runs.
    _routine = tips.empty() ? Task<>() : ShowTips(std::move(tips));
}

Task<> LoadingTips::ShowTips(std::vector<std::string> tips) {
    RandomList bag(tips, _random);
    for (;;) {
        GetNode().Get<TextLabel>().SetText(bag.GetRandomElement());
        co_await GetScheduler().Delay(SecondsPerTip);
    }
}

void ProgressBar::ResetProgress() {
    _progressValue = 0.0f;
    // A glide still running would move the bar away from zero again.
    Tweens::Of(*this).Kill(_parts.Bar);
    _parts.Bar.SetValue(0.0f);
    OnUpdateFakeProgress.Raise();
    ShowSize(std::nullopt);
}

void ProgressBar::SetSmoothPercent(float percent) {
    constexpr float SmallStep = 0.01f;
    constexpr float GlideSeconds = 0.2f;
    // From 0.50, a step to 0.505 is skipped and one to 0.52 is taken. From 0.995, a step to 1 is
    // taken although it is small, because the target lies within 0.01 of the end; otherwise the
    // bar could stop short of full.
    const bool isSmallStep = percent - _progressValue <= SmallStep && std::abs(1.0f - percent) > SmallStep;
    if (isSmallStep || Clamp01(percent) < _progressValue)
        return;
    // The earlier glide must go first, or two tweens would pull at the same slider. The text jumps
    // to the new value at once while the bar takes 0.2 s.
    Tweens::Of(*this).Kill(_parts.Bar);
    TweenSlider(_parts.Bar, Clamp01(percent), GlideSeconds);
    UpdateProgress(percent);
}

void ProgressBar::SetAccuratePercent(float percent) {
    if (Clamp01(percent) < _progressValue)
        return;
    _parts.Bar.SetValue(percent);
    UpdateProgress(percent);
}

void ProgressBar::UpdateProgress(float percent) {
    _progressValue = percent;
    // The format drops trailing zeros: 0.5 gives "50%" and 0.125 gives "12.5%".
    _parts.PercentText.SetText(LocalizationExtensions::Culture().Localized(fmt::format("{:.7g}%", percent * 100.0f)));
    OnUpdateFakeProgress.Raise();
}

void ProgressBar::ShowSize(std::optional<float> size) {
    // Percentage and size exclude each other; an empty size brings the percentage back.
    _loadSize = size;
    _parts.PercentText.GetNode().SetActive(!size);
    _parts.SizeText.GetNode().SetActive(size.has_value());
}

void DotsAnimations::OnUpdate(float) {
    constexpr std::size_t MostDots = 3;
    constexpr double SecondsPerDot = 0.2;
    if (GetScheduler().Now() < _currentUpdateTime)
        return;
    auto& label = GetNode().Get<TextLabel>();
    // Somebody else has written the text: at first, and again in another language.
    if (label.GetText() != _shownText)
        _baseText = label.GetText();
    // The count runs 0, 1, 2, 3 and back to 0, so a cycle takes 0.8 s. Remembering the text with
    // its dots lets the next update tell its own writing from a new text.
    _shownText = _baseText + std::string(_currentDotsCount, '.');
    label.SetText(_shownText);
    _currentUpdateTime = GetScheduler().Now() + SecondsPerDot;
    _currentDotsCount = (_currentDotsCount + 1) % (MostDots + 1);
}

Spinner::Spinner(Node& node, Options options) : Component(node) {
    // Linear easing keeps the speed even where one turn meets the next.
    TweenSpin(node, {0.0f, 0.0f, options.OppositeDirection ? -360.0f : 360.0f}, options.Duration)
        .SetEase(Ease::Linear)
        .SetLoops(LoopForever)
        .SetPersistent();
}

void LoaderBackgroundScaler::Fit() {
    constexpr float DesignAspect = 0.45f;
    RectOf(GetNode()).SizeDelta = Vec2(DesignAspect, 1.0f) * FrameOf(*GetNode().Parent()).Area.Height();
    // One of the two ratios is at least 1, so the node never shrinks: aspects of 0.9 and 0.225
    // both give a scale of 2.
    const float aspect = GetWorld().System<Screen>().Aspect();
    GetNode().SetLocalScale(std::max(aspect / DesignAspect, DesignAspect / aspect));
}

} // namespace Ember
