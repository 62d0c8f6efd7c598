#include "ui/overlays/floating_item.h"

#include <limits>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace UI::Overlays::Floating3DItemOverlayUIElements {

using Handler = Floating3DItemOverlayUIsHandler;

namespace {

/// Draws of a target before a bubble settles for the leg that comes least in the way.
constexpr int kTargetDraws = 64;
/// How long a bubble that has nowhere clear to go waits where it is before it looks again.
constexpr float kHoldSeconds = 1;

}  // namespace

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
    const std::optional<Vector3> target = NextTarget();
    if (!target) {
        _tweenWrapper = Tween::Move(Object(), Object().Position(), kHoldSeconds).Unscaled();
        if (onComplete) _tweenWrapper.OnComplete(std::move(onComplete));
        return;
    }
    FloatToPosition(*target, _movementCurve, std::nullopt, [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (_onlyBounceFromEdges) OnHitToBorder();
    });
}

float Floating3DItemOverlayUIElement::ScreenRadius() const {
    const Vector3 middle = _collider->Object().Position();
    const float radius = _collider->Radius * _collider->Object().WorldScale().x;
    return glm::distance(Handler::OverlayUIPointToScreenPoint(middle),
                         Handler::OverlayUIPointToScreenPoint(middle + Handler::CameraUp() * radius));
}

// A bubble in the way of a hint's stroke or of the bar takes the press meant for the game, so it picks a leg that keeps
// clear of them. Failing that, one that is clear waits, and one in their way takes the leg that comes least in it.
std::optional<Vector3> Floating3DItemOverlayUIElement::NextTarget() {
    const auto draw = [this] {
        return _onlyBounceFromEdges ? GetRandomPointOnEdgesOfRectangle() : GetRandomPointInRectangle();
    };
    const BubbleKeepouts keepouts = Handler::Keepouts();
    if (keepouts.IsEmpty()) return draw();
    const Vector2 from = Handler::OverlayUIPointToScreenPoint(Object().Position());
    const float radius = ScreenRadius();
    const Edges lastEdge = _lastContactEdge;
    Vector3 best{};
    Edges bestEdge = lastEdge;
    float bestClearance = -std::numeric_limits<float>::infinity();
    // Where no edge can be reached clear of them, a point inside will do.
    for (int attempt = 0; attempt < 2 * kTargetDraws && bestClearance < 0; ++attempt) {
        _lastContactEdge = lastEdge;
        const Vector3 target = attempt < kTargetDraws ? draw() : GetRandomPointInside();
        const float clearance = keepouts.Clearance(from, Handler::OverlayUIPointToScreenPoint(target), radius);
        if (clearance > bestClearance) {
            best = target;
            bestEdge = _lastContactEdge;
            bestClearance = clearance;
        }
    }
    if (bestClearance < 0 && keepouts.Distance(from) >= radius) {
        _lastContactEdge = lastEdge;
        return std::nullopt;
    }
    _lastContactEdge = bestEdge;
    return best;
}

void Floating3DItemOverlayUIElement::SetOutClear() {
    const BubbleKeepouts keepouts = Handler::Keepouts();
    const float radius = ScreenRadius();
    const auto room = [&](Vector3 point) {
        return keepouts.Distance(Handler::OverlayUIPointToScreenPoint(point)) - radius;
    };
    if (keepouts.IsEmpty() || room(Object().Position()) >= 0) return;
    Vector3 best = Object().Position();
    for (int attempt = 0; attempt < kTargetDraws; ++attempt) {
        const Vector3 point = GetRandomPointInside();
        if (room(point) > room(best)) best = point;
        if (room(best) >= 0) break;
    }
    Object().SetPosition(best);
}

Vector3 Floating3DItemOverlayUIElement::GetRandomPointInside() const {
    const float half = _collider->Radius * _collider->Object().WorldScale().x;
    const Vector3 topLeft = Handler::ViewportTopLeft() + Vector3(half, -half, 0);
    const Vector3 bottomRight = Handler::ViewportBottomRight() + Vector3(-half, half, 0);
    return {Random::Game().Range(topLeft.x, bottomRight.x), Random::Game().Range(bottomRight.y, topLeft.y), topLeft.z};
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
    Floating3DItemOverlayUiElement->SetOutClear();
}
