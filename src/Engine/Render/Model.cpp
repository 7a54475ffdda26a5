/*
 * Creates models from files or from ready meshes, and puts off the costly work until it is needed.
 * FromFile only checks that the file exists and Loaded reads it on first use, whereas FromMesh
 * fills the contents at once, so Loaded has nothing to read. Loaded and Radius are const but fill
 * caches without a lock, so first use must not happen on two threads at once.
 */
#include "Engine/Render/Model.h"

#include "Engine/Render/GltfReader.h"

#include <algorithm>
#include <stdexcept>

namespace Ember {

std::shared_ptr<const Model> Model::FromFile(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) {
        throw std::runtime_error("No such model: " + file.string());
    }
    std::shared_ptr<Model> model(new Model);
    model->_file = file;
    return model;
}

std::shared_ptr<const Model> Model::FromMesh(Mesh mesh, Skeleton rig) {
    std::shared_ptr<Model> model(new Model);
    model->_contents = Contents{std::move(mesh), std::move(rig)};
    return model;
}

const std::shared_ptr<const Model>& Model::SoftSpot() {
    static const std::shared_ptr<const Model> spot = FromMesh({
        .Vertices =
            {{.Position = {-1, 0, -1}}, {.Position = {1, 0, -1}}, {.Position = {1, 0, 1}}, {.Position = {-1, 0, 1}}},
        .Opaque = {},
        .Blended = {0, 1, 2, 0, 2, 3},
        .FadesRadially = true,
    });
    return spot;
}

// The distance from the model's origin to its farthest vertex, in the mesh's own units and at
// rest. An empty mesh gives 0.
float Model::Radius() const {
    if (!_radius) {
        float radius = 0.0f;
        for (const MeshVertex& vertex : Shape().Vertices) {
            radius = std::max(radius, glm::length(vertex.Position));
        }
        _radius = radius;
    }
    return *_radius;
}

const Model::Contents& Model::Loaded() const {
    if (!_contents) {
        // Left empty when the read fails, so that a damaged file is reported once and not in every frame.
        _contents.emplace();
        _contents = ReadGltf(_file);
    }
    return *_contents;
}

} // namespace Ember
