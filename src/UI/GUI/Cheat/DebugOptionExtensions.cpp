/*
 * Packs a developer command into the one option record that the container takes, moving the name,
 * category text and action into it.
 */
#include "UI/GUI/Cheat/DebugOptionExtensions.h"

namespace Ember::DebugOptionExtensions {

void AddMethodOption(DebugOptionContainer& container, std::string name, std::function<void()> action, Category category,
                     int sort) {
    container.Add({.Name = std::move(name),
                   .Category = std::move(category.Name),
                   .Sort = sort,
                   .Kind = DebugAction{std::move(action)}});
}

} // namespace Ember::DebugOptionExtensions
