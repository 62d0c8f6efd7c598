/*
 * Shapes, places and copies the parts of a model and merges them. Calls that change the shape or
 * colour work on the part's own mesh at once, while placing and copying only record a position,
 * rotation, scale and list of matrices. AppendTo applies those records to a copy of the mesh, so
 * merging can be repeated. The functions passed for colouring and deforming therefore see unplaced
 * coordinates, and the order among those calls still matters.
 */
#include "engine/geometry/model.h"

namespace {

Vector3 Direction(Axis axis) {
    return glm::mat3(1)[static_cast<int>(axis)];
}

}  // namespace

ModelPart& ModelPart::Subdivided(float longestEdge) {
    MeshTools::Subdivide(_mesh, longestEdge);
    return *this;
}

ModelPart& ModelPart::Colored(const std::function<Color(Vector3)>& colorAt) {
    for (Vertex& vertex : _mesh.vertices) vertex.color = colorAt(vertex.position);
    return *this;
}

ModelPart& ModelPart::FacesColored(const std::function<Color(Vector3)>& colorAt) {
    // Each corner gets a new vertex, so that no colour is shared across an edge. The vertex is
    // copied before it is added because adding may move the array. The old ones fall out of use
    // and are dropped at the end.
    for (std::size_t i = 0; i < _mesh.indices.size(); i += 3) {
        Vector3 middle(0);
        for (int corner = 0; corner < 3; ++corner) middle += _mesh.vertices[_mesh.indices[i + corner]].position / 3.0f;
        const Color color = colorAt(middle);
        for (int corner = 0; corner < 3; ++corner) {
            Vertex vertex = _mesh.vertices[_mesh.indices[i + corner]];
            vertex.color = color;
            _mesh.indices[i + corner] = MeshTools::AddVertex(_mesh, vertex);
        }
    }
    MeshTools::DropUnusedVertices(_mesh);
    return *this;
}

ModelPart& ModelPart::Deformed(const std::function<Vector3(Vector3)>& move) {
    // Once for each place, so that seams stay shut even when the movement is random.
    const auto places = MeshTools::PlaceIds(_mesh);
    std::vector<std::optional<Vector3>> moved(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!moved[places[i]]) moved[places[i]] = move(_mesh.vertices[i].position);
        _mesh.vertices[i].position = *moved[places[i]];
    }
    MeshTools::SmoothNormals(_mesh);
    return *this;
}

ModelPart& ModelPart::Flat() {
    MeshTools::FlatNormals(_mesh);
    return *this;
}

ModelPart& ModelPart::At(Vector3 position) {
    _position = position;
    return *this;
}

ModelPart& ModelPart::Turned(Vector3 degrees) {
    _rotation = Math::Euler(degrees) * _rotation;
    return *this;
}

ModelPart& ModelPart::Aimed(Vector3 direction) {
    _rotation = Math::FromToRotation(Math::kUp, direction) * _rotation;
    return *this;
}

ModelPart& ModelPart::Scaled(Vector3 scale) {
    _scale *= scale;
    return *this;
}

ModelPart& ModelPart::Mirrored(Axis axis) {
    // Copy 0 has scale 1 and is the original; copy 1 along x has scale (-1, 1, 1).
    return Copied(2, [&](int i) { return Math::Compose({}, {}, 1.0f - Direction(axis) * (2.0f * i)); });
}

ModelPart& ModelPart::Around(Axis axis, int count, Vector3 center) {
    return Copied(count, [&](int i) {
        const Quaternion turn = Math::AngleAxis(360.0f * i / count, Direction(axis));
        // The offset keeps `center` in place, as turning it and adding the offset gives `center`
        // again. A count of 4 turns by 0, 90, 180 and 270 degrees.
        return Math::Compose(center - turn * center, turn, Vector3(1));
    });
}

ModelPart& ModelPart::Repeated(int count, Vector3 step) {
    return Copied(count, [&](int i) { return Math::Compose(step * float(i), {}, Vector3(1)); });
}

ModelPart& ModelPart::Copied(int count, const std::function<Matrix4(int)>& placement) {
    // The list is emptied because placement(0) puts the originals back. Three repeats and then a
    // mirror make 6 copies; a count of 0 leaves none.
    const std::vector<Matrix4> originals = std::exchange(_copies, {});
    for (int i = 0; i < count; ++i) {
        for (const Matrix4& original : originals) _copies.push_back(placement(i) * original);
    }
    return *this;
}

void ModelPart::AppendTo(Mesh& mesh) const {
    for (const Matrix4& copy : _copies) {
        Mesh placed = _mesh;
        // The part's own placement comes first and the copy's matrix last, so copies turn round
        // the model's axis, not the part's.
        MeshTools::Transform(placed, copy * Math::Compose(_position, _rotation, _scale));
        MeshTools::Append(mesh, placed);
    }
}

ModelPart& Model::Add(Mesh shape, const Finish& finish) {
    for (Vertex& vertex : shape.vertices) finish.ApplyTo(vertex);
    return Add(std::move(shape));
}

Mesh Model::Merged() const {
    Mesh mesh;
    for (const ModelPart& part : _parts) part.AppendTo(mesh);
    return mesh;
}

Mesh Model::Baked(float occlusion) const {
    Mesh mesh = Merged();
    MeshTools::BakeOcclusion(mesh, occlusion);
    return mesh;
}
