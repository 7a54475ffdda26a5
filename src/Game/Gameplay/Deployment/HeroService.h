#pragma once

#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Services/BaseService.h"

#include <string>

namespace Ember {

class CollectionController;
class DeploymentService;
class ReceiptController;

/// Summons heroes.
class HeroService : public BaseService {
public:
    HeroService(LevelData& level, const ReceiptController& receipts, DeploymentService& deployment,
                CollectionController& collection)
        : _level(level), _receipts(receipts), _deployment(deployment), _collection(collection) {}

    /// Gives up one group for each ingredient that is on the field; whether all are is the caller's question.
    /// Outside deployment it does nothing and answers false.
    bool SpawnHero(const std::string& heroId);

private:
    LevelData& _level;
    const ReceiptController& _receipts;
    DeploymentService& _deployment;
    CollectionController& _collection;
};

} // namespace Ember
