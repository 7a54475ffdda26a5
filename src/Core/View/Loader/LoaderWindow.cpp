/*
 * Covers a scene switch by handing each stage to one presenter found among the node's children.
 * `Prepare` must come first, because it sets `_selectedPresenter`, which the start, progress, end
 * and release calls use without a check. The window itself switches its node on and off and keeps
 * the texts in the current language. `ShowFailure` does not use the presenter, so it also works
 * before one is chosen.
 */
#include "Core/View/Loader/LoaderWindow.h"

#include "Core/Locale/LocaleController.h"
#include "Core/Locale/Localize.h"
#include "Core/View/Loader/LoaderPresenters.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {

LoaderWindow::LoaderWindow(Node& node, Parts parts, const LocaleController& locale, std::string_view appVersion,
                           int softUpdateVersion)
    : Component(node), _parts(std::move(parts)) {
    _parts.VersionText.SetText(fmt::format("{}:{}", appVersion, softUpdateVersion));
    // In other languages the backgrounds stay as the node was set up.
    if (const std::string& language = locale.CurrentLanguage; language == "en" || language == "ja") {
        for (Node* background : _parts.JapaneseBackgrounds)
            background->SetActive(language == "ja");
        for (Node* background : _parts.EnglishBackgrounds)
            background->SetActive(language == "en");
    }
    Keep(locale.OnLocaleChanged.Subscribe([this] { OnLocaleChanged(); }));
}

Task<> LoaderWindow::Prepare(Scene currentScene, Scene newScene) {
    const auto presenters = GetNode().FindAllInChildren<BaseLoaderPresenter>();
    // The order of the children decides when several fit. One presenter takes every switch into
    // `Scene::Core` and another every switch out of it, so a switch from Core to Core would fit
    // both.
    const auto fitting = std::ranges::find_if(presenters, [&](const BaseLoaderPresenter* presenter) {
        return presenter->IsEnableCurrentPresenter(currentScene, newScene);
    });
    // This throws before the selection changes, so an earlier presenter stays selected and the
    // node is left as it was.
    if (fitting == presenters.end())
        throw std::logic_error(fmt::format("The loader has no presenter from {} to {}", currentScene, newScene));
    _selectedPresenter = *fitting;
    // The node goes on only after this, so the player does not see a half-prepared screen.
    co_await _selectedPresenter->Prepare();
    // The player may have changed the language in the settings, which raises no event.
    OnLocaleChanged();
    GetNode().SetActive(true);
}

Task<> LoaderWindow::PlayStartAnimation() {
    return _selectedPresenter->StartLoad();
}

void LoaderWindow::SetProgress(float progress) {
    _selectedPresenter->UpdateProgress(progress);
}

Task<> LoaderWindow::LoadEnd() {
    // The node must stay on until the presenter's ending has played.
    co_await _selectedPresenter->EndLoad();
    _parts.Failure.SetActive(false);
    GetNode().SetActive(false);
}

void LoaderWindow::Release() {
    _selectedPresenter->Release();
}

void LoaderWindow::ShowFailure() {
    for (Node* node : _parts.HiddenByFailure)
        node->SetActive(false);
    _parts.Failure.SetActive(true);
    GetNode().SetAsLastSibling(); // in front of a consent window that nobody waits for any more
    GetNode().SetActive(true);
}

void LoaderWindow::OnLocaleChanged() {
    for (Localize* text : GetNode().FindAllInChildren<Localize>())
        text->UpdateTranslationText();
}

} // namespace Ember
