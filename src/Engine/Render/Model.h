#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Math.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Ember {

struct MeshVertex {
    Vec3 Position{0.0f};
    Vec3 Normal{0.0f, 1.0f, 0.0f};
    std::array<std::uint8_t, 4> Colour{255, 255, 255, 255}; // sRGB, straight alpha
    std::uint8_t BoneIndex = 0;
    bool IsLit = false;
    bool IsTeamColoured = false;
};

/// Coloured triangles, three indices each, counter-clockwise as seen from their front.
struct Mesh {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Opaque;
    std::vector<std::uint32_t> Blended;
    /// Fades from the origin to nothing at a distance of 1, pixel by pixel: a soft spot from two triangles.
    bool FadesRadially = false;
};

/// A mesh with its skeleton, shared by everything that shows it. A file is parsed when it is first needed.
class Model : public std::enable_shared_from_this<Model> {
public:
    struct Contents {
        Mesh Shape;
        Skeleton Rig; // without bones for a rigid model
    };

    /// A binary glTF file. Throws when it does not exist; a damaged one throws from `Shape` and `Rig`.
    static std::shared_ptr<const Model> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<const Model> FromMesh(Mesh mesh, Skeleton rig = {});
    /// A white spot of radius 1 on the ground, for shadows and glows.
    static const std::shared_ptr<const Model>& SoftSpot();

    const Mesh& Shape() const { return Loaded().Shape; }
    const Skeleton& Rig() const { return Loaded().Rig; }
    /// Of the sphere around the origin that holds the model at rest.
    float Radius() const;

private:
    Model() = default;
    const Contents& Loaded() const;

    std::filesystem::path _file;
    mutable std::optional<Contents> _contents;
    mutable std::optional<float> _radius;
};

} // namespace Ember
