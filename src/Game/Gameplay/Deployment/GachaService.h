#pragma once

#include "Engine/Base/Observable.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Services/BaseService.h"

namespace Ember {

class CollectionController;
class DeckController;
class DeploymentHUD;
class IBattleHud;
class IBattleStage;
class Random;
struct SystemModel;

/// The roll, which buys a random group from the deck, and the income of the currency that pays for it.
class GachaService : public BaseService {
public:
    struct Dependencies {
        LevelData& Level;
        const SystemModel& Model;
        DeckController& Deck;
        CollectionController& Collection;
        Ember::Random& Random;
        const DeploymentHUD& Field;
        IBattleStage& Stage;
        IBattleHud& Hud;
    };

    explicit GachaService(const Dependencies& use) : _use(use) {}

    /// Once the first deployment has started.
    void Init();

    /// Whether a roll would buy anything: in deployment, with a free zone and enough to pay.
    bool CanRoll() const;
    void RollGacha();

private:
    void OnDeploymentStarted();
    int DrawMergeLevel();

    Dependencies _use;
    Observable<bool> _canAfford{false};
};

} // namespace Ember
