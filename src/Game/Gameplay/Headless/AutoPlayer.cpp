/*
 * Plays one deployment by repeating single actions until none is possible, then lines the groups
 * up if the skill includes it. Each Try method does at most one action and tells whether it did,
 * which drives the loop in Deploy. Merges and moves are raised as DeploymentGroupMoved events, the
 * rest are calls to the battle's services.
 */
#include "Game/Gameplay/Headless/AutoPlayer.h"

#include "Core/Model/SystemModel.h"
#include "Game/Gameplay/Battle.h"
#include "Game/Gameplay/Level/LevelData.h"

#include <array>

namespace Ember {
namespace {

using Line = UpgradesService::UpgradeType;

// A first upgrade is bought once this many times its price has gone into the line's groups, a second at twice that.
constexpr int GroupsWorthAnUpgrade = 3;

} // namespace

void AutoPlayer::Deploy() {
    // Short-circuiting sets the priority: after any success the search restarts at summons, so a
    // roll, which comes last, is made only when nothing before it succeeds.
    while ((_skill.Summons && TrySummon()) || (_skill.Merges && TryMerge()) || (_skill.Upgrades && TryUpgrade()) ||
           TryRoll()) {
    }
    if (_skill.Arranges)
        Arrange();
}

bool AutoPlayer::TrySummon() {
    const std::vector<ReceiptUnit> deployed = _battle.Deployment.DeployedUnits();
    for (const std::string& hero : _battle.Receipts.AvailableHeroes(deployed)) {
        // A hero that costs nothing would be summoned without end.
        if (!_battle.Receipts.UnitsForHero(hero)->empty() && _battle.Receipts.HeroAvailable(hero, deployed))
            return _battle.Heroes.SpawnHero(hero);
    }
    return false;
}

bool AutoPlayer::TryMerge() {
    const auto& field = _battle.Deployment.GroupsToZones();
    for (const auto& [firstId, first] : field) {
        for (const auto& [secondId, second] : field) {
            if (_battle.Merges.GroupsCanMerge(*first.Group, *second.Group)) {
                // Returning right after the request ends the walk before the field, which a merge
                // changes, is read again.
                _battle.Level.EventsManager.DeploymentGroupMoved.Raise(second.Group, first.ZoneId);
                return true;
            }
        }
    }
    return false;
}

bool AutoPlayer::TryRoll() {
    if (!_battle.Gacha.CanRoll())
        return false;
    _battle.Gacha.RollGacha();
    return true;
}

bool AutoPlayer::TryUpgrade() {
    const bool isFieldFull = !_battle.PlayerField.TryGetEmptyActiveZone();
    for (const auto& [line, kind] : {std::pair(Line::Melee, UpgradeType::Melee),
                                     {Line::Ranged, UpgradeType::Ranged},
                                     {Line::Magic, UpgradeType::Magic}}) {
        // In rolls: each merge level takes twice as many as the one before.
        int invested = 0;
        // Merge levels count from 1 here: a group of level 3 adds 1 << 2 = 4 rolls.
        for (const auto& [id, placed] : _battle.Deployment.GroupsToZones())
            invested += placed.Group->UpgradeType == kind ? 1 << (placed.Group->MergeLevel - 1) : 0;

        const UpgradesService::Offer offer = _battle.Upgrades.GetOffer(line);
        const int nextLevel = _battle.Level.LevelState.UpgradeState.LevelOf(kind) + 1;
        // With a roll at 10 and an offer at 20, the first upgrade needs 3 * 1 * 20 = 60, which is
        // 6 rolls invested; at the same price the second needs 12.
        const bool paysOff = invested * _model.GachaConfigs.RollPrice >= GroupsWorthAnUpgrade * nextLevel * offer.Price;
        if (offer.CanBuy && (isFieldFull || paysOff)) {
            _battle.Upgrades.OnUpgradeClick(line);
            return true;
        }
    }
    return false;
}

void AutoPlayer::Arrange() {
    constexpr std::array FromTheFront{2, 1, 3, 0, 4, 7, 6, 8, 5, 9, 12, 11, 13, 10, 14, 17, 16, 18, 15, 19};
    std::vector<GroupPtr> groups;
    for (const auto& [id, placed] : _battle.Deployment.GroupsToZones())
        groups.push_back(placed.Group);
    std::ranges::sort(groups, {}, [](const GroupPtr& group) { return std::pair(group->UpgradeType, group->Id); });

    std::size_t place = 0;
    for (std::size_t i = 0; i < groups.size(); ++i, ++place) {
        constexpr std::size_t SecondRow = 5;
        // The others skip the rest of the front row only if all groups still to be placed fit in
        // the 15 places behind it. With 18 groups, 2 of them melee and sorted first, the third
        // still goes in front (16 left), and the fourth jumps to place 5 (15 left), which uses the
        // table up exactly.
        if (groups[i]->UpgradeType != UpgradeType::Melee && place < SecondRow &&
            groups.size() - i <= FromTheFront.size() - SecondRow)
            place = SecondRow;
        // Dropping a group on its like would merge them.
        const GroupPtr there = _battle.Deployment.TryGetGroupOnZone(FromTheFront.at(place));
        if (!there || !_battle.Merges.GroupsCanMerge(*groups[i], *there))
            _battle.Level.EventsManager.DeploymentGroupMoved.Raise(groups[i], FromTheFront.at(place));
    }
}

} // namespace Ember
