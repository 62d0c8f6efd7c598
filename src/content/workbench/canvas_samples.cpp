/*
 * Lays out a canvas of sample widgets with fixed values: a bar along the top, and a card at the
 * bottom with an icon strip, a note, a timer and buttons. AddCanvasSamples makes the canvas and
 * the card and passes each to a helper as the parent, so the helpers' layouts are relative to it.
 */
#include "content/workbench/canvas_samples.h"

#include "engine/canvas/scroll_view.h"
#include "platform/look/look.h"

namespace {

constexpr int kDepth = 10;
// The side of one grid cell; the icons are 80 wide, which leaves a gap of 16.
constexpr float kIconPitch = 96;

void AddTopBar(SceneObject& canvas) {
    Look::IconButton(canvas, "Restart", Layout::At(Anchor::kTopLeft, {104, -108}, Vector2(Look::kButtonSize)),
                     Icons::kRestart);
    Look::Title(canvas, "Title", Layout::At(Anchor::kTop, {0, -110}, {440, 120}), "Level 12");
    SceneObject& purse = Look::Pill(canvas, "Purse", Layout::At(Anchor::kTopRight, {-166, -110}, {260, 100})).Object();
    Look::Icon(purse, "Coin", Layout::At(Anchor::kLeft, {52, 0}, Vector2(76)), Icons::kCoin);
    // The left inset of 96 clears the coin, which ends at 52 + 38 = 90.
    Look::Label(purse, "Amount", Layout::Inset(96, 0, 20, 0), "1250");
    Look::ProgressBar(canvas, "Progress", Layout::At(Anchor::kTop, {0, -264}, {720, 80})).fillAmount = 0.55f;
}

void AddIconStrip(SceneObject& card) {
    using namespace Icons;
    const std::array icons{kCoin,    kGem,         kKey,   kStar,     kHand,         kPlayAd, kLock,
                           kSoundOn, kVibrationOn, kCheck, kSoftDot,  kSparkle,      kRing,   kBubble,
                           kDrop,    kClose,       kBack,  kSoundOff, kVibrationOff, kRestart};
    // The strip has two rows, so the list must stay even: a 21st icon would still give ten columns
    // and fall into a third row.
    const int columns = icons.size() / 2;
    const Layout layout = Layout::At(Anchor::kTop, {0, -130}, {920, 2 * kIconPitch});
    auto& view = Look::Panel(card, "Icons", layout, Palette::kTeal, 24).Object().Add<ScrollView>();
    view.horizontal = true;
    // Ten columns make the strip 960 wide in a panel of 920, so there is something to scroll.
    view.content = AddElement(view.Object(), "Strip", Layout::Centered(Vector2(columns, 2) * kIconPitch));
    for (int i = 0; i < std::ssize(icons); ++i) {
        // The halves aim at cell centres, and y is negative because rows go down from the top
        // left. Icon 13 is in column 3, row 1, at (336, -144).
        const Vector2 offset = Vector2(i % columns + 0.5f, -(i / columns) - 0.5f) * kIconPitch;
        Look::Icon(*view.content, icons[i], Layout::At(Anchor::kTopLeft, offset, Vector2(80)), icons[i]);
    }
}

}  // namespace

void AddCanvasSamples(SceneObject& root) {
    SceneObject& canvas = Look::AddCanvas(root, "CanvasSamples", kDepth).Object();
    AddTopBar(canvas);

    SceneObject& card = Look::Card(canvas, "Card", Layout::At(Anchor::kBottom, {0, 330}, {1000, 560})).Object();
    AddIconStrip(card);
    Look::Label(card, "Note", Layout::Centered({760, 110}, {-70, -30}),
                "A long line wraps, and shrinks until it fits its box.");
    Image& timer =
        Look::Panel(card, "Timer", Layout::Centered(Vector2(100), {400, -30}), Palette::kCoral, Image::kRound);
    timer.fill = Image::Fill::Radial;
    timer.fillAmount = 0.7f;
    Look::WideButton(card, "Claim", Layout::At(Anchor::kBottom, {-200, 115}, {520, 140}), "Claim ×3", Palette::kGreen,
                     Icons::kPlayAd);
    Look::WideButton(card, "Next", Layout::At(Anchor::kBottom, {280, 115}, {360, 140}), "Next", Palette::kBlue);
}
