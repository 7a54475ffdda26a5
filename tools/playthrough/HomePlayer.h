#pragma once

#include "Core/User/UserCurrencyData.h"
#include "Session.h"

namespace Ember {

/// What the player did at home, over all visits.
struct HomeRecord {
    int ChestsOpened = 0;
    int CardUpgrades = 0;
    int DeckChanges = 0;
    int TrackRewards = 0;
};

/// Spends a visit to the home screen as a player would: takes what the level track and the popups give, opens the
/// chests that the won keys pay for, upgrades the deck's cards, changes the deck now and then, and presses Play.
class HomePlayer {
public:
    HomePlayer(Session& session, HomeRecord& record) : _session(session), _game(session.Game()), _record(record) {}

    void Visit();
    /// Leaves for the next battle.
    void Play();
    /// Presses Play with every level won, and closes what the game says to that.
    void PlayPastTheEnd();

private:
    void WaitForHome();
    void ClearPopups();
    void GoHome();
    void ClaimTrack();
    void OpenChests();
    void UpgradeCards();
    void ChangeDeck();
    void OpenTab(std::string_view tab);
    void ClearPopupsIn(std::string_view close);
    std::int64_t Balance(CurrencyType type) const;
    int CardLevel(std::string_view id) const;
    void UpgradeCard(const std::string& id, const std::string& card, std::string_view popup);
    /// The heroes whose recipes the deck holds.
    std::vector<std::string> Summonable(const std::vector<std::string>& deck) const;

    Session& _session;
    GameDriver& _game;
    HomeRecord& _record;
};

} // namespace Ember
