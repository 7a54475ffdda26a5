#pragma once

#include "Core/Tutorial/TutorialHoles.h"
#include "Core/Tutorial/TutorialPointers.h"
#include "Core/Utils/Logger.h"
#include "Engine/Scene/TemplateRegistry.h"

#include <functional>

namespace Ember {

class CameraManager;
class Canvas;
class CustomInputObject;
class Image;

/// Draws a tutorial step over the game: the dimming with its holes, the pointers, the bubble, the tap-to-continue
/// hint and objects shown for the step. It decides nothing of the flow; it owns what it makes for a step until
/// `Clear`.
class TutorialViewController : public Component {
public:
    static constexpr float TUTORIAL_DEFAULT_ALPHA = 225.0f / 255.0f;
    /// Below this the dimming does not count as shown.
    static constexpr float ShownAlpha = TUTORIAL_DEFAULT_ALPHA - 0.05f;
    static constexpr const char* ARROW_ANIMATION_ID = "tutorialArrowAnimation";

    struct Parts {
        Node& UiElementParent; // of the bubbles
        CanvasGroup& TapToContinue;
        CanvasGroup& InstantiatedGOParent;
        NodeTemplate HandPrefab;
        NodeTemplate ArrowPresenter; // copied under `ArrowParent`
        Node& ArrowParent;
        TutorialBlackScreen& BlackScreen;
        NodeTemplate BubbleWithoutCharacterPrefab;
        NodeTemplate GuiHole;
        TutorialGeometryHole& GeometryHole;
    };

    TutorialViewController(Node& node, Parts parts, CameraManager* cameras, Canvas& mainCanvas,
                           const EngineLogger& logger);

    void Init();

    void ShowBlackScreen(float duration, float delayMilliseconds);
    void HideBlackScreen(float duration);
    float BlackScreenAlpha() const;
    bool BlackScreenNotShown() const { return BlackScreenAlpha() < ShownAlpha; }

    /// False when the target is missing or the check answers no after the delay.
    Task<bool> ShowGuiHighlight(Handle<Node> target, std::shared_ptr<const GuiHighlight> highlight, float delay,
                                std::function<bool()> afterDelayCheck);
    Task<> ShowGeometryHighlight(std::shared_ptr<const GeometryHighlight> highlight, Vec3 position, float scale,
                                 float delay);
    /// The hand of the step, if it has one, or the drag between the two hands of one group; and its arrows.
    void ShowPointers(float delay);
    /// The bubble stands `offset` from its aim: in the overlay's reference pixels with `useAnchors`, which keep the
    /// bubble's own horizontal place, else in screen pixels. With `tail` its tail points at the aim.
    void ShowBubbleWithoutCharacter(const TutorialAim& aim, Vec2 offset, const std::string& text, bool useAnchors,
                                    bool onlyText, float onlyTextWidth, bool tail);
    void ShowTapToContinue();
    void ShowGameObjectInTutorial(const NodeTemplate& sample);
    /// Pointers and bubble go at once; holes, markers and step objects after the delay.
    void Clear(float delay);
    /// As `Clear` without a delay, and the pointers, the bubble and the dimming leave within this step rather than play
    /// their fades out: for a step that a window ends by coming in over what it pointed at.
    void ClearAtOnce();
    Task<> HideArrow();
    Task<> HideHand();
    Task<> HideBubble();

    // Kept for content that moves an object onto the overlay or adds arrows itself.
    void MoveToTutorialCanvas(Node& object);
    void HidePointers();
    void AddArrow(const ShownPointer& arrow) { _arrowConfig.push_back(arrow); }
    void SoftStepCallback(std::function<void()> callback) { _softCallback = std::move(callback); }

    /// Called on every finger tap while set.
    std::function<void()> _softCallback;
    Event<> ImmediateStopTutorial;

    /// What the step lifts out of the dimming, for whoever follows the tutorial from outside.
    std::vector<Node*> HighlightedTargets() const;
    const Camera* WorldCamera() const;
    Node& Root() const { return GetNode(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float) override;
    void OnLateUpdate(float) override;

private:
    struct Fade {
        float Target = 0.0f;
        Task<> Routine;
    };
    struct ShownBubble {
        TutorialAim Aim;
        Vec2 Offset;
        bool UseAnchors;
        bool Tail;
    };

    Task<> FadeBlackScreen(float target, float duration, float delaySeconds);
    /// "Tap to continue" stands beside the bubble of the step, where there is one.
    void PlaceHintByBubble();
    void UpdateSoftColors(Color tint);
    void ConfigHighlight(const StepHighlight& highlight, Handle<Node> target, Vec3 position, int priority);
    Task<> ShowPointersAfter(float delay);
    /// With `dragTo`, the hand drags from its target to that one.
    void ShowHand(const ShownPointer& hand, const ShownPointer* dragTo);
    /// Puts all that the step shows on its targets as the screen now shows them.
    void PlaceShown();
    void PlaceHand(HandPresenter& presenter) const;
    void PlaceBubble(BubblePresenterWithoutCharacter& bubble) const;
    /// Where the shown bubble stands, and where its tail points, if it has one.
    std::pair<Vec3, std::optional<Vec2>> BubblePlace() const;
    void InnerClearWithoutDelay();
    Task<> ClearAfter(float seconds);
    void InnerClear();
    void RefreshHoles();

    Parts _parts;
    CameraManager* _cameraManager;
    Canvas& _mainCanvas;
    TypedLogger<TutorialViewController> _logger;

    Fade _blackScreenFade;
    std::vector<Handle<TutorialGuiHole>> _guiHoleCopies;
    std::vector<Handle<ArrowPresenter>> _arrowPresenters;
    Handle<HandPresenter> _handPresenter;
    std::optional<std::pair<ShownPointer, std::optional<ShownPointer>>> _shownHand; // with the drag's end
    Vec2 _screenSize{0.0f};
    Handle<BubblePresenterWithoutCharacter> _bubbleWithoutCharacter;
    std::optional<ShownBubble> _shownBubble;
    std::vector<ShownPointer> _handConfig;
    std::vector<Handle<Node>> _objectsFromUiCanvas;
    std::vector<ShownPointer> _arrowConfig;
    std::vector<Handle<CustomInputObject>> _guiTargets;
    std::vector<Handle<Node>> _activeGameObjects;
    std::vector<Handle<TutorialPointerHandler>> _tutorialPointerHandlers;
    Task<> _showPointersCoroutine;
    Task<> _clearCoroutine;
    Subscription _taps;
    TaskScope _hides;
};

} // namespace Ember
