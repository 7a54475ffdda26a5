#pragma once

#include "Core/Model/UnitKinds.h"
#include "Engine/Base/Event.h"
#include "Engine/Data/JsonValue.h"

#include <boost/describe/class.hpp>

#include <deque>
#include <string>
#include <vector>

// The saved collection and deck. Each may hold ids that the configuration no longer has: their controllers move those
// to a "retired" list, where they are out of play but still saved, in case a later configuration brings them back.
namespace Ember {

/// A unit or hero in the collection. Every card is there from the start; one without shards at level 1 is not owned
/// yet.
struct UserCardData {
    std::string UnitId;
    int Level = 1;
    int ShardsCount = 0;
    int ShardsToNextLevel = 0;
    Ember::Rarity Rarity{};
    Ember::UnitType UnitType{};

    /// An upgrade may spend every shard: a card past level 1 stays owned.
    bool IsOwned() const { return ShardsCount > 0 || Level > 1; }
    bool operator==(const UserCardData& other) const { return UnitId == other.UnitId; }
};
BOOST_DESCRIBE_STRUCT(UserCardData, (), (UnitId, Level, ShardsCount, ShardsToNextLevel, Rarity, UnitType))

/// Cards keep their addresses while the list grows.
using CardList = std::deque<UserCardData>;

struct UserCollectionData {
    CardList Units;
    CardList Heroes;
    CardList RetiredUnits;
    CardList RetiredHeroes;
    bool IsFilled = false; // until then the lists are saved as null

    Event<> CollectionChanged;
    Event<UserCardData&> UnitUpgraded;
    Event<UserCardData&> UnitAdded; // raised for every shard reward

    /// The card of that id among the units and then the heroes, or null.
    UserCardData* Find(std::string_view unitId);
};
void ReadJson(const JsonValue& json, UserCollectionData& collection);
JsonValue WriteJson(const UserCollectionData& collection);

struct UserDeckCardData {
    std::string UnitId;
    Ember::UpgradeType UpgradeType{};

    bool operator==(const UserDeckCardData& other) const { return UnitId == other.UnitId; }
};
BOOST_DESCRIBE_STRUCT(UserDeckCardData, (), (UnitId, UpgradeType))

/// The units that the battle roll draws from.
struct UserDeckData {
    std::vector<UserDeckCardData> Units;
    std::vector<UserDeckCardData> RetiredUnits;
    bool IsFilled = false; // until then the list is saved as null

    Event<> DeckChanged;

    bool IsUnitInDeck(std::string_view unitId) const;
    void RemoveUnit(const std::string& unitId);
};
void ReadJson(const JsonValue& json, UserDeckData& deck);
JsonValue WriteJson(const UserDeckData& deck);

/// Moves the cards whose id is no key of `configs` to `retired`.
template <class List, class Map>
void RetireUnknownCards(List& cards, List& retired, const Map& configs) {
    for (auto card = cards.begin(); card != cards.end();) {
        if (configs.Contains(card->UnitId)) {
            ++card;
        } else {
            retired.push_back(*card);
            card = cards.erase(card);
        }
    }
}

} // namespace Ember
