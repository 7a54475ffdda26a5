/*
 * Drives the game through its tutorials and battles by the same taps and drags a player makes.
 * FollowStep waits until the current step shows what it needs, reports it, lets TapForStep act by
 * the kind of step, and waits for the step to end. PlayWave rolls, merges and starts the wave, and
 * after each of these actions gives way to a tutorial that may have begun. A wait that runs out of
 * patience in these two throws, naming what did not happen.
 */
#include "Support/TutorialPlayer.h"

#include "Core/Tutorial/TutorialNames.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Button.h"
#include "Game/Gameplay/Battle.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr float StepPatience = 15.0f;
constexpr int HandRound = 150; // steps, a little more than the hand's loop of two presses

bool WaitsForATap(const Step& step) {
    return step.completeCondition.type == CompleteCondition::ConditionType::soft;
}

/// A step that shows nothing hands the screen back until the player has done what it waits for.
bool HandsBack(const Step& step) {
    return !WaitsForATap(step) && step.highlights.empty();
}

/// A step that neither dims the screen nor lifts anything out of it, and waits for more than a tap, asks, in its
/// bubble, for a move on the field.
bool AsksForAMove(const Step& step) {
    // all_of holds for an empty list too, so it is the HandsBack test that keeps out steps with no
    // highlights.
    return !WaitsForATap(step) && !HandsBack(step) &&
           std::ranges::all_of(step.highlights, [](const auto& highlight) { return highlight->disableBlackScreen; });
}

} // namespace

TutorialPlayer::TutorialPlayer(DriverOptions options) : GameDriver(std::move(options)) {
    Options.SkipTutorials = false;
}

bool TutorialPlayer::InDeployment() const {
    // Battle is tested before Rules() follows it, so this can be asked in any scene.
    return CurrentScene() == Scene::Core && Game().Battle && Rules().Deployment.InDeploymentStage() &&
           IsShown("RollButton");
}

void TutorialPlayer::FollowStep() {
    const TutorialModel* tutorial = Tutorials().CurrentTutorial();
    const int index = Tutorials().CurrentStepIndex();
    // The word struct is needed: inside the class, Step alone names the driver's method.
    const struct Step* step = Tutorials().CurrentStep();
    if (!tutorial || !step) {
        Step(); // the end of a tutorial comes a frame after its last step
        return;
    }
    // A step is over once the tutorial or the index differs from those taken above, so the end of
    // the whole tutorial counts as well.
    const auto stepOver = [&] {
        return Tutorials().CurrentTutorial() != tutorial || Tutorials().CurrentStepIndex() != index;
    };
    const bool bubbleOnly = WaitsForATap(*step) || AsksForAMove(*step);
    const auto ready = [&] {
        // Comes first, so that the checks below deal only with a step that is still the current
        // one.
        if (stepOver())
            return true;
        if (HandsBack(*step))
            return true;
        if (bubbleOnly)
            return IsShown("TutorialBubble/Body");
        // TapForStep will tap the first highlighted target, so a pointer alone is not enough: a
        // target must be lifted out and the dimming shown.
        const bool pointed = IsShown("TutorialHand/HandContainer") || IsShown("TutorialArrow/Arrow");
        return pointed && !Overlay().HighlightedTargets().empty() && !Overlay().BlackScreenNotShown();
    };
    // The bubble of the step before may still be fading while this one waits for its delay.
    Run(step->stepDelay);
    if (!RunUntil(ready, StepPatience))
        throw std::runtime_error(fmt::format("step {} of {} never became ready", index, tutorial->id));
    // The step may have ended by itself during the wait. Tapping now would act on the next one,
    // before it is ready.
    if (stepOver())
        return;
    Run(0.5f);
    if (OnStepReady)
        OnStepReady(tutorial->id, index);
    TapForStep();
    if (!RunUntil(stepOver, StepPatience))
        throw std::runtime_error(fmt::format("step {} of {} did not end on its tap", index, tutorial->id));
}

void TutorialPlayer::TapForStep() {
    // Looked up afresh, because PlayUntilQuit calls this without FollowStep. The kinds are tried
    // in the order in which their tests exclude each other, and what is left is a step with a
    // target to tap.
    const struct Step* step = Tutorials().CurrentStep();
    if (step && WaitsForATap(*step)) {
        Tap(PointOf("TutorialBubble/Body"));
    } else if (step && HandsBack(*step)) {
        // Closing the chest window is the one such task handled here; a tutorial with another
        // needs a branch of its own.
        if (step->completeCondition.type != CompleteCondition::ConditionType::closeWindow ||
            !CompareString(step->completeCondition.target, EnumName(Window::ChestWindow)))
            throw std::runtime_error("a step hands back a screen that the tutorial player does not know");
        // The chest that the step before had bought: opened, looked at and closed.
        Tap("OpenButton");
        Run(3.0f);
        Tap("CloseButton");
    } else if (step && AsksForAMove(*step)) {
        const auto pair = FindPair();
        if (!pair)
            throw std::runtime_error("a step asks for a merge with no two alike groups on the field");
        Drag(ZonePoint(pair->first), ZonePoint(pair->second));
    } else {
        Tap(PointOf(*Overlay().HighlightedTargets().at(0)));
    }
}

void TutorialPlayer::FollowTutorial() {
    while (Tutorials().IsTutorialActive())
        FollowStep();
}

void TutorialPlayer::FollowTutorials(float patience) {
    // The patience starts anew after each tutorial, and the loop ends when none begins within it.
    while (RunUntil([this] { return Tutorials().IsTutorialActive(); }, patience))
        FollowTutorial();
}

void TutorialPlayer::FollowIfRunning() {
    // One frame first, so that a tutorial set off by the last action can show up as active.
    Step();
    if (Tutorials().IsTutorialActive())
        FollowTutorial();
}

std::vector<std::pair<int, GroupPtr>> TutorialPlayer::Groups() const {
    std::vector<std::pair<int, GroupPtr>> groups;
    for (const DeploymentZone& zone : Rules().PlayerField.Zones()) {
        if (GroupPtr group = Rules().Deployment.TryGetGroupOnZone(zone.Id))
            groups.emplace_back(zone.Id, std::move(group));
    }
    return groups;
}

std::optional<std::pair<int, int>> TutorialPlayer::FindPair() const {
    const auto groups = Groups();
    // Each pair is tried once: three groups give 0-1, 0-2 and 1-2. The result holds zone ids, not
    // places in this list.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (std::size_t j = i + 1; j < groups.size(); ++j) {
            if (Rules().Merges.GroupsCanMerge(*groups[i].second, *groups[j].second))
                return std::pair(groups[i].first, groups[j].first);
        }
    }
    return std::nullopt;
}

Vec2 TutorialPlayer::ZonePoint(int zone) const {
    return PointOf(Rules().PlayerField.GetZoneById(zone).SpawnPosition);
}

Rect TutorialPlayer::SeenZone(DeploymentHUD& field, int zone) const {
    // Starts inside out, so the first corner sets both bounds.
    Rect seen{Vec2(1e9f), Vec2(-1e9f)};
    const Vec3 centre = field.GetZoneById(zone).SpawnPosition;
    // Two corners lie on the ground at one edge, and two are raised by half a zone at the opposite
    // edge, to take in the figures.
    for (const Vec3& corner :
         {Vec3(-0.5f, 0.0f, -0.5f), Vec3(0.5f, 0.0f, -0.5f), Vec3(-0.5f, 0.5f, 0.5f), Vec3(0.5f, 0.5f, 0.5f)}) {
        const Vec2 point = PointOf(centre + corner * DeploymentHUD::ZoneSize);
        seen = {glm::min(seen.Min, point), glm::max(seen.Max, point)};
    }
    return seen;
}

Rect TutorialPlayer::SeenField(DeploymentHUD& field) const {
    // Needs a field with at least one zone.
    Rect seen = SeenZone(field, field.Zones().front().Id);
    for (const DeploymentZone& zone : field.Zones()) {
        const Rect tile = SeenZone(field, zone.Id);
        seen = {glm::min(seen.Min, tile.Min), glm::max(seen.Max, tile.Max)};
    }
    return seen;
}

void TutorialPlayer::PlayWave(int rolls) {
    if (!RunUntil([this] { return InDeployment() || Tutorials().IsTutorialActive(); }, 120.0f))
        throw std::runtime_error("no deployment began");
    Run(1.0f);
    FollowIfRunning();
    // InDeployment is asked again each time, since a tutorial followed after a roll may have led
    // out of the deployment.
    for (int roll = 0; roll < rolls && InDeployment(); ++roll) {
        if (!Get("RollButton").Get<Button>().CanInteract() || !Rules().PlayerField.TryGetEmptyActiveZone())
            break;
        Tap("RollButton");
        Run(0.3f);
        FollowIfRunning();
    }
    // The pair is searched anew after each drag, because a merge changes which zones hold groups.
    while (InDeployment()) {
        const auto pair = FindPair();
        if (!pair)
            break;
        Drag(ZonePoint(pair->first), ZonePoint(pair->second));
        FollowIfRunning();
    }
    if (InDeployment() && Get("StartButton").Get<Button>().CanInteract()) {
        Tap("StartButton");
        FollowIfRunning();
    }
    WaitForWaveEnd();
}

void TutorialPlayer::WaitForWaveEnd() {
    const auto decided = [this] {
        return Tutorials().IsTutorialActive() || IsShown("ContinueButton") || InDeployment();
    };
    // InDeployment also counts as decided, for the next deployment. Without this second, the one
    // just left could still answer for it.
    Run(1.0f);
    if (!RunUntil(decided, 300.0f))
        throw std::runtime_error("the wave was never decided");
}

void TutorialPlayer::ContinueHome() {
    Run(2.0f); // the result window takes a Continue once it has come in
    Tap("ContinueButton");
    WaitForScene(Scene::Meta);
}

void TutorialPlayer::PlayNextBattle() {
    ContinueHome();
    Await(Game().View.SceneFlow.SwitchSceneAsync(Scene::Core));
}

float TutorialPlayer::HandOverhang() {
    const Rect screen{Vec2(0.0f), Game().Engine.World.System<Screen>().Size};
    float beyond = 0.0f;
    for (int frame = 0; frame < HandRound; ++frame, Step()) {
        const Rect hand = RectOf(Get("TutorialHand/HandImage")).ScreenRect();
        // On a screen 320 wide, a hand from 300 to 330 gives -300 on the left and 10 on the right,
        // so 10 is kept. Starting from 0 hides the negative distances of a hand that is inside.
        beyond = std::max({beyond, screen.Min.x - hand.Min.x, screen.Min.y - hand.Min.y, hand.Max.x - screen.Max.x,
                           hand.Max.y - screen.Max.y});
    }
    return beyond;
}

bool PlayUntilQuit(TutorialPlayer& game, const StepPlay& play, const std::string& quitAt, bool followFirst) {
    // A type of its own, so the catch below takes this stop alone and real failures pass on to the
    // test.
    struct Quit {};
    try {
        play(game, [&](const std::string& step) {
            if (step != quitAt)
                return;
            if (followFirst) {
                // Acts on the step without waiting for its end as FollowStep does, so the quit
                // falls 0.35 seconds after the tap.
                game.TapForStep();
                game.Run(0.35f);
            }
            throw Quit{};
        });
    } catch (const Quit&) {
        return true;
    }
    return false;
}

} // namespace Ember
