/*
 * Plays staged battles through the real scene with simulated fingers and compares what is shown
 * with the state of the level. A test puts groups on zones, drags or taps them, starts a wave and
 * lets frames pass until something happens. Rules and views are checked side by side, because a
 * move has to arrive in both. Waves, pauses and scene changes are followed by checks that nothing
 * stays behind in the views, the clock or the camera. An error left in the log fails a fixture
 * test when it ends.
 */
#include "Core/Model/SystemModel.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Game/Gameplay/Services/StatRules.h"
#include "Game/Scene/CoreSceneBehaviour.h"
#include "Support/StagedBattle.h"
#include "UI/GUI/Core/CoreCharacterMarksPanel.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const WaveConfig Archers{.Units = {{"archer", 2, 1, 1}}};
// LongBattleScene puts the same group on the player's side, so two equal walls face each other.
const WaveConfig FarWall{.Units = {{"shieldbearer", 17, 10, 3}}};

class BattleScene : public testing::Test {
protected:
    // Two waves by default, so that a won wave leads back to deployment instead of ending the
    // battle.
    explicit BattleScene(std::vector<WaveConfig> waves = {Archers, Archers})
        : game(std::move(waves), {.BlankHome = true}) {}

    // A test that provokes an error on purpose has to clear the log before it ends.
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    // The controller belongs to the current scene, so the reference must not be used after a scene
    // change; keep a Handle where the test has to outlast one.
    CoreSceneBehaviour& Controller() const { return *game->View.SceneFlow.GetSceneController<CoreSceneBehaviour>(); }
    DeploymentGroupView& ViewOf(const GroupPtr& group) const {
        return game.Services().Stage.GroupViews.GetGroupView(group->Id);
    }
    UnitView& ViewOf(const Unit& unit) const { return game.Services().Stage.UnitViews.GetView(unit); }
    Input& Fingers() const { return game->Engine.World.System<Input>(); }
    VirtualCamera& BattleCamera() const { return game->Boot.VirtualCameras.BattleCamera(); }

    // The search through the tree also returns components that are not live, so these are taken
    // out before anything is counted.
    template <class T>
    std::vector<T*> Live() const {
        std::vector<T*> all = game->Engine.World.Root().FindAllInChildren<T>();
        std::erase_if(all, [](const T* component) { return !component->IsLive(); });
        return all;
    }

    /// In the order in which the groups came.
    std::vector<bool> Highlights() const {
        std::vector<bool> lit;
        for (const GroupInfoView* mark : Live<GroupInfoView>())
            lit.push_back(mark->IsHighlighted());
        return lit;
    }

    // Checks three things that could drift apart: the rules have the group on the zone, its view
    // stands on the spawn point, and the view of each unit is where the unit itself is.
    void ExpectOnZone(const GroupPtr& group, int zone) {
        EXPECT_EQ(game.On(zone), group);
        EXPECT_EQ(ViewOf(group).GetNode().Position(), game.Rules().PlayerField.GetZoneById(zone).SpawnPosition);
        for (const UnitPtr& unit : group->Units)
            EXPECT_LT(glm::distance(ViewOf(*unit).GetNode().Position(), unit->Position), 0.001f);
    }

    // Goes through the Meta scene so that the battle scene is really left and built again. Each
    // switch is awaited before the next one begins.
    void OpenNextBattle() {
        for (const Scene scene : {Scene::Meta, Scene::Core})
            game.Await(game->View.SceneFlow.SwitchSceneAsync(scene));
        game.WaitForDeployment();
    }

    StagedBattle game;
};

/// A fight that takes a long while to be decided.
class LongBattleScene : public BattleScene {
protected:
    LongBattleScene() : BattleScene({FarWall}) { game.Put({"shieldbearer", 17, 10, 3}); }
};

TEST_F(BattleScene, DraggingMovesSwapsAndMergesAndAnyOtherDropGoesBack) {
    const GroupPtr swords = game.Put({"swordsman", 0, 1, 1});
    const GroupPtr bows = game.Put({"archer", 1, 1, 1});
    game.Put({"swordsman", 4, 1, 1});

    game.Drag(game.Zone(0), game.Zone(7));
    ExpectOnZone(swords, 7);
    // The target holds another kind of unit, so the two groups change places.
    game.Drag(game.Zone(7), game.Zone(1));
    ExpectOnZone(swords, 1);
    ExpectOnZone(bows, 7);
    // A zone of the enemy and a point that is no zone of the player: both drops have to send the
    // group back.
    for (const Vec3& nowhere : {game.Rules().EnemyField.GetZoneById(0).SpawnPosition, Vec3(0.0f)}) {
        game.Drag(game.Zone(1), game.PointOf(nowhere));
        ExpectOnZone(swords, 1);
    }

    // Same unit and same merge level, so this drop merges: zone 1 becomes empty and the group on
    // zone 4 reaches level 2.
    game.Drag(game.Zone(1), game.Zone(4));
    EXPECT_EQ(game.On(1), nullptr);
    EXPECT_EQ(game.On(4)->MergeLevel, 2);
    ExpectOnZone(game.On(4), 4);
    EXPECT_THAT(game.Texts("Marks"), ElementsAre("1", "2"));
    // The merged groups must not leave views behind. Both counts include the enemies.
    EXPECT_EQ(Live<UnitView>().size(), game.Level().Units.size());
}

TEST_F(BattleScene, AGroupFollowsTheFingerOnlyBeyondTenPixels) {
    const GroupPtr group = game.Put({"swordsman", 2, 1, 1});
    game.Press(game.Zone(2));
    game.MoveTo(game.Zone(2) + Vec2(9.5f, 0.0f));
    ExpectOnZone(group, 2);
    // Once past the limit the group takes up the whole distance of 10.5 pixels, not just the part
    // beyond ten.
    game.MoveTo(game.Zone(2) + Vec2(10.5f, 0.0f));
    EXPECT_NEAR(game.PointOf(ViewOf(group).GetNode().Position()).x, game.Zone(2).x + 10.5f, 0.1f);
}

TEST_F(BattleScene, MarksLightUpForMergePartnersAndWhileDraggingOnlyForTheDraggedGroups) {
    for (int zone = 0; const char* unit : {"swordsman", "archer", "slinger", "swordsman", "archer"})
        game.Put({unit, zone++, 1, 1});
    game.PutHero({"warden", 5, 1});
    // In the order of placing: the two swordsmen and the two archers have partners, the slinger
    // and the hero have none.
    EXPECT_THAT(Highlights(), ElementsAre(true, true, false, true, true, false));
    game.Press(game.Zone(1));
    // Holding one archer narrows the lights to the archers; the swordsmen could merge as well but
    // go dark.
    EXPECT_THAT(Highlights(), ElementsAre(false, true, false, false, true, false));
    game.Release();
    EXPECT_THAT(Highlights(), ElementsAre(true, true, false, true, true, false));
}

TEST_F(BattleScene, TheSellButtonBelongsToTheSelectedGroupAndGoesWithIt) {
    game.Put({"swordsman", 0, 1, 1});
    // Kept by the test, so its price can still be read after the sale has removed the group from
    // the field.
    const GroupPtr dear = game.Put({"archer", 4, 1, 2});
    game.Put({"swordsman", 2, 1, 1});

    for (const int zone : {4, 0, 4}) { // the old selection ends before the new one begins, or after it
        game.Tap(game.Zone(zone));
        EXPECT_EQ(game.Text("SellButton"), std::to_string(game.On(zone)->SellPrice));
    }
    const int before = game.Level().BattleGachaState.Currency.Get();
    game.Tap("SellButton");
    EXPECT_EQ(game.On(4), nullptr);
    EXPECT_EQ(game.Level().BattleGachaState.Currency.Get(), before + dear->SellPrice);
    EXPECT_TRUE(game.IsShown("FX_Slam"));
    EXPECT_FALSE(game.IsShown("SellButton"));

    game.Tap(game.Zone(0));
    // Zone 9 is empty, and a tap there ends the selection.
    game.Tap(game.Zone(9));
    EXPECT_FALSE(game.IsShown("SellButton"));

    game.Tap(game.Zone(0));
    // The selected group is merged into, and the button must go even though a group still stands
    // on the zone.
    game.Drag(game.Zone(2), game.Zone(0));
    EXPECT_EQ(game.On(0)->MergeLevel, 2);
    EXPECT_FALSE(game.IsShown("SellButton"));
}

TEST_F(BattleScene, AFingerThatWentDownOnAPlateDoesNotReachTheGroup) {
    const GroupPtr group = game.Put({"swordsman", 2, 1, 1});
    // The plate takes the press, so neither the drag nor the tap after it may reach the group
    // behind.
    AddRect(game->Boot.MainCanvas, "Plate").Add<Image>().BlocksPointers = true;
    game.Drag(game.Zone(2), game.Zone(3));
    game.Tap(game.Zone(2));
    ExpectOnZone(group, 2);
    EXPECT_FALSE(ViewOf(group).IsSelected());
}

TEST_F(LongBattleScene, StartDropsSelectionAndDragAndGroupsThenTakeNoInput) {
    const GroupPtr group = game.Put({"swordsman", 2, 1, 1});
    game.Tap(game.Zone(2));
    game.Press(game.Zone(2));
    // The finger is still down over zone 4 when the wave starts; the group has to be back on zone
    // 2 at once, and the later release must not drop it anywhere.
    game.MoveTo(game.Zone(4));
    game.StartWave();
    ExpectOnZone(group, 2);
    game.Release();
    EXPECT_FALSE(game.IsShown("SellButton"));

    game.Drag(game.Zone(2), game.Zone(3));
    game.Tap(game.Zone(2));
    // In a wave the view follows the centre of the walking units, so it is compared with that and
    // not with the zone.
    EXPECT_EQ(ViewOf(group).GetNode().Position(), group->CenterPosition);
    EXPECT_FALSE(ViewOf(group).IsSelected());
}

TEST_F(BattleScene, TheFallenSinkOnlyEnemiesDropGoldAndTheNextWaveStartsClean) {
    game.PutHero({"warden", 2, 5});
    game.Put({"bomber", 1, 1, 1});
    // A copy of the list, which keeps the fallen units readable after the level has let go of
    // them.
    const std::vector<UnitPtr> units = game.Level().Units;
    int drops = 0;
    // Subscribed before the wave, so that no drop is missed. The subscription is kept by the drop
    // itself.
    for (EnemyDrop* drop : Live<EnemyDrop>())
        drop->Keep(drop->OnHide.Subscribe([&](EnemyDrop&) { ++drops; }));
    // Counted now, because the next deployment brings new enemies.
    const std::size_t enemies = game.Level().EnemiesUnits.size();

    game.StartWave();
    ASSERT_TRUE(game.RunUntil([&] { return units[0]->Died; }));
    EXPECT_EQ(ViewOf(*units[0]).GetAnimator().CurrentAnimationName(), "Die");
    // A handle rather than a reference: it turns false when the node is destroyed, which is
    // checked after the wave.
    const Handle<Node> body = ViewOf(*units[0]).GetNode();
    // The body must not sink during a pause: after 1.5 seconds it is still at height 0, and it
    // goes down only once the battle runs again.
    Controller().SetPause(true);
    game.Run(1.5f);
    EXPECT_EQ(body->Position().y, 0.0f);
    Controller().SetPause(false);
    game.Run(3.1f);
    EXPECT_FLOAT_EQ(body->Position().y, -3.0f);

    game.WaitForDeployment();
    EXPECT_EQ(game.ReadSave()->GameData.MaxCompletedWaves, 1) << "the best wave is on the disk before the battle ends";
    EXPECT_FALSE(body);
    // One drop for each enemy, so a fallen unit of the player adds none.
    EXPECT_EQ(drops, static_cast<int>(enemies));
    EXPECT_EQ(Live<UnitView>().size(), game.Level().Units.size());
    EXPECT_EQ(Live<GroupInfoView>().size(), 2u);
    EXPECT_THAT(Live<ProjectileView>(), IsEmpty());
    EXPECT_THAT(Live<BaseVfx>(), IsEmpty());
    // Dragging works again after the wave, and the hero is still there to be dragged.
    game.Drag(game.Zone(2), game.Zone(3));
    EXPECT_EQ(game.On(3)->UnitId, "warden");
}

TEST_F(BattleScene, HealthBarsShowOnlyInAWaveAndAHerosBarFollowsItsWoundsAndHeals) {
    game.PutHero({"warden", 2, 1});
    const UnitPtr hero = game.On(2)->Units[0];
    const CanvasGroup& bars = game.Get("CoreHealthBarPanel/Content").Get<CanvasGroup>();
    EXPECT_EQ(bars.Alpha, 0.0f);

    game.StartWave();
    EXPECT_EQ(bars.Alpha, 1.0f);
    // Taken before the first wound, as the measure for the bars below.
    const auto full = static_cast<float>(hero->Stats.Health);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<float>(hero->Stats.Health) < full; }));
    // One more frame lets the bars take over the new health.
    game.Step();
    for (const char* bar : {"HeroBar", "OurHealth"})
        EXPECT_FLOAT_EQ(game.Get(bar).FindInChildren<Slider>()->Value(), static_cast<float>(hero->Stats.Health) / full);
    EXPECT_NEAR(game.PointOf("HeroBar").x, game.PointOf(hero->Position).x, 15.0f);
    EXPECT_GT(game.PointOf("HeroBar").y, game.PointOf(hero->Position).y);

    // With the battle clock held no one strikes, so only the heal moves the bar.
    game.Level().TimeConfig.SetTimeMultiplier(0.0f);
    // Far more than is missing, so the health has to stop at its maximum.
    HealService(game->Engine.Logger).Heal(*hero, 1'000'000);
    game.Step();
    EXPECT_EQ(hero->Stats.Health, hero->Stats.MaxHealth);
    EXPECT_FLOAT_EQ(game.Get("HeroBar").FindInChildren<Slider>()->Value(),
                    static_cast<float>(hero->Stats.Health) / full);
}

TEST_F(LongBattleScene, EffectsCountBattleTimeAndComeBackFromThePoolAsNew) {
    game.Run(3.0f);
    ASSERT_TRUE(game.IsShown("FX_MergeBuff")); // no time passes in deployment, so it has to end by itself
    EXPECT_FALSE(game.Get("FX_MergeBuff").Get<ParticleSystem>().IsAlive());

    game.StartWave();
    VFXManager& effects = game.Level().VFXManager;
    // The direction is flattened to the ground before it turns the effect: {1, 5, 1} ends up as
    // {1, 0, 1} brought to length one.
    effects.AddVFX({.Type = VFXType::Storm, .HideDuration = 1.0f, .Scale = 2.0f, .Direction = {1.0f, 5.0f, 1.0f}});
    Node& storm = game.Get("FX_Storm");
    EXPECT_EQ(storm.LocalScale(), Vec3(2.0f));
    EXPECT_LT(glm::distance(storm.Forward(), glm::normalize(Vec3(1.0f, 0.0f, 1.0f))), 0.001f);

    // Pausing twice and resuming once must leave the battle running, so pauses are not counted.
    Controller().SetPause(true);
    Controller().SetPause(true);
    game.Run(2.0f);
    Controller().SetPause(false);
    // The two paused seconds do not count: after 0.9 the effect of one second is still there, and
    // after 1.1 it is gone.
    game.Run(0.9f);
    EXPECT_TRUE(storm.IsActive());
    game.Run(0.2f);
    EXPECT_FALSE(storm.IsActive());

    effects.AddVFX({.Type = VFXType::Storm, .HideDuration = 1.0f});
    // The same node comes back from the pool, so the scale of 2 from its first use has to be reset
    // to 1.
    EXPECT_EQ(&game.Get("FX_Storm"), &storm);
    EXPECT_EQ(storm.LocalScale(), Vec3(1.0f));

    const UnitPtr walker = game.On(17)->Units[0];
    // An effect given a unit moves along with it, so it is measured against where the unit has
    // walked to by then.
    effects.AddVFX({.Type = VFXType::SwordWhirlwind, .HideDuration = 5.0f, .Unit = walker});
    game.Run(1.0f);
    EXPECT_LT(glm::distance(game.Get("FX_SwordWhirlwind").Position(), walker->Position), 0.2f);
}

TEST_F(BattleScene, EveryEffectDrawsSomethingAndEveryCharacterHasItsClips) {
    // Counts the model instances that the main camera would draw in this frame. Effects are judged
    // by the difference to the count at rest.
    const auto instances = [this] {
        FrameContents frame;
        frame.Gather(game->Boot.Cameras.MainCamera());
        std::size_t count = 0;
        for (const ModelBatch& batch : frame.Models.Batches())
            count += batch.Instances.size();
        return count;
    };
    const std::size_t atRest = instances();
    for (const VFXType type : EnumValues<VFXType>()) {
        game.Level().VFXManager.AddVFX({.Type = type});
        // A few frames give the effect time to show something.
        game.Step(6);
        EXPECT_EQ(instances() > atRest, type != VFXType::None) << EnumName(type);
        // Switches the effect off again, or it would be counted for the next type as well.
        for (BaseVfx* effect : Live<BaseVfx>())
            effect->GetNode().SetActive(false);
    }

    // Runs on through units and heroes, so that each gets a zone of its own and none merges with
    // another.
    int zone = 0;
    for (const auto& [id, config] : game.Configs().UnitsConfigs.Configs)
        game.Put({id, zone++, 1, 1});
    for (const auto& [id, config] : game.Configs().HeroesConfigs.Configs)
        game.PutHero({id, zone++, 1});
    for (const Animator* animator : Live<Animator>()) {
        for (const UnitAnimationType clip : EnumValues<UnitAnimationType>())
            EXPECT_TRUE(animator->HasClip(EnumName(clip))) << animator->GetNode().Path();
    }
}

TEST_F(LongBattleScene, TheCameraPansAndZoomsOnlyInAWaveWithinLimitsAndStartsAfreshInTheNextBattle) {
    // The camera is panned by moving the node it follows, so the test watches that node.
    const Node& target = *BattleCamera().Follow;
    const Vec3 home = target.Position();
    const float widest = BattleCamera().FieldOfView;
    const Vec2 middle(270.0f, 700.0f);
    // The second at the end lets the movement settle before anything is compared.
    const auto panAndZoom = [&](float pixels) {
        game.Drag(middle, middle + Vec2(pixels, 0.0f));
        Fingers().Scroll(middle, 2.0f);
        game.Run(1.0f);
    };

    // Tried in deployment and then right after the start; neither may have moved or zoomed the
    // camera by the time of the check.
    panAndZoom(-100.0f);
    game.StartWave();
    game.Drag(middle, middle + Vec2(100.0f, 0.0f)); // within the first half second
    game.Run(1.0f);
    EXPECT_EQ(target.Position(), home);
    EXPECT_EQ(BattleCamera().FieldOfView, widest);

    // The point of the ground under the finger, found by meeting the plane through the origin with
    // a ray from the camera.
    const Vec3 grabbed = game->Boot.Cameras.MainCamera().ScreenPointToRay(middle).HitPlane({}, WorldUp).value();
    game.Drag(middle, middle + Vec2(-60.0f, 0.0f));
    game.Step(10);
    EXPECT_NEAR(game.PointOf(grabbed).x, middle.x - 60.0f, 1.0f); // the ground stays under the finger
    panAndZoom(-260.0f);
    const Vec3 limit = target.Position();
    EXPECT_LT(BattleCamera().FieldOfView, widest);
    // The same drag again moves nothing further along x, which shows that the first one had
    // reached the limit.
    panAndZoom(-260.0f);
    EXPECT_EQ(target.Position().x, limit.x);

    OpenNextBattle();
    EXPECT_EQ(target.Position(), home);
    EXPECT_EQ(BattleCamera().FieldOfView, widest);
}

TEST_F(BattleScene, APinchZoomsAsFarInTheSecondWaveAsInTheFirst) {
    // A hero strong enough to win the first wave, since the test needs a second one.
    game.PutHero({"warden", 2, 5});
    const auto zoomInAWave = [&] {
        const float before = BattleCamera().FieldOfView;
        game.StartWave();
        // Gestures are ignored in the first half second of a wave, so the scroll waits 0.6.
        game.Run(0.6f);
        Fingers().Scroll({270.0f, 700.0f}, 1.0f);
        game.Run(1.0f);
        return before - BattleCamera().FieldOfView;
    };
    const float first = zoomInAWave();
    EXPECT_GT(first, 0.0f);
    game.WaitForDeployment();
    // The second wave starts from its own field of view, and the same scroll has to narrow it by
    // the same amount.
    EXPECT_NEAR(zoomInAWave(), first, 0.001f);
}

TEST_F(LongBattleScene, ABattleHasOneResultAndLeavesNothingToTheNext) {
    game.Put({"archer", 2, 1, 1});
    game.StartWave();
    // Waits for a projectile in flight, so that the battle is left with something that could stay
    // behind.
    ASSERT_TRUE(game.RunUntil([&] { return !Live<ProjectileView>().empty(); }));
    const std::string firstRun = game.Level().LevelState.Guid;
    const Handle<CoreSceneBehaviour> first = Controller();

    first->SetPause(true);
    EXPECT_TRUE(first->ShowResult(false, true));
    // The first result stands: a second one, even a win after a loss, is refused.
    EXPECT_FALSE(first->ShowResult(true, false));
    first->SetPause(false);
    // Once the result is shown, the pause can no longer be lifted.
    EXPECT_TRUE(first->IsPause());
    game.Run(1.0f);
    game.Await(game->View.Views.AsyncHide(Window::CoreCompletedWindow));

    OpenNextBattle();
    EXPECT_FALSE(first);
    EXPECT_NE(game.Level().LevelState.Guid, firstRun);
    EXPECT_EQ(game.User().LevelTryCount, 2);
    // The old battle ended paused, and that must not carry over to the clock of the new one.
    EXPECT_EQ(game.Level().TimeConfig.TimeMultiplier(), 1.0f);
    EXPECT_EQ(Controller().GetService<DeploymentService>(), &game.Rules().Deployment);
    EXPECT_THAT(game.Level().PlayerUnits, IsEmpty());
    // Views remain only for the enemies, so those of the old player groups are gone.
    EXPECT_EQ(Live<UnitView>().size(), game.Level().EnemiesUnits.size());
    EXPECT_THAT(Live<GroupInfoView>(), IsEmpty());
    EXPECT_THAT(Live<ProjectileView>(), IsEmpty());
}

// A tutorial or a developer may reach these; the battle itself does not.
TEST_F(BattleScene, TheControlsThatNoPartOfTheBattleUsesDoWhatTheySay) {
    CoreSceneBehaviour& scene = Controller();
    scene.CustomTutorialAction("Pause");
    EXPECT_TRUE(scene.IsPause());
    // An unknown action is ignored and leaves the pause as it was.
    scene.CustomTutorialAction("Jump");
    EXPECT_TRUE(scene.IsPause());
    scene.CustomTutorialAction("Resume");
    EXPECT_FALSE(scene.IsPause());
    EXPECT_FALSE(scene.GetTutorialPos("StartButton"));
    scene.ChangeState(CoreState::Event);
    EXPECT_EQ(game.Level().CoreState.Get(), CoreState::Event);

    // The shipped mechanics all come with the first location.
    std::set<MechanicType> opened;
    for (const MechanicUnlockModel& unlock : game.Configs().CoreModel.MechanicsUnlock)
        opened.insert(unlock.Type);
    ASSERT_FALSE(opened.empty());
    // Index -1 lies before the first location, so nothing is unlocked yet; index 0 opens the whole
    // set.
    scene.CheckMechanics({.Index = -1});
    EXPECT_THAT(game.Level().LevelState.ActiveMechanics, IsEmpty());
    scene.CheckMechanics({.Index = 0});
    EXPECT_EQ(game.Level().LevelState.ActiveMechanics, opened);

    // What has been asked for once, and nothing, is not loaded again.
    game.Logs.Clear();
    game.Await(scene.LoadVfxs({VFXType::None, VFXType::Slam, VFXType::Slam, VFXType::MergeBuff}));
    EXPECT_EQ(game.Logs.Count("Load vfx"), 0);
    game.Await(scene.LoadEnemy("NoSuchTemplate"));
    EXPECT_THAT(game.Errors(), ElementsAre("Cant load: NoSuchTemplate"));
    // The error above was expected, and TearDown would fail on it.
    game.Logs.Clear();
}

// Uses a plain driver without the fixture, because the template must be replaced before the start
// and an error is expected to remain in the log.
TEST(BattleSceneLoading, ABattleGoesOnWithoutAnEffectThatCannotBeLoaded) {
    GameDriver game;
    game.Options.BeforeStart = [](GameInstaller& installer) {
        installer.Engine.Templates.Add("FX_Slam", [](Node&) { throw std::runtime_error("broken"); }, "vfx");
    };
    game.Start();
    // Asking for the effect that failed to load must do no harm: the battle still reaches
    // deployment, and the failure is logged once.
    game->Battle->Level.VFXManager.AddVFX({.Type = VFXType::Slam});
    EXPECT_TRUE(game.RunUntil([&] { return game->Battle->Rules.Deployment.InDeploymentStage(); }));
    EXPECT_THAT(game.Errors(), ElementsAre("Cant load: Slam"));
}

} // namespace
} // namespace Ember
