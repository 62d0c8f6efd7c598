#include "ui/overlays/floating_overlays_handler.h"

#include "engine/app/screen.h"
#include "engine/render/camera.h"

namespace UI::Overlays {
namespace {

float PictureWidth() {
    return Screen::Width() * Screen::RenderScale();
}

}  // namespace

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

}  // namespace UI::Overlays
