#pragma once

#include "Core/Model/UnitConfigs.h"

#include <string>
#include <vector>

namespace Ember {

/// Answers questions about the heroes' recipes, in the order of the recipes. An ingredient counts as present if the
/// units include an equal one, however often; where one recipe is asked for, a hero's first is meant.
class ReceiptController {
public:
    using Units = std::vector<ReceiptUnit>;

    explicit ReceiptController(const HeroReceiptsConfig& config) : _config(config) {}

    /// A hero for each recipe that is complete.
    std::vector<std::string> AvailableHeroes(const Units& units) const;
    bool HeroAvailable(const std::string& heroId, const Units& units) const;
    /// Null for a hero without a recipe.
    const Units* UnitsForHero(const std::string& heroId) const;
    /// A recipe for each time that it names the unit.
    std::vector<const HeroReceipt*> HeroesForUnit(const std::string& unitId) const;
    /// The share of the ingredients that are present.
    float GetAvailableProgress(const std::string& heroId, const Units& units) const;

private:
    const HeroReceiptsConfig& _config;
};

} // namespace Ember
