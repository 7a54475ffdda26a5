#include "Core/Statistic/DeckStataController.h"

#include "Core/Statistic/StatisticActionsController.h"
#include "Core/User/IUserController.h"
#include "Engine/Base/Names.h"

#include <algorithm>

namespace Ember {
namespace {

std::string Summary(const UserCardData& card) {
    return fmt::format("{}_{}", card.UnitId, card.Level);
}

} // namespace

void DeckStataController::OnInit() {
    const UserGameData& game = _users.User().GameData;
    _subscriptions += game.Deck.DeckChanged.Subscribe([this] { DeckChanged(); });
    _subscriptions += game.Collection.CollectionChanged.Subscribe([this] { CollectionChanged(); });
    _subscriptions += game.Collection.UnitUpgraded.Subscribe(
        [this](const UserCardData& card) { SendCard(card, "upgrade", "soft_currency"); });
    _subscriptions +=
        game.Collection.UnitAdded.Subscribe([this](const UserCardData& card) { SendCard(card, "new", "gacha"); });
}

void DeckStataController::CollectionChanged() {
    UserData& user = _users.User();
    std::string text;
    for (const UserCardData& card : user.GameData.Collection.Units)
        text += (text.empty() ? "" : "/") + Summary(card);
    for (const UserCardData& card : user.GameData.Collection.Heroes)
        text += "/" + Summary(card);
    user.StatisticData.CollectionString = std::move(text);
    _actions.SendActionsEvent({.name1 = "deck", .actionType = "build"});
}

void DeckStataController::DeckChanged() {
    UserData& user = _users.User();
    const CardList& units = user.GameData.Collection.Units;
    std::string text;
    for (const UserDeckCardData& entry : user.GameData.Deck.Units) {
        const auto card = std::ranges::find(units, entry.UnitId, &UserCardData::UnitId);
        text += (text.empty() ? "" : "/") + (card == units.end() ? entry.UnitId : Summary(*card));
    }
    user.StatisticData.DeckString = std::move(text);
    _actions.SendActionsEvent({.name1 = "deck", .actionType = "build"});
}

void DeckStataController::SendCard(const UserCardData& card, const char* change, const char* paidWith) {
    _actions.SendActionsEvent({
        .name1 = "unit",
        .name2 = change,
        .int1 = card.Level,
        .int2 = card.ShardsCount,
        .int3 = card.ShardsToNextLevel,
        .str1 = card.UnitId,
        .str2 = EnumName(card.UnitType),
        .str3 = EnumName(card.Rarity),
        .str4 = paidWith,
    });
}

} // namespace Ember
