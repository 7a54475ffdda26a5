/*
 * Draws batches of instanced models: first the opaque faces with depth writes, then the blended
 * ones stage by stage. The bones of the whole queue go into one float texture, and each instance
 * says where its own begin. A model's buffers are made at its first draw and hold its opaque
 * indices ahead of its blended ones, so a batch picks its faces by a range. Draw uploads the bones
 * before any batch, and they stay bound throughout because no batch binds a texture.
 */
#include "Engine/Render/Detail/ModelPass.h"

#include <GLES3/gl3.h>

namespace Ember::Gl {
namespace {

// Each bone takes three texels, one for each row of its matrix. Bone 300 lies in row 300 >> 8 = 1,
// from texel (300 & 255) * 3 = 132. The shader's mask and shift rely on this being 256.
constexpr std::size_t BonesPerRow = 256; // of the bone texture; the shader says so too

// Faces are flat, so all shading happens per vertex and a pixel costs next to nothing, even without a GPU.
// Colours stay in sRGB throughout: the light is chosen by eye, and meets the sun baked into the scenery.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec3 aBoneLitTeam;
layout(location = 4) in mat3x4 iTransform;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec4 iTeamAndFlash;
layout(location = 9) in vec2 iCoverageAndFirstBone;
uniform mat4 uViewProjection;
out vec4 vColour;
#ifdef SKINNED
uniform highp sampler2D uBones;
#endif
#ifdef RADIAL
out vec2 vOffset;
#endif

const vec3 TowardsSun = vec3(-0.50, 0.78, -0.38);
const vec3 Sunlight = vec3(0.40, 0.36, 0.26);
const vec3 SkyLight = vec3(0.76, 0.78, 0.85);
const vec3 GroundLight = vec3(0.58, 0.57, 0.62);

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
#ifdef SKINNED
    int index = int(iCoverageAndFirstBone.y + aBoneLitTeam.x);
    ivec2 texel = ivec2((index & 255) * 3, index >> 8);
    mat3x4 bone = mat3x4(texelFetch(uBones, texel, 0), texelFetch(uBones, texel + ivec2(1, 0), 0),
                         texelFetch(uBones, texel + ivec2(2, 0), 0));
    position = vec4(position, 1.0) * bone;
    normal = vec4(normal, 0.0) * bone;
#endif
#ifdef RADIAL
    vOffset = aPosition.xz;
#endif
    gl_Position = uViewProjection * vec4(vec4(position, 1.0) * iTransform, 1.0);

    normal = vec4(normal, 0.0) * iTransform;
    normal *= inversesqrt(max(dot(normal, normal), 1e-12));
    vec3 light = mix(GroundLight, SkyLight, 0.5 + 0.5 * normal.y) + Sunlight * sqrt(max(dot(normal, TowardsSun), 0.0));
    vec3 colour = aColour.rgb * iTint.rgb * mix(vec3(1.0), iTeamAndFlash.rgb, aBoneLitTeam.z);
    colour = mix(colour * mix(vec3(1.0), light, aBoneLitTeam.y), vec3(1.0), iTeamAndFlash.a);

    // Premultiplied, so that covering and glowing share one blend function and one draw call.
    vColour = vec4(colour, iCoverageAndFirstBone.x) * aColour.a * iTint.a;
}
)";

// RADIAL fades by the squared distance from the model's own origin in x and z: full up to 0.1,
// about 0.93 at a distance of 0.5 (squared 0.25), and nothing from 1 on. Scaling the whole
// premultiplied colour fades covering and glowing alike.
constexpr std::string_view FragmentShader = R"(
in vec4 vColour;
out vec4 oColour;
#ifdef RADIAL
in vec2 vOffset;
#endif

void main() {
    oColour = vColour;
#ifdef RADIAL
    oColour *= 1.0 - smoothstep(0.1, 1.0, dot(vOffset, vOffset));
#endif
}
)";

// Location 3 reads three bytes in a row from BoneIndex on. They are not normalised, so bone 3
// arrives as 3.0; the other two serve the shader as mixing weights for light and team colour.
constexpr Attribute VertexAttributes[] = {
    {0, 3, GL_FLOAT, offsetof(MeshVertex, Position)},
    {1, 3, GL_FLOAT, offsetof(MeshVertex, Normal)},
    {2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Colour), true},
    {3, 3, GL_UNSIGNED_BYTE, offsetof(MeshVertex, BoneIndex)},
};

// A mat3x4 input takes three locations, 4 to 6, one for each Vec4 of the transform. Location 9
// reads Coverage and the float right after it as the first bone, so those two fields must stay
// next to each other.
constexpr Attribute InstanceAttributes[] = {
    {4, 4, GL_FLOAT, offsetof(ModelInstance, Transform)},
    {5, 4, GL_FLOAT, offsetof(ModelInstance, Transform) + sizeof(Vec4)},
    {6, 4, GL_FLOAT, offsetof(ModelInstance, Transform) + 2 * sizeof(Vec4)},
    {7, 4, GL_FLOAT, offsetof(ModelInstance, Tint)},
    {8, 4, GL_FLOAT, offsetof(ModelInstance, TeamAndFlash)},
    {9, 2, GL_FLOAT, offsetof(ModelInstance, Coverage)},
};

} // namespace

ModelPass::MeshBuffers::MeshBuffers(const Model& model) {
    const Mesh& mesh = model.Shape();
    std::vector<std::uint32_t> indices = mesh.Opaque;
    indices.insert(indices.end(), mesh.Blended.begin(), mesh.Blended.end());

    // The layout is bound first because it records the index buffer and, with each description,
    // the array buffer bound at that time: Vertices for the first set, Instances for the second.
    glBindVertexArray(Layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, Indices, std::as_bytes(std::span(indices)), GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, Vertices, std::as_bytes(std::span(mesh.Vertices)), GL_STATIC_DRAW);
    DescribeRecords(VertexAttributes, sizeof(MeshVertex));
    glBindBuffer(GL_ARRAY_BUFFER, Instances);
    DescribeRecords(InstanceAttributes, sizeof(ModelInstance), true);
}

ModelPass::ModelPass()
    : _rigid(VertexShader, FragmentShader),
      _skinned(VertexShader, FragmentShader, "#define SKINNED"),
      _radial(VertexShader, FragmentShader, "#define RADIAL") {}

void ModelPass::Draw(const RenderQueue& queue, FrameStats& stats) {
    _meshes.DropDead();
    UploadBones(queue.Bones());

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    for (const ModelBatch& batch : queue.Batches()) {
        if (batch.Shows == ModelBatch::Faces::Opaque) {
            DrawBatch(batch, queue.ViewProjection(), stats);
        }
    }

    // Blended faces are still hidden by opaque ones in front of them, but write no depth, so they
    // do not cut each other off.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Later stages paint over earlier ones, and within a stage the queue's order holds. Front
    // ignores depth, so it shows through the scenery; it must stay last, as the depth test is not
    // turned on again until the next Draw.
    for (const DrawStage stage : {DrawStage::Shadow, DrawStage::Ground, DrawStage::Air, DrawStage::Front}) {
        if (stage == DrawStage::Front) {
            glDisable(GL_DEPTH_TEST);
        }
        for (const ModelBatch& batch : queue.Batches()) {
            if (batch.Shows != ModelBatch::Faces::Opaque && batch.Stage == stage) {
                DrawBatch(batch, queue.ViewProjection(), stats);
            }
        }
    }
    // Clearing the depth buffer heeds this mask too, so leaving it off would keep old depth in the
    // next frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void ModelPass::UploadBones(std::span<const AffineRows> bones) {
    // The extra row keeps the texture from being empty when there are no bones: 0 bones give 1
    // row, 300 give 2, and exactly 256 also give 2. Padding to whole rows matters because GL reads
    // the full rectangle from memory.
    const std::size_t rows = bones.size() / BonesPerRow + 1;
    _paddedBones.assign(bones.begin(), bones.end());
    _paddedBones.resize(rows * BonesPerRow);

    glBindTexture(GL_TEXTURE_2D, _bones);
    // GLES 3.0 does not filter 32-bit float textures, and with a linear filter this one would be
    // incomplete.
    SetSampling(GL_NEAREST, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 3 * BonesPerRow, static_cast<GLsizei>(rows), 0, GL_RGBA, GL_FLOAT,
                 _paddedBones.data());
}

void ModelPass::DrawBatch(const ModelBatch& batch, const Mat4& viewProjection, FrameStats& stats) {
    const Model& model = *batch.Source;
    const Mesh& mesh = model.Shape();
    // With 300 opaque and 60 blended indices, Opaque draws 0 to 300, Blended 300 to 360, and any
    // other choice 0 to 360. Ten instances of the blended part count as 60 / 3 * 10 = 200
    // triangles.
    const std::size_t first = batch.Shows == ModelBatch::Faces::Blended ? mesh.Opaque.size() : 0;
    const std::size_t end = mesh.Opaque.size() + (batch.Shows == ModelBatch::Faces::Opaque ? 0 : mesh.Blended.size());

    // Radial fading is checked before bones, and its program is built without SKINNED, so such a
    // mesh is placed by its instance transform alone.
    const Program& program = mesh.FadesRadially ? _radial : model.Rig().Bones.empty() ? _rigid : _skinned;
    program.Use(viewProjection);
    const MeshBuffers& buffers = _meshes.Get(model);
    glBindVertexArray(buffers.Layout);
    // All batches of a model share this buffer, so it is refilled right before each draw. The
    // layout refers to the buffer by name and stays valid when the store is replaced.
    Fill(GL_ARRAY_BUFFER, buffers.Instances, std::as_bytes(std::span(batch.Instances)), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                            BufferOffset(first * sizeof(std::uint32_t)), static_cast<GLsizei>(batch.Instances.size()));

    ++stats.DrawCalls;
    stats.Triangles += (end - first) / 3 * batch.Instances.size();
}

} // namespace Ember::Gl
