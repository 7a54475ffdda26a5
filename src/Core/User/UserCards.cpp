/*
 * Loads and saves the collection and the deck, and finds cards by id. Writing puts the retired
 * cards behind the active ones in a single list; reading puts them all in the active list, from
 * which RetireUnknownCards can split them again.
 */
#include "Core/User/UserCards.h"

#include "Engine/Data/Json.h"

#include <algorithm>

namespace Ember {
namespace {

/// A list that is there, even an empty one, has been filled.
template <class List>
void ReadUnits(const JsonValue& json, List& units, bool& isFilled) {
    // The dereference relies on ReadMember being true only when the key is there. Without the key,
    // `isFilled` keeps its value.
    if (ReadMember(json, "Units", units))
        isFilled = !json.FindAnyCase("Units")->IsNull();
}

// Takes `cards` by value, so that appending the retired ones leaves the live list alone.
template <class List>
JsonValue WriteCards(List cards, const List& retired, bool isFilled) {
    cards.insert(cards.end(), retired.begin(), retired.end());
    return isFilled || !cards.empty() ? WriteJson(cards) : JsonValue();
}

} // namespace

// The pointer leads into the live deque. Erasing cards, as RetireUnknownCards does, can invalidate
// it.
UserCardData* UserCollectionData::Find(std::string_view unitId) {
    for (CardList* cards : {&Units, &Heroes}) {
        if (const auto found = std::ranges::find(*cards, unitId, &UserCardData::UnitId); found != cards->end())
            return &*found;
    }
    return nullptr;
}

void ReadJson(const JsonValue& json, UserCollectionData& collection) {
    ReadUnits(json, collection.Units, collection.IsFilled);
    // Heroes have no flag of their own: the one read from Units serves both lists when they are
    // written.
    ReadMember(json, "Heroes", collection.Heroes);
}

JsonValue WriteJson(const UserCollectionData& collection) {
    return JsonValue::Object{{"Units", WriteCards(collection.Units, collection.RetiredUnits, collection.IsFilled)},
                             {"Heroes", WriteCards(collection.Heroes, collection.RetiredHeroes, collection.IsFilled)}};
}

bool UserDeckData::IsUnitInDeck(std::string_view unitId) const {
    return std::ranges::find(Units, unitId, &UserDeckCardData::UnitId) != Units.end();
}

void UserDeckData::RemoveUnit(const std::string& unitId) {
    // By value: the id may belong to one of the entries that are about to move.
    std::erase_if(Units, [unitId](const UserDeckCardData& card) { return card.UnitId == unitId; });
}

void ReadJson(const JsonValue& json, UserDeckData& deck) {
    ReadUnits(json, deck.Units, deck.IsFilled);
}

JsonValue WriteJson(const UserDeckData& deck) {
    return JsonValue::Object{{"Units", WriteCards(deck.Units, deck.RetiredUnits, deck.IsFilled)}};
}

} // namespace Ember
