/*
 * Answers at once where nobody overrides the call, so a battle never waits for a missing banner.
 */
#include "Game/Gameplay/Presenters.h"

#include "Game/Gameplay/Model/Projectile.h"

namespace Ember {

std::unique_ptr<IProjectileView> IBattleStage::GetProjectile(ProjectileType) {
    return nullptr;
}

void IBattleHud::ShowRoundReward(int, int, const RewardModel*, std::function<void()> onClose) {
    // Must not be empty: calling an empty std::function throws.
    onClose();
}

Task<> IBattleHud::HideRoundReward() {
    co_return;
}

} // namespace Ember
