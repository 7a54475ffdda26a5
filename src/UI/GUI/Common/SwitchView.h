#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Ui/Button.h"

namespace Ember {

/// A button with one look for on and another for off.
struct SwitchView {
    Button& Click;
    Node& On;
    Node& Off;

    void Show(bool isOn) const {
        On.SetActive(isOn);
        Off.SetActive(!isOn);
    }

    /// Shows the setting now, and again after each click has toggled it.
    Subscription Bind(std::function<bool()> isOn, std::function<void()> toggle) const {
        Show(isOn());
        return Click.Clicked.Subscribe([view = *this, isOn, toggle] {
            toggle();
            view.Show(isOn());
        });
    }
};

} // namespace Ember
