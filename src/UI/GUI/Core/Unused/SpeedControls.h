#pragma once

#include "Core/Model/BattleConfigs.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"

namespace Ember {

class BaseCoreSceneBehaviour;
class IConfigsController;
class ISceneFlowManager;
class ISoundManager;
class IUserController;
class IViewManager;
class Image;
class TextLabel;

/// Steps the battle speed through the configured multipliers, one step a click, round and round.
class SpeedButton : public BaseUIController {
public:
    struct Parts {
        TextLabel& Text;
        Button& Click;
    };

    SpeedButton(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow, const IConfigsController& configs);

    Task<> Show() override;
    void ChangeMultiplier();
    /// A paused battle takes the speed when it resumes.
    void SetMultiplier(const FightSpeedMultiplier& step);

private:
    Parts _parts;
    ISceneFlowManager& _sceneFlow;
    std::vector<FightSpeedMultiplier> _speedMultipliers;
    int _index = 0;
};

/// A settings button that unfolds into sound, music and vibration switches and a pause button. Its items take clicks
/// only once it has unfolded.
class TDSettingsButton : public BaseUIController {
public:
    struct Parts {
        RectTransform& Body;
        Button& Settings;
        Image& SettingsImage;
        Button &Sound, &Music, &Vibration, &Close;
        Image &SoundImage, &MusicImage, &VibrationImage;
        std::vector<Image*> ShowButtons; // fade in one after another as it opens
        float CloseHeight = 0.0f, OpenHeight = 0.0f;
    };
    struct Services {
        IUserController& Users;
        ISceneFlowManager& SceneFlow;
        ISoundManager& Sound;
        IViewManager& Views;
    };

    TDSettingsButton(Node& node, Parts parts, const Services& services);

    void SettingsClick();
    void SoundClick();
    void MusicClick();
    void VibrationClick();
    void CloseClick();
    void Open();
    void Close();
    void OnOpenCheck(const std::function<void()>& action) const;

    bool IsOpen() const { return _isOpen; }
    bool ReadyToPressButtons() const { return _readyToPressButtons; }

protected:
    void OnCreated() override;

private:
    void Paint(Image& image, bool isOn) const;
    void Unfold(float height, bool opening);

    Parts _parts;
    Services _use;
    bool _isOpen = false;
    bool _readyToPressButtons = false;
};

/// Holds the battle clock at 0 until the player resumes or leaves for the result window.
class TDSettingsPanel : public BaseUIController {
public:
    struct Parts {
        Button &Resume, &Leave, &Close;
    };

    TDSettingsPanel(Node& node, const Parts& parts, IViewManager& views, ISceneFlowManager& sceneFlow);

    Task<> Show() override;
    void ResumeClick();
    void LeaveClick();

private:
    Parts _parts;
    IViewManager& _views;
    ISceneFlowManager& _sceneFlow;
    float _timeMultiplier = 0.0f;
};

} // namespace Ember
