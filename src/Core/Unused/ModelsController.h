#pragma once

#include "Core/Model/SystemModel.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Task.h"

namespace Ember {

struct LevelFile;

/// Random picks out of configuration tables.
class ModelsController {
public:
    explicit ModelsController(Random& random) : _random(random) {}

    /// A level needs no models beyond the configuration.
    static Task<> LoadModelsAsync(const LevelFile&, const SystemModel&) { return {}; }
    static void SetSeedModel(int) {}

    /// None for an empty list. The only id of a list of one takes no draw.
    std::optional<std::string> GetRandomId(const std::vector<std::string>& ids) {
        if (ids.size() <= 1)
            return ids.empty() ? std::nullopt : std::optional(ids.front());
        return GetRandomElementFromDictionary(ids);
    }

    /// Throws for an empty table.
    template <class Table>
    const Table::value_type& GetRandomElementFromDictionary(const Table& table) {
        if (table.empty())
            throw std::out_of_range("The table is empty");
        return *std::next(table.begin(), _random.Range(0, static_cast<int>(table.size())));
    }

private:
    Random& _random;
};

} // namespace Ember
