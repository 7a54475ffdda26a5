/*
 * Controls the battle's speed, its settings and its pause. The speed button writes the chosen step
 * into the level's time config, which also remembers it for the next time the button is shown. The
 * settings button unfolds a strip of switches and ignores clicks on them until the unfolding is
 * done. One of its items opens the pause panel, which sets the clock multiplier to 0 and keeps the
 * earlier value for resuming. Controls that need the battle look its scene up at each use and cope
 * with there being none.
 */
#include "UI/GUI/Core/Unused/SpeedControls.h"

#include "Core/Configs/IConfigsController.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Model/SystemModel.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Core/View/IViewManager.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"

namespace Ember {
namespace {

constexpr float UnfoldDuration = 0.3f;
// Both the length of one item's fade and the step between the starts of neighbouring items.
constexpr float ItemFadeDuration = 0.05f;
constexpr float MetaBodyDrop = 50.0f;

} // namespace

SpeedButton::SpeedButton(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow,
                         const IConfigsController& configs)
    : BaseUIController(node),
      _parts(parts),
      _sceneFlow(sceneFlow),
      _speedMultipliers(configs.SystemModel().CoreModel.FightSpeedMultipliers) {}

Task<> SpeedButton::Show() {
    Keep(_parts.Click.Clicked.Subscribe([this] { ChangeMultiplier(); }));
    const auto* scene = _sceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
    // The step remembered by the battle wins over the button's own index. The conditional yields a
    // temporary optional, which the const reference keeps alive to the end of the method.
    const auto& current = scene ? scene->GetLevelData().TimeConfig.FightSpeedMultiplier : std::nullopt;
    SetMultiplier(current ? *current : _speedMultipliers.at(static_cast<std::size_t>(_index)));
    co_await BaseUIController::Show();
}

void SpeedButton::ChangeMultiplier() {
    // With three steps the index goes 0, 1, 2 and back to 0.
    if (++_index >= std::ssize(_speedMultipliers))
        _index = 0;
    SetMultiplier(_speedMultipliers.at(static_cast<std::size_t>(_index)));
}

void SpeedButton::SetMultiplier(const FightSpeedMultiplier& step) {
    _parts.Text.SetText("x" + step.Text);
    // Taken from the step, so a click after Show goes on from the battle's remembered speed. This
    // relies on each step's Index being its position in the configured list.
    _index = step.Index;
    auto* scene = _sceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
    if (!scene)
        return;
    TimeConfig& clock = scene->GetLevelData().TimeConfig;
    // Writing to the clock now would set a paused battle moving, so the speed is put in the cached
    // value instead.
    if (scene->IsPause())
        scene->CachedTimeMultiplier = step.Multiplier;
    else
        clock.SetTimeMultiplier(step.Multiplier);
    // Stored even while paused; Show reads it back.
    clock.FightSpeedMultiplier = step;
}

TDSettingsButton::TDSettingsButton(Node& node, Parts parts, const Services& services)
    : BaseUIController(node), _parts(std::move(parts)), _use(services) {}

void TDSettingsButton::OnCreated() {
    BaseUIController::OnCreated();
    // Connected directly because it has to work while the strip is folded. The others go through
    // OnOpenCheck.
    Keep(_parts.Settings.Clicked.Subscribe([this] { SettingsClick(); }));
    Keep(_parts.Close.Clicked.Subscribe([this] { OnOpenCheck([this] { CloseClick(); }); }));
    Keep(_parts.Sound.Clicked.Subscribe([this] { OnOpenCheck([this] { SoundClick(); }); }));
    Keep(_parts.Music.Clicked.Subscribe([this] { OnOpenCheck([this] { MusicClick(); }); }));
    Keep(_parts.Vibration.Clicked.Subscribe([this] { OnOpenCheck([this] { VibrationClick(); }); }));
    const UserData& user = _use.Users.User();
    Paint(_parts.SoundImage, user.IsActiveSFX);
    Paint(_parts.MusicImage, user.IsActiveMusic);
    Paint(_parts.VibrationImage, user.IsActiveVibration());
    // The items start hidden and let pointers through, matching the folded state. This comes after
    // Paint, which overwrites the whole tint, alpha included.
    for (Image* item : _parts.ShowButtons) {
        item->Tint.A = 0.0f;
        item->BlocksPointers = false;
    }
    if (_use.SceneFlow.CurrentScene() == Scene::Meta)
        _parts.Body.AnchoredPosition.y -= MetaBodyDrop;
    _parts.Body.SetSize(1, _parts.CloseHeight);
}

void TDSettingsButton::SettingsClick() {
    // Items and settings button are both locked for the animation, and Unfold's completion
    // releases them. Without the lock, a second click could start the opposite animation midway.
    _readyToPressButtons = false;
    _parts.SettingsImage.BlocksPointers = false;
    _parts.Settings.Interactable = false;
    if (_isOpen)
        Close();
    else
        Open();
    // Flips as the animation starts, so IsOpen tells the state being headed for, while
    // ReadyToPressButtons waits for the end.
    _isOpen = !_isOpen;
}

void TDSettingsButton::Open() {
    Unfold(_parts.OpenHeight, true);
}

void TDSettingsButton::Close() {
    Unfold(_parts.CloseHeight, false);
}

void TDSettingsButton::Unfold(float height, bool opening) {
    Tweens& tweens = Tweens::Of(*this);
    RectTransform& body = _parts.Body;
    // Starts from the present height, not from an assumed end position.
    tweens.Between(body, body.Size().y, height, UnfoldDuration, [&body](float size) { body.SetSize(1, size); });
    const Sequence items = tweens.NewSequence(GetNode());
    for (std::size_t i = 0; i < _parts.ShowButtons.size(); ++i) {
        Image& item = *_parts.ShowButtons[i];
        item.BlocksPointers = opening;
        // Opening, the first item starts at 0.15 s, the second at 0.2 s and the fourth at 0.3 s,
        // ending at 0.35 s. Closing, all fade together within 0.05 s.
        const float at = opening ? static_cast<float>(i + 3) * ItemFadeDuration : 0.0f;
        items.Insert(at, TweenFade(item, opening ? 1.0f : 0.0f, ItemFadeDuration));
    }
    // Tied to the items' sequence, not to the body's separate height tween.
    items.OnComplete([this, opening] {
        _parts.SettingsImage.BlocksPointers = true;
        _parts.Settings.Interactable = true;
        _readyToPressButtons = opening;
    });
}

void TDSettingsButton::OnOpenCheck(const std::function<void()>& action) const {
    if (_readyToPressButtons)
        action();
}

void TDSettingsButton::SoundClick() {
    _use.Sound.ToggleSound();
    // The state is read back after the toggle, so the two lines cannot be swapped.
    Paint(_parts.SoundImage, _use.Users.User().IsActiveSFX);
}

void TDSettingsButton::MusicClick() {
    _use.Sound.ToggleMusic();
    Paint(_parts.MusicImage, _use.Users.User().IsActiveMusic);
}

void TDSettingsButton::VibrationClick() {
    UserData& user = _use.Users.User();
    // There is no service behind this switch: the flag is flipped in the user data here, and the
    // save has to be requested explicitly.
    user.SetActiveVibration(!user.IsActiveVibration());
    _use.Users.RequestSave();
    Paint(_parts.VibrationImage, user.IsActiveVibration());
}

void TDSettingsButton::CloseClick() {
    _use.Views.Show(Window::TDSettingsPanel, {.BlockSwitchPanel = true});
}

void TDSettingsButton::Paint(Image& image, bool isOn) const {
    image.Tint = isOn ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1.0f};
}

TDSettingsPanel::TDSettingsPanel(Node& node, const Parts& parts, IViewManager& views, ISceneFlowManager& sceneFlow)
    : BaseUIController(node), _parts(parts), _views(views), _sceneFlow(sceneFlow) {}

Task<> TDSettingsPanel::Show() {
    Keep(_parts.Resume.Clicked.Subscribe([this] { ResumeClick(); }));
    Keep(_parts.Close.Clicked.Subscribe([this] { ResumeClick(); }));
    Keep(_parts.Leave.Clicked.Subscribe([this] { LeaveClick(); }));
    if (auto* scene = _sceneFlow.GetSceneController<BaseCoreSceneBehaviour>()) {
        TimeConfig& clock = scene->GetLevelData().TimeConfig;
        // Read before the clock is set to 0, or resuming would restore 0. Both happen before the
        // base Show is awaited, so the clock is already stopped while the window appears.
        _timeMultiplier = clock.TimeMultiplier();
        clock.SetTimeMultiplier(0.0f);
    }
    co_await BaseUIController::Show();
}

void TDSettingsPanel::ResumeClick() {
    if (auto* scene = _sceneFlow.GetSceneController<BaseCoreSceneBehaviour>())
        scene->GetLevelData().TimeConfig.SetTimeMultiplier(_timeMultiplier);
    _views.HideActiveWindow();
}

void TDSettingsPanel::LeaveClick() {
    // Hidden first, because the call acts on whichever window is active; after the Show below that
    // could be the result window. Unlike ResumeClick, this does not put the clock multiplier back.
    _views.HideActiveWindow();
    _views.Show(Window::CoreCompletedWindow,
                {.Argument = BattleResult{.Win = false, .Leave = true}, .BlockSwitchPanel = true});
}

} // namespace Ember
