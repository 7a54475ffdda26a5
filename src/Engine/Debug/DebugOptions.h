#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Ember {

/// A button of the console.
struct DebugAction {
    std::function<void()> Run;
};

/// A value of the console, read every frame through its getter. Without a setter it is shown read-only.
template <class T>
struct DebugValue {
    std::function<T()> Get;
    std::function<void(T)> Set;
    std::optional<T> Min, Max; // both or neither
    std::optional<T> Increment;

    bool IsReadOnly() const { return !Set; }
    /// Into the range, if it has one.
    T Clamp(T value) const {
        if constexpr (std::is_arithmetic_v<T>) {
            if (Min && Max)
                return std::clamp(value, *Min, *Max);
        }
        return value;
    }
};

struct DebugOption {
    std::string Name;
    std::string Category;
    int Sort = 0;
    std::variant<DebugAction, DebugValue<int>, DebugValue<float>, DebugValue<std::string>> Kind;
};

/// The options that one owner gives the console. It takes them back by removing the container.
class DebugOptionContainer {
public:
    void Add(DebugOption option) { _options.push_back(std::move(option)); }
    const std::vector<DebugOption>& Options() const { return _options; }
    /// The first with that name, or null.
    const DebugOption* Find(std::string_view name) const;

private:
    std::vector<DebugOption> _options;
};

} // namespace Ember
