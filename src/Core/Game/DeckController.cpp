/*
 * Maintains the list of units the player takes into battle, inside the saved user data. Init
 * repairs the list against the configuration, TryAddCard and TryRemoveCard edit it within its
 * limits, and both finish in OnChanged, which notifies listeners and requests a save. DrawUnit
 * picks a random entry.
 */
#include "Core/Game/DeckController.h"

#include "Core/Model/SystemModel.h"
#include "Core/User/IUserController.h"
#include "Engine/Base/Random.h"

#include <algorithm>

namespace Ember {

void DeckController::Init() {
    UserDeckData& deck = Deck();
    RetireUnknownCards(deck.Units, deck.RetiredUnits, _model.UnitsConfigs.Configs);
    deck.IsFilled = true;
    if (deck.Units.empty()) {
        deck.Units = LoadDefaultDeck();
        deck.DeckChanged.Raise();
    }
}

UserDeckData& DeckController::Deck() const {
    return _users.User().GameData.Deck;
}

bool DeckController::CanCardBeAdded(const UserCardData& card) const {
    return card.UnitType == UnitType::Unit && std::ssize(Deck().Units) < DeckMaxCount;
}

bool DeckController::TryAddCard(const UserCardData& card) {
    if (!CanCardBeAdded(card))
        return false;
    Deck().Units.push_back(MakeEntry(card.UnitId));
    OnChanged();
    return true;
}

bool DeckController::TryRemoveCard(const UserCardData& card) {
    const auto copies = std::ranges::count(Deck().Units, card.UnitId, &UserDeckCardData::UnitId);
    // Compares copies, not just the deck size: A, A, B may lose A, but A, A may not, since A is
    // all the deck holds.
    if (copies == 0 || copies == std::ssize(Deck().Units))
        return false;
    Deck().RemoveUnit(card.UnitId);
    OnChanged();
    return true;
}

const UserDeckCardData& DeckController::DrawUnit() {
    const std::vector<UserDeckCardData>& units = Deck().Units;
    // Duplicates raise the odds: in A, A, B unit A comes up two times in three. The result refers
    // into the deck, so it must not be kept across a change of the deck.
    return ElementAt(units, _random.Range(0, static_cast<int>(units.size())), "the deck");
}

bool DeckController::HasCardsWithType(UpgradeType type) const {
    return std::ranges::count(Deck().Units, type, &UserDeckCardData::UpgradeType) > 0;
}

std::vector<UserDeckCardData> DeckController::LoadDefaultDeck() const {
    std::vector<UserDeckCardData> units;
    units.reserve(_model.CollectionConfig.DefaultCollection.Units.size());
    for (const std::string& unitId : _model.CollectionConfig.DefaultCollection.Units)
        units.push_back(MakeEntry(unitId));
    return units;
}

UserDeckCardData DeckController::MakeEntry(const std::string& unitId) const {
    // The upgrade type is copied into the entry, which lets HasCardsWithType answer without the
    // configuration.
    return {unitId, _model.UnitsConfigs.Configs.At(unitId).UpgradeType};
}

void DeckController::OnChanged() {
    Deck().DeckChanged.Raise();
    _users.RequestSave();
}

} // namespace Ember
