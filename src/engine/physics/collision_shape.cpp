/*
 * Builds Bullet shapes from recipes and answers exact queries on them: nearest point, ray and
 * overlap. Convex shapes rest on one distance search between two shapes, which the ray test
 * repeats as it advances. Surfaces that are not convex go through Bullet's triangle tree instead.
 * Hull points and tree are kept unscaled and shared between shapes of the same mesh, so a change
 * of scale doesn't compute them again.
 */
#include "engine/physics/collision_shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <functional>

namespace {

using Kind = ShapeRecipe::Kind;

// Upper limit, in metres, for the margin of boxes and hulls. Ray tests also widen the shape's box
// by it.
constexpr float kWidestMargin = 0.004f;
/// A ray has arrived when it is this near, in metres.
constexpr float kRayTolerance = 1e-4f;

// A tenth of the thinnest half extent, up to the limit: (1, 0.5, 0.02) gives 0.002, and (1, 1, 1)
// gives 0.004.
float MarginFor(Vector3 halfExtents) {
    return std::min(kWidestMargin, 0.1f * std::min({halfExtents.x, halfExtents.y, halfExtents.z}));
}

/// The vertices that stand out furthest in a spread of directions: a hull of bounded size for any mesh.
std::vector<Vector3> ExtremePoints(const Mesh& mesh, Vector3 size) {
    // The directions are the outer cells of a 5 by 5 by 5 grid, 125 - 27 = 98, so a hull has at
    // most 98 points.
    constexpr int kReach = 2;
    std::vector<Vector3> points;
    const auto addFurthest = [&](Vector3 direction) {
        // Needs at least one vertex, since there is no largest element in an empty range.
        const Vector3 best = std::ranges::max(mesh.vertices, {}, [&](const Vertex& vertex) {
                                 return glm::dot(vertex.position, direction);
                             }).position;
        if (std::ranges::find(points, best) == points.end()) points.push_back(best);
    };
    for (int x = -kReach; x <= kReach; ++x) {
        for (int y = -kReach; y <= kReach; ++y) {
            for (int z = -kReach; z <= kReach; ++z) {
                if (std::max({std::abs(x), std::abs(y), std::abs(z)}) < kReach) continue;
                // Dividing by the size spreads the directions as if the mesh filled a cube, so a
                // long thin mesh gets points on all its sides. The lower limit avoids a division
                // by zero for a flat one.
                addFurthest(Vector3(x, y, z) / glm::max(size, 1e-4f));
            }
        }
    }
    return points;
}

// The second shape sits at the origin, so the result is in its space, with the normal pointing
// from it towards the first. When the two overlap, the penetration solver supplies a negative
// distance.
btPointCollector NearestPoints(const btConvexShape& first, const btTransform& firstPose, const btConvexShape& second) {
    btVoronoiSimplexSolver simplex;
    // The default takes points a centimetre apart for the same.
    simplex.setEqualVertexThreshold(1e-10f);
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = firstPose;
    input.m_transformB.setIdentity();
    btPointCollector result;
    btGjkPairDetector(&first, &second, &simplex, &penetration).getClosestPoints(input, result, nullptr);
    return result;
}

struct TriangleSearch final : btTriangleCallback {
    void processTriangle(btVector3* corners, int, int) override {
        // Bullet goes on calling for the remaining triangles, so they are skipped here after the
        // first success.
        if (found) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin of 0.04 would report touches centimetres away from the triangle.
        triangle.setMargin(kRayTolerance);
        found = test(triangle);
    }

    std::function<bool(const btTriangleShape&)> test;
    bool found = false;
};

}  // namespace

// Hull and tree are filled in when a shape first needs them. The tree refers to the triangles and
// is declared after them, so that it is destroyed first.
struct CollisionShape::MeshData {
    Bounds bounds;
    std::vector<Vector3> hull;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

CollisionShape::CollisionShape(const ShapeRecipe& recipe, const CollisionShape* previous) : _recipe(recipe) {
    const Vector3 size = recipe.size;
    if (recipe.kind == Kind::Box) {
        _shape = std::make_unique<btBoxShape>(ToBullet(size));
        _shape->setMargin(MarginFor(size));
    } else if (recipe.kind == Kind::Sphere) {
        _shape = std::make_unique<btSphereShape>(size.x);
    } else if (recipe.kind != Kind::Capsule) {
        BuildFromMesh(previous);
    } else if (recipe.direction == Axis::X) {
        // Bullet's height leaves out the round ends: radius 1 and half length 2 pass 4, for 6 from
        // tip to tip.
        _shape = std::make_unique<btCapsuleShapeX>(size.x, 2 * size.y);
    } else if (recipe.direction == Axis::Y) {
        _shape = std::make_unique<btCapsuleShape>(size.x, 2 * size.y);
    } else {
        _shape = std::make_unique<btCapsuleShapeZ>(size.x, 2 * size.y);
    }
    btVector3 low, high;
    _shape->getAabb(btTransform::getIdentity(), low, high);
    // A surface need not be centred on its origin, so the farther side counts on each axis: from
    // -1 to 3 gives 3.
    _halfExtents = glm::max(glm::abs(FromBullet(low)), glm::abs(FromBullet(high)));
}

void CollisionShape::BuildFromMesh(const CollisionShape* previous) {
    const Mesh& mesh = *_recipe.mesh;
    _meshData = previous && previous->_recipe.mesh == _recipe.mesh
                    ? previous->_meshData
                    : std::make_shared<MeshData>(MeshData{.bounds = mesh.ComputeBounds()});
    MeshData& data = *_meshData;
    if (_recipe.kind == Kind::Hull) {
        if (data.hull.empty()) data.hull = ExtremePoints(mesh, data.bounds.Size());
        // Moves the hull's centre to its origin; the proxy adds the offset back to the pose.
        _offset = data.bounds.Center() * _recipe.size;
        auto hull = std::make_unique<btConvexHullShape>();
        // A quarter of the full size is half the half extent, so a hull gets half the margin of a
        // box as thin, but at least the ray tolerance.
        hull->setMargin(std::max(kRayTolerance, MarginFor(glm::abs(data.bounds.Size() * _recipe.size) * 0.25f)));
        for (const Vector3& point : data.hull) hull->addPoint(ToBullet(point * _recipe.size - _offset), false);
        // The points were added without updating the box, so it has to be worked out once here.
        hull->recalcLocalAabb();
        _shape = std::move(hull);
        return;
    }
    if (!data.tree) {
        btIndexedMesh view;
        view.m_numTriangles = static_cast<int>(mesh.TriangleCount());
        view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
        view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        view.m_numVertices = static_cast<int>(mesh.vertices.size());
        // Bullet keeps pointers into the mesh's own arrays and copies nothing, so these must stay
        // in place as long as the tree is used. The stride steps over the other fields of each
        // vertex.
        view.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices[0].position);
        view.m_vertexStride = sizeof(Vertex);
        data.triangles = std::make_unique<btTriangleIndexVertexArray>();
        data.triangles->addIndexedMesh(view);
        data.tree = std::make_unique<btBvhTriangleMeshShape>(data.triangles.get(), true);
    }
    // The scale lies in a thin wrapper, so one tree serves shapes of different scales.
    _shape = std::make_unique<btScaledBvhTriangleMeshShape>(data.tree.get(), ToBullet(_recipe.size));
}

// For convex shapes only. A point inside gives distance 0, and for a box also a zero direction.
// With half extents of 1, the point (3, 0.5, 0) is clamped to (1, 0.5, 0), which gives distance 2
// and direction (1, 0, 0).
CollisionShape::Gap CollisionShape::GapTo(Vector3 point) const {
    if (_recipe.kind == Kind::Box) {
        const Vector3 away = point - glm::clamp(point, -_recipe.size, _recipe.size);
        const float distance = glm::length(away);
        return {distance, distance > 0 ? away / distance : away};
    }
    const btPointCollector nearest =
        NearestPoints(btSphereShape(0), ToBullet(point, {}), static_cast<const btConvexShape&>(*_shape));
    if (!nearest.m_hasResult) return {0, Vector3(0)};
    return {std::max(0.0f, nearest.m_distance), FromBullet(nearest.m_normalOnBInWorld)};
}

Vector3 CollisionShape::ClosestPoint(Vector3 point) const {
    if (_recipe.kind == Kind::Surface) {
        // A temporary hull takes the place of the surface. It shares this shape's mesh data, so
        // its points are picked only once. Its origin is its own centre, hence the shift by the
        // offset on the way in and out.
        const CollisionShape hull({.kind = Kind::Hull, .size = _recipe.size, .mesh = _recipe.mesh}, this);
        return hull.ClosestPoint(point - hull._offset) + hull._offset;
    }
    const Gap gap = GapTo(point);
    return point - gap.outward * gap.distance;
}

std::optional<CollisionShape::Hit> CollisionShape::Raycast(const Ray& ray, float maxDistance) const {
    // Only the stretch inside the shape's box is searched, which keeps small shapes exact on long rays.
    const Vector3 reach = _halfExtents + kWidestMargin;
    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two sides never crosses them: it either misses altogether or is
        // not limited by this axis. This also keeps zero out of the divisions below.
        if (ray.direction[axis] == 0) {
            if (std::abs(ray.origin[axis]) > reach[axis]) return {};
            continue;
        }
        const float low = (-reach[axis] - ray.origin[axis]) / ray.direction[axis];
        const float high = (reach[axis] - ray.origin[axis]) / ray.direction[axis];
        // With a reach of 1, a ray from -5 along +1 enters at 4 and leaves at 6; a maximum
        // distance of 5 cuts the end to 5.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    if (!(enter < leave)) return {};
    const Ray near{ray.PointAt(enter), ray.direction};
    auto hit = _recipe.kind == Kind::Surface ? RaycastSurface(near, leave - enter) : RaycastConvex(near, leave - enter);
    // The search began at the entry point, so the stretch before it is added back.
    if (hit) hit->distance += enter;
    return hit;
}

std::optional<CollisionShape::Hit> CollisionShape::RaycastConvex(const Ray& ray, float length) const {
    constexpr int kMostAdvances = 32;
    Hit hit{0, -ray.direction};
    for (int advance = 0; advance < kMostAdvances && hit.distance <= length; ++advance) {
        const Gap gap = GapTo(ray.PointAt(hit.distance));
        if (gap.distance > 0) {
            hit.normal = gap.outward;
        } else if (advance == 0) {
            // A ray that starts inside the shape doesn't hit it. If the gap closes on a later
            // advance, the normal of the advance before still holds.
            return {};
        }
        if (gap.distance <= kRayTolerance) return hit;
        // The whole shape lies behind the plane at its nearest point, so the ray can go on to that plane.
        const float approach = -glm::dot(gap.outward, ray.direction);
        if (approach <= 0) return {};
        // Stops half the tolerance short of the plane, so that the gap stays above zero and still
        // yields a normal. Head on from 2 away, the ray advances 1.99995 and is left within
        // tolerance.
        hit.distance += (gap.distance - kRayTolerance / 2) / approach;
    }
    return {};
}

std::optional<CollisionShape::Hit> CollisionShape::RaycastSurface(const Ray& ray, float length) const {
    const btTransform from = ToBullet(ray.origin, {});
    const btTransform to = ToBullet(ray.PointAt(length), {});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject object;
    btCollisionWorld::rayTestSingle(from, to, &object, _shape.get(), btTransform::getIdentity(), result);
    if (!result.hasHit()) return {};
    return Hit{result.m_closestHitFraction * length, Math::Normalized(FromBullet(result.m_hitNormalWorld))};
}

// Works in the second shape's space. A concave second shape is split into the triangles near the
// first, and each is tested with the roles swapped. If the first is concave too, the recursion
// splits it in turn, until two convex shapes remain.
bool ShapesOverlap(const btCollisionShape& first, const btTransform& firstPose, const btCollisionShape& second,
                   const btTransform& secondPose) {
    const btTransform relative = secondPose.inverseTimes(firstPose);
    if (second.isConcave()) {
        btVector3 low, high;
        first.getAabb(relative, low, high);
        TriangleSearch search;
        search.test = [&](const btTriangleShape& triangle) {
            return ShapesOverlap(triangle, btTransform::getIdentity(), first, relative);
        };
        static_cast<const btConcaveShape&>(second).processAllTriangles(&search, low, high);
        return search.found;
    }
    if (first.isConcave()) return ShapesOverlap(second, secondPose, first, firstPose);
    const btPointCollector nearest =
        NearestPoints(static_cast<const btConvexShape&>(first), relative, static_cast<const btConvexShape&>(second));
    // A search without a result counts as an overlap, just as it counts as distance 0 in the gap
    // test.
    return !nearest.m_hasResult || nearest.m_distance <= 0;
}
