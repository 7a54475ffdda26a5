#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Debug/DebugOptions.h"
#include "Engine/Scene/World.h"

#include <memory>

namespace Ember {

enum class DebugTab { Options };

/// The developer console: tabs of typed options, drawn over the game by a `DebugOverlay`. What the overlay's controls
/// ask for waits for the next step, since drawing changes nothing.
class DebugConsole : public WorldSystem {
public:
    void AddOptionContainer(std::shared_ptr<const DebugOptionContainer> container);
    void RemoveOptionContainer(const DebugOptionContainer& container);
    bool HasOptionContainer(const DebugOptionContainer& container) const;

    void Show(DebugTab tab = DebugTab::Options);
    void Hide();
    bool IsVisible() const { return _isVisible; }
    DebugTab CurrentTab() const { return _tab; }

    /// Every option, grouped by category in the order in which the categories first appear, then by sort value.
    std::vector<const DebugOption*> Options() const;
    /// Throws when there is none with that name.
    const DebugOption& Get(std::string_view name) const;

    /// Presses an action, or writes a value within its range; read-only values stay as they are. At once.
    void Press(std::string_view name);
    void SetValue(std::string_view name, std::variant<int, float, std::string> value);

    /// For the overlay: runs at the start of the next step.
    void Post(std::function<void()> command) { _posted.push_back(std::move(command)); }
    void OnInput() override;

    Event<bool> VisibilityChanged;

private:
    std::vector<std::shared_ptr<const DebugOptionContainer>> _containers;
    std::vector<std::function<void()>> _posted;
    DebugTab _tab = DebugTab::Options;
    bool _isVisible = false;
};

} // namespace Ember
