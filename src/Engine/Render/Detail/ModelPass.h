#pragma once

#include "Engine/Render/Detail/GlObjects.h"
#include "Engine/Render/Detail/UploadCache.h"
#include "Engine/Render/FrameStats.h"
#include "Engine/Render/RenderQueue.h"

namespace Ember::Gl {

/// Draws a render queue: one instanced call for each batch, opaque ones first.
class ModelPass {
public:
    ModelPass();

    void Draw(const RenderQueue& queue, FrameStats& stats);

private:
    struct MeshBuffers {
        explicit MeshBuffers(const Model& model);

        Object Layout{Object::Kind::VertexArray};
        Object Vertices{Object::Kind::Buffer};
        Object Indices{Object::Kind::Buffer}; // the opaque faces, then the blended ones
        Object Instances{Object::Kind::Buffer};
    };

    void UploadBones(std::span<const AffineRows> bones);
    void DrawBatch(const ModelBatch& batch, const Mat4& viewProjection, FrameStats& stats);

    Program _rigid;
    Program _skinned;
    Program _radial;
    Object _bones{Object::Kind::Texture};
    std::vector<AffineRows> _paddedBones;
    UploadCache<Model, MeshBuffers> _meshes;
};

} // namespace Ember::Gl
