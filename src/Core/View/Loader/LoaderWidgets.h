#pragma once

#include "Core/Utils/RandomList.h"
#include "Engine/Scene/Node.h"

#include <optional>

// The small moving parts of the loading screens. Times are seconds of engine time.
namespace Ember {

class LocaleController;
class Slider;
class TextLabel;

/// Shows the numbered tips on its node's text, each once in a cycle, for as long as the node is on.
class LoadingTips : public Component {
public:
    static constexpr float SecondsPerTip = 5.0f;
    static constexpr int MaxKeys = 100;

    LoadingTips(Node& node, const LocaleController& locale, Random& seed, std::string termPrefix = "Preloader_text_");

private:
    void OnEnable() override;
    void OnDisable() override { _routine = {}; }
    Task<> ShowTips(std::vector<std::string> tips);

    const LocaleController& _localeController;
    std::string _termPrefix;
    Random _random;
    Task<> _routine;
};

/// The loader's bar with its percentage. It never goes back until it is reset.
class ProgressBar : public Component {
public:
    struct Parts {
        Slider& Bar;
        TextLabel& PercentText;
        /// Shown in place of the percentage while a download size is set.
        TextLabel& SizeText;
    };

    ProgressBar(Node& node, Parts parts) : Component(node), _parts(parts) {}

    Event<> OnUpdateFakeProgress;

    float CurrentProgress() const { return _progressValue; }
    std::optional<float> LoadSize() const { return _loadSize; }

    void ResetProgress();
    void SetSize(float size) { ShowSize(size); }
    /// Glides to the value, 0 to 1. Steps of 1% or less are skipped, except the last.
    void SetSmoothPercent(float percent);
    void SetAccuratePercent(float percent);
    /// Changes the text alone.
    void UpdateProgress(float percent);

private:
    void ShowSize(std::optional<float> size);

    Parts _parts;
    float _progressValue = 0.0f;
    std::optional<float> _loadSize;
};

/// Lets up to three dots run after its node's text.
class DotsAnimations : public Component {
public:
    using Component::Component;

private:
    void OnUpdate(float deltaTime) override;

    std::string _baseText;
    std::string _shownText;
    std::size_t _currentDotsCount = 0;
    double _currentUpdateTime = 0.0;
};

/// Turns its node for ever, also through scene switches.
class Spinner : public Component {
public:
    struct Options {
        float Duration = 0.5f; // of one turn
        bool OppositeDirection = false;
    };

    Spinner(Node& node, Options options);
};

/// Makes its node a 9:20 rectangle as high as its parent, and grows it as the screen's shape moves away from 9:20.
class LoaderBackgroundScaler : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override { Fit(); }
    void OnUpdate(float) override { Fit(); }
    void Fit();
};

} // namespace Ember
