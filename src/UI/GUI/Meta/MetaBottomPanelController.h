#pragma once

#include "Core/Model/MetaConfigs.h"
#include "Core/Tutorial/ITutorialWindowTarget.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Base/Lazy.h"
#include "Engine/Base/Observable.h"
#include "Game/Meta/IMetaTabsController.h"
#include "UI/GUI/Meta/UnlockIconHosts.h"

#include <map>
#include <vector>

namespace Ember {

class INotifiableController;
class ISoundManager;
class IVibrationController;
class IViewManager;
class MainMenuButton;
class RectTransform;
class SignalBus;
class StatisticActionsController;
struct SystemModel;

/// The home screen's tab bar: it opens the window of the tapped tab, marks the open tab, and badges the tabs whose
/// services ask for it. Each show starts on the home tab.
class MetaBottomPanelController : public BaseUIController,
                                  public ITutorialWindowTarget,
                                  public IMetaTabsController,
                                  public ITabIconHost {
public:
    struct Parts {
        std::map<MetaTabs, MainMenuButton*> Buttons;
        std::map<MetaTabs, Window> Windows; // `Window::Empty` for a tab that only closes what is open
        std::vector<Node*> Separators;      // divider i stands after button i
    };
    struct Services {
        IViewManager& Views;
        IVibrationController& Vibration;
        SignalBus& Signals;
        StatisticActionsController& Statistics;
        const SystemModel& Model;
        ISoundManager& Sound;
        Lazy<INotifiableController> CollectionService;
        Lazy<INotifiableController> ShopService;
    };

    MetaBottomPanelController(Node& node, Parts parts, const Services& services);

    Task<> Show() override;

    /// As a tap on the tab would.
    void ChangeTab(MetaTabs tab) override;
    void ChangeTab(MetaTabs tab, bool isStart, int tabIndex);

    void OpenIcon(MetaTabs tab) override;
    void CloseIcon(MetaTabs tab) override;
    RectTransform* GetIconTransform(MetaTabs tab) override;
    /// A hook for the tutorial; the tabs have no animation of their own.
    void OpenIconAnimation(MetaTabs /*tab*/) {}
    void ShowNotif(MetaTabs tab, bool show);

    const Observable<MetaTabs>& ActiveTab() const { return _activeTab; }
    MainMenuButton& ButtonOf(MetaTabs tab) const;

    /// A tab's button by the tab's name; the bar itself for any other name.
    Node* GetTutorialElement(std::string_view name) override;

private:
    void OnDestroy() override { _notifications.Clear(); }
    void SendTabEvent(std::string actionType, MetaTabs tab) const;
    int IndexOf(MetaTabs tab) const;
    void ShowSeparators(int tabIndex);

    Parts _parts;
    Services _use;
    MetaTabs _prevActiveTab = MetaTabs::None;
    std::vector<INotifiableController*> _notifiableControllers;
    Observable<MetaTabs> _activeTab{MetaTabs::None};
    Subscriptions _clicks;
    Subscriptions _notifications;
};

} // namespace Ember
