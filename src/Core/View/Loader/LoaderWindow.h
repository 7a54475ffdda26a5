#pragma once

#include "Core/Flow/Scene.h"
#include "Engine/Scene/Node.h"

namespace Ember {

class BaseLoaderPresenter;
class LocaleController;
class TextLabel;

/// Covers the start of the game and every scene switch. It is made once and only switched on and off; what it shows is
/// up to the presenter that `Prepare` chose.
class LoaderWindow : public Component {
public:
    struct Parts {
        TextLabel& VersionText;
        /// Off until a load fails.
        Node& Failure;
        /// What would go on promising progress after that.
        std::vector<Node*> HiddenByFailure;
        // Shown for one language only.
        std::vector<Node*> JapaneseBackgrounds;
        std::vector<Node*> EnglishBackgrounds;
    };

    LoaderWindow(Node& node, Parts parts, const LocaleController& locale, std::string_view appVersion,
                 int softUpdateVersion);

    /// Chooses the presenter and shows the loader. Fails when no presenter takes this pair of scenes.
    Task<> Prepare(Scene currentScene, Scene newScene);
    Task<> PlayStartAnimation();
    /// From 0 to 1.
    void SetProgress(float progress);
    /// Plays the end and hides the loader.
    Task<> LoadEnd();
    void Release();

    /// Tells the player that the game could not load.
    void ShowFailure();

private:
    void OnLocaleChanged();

    Parts _parts;
    Handle<BaseLoaderPresenter> _selectedPresenter;
};

} // namespace Ember
