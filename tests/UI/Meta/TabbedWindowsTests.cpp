#include "Core/View/IViewManager.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::IsEmpty;

/// The home screen's own windows under its own tab bar, as a player meets them.
TEST(TabbedWindows, TheTabBarStaysOverEachWindowThatATabOpens) {
    GameDriver game({.CompletedLevels = 1});
    game.Start();
    game.WaitForScene(Scene::Meta);
    game.Run(1);
    for (const auto& [tab, window] : {std::pair("ShopTab", Window::ShopWindow),
                                      {"CollectionTab", Window::CollectionWindow},
                                      {"ShopTab", Window::ShopWindow},
                                      {"HomeTab", Window::Empty}}) {
        game.Tap(tab);
        game.Run(1);
        EXPECT_EQ(game->View.Views.GetCurrentWindow(), window) << tab;
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

} // namespace
} // namespace Ember
