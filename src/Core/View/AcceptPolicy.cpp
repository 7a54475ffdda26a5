#include "Core/View/AcceptPolicy.h"

#include "Core/Statistic/StatisticGDPRController.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Net/HttpMessages.h"
#include "Engine/Platform/Facilities.h"
#include "Engine/Ui/Button.h"

namespace Ember {

Task<> AcceptPolicy::ShowWithParameters() {
    _services.Statistics.SendGdprEvent("gdpr", "show", _services.AppVersion);
    GetNode().SetAsLastSibling();
    LinkTo(_parts.Privacy, "/privacy-policy.html");
    LinkTo(_parts.Terms, "/terms-of-service.html");

    const TaskSource<> accepted;
    Keep(_parts.Accept.Clicked.Subscribe([this, accepted] {
        if (accepted.IsDone())
            return;
        Tasks().Run(OnAcceptButtonClicked());
        accepted.SetResult();
    }));
    return accepted.GetTask();
}

void AcceptPolicy::LinkTo(Button& button, std::string_view path) {
    const std::string url = JoinUrl(_services.WebHost, path);
    button.Interactable = !url.empty();
    Keep(button.Clicked.Subscribe([this, url] { _services.Links.Open(url); }));
}

Task<> AcceptPolicy::OnAcceptButtonClicked() {
    constexpr float HideDelay = 0.1f;
    _services.Statistics.SendGdprEvent("gdpr", "accept", _services.AppVersion);
    _services.Prefs.SetString(Key, "Accept");
    GetNode().SetActive(false);
    co_await GetScheduler().Delay(HideDelay);
    co_await Hide();
    GetNode().Destroy();
}

} // namespace Ember
