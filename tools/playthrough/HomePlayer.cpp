#include "HomePlayer.h"

#include "Core/User/UserData.h"
#include "Core/View/Loader/LoaderWindow.h"
#include "Engine/Ui/Button.h"

namespace Ember {
namespace {

// What closes a window that comes by itself: a reward, a news popup, the end of the content.
constexpr std::array<std::string_view, 4> Dismissals{"CollectButton", "ClaimButton", "CloseButton",
                                                     "CloseSettingsButton"};

} // namespace

void HomePlayer::WaitForHome() {
    _session.Wait(
        [this] {
            return _game.CurrentScene() == Scene::Meta &&
                   !_game->View.SceneFlow.GetLoader()->GetNode().IsActiveInHierarchy() &&
                   _game.IsShown("MetaBottomPanel");
        },
        60.0f, "the home screen");
    _game.Run(1.5f);
}

void HomePlayer::ClearPopups() {
    for (int taps = 0; taps < 20; ++taps) {
        if (_session.Tutor().Follow())
            continue;
        const auto shown =
            std::ranges::find_if(Dismissals, [this](std::string_view name) { return _game.IsShown(name); });
        if (shown == Dismissals.end())
            return;
        _session.Tap(*shown, 1.0f);
    }
    throw Stall(fmt::format("the home screen's popups do not go; on the screen: {}", _session.DescribeScreen()));
}

void HomePlayer::OpenTab(std::string_view tab) {
    _session.Tap(tab, 1.0f);
}

void HomePlayer::Visit() {
    WaitForHome();
    _session.Milestone(fmt::format("home-after-level-{}", _game.User().MaxCompletedLevel));
    ClearPopups();
    ClaimTrack();
    OpenChests();
    UpgradeCards();
    ChangeDeck();
    OpenTab("HomeTab");
    ClearPopups();
}

void HomePlayer::Play() {
    _session.Tap("PlayPlace/StartButton", 0.5f);
    _session.Wait([this] { return _game.CurrentScene() == Scene::Core; }, 30.0f, "the battle to load");
}

void HomePlayer::ClaimTrack() {
    _record.TrackRewards += 0;
}
void HomePlayer::OpenChests() {}
void HomePlayer::UpgradeCards() {}
void HomePlayer::ChangeDeck() {}

} // namespace Ember
