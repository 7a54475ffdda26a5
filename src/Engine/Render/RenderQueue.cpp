/*
 * Collects the copies of models that a frame shows and groups them into batches by model, faces
 * and stage. `Begin` resets it and derives the planes for the view test; each `Add` then appends
 * an instance, and its bones to one list that all batches share. Batches hold plain pointers, so
 * the models must outlive their use.
 */
#include "Engine/Render/RenderQueue.h"

#include <algorithm>

namespace Ember {
namespace {

// Matrices are stored by column, so transposing makes the rows addressable.
AffineRows RowsOf(const Mat4& transform) {
    const Mat4 rows = glm::transpose(transform);
    return {rows[0], rows[1], rows[2]};
}

} // namespace

void RenderQueue::Begin(const Mat4& viewProjection, const Quat& viewRotation) {
    _viewProjection = viewProjection;
    _viewRotation = viewRotation;
    // Only the count is reset: the batches keep their instance memory for reuse.
    _batchCount = 0;
    _bones.clear();

    const Mat4 rows = glm::transpose(viewProjection);
    // Left, right, bottom and top, from -w < x < w and -w < y < w in clip space. Near and far are
    // not tested.
    _sidePlanes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (Vec4& plane : _sidePlanes) {
        // With a normal of length 1, the dot product in `IsInView` is a distance that can be
        // compared with a radius.
        plane /= glm::length(Vec3(plane));
    }
}

bool RenderQueue::IsInView(const Vec3& centre, float radius) const {
    return std::ranges::all_of(_sidePlanes,
                               [&](const Vec4& plane) { return glm::dot(plane, Vec4(centre, 1.0f)) > -radius; });
}

void RenderQueue::Add(const Model& model, const Mat4& transform, const Appearance& look, std::span<const Mat4> bones) {
    if (look.Tint.A <= 0.0f) {
        return;
    }
    // Built before the bones are appended, so that the size is the index of this model's first
    // one: with 20 queued, it is 20.
    const ModelInstance instance{RowsOf(transform), look.Tint.ToVec4(),
                                 Vec4(look.Team.R, look.Team.G, look.Team.B, look.Flash), 1.0f - look.Glow,
                                 static_cast<float>(_bones.size())};
    const std::vector<Bone>& rig = model.Rig().Bones;
    for (std::size_t bone = 0; bone < rig.size(); ++bone) {
        // At rest a bone's pose and its inverse bind cancel out, so the identity stands in for
        // both.
        _bones.push_back(RowsOf(bones.empty() ? Mat4(1.0f) : bones[bone] * rig[bone].InverseBind));
    }

    using enum ModelBatch::Faces;
    const Mesh& mesh = model.Shape();
    if (mesh.Opaque.empty() || look.Tint.A < 1.0f || look.Glow > 0.0f) {
        BatchFor(model, AllBlended, look.Stage).Instances.push_back(instance);
        return;
    }
    // The stage is fixed, so that opaque copies share a batch whatever stage their looks name.
    BatchFor(model, Opaque, DrawStage::Air).Instances.push_back(instance);
    if (!mesh.Blended.empty()) {
        BatchFor(model, Blended, look.Stage).Instances.push_back(instance);
    }
}

ModelBatch& RenderQueue::BatchFor(const Model& model, ModelBatch::Faces faces, DrawStage stage) {
    for (ModelBatch& batch : std::span(_batches.data(), _batchCount)) {
        if (batch.Source == &model && batch.Shows == faces && batch.Stage == stage) {
            return batch;
        }
    }
    if (_batchCount == _batches.size()) {
        _batches.emplace_back();
    }
    ModelBatch& batch = _batches[_batchCount++];
    batch.Source = &model;
    batch.Shows = faces;
    batch.Stage = stage;
    // A reused batch still holds the instances of an earlier frame. The returned reference lasts
    // only until the next call, which may move the batches.
    batch.Instances.clear();
    return batch;
}

} // namespace Ember
