/*
 * Breaks a thing into 30 ragged pieces, ten rows of three columns, and returns them with the
 * whole. Broken asks MeshCache for each mesh; the first one not found there makes Break cut the
 * thing. Break runs each part through Distribute, which slices off columns and then rows with
 * TakeOff.
 */
#include "content/shredder/things.h"
#include "engine/geometry/slice.h"

namespace Content::ShredderArt {
namespace {

constexpr int kRows = 10;
constexpr int kColumns = 3;
constexpr float kColumnWidth = 0.26f;
/// The cuts between rows lean by this slope, in turn to the left and right, which leaves a torn edge.
constexpr float kRaggedness = 0.22f;

/// Takes the positive side of the plane off `rest`.
Mesh TakeOff(Mesh& rest, const Plane& plane) {
    // An empty mesh has no first vertex to take the colour of the cut faces from.
    if (rest.indices.empty()) return {};
    const Finish inside = Finish::Matte(rest.vertices.front().color);
    SliceResult halves = SliceMesh(rest, plane, {.cutFinish = inside, .cutSection = 0});
    // The plane missed the mesh, so it goes over whole or not at all.
    if (!halves.isCut) return halves.mostlyPositive ? std::exchange(rest, {}) : Mesh();
    rest = std::move(halves.negative.mesh);
    return std::move(halves.positive.mesh);
}

void Distribute(Mesh part, std::vector<Mesh>& cells) {
    for (int column = 0; column < kColumns; ++column) {
        const float middle = (column - (kColumns - 1) / 2.0f) * kColumnWidth;
        // The normal points left, so the positive side is the leftmost strip, and the remainder
        // goes on to the next column.
        const Plane side = Plane::Through({middle + kColumnWidth / 2, 0, 0}, -Math::kRight);
        Mesh strip = column + 1 < kColumns ? TakeOff(part, side) : std::exchange(part, {});
        for (int row = 0; row < kRows; ++row) {
            // Columns are shifted by 0.3 of a row: the first cuts are at 0.07, 0.1 and 0.13 of the
            // height, so they do not line up.
            const float y = -(row + 1 + (column - 1) * 0.3f) * kThingHeight / kRows;
            const Plane foot = Plane::Through({middle, y, 0}, {(row + column) % 2 ? kRaggedness : -kRaggedness, 1, 0});
            // Appending lets several parts of a thing share a cell. The last row takes what is
            // left.
            MeshTools::Append(cells[row * kColumns + column], row + 1 < kRows ? TakeOff(strip, foot) : strip);
        }
    }
}

/// The whole thing, and then its cells.
std::vector<Mesh> Break(const Thing& thing) {
    Mesh whole;
    std::vector<Mesh> cells(kRows * kColumns);
    for (const Model& part : thing.build()) {
        const Mesh mesh = part.Merged();
        MeshTools::Append(whole, mesh);
        Distribute(mesh, cells);
    }
    cells.insert(cells.begin(), std::move(whole));
    return cells;
}

}  // namespace

BrokenThing Broken(const Thing& thing) {
    std::vector<Mesh> meshes;
    const auto cached = [&](int index) {
        return MeshCache::Get("shredder/" + thing.name + std::to_string(index), [&] {
            // Cutting happens at most once per call, and not at all if every mesh is cached. Each
            // mesh is then moved out under its own index.
            if (meshes.empty()) meshes = Break(thing);
            return std::move(meshes[index]);
        });
    };
    BrokenThing broken{cached(0)};
    for (int cell = 1; cell <= kRows * kColumns; ++cell) {
        // Cells that caught nothing are left out, so a piece's position in the list need not match
        // its cell number.
        if (MeshPtr piece = cached(cell); !piece->indices.empty()) broken.pieces.push_back(std::move(piece));
    }
    return broken;
}

}  // namespace Content::ShredderArt
