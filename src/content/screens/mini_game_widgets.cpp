#include "content/screens/mini_game_widgets.h"

#include "content/screens/screen_kit.h"
#include "core/framework/bar_reading.h"
#include "core/framework/touch_hint.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace Content {
namespace {

constexpr Color kFilling = Color::Hex(0xFFB224);

/// The part of the track between two shares of its length, and `extra` pixels more.
Layout Span(float from, float to, Vector2 extra = {}) {
    return {.anchorMin = {from, 0}, .anchorMax = {to, 1}, .size = extra};
}

/// Two posts and a tick, drawn over the fill, so that the zone can be told without its colour. Each post covers the
/// fills that read as its end's number, so a fill that touches the first is safe and one beyond the second is not.
SceneObject& MarkSafeZone(SceneObject& track, const BarReading::Zone& zone) {
    constexpr float kPercent = 0.01f;
    for (const auto& [from, to] :
         {std::pair{zone.DrawnFrom(), zone.DrawnFrom() + kPercent}, {zone.DrawnTo() - kPercent, zone.DrawnTo()}})
        Look::Panel(track, "Post", Span(from, to, {0, 14}), Palette::kInk, Image::kRound);
    const Layout below = Layout::At({(zone.from + zone.to) / 2, 0}, {0, -44}, {62, 62});
    SceneObject& badge = Look::Pill(track, "Badge", below, Palette::kGreen).Object();
    Look::Icon(badge, "Tick", Layout::Fill(11), Icons::kCheck, Palette::kInk);
    return badge;
}

/// Keeps a mark at the end of the fill, which inside the zone is green on green.
class FillEnd : public Component {
public:
    Handle<Image> fill;

protected:
    void LateUpdate() override {
        auto& place = Object().Require<RectTransform>();
        place.anchorMin.x = place.anchorMax.x = fill->fillAmount;
        Object().Require<Image>().SetEnabled(fill->fillAmount > 0);
    }
};

}  // namespace

CanvasBarBehaviour& AddSafeZoneBar(SceneObject& canvas, float safeFrom, float safeTo) {
    SceneObject& root = Look::Pill(canvas, "Bar", Layout::At(Anchor::kTop, {0, -266}, {720, 84})).Object();
    root.Add<KeptClearOfBubbles>();
    SceneObject& track =
        Look::Panel(root, "Track", Layout::Fill(14), Palette::kLilac.Lighter(0.7f), Image::kRound).Object();
    const BarReading::Zone zone{safeFrom, safeTo};
    Look::Panel(track, "SafeZone", Span(zone.DrawnFrom(), zone.DrawnTo()), Palette::kGreen.Lighter(0.45f));
    Image& fill = Look::Panel(track, "Fill", Layout::Fill(), kFilling, Image::kRound);
    fill.fillAmount = 0;
    SceneObject& badge = MarkSafeZone(track, zone);
    // Inside the fill, so that it never reaches a post before the fill does.
    Layout end = Span(0, 0, {12, 30});
    end.pivot.x = 1;
    Look::Panel(track, "FillEnd", end, Palette::kWhite, Image::kRound).Object().Add<FillEnd>().fill = fill;

    const auto tinted = [&](float seconds, Color color) {
        return AnimationClip(seconds).Tint([&fill](Color tint) { fill.color = tint; }, {{0, color}});
    };
    const Keyframes<Vector3> shake{{0, {16, 0, 0}}, {0.5f, {0, 0, 0}, Ease::OutElastic}};
    const Keyframes<float> pulse{{0, 1}, {0.2f, 1.35f}, {0.4f, 1}};
    Animator& animator = root.Add<Animator>();
    animator.AddState("Filling", tinted(0, kFilling).Scale(badge, {{0, 1}}).Position(root, {{0, {}}}))
        .When("Green", false)
        .When("Red", false);
    animator.AddState("Green", tinted(0.4f, Palette::kGreen).Scale(badge, pulse).Loop()).When("Green", true);
    animator.AddState("Red", tinted(0.5f, Palette::kCoral).Scale(badge, {{0, 1}}).Position(root, shake))
        .When("Red", true);

    auto& bar = root.Add<CanvasBarBehaviour>();
    bar.FillBar = fill;
    bar.AmountText = Look::Label(track, "Amount", Layout::At(Anchor::kLeft, {90, 0}, {150, 56}), "0%", 42);
    bar.Animator = animator;
    bar._correctStartPercentage = safeFrom;
    bar._correctEndPercentage = safeTo;
    return bar;
}

BarElements AddCountingBar(SceneObject& canvas, std::string label) {
    Image& fill = Look::ProgressBar(canvas, "Bar", Layout::At(Anchor::kTop, {0, -266}, {720, 84}), kFilling);
    SceneObject& root = *fill.Object().Parent()->Parent();
    root.Add<KeptClearOfBubbles>();
    Animator& animator = root.Add<Animator>();
    animator.AddState("Still");
    animator.AddState("Pulse", AnimationClip(0.25f).Scale(root, {{0, 1.07f}, {0.25f, 1, Ease::OutBack}}))
        .OnTrigger("Pulse");
    return {animator, Look::Label(root, "Amount", Layout::Centered({200, 56}), std::move(label), 42), fill};
}

EasyTutorialHandler& AddTutorial(SceneObject& parent, Handle<Camera> camera, const std::vector<HandPhase>& phases) {
    SceneObject& root = parent.AddChild("Tutorial");
    auto& tutorial = root.Add<EasyTutorialHandler>();
    for (const HandPhase& phase : phases) {
        tutorial._tutorialPhases.push_back({camera, phase.action, root.AddChild("From", phase.from),
                                            root.AddChild("To", phase.to.value_or(phase.from)), phase.loop,
                                            phase.seconds});
    }
    return tutorial;
}

TouchHint& AddTouchHint(MiniGameSceneBridgingManager& bridge, const std::vector<HandPhase>& phases) {
    return AddTutorial(bridge.Object(), bridge.Camera, phases).Object().Add<TouchHint>();
}

TouchHint& AddTouchHint(MiniGameSceneBridgingManager& bridge, const HandPhase& phase) {
    return AddTouchHint(bridge, std::vector{phase});
}

}  // namespace Content
