#pragma once

#include "Engine/Base/Names.h"
#include "Engine/Debug/DebugOptions.h"

#include <boost/describe/enum.hpp>

#include <limits>

namespace Ember {

/// The groups of the console's options, shown by their member names.
enum class Categories {
    _01_System,
    _02_Resources,
    _03_Hero,
    _04_Gameplay,
    _05_Units,
    _06_Heroes,
    _07_Rage,
    _08_VacantSkills,
    _09_ActiveSkills,
    _10_Default
};
BOOST_DESCRIBE_ENUM(Categories, _01_System, _02_Resources, _03_Hero, _04_Gameplay, _05_Units, _06_Heroes, _07_Rage,
                    _08_VacantSkills, _09_ActiveSkills, _10_Default)

/// How the developer menus turn their entries into console options.
namespace DebugOptionExtensions {

struct Category {
    Category(Categories category) : Name(EnumName(category)) {} // NOLINT(google-explicit-constructor)
    Category(std::string name) : Name(std::move(name)) {}       // NOLINT(google-explicit-constructor)
    Category(const char* name) : Name(name) {}                  // NOLINT(google-explicit-constructor)
    std::string Name;
};

/// A range or step given as any number; it is brought within what a `T` holds.
struct NumberRange {
    std::optional<double> Min, Max, Increment;
};

void AddMethodOption(DebugOptionContainer& container, std::string name, std::function<void()> action, Category category,
                     int sort = 0);

/// Without a setter the option is read-only. A range is kept only when it has both ends.
template <class T>
void AddValueOption(DebugOptionContainer& container, std::string name, std::function<T()> getter,
                    std::function<void(T)> setter, Category category, int sort = 0, NumberRange range = {}) {
    DebugValue<T> value{.Get = std::move(getter), .Set = std::move(setter)};
    if constexpr (std::is_arithmetic_v<T>) {
        const auto held = [](double number) {
            constexpr double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
            constexpr double highest = static_cast<double>(std::numeric_limits<T>::max());
            return static_cast<T>(std::clamp(number, lowest, highest));
        };
        if (range.Min && range.Max) {
            value.Min = held(*range.Min);
            value.Max = held(*range.Max);
        }
        if (range.Increment)
            value.Increment = held(*range.Increment);
    }
    container.Add({.Name = std::move(name), .Category = std::move(category.Name), .Sort = sort, .Kind = value});
}

} // namespace DebugOptionExtensions

} // namespace Ember
