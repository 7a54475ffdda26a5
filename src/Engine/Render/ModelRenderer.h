#pragma once

#include "Engine/Render/RenderQueue.h"
#include "Engine/Scene/Roster.h"

#include <memory>

namespace Ember {

class Animator;

/// A component that shows models.
class Drawable : public Enrolled<Drawable> {
public:
    explicit Drawable(Node& node) : Enrolled(node) {}

    virtual void Draw(RenderQueue& queue) const = 0;
};

/// Shows a model at its node.
class ModelRenderer : public Drawable {
public:
    ModelRenderer(Node& node, std::shared_ptr<const Model> model, const Appearance& look = {})
        : Drawable(node), Look(look), _model(std::move(model)) {}

    Appearance Look;
    /// Of a soft shadow on the ground at y = 0; 0 for none.
    float ShadowRadius = 0.0f;
    /// Poses the model's bones. An `Animator` sets it.
    Handle<const Animator> Poser;

    const Model& GetModel() const { return *_model; }
    /// Whether any of it may be in that queue's view.
    bool IsSeenBy(const RenderQueue& queue) const;

    void Draw(RenderQueue& queue) const override;

private:
    void DrawShadow(RenderQueue& queue) const;

    std::shared_ptr<const Model> _model;
};

} // namespace Ember
