#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Renderer.h"
#include "Support/ShippedContent.h"
#include "Support/StagedBattle.h"
#include "Templates/Kit.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Ember {
namespace {

/// A fight in its second second: units walk, strike and fall, effects burst, and a panel speaks two languages.
void StageFight(StagedBattle& game) {
    const WaveConfig& wave = game.Level().LevelConfig.Waves.at(0);
    for (const UnitWaveConfig& group : wave.Units)
        game.Put(group);
    for (const UnitWaveConfig& hero : wave.Heroes)
        game.PutHero(hero);

    const Kit& kit = game->View.Kit;
    Node& panel = kit.AddPanel(game->Boot.MainCanvas, "Showcase", "panel",
                               Placement::Docked(Anchor::Top, {0.0f, -380.0f}, {960.0f, 330.0f}));
    const Placement lines = Placement::Fill(Insets::Sides(40.0f, 30.0f));
    kit.AddText(panel, "Lines", Theme::Body().Sized(48.0f), lines,
                "The battle begins!\n戦いが始まる！ 勇者は前へ。\nMerge 3 units — 3体を合成して英雄を召喚");
    game.StartWave();
}

int Run(const std::string& picture, float windowSeconds) {
    const TempFolder scratch;
    const ShippedContent content(TestContent(scratch / "content").Folder());
    // A wave with heroes on both sides, against its own likeness.
    const WaveConfig wave = content.Levels.at(5).Waves.back();
    StagedBattle game({wave});
    StageFight(game);

    const Camera& camera = game->Boot.Cameras.MainCamera();
    if (windowSeconds <= 0.0f) {
        game.Run(3.0f);
        game.Screenshot(picture);
        return 0;
    }
    // A real window, for a look under a display server; drawn every other step, as at 30 frames a second.
    GameWindow window({.Title = "Emberhollow showcase", .Size = game.Options.ScreenSize});
    Renderer renderer(window);
    for (int step = 0; step < static_cast<int>(windowSeconds * StepsPerSecond); step += 2) {
        game.Step(2);
        renderer.Draw(camera);
        window.Swap();
        if (step == 90)
            renderer.Capture(camera).SavePng(picture);
    }
    return 0;
}

} // namespace
} // namespace Ember

int main(int argc, char** argv) {
    std::string picture = "showcase.png";
    float windowSeconds = 0.0f;
    CLI::App app("Draws a fight with a panel in English and Japanese, and keeps the picture.");
    app.add_option("picture", picture, "The PNG file to write")->capture_default_str();
    app.add_option("--window", windowSeconds, "Show it in a window for this many seconds");
    CLI11_PARSE(app, argc, argv);
    try {
        return Ember::Run(picture, windowSeconds);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
