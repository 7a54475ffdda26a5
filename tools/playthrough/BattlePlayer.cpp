#include "BattlePlayer.h"

#include "App/Composition/BattleServices.h"
#include "Core/Model/SystemModel.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"

#include <array>
#include <tuple>

namespace Ember {
namespace {

using Line = UpgradesService::UpgradeType;

// A first upgrade is bought once this many times its price has gone into the line's groups, a second at twice that.
constexpr int GroupsWorthAnUpgrade = 3;
// Moves in one deployment beyond which the player is going round in circles.
constexpr int MostMoves = 150;
constexpr float LongestWave = 240.0f; // seconds of battle

// The field's zones from the front row back, the middle of each row first.
constexpr std::array FromTheFront{2, 1, 3, 0, 4, 7, 6, 8, 5, 9, 12, 11, 13, 10, 14, 17, 16, 18, 15, 19};

} // namespace

BattleServices& BattlePlayer::Services() const {
    if (!_game->Battle)
        throw Stall("the battle has no services");
    return *_game->Battle;
}

int BattlePlayer::Currency() const {
    return Services().Level.BattleGachaState.Currency.Get();
}

Vec2 BattlePlayer::Zone(int zone) const {
    return _game.PointOf(Services().Rules.PlayerField.GetZoneById(zone).SpawnPosition);
}

std::optional<int> BattlePlayer::ZoneOf(int groupId) const {
    for (const auto& [id, placed] : Services().Rules.Deployment.GroupsToZones()) {
        if (placed.Group->Id == groupId)
            return placed.ZoneId;
    }
    return std::nullopt;
}

int BattlePlayer::Fingerprint() const {
    int print = Currency() * 1000 + Services().Level.LevelState.HeroSummonCount * 100;
    for (const auto& [id, placed] : Services().Rules.Deployment.GroupsToZones())
        print += placed.Group->MergeLevel * 7 + placed.ZoneId + 1;
    return print;
}

bool BattlePlayer::Play() {
    WaitForDeployment();
    for (;;) {
        Deploy();
        if (_waves == 0)
            _session.Milestone(fmt::format("level-{}-arranged", _game.User().MaxCompletedLevel + 1));
        // The first battle's tutorial presses Start itself.
        if (IsDeploying())
            _session.Tap("StartButton", 0.2f);
        _session.Wait([this] { return !Services().Rules.Deployment.InDeploymentStage(); }, 5.0f, "the wave to start");
        ++_waves;
        _session.Wait([this] { return _game.IsShown("CoreCompletedRound") || _game.IsShown("ContinueButton"); },
                      LongestWave, "the wave to end");
        if (_game.IsShown("ContinueButton"))
            break;
        WaitForDeployment();
    }
    const bool won = _game.IsShown("WinState");
    _session.Milestone(
        fmt::format("level-{}-{}", _game.User().MaxCompletedLevel + (won ? 0 : 1), won ? "won" : "lost"));
    _game.Run(1.5f); // the button comes with the window's animation
    _session.Tap("ContinueButton", 0.5f);
    _session.Wait([this] { return _game.CurrentScene() == Scene::Meta; }, 30.0f, "the home screen");
    return won;
}

void BattlePlayer::WaitForDeployment() {
    _session.Wait(
        [this] {
            return _game.CurrentScene() == Scene::Core && _game->Battle &&
                   _game->Battle->Rules.Deployment.InDeploymentStage() && _game.IsShown("RollButton");
        },
        120.0f, "a deployment");
    _game.Run(1.0f); // the camera comes to rest
}

bool BattlePlayer::IsDeploying() const {
    return Services().Rules.Deployment.InDeploymentStage();
}

void BattlePlayer::Deploy() {
    _session.Tutor().FollowAll(1.0f);
    _idleMoves = 0;
    for (int moves = 0; moves < MostMoves && IsDeploying(); ++moves) {
        if (_session.Tutor().Follow())
            continue;
        const int before = Fingerprint();
        if (!TrySummon() && !TryMerge() && !TryUpgrade() && !TryRoll())
            break;
        // A move that changed nothing: tolerated a few times, since a panel may still have been sliding in.
        if (Fingerprint() == before && ++_idleMoves > 5)
            throw _session.Stalled("moves on the field change nothing");
    }
    if (!IsDeploying())
        return;
    Arrange();
    // A drop that came back where it started counts as a tap, which shows the group's card; a player closes it.
    // The card stays open while hidden, faded out.
    const Node* card = _game.Find("CoreUnitPanel");
    if (card && card->Get<CanvasGroup>().Alpha > 0.0f)
        _session.Tap("CoreUnitPanel/CloseButton", 0.5f);
}

bool BattlePlayer::TrySummon() {
    Battle& rules = Services().Rules;
    const std::vector<ReceiptUnit> deployed = rules.Deployment.DeployedUnits();
    for (const std::string& hero : rules.Receipts.AvailableHeroes(deployed)) {
        if (rules.Receipts.UnitsForHero(hero)->empty() || !rules.Receipts.HeroAvailable(hero, deployed))
            continue;
        const int summoned = Services().Level.LevelState.HeroSummonCount;
        _session.Tap("ReceiptButton", 1.0f);
        _session.Tap("Hero_" + hero, 0.3f);
        _session.Tap("SummonButton", 1.0f);
        _session.TapIfShown("ReceiptPanel/CloseButton", 1.0f);
        if (Services().Level.LevelState.HeroSummonCount == summoned)
            throw _session.Stalled(fmt::format("the summons of {} did nothing", hero));
        ++_heroes;
        return true;
    }
    return false;
}

bool BattlePlayer::TryMerge() {
    const auto& field = Services().Rules.Deployment.GroupsToZones();
    for (const auto& [firstId, first] : field) {
        for (const auto& [secondId, second] : field) {
            if (Services().Rules.Merges.GroupsCanMerge(*first.Group, *second.Group)) {
                _game.Drag(Zone(second.ZoneId), Zone(first.ZoneId));
                _game.Run(0.3f);
                return true;
            }
        }
    }
    return false;
}

bool BattlePlayer::TryUpgrade() {
    Battle& rules = Services().Rules;
    const bool isFieldFull = !rules.PlayerField.TryGetEmptyActiveZone();
    for (const auto& [line, kind, name] : {std::tuple(Line::Melee, UpgradeType::Melee, "Melee"),
                                           {Line::Ranged, UpgradeType::Ranged, "Ranged"},
                                           {Line::Magic, UpgradeType::Magic, "Magic"}}) {
        // In rolls: each merge level takes twice as many as the one before.
        int invested = 0;
        for (const auto& [id, placed] : rules.Deployment.GroupsToZones())
            invested += placed.Group->UpgradeType == kind ? 1 << (placed.Group->MergeLevel - 1) : 0;

        const UpgradesService::Offer offer = rules.Upgrades.GetOffer(line);
        const int nextLevel = Services().Level.LevelState.UpgradeState.LevelOf(kind) + 1;
        const bool paysOff =
            invested * _game.Configs().GachaConfigs.RollPrice >= GroupsWorthAnUpgrade * nextLevel * offer.Price;
        if (offer.CanBuy && (isFieldFull || paysOff)) {
            _session.Tap("UpgradesButton", 1.0f);
            _session.Tap(fmt::format("CoreUpgradesPanel/{}/UpgradeButton", name), 0.3f);
            _session.Tap("CoreUpgradesPanel/CloseButton", 1.0f);
            return true;
        }
    }
    return false;
}

bool BattlePlayer::TryRoll() {
    const Button* roll = _game.Get("RollButton").FindInChildren<Button>();
    if (!Services().Rules.Gacha.CanRoll() || !roll || !roll->Interactable)
        return false;
    _session.Tap("RollButton", 0.3f);
    return true;
}

void BattlePlayer::Arrange() {
    Battle& rules = Services().Rules;
    std::vector<int> order;
    for (const int zone : FromTheFront) {
        if (std::ranges::any_of(rules.PlayerField.Zones(), [zone](const DeploymentZone& z) { return z.Id == zone; }))
            order.push_back(zone);
    }
    std::vector<GroupPtr> groups;
    for (const auto& [id, placed] : rules.Deployment.GroupsToZones())
        groups.push_back(placed.Group);
    std::ranges::sort(groups, {}, [](const GroupPtr& group) { return std::pair(group->UpgradeType, group->Id); });
    const std::size_t rowLength = std::min<std::size_t>(5, order.size());

    std::size_t place = 0;
    for (std::size_t i = 0; i < groups.size() && place < order.size(); ++i, ++place) {
        // The others behind, as long as there is room for them there.
        if (groups[i]->UpgradeType != UpgradeType::Melee && place < rowLength &&
            groups.size() - i <= order.size() - rowLength)
            place = rowLength;
        const std::optional<int> from = ZoneOf(groups[i]->Id);
        const int to = order.at(place);
        if (!from || *from == to)
            continue;
        // Dropping a group on its like would merge them.
        const GroupPtr there = rules.Deployment.TryGetGroupOnZone(to);
        if (!there || !rules.Merges.GroupsCanMerge(*groups[i], *there)) {
            _game.Drag(Zone(*from), Zone(to));
            _game.Run(0.2f);
        }
    }
}

} // namespace Ember
