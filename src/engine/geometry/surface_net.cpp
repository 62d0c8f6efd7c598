/*
 * Turns a distance function, negative inside the solid, into a triangle mesh. It samples the
 * distance on a grid, skipping blocks that the surface cannot reach, gives each cell with corners
 * on both sides one vertex, and spans two triangles between the four cells round each crossed grid
 * edge. Cells must be visited with x, y and z rising, since the triangles use the vertices of
 * earlier cells.
 */
#include "engine/geometry/surface_net.h"

#include "engine/geometry/mesh_tools.h"

namespace {

using Cell = glm::ivec3;

/// Samples along the side of the largest block that is skipped at once; a power of two.
constexpr int kBlock = 8;
/// Allows for fields that overstate their distance somewhat.
constexpr float kCaution = 1.3f;

Cell CornerOffset(int corner) {
    return {corner & 1, corner >> 1 & 1, corner >> 2};
}

template <class Visit>
void ForEachCell(Cell from, Cell to, int step, const Visit& visit) {
    for (int z = from.z; z < to.z; z += step) {
        for (int y = from.y; y < to.y; y += step) {
            for (int x = from.x; x < to.x; x += step) visit(Cell(x, y, z));
        }
    }
}

class Samples {
public:
    // The grid is centred on the bounds with room to spare: bounds 10 cells wide get 14 samples,
    // of which 1 to 12 are filled, reaching half a cell past either end. `size` must stay the
    // first member, since the origin and the values are worked out from it.
    Samples(const std::function<float(Vector3)>& distance, const Bounds& bounds, float cell)
        : size(Cell(glm::ceil(bounds.Size() / cell)) + 4),
          _distance(distance),
          _cell(cell),
          _origin(bounds.Center() - Vector3(size - 1) * (cell / 2)),
          // The outermost samples are left outside, which closes a solid that overruns its bounds.
          _values(size.x * size.y * size.z, cell) {
        ForEachCell(Cell(1), size - 1, kBlock, [&](Cell block) { Fill(block, kBlock); });
    }

    int IndexOf(Cell at) const { return (at.z * size.y + at.y) * size.x + at.x; }
    float operator[](Cell at) const { return _values[IndexOf(at)]; }
    Vector3 PositionOf(Vector3 at) const { return _origin + at * _cell; }

    const Cell size;

private:
    void Fill(Cell from, int side) {
        const float middle = _distance(PositionOf(Vector3(from) + (side - 1) * 0.5f));
        // Half the diagonal of the block's samples, plus a cell so that no edge to a neighbouring
        // sample is crossed either: with the caution, about 9.2 cells for a side of 8. Beyond that
        // only the sign matters, so one value serves the whole block.
        const float reach = ((side - 1) * 0.87f + 1) * _cell * kCaution;
        const Cell to = glm::min(from + side, size - 1);
        if (side == 1 || std::abs(middle) > reach) {
            ForEachCell(from, to, 1, [&](Cell at) { _values[IndexOf(at)] = middle; });
        } else {
            ForEachCell(from, to, side / 2, [&](Cell part) { Fill(part, side / 2); });
        }
    }

    const std::function<float(Vector3)>& _distance;
    float _cell;
    Vector3 _origin;
    std::vector<float> _values;
};

/// The mean of the points where the surface crosses a cell's edges, within the cell.
Vector3 MeanCrossing(const std::array<float, 8>& corners) {
    // Needs corners on both sides of the surface, or the mean divides by zero.
    Vector3 sum(0);
    float count = 0;
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            // Where the corner's bit for this axis is already set, both values are the same one,
            // so an edge counts once, from its lower end. Values of -1 and 3 put the crossing a
            // quarter of the way along.
            const float here = corners[corner], there = corners[corner | 1 << axis];
            if ((here < 0) == (there < 0)) continue;
            sum += Vector3(CornerOffset(corner));
            sum[axis] += here / (here - there);
            ++count;
        }
    }
    return sum / count;
}

}  // namespace

Mesh SurfaceNet(const std::function<float(Vector3)>& distance, const Bounds& bounds, float cell) {
    const Samples samples(distance, bounds, cell);
    const Cell size = samples.size;
    const Cell strides(1, size.x, size.x * size.y);
    std::vector<std::uint32_t> vertexOf(strides.z * size.z);
    Mesh mesh;
    ForEachCell(Cell(0), size - 1, 1, [&](Cell at) {
        std::array<float, 8> corners;
        int inside = 0;
        for (int corner = 0; corner < 8; ++corner) inside += (corners[corner] = samples[at + CornerOffset(corner)]) < 0;
        if (inside == 0 || inside == 8) return;
        const int here = samples.IndexOf(at);
        vertexOf[here] = MeshTools::AddVertex(mesh, {samples.PositionOf(Vector3(at) + MeanCrossing(corners))});
        // A crossed edge joins the four cells round it, of which this one is visited last.
        for (int axis = 0; axis < 3; ++axis) {
            // This also keeps the indices below in range: on the low border, an edge whose
            // neighbours would be missing lies wholly in the outer layer, which is positive
            // throughout.
            if ((corners[0] < 0) == (corners[1 << axis] < 0)) continue;
            int u = strides[(axis + 1) % 3], v = strides[(axis + 2) % 3];
            // An edge that runs into the solid needs the opposite winding, so that triangles run
            // anticlockwise seen from outside.
            if (corners[0] >= 0) std::swap(u, v);
            MeshTools::AddTriangle(mesh, vertexOf[here], vertexOf[here - u], vertexOf[here - u - v]);
            MeshTools::AddTriangle(mesh, vertexOf[here], vertexOf[here - u - v], vertexOf[here - v]);
        }
    });
    return mesh;
}
