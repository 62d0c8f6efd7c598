#pragma once

#include "engine/geometry/mesh.h"
#include "engine/geometry/outlines.h"

struct LatheOptions {
    int sides = 24;
    /// The radius given to the profile's corners.
    float rounding = 0;
    /// Runs a smooth curve through the profile's points.
    bool smooth = false;
    /// Degrees, from +x towards +z. A part of a turn has flat ends.
    float arc = 360;
};

struct TubeOptions {
    int sides = 10;
    /// Segments between two points of the path; 1 keeps it straight between them.
    int steps = 4;
    /// Flat ends when false.
    bool roundEnds = true;
};

/// The white shapes that a `Model` is put together from. All but `Grid` are closed. Unless points say otherwise they
/// are centred on the origin, with round ones standing along y. Sizes are full sizes.
namespace Shape {

/// 300 triangles; 108 with `steps` 1, for small parts; 12 with no radius.
Mesh RoundedBox(Vector3 size, float radius, int steps = 2);
Mesh Sphere(float radius, int sides = 16);
Mesh Ellipsoid(Vector3 radii, int sides = 16);
/// A negative `bevel` picks one to suit the size.
Mesh Cylinder(float radius, float height, float bevel = -1, int sides = 20);
Mesh Cone(float bottomRadius, float topRadius, float height, float bevel = -1, int sides = 20);
/// `height` is from tip to tip.
Mesh Capsule(float radius, float height, int sides = 14);
/// Lying flat. `radius` reaches the middle of the tube.
Mesh Torus(float radius, float tubeRadius, int sides = 24, int tubeSides = 10, float arc = 360);

/// Turns (radius, height) points about y. Both ends are joined straight to the axis; a cup goes up the outside and
/// down the inside.
Mesh Lathe(Contour profile, const LatheOptions& options = {});
/// Turns a closed (radius, height) contour about y, for tyres, pipes and washers.
Mesh Ring(Contour section, const LatheOptions& options = {});

/// An outline in x and y, `depth` thick along z. Keep the bevel below half of its narrowest part.
Mesh Extrude(Contour outline, float depth, float bevel, std::vector<Contour> holes = {});
/// The same lying flat: the outline is in x and z, and it is `height` thick along y.
Mesh Slab(Contour outline, float height, float bevel, std::vector<Contour> holes = {});

/// Swept along a smooth curve through `path`.
Mesh Tube(const std::vector<Vector3>& path, float radius, const TubeOptions& options = {});
/// The radii, however many, are spread evenly from its start to its end.
Mesh TaperedTube(const std::vector<Vector3>& path, const std::vector<float>& radii, const TubeOptions& options = {});
/// A capsule between two points.
Mesh Rod(Vector3 from, Vector3 to, float radius, int sides = 10);

/// A sheet in x and z that faces up, with uvs from 0 to 1.
Mesh Grid(Vector2 size, int cellsX = 1, int cellsZ = 1);

}  // namespace Shape
