#include "ui/overlays/floating_item.h"

#include <limits>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace UI::Overlays::Floating3DItemOverlayUIElements {

using Handler = Floating3DItemOverlayUIsHandler;

namespace {

/// Draws of a target before a bubble settles for the leg that comes least in the way.
constexpr int kTargetDraws = 64;
/// How long a bubble that has nowhere clear to go waits where it is before it looks again.
constexpr float kHoldSeconds = 1;
/// How often a bubble on its way looks whether something of the level has moved into it: several times while the
/// tool in hand crosses a bubble.
constexpr float kLookSeconds = 0.1f;
/// Game pixels of room that a new leg must win over the way it is on, so that a bubble with nowhere clear to go does
/// not turn at every look.
constexpr float kBetterBy = 40;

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
    const std::optional<Leg> leg = NextLeg(Handler::Keepouts());
    _sinceLook = 0;
    if (!leg) {
        Wait(std::move(onComplete));
        return;
    }
    _target = leg->target;
    _settledFor = SettledFor(leg->clearance);
    FloatToPosition(leg->target, _movementCurve, std::nullopt, [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (_onlyBounceFromEdges) OnHitToBorder();
    });
}

// The tool in hand moves with the hint and with the finger, so a leg that was clear when it was chosen can be crossed
// later. The bubble then sets off from where it is, at its own pace, on a leg that keeps clear; one that has nowhere
// clear to go stays on its way unless another is clearly better, so that it never dithers.
void Floating3DItemOverlayUIElement::Update() {
    if (!_tweenWrapper.IsRunning()) return;
    _sinceLook += Clock::UnscaledDeltaTime();
    if (_sinceLook < kLookSeconds) return;
    _sinceLook = 0;
    const BubbleKeepouts keepouts = Handler::Keepouts();
    if (keepouts.IsEmpty()) return;
    const Vector2 from = Handler::OverlayUIPointToScreenPoint(Object().Position());
    const float radius = ScreenRadius();
    const float ahead = _target ? keepouts.Clearance(from, Handler::OverlayUIPointToScreenPoint(*_target), radius)
                                : keepouts.Distance(from) - radius;
    // Each new choice draws many legs, so it is made only when the way ahead has got worse than what it settled for.
    if (ahead >= _settledFor) return;
    const Edges lastEdge = _lastContactEdge;
    const std::optional<Leg> leg = NextLeg(keepouts);
    if (!leg) {
        // Clear where it is now, and of nothing else.
        StopFloating();
        Wait([this] { FloatOn(); });
        return;
    }
    if (leg->clearance < ahead + kBetterBy) {
        _lastContactEdge = lastEdge;
        _settledFor = SettledFor(ahead);
        return;
    }
    _target = leg->target;
    _settledFor = SettledFor(leg->clearance);
    StopFloating();
    // At an even pace from the first step, as it is already under way.
    FloatToPosition(leg->target, Ease::Linear, std::nullopt, [this] {
        FloatOn();
        if (_onlyBounceFromEdges) OnHitToBorder();
    });
}

float Floating3DItemOverlayUIElement::SettledFor(float clearance) {
    return clearance < 0 ? clearance - kBetterBy : 0;
}

void Floating3DItemOverlayUIElement::Wait(Action onComplete) {
    _target = std::nullopt;
    _settledFor = 0;
    _tweenWrapper = Tween::Move(Object(), Object().Position(), kHoldSeconds).Unscaled();
    if (onComplete) _tweenWrapper.OnComplete(std::move(onComplete));
}

float Floating3DItemOverlayUIElement::ScreenRadius() const {
    const Vector3 middle = _collider->Object().Position();
    const float radius = _collider->Radius * _collider->Object().WorldScale().x;
    return glm::distance(Handler::OverlayUIPointToScreenPoint(middle),
                         Handler::OverlayUIPointToScreenPoint(middle + Handler::CameraUp() * radius));
}

// A bubble in the way of a hint's stroke or of the bar takes the press meant for the game, so it picks a leg that keeps
// clear of them. Failing that, one that is clear waits, and one in their way takes the leg that comes least in it.
std::optional<Floating3DItemOverlayUIElement::Leg> Floating3DItemOverlayUIElement::NextLeg(
    const BubbleKeepouts& keepouts) {
    const auto draw = [this] {
        return _onlyBounceFromEdges ? GetRandomPointOnEdgesOfRectangle() : GetRandomPointInRectangle();
    };
    if (keepouts.IsEmpty()) return Leg{draw(), std::numeric_limits<float>::infinity()};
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
        const float clearance =
            keepouts.Clearance(from, Handler::OverlayUIPointToScreenPoint(target), radius, bestClearance);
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
    return Leg{best, bestClearance};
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
