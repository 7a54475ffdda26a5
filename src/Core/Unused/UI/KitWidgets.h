#pragma once

#include "Core/View/BaseUIController.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"

namespace Ember {

class Graphic;
class IVibrationController;
class IViewManager;
class ISceneFlowManager;
class Image;
class Random;
class Slider;
class TextLabel;
class ViewManager;
struct Sprite;

/// Lets a glow breathe: its alpha runs up and down between two values, once a cycle.
class AuraBreathing : public Component {
public:
    using Component::Component;

    float MinAlpha = 0.3f, MaxAlpha = 0.7f;
    float CycleDuration = 2.0f; // s

protected:
    void OnStart() override { _graphic = GetNode().Find<Graphic>(); }
    void OnUpdate(float deltaTime) override;

private:
    Handle<Graphic> _graphic;
    float _timer = 0.0f; // s
};

/// A button that leaves for the other scene: the battle's goes home, the home screen's to the battle.
class SceneBackButton : public BaseUIController {
public:
    SceneBackButton(Node& node, Button& button, ISceneFlowManager& sceneFlow, Scene target);

private:
    ISceneFlowManager& _sceneFlow;
    Scene _target;
};

/// The battle's way home.
class CoreBackButton : public SceneBackButton {
public:
    CoreBackButton(Node& node, Button& button, ISceneFlowManager& sceneFlow)
        : SceneBackButton(node, button, sceneFlow, Scene::Meta) {}
};

/// The home screen's way to the battle.
class MetaBackButton : public SceneBackButton {
public:
    MetaBackButton(Node& node, Button& button, ISceneFlowManager& sceneFlow)
        : SceneBackButton(node, button, sceneFlow, Scene::Core) {}
};

/// A line of text that pops up, or several that rise and fade one after another, and then goes.
class TextPopup : public BaseUIController {
public:
    TextPopup(Node& node, TextLabel& text, IViewManager& views, IVibrationController* vibration);

    /// Hides the panel after `hideDelay` seconds.
    Task<> SetText(std::string text, float yPos, float hideDelay = 2.0f);
    /// 1.5 s a text.
    Task<> SetAnimatedTexts(std::vector<std::string> texts);

private:
    Task<> HideAfter(float seconds);

    TextLabel& _text;
    IViewManager& _views;
    IVibrationController* _vibration;
    Sequence _textSequence;
};

/// One stat as a line of text, with an arrow for its direction and an optional elixir bonus.
class StatView : public Component {
public:
    struct Parts {
        TextLabel& StatText;
        Node *ArrowUp = nullptr, *ArrowDown = nullptr, *ElixirPanel = nullptr;
        TextLabel* ElixirText = nullptr;
    };

    StatView(Node& node, const Parts& parts) : Component(node), _parts(parts) {}

    void Init(std::string text);
    void Init(std::string text, bool isUp);
    /// Logs when the view has no elixir panel.
    void SetElixirBonus(std::string text);

private:
    Parts _parts;
};

class BaseProgressBar : public Component {
public:
    BaseProgressBar(Node& node, Slider& slider) : Component(node), _slider(slider) {}

    void SetValue(float value);
    void SetValueAnimation(float value, float seconds);

private:
    Slider& _slider;
};

/// A padlock that can shake itself open.
class LockComponent : public Component {
public:
    LockComponent(Node& node, Image& lock) : Component(node), _lock(lock) {}

    void SetState(bool open);
    Sequence OpenAnimation();

private:
    Image& _lock;
    Sequence _sequence;
};

/// Fits a layout to the screen's shape: each entry whose range of width-to-height ratios holds the screen's rescales,
/// moves or, with neither, hides its element.
class RatioViewFilter : public Component {
public:
    struct RatioViewFilterData {
        float MinRemoveRatio = 0.1f, MaxRemoveRatio = 5.0f;
        Vec3 Scale{0.0f};
        Vec2 AnchorOffset{0.0f};
        Handle<Node> Element;
    };

    RatioViewFilter(Node& node, std::vector<RatioViewFilterData> filters, float safeAreaAspect);

    static bool IsElemRatioInRange(const RatioViewFilterData& data, float ratio) {
        return data.MinRemoveRatio <= ratio && ratio <= data.MaxRemoveRatio;
    }

    float Ratio() const { return _ratio; }

private:
    void Apply(const RatioViewFilterData& data) const;

    std::vector<RatioViewFilterData> _filterDatas;
    float _ratio;
};

/// A text window that fades in and out.
class HCText : public BaseUIController {
public:
    HCText(Node& node, TextLabel& text) : BaseUIController(node), _text(text) {}

    void SetText(std::string text);

protected:
    void MakeShowAnimation(const Sequence& sequence) override;
    void MakeHideAnimation(const Sequence& sequence) override;

private:
    TextLabel& _text;
};

/// Three reels and a line of text that spin through random pictures and words, then stop on the results.
class SlotMachine : public Component {
public:
    struct Parts {
        std::vector<Image*> SlotImages;
        TextLabel& Text;
        std::vector<std::string> Strings;
        std::vector<std::shared_ptr<const Sprite>> Symbols;
    };

    SlotMachine(Node& node, Parts parts, Random& random) : Component(node), _parts(std::move(parts)), _random(random) {}

    float SpinDuration = 2.0f; // s
    float SpinSpeed = 0.1f;    // s a change

    /// The first reel's picture, the text, the second reel's and the third's. A spin that runs takes the new results.
    void StartSpin(std::vector<std::string> results);
    bool IsSpinning() const { return _isSpinning; }
    int Changes() const { return _changes; }

    std::shared_ptr<const Sprite> GetRandomSymbol() const;
    std::string GetRandomText() const;

private:
    Task<> Spin();
    std::shared_ptr<const Sprite> SymbolNamed(std::size_t result) const;

    Parts _parts;
    Random& _random;
    std::vector<std::string> _results;
    bool _isSpinning = false;
    int _changes = 0;
};

/// The window of the slot machine, whose button spins it to results of chance.
class TestSlotMachine : public BaseUIController {
public:
    TestSlotMachine(Node& node, SlotMachine& slots, Button& spin);
};

} // namespace Ember
