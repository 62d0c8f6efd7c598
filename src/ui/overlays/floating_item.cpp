#include "ui/overlays/floating_item.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace UI::Overlays::Floating3DItemOverlayUIElements {

using Handler = Floating3DItemOverlayUIsHandler;

void Floating3DItemOverlayUIElement::StartFloating() {
    Object().SetActive(true);
    StopFloating();
    FloatOn();
}

void Floating3DItemOverlayUIElement::FloatOn() {
    FloatToRandomPosition([this] { FloatOn(); });
}

void Floating3DItemOverlayUIElement::Disable() {
    StopFloating();
    Object().SetActive(false);
}

void Floating3DItemOverlayUIElement::UpdateFloating() {
    if (_tweenWrapper.IsRunning()) StartFloating();
}

Tween Floating3DItemOverlayUIElement::StartLeg(Vector3 position, std::optional<float> speed, Action onComplete) {
    const float seconds = glm::distance(Object().Position(), position) / speed.value_or(_speed);
    _tweenWrapper = Tween::Move(Object(), position, seconds).Unscaled();
    if (onComplete) _tweenWrapper.OnComplete(std::move(onComplete));
    return _tweenWrapper;
}

void Floating3DItemOverlayUIElement::FloatToPosition(Vector3 position, Ease ease, std::optional<float> speed,
                                                     Action onComplete) {
    StartLeg(position, speed, std::move(onComplete)).Ease(ease);
}

void Floating3DItemOverlayUIElement::FloatToPosition(Vector3 position, const Curve& ease, std::optional<float> speed,
                                                     Action onComplete) {
    StartLeg(position, speed, std::move(onComplete)).Ease(ease);
}

void Floating3DItemOverlayUIElement::FloatToRandomPosition(Action onComplete) {
    const Vector3 target = _onlyBounceFromEdges ? GetRandomPointOnEdgesOfRectangle() : GetRandomPointInRectangle();
    FloatToPosition(target, _movementCurve, std::nullopt, [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (_onlyBounceFromEdges) OnHitToBorder();
    });
}

Vector3 Floating3DItemOverlayUIElement::GetRandomPointInRectangle() const {
    const Vector3 topLeft = Handler::ViewportTopLeft();
    const Vector3 bottomRight = Handler::ViewportBottomRight();
    return {Random::Game().Range(topLeft.x, bottomRight.x), Random::Game().Range(bottomRight.y, topLeft.y), topLeft.z};
}

Floating3DItemOverlayUIElement::Edges Floating3DItemOverlayUIElement::NextEdge() {
    // The candidate and its fallback, by the parities of the second and third decimals of one draw.
    static constexpr std::pair<Edges, Edges> kChoices[2][2] = {
        {{Edges::Bottom, Edges::Right}, {Edges::Top, Edges::Left}},
        {{Edges::Right, Edges::Bottom}, {Edges::Left, Edges::Top}}};
    const float draw = Random::Game().Value();
    const auto [candidate, fallback] = kChoices[static_cast<int>(draw * 100) % 2][static_cast<int>(draw * 1000) % 2];
    return _lastContactEdge = candidate == _lastContactEdge ? fallback : candidate;
}

Vector3 Floating3DItemOverlayUIElement::GetRandomPointOnEdgesOfRectangle() {
    const Edges edge = NextEdge();
    const float half = _collider->Radius * _collider->Object().WorldScale().x;
    const Vector3 topLeft = Handler::ViewportTopLeft() + Vector3(half, -half, 0);
    const Vector3 bottomRight = Handler::ViewportBottomRight() + Vector3(-half, half, 0);
    if (edge == Edges::Left || edge == Edges::Right) {
        return {edge == Edges::Left ? topLeft.x : bottomRight.x, Random::Game().Range(bottomRight.y, topLeft.y),
                bottomRight.z};
    }
    return {Random::Game().Range(topLeft.x, bottomRight.x), edge == Edges::Top ? topLeft.y : bottomRight.y,
            bottomRight.z};
}

}  // namespace UI::Overlays::Floating3DItemOverlayUIElements

void UI::Overlays::Floating3DItemOverlayUI::OnBeforeOpen(const std::any&) {
    Floating3DItemOverlayUiElement->Disable();
    Floating3DItemOverlayUiElement->Object().SetLocalPosition(Vector3(0));
}
