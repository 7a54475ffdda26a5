/*
 * Keeps the registered option containers, lists and finds their options, and applies presses and
 * writes to them by name. Those calls act at once, while commands handed over by the overlay wait
 * in a queue that OnInput empties. Containers are told apart by address, and name lookups search
 * them in the order of adding, so the first option with a name hides later ones.
 */
#include "Engine/Debug/DebugConsole.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Lookup.h"

#include <algorithm>
#include <tuple>

namespace Ember {

void DebugConsole::AddOptionContainer(std::shared_ptr<const DebugOptionContainer> container) {
    if (container && !HasOptionContainer(*container))
        _containers.push_back(std::move(container));
}

void DebugConsole::RemoveOptionContainer(const DebugOptionContainer& container) {
    std::erase_if(_containers, [&](const auto& held) { return held.get() == &container; });
}

bool DebugConsole::HasOptionContainer(const DebugOptionContainer& container) const {
    return std::ranges::any_of(_containers, [&](const auto& held) { return held.get() == &container; });
}

void DebugConsole::Show(DebugTab tab) {
    _tab = tab;
    if (!std::exchange(_isVisible, true))
        VisibilityChanged.Raise(true);
}

void DebugConsole::Hide() {
    if (std::exchange(_isVisible, false))
        VisibilityChanged.Raise(false);
}

// The pointers lead into the containers' own vectors, so use them before an option is added or a
// container goes away.
std::vector<const DebugOption*> DebugConsole::Options() const {
    std::vector<const DebugOption*> options;
    std::vector<std::string_view> categories;
    for (const auto& container : _containers) {
        for (const DebugOption& option : container->Options()) {
            options.push_back(&option);
            if (std::ranges::find(categories, option.Category) == categories.end())
                categories.push_back(option.Category);
        }
    }
    // Ties keep the order of adding.
    std::vector<std::tuple<std::ptrdiff_t, int, std::size_t>> keys;
    keys.reserve(options.size());
    // Each key is category rank, sort value and position. Options B/5, A/1 and B/2 give (0,5,0),
    // (1,1,1) and (0,2,2), which sort to third, first, second.
    for (std::size_t i = 0; i < options.size(); ++i)
        keys.emplace_back(std::ranges::find(categories, options[i]->Category) - categories.begin(), options[i]->Sort,
                          i);
    std::ranges::sort(keys);
    std::vector<const DebugOption*> sorted;
    sorted.reserve(keys.size());
    for (const auto& [category, sort, index] : keys)
        sorted.push_back(options[index]);
    options = std::move(sorted);
    return options;
}

const DebugOption& DebugConsole::Get(std::string_view name) const {
    for (const auto& container : _containers) {
        if (const DebugOption* option = container->Find(name))
            return *option;
    }
    ThrowMissingKey(name, "the debug options");
}

void DebugConsole::Press(std::string_view name) {
    const DebugOption& option = Get(name);
    if (const auto* action = std::get_if<DebugAction>(&option.Kind))
        action->Run();
}

void DebugConsole::SetValue(std::string_view name, std::variant<int, float, std::string> value) {
    std::visit(
        [&]<class Kind>(const Kind& kind) {
            if constexpr (!std::is_same_v<Kind, DebugAction>) {
                using T = decltype(kind.Get());
                // The held type must match exactly: an int written to a float option is ignored.
                if (const T* typed = std::get_if<T>(&value); typed && kind.Set)
                    kind.Set(kind.Clamp(*typed));
            }
        },
        Get(name).Kind);
}

void DebugConsole::OnInput() {
    // The queue is swapped out first, so a command that posts another does not grow the vector
    // being walked; the new one waits for the next call.
    for (auto& command : std::exchange(_posted, {}))
        Log::Guard(command);
}

} // namespace Ember
