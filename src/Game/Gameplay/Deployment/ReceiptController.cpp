/*
 * Compares the configured recipes with a list of units. The questions about completeness and
 * progress rest on one count of present ingredients, and those about a single hero first look up
 * its recipe. Returned pointers lead into the configuration, so they hold only as long as its
 * recipes stay in place.
 */
#include "Game/Gameplay/Deployment/ReceiptController.h"

#include <algorithm>

namespace Ember {
namespace {

// Counts ingredients, not units: two equal ingredients are both present if the list holds one such
// unit, giving 2.
std::size_t CountPresent(const ReceiptController::Units& ingredients, const ReceiptController::Units& units) {
    return static_cast<std::size_t>(std::ranges::count_if(
        ingredients, [&](const ReceiptUnit& needed) { return std::ranges::find(units, needed) != units.end(); }));
}

} // namespace

std::vector<std::string> ReceiptController::AvailableHeroes(const Units& units) const {
    std::vector<std::string> heroes;
    for (const HeroReceipt& receipt : _config.Receipts) {
        // An empty recipe is complete, as 0 equals 0. A hero with two complete recipes is listed
        // twice.
        if (CountPresent(receipt.Units, units) == receipt.Units.size())
            heroes.push_back(receipt.HeroId);
    }
    return heroes;
}

bool ReceiptController::HeroAvailable(const std::string& heroId, const Units& units) const {
    const Units* ingredients = UnitsForHero(heroId);
    return ingredients && CountPresent(*ingredients, units) == ingredients->size();
}

const ReceiptController::Units* ReceiptController::UnitsForHero(const std::string& heroId) const {
    const auto found = std::ranges::find(_config.Receipts, heroId, &HeroReceipt::HeroId);
    return found == _config.Receipts.end() ? nullptr : &found->Units;
}

std::vector<const HeroReceipt*> ReceiptController::HeroesForUnit(const std::string& unitId) const {
    std::vector<const HeroReceipt*> receipts;
    for (const HeroReceipt& receipt : _config.Receipts) {
        for (const ReceiptUnit& ingredient : receipt.Units) {
            if (ingredient.UnitId == unitId)
                receipts.push_back(&receipt);
        }
    }
    return receipts;
}

float ReceiptController::GetAvailableProgress(const std::string& heroId, const Units& units) const {
    const Units* ingredients = UnitsForHero(heroId);
    if (!ingredients)
        return 0.0f;
    // Without this, an empty recipe would divide 0 by 0. Otherwise two of three ingredients give
    // about 0.67.
    if (ingredients->empty())
        return 1.0f;
    return static_cast<float>(CountPresent(*ingredients, units)) / static_cast<float>(ingredients->size());
}

} // namespace Ember
