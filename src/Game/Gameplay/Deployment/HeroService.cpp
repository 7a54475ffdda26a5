/*
 * Turns a hero's recipe into concrete groups on the field and hands them to the deployment service
 * together with the hero's card level.
 */
#include "Game/Gameplay/Deployment/HeroService.h"

#include "Core/Game/CollectionController.h"
#include "Game/Gameplay/Deployment/DeploymentService.h"
#include "Game/Gameplay/Deployment/ReceiptController.h"
#include "Game/Gameplay/Level/LevelData.h"

#include <algorithm>

namespace Ember {
namespace {

// Takes the first matching group not yet taken for each ingredient, so a recipe that names the
// same unit twice uses up two different groups. An ingredient without a match is skipped, which
// makes the result shorter than the recipe.
std::vector<GroupPtr> FindIngredients(const std::vector<ReceiptUnit>& recipe, const DeploymentService& deployment) {
    std::vector<GroupPtr> found;
    for (const ReceiptUnit& ingredient : recipe) {
        for (const auto& [id, placed] : deployment.GroupsToZones()) {
            const GroupPtr& group = placed.Group;
            if (ingredient == ReceiptUnit{group->UnitId, group->MergeLevel} && std::ranges::count(found, group) == 0) {
                found.push_back(group);
                break;
            }
        }
    }
    return found;
}

} // namespace

bool HeroService::SpawnHero(const std::string& heroId) {
    if (!_deployment.InDeploymentStage())
        return false;
    const std::vector<ReceiptUnit>* recipe = _receipts.UnitsForHero(heroId);
    const int level = _collection.GetCardById(heroId).Level;
    ++_level.LevelState.HeroSummonCount;
    // A hero without a recipe is still deployed, with an empty list of groups to give up.
    return _deployment.TryDeployHero(heroId, level,
                                     recipe ? FindIngredients(*recipe, _deployment) : std::vector<GroupPtr>{});
}

} // namespace Ember
