#pragma once

#include "Core/Tutorial/ITutorialWindowTarget.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "UI/Unused/RunMode/CoreRewardsController.h"

namespace Ember {

class ISceneFlowManager;
class ISoundManager;
class IViewManager;
class LevelState;
class LocaleControllerBase;
class TextLabel;
class UiParticles;

/// The battle's money, which slides in, counts from the old amount to the new one and slides away again. Coins that
/// fly into it start the count with a sound, if they arrive before the slide has ended.
class CoreMoneyCounter : public BaseUIController, public IMoneyDisplay {
public:
    struct Parts {
        RectTransform& Counter;
        RectTransform& HiddenPoint;
        TextLabel& Text;
        UiParticles* Attractor = nullptr;
    };

    CoreMoneyCounter(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow, ISoundManager& sound,
                     IViewManager& views);

    void UpdateMoney(std::int64_t oldMoney, std::int64_t newMoney, bool showAnimation) override;
    void HideCounter(float delay) override;
    void OnMoneyChanged(std::int64_t oldMoney, std::int64_t newMoney);

protected:
    void OnCreated() override;

private:
    void Count(bool withSound);
    void SetText(std::int64_t money) const;

    Parts _parts;
    ISceneFlowManager& _sceneFlow;
    ISoundManager& _sound;
    IViewManager& _views;
    std::int64_t _oldMoney = 0, _newMoney = 0, _targetMoney = 0;
    Tween _tween;
    Vec2 _initialPosition{0.0f};
};

/// A message of what the battle asks for, which pops up and folds away.
class ObjectivesPanel : public BaseUIController {
public:
    ObjectivesPanel(Node& node, Node& objectivesMessage) : BaseUIController(node), _message(objectivesMessage) {}

    Task<> Show() override;
    Task<> ShowPopup();
    Task<> HideShow();

private:
    Node& _message;
};

/// The rounds won against the battle's limit.
class CoreProgressBar : public BaseUIController, public ITutorialWindowTarget {
public:
    CoreProgressBar(Node& node, TextLabel& progressText, ISceneFlowManager& sceneFlow,
                    const LocaleControllerBase& locale);

    Task<> Show() override;
    void UpdateRoundText(int round);
    Node* GetTutorialElement(std::string_view) override { return &GetNode(); }

private:
    TextLabel& _progressText;
    ISceneFlowManager& _sceneFlow;
    std::string _roundLocale;
    int _roundsLimit = 0;
};

/// Hint overlays at the top and the bottom of the screen that tutorial steps fade in and out.
class CoreTutorHelper : public BaseUIController {
public:
    CoreTutorHelper(Node& node, CanvasGroup& top, CanvasGroup& bottom)
        : BaseUIController(node), _top(top), _bottom(bottom) {}

    /// "ShowTop", "ShowBottom" or "HideBottom", as written; anything else does nothing. The fades run on.
    Task<> CustomTutorialAction(std::string_view parameter);

private:
    CanvasGroup &_top, &_bottom;
};

} // namespace Ember
