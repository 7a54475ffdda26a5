#pragma once

#include "Engine/Input/PointerRouter.h"
#include "Engine/Scene/Component.h"

namespace Ember {

/// The switch that the input gate works.
class IInputModule {
public:
    virtual ~IInputModule() = default;

    virtual bool Active() const = 0;
    virtual void SetActive(bool isActive) = 0;
};

/// Marks a node, and all below it, as taking presses while the input gate is closed.
class CustomInputObject : public Component {
public:
    explicit CustomInputObject(Node& node, bool allowDrag = false) : Component(node), AllowDrag(allowDrag) {}

    bool AllowDrag;
};

/// While it is not active, the UI's pointer events reach marked nodes only. Gestures do not pass through here.
class CustomInputModule final : public IInputModule {
public:
    explicit CustomInputModule(PointerRouter& router);
    CustomInputModule(const CustomInputModule&) = delete;
    CustomInputModule& operator=(const CustomInputModule&) = delete;
    ~CustomInputModule() override;

    bool Active() const override { return _enabledDefaultInput; }
    void SetActive(bool isActive) override { _enabledDefaultInput = isActive; }

private:
    PointerAccess AccessTo(const Node& hit) const;

    PointerRouter& _router;
    bool _enabledDefaultInput = true;
};

} // namespace Ember
