#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

#include <memory>
#include <string>

namespace Ember {

class ABTestController;
class Button;
class IClipboard;
class Image;
class ISoundManager;
class IUserController;
class LocaleController;
class PageOpener;
class PolicyPages;
class Preferences;
class TextLabel;
class UserData;
struct Sprite;

/// The settings of the home screen: sound, music, the language, the player's id and the version, and the pages
/// outside the game.
class MetaSettingsPanel : public Component {
public:
    struct LanguageButton {
        Button& Click;
        Image& Face; // tinted when chosen
        std::shared_ptr<const Sprite> Flag;
    };
    struct Parts {
        Button &Terms, &Privacy, &Languages, &Discord;
        LanguageButton Eng, Jp, Pt;
        Color SelectedColor, DeselectedColor;
        Image& LangIcon; // shows the chosen language's flag
        TextLabel &UserId, &Version, &CopiedText;
        Button &CopyButton, &CopyVersionButton, &SoundButton, &MusicButton;
        Node &SoundEnabledState, &SoundDisabledState, &MusicEnabledState, &MusicDisabledState;
    };
    struct Services {
        LocaleController& Locale;
        IUserController& Users;
        const ABTestController& ABTests;
        ISoundManager& Sound;
        Preferences& Prefs;
        IClipboard& Clipboard;
        PageOpener& Opener;
        std::string AppVersion;
        int SoftUpdateVersion = 0;
        const PolicyPages& Pages;
        std::string CommunityUrl; // empty offline: the button is then shown disabled
    };

    static constexpr float CopiedRise = 50.0f;

    MetaSettingsPanel(Node& node, const Parts& parts, Services services);

    void Show(bool show);

    void HandleSoundState();
    void HandleMusicState();
    void ToggleSound();
    void ToggleMusic();
    void UpdateButtons();
    void OnLanguagesClick();
    void OnEngClick() { ChooseLanguage("en"); }
    void OnJPClick() { ChooseLanguage("ja"); }
    void OnPTClick() { ChooseLanguage("pt"); }
    void UpdateLanguage(const std::string& code);
    /// Every text of the game reads its translation again, hidden ones too.
    void LocalizeCurrent();
    void CopyUserId();
    void CopyVersion();
    void OnDiscordClick();
    void OnPrivacyClick();
    void OnTermsClick();

    bool IsLanguageListShown() const { return _showed; }

private:
    void OnCreated() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override { _copiedSequence.Kill(true); }

    void ChooseLanguage(std::string code);
    Task<> ChooseLanguageAsync(std::string code);
    void ShowLanguageList(bool show);
    void Copy(const TextLabel& source);

    Parts _parts;
    Services _use;
    bool _showed = false;
    bool _copiedShow = false;
    bool _buttonsUpdated = false;
    Sequence _copiedSequence;
};

} // namespace Ember
