/*
 * Draws the house ads, a full-screen one and a banner strip, from one table of creatives.
 * FurnishFullScreenAd lays out the backdrop, the showcase, the countdown and the close button,
 * then hands the changing parts to an AdControls component. That component reads the ad's state in
 * LateUpdate and writes it to the screen, while the timing itself stays in FullScreenAd. Clicks
 * are passed on to the ad or to the banner's callback.
 */
#include "platform/views/house_ad_views.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/time/tween.h"
#include "platform/look/look.h"

namespace {

struct Creative {
    const char* picture;
    const char* headline;
    const char* line;
    Color backdrop;
    /// Turns for ever, where the others sway.
    bool spins = false;
};

constexpr Creative kCreatives[] = {
    {"services/ad_squeezer.svg", "Give It a Squeeze!", "Press it flat, to the last drop", Palette::kLilac},
    {"services/ad_spinner.svg", "Take It for a Spin!", "One flick and off it goes", Color::Hex(0xFFB3C1), true},
    {"services/ad_sander.svg", "Smooth Operator!", "Sand it down, just so", Palette::kPeach},
    {"services/ad_pop_it.svg", "Pop, Pop, Pop!", "Leave no bubble standing", Palette::kSky},
};

constexpr Vector2 kBannerSize{1080, 150};

const Creative& CreativeAt(int number) {
    // The remainder wraps any number into the table: with four creatives, 6 gives index 2.
    // std::size is unsigned, so a negative number is converted before the division and stays in
    // range too; -1 gives index 3.
    return kCreatives[number % std::size(kCreatives)];
}

Image& AddBackdrop(SceneObject& parent, const Layout& layout, const Creative& creative) {
    Image& backdrop = Look::Panel(parent, "Backdrop", layout, creative.backdrop.Lighter(0.5f));
    backdrop.bottomColor = creative.backdrop;
    return backdrop;
}

/// Says that this is an advertisement.
void AddAdTag(SceneObject& parent, const Layout& layout, float fontSize) {
    SceneObject& tag = Look::Panel(parent, "AdTag", layout, Palette::kInk, Image::kRound).Object();
    Look::Label(tag, "Label", Layout::Fill(), "Ad", fontSize).color = Palette::kWhite;
}

void MakeClickable(SceneObject& object, Action onClick) {
    Button& button = object.Add<Button>();
    button.sinks = false;
    button.Clicked.Subscribe(object, std::move(onClick));
}

void Spin(SceneObject& object, float secondsPerTurn) {
    // Linear easing keeps the speed even where one turn runs into the next. Unscaled, since game
    // time stands still under a full-screen ad.
    Tween::Turn(object, Math::kForward, -360, secondsPerTurn).Ease(Ease::Linear).Repeat().Unscaled();
}

void AddShowcase(SceneObject& canvas, const Creative& creative) {
    Spin(Look::Icon(canvas, "Rays", Layout::Centered({1500, 1500}), "services/rays.svg").Object(), 40);
    SceneObject& picture = Look::Icon(canvas, "Picture", Layout::Centered({780, 780}), creative.picture).Object();
    // Changes only the scale, so it can run alongside the spin or sway below, which changes only
    // the rotation.
    Tween::Scale(picture.SetLocalScale(0.6f), 1.0f, 0.5f).Ease(Ease::OutBack).Unscaled();
    if (creative.spins) {
        Spin(picture, 1.6f);
    } else {
        // Starting at -2.5 degrees and turning by 5 makes the picture sway evenly about upright,
        // from -2.5 to 2.5 and back.
        picture.SetLocalEulerAngles({0, 0, -2.5f});
        Tween::Turn(picture, Math::kForward, 5, 1.1f).Ease(Ease::InOutSine).PingPong().Unscaled();
    }
    // Anchored at shares of the height, so that they spread out on a tall screen.
    Look::Title(canvas, "Headline", Layout::At({0.5f, 0.72f}, {0, 120}, {1000, 150}), creative.headline, 108);
    Look::Label(canvas, "Line", Layout::At({0.5f, 0.28f}, {0, -120}, {960, 80}), creative.line, 58);
    Look::Title(canvas, "Brand", Layout::At({0.5f, 0.2f}, {0, -110}, {960, 110}), "Fiddlebox", 84).color =
        Palette::kYellow;
}

/// Keeps the countdown and the close button of a full-screen ad up to date.
class AdControls final : public Component {
public:
    // Set by the scene.
    Handle<FullScreenAd> Ad;
    Handle<Text> Status;
    Handle<Image> Progress;
    Handle<SceneObject> CloseButton;

private:
    // Fills in the controls at once, so that they do not first appear with an empty status or a
    // close button that is not due. The four handles must be set before this runs.
    void OnCreate() override { LateUpdate(); }

    void LateUpdate() override {
        // Rounded up, so that 0 appears only when the countdown has really ended: 4.2 seconds left
        // shows 5, and 0.1 still shows 1.
        const int seconds = static_cast<int>(std::ceil(Ad->SecondsLeft()));
        if (Ad->IsRewarded()) {
            Status->text = seconds > 0 ? fmt::format("Reward in {}", seconds) : "Reward earned!";
        } else {
            Status->text = seconds > 0 ? fmt::format("Close in {}", seconds) : "Thanks for watching!";
        }
        // Grows from 0 to 1 as time passes. With 2 of 5 seconds left it is 1 - 0.4 = 0.6.
        Progress->fillAmount = 1 - Ad->SecondsLeft() / Ad->CountdownSeconds();
        CloseButton->SetActive(Ad->CanClose());
        // Waits for the end of the countdown even though a rewarded ad shows its close button
        // earlier, because closing before then costs the player the reward.
        if (seconds == 0) Ad->WayOut = CloseButton;
    }
};

Vector2 AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::TopLeft:
        case AdPosition::TopCenter:
        case AdPosition::TopRight: return Anchor::kTop;
        case AdPosition::Centered: return Anchor::kCenter;
        // Takes the positions not named above. Left and right make no difference, as the strip is
        // always centred across the screen.
        default: return Anchor::kBottom;
    }
}

}  // namespace

void FurnishFullScreenAd(FullScreenAd& ad, int creativeNumber) {
    const Creative& creative = CreativeAt(creativeNumber);
    SceneObject& canvas = Look::AddCanvas(ad.Object(), "Canvas", SystemView::kDepth).Object();
    // The backdrop fills the canvas, so a tap outside the other controls counts as a click on the
    // ad. Capturing `ad` by reference relies on the canvas being built under the ad's own object.
    MakeClickable(AddBackdrop(canvas, Layout::Fill(), creative).Object(), [&ad] { ad.Click(); });
    AddShowcase(canvas, creative);
    AddAdTag(canvas, Layout::At(Anchor::kTopLeft, {110, -104}, {130, 76}), 46);

    SceneObject& pill = Look::Pill(canvas, "Countdown", Layout::At(Anchor::kTop, {0, -104}, {620, 124})).Object();
    const Layout closeLayout = Layout::At(Anchor::kTopRight, {-110, -104}, Vector2(Look::kButtonSize));
    Button& close = Look::IconButton(canvas, "AdClose", closeLayout, Icons::kClose);
    close.Clicked.Subscribe(ad, &FullScreenAd::Close);

    AdControls& controls = canvas.Add<AdControls>();
    controls.Ad = ad;
    // The close button is handed over as an object rather than a Button, because AdControls
    // switches it on and off as a whole and passes it on as the WayOut.
    controls.CloseButton = close.Object();
    controls.Progress = Look::Panel(pill, "Progress", Layout::Fill(12), Palette::kGreen.Lighter(0.3f), Image::kRound);
    controls.Status = Look::Label(pill, "Status", Layout::Fill(16), "", 52);
}

SceneObject& OpenHouseBanner(int creativeNumber, AdPosition position, Action onClick) {
    const Creative& creative = CreativeAt(creativeNumber);
    SceneObject& root = Scenes::Persistent().Root().AddChild("Banner");
    Build([&] {
        // kBannerDepth is below kDepth, which keeps the banner beneath dialogs and full-screen
        // ads.
        SceneObject& canvas = Look::AddCanvas(root, "Canvas", SystemView::kBannerDepth).Object();
        // It is as wide as the screen, so only its height on the screen can vary.
        const Vector2 anchor = AnchorOf(position);
        SceneObject& strip = AddBackdrop(canvas, {anchor, anchor, anchor, kBannerSize}, creative).Object();
        MakeClickable(strip, std::move(onClick));
        Look::Panel(strip, "Edge", Layout::At(Anchor::kTop, {0, -3}, {kBannerSize.x, 6}), Palette::kWhite);
        Look::Icon(strip, "Picture", Layout::At(Anchor::kLeft, {120, -3}, {130, 130}), creative.picture);
        // In plain ink, so that it is not taken for the level's own title just above.
        Look::Label(strip, "Headline", Layout::Centered({680, 76}, {20, 22}), creative.headline, 56);
        Look::Label(strip, "Line", Layout::Centered({680, 48}, {20, -40}), creative.line, 36);
        AddAdTag(strip, Layout::At(Anchor::kRight, {-84, -3}, {96, 56}), 34);
    });
    return root;
}
