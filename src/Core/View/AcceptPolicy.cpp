/*
 * Shows the consent window and returns a task that the accept click completes. The click also
 * starts a second task that reports and stores the consent, hides the window and destroys it, so
 * the caller need not wait for the closing.
 */
#include "Core/View/AcceptPolicy.h"

#include "Core/Statistic/StatisticGDPRController.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Ui/Button.h"

namespace Ember {

Task<> AcceptPolicy::ShowWithParameters() {
    _services.Statistics.SendGdprEvent("gdpr", "show", _services.AppVersion);
    GetNode().SetAsLastSibling();
    LinkTo(_parts.Privacy, PolicyPages::Page::PrivacyPolicy);
    LinkTo(_parts.Terms, PolicyPages::Page::TermsOfService);

    const TaskSource<> accepted;
    Keep(_parts.Accept.Clicked.Subscribe([this, accepted] {
        // Clicks can still arrive while the window closes; only the first may record consent.
        if (accepted.IsDone())
            return;
        Tasks().Run(OnAcceptButtonClicked());
        accepted.SetResult();
    }));
    return accepted.GetTask();
}

void AcceptPolicy::LinkTo(Button& button, PolicyPages::Page page) {
    Keep(button.Clicked.Subscribe([this, page] { _services.Pages.Open(page); }));
}

Task<> AcceptPolicy::OnAcceptButtonClicked() {
    constexpr float HideDelay = 0.1f;
    _services.Statistics.SendGdprEvent("gdpr", "accept", _services.AppVersion);
    _services.Prefs.SetString(Key, "Accept");
    GetNode().SetActive(false);
    co_await GetScheduler().Delay(HideDelay);
    co_await Hide();
    // Comes last, as the steps before it still use this node.
    GetNode().Destroy();
}

} // namespace Ember
