#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Render/Model.h"

#include <array>
#include <span>
#include <vector>

namespace Ember {

/// Blended things are drawn stage by stage, after everything opaque.
enum class DrawStage { Shadow, Ground, Air, Front };

/// How one copy of a model looks.
struct Appearance {
    Color Tint;         // an alpha below 1 blends the whole model
    Color Team;         // multiplies the team-coloured faces
    float Flash = 0.0f; // 1 is pure white
    float Glow = 0.0f;  // 0 covers what is behind it, 1 only adds light to it
    DrawStage Stage = DrawStage::Air;
};

/// The three rows of a transform whose fourth row is (0, 0, 0, 1).
using AffineRows = std::array<Vec4, 3>;

/// One copy of a model, laid out as the vertex shader reads it.
struct ModelInstance {
    AffineRows Transform;
    Vec4 Tint;
    Vec4 TeamAndFlash;
    float Coverage;  // 1 - glow
    float FirstBone; // in the queue's bones
};

/// The copies of one model that a single draw call shows.
struct ModelBatch {
    enum class Faces { Opaque, Blended, AllBlended };

    const Model* Source = nullptr;
    Faces Shows = Faces::Opaque;
    DrawStage Stage = DrawStage::Air;
    std::vector<ModelInstance> Instances;
};

/// The models of one frame, gathered into as few draw calls as there are different models.
class RenderQueue {
public:
    /// Empties the queue, keeping its memory, for a camera with this matrix and rotation.
    void Begin(const Mat4& viewProjection, const Quat& viewRotation);

    const Mat4& ViewProjection() const { return _viewProjection; }
    /// The rotation that holds a model's xy plane parallel to the screen.
    const Quat& ViewRotation() const { return _viewRotation; }
    bool IsInView(const Vec3& centre, float radius) const;

    /// `bones` are in model space, as `Skeleton::Resolve` gives them; without them the model stands at rest.
    void Add(const Model& model, const Mat4& transform, const Appearance& look, std::span<const Mat4> bones = {});

    std::span<const ModelBatch> Batches() const { return {_batches.data(), _batchCount}; }
    std::span<const AffineRows> Bones() const { return _bones; }

private:
    ModelBatch& BatchFor(const Model& model, ModelBatch::Faces faces, DrawStage stage);

    Mat4 _viewProjection{1.0f};
    Quat _viewRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::array<Vec4, 4> _sidePlanes{};
    std::vector<ModelBatch> _batches; // those beyond _batchCount are spare
    std::size_t _batchCount = 0;
    std::vector<AffineRows> _bones;
};

} // namespace Ember
