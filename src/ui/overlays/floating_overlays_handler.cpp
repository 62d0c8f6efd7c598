/*
 * Works out the world rectangle in which bubbles float and the places on the screen that they keep
 * clear of. `Initialize` registers the one instance, and `UpdateBorders` turns the covered margins
 * into world corners, then and at each resize. `Keepouts` builds a new snapshot in game pixels
 * from side columns, marked objects and hint strokes. `Distance` measures one point against that
 * snapshot, and `Clearance` samples it along a leg. The point conversions and `CameraUp` need the
 * instance to be set, while `UpdateBorders` and `Keepouts` return early without it.
 */
#include "ui/overlays/floating_overlays_handler.h"

#include <algorithm>
#include <limits>

#include "core/framework/easy_tutorial_handler.h"
#include "engine/app/screen.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace UI::Overlays {
namespace {

/// Game pixels between two samples of a leg: well under a bubble's size.
constexpr float kSampleStep = 16;

float PictureWidth() {
    return Screen::Width() * Screen::RenderScale();
}

// Positive when `b` lies counter-clockwise of `a`, zero when they are in line: (1, 0) and (0, 1)
// give 1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Zero anywhere inside. For a box from (0, 0) to (10, 10), the point (13, 14) is 3 and 4 beyond
// it, which gives 5.
float DistanceToBox(Vector2 point, const Rect& box) {
    return glm::length(glm::max(glm::abs(point - box.Center()) - box.Size() / 2.0f, Vector2(0)));
}

/// Negative inside.
float DistanceToOutline(Vector2 point, const BubbleKeepouts::Outline& outline) {
    const std::vector<Vector2>& corners = outline.corners;
    // One or two corners enclose nothing, so a lone point or a segment gives no negative distance.
    bool inside = corners.size() >= 3;
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vector2 from = corners[index];
        const Vector2 to = corners[(index + 1) % corners.size()];
        nearest = std::min(nearest, Math::DistanceToSegment(point, from, to));
        // With counter-clockwise corners, a point to the right of even one edge is outside.
        if (Cross(to - from, point - from) < 0) inside = false;
    }
    return inside ? -nearest : nearest;
}

std::vector<Vector2> Corners(const Rect& box) {
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

/// The box around an element and everything it holds, such as a bar's badge below it.
Rect BoxAround(const SceneObject& element) {
    Rect box = ScreenRect(element);
    for (const RectTransform* part : element.GetAllInChildren<RectTransform>()) {
        const Rect rect = ScreenRect(part->Object());
        box = {glm::min(box.min, rect.min), glm::max(box.max, rect.max)};
    }
    return box;
}

/// Each mesh of a thing of the scene and of all that it holds, as the outline on the screen of the box that it fills
/// turned with it: much closer than one upright box around the whole thing, for a long tool held aslant or a disc
/// seen edgewise.
void AddShapesOf(const KeptClearOfBubbles& marked, const Camera& camera, BubbleKeepouts& keepouts) {
    for (const MeshRenderer* renderer : marked.Object().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->Object().IsActiveInHierarchy() || !renderer->mesh) continue;
        const Bounds bounds = marked.BoundsOf(renderer->mesh);
        if (bounds.IsEmpty()) continue;
        const Matrix4 world = renderer->Object().WorldMatrix();
        std::vector<Vector2> shown;
        // The three bits of `corner` choose the sides: 5 is binary 101, so it takes the greatest
        // x, the least y and the greatest z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                corner & 4 ? bounds.max.z : bounds.min.z};
            const Vector3 point = camera.WorldToScreenPoint(Vector3(world * Vector4(local, 1)));
            // A corner behind the camera has no place on the screen.
            if (point.z > camera.nearClip) shown.emplace_back(point);
        }
        // `Add` reads the first point, so it must not be given an empty list.
        if (!shown.empty()) keepouts.Add(std::move(shown));
    }
}

}  // namespace

Bounds KeptClearOfBubbles::BoundsOf(const std::shared_ptr<const Mesh>& mesh) const {
    // A thing that changes shape, as a piece being sanded, is given new meshes and lets go of the old ones.
    std::erase_if(_meshBounds, [](const auto& known) { return known.first.expired(); });
    for (const auto& [known, bounds] : _meshBounds) {
        // The weak pointers remember a mesh without keeping it alive.
        if (known.lock() == mesh) return bounds;
    }
    return _meshBounds.emplace_back(mesh, mesh->ComputeBounds()).second;
}

// Needs at least one point. From the corners of a square and its middle, (0, 0), (4, 0), (4, 4),
// (0, 4) and (2, 2), it keeps the four corners and drops (2, 2).
void BubbleKeepouts::Add(std::vector<Vector2> points) {
    // Andrew's monotone chain.
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Outline outline{.box = {points.front(), points.front()}};
    for (const Vector2& point : points)
        outline.box = {glm::min(outline.box.min, point), glm::max(outline.box.max, point)};
    std::vector<Vector2>& hull = outline.corners;
    const auto wind = [&hull](Vector2 point, std::size_t floor) {
        // Drops the last corner when it makes a right turn or lies in line, which also removes
        // repeated points. `floor` keeps two corners there to compare, and keeps the second pass
        // from eating into the first.
        while (hull.size() > floor && Cross(hull.back() - hull[hull.size() - 2], point - hull[hull.size() - 2]) <= 0) {
            hull.pop_back();
        }
        hull.push_back(point);
    };
    for (const Vector2& point : points) wind(point, 1);
    const std::size_t lower = hull.size();
    for (auto point = std::next(points.rbegin()); point != points.rend(); ++point) wind(*point, lower);
    // The way back ends on the first point again; a lone point has no such repeat and stays.
    if (hull.size() > 1) hull.pop_back();
    outlines.push_back(std::move(outline));
}

float BubbleKeepouts::Distance(Vector2 point) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Outline& outline : outlines) {
        // The box is never farther than the outline it holds.
        const float bound = DistanceToBox(point, outline.box);
        // A bound of 0 must be looked at even when `nearest` is already negative: at -5, another
        // outline around the same point may still give -12.
        if (bound < nearest || bound == 0) nearest = std::min(nearest, DistanceToOutline(point, outline));
    }
    for (const Stroke& stroke : strokes) {
        // Being within reach counts as being inside: 60 pixels from a stroke gives 60 - 90 = -30.
        nearest = std::min(nearest, Math::DistanceToSegment(point, stroke.from, stroke.to) - kStrokeReach);
    }
    return nearest;
}

float BubbleKeepouts::Clearance(Vector2 from, Vector2 to, float radius, float enough) const {
    // A leg of 100 pixels takes 7 steps of about 14 each. The minimum of 1 keeps a leg of no
    // length from dividing by zero below.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / kSampleStep)));
    bool settingOut = true;
    float least = std::numeric_limits<float>::infinity();
    for (int step = 0; step <= steps; ++step) {
        const float room = Distance(glm::mix(from, to, static_cast<float>(step) / steps)) - radius;
        // Samples still inside the place it set out from do not count: rooms of -20, -5, 10 and 4
        // give 4. The last sample does count, so a leg that never gets out comes back negative,
        // not infinite.
        if (settingOut && room < 0 && step < steps) continue;
        settingOut = false;
        least = std::min(least, room);
        // After this early exit the result is only an upper limit on the true room, which is
        // enough to reject the leg.
        if (least <= enough) break;
    }
    return least;
}

void Floating3DItemOverlayUIsHandler::Initialize() {
    _instance = this;
    // Must come before `UpdateBorders`, which divides by it; the ratio therefore starts at 1.
    _resStartWidth = PictureWidth();
    UpdateBorders();
    Screen::Resized.Subscribe(*this, UpdateBorders);
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
    if (!_instance) return;
    const Camera& camera = *_instance->_camera;
    const float distance = glm::distance(camera.Object().Position(), _instance->_overlaysParent->Position());
    const Margins& covered = _instance->_covered;
    // Columns that do not reach the bottom are kept clear of as places of their own.
    const float left = covered.sidesDown ? 0 : covered.left / Screen::Width();
    const float right = covered.sidesDown ? 1 : 1 - covered.right / Screen::Width();
    // Viewport fractions run from the bottom up: on a height of 2000, a top margin of 200 gives
    // 0.9 and a bottom margin of 100 gives 0.05.
    const float top = 1 - covered.top / Screen::Height();
    const float bottom = covered.bottom / Screen::Height();
    _instance->_topLeft = camera.ViewportToWorldPoint({left, top, distance});
    _instance->_bottomRight = camera.ViewportToWorldPoint({right, bottom, distance});
    _instance->_halfBottomRight = camera.ViewportToWorldPoint({right, (top + bottom) / 2, distance});
    _instance->_resolutionRatio = PictureWidth() / _instance->_resStartWidth;
}

Vector3 Floating3DItemOverlayUIsHandler::CameraUp() {
    return _instance->_camera->Object().Up();
}

Vector3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(Vector3 screenPoint) {
    return _instance->_camera->ScreenToWorldPoint(screenPoint);
}

Vector2 Floating3DItemOverlayUIsHandler::OverlayUIPointToScreenPoint(Vector3 point) {
    return Vector2(_instance->_camera->WorldToScreenPoint(point));
}

BubbleKeepouts Floating3DItemOverlayUIsHandler::Keepouts() {
    BubbleKeepouts keepouts;
    if (!_instance) return keepouts;
    if (const Margins& covered = _instance->_covered; covered.sidesDown) {
        const float width = Screen::Width();
        const float height = Screen::Height();
        // `sidesDown` counts from the top but y counts from the bottom: 600 on a height of 2000
        // puts the foot at 1400.
        const float foot = height - *covered.sidesDown;
        keepouts.Add(Corners({{0, foot}, {covered.left, height}}));
        keepouts.Add(Corners({{width - covered.right, foot}, {width, height}}));
    }
    for (const KeptClearOfBubbles* marked : Scenes::FindAll<KeptClearOfBubbles>()) {
        // A canvas element is measured by its rectangles, anything else by its meshes through a
        // camera; without a camera it is left out.
        if (marked->Object().Get<RectTransform>()) {
            keepouts.Add(Corners(BoxAround(marked->Object())));
        } else if (const Camera* camera = marked->camera ? marked->camera.Get() : Camera::Main()) {
            AddShapesOf(*marked, *camera, keepouts);
        }
    }
    for (const EasyTutorialHandler* hint : Scenes::FindAll<EasyTutorialHandler>()) {
        for (const auto& phase : hint->_tutorialPhases) {
            // A phase without a camera of its own is shown through the level's.
            const Camera* camera = phase.RenderingCamera ? phase.RenderingCamera.Get() : Camera::Main();
            // A stroke needs both ends and a camera to place them, so a phase lacking one of these
            // adds nothing.
            if (!camera || !phase.FromObject || !phase.ToObject) continue;
            keepouts.strokes.push_back({Vector2(camera->WorldToScreenPoint(phase.FromObject->Position())),
                                        Vector2(camera->WorldToScreenPoint(phase.ToObject->Position()))});
        }
    }
    return keepouts;
}

}  // namespace UI::Overlays
