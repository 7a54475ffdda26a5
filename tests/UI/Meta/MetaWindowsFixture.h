/*
 * Starts a game for tests of single windows, so that a test has a running player from its first
 * line. The constructor fills the new player's purse and then calls Start, which also readies the
 * collection and the deck; Restart goes the same way. Open shows a window directly, without a tap
 * on the home screen.
 */
#pragma once

#include "App/Composition/PlayerServices.h"
#include "App/Composition/ShopServices.h"
#include "Core/User/UserData.h"
#include "Support/GameDriver.h"

namespace Ember {

/// A player on an empty home screen, with keys and gold to spend.
struct MetaWindowsFixture {
    explicit MetaWindowsFixture(std::int64_t unitKeys = 25, std::int64_t heroKeys = 7, glm::ivec2 screen = {540, 1200},
                                std::string_view language = {})
        : game({.CompletedLevels = 1,
                .EditNewPlayer =
                    [unitKeys, heroKeys](UserData& user) {
                        user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Unit_Keys).SetValue(unitKeys);
                        user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Hero_Keys).SetValue(heroKeys);
                        user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft).SetValue(5000);
                    },
                .BlankHome = true,
                .ScreenSize = screen}) {
        // Has to be set before Start for the game to come up in it; an empty one leaves the
        // device's language alone.
        if (!language.empty())
            game.Machine.Device.Language = language;
        Start();
    }

    /// The home scene gets the collection and the deck ready; the blank one does not.
    void Start() {
        game.Start();
        game->Player->Collection.Init();
        game->Player->Deck.Init();
    }
    // Goes through Start again, so the collection and the deck are initialised for the new run
    // too. Tests use it after rewriting a config.
    void Restart() {
        game.Quit();
        Start();
    }

    void Open(Window window) {
        game->View.Views.Show(window);
        game.Run(1);
    }
    std::int64_t Keys(CurrencyType type) const { return game.User().UserCurrencyData.GetValue(type); }
    // Static, so it can also count a save read from disk. Units with 3 and 4 shards and a hero
    // with 2 give 9.
    static int Shards(const UserData& user) {
        int shards = 0;
        for (const CardList* list : {&user.GameData.Collection.Units, &user.GameData.Collection.Heroes})
            for (const UserCardData& card : *list)
                shards += card.ShardsCount;
        return shards;
    }
    int Shards() const { return Shards(game.User()); }

    GameDriver game;
};

} // namespace Ember
