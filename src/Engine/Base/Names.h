#pragma once

#include <boost/describe.hpp>
#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Ember {

/// The name of a type without its namespace.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

/// An enum that was declared with BOOST_DESCRIBE_ENUM or BOOST_DEFINE_ENUM_CLASS.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

/// The member's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

/// The member with exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    E value{};
    return boost::describe::enum_from_string(std::string(name).c_str(), value) ? std::optional(value) : std::nullopt;
}

/// Every member, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    return []<template <class...> class List, class... Members>(List<Members...>) {
        return std::vector<E>{Members::value...};
    }(boost::describe::describe_enumerators<E>());
}

} // namespace Ember

/// Prints an enum by name.
template <Ember::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(Ember::EnumName(value), context);
    }
};
