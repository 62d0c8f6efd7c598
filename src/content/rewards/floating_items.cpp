#include "content/common/effects.h"
#include "content/rewards/reward_kit.h"
#include "content/rewards/rewards.h"
#include "content/rewards/treasure.h"
#include "engine/app/screen.h"
#include "engine/physics/collider.h"
#include "ui/overlays/bubbles.h"
#include "ui/overlays/key_slots_overlay_ui.h"

namespace Content::Rewards {
namespace {

/// Far from any level, so that nothing of one touches a bubble.
const Vector3 kCameraPosition{0, 300, 0};
/// A game pixel in world units, which makes a key's flight last about a second.
constexpr float kPixel = 1.0f / 960;
constexpr float kBubbleSide = 196 * kPixel;
constexpr float kSlotSide = 82 * kPixel;
constexpr float kKeySide = 130 * kPixel;
constexpr float kPopSeconds = 0.7f;
/// Game pixels from the top of the screen to where the bubbles appear: below the bar, and above where the finger plays.
constexpr float kStartFromTop = 470;
/// What the bubbles stay out of: the top bar with a game's own bar below it, the side buttons and the key slots, whose
/// columns end above the middle of the screen, where a bubble can go beside the pieces, and the banner.
constexpr Floating3DItemOverlayUIsHandler::Margins kCovered{
    .left = 190, .top = 330, .right = 190, .bottom = 170, .sidesDown = 600};

struct Drift {
    /// Game pixels to the right of the middle.
    float startX;
    float pixelsPerSecond;
};

Camera& AddOverlayCamera(SceneObject& parent) {
    Camera& camera = parent.AddChild("OverlayCamera").Add<Camera>();
    camera.depth = Depths::kFloatingItems;
    camera.clear = Camera::Clear::DepthOnly;
    camera.cullingMask = Layers::Mask(Layers::kUI);
    camera.orthographic = true;
    camera.keepsWidth = false;
    camera.castsPointerRays = true;
    const auto matchCanvas = [&camera] { camera.orthographicSize = Screen::Height() / 2 * kPixel; };
    matchCanvas();
    Screen::Resized.Subscribe(camera, matchCanvas);
    return camera;
}

template <class Overlay>
Overlay& AddOverlay(SceneObject& parent, OverlayTypes kind) {
    Overlay& overlay = parent.AddChild(EnumName(kind)).SetActive(false).template Add<Overlay>();
    overlay._type = kind;
    return overlay;
}

/// A bubble sets out from its overlay's origin.
void KeepAtStart(SceneObject& overlay, float x) {
    const auto place = [&overlay, x] {
        overlay.SetLocalPosition(Vector3(x, Screen::Height() / 2 - kStartFromTop, 0) * kPixel);
    };
    place();
    Screen::Resized.Subscribe(overlay, place);
}

/// Gives a bubble its film, collider and clips. Returns the part that bursts, which is 1 across.
SceneObject& FurnishBubble(BubbleElement& bubble, Drift drift, Action onBurst) {
    SceneObject& root = bubble.Object();
    KeepAtStart(*root.Parent(), drift.startX);
    bubble._speed = drift.pixelsPerSecond * kPixel;
    bubble._onlyBounceFromEdges = true;
    // Slow to set out, so that it is still high up while the player learns the game, and quicker across the middle.
    bubble._movementCurve = {{0, 0}, {0.25f, 0.05f}, {0.5f, 0.2f}, {0.75f, 0.55f}, {1, 1}};
    bubble._collider = root.Add<SphereCollider>(kBubbleSide / 2);
    bubble._collider->IsTrigger = true;
    bubble._colliders = {bubble._collider};

    SceneObject& body = root.AddChild("Size").SetLocalScale(kBubbleSide).AddChild("Body");
    AddSprite(body, "rewards/bubble.svg", {0, 0, 0.5f}, 1);
    ParticleSystem& spray = Unscaled(AddSparkles(root, {}, kBubbleSide * 1.5f));

    const Vector3 round(1), wide(1.05f, 0.95f, 1), tall(0.95f, 1.05f, 1), flat(1.18f, 0.82f, 1);
    AnimationClip pop(kPopSeconds);
    pop.Scale(body, {{0, 1}, {0.08f, 1.35f}, {0.09f, 0}})
        .Call(0, Plays(SoundTypes::PopIt, 1.4f))
        .Call(0.05f, Plays(spray));
    if (onBurst) pop.Call(kPopSeconds, std::move(onBurst));
    Animator& animator = AddUnscaledAnimator(root);
    animator.AddState("Appear", AnimationClip(0.4f).Scale(body, PopIn(0, 0.4f))).OnTrigger("Reset").Then("Float");
    animator.AddState("Float",
                      AnimationClip(2).Stretch(body, {{0, round}, {0.5f, wide}, {1.5f, tall}, {2, round}}).Loop());
    animator
        .AddState("Hit", AnimationClip(0.7f).Stretch(body, {{0, round}, {0.1f, flat}, {0.7f, round, Ease::OutElastic}}))
        .OnTrigger("Hit")
        .Then("Float");
    animator.AddState("Pop", pop).OnTrigger("Pop");
    bubble._animator = animator;
    return body;
}

void AddKeyBubble(SceneObject& parent) {
    auto& overlay =
        AddOverlay<Floating3DRewardedKeyBubbleOverlayUI>(parent, OverlayTypes::Floating3DRewardedKeyOverlayUI);
    auto& bubble = overlay.Object().AddChild("KeyBubble").SetActive(false).Add<Floating3DRewardedKeyBubbleUIElement>();
    overlay.Floating3DItemOverlayUiElement = bubble;
    bubble._keyObject =
        AddTrinket(FurnishBubble(bubble, {-270, 80}, {}), "Key", KeyMesh(), {}, kKeySide / kBubbleSide).Object();
    KeepRocking(*bubble._keyObject, {0, 30, 8}, 2.4f);
}

void AddMoneyBubble(SceneObject& parent, OverlayTypes kind, MeshPtr money, Drift drift) {
    auto& overlay = AddOverlay<Floating3DRewardedMoneyBubbleOverlayUI>(parent, kind);
    SceneObject& root = overlay.Object().AddChild("MoneyBubble").SetActive(false);
    auto& relay = root.Add<AnimEventTriggerDetector>();
    auto& bubble = root.Add<Floating3DRewardedMoneyBubbleUIElement>();
    overlay.Floating3DItemOverlayUiElement = bubble;
    bubble._moneyBubbleType = kind;
    bubble._animEventTriggerDetector = relay;
    SceneObject& body = FurnishBubble(bubble, drift, [&relay] { relay.OnAnimEventNonParam(); });
    KeepRocking(AddTrinket(body, "Money", std::move(money), {0, 0.11f, 0}, 0.52f).Object(), {0, 28, 0}, 2);
    AddWorldTitle(body, fmt::format("+{}", bubble.kAmount), {0, -0.22f, -0.5f}, 0.25f);
    AddSprite(body, Icons::kPlayAd, {0.33f, 0.33f, -0.5f}, 0.34f);
}

KeySlotRect3DOverlayUIElement& AddSlot(SceneObject& overlay, float fromTop) {
    auto& slot = overlay.AddChild("KeySlot").Add<KeySlotRect3DOverlayUIElement>();
    // Above the corner of the bubbles' rectangle, which is at the screen's edge.
    slot.Anchor = Anchor::kTopRight;
    slot.RectTransform = {Vector2(-82, kCovered.top - fromTop) * kPixel, Vector2(kSlotSide)};
    AddSprite(slot.Object(), "rewards/key_slot.svg", {0, 0, 0.2f}, kSlotSide);
    SceneObject& key = slot.Object().AddChild("Filled").SetActive(false);
    AddSprite(key, "rewards/key_slot_filled.svg", {0, 0, 0.1f}, kSlotSide * 1.06f);
    AnimationClip land(0.5f);
    land.Scale(key, {{0, 1.9f}, {0.5f, 1, Ease::OutElastic}});
    AddUnscaledAnimator(key).AddState("Land", land);
    slot._activeKey = key;
    return slot;
}

void AddKeySlots(SceneObject& parent) {
    auto& overlay = AddOverlay<KeySlotsRect3DOverlayUI>(parent, OverlayTypes::KeySlotsRect3DOverlayUI);
    // A column beside the bar's end, which mirrors the switches on the left.
    for (const float fromTop : {226.0f, 318.0f, 410.0f})
        overlay._keySlots.push_back(AddSlot(overlay.Object(), fromTop));
    overlay._movingKey = AddTrinket(overlay.Object(), "MovingKey", KeyMesh(), {}, kKeySide).Object().SetActive(false);
}

}  // namespace

Floating3DItemOverlayUIsHandler& AddFloatingItems(SceneObject& screens) {
    SceneObject& root = screens.AddChild("FloatingItems", kCameraPosition).SetLayer(Layers::kUI);
    auto& handler = root.Add<Floating3DItemOverlayUIsHandler>();
    handler._camera = AddOverlayCamera(root);
    handler._covered = kCovered;
    SceneObject& plane = root.AddChild("Overlays", Math::kForward);
    handler._overlaysParent = plane;
    AddKeySlots(plane);
    AddKeyBubble(plane);
    AddMoneyBubble(plane, OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI, CoinMesh(), {280, 60});
    AddMoneyBubble(plane, OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI, GemMesh(), {70, 55});
    return handler;
}

}  // namespace Content::Rewards
