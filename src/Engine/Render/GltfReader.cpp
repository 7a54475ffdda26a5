/*
 * Loads a binary glTF file with tinygltf and converts it into a mesh, a skeleton and animation
 * clips sampled at a fixed rate. GltfConverter first walks the node tree, which gives each node
 * its transform and each joint its bone number, and the later steps look both up. Positions,
 * normals, rotations and matrices are mirrored in x as they are read, so everything after that is
 * in the engine's space. Problems are thrown as exceptions from deep inside and gain the file name
 * in ReadGltf.
 */
#include "Engine/Render/GltfReader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>

namespace Ember {
namespace {

constexpr float ClipFramesPerSecond = 30.0f;
constexpr float LongestClip = 600.0f; // seconds
// This scale is its own inverse, which ReadInverseBinds relies on.
const Vec3 Mirror(-1.0f, 1.0f, 1.0f);

// A missing reference in tinygltf is -1. The cast turns it into a huge index, so it throws like
// any other index out of range.
template <typename T>
const T& At(const std::vector<T>& items, int index) {
    return items.at(static_cast<std::size_t>(index));
}

// Copies the bytes because they may not be aligned for T. Normalized integers are divided by their
// largest value, so a byte of 255 becomes 1.0.
template <typename T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
}

// Signed integers are refused. The normalized flag counts only for bytes and shorts.
float ReadComponent(const tinygltf::Accessor& accessor, const unsigned char* bytes) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return ReadNumber<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return ReadNumber<float>(bytes, false);
    default:
        throw std::runtime_error("unsupported number type");
    }
}

// Mirroring in x keeps the direction of turns about x and reverses those about y and z. The result
// takes w first, while glTF stores it last.
Quat MirroredRotation(const Vec4& xyzw) {
    return {xyzw.w, xyzw.x, -xyzw.y, -xyzw.z};
}

// Numbers that are absent keep the fallback, so an empty list gives the fallback itself. Those
// past the fourth are ignored.
Vec4 ToVector(const std::vector<double>& values, Vec4 fallback) {
    for (std::size_t i = 0; i < std::min<std::size_t>(values.size(), 4); ++i) {
        fallback[static_cast<int>(i)] = static_cast<float>(values[i]);
    }
    return fallback;
}

// The scale is not mirrored, because a scale along the axes is the same on both sides of the
// mirror.
BonePose PoseOf(const tinygltf::Node& node) {
    return {Vec3(ToVector(node.translation, Vec4(0.0f))) * Mirror,
            MirroredRotation(ToVector(node.rotation, {0.0f, 0.0f, 0.0f, 1.0f})),
            Vec3(ToVector(node.scale, Vec4(1.0f)))};
}

// Colours in glTF are linear. A linear 0.5 is stored as 188 in red, green and blue, but as 128 in
// alpha, which is not a colour and gets no curve.
std::array<std::uint8_t, 4> ToSrgbBytes(const Vec4& linear) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    const auto encode = [&](float value) {
        return byte(value <= 0.0031308f ? 12.92f * value : 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f);
    };
    return {encode(linear.r), encode(linear.g), encode(linear.b), byte(linear.a)};
}

/// Turns a parsed file into a mesh and a skeleton.
class GltfConverter {
public:
    explicit GltfConverter(const tinygltf::Model& gltf) : _gltf(gltf) {}

    // Can be called only on an expiring converter, since it moves the result out. The order
    // matters: Visit numbers the bones, which the inverse binds, the vertices and the clips all
    // refer to. A file without a default scene has -1 there and uses scene 0.
    Model::Contents Convert() && {
        for (const int root : At(_gltf.scenes, std::max(_gltf.defaultScene, 0)).nodes) {
            Visit(root, Mat4(1.0f), -1);
        }
        ReadInverseBinds();
        for (const auto& [index, transform] : _transforms) {
            const tinygltf::Node& node = At(_gltf.nodes, index);
            if (node.mesh < 0) {
                continue;
            }
            for (const tinygltf::Primitive& primitive : At(_gltf.meshes, node.mesh).primitives) {
                // A rigid mesh has its node's transform baked into the vertices. A skinned one
                // stays in bind space, because glTF places it by its joints alone and ignores the
                // transform of its node.
                AddPrimitive(primitive, node.skin >= 0 ? Mat4(1.0f) : transform);
            }
        }
        for (const tinygltf::Animation& animation : _gltf.animations) {
            AddClip(animation);
        }
        return std::move(_result);
    }

private:
    /// Elements of up to four numbers, the rest taken from (0, 0, 0, 1). A matrix gives its four columns.
    std::vector<Vec4> Read(int accessorIndex) const {
        const tinygltf::Accessor& accessor = At(_gltf.accessors, accessorIndex);
        const tinygltf::BufferView& view = At(_gltf.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& data = At(_gltf.buffers, view.buffer).data;
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        const int stride = accessor.ByteStride(view);
        // Every element takes at least one byte, so a count above the buffer's size cannot be
        // right. Refusing it here also keeps a damaged file from reserving a huge amount of memory
        // below.
        if (size <= 0 || components <= 0 || stride <= 0 || accessor.count > data.size()) {
            throw std::runtime_error("malformed accessor");
        }

        std::vector<Vec4> values;
        values.reserve(accessor.count);
        for (std::size_t element = 0; element < accessor.count; ++element) {
            const std::size_t offset =
                view.byteOffset + accessor.byteOffset + element * static_cast<std::size_t>(stride);
            // The offset is compared first, as the unsigned subtraction would otherwise wrap
            // around.
            if (offset > data.size() ||
                data.size() - offset < static_cast<std::size_t>(size) * static_cast<std::size_t>(components)) {
                throw std::runtime_error("an accessor reaches beyond its buffer");
            }
            for (int component = 0; component < components; ++component) {
                // Starts a new vector after every four numbers: a 4x4 matrix gives four of them,
                // and a position gives one whose w stays 1.
                if (component % 4 == 0) {
                    values.emplace_back(0.0f, 0.0f, 0.0f, 1.0f);
                }
                values.back()[component % 4] = ReadComponent(accessor, data.data() + offset + component * size);
            }
        }
        return values;
    }

    // An absent attribute gives an empty list, which AddPrimitive tests for before it uses a
    // default.
    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto attribute = primitive.attributes.find(name);
        return attribute == primitive.attributes.end() ? std::vector<Vec4>{} : Read(attribute->second);
    }

    // Only the joints of the first skin become bones.
    bool IsJoint(int node) const { return !_gltf.skins.empty() && std::ranges::count(_gltf.skins[0].joints, node) > 0; }

    // Goes depth first and adds a bone before it visits the children, so a bone's Parent is always
    // a smaller number than its own, or -1 at a root.
    void Visit(int index, const Mat4& parentTransform, int parentBone) {
        const tinygltf::Node& node = At(_gltf.nodes, index);
        const Mat4 transform = parentTransform * PoseOf(node).Matrix();
        // This also ends the recursion when the nodes form a loop, since the walk comes back to a
        // node that it has already stored.
        if (!_transforms.emplace(index, transform).second) {
            throw std::runtime_error("a node has two parents");
        }
        Skeleton& rig = _result.Rig;
        if (IsJoint(index)) {
            if (rig.Bones.size() == Skeleton::MaxBones) {
                throw std::runtime_error("too many bones");
            }
            // The rest pose of a root bone is relative to the nodes above it, and Base keeps their
            // combined transform.
            if (parentBone < 0) {
                rig.Base = parentTransform;
            }
            _boneOfNode[index] = rig.Bones.size();
            rig.Bones.push_back({.Name = node.name, .Parent = parentBone, .Rest = PoseOf(node)});
            parentBone = static_cast<int>(rig.Bones.size()) - 1;
        }
        for (const int child : node.children) {
            Visit(child, transform, parentBone);
        }
    }

    // The matrices follow the order of the skin's joints while the bones follow the order of
    // Visit, so _boneOfNode translates. Joint 2 takes columns 8 to 11. A joint that the scene does
    // not contain, or a list that is too short, throws.
    void ReadInverseBinds() {
        if (_gltf.skins.empty()) {
            return;
        }
        const tinygltf::Skin& skin = _gltf.skins[0];
        const std::vector<Vec4> columns = Read(skin.inverseBindMatrices);
        const Mat4 mirror = BonePose{.Scale = Mirror}.Matrix();
        for (std::size_t joint = 0; joint < skin.joints.size(); ++joint) {
            const Mat4 stored(columns.at(4 * joint), columns.at(4 * joint + 1), columns.at(4 * joint + 2),
                              columns.at(4 * joint + 3));
            // With M as the mirror, the inverse of M * A * M is M * inverse(A) * M. Mirroring the
            // stored inverse on both sides therefore gives the inverse of the mirrored bind
            // matrix.
            _result.Rig.Bones[_boneOfNode.at(skin.joints[joint])].InverseBind = mirror * stored * mirror;
        }
    }

    // The vertex names positions in the skin's joint list, which lead to a node and from there to
    // a bone. On a tie the first one wins: weights of 0.2, 0.5, 0.5 and 0 pick the second. The
    // byte is wide enough only while Skeleton::MaxBones is at most 256.
    std::uint8_t HeaviestBone(const Vec4& joints, const Vec4& weights) const {
        int heaviest = 0;
        for (int i = 1; i < 4; ++i) {
            heaviest = weights[i] > weights[heaviest] ? i : heaviest;
        }
        const int node = At(_gltf.skins.at(0).joints, static_cast<int>(joints[heaviest]));
        return static_cast<std::uint8_t>(_boneOfNode.at(node));
    }

    // Appends to the one mesh that all primitives share, so its indices are shifted by the number
    // of vertices already there.
    void AddPrimitive(const tinygltf::Primitive& primitive, const Mat4& transform) {
        const tinygltf::Material plain;
        const tinygltf::Material& material = primitive.material < 0 ? plain : At(_gltf.materials, primitive.material);
        const Vec4 baseColour = ToVector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1.0f));
        const bool isBlended = material.name.starts_with("GlowFade");
        const bool isLit = !material.name.starts_with("Glow");
        const bool isTeamColoured = material.name.starts_with("Team");

        const std::vector<Vec4> positions = ReadAttribute(primitive, "POSITION");
        const std::vector<Vec4> normals = ReadAttribute(primitive, "NORMAL");
        const std::vector<Vec4> colours = ReadAttribute(primitive, "COLOR_0");
        const std::vector<Vec4> joints = ReadAttribute(primitive, "JOINTS_0");
        const std::vector<Vec4> weights = ReadAttribute(primitive, "WEIGHTS_0");

        Mesh& mesh = _result.Shape;
        const std::size_t first = mesh.Vertices.size();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            MeshVertex vertex{.IsLit = isLit, .IsTeamColoured = isTeamColoured};
            // The vertex is mirrored before the transform is applied, because the transform was
            // itself built from mirrored poses. The normal below has a w of 0, which leaves out
            // the translation.
            vertex.Position = transform * Vec4(Vec3(positions[i]) * Mirror, 1.0f);
            if (!normals.empty()) {
                vertex.Normal = transform * Vec4(Vec3(normals.at(i)) * Mirror, 0.0f);
            }
            // The product is taken in linear space and encoded afterwards. A vertex colour without
            // alpha has 1 there from Read, so the material's alpha remains.
            vertex.Colour = ToSrgbBytes(colours.empty() ? baseColour : baseColour * colours.at(i));
            if (!isBlended) {
                vertex.Colour[3] = 255;
            }
            if (!joints.empty()) {
                vertex.BoneIndex = HeaviestBone(joints.at(i), weights.at(i));
            }
            mesh.Vertices.push_back(vertex);
        }

        // Mirroring the model and viewing it left-handed cancel out, so the winding stays as it is.
        for (const Vec4& index : Read(primitive.indices)) {
            // Checked before the cast, which is undefined for a float that does not fit. The
            // negated form also refuses NaN, for which both comparisons are false.
            if (!(index.x >= 0.0f && index.x < static_cast<float>(positions.size()))) {
                throw std::runtime_error("an index is out of range");
            }
            (isBlended ? mesh.Blended : mesh.Opaque)
                .push_back(static_cast<std::uint32_t>(first) + static_cast<std::uint32_t>(index.x));
        }
    }

    // Resamples the keys of each channel into whole poses at evenly spaced times, one for every
    // bone in every frame.
    void AddClip(const tinygltf::Animation& animation) {
        AnimationClip clip;
        clip.Name = animation.name;
        for (const tinygltf::AnimationSampler& sampler : animation.samplers) {
            for (const Vec4& time : Read(sampler.input)) {
                clip.Length = std::min(std::max(clip.Length, time.x), LongestClip);
            }
        }
        // One second gives 31 frames, which makes 30 steps with a frame at both ends. At least two
        // are needed, because SampleChannel divides by the count less one. The cap on Length
        // limits this to 18001.
        clip.FrameCount = std::max<std::size_t>(2, static_cast<std::size_t>(clip.Length * ClipFramesPerSecond + 1.5f));
        // Starts every frame from the rest poses, so that a bone or property without a channel
        // keeps its rest value.
        for (std::size_t frame = 0; frame < clip.FrameCount; ++frame) {
            for (const Bone& bone : _result.Rig.Bones) {
                clip.Frames.push_back(bone.Rest);
            }
        }
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (const auto bone = _boneOfNode.find(channel.target_node); bone != _boneOfNode.end()) {
                SampleChannel(At(animation.samplers, channel.sampler), channel.target_path, bone->second, clip);
            }
        }
        _result.Rig.Clips.push_back(std::move(clip));
    }

    void SampleChannel(const tinygltf::AnimationSampler& sampler, const std::string& property, std::size_t bone,
                       AnimationClip& clip) const {
        const std::vector<Vec4> times = Read(sampler.input);
        const std::vector<Vec4> values = Read(sampler.output);
        // A spline key is a value between two tangents. Keys are dense enough to do without the tangents.
        const bool isSpline = sampler.interpolation == "CUBICSPLINE";
        // In a spline, key 2 has its value at index 7, between the tangents at 6 and 8.
        const auto valueOf = [&](std::size_t key) { return values.at(isSpline ? 3 * key + 1 : key); };

        // The frame times only rise, so the key moves forward and is never searched for again from
        // the start.
        std::size_t key = 0;
        for (std::size_t frame = 0; frame < clip.FrameCount; ++frame) {
            const float time = clip.Length * static_cast<float>(frame) / static_cast<float>(clip.FrameCount - 1);
            while (key + 1 < times.size() && times[key + 1].x <= time) {
                ++key;
            }
            // After the last key, next equals key, the gap is 0 and the last value holds. Without
            // any keys, next is 1 and the lookup below throws.
            const std::size_t next = std::min(key + 1, times.size() - 1);
            const float gap = times.at(next).x - times.at(key).x;
            const bool holds = gap <= 0.0f || sampler.interpolation == "STEP";
            // Halfway from a key at 0.4 to one at 0.6 the share is 0.5. Before the first key it
            // would be negative, and the clamp holds the first value.
            const float share = holds ? 0.0f : std::clamp((time - times[key].x) / gap, 0.0f, 1.0f);

            // The poses lie frame by frame, with all bones of a frame side by side.
            BonePose& pose = clip.Frames[frame * _result.Rig.Bones.size() + bone];
            if (property == "translation") {
                pose.Position = Vec3(glm::mix(valueOf(key), valueOf(next), share)) * Mirror;
            } else if (property == "rotation") {
                pose.Rotation = glm::slerp(MirroredRotation(valueOf(key)), MirroredRotation(valueOf(next)), share);
            } else if (property == "scale") {
                pose.Scale = glm::mix(valueOf(key), valueOf(next), share);
            }
        }
    }

    // Only a reference, so the parsed file has to outlive the converter.
    const tinygltf::Model& _gltf;
    Model::Contents _result;
    std::map<int, Mat4> _transforms; // of every node in the scene, at rest
    std::map<int, std::size_t> _boneOfNode;
};

} // namespace

Model::Contents ReadGltf(const std::filesystem::path& file) {
    try {
        tinygltf::Model gltf;
        std::string error;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&gltf, &error, &warning, file.string())) {
            throw std::runtime_error(error);
        }
        return GltfConverter(gltf).Convert();
    } catch (const std::exception& failure) {
        // Failed range checks of `at` arrive here too, as they derive from std::exception.
        throw std::runtime_error(fmt::format("Cannot read the model {}: {}", file.string(), failure.what()));
    }
}

} // namespace Ember
