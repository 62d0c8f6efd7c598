#include "ui/overlays/floating_overlays_handler.h"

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

float DistanceToBox(Vector2 point, const Rect& box) {
    const Vector2 outside = glm::max(glm::abs(point - box.Center()) - box.Size() / 2.0f, Vector2(0));
    if (outside != Vector2(0)) return glm::length(outside);
    const Vector2 inside = box.Size() / 2.0f - glm::abs(point - box.Center());
    return -std::min(inside.x, inside.y);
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

/// The box on the screen around the meshes of a thing of the scene and of all that it holds; nothing when it shows
/// none.
std::optional<Rect> ScreenBoxAround(const SceneObject& thing, const Camera& camera) {
    Bounds bounds;
    for (const MeshRenderer* renderer : thing.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->Object().IsActiveInHierarchy() || !renderer->mesh) continue;
        const Bounds part = renderer->WorldBounds();
        bounds.Include(part.min);
        bounds.Include(part.max);
    }
    if (bounds.IsEmpty()) return std::nullopt;
    Rect box{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                            corner & 4 ? bounds.max.z : bounds.min.z};
        const Vector2 shown(camera.WorldToScreenPoint(point));
        box = {glm::min(box.min, shown), glm::max(box.max, shown)};
    }
    return box;
}

}  // namespace

float BubbleKeepouts::Distance(Vector2 point) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Rect& box : boxes) nearest = std::min(nearest, DistanceToBox(point, box));
    for (const Stroke& stroke : strokes) {
        nearest = std::min(nearest, Math::DistanceToSegment(point, stroke.from, stroke.to) - kStrokeReach);
    }
    return nearest;
}

float BubbleKeepouts::Clearance(Vector2 from, Vector2 to, float radius) const {
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / kSampleStep)));
    bool settingOut = true;
    float least = std::numeric_limits<float>::infinity();
    for (int step = 0; step <= steps; ++step) {
        const float room = Distance(glm::mix(from, to, static_cast<float>(step) / steps)) - radius;
        if (settingOut && room < 0 && step < steps) continue;
        settingOut = false;
        least = std::min(least, room);
    }
    return least;
}

void Floating3DItemOverlayUIsHandler::Initialize() {
    _instance = this;
    _resStartWidth = PictureWidth();
    UpdateBorders();
    Screen::Resized.Subscribe(*this, UpdateBorders);
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
    if (!_instance) return;
    const Camera& camera = *_instance->_camera;
    const float distance = glm::distance(camera.Object().Position(), _instance->_overlaysParent->Position());
    const Margins& covered = _instance->_covered;
    const float left = covered.left / Screen::Width();
    const float right = 1 - covered.right / Screen::Width();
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
    for (const KeptClearOfBubbles* marked : Scenes::FindAll<KeptClearOfBubbles>()) {
        if (marked->Object().Get<RectTransform>()) {
            keepouts.boxes.push_back(BoxAround(marked->Object()));
        } else if (const Camera* camera = marked->camera ? marked->camera.Get() : Camera::Main()) {
            if (const auto box = ScreenBoxAround(marked->Object(), *camera)) keepouts.boxes.push_back(*box);
        }
    }
    for (const EasyTutorialHandler* hint : Scenes::FindAll<EasyTutorialHandler>()) {
        for (const auto& phase : hint->_tutorialPhases) {
            // A phase without a camera of its own is shown through the level's.
            const Camera* camera = phase.RenderingCamera ? phase.RenderingCamera.Get() : Camera::Main();
            if (!camera || !phase.FromObject || !phase.ToObject) continue;
            keepouts.strokes.push_back({Vector2(camera->WorldToScreenPoint(phase.FromObject->Position())),
                                        Vector2(camera->WorldToScreenPoint(phase.ToObject->Position()))});
        }
    }
    return keepouts;
}

}  // namespace UI::Overlays
