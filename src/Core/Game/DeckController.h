#pragma once

#include "Core/User/UserCards.h"

namespace Ember {

class IUserController;
class Random;
struct SystemModel;

/// The battle deck: one to five unit cards, from which the battle roll draws.
class DeckController {
public:
    static constexpr int DeckMaxCount = 5;

    DeckController(IUserController& users, const SystemModel& model, Random& random)
        : _users(users), _model(model), _random(random) {}

    /// Sets aside the cards that the configuration lacks, and takes the default deck if that leaves none.
    /// Every scene calls it when it is shown.
    void Init();

    UserDeckData& Deck() const;
    /// Tests the kind of card and the room left: not whether it is owned, or in the deck already.
    bool CanCardBeAdded(const UserCardData& card) const;
    bool TryAddCard(const UserCardData& card);
    /// Refuses a card that is not in the deck, and the last one.
    bool TryRemoveCard(const UserCardData& card);

    /// Every entry is equally likely.
    const UserDeckCardData& DrawUnit();
    bool HasCardsWithType(UpgradeType type) const;
    std::vector<UserDeckCardData> LoadDefaultDeck() const;

private:
    UserDeckCardData MakeEntry(const std::string& unitId) const;
    void OnChanged();

    IUserController& _users;
    const SystemModel& _model;
    Random& _random;
};

} // namespace Ember
