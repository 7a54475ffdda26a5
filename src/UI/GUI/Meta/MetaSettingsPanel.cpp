/*
 * Connects the settings buttons to the sound, language, clipboard and page services, and shows the
 * resulting state. Sound and music are switched by the sound service, after which the icons are
 * read again from the user's data. A language choice runs as a task: it loads the language, stores
 * the choice, then refreshes the buttons and every text in the world. Both copy buttons share one
 * floating label, whose animation also acts as a lock against further copies.
 */
#include "UI/GUI/Meta/MetaSettingsPanel.h"

#include "Core/Configs/ABTestController.h"
#include "Core/Locale/LocaleController.h"
#include "Core/Locale/Localize.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Core/View/BaseUIController.h"
#include "Core/View/PageOpener.h"
#include "Core/View/PolicyPages.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Platform/Facilities.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember {
namespace {

constexpr float CopiedFadeSeconds = 0.3f;
constexpr float CopiedRiseSeconds = 1.0f;
// The fade out starts at 0.7 and lasts 0.3 seconds, so it ends together with the rise at 1.0.
constexpr float CopiedFadeOutAt = 0.7f;

} // namespace

MetaSettingsPanel::MetaSettingsPanel(Node& node, const Parts& parts, Services services)
    : Component(node), _parts(parts), _use(std::move(services)) {}

void MetaSettingsPanel::OnCreated() {
    Keep(_parts.Languages.Clicked.Subscribe([this] { OnLanguagesClick(); }));
    Keep(_parts.Eng.Click.Clicked.Subscribe([this] { OnEngClick(); }));
    Keep(_parts.Jp.Click.Clicked.Subscribe([this] { OnJPClick(); }));
    Keep(_parts.Pt.Click.Clicked.Subscribe([this] { OnPTClick(); }));
    Keep(_parts.Discord.Clicked.Subscribe([this] { OnDiscordClick(); }));
    Keep(_parts.Privacy.Clicked.Subscribe([this] { OnPrivacyClick(); }));
    Keep(_parts.Terms.Clicked.Subscribe([this] { OnTermsClick(); }));
    // Offline, the community cannot be reached. The two documents came with the game.
    _parts.Discord.Interactable = !_use.CommunityUrl.empty();
    Keep(_parts.CopyButton.Clicked.Subscribe([this] { CopyUserId(); }));
    Keep(_parts.CopyVersionButton.Clicked.Subscribe([this] { CopyVersion(); }));
    Keep(_parts.SoundButton.Clicked.Subscribe([this] { ToggleSound(); }));
    Keep(_parts.MusicButton.Clicked.Subscribe([this] { ToggleMusic(); }));

    _parts.UserId.SetText(_use.Users.User().StatisticData.UserId);
    // Three values joined by colons: 1.2.0, 7 and B would read "1.2.0:7:B". The copy button takes
    // this same text.
    _parts.Version.SetText(
        fmt::format("{}:{}:{}", _use.AppVersion, _use.SoftUpdateVersion, _use.ABTests.GetValueBySlot(0)));
    // Only the alpha is cleared, so the label keeps its colour for the later fade in.
    _parts.CopiedText.Tint = _parts.CopiedText.Tint.WithAlpha(0.0f);
    HandleSoundState();
    HandleMusicState();
    ShowLanguageList(false);
}

void MetaSettingsPanel::OnUpdate(float) {
    // Runs the refresh on the first update alone; later changes of language call it themselves.
    if (!std::exchange(_buttonsUpdated, true))
        UpdateButtons();
}

void MetaSettingsPanel::Show(bool show) {
    GetNode().SetActive(show);
    // Ends a running copy animation whether the panel is being opened or closed.
    _copiedSequence.Kill(true);
}

void MetaSettingsPanel::HandleSoundState() {
    const bool isOn = _use.Users.User().IsActiveSFX;
    _parts.SoundEnabledState.SetActive(isOn);
    _parts.SoundDisabledState.SetActive(!isOn);
}

void MetaSettingsPanel::HandleMusicState() {
    const bool isOn = _use.Users.User().IsActiveMusic;
    _parts.MusicEnabledState.SetActive(isOn);
    _parts.MusicDisabledState.SetActive(!isOn);
}

void MetaSettingsPanel::ToggleSound() {
    // The service changes the setting first; the icons are then drawn from the user's data, not
    // from a flag kept here.
    _use.Sound.ToggleSound();
    HandleSoundState();
}

void MetaSettingsPanel::ToggleMusic() {
    _use.Sound.ToggleMusic();
    HandleMusicState();
}

void MetaSettingsPanel::UpdateButtons() {
    // The language may be stored by its name, as older saves did.
    const std::string code = _use.Locale.GetLanguageCode(_use.Locale.CurrentLanguage).value_or("");
    const LanguageButton* chosen = code == "en"   ? &_parts.Eng
                                   : code == "ja" ? &_parts.Jp
                                   : code == "pt" ? &_parts.Pt
                                                  : nullptr;
    // For a language without a button here, the tints and the flag stay as they were.
    if (!chosen)
        return;
    for (const LanguageButton* button : {&_parts.Eng, &_parts.Jp, &_parts.Pt})
        button->Face.Tint = button == chosen ? _parts.SelectedColor : _parts.DeselectedColor;
    _parts.LangIcon.Picture = chosen->Flag;
}

void MetaSettingsPanel::OnLanguagesClick() {
    ShowLanguageList(!_showed);
}

void MetaSettingsPanel::ShowLanguageList(bool show) {
    _showed = show;
    // Each button's parent node is switched, so whatever else sits under that parent appears and
    // disappears with it.
    for (const LanguageButton* button : {&_parts.Eng, &_parts.Jp, &_parts.Pt})
        if (Node* parent = button->Click.GetNode().Parent())
            parent->SetActive(show);
}

void MetaSettingsPanel::ChooseLanguage(std::string code) {
    Tasks().Run(ChooseLanguageAsync(std::move(code)));
}

Task<> MetaSettingsPanel::ChooseLanguageAsync(std::string code) {
    // The steps depend on this order. The language must be loaded before it becomes current, the
    // buttons read the current language, and the texts are translated last, when all of that is in
    // place.
    co_await _use.Locale.LoadLanguageAsync(code);
    UpdateLanguage(code);
    UpdateButtons();
    ShowLanguageList(false);
    LocalizeCurrent();
}

// The choice goes to three places: the user's data, the running locale and the preferences. They
// must be changed together to agree.
void MetaSettingsPanel::UpdateLanguage(const std::string& code) {
    _use.Users.User().SetCurrentLanguage(code);
    _use.Locale.CurrentLanguage = code;
    _use.Prefs.SetString(UserData::LanguagePrefName, code);
}

void MetaSettingsPanel::LocalizeCurrent() {
    // Searching from the world's root reaches texts outside this panel too. The first pass covers
    // texts with a Localize component, the second those that controllers put together in code.
    Node& root = GetNode().GetWorld().Root();
    for (Localize* text : root.FindAllInChildren<Localize>())
        text->UpdateTranslationText();
    for (BaseUIController* controller : root.FindAllInChildren<BaseUIController>())
        controller->TranslateTerms();
}

void MetaSettingsPanel::CopyUserId() {
    Copy(_parts.UserId);
}

void MetaSettingsPanel::CopyVersion() {
    Copy(_parts.Version);
}

void MetaSettingsPanel::Copy(const TextLabel& source) {
    // While the label is still moving, another tap is ignored and the clipboard keeps its text.
    if (_copiedShow)
        return;
    _copiedShow = true;
    _use.Clipboard.SetText(source.GetText());

    TextLabel& copied = _parts.CopiedText;
    const Color hidden = copied.Tint.WithAlpha(0.0f);
    copied.Tint = hidden;
    RectTransform& rect = copied.GetRect();
    // Placed over the copied text before the rise is worked out, so each copy starts from its
    // source: an anchored y of 120 rises to 170.
    rect.SetScreenPosition(source.GetRect().ScreenPosition());

    _copiedSequence = Tweens::Of(*this).NewSequence(*this);
    _copiedSequence.Insert(0.0f, TweenFade(copied, 1.0f, CopiedFadeSeconds))
        .Insert(0.0f,
                TweenAnchoredY(rect, rect.AnchoredPosition.y + CopiedRise, CopiedRiseSeconds).SetEase(Ease::OutQuad))
        .Insert(CopiedFadeOutAt, TweenFade(copied, 0.0f, CopiedFadeSeconds))
        .OnComplete([this, label = Handle<TextLabel>(copied), hidden] {
            // Releases the lock, so the next copy is possible once the sequence has completed. The
            // label is held by a handle because it may be gone by then.
            _copiedShow = false;
            if (label)
                label->Tint = hidden;
        });
}

void MetaSettingsPanel::OnDiscordClick() {
    // The same test that disables the button, repeated because this method is public and can be
    // called without a tap.
    if (!_use.CommunityUrl.empty())
        _use.Opener.Open(_use.CommunityUrl);
}

void MetaSettingsPanel::OnPrivacyClick() {
    _use.Pages.Open(PolicyPages::Page::PrivacyPolicy);
}

void MetaSettingsPanel::OnTermsClick() {
    _use.Pages.Open(PolicyPages::Page::TermsOfService);
}

} // namespace Ember
