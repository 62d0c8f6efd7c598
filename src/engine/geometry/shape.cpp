/*
 * Builds meshes from outlines, profiles and paths by laying vertices out in grids and stitching
 * them into triangles. A contour first passes through Tidied, which settles its direction, and
 * then Rim, which gives it outward normals; Revolve spins that rim about y, while Extrude stacks
 * it in layers along z. Tubes go another way, as a list of hoops carried along a curve and closed
 * at both ends. Several of the round shapes only prepare input for Lathe, Revolve or TaperedTube,
 * so a change in those reaches them too. StitchGrid is given no start index, so each grid is
 * stitched right after its own vertices are added.
 */
#include "engine/geometry/shape.h"

#include <stdexcept>

#include "engine/geometry/mesh_tools.h"
#include "engine/geometry/triangulate.h"

using namespace MeshTools;

namespace {

/// The cosine of the sharpest bend that is still shaded as a curve.
constexpr float kCrease = 0.64f;

/// A point on the way round a contour. A sharp corner gives two, and the first comes again at the end.
struct RimPoint {
    Vector2 point;
    Vector2 normal;
    /// Moves both sides outward by one unit.
    Vector2 mitre;
};

/// Drops repeated points and makes it run the given way.
Contour Tidied(Contour contour, bool anticlockwise = true) {
    const auto same = [](Vector2 a, Vector2 b) { return glm::distance(a, b) < 1e-6f; };
    contour.erase(std::unique(contour.begin(), contour.end(), same), contour.end());
    // The contour is a ring, but unique compares neighbours in list order only, so the last point
    // is checked against the first separately.
    if (contour.size() > 1 && same(contour.front(), contour.back())) contour.pop_back();
    if (contour.size() < 3) throw std::invalid_argument("An outline or profile needs three different points");
    // The direction decides which way Rim's normals point. Holes are asked for clockwise, so that
    // theirs point into the hole, away from the material.
    if ((Outlines::SignedArea(contour) > 0) != anticlockwise) std::ranges::reverse(contour);
    return contour;
}

std::vector<RimPoint> Rim(const Contour& contour) {
    std::vector<RimPoint> rim;
    const std::size_t count = contour.size();
    // A quarter turn clockwise: the bottom side of an anticlockwise contour, (1, 0), gives (0,
    // -1), which points out.
    const auto across = [](Vector2 side) { return Vector2(side.y, -side.x); };
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 point = contour[i];
        const Vector2 before = across(point - contour[(i + count - 1) % count]);
        const Vector2 after = across(contour[(i + 1) % count] - point);
        const Vector2 first = Math::Normalized(before), second = Math::Normalized(after);
        // Normals (1, 0) and (0, 1) at a square corner give (1, 1) / 1, which moves both sides out
        // by exactly one. The floor of 0.25 takes over when the normals are more than about 139
        // degrees apart; it avoids a division by zero and keeps the mitre of a needle-sharp corner
        // below about 2.9 units.
        const Vector2 mitre = (first + second) / std::max(0.25f, 1 + glm::dot(first, second));
        // The limit is about 50 degrees. A square corner has a dot product of 0 and is split, so
        // that each side keeps its own normal, while the 22.5 degree bends of a 16-sided circle
        // share one.
        if (glm::dot(first, second) < kCrease) {
            rim.insert(rim.end(), {{point, first, mitre}, {point, second, mitre}});
        } else {
            // Weighted by length, so that a long side stays flat beside its bevel.
            rim.push_back({point, glm::normalize(before + after), mitre});
        }
    }
    // If the first corner is sharp, the entry repeated here holds the normal of the side leading
    // into it, which is the one the closing side needs.
    rim.push_back(rim.front());
    return rim;
}

/// Fills contours with a flat face; `place` takes a point to its position.
void AddFace(Mesh& mesh, const std::vector<Contour>& contours, const std::function<Vector3(Vector2)>& place,
             Vector3 normal, bool reversed) {
    // Triangulate's indices run through all the contours in the order their points are added here,
    // so one offset turns them into mesh indices. The face has vertices of its own because its
    // normal differs from the wall's.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Contour& contour : contours) {
        for (const Vector2& point : contour) AddVertex(mesh, {place(point), normal});
    }
    for (const auto& [a, b, c] : Triangulate(contours)) {
        AddTriangle(mesh, first + a, first + (reversed ? c : b), first + (reversed ? b : c));
    }
}

Mesh Revolve(const Contour& section, int sides, float arc) {
    constexpr float kPoleSlope = 0.45f;
    const Contour contour = Tidied(section);
    const bool whole = arc >= 360;
    // Sides are counted for a full turn, so 24 sides over 90 degrees give 6 steps. A full turn
    // needs at least 3 to enclose anything.
    const int steps = std::max(whole ? 3 : 1, int(std::ceil(sides * std::min(arc, 360.0f) / 360)));
    const auto turned = [&](Vector2 point, int step) {
        // On a full turn the last step wraps to angle 0 and lands on exactly the same floats as
        // the first, leaving no crack. The column is still repeated, because its u is 1 instead of
        // 0.
        const float angle = whole ? Math::kTau * (step % steps) / steps : glm::radians(arc) * step / steps;
        return Vector3(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
    };
    const auto [low, high] = std::ranges::minmax(contour, {}, [](Vector2 point) { return point.y; });
    Mesh mesh;
    const std::vector<RimPoint> rim = Rim(contour);
    for (RimPoint at : rim) {
        // A nearly flat tip gets one vertical normal for all its copies and shades as a smooth
        // dome. A steeper one, such as the point of a cone, keeps normals that turn with each
        // step. The test for 0 is exact, so callers must put pole points precisely on the axis.
        if (at.point.x == 0 && std::abs(at.normal.x) < kPoleSlope) at.normal = {0, glm::sign(at.normal.y)};
        for (int step = 0; step <= steps; ++step) {
            const Vector2 uv(float(step) / steps, Math::InverseLerp(low.y, high.y, at.point.y));
            AddVertex(mesh, {turned(at.point, step), turned(at.normal, step), uv});
        }
    }
    StitchGrid(mesh, rim.size(), steps + 1);
    if (!whole) {
        AddFace(
            mesh, {contour}, [&](Vector2 p) { return turned(p, 0); }, -Math::kForward, true);
        // The end cap faces onward in the direction of the turn: after 90 degrees the section lies
        // along +z, and the cross product with up gives -x.
        AddFace(
            mesh, {contour}, [&](Vector2 p) { return turned(p, steps); }, glm::cross(turned({1, 0}, steps), Math::kUp),
            false);
    }
    DropUnusedVertices(mesh);
    return mesh;
}

/// Where the grid lines of a rounded box's face lie along one axis.
std::vector<float> BoxLines(float half, float radius, int steps) {
    std::vector<float> lines{-half};
    for (int i = steps - 1; i >= 0 && radius > 0; --i) {
        // Equal angles, not equal distances, so that the rounded part is divided evenly once
        // projected onto its arc. With half 1, radius 0.4 and 2 steps the lines are -1, -0.766 and
        // -0.6, then their mirror images.
        lines.push_back(-(half - radius) - radius * std::tan(Math::kPi / 4 * i / steps));
    }
    // The count is read before the first push, so only the original lines are mirrored.
    for (std::size_t i = lines.size(); i-- > 0;) lines.push_back(-lines[i]);
    return lines;
}

float RadiusAt(const std::vector<float>& radii, float share) {
    // With radii 1, 3, 2 and a share of 0.25, the place is 0.5, halfway from 1 to 3, which gives
    // 2. A single radius holds for every share.
    const float place = share * (radii.size() - 1);
    const std::size_t below = std::min(std::size_t(place), radii.size() - 1);
    return std::max(0.0f, Math::Lerp(radii[below], radii[std::min(below + 1, radii.size() - 1)], place - below));
}

/// One circle of a tube. `lean` tips its normals along the tube, in radians.
struct Hoop {
    Vector3 center;
    Quaternion frame;
    float radius;
    float lean;
};

std::vector<Hoop> HoopsAlong(const std::vector<Vector3>& curve, const std::vector<float>& radii) {
    std::vector<Hoop> hoops;
    const std::size_t last = curve.size() - 1;
    const auto radius = [&](std::size_t i) { return RadiusAt(radii, float(i) / last); };
    Quaternion frame;
    for (std::size_t i = 0; i <= last; ++i) {
        const std::size_t before = i ? i - 1 : 0, after = std::min(i + 1, last);
        const Vector3 chord = curve[after] - curve[before];
        // Each frame is the previous one turned by the shortest way onto the new direction, so the
        // hoops don't twist against each other along the curve. Normalizing stops rounding errors
        // from piling up.
        frame = glm::normalize(Math::FromToRotation(frame * Math::kUp, chord) * frame);
        // A tube that narrows from 0.3 to 0.1 over a chord of 0.2 leans its normals 45 degrees
        // forward; one that widens leans them back.
        hoops.push_back({curve[i], frame, radius(i), std::atan2(radius(before) - radius(after), glm::length(chord))});
    }
    return hoops;
}

/// The hoops that close a tube beyond `end`, outward; `sign` is 1 at its far end and -1 at its start.
std::vector<Hoop> EndHoops(const Hoop& end, float sign, const TubeOptions& options) {
    const float straight = sign * Math::kPi / 2;
    // Two hoops make the flat disc. The first repeats the end's circle with normals along the
    // tube, which keeps the edge crisp, and the second shrinks to the centre.
    if (!options.roundEnds)
        return {{end.center, end.frame, end.radius, straight}, {end.center, end.frame, 0, straight}};
    std::vector<Hoop> hoops;
    const int steps = std::max(2, (options.sides + 2) / 4);
    for (int step = 1; step <= steps; ++step) {
        const float lean = straight * step / steps;
        // Follows a quarter circle, so a round end reaches one radius beyond the path. The last
        // radius is set to 0 because the cosine would leave a tiny hole.
        hoops.push_back({end.center + end.frame * Math::kUp * (end.radius * std::sin(lean)), end.frame,
                         step == steps ? 0 : end.radius * std::cos(lean), lean});
    }
    return hoops;
}

}  // namespace

namespace Shape {

Mesh RoundedBox(Vector3 size, float radius, int steps) {
    const Vector3 half = glm::abs(size) * 0.5f;
    radius = Math::Clamp(radius, 0, std::min({half.x, half.y, half.z}));
    Mesh mesh;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        const bool positive = face % 2;
        // Swapping rows and columns between opposite faces keeps the triangles of both facing
        // outward. The three axis numbers add up to 3, which yields the remaining one.
        const int rowAxis = (axis + (positive ? 1 : 2)) % 3, columnAxis = 3 - axis - rowAxis;
        const auto rows = BoxLines(half[rowAxis], radius, std::max(1, steps));
        const auto columns = BoxLines(half[columnAxis], radius, std::max(1, steps));
        Vector3 facing(0);
        facing[axis] = positive ? 1 : -1;
        for (const float row : rows) {
            for (const float column : columns) {
                Vector3 point = facing * half;
                point[rowAxis] = row;
                point[columnAxis] = column;
                // The box shrunk by the radius; each surface point lies one radius from its
                // nearest point in there. The earlier clamp of the radius keeps the lower bound
                // from passing the upper.
                const Vector3 core = glm::clamp(point, radius - half, half - radius);
                // With no radius the point is its own core, and normalizing a zero vector would
                // fail.
                const Vector3 normal = point == core ? facing : glm::normalize(point - core);
                const Vector2 uv = Vector2(column, row) / glm::max(Vector2(size[columnAxis], size[rowAxis]), 1e-9f);
                AddVertex(mesh, {core + normal * radius, normal, uv + 0.5f});
            }
        }
        StitchGrid(mesh, rows.size(), columns.size());
    }
    return mesh;
}

Mesh Sphere(float radius, int sides) {
    // Integer division makes the number of rings even, so one lies on the equator: 16 sides give 8
    // rings.
    const int rings = std::max(4, (sides + 3) / 4 * 2);
    Contour profile{{0, -radius}};
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = Math::kPi * ring / rings;
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    // Both poles are written with an exact 0, since the sine of pi in floats is not quite 0 and
    // Revolve would miss the pole.
    profile.emplace_back(0, radius);
    return Revolve(profile, sides, 360);
}

Mesh Ellipsoid(Vector3 radii, int sides) {
    Mesh mesh = Sphere(1, sides);
    Transform(mesh, Math::Compose({}, {}, radii));
    return mesh;
}

Mesh Cylinder(float radius, float height, float bevel, int sides) {
    return Cone(radius, radius, height, bevel, sides);
}

Mesh Cone(float bottomRadius, float topRadius, float height, float bevel, int sides) {
    if (bevel < 0) bevel = 0.2f * std::min(std::max(bottomRadius, topRadius), height);
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, {.sides = sides, .rounding = bevel});
}

Mesh Capsule(float radius, float height, int sides) {
    // Rod adds a radius beyond each end: height 2 and radius 0.4 give a reach of 0.6. A height of
    // no more than twice the radius yields a plain sphere.
    const float reach = height / 2 - radius;
    return reach > 1e-5f ? Rod({0, -reach, 0}, {0, reach, 0}, radius, sides) : Sphere(radius, sides);
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides, float arc) {
    return Revolve(Outlines::Moved(Outlines::Circle(tubeRadius, tubeSides), {radius, 0}), sides, arc);
}

Mesh Lathe(Contour profile, const LatheOptions& options) {
    constexpr float kOnAxis = 1e-6f;
    if (profile.size() < 2) throw std::invalid_argument("A lathe profile needs two points");
    if (options.smooth) profile = SplineThrough(profile, 3);
    // Also pulls back points that the spline has carried across the axis.
    for (Vector2& point : profile) point.x = point.x < kOnAxis ? 0 : point.x;
    // Rounded together with its mirror image, so that a flat end stays flat and a tip becomes a dome.
    Contour whole = profile;
    for (std::size_t i = profile.size(); i-- > 0;) whole.emplace_back(-profile[i].x, profile[i].y);
    whole = Outlines::Rounded(Tidied(whole), options.rounding, 2);
    Contour half;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const Vector2 here = whole[i], next = whole[(i + 1) % whole.size()];
        if (here.x > -kOnAxis) half.emplace_back(here.x < kOnAxis ? 0 : here.x, here.y);
        // A side that crosses the axis joins a point to its mirror image and is therefore level,
        // so the crossing has the height of either end. A cylinder's top from (0.5, 1) to (-0.5,
        // 1) gives (0, 1).
        if (std::min(here.x, next.x) <= -kOnAxis && std::max(here.x, next.x) >= kOnAxis) half.emplace_back(0, here.y);
    }
    return Revolve(half, options.sides, options.arc);
}

Mesh Ring(Contour section, const LatheOptions& options) {
    section = Tidied(options.smooth ? Outlines::Smoothed(section, 3) : section);
    return Revolve(Outlines::Rounded(section, options.rounding, 2), options.sides, options.arc);
}

Mesh Extrude(Contour outline, float depth, float bevel, std::vector<Contour> holes) {
    const float half = std::abs(depth) / 2;
    bevel = Math::Clamp(bevel, 0, half);
    // How far each layer of the wall faces sideways (x) and along z (y), from the near face to the far one.
    constexpr float kDiagonal = 0.70710678f;
    // With depth 1 and bevel 0.1 the first three layers lie at z -0.5, -0.471 and -0.4, inset by
    // 0.1, 0.029 and 0, and the other three mirror them. Without a bevel, two layers span the
    // whole wall.
    const Contour layers =
        bevel > 0 ? Contour{{0, -1}, {kDiagonal, -kDiagonal}, {1, 0}, {1, 0}, {kDiagonal, kDiagonal}, {0, 1}}
                  : Contour{{1, 0}, {1, 0}};
    std::vector<Contour> contours{Tidied(std::move(outline))};
    for (Contour& hole : holes) contours.push_back(Tidied(std::move(hole), false));
    Mesh mesh;
    std::vector<Contour> faces;
    for (const Contour& contour : contours) {
        const std::vector<RimPoint> rim = Rim(contour);
        Contour& face = faces.emplace_back();
        for (const RimPoint& at : rim) {
            for (std::size_t i = 0; i < layers.size(); ++i) {
                const Vector2 layer = layers[i];
                const float z = (2 * i < layers.size() ? -1 : 1) * (half - bevel * (1 - std::abs(layer.y)));
                // Both copies of a sharp corner share a mitre, so the bevels of its two sides meet
                // without a gap.
                AddVertex(mesh, {{at.point - at.mitre * (bevel * (1 - layer.x)), z}, {at.normal * layer.x, layer.y}});
            }
            const Vector2 inset = mesh.vertices.back().position;
            // Rim repeats sharp corners and the first point, and the face must have each only
            // once. The copies come from the same sums, so an exact comparison finds them.
            if (face.empty() || (inset != face.back() && inset != face.front())) face.push_back(inset);
        }
        StitchGrid(mesh, rim.size(), layers.size());
    }
    for (const Vector3& facing : {-Math::kForward, Math::kForward}) {
        // Read back from the wall, so that face and wall meet at exactly the same z.
        const float z = mesh.vertices[facing.z < 0 ? 0 : layers.size() - 1].position.z;
        AddFace(
            mesh, faces, [&](Vector2 point) { return Vector3(point, z); }, facing, facing.z < 0);
    }
    PlanarUvs(mesh, Axis::Z);
    return mesh;
}

Mesh Slab(Contour outline, float height, float bevel, std::vector<Contour> holes) {
    Mesh mesh = Extrude(std::move(outline), height, bevel, std::move(holes));
    // The minus sign makes this a rotation and not a mirroring, which would turn the triangles
    // inside out.
    Transform(mesh, Matrix4(glm::mat3(Math::kRight, Math::kForward, -Math::kUp)));
    return mesh;
}

Mesh Tube(const std::vector<Vector3>& path, float radius, const TubeOptions& options) {
    return TaperedTube(path, {radius}, options);
}

Mesh TaperedTube(const std::vector<Vector3>& path, const std::vector<float>& radii, const TubeOptions& options) {
    if (path.size() < 2 || radii.empty()) throw std::invalid_argument("A tube needs two points and a radius");
    std::vector<Vector3> points = path;
    // A straight tube needs a point for each of its radii.
    for (std::size_t i = 1; path.size() == 2 && i + 1 < radii.size(); ++i) {
        points.insert(points.end() - 1, glm::mix(path[0], path[1], float(i) / (radii.size() - 1)));
    }
    std::vector<Hoop> hoops = HoopsAlong(SplineThrough(points, options.steps), radii);
    // Each hoop goes in at the very front, so the outermost one ends up first and the order along
    // the tube holds.
    for (const Hoop& hoop : EndHoops(hoops.front(), -1, options)) hoops.insert(hoops.begin(), hoop);
    for (const Hoop& hoop : EndHoops(hoops.back(), 1, options)) hoops.push_back(hoop);

    const int sides = std::max(3, options.sides);
    Mesh mesh;
    for (std::size_t i = 0; i < hoops.size(); ++i) {
        const Hoop& hoop = hoops[i];
        for (int side = 0; side <= sides; ++side) {
            const float angle = Math::kTau * (side % sides) / sides;
            const Vector3 out = hoop.frame * Vector3(std::cos(angle), 0, std::sin(angle));
            const Vector3 normal = out * std::cos(hoop.lean) + hoop.frame * Math::kUp * std::sin(hoop.lean);
            // The v coordinate counts hoops, not distance, so the short steps of a round end take
            // as much of it as long ones.
            AddVertex(mesh,
                      {hoop.center + out * hoop.radius, normal, {float(side) / sides, float(i) / (hoops.size() - 1)}});
        }
    }
    StitchGrid(mesh, hoops.size(), sides + 1);
    return mesh;
}

Mesh Rod(Vector3 from, Vector3 to, float radius, int sides) {
    return Tube({from, to}, radius, {.sides = sides});
}

Mesh Grid(Vector2 size, int cellsX, int cellsZ) {
    const glm::ivec2 cells = glm::max(glm::ivec2(cellsX, cellsZ), 1);
    Mesh mesh;
    // Rows along z and columns along x, the same order RoundedBox uses for its top, make the sheet
    // face up.
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vector2 uv = Vector2(x, z) / Vector2(cells);
            AddVertex(mesh, {{(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, Math::kUp, uv});
        }
    }
    StitchGrid(mesh, cells.y + 1, cells.x + 1);
    return mesh;
}

}  // namespace Shape
