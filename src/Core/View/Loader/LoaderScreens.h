#pragma once

#include "Core/View/BaseUIController.h"

// The screens that cover a scene switch. Their presenters show and hide them, again and again.
namespace Ember {

class Image;
class TextLabel;
struct Sprite;

/// Fades in, and then its loading text does. Its node needs a `CanvasGroup`.
class CrossSceneLoaderWindowBase : public BaseUIController {
public:
    CrossSceneLoaderWindowBase(Node& node, TextLabel& loadingText)
        : BaseUIController(node), _loadingText(loadingText) {}

    Task<> Show() override;
    Task<> Hide() override;

protected:
    static constexpr float FadeSeconds = 0.15f;
    /// When a subclass's own content begins to fade in.
    static constexpr float ContentDelay = 0.1f;

    void MakeShowAnimation(const Sequence& sequence) override;
    void MakeHideAnimation(const Sequence& sequence) override;

private:
    TextLabel& _loadingText;
};

struct CrossSceneLoaderParams {
    std::shared_ptr<const Sprite> Icon;
    Color ColorFrom;
    Color ColorTo;
};

/// Between two scenes outside the battle: an icon on a gradient.
class CrossSceneLoaderWindow final : public CrossSceneLoaderWindowBase {
public:
    struct Parts {
        TextLabel& LoadingText;
        Image& Background;
        Image& Icon;
        /// At least one. Each window of a game takes the next.
        std::vector<CrossSceneLoaderParams> Params;
    };

    CrossSceneLoaderWindow(Node& node, Parts parts)
        : CrossSceneLoaderWindowBase(node, parts.LoadingText), _parts(std::move(parts)) {}

private:
    void OnStart() override;
    void MakeShowAnimation(const Sequence& sequence) override;

    Parts _parts;
};

/// On the way into a battle and out of it: a picture and a hint.
class TDLoaderWindow final : public CrossSceneLoaderWindowBase {
public:
    struct Parts {
        TextLabel& LoadingText;
        CanvasGroup& HintsContainer;
        /// Each window of a game shows the next.
        std::vector<Node*> Hints;
    };

    TDLoaderWindow(Node& node, Parts parts)
        : CrossSceneLoaderWindowBase(node, parts.LoadingText), _parts(std::move(parts)) {}

private:
    void OnStart() override;
    void MakeShowAnimation(const Sequence& sequence) override;

    Parts _parts;
};

} // namespace Ember
