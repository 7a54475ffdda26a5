/*
 * Shared helpers for the cheat tests: they turn a game into a developer build, open the cheat menu
 * and read its options. MakeDeveloperBuild goes in as EditSettings before the start, since
 * OpenMenu needs the cheat button on screen.
 */
#pragma once

#include "App/Composition/CheatServices.h"
#include "Engine/Debug/DebugConsole.h"
#include "Engine/Input/Input.h"
#include "Support/GameDriver.h"

namespace Ember {

inline void MakeDeveloperBuild(Settings& settings) {
    settings.Version = "1.0.1";
}

inline DebugConsole& ConsoleOf(const GameDriver& game) {
    return game->Engine.World.System<DebugConsole>();
}

/// Taps the cheat button, which builds the menu anew.
inline DebugConsole& OpenMenu(GameDriver& game) {
    game.Tap("CheatButton");
    // The tap takes effect in the step, so the console is returned only after it.
    game.Step();
    return ConsoleOf(game);
}

inline std::vector<std::string> OptionNames(const DebugConsole& console) {
    std::vector<std::string> names;
    for (const DebugOption* option : console.Options())
        names.push_back(option->Name);
    return names;
}

template <class T>
T ValueOf(const DebugConsole& console, std::string_view name) {
    // T must be the exact type the option holds. Asking for an int where it holds a float throws
    // std::bad_variant_access.
    return std::get<DebugValue<T>>(console.Get(name).Kind).Get();
}

/// Types into a field and confirms it.
inline void Enter(GameDriver& game, std::string_view field, const std::string& text) {
    game.Tap(field);
    game.Type(text);
    Input& input = game->Engine.World.System<Input>();
    input.SetKey(Key::Return, true);
    game.Step();
    // The key is released again, so that the next call counts as a new press.
    input.SetKey(Key::Return, false);
    game.Step();
}

} // namespace Ember
