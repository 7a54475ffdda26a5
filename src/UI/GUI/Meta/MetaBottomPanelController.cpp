/*
 * Runs the tab bar: taps, tutorial calls and the opening of the bar all end in the three-argument
 * ChangeTab. That method marks the button, swaps the windows, and publishes the new tab after its
 * window is known to be up. The previously open tab is kept in _prevActiveTab, which serves both
 * to ignore a repeated choice and to go back when a window fails to open. Badges come from the
 * notifiable services, through their events and through a fresh query at each completed change.
 */
#include "UI/GUI/Meta/MetaBottomPanelController.h"

#include "Core/Extensions/StringExtensions.h"
#include "Core/Haptics/IVibrationController.h"
#include "Core/Model/SystemModel.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/Statistic/StatisticActionsController.h"
#include "Core/Tutorial/TutorialSignals.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Names.h"
#include "Engine/Base/SignalBus.h"
#include "Engine/Ui/Button.h"
#include "Game/Meta/INotifiableController.h"
#include "UI/GUI/Meta/MainMenuButton.h"

#include <algorithm>
#include <cctype>

namespace Ember {
namespace {

// The home tab opens first, and stands third in the bar.
constexpr int StartTabIndex = 2;

bool IsOpenFromStart(MetaTabs tab) {
    return tab == MetaTabs::Shop || tab == MetaTabs::Home || tab == MetaTabs::Collection;
}

std::string LowerName(MetaTabs tab) {
    return StringExtensions::ToLower(std::string(EnumName(tab)));
}

} // namespace

MetaBottomPanelController::MetaBottomPanelController(Node& node, Parts parts, const Services& services)
    : BaseUIController(node), _parts(std::move(parts)), _use(services) {}

// Subscriptions are cleared before they are made again, so that a second show does not make one
// tap or one status change run its handler twice.
Task<> MetaBottomPanelController::Show() {
    _clicks.Clear();
    const std::vector<MetaTabInfo>& tabs = _use.Model.MetaTabsConfig.MetaTabInfos;
    for (int index = 0; index < std::ssize(tabs); ++index) {
        const MetaTabs tab = tabs[index].MetaTab;
        MainMenuButton& button = ButtonOf(tab);
        button.SetState(IsOpenFromStart(tab) ? MainMenuButtonState::Enabled : MainMenuButtonState::Disabled);
        // The position in the configured list is captured with the tab, so a tap needs no search
        // for its separators.
        _clicks += button.GetButton().Clicked.Subscribe([this, tab, index] { ChangeTab(tab, false, index); });
    }

    _notifications.Clear();
    _notifiableControllers.clear();
    // A service that cannot be found is skipped, and its tab then gets no badge from here.
    for (const Lazy<INotifiableController>& service : {_use.CollectionService, _use.ShopService}) {
        INotifiableController* found = service.Find();
        if (!found)
            continue;
        _notifiableControllers.push_back(found);
        _notifications +=
            found->NotificationStatusChanged.Subscribe([this](MetaTabs tab, bool show) { ShowNotif(tab, show); });
    }

    // Comes after the services are gathered, because the change of tab also asks them for their
    // badges, and before the bar comes in, so that it appears with its first tab chosen.
    ChangeTab(MetaTabs::Home, true, StartTabIndex);
    co_await BaseUIController::Show();
}

// IndexOf throws for a tab that is not configured, and it is evaluated before the other overload
// begins, so nothing has changed by then.
void MetaBottomPanelController::ChangeTab(MetaTabs tab) {
    ChangeTab(tab, false, IndexOf(tab));
}

void MetaBottomPanelController::ChangeTab(MetaTabs tab, bool isStart, int tabIndex) {
    ShowSeparators(tabIndex);

    // The signal goes out before the tests below, so a choice of the open tab or of a locked one
    // is announced as well.
    _use.Signals.Fire(TutorialSignal{fmt::format("change_tab_{}", tab)});
    if (!isStart) {
        _use.Sound.Play(AudioClipType::Sound_Tub_02, {.Mixer = AudioMixerType::Sound, .MaxSameClip = 3});
        SendTabEvent("tap", tab);
    }

    // Both buttons are looked up before any state changes; a missing button throws here and leaves
    // the marks as they were.
    MainMenuButton& button = ButtonOf(tab);
    MainMenuButton* previous = _prevActiveTab == MetaTabs::None ? nullptr : &ButtonOf(_prevActiveTab);
    if (tab == _prevActiveTab || button.CurrentState() == MainMenuButtonState::Disabled)
        return;

    button.SetState(MainMenuButtonState::Active);
    if (previous)
        previous->SetState(MainMenuButtonState::Enabled);

    // From here the new tab counts as the open one, while the old one is kept in a local for the
    // queue and for the way back.
    const MetaTabs before = std::exchange(_prevActiveTab, tab);
    _use.Views.HideActiveWindow();
    // The last tab's window may still wait for the one before it to go; it is no longer wanted.
    if (const auto last = _parts.Windows.find(before); last != _parts.Windows.end() && last->second != Window::Empty)
        _use.Views.RemoveFromQueue(last->second);
    const auto window = _parts.Windows.find(tab);
    if (window != _parts.Windows.end() && window->second != Window::Empty) {
        _use.Views.Show(window->second);
        // With nothing in its way the window opens at once; if it did not, it cannot be made, and the tab stays shut.
        if (!_use.Views.IsShowingAnyWindow()) {
            // Takes the change back: the marks, the separators and the remembered tab return to
            // what they were. Observers of the active tab have heard nothing yet, since it is set
            // further down. Without a previous tab, as on the first show, there is no mark or
            // separator to restore.
            button.SetState(MainMenuButtonState::Enabled);
            if (previous) {
                previous->SetState(MainMenuButtonState::Active);
                ShowSeparators(IndexOf(before));
            }
            _prevActiveTab = before;
            return;
        }
    }

    _activeTab.Set(tab);
    SendTabEvent("show", tab);
    // A button that is open refuses to pulse, so the tab just left may have a badge that stands
    // still. Asking the services again, now that the states have changed, lets it start.
    for (INotifiableController* service : _notifiableControllers)
        ShowNotif(service->Tab(), service->NeedShowNotification());
    if (!isStart)
        _use.Vibration.VibrateEffect(VibrationEffect::SHORT_VIBRATION);
}

// Positions follow the order of the configuration, not the order of the enum or of the button map.
int MetaBottomPanelController::IndexOf(MetaTabs tab) const {
    const std::vector<MetaTabInfo>& tabs = _use.Model.MetaTabsConfig.MetaTabInfos;
    const auto entry = std::ranges::find(tabs, tab, &MetaTabInfo::MetaTab);
    if (entry == tabs.end())
        throw std::out_of_range(fmt::format("The tab bar has no tab {}", tab));
    return static_cast<int>(entry - tabs.begin());
}

// Tab 2 hides separators 1 and 2, its left and right neighbours. Tab 0 has no left one, so just
// separator 0 goes.
void MetaBottomPanelController::ShowSeparators(int tabIndex) {
    // The two beside the chosen tab are hidden.
    for (int index = 0; index < std::ssize(_parts.Separators); ++index)
        _parts.Separators[index]->SetActive(index != tabIndex - 1 && index != tabIndex);
}

void MetaBottomPanelController::OpenIcon(MetaTabs tab) {
    ButtonOf(tab).OpenIcon();
}

void MetaBottomPanelController::CloseIcon(MetaTabs tab) {
    ButtonOf(tab).CloseIcon();
}

// Unlike ButtonOf, this gives null for a tab without a button, so the caller must test the result.
RectTransform* MetaBottomPanelController::GetIconTransform(MetaTabs tab) {
    const auto found = _parts.Buttons.find(tab);
    return found == _parts.Buttons.end() || !found->second ? nullptr : &found->second->GetIconTransform();
}

void MetaBottomPanelController::ShowNotif(MetaTabs tab, bool show) {
    ButtonOf(tab).ShowNotification(show);
}

MainMenuButton& MetaBottomPanelController::ButtonOf(MetaTabs tab) const {
    const auto found = _parts.Buttons.find(tab);
    if (found == _parts.Buttons.end() || !found->second)
        throw std::out_of_range(fmt::format("The tab bar has no button for {}", tab));
    return *found->second;
}

// A valid tab name whose button is absent also falls back to the bar itself, so the result is not
// null.
Node* MetaBottomPanelController::GetTutorialElement(std::string_view name) {
    if (const std::optional<MetaTabs> tab = ParseEnum<MetaTabs>(name)) {
        if (const auto found = _parts.Buttons.find(*tab); found != _parts.Buttons.end() && found->second)
            return &found->second->GetNode();
    }
    return &GetNode();
}

void MetaBottomPanelController::SendTabEvent(std::string actionType, MetaTabs tab) const {
    _use.Statistics.SendActionsEvent({.name1 = "tabs", .actionType = std::move(actionType), .name2 = LowerName(tab)});
}

} // namespace Ember
