/*
 * Registers a template maker with the host for five kinds of reward offer. When the host calls a
 * maker, it builds an inactive object with the game component and has it furnished either as a
 * flat card over the level or as a 3D showroom. Both ways gather their motion in one OfferClips:
 * the parts are built first and add tracks to its start, open and close clips, then Animate adds
 * sounds and end events and passes the clips to the game's animator. The parts are also stored in
 * the game's own fields, through which it reaches its buttons, picture and name.
 */
#include "content/common/effects.h"
#include "content/rewards/reward_kit.h"
#include "content/rewards/rewards.h"
#include "content/rewards/treasure.h"
#include "engine/app/screen.h"
#include "meta/reward_games/item_pop.h"
#include "meta/reward_games/level_light_keeper.h"

namespace Content::Rewards {
namespace {

constexpr float kStartSeconds = 0.8f;
constexpr float kWonSeconds = 2.2f;
constexpr float kLeaveSeconds = 0.25f;
// A won offer begins to shrink at 2.2 - 0.25 = 1.95 seconds, so that the shrinking ends together
// with the open clip.
constexpr float kLeaveTime = kWonSeconds - kLeaveSeconds;
constexpr float kItemSide = 1.75f;
const Vector3 kItemPosition{0, 1.05f, 0};

/// The three clips of an offer, which each of its parts adds its tracks to.
struct OfferClips {
    AnimationClip start{kStartSeconds};
    AnimationClip open{kWonSeconds};
    AnimationClip close{kLeaveSeconds};

    /// It pops in at `time` and leaves with the offer, or at `wonLeaveTime` when the item is won.
    void ComeAndGo(SceneObject& object, float time, float wonLeaveTime = kLeaveTime) {
        // The part begins at zero size, so it stays unseen until the start clip scales it up.
        object.SetLocalScale(0);
        start.Scale(object, PopIn(time));
        open.Scale(object, {{wonLeaveTime, 1}, {wonLeaveTime + kLeaveSeconds, 0, Ease::InBack}});
        close.Scale(object, {{0, 1}, {kLeaveSeconds, 0, Ease::InBack}});
    }
    /// It is only seen once the item is won, from `time` on.
    void Reveal(SceneObject& object, float time) {
        // The start and close clips get no track for this part, so a declined offer never shows
        // it. Growing takes 0.4 seconds, so `time` has to stay below 1.55 for the part to reach
        // full size before it leaves at 1.95.
        object.SetLocalScale(0);
        open.Scale(object,
                   {{time, 0}, {time + 0.4f, 1, Ease::OutBack}, {kLeaveTime, 1}, {kWonSeconds, 0, Ease::InBack}});
    }
};

// The game's dynamic type decides what the accepting button looks like: a sale shows a coin and a
// money text, while the others show a fixed label and the ad icon. Both buttons are stored in the
// game and take part in the clips.
void AddButtons(Sashimi& game, SceneObject& parent, const Layout& take, const Layout& decline, OfferClips& clips) {
    if (auto* sale = dynamic_cast<SashimiWithMoney*>(&game)) {
        game._rewardedButton = Look::WideButton(parent, "BuyButton", take, "", Palette::kOrange, Icons::kCoin);
        // The text is looked up by the child name Label, so this depends on WideButton using that
        // name.
        sale->_moneyText = game._rewardedButton->Object().Find("Label")->Require<Text>();
    } else {
        const char* label = dynamic_cast<MysteryBox*>(&game) ? "Open It!" : "Get It!";
        game._rewardedButton = Look::WideButton(parent, "ClaimButton", take, label, Palette::kGreen, Icons::kPlayAd);
    }
    game._noThanksButton = AddNoThanksButton(parent, decline);
    // A leave time of 0 makes the buttons shrink in the first 0.25 seconds of the open clip, while
    // the rest of the offer stays. They are gone before the verdict starts to grow in their place
    // at 0.4.
    clips.ComeAndGo(game._rewardedButton->Object(), 0.3f, 0);
    clips.ComeAndGo(game._noThanksButton->Object(), 0.45f, 0);

    // The verdict takes the anchor of the accepting button, is centred sideways and stands at the
    // mean height of the two buttons. On the card that is (282 + 104) / 2 = 193; in the showroom
    // both are at 310, and so is the verdict. This works because the two layouts share an anchor.
    Layout between = take;
    between.offset = {0, (take.offset.y + decline.offset.y) / 2};
    between.size = {760, 170};
    Text& verdict = Look::Title(parent, "Verdict", between, "It's Yours!", 120);
    verdict.color = Palette::kYellow;
    clips.Reveal(verdict.Object(), 0.4f);
}

// Call this last when furnishing: it hands the clips to the animator, and they are locals of the
// caller, so the tracks have to be in them by now.
void Animate(Sashimi& game, OfferClips& clips) {
    auto& relay = game.Object().Add<AnimEventTriggerDetector>();
    game._animEventTrigger = relay;
    clips.start.Call(0, Plays(SoundTypes::PlasmaBallCollectStar, 0.8f));
    // Winning and declining both end by sending Finish through the relay, each at the very end of
    // its clip, so the game gets the same event either way, after the offer has shrunk away.
    clips.open.Call(0.4f, Plays(SoundTypes::SuccessSound)).Call(kWonSeconds, relay.Sender("Finish"));
    clips.close.Call(kLeaveSeconds, relay.Sender("Finish"));
    game._animator = AddUnscaledAnimator(game.Object());
    // This state has no clip and comes first, so the offer rests until Start is triggered.
    game._animator->AddState("Hidden");
    game._animator->AddState("Start", clips.start).OnTrigger("Start");
    game._animator->AddState("Open", clips.open).OnTrigger("Open");
    game._animator->AddState("Close", clips.close).OnTrigger("Close");
}

// Twelve stars stand 30 degrees apart and fly out to 460 and 340 in turn, which gives the burst a
// jagged edge. Star 1, for example, ends at about (294, 170).
void AddStarBurst(SceneObject& parent, AnimationClip& open) {
    constexpr int kStars = 12;
    for (int index = 0; index < kStars; ++index) {
        // The cast comes before the division, since dividing two ints would give 0 for all the
        // stars.
        const float angle = Math::kTau * static_cast<float>(index) / kStars;
        const Vector3 reach = Vector3(std::cos(angle), std::sin(angle), 0) * (index % 2 ? 340.0f : 460.0f);
        SceneObject& star =
            Look::Icon(parent, "Star", Layout::Centered({90, 90}), Icons::kStar).Object().SetLocalScale(0);
        // A star sets out from 0.3 of its reach while its scale is still zero, and is back at zero
        // at 1.3 seconds, just as it arrives, so neither end of the flight is seen.
        open.Position(star, {{0.2f, reach * 0.3f}, {1.3f, reach, Ease::OutQuart}})
            .Scale(star, {{0.2f, 0}, {0.35f, 1}, {0.9f, 1}, {1.3f, 0}})
            .Rotation(star, Spin(0, 200, 0.2f, 1.3f, Ease::OutQuad));
    }
}

/// Shrinks the card on a screen too short to hold it, with the ribbon that stands above it, below the top bar.
class FitBelowBar : public Component {
public:
    // Public because FurnishCard lays out the card with these two numbers. The fit is right only
    // while the card and the sum in Fit use the same ones.
    static constexpr float kCardHeight = 1110;
    static constexpr float kCardRaise = 10;

protected:
    void OnCreate() override {
        Screen::Resized.Subscribe(*this, [this] { Fit(); });
    }
    // The scale is also worked out on enabling, so a card is fitted even if no resize has come
    // before it is shown.
    void OnEnable() override { Fit(); }

private:
    void Fit() {
        /// Game pixels from the top of the screen to below the money, and from the card's top to the ribbon's.
        constexpr float kBarBottom = 175;
        constexpr float kRibbonOverhang = 35;
        // This is the space from the card's centre up to the bar, and the card with its ribbon
        // needs 1110 / 2 + 35 = 590 of it. A screen 1920 high leaves 775, so the scale stays 1;
        // one 1400 high leaves 515, which gives about 0.87. The card starts to shrink below a
        // height of 1550.
        const float room = Screen::Height() / 2 - kCardRaise - kBarBottom;
        Object().SetLocalScale(std::min(1.0f, room / (kCardHeight / 2 + kRibbonOverhang)));
    }
};

/// A card with the item's picture, over the level.
void FurnishCard(Sashimi& game, const char* heading, Color hue) {
    game.Is2DGame = true;
    game._canvas = Look::AddCanvas(game.Object(), "Canvas", Depths::kRewardGame);
    SceneObject& dimmer = Look::Dimmer(game._canvas->Object()).Object();
    // The fit has an object of its own because the clips animate the card's scale and would
    // overwrite it there.
    SceneObject& fit = AddElement(game._canvas->Object(), "Fit");
    fit.Add<FitBelowBar>();
    SceneObject& card =
        Look::Card(fit, "Card", Layout::Centered({840, FitBelowBar::kCardHeight}, {0, FitBelowBar::kCardRaise}))
            .Object();
    SceneObject& window =
        Look::Panel(card, "Window", Layout::At(Anchor::kTop, {0, -330}, {760, 580}), hue, 40).Object();
    window.Require<Image>().bottomColor = hue.Lighter(0.5f);
    SceneObject& middle = AddElement(window, "Middle", Layout::Centered({500, 500}, {0, -46}));
    KeepTurning(Look::Icon(middle, "Rays", Layout::Fill(), "screens/rays.svg").Object(), {0, 0, -360}, 24);
    // The open clip scales this object while the picture inside rocks on its own animator, so the
    // two motions do not share a transform.
    SceneObject& bounce = AddElement(middle, "Bounce", Layout::Fill(30));
    game._changeableShowRewardedObjectImage = Look::Icon(bounce, "Picture", Layout::Fill(), "");
    KeepRocking(game._changeableShowRewardedObjectImage->Object(), {0, 0, 4}, 2.6f);
    game._changeableShowRewardedObjectName =
        Look::Label(card, "ItemName", Layout::At(Anchor::kTop, {0, -684}, {740, 100}), "", 76);
    AddBanner(card, heading, {0.5f, 0.945f});

    OfferClips clips;
    // The window, the ribbon and the buttons are below the card, so this one track brings them in
    // and out with it. The dimmer is outside the card and fades instead.
    clips.ComeAndGo(card, 0);
    clips.start.Value(OpacityOf(dimmer), {{0, 0}, {0.2f, 1}});
    clips.close.Value(OpacityOf(dimmer), {{0, 1}, {kLeaveSeconds, 0}});
    clips.open.Value(OpacityOf(dimmer), {{kLeaveTime, 1}, {kWonSeconds, 0}})
        .Scale(bounce, {{0, 1}, {0.2f, 0.8f}, {0.9f, 1.15f, Ease::OutElastic}});
    AddStarBurst(middle, clips.open);
    AddButtons(game, card, Layout::At(Anchor::kBottom, {0, 282}, {560, 150}),
               Layout::At(Anchor::kBottom, {0, 104}, {420, 132}), clips);
    Animate(game, clips);
}

// Fills the same picture and name fields that FurnishCard does, so the game can show its item in
// either kind of offer.
SceneObject& AddNamePlate(Sashimi& game, SceneObject& canvas) {
    SceneObject& plate = Look::Pill(canvas, "NamePlate", Layout::At({0.5f, 0.12f}, {0, 300}, {700, 124})).Object();
    game._changeableShowRewardedObjectImage =
        Look::Icon(plate, "Picture", Layout::At(Anchor::kLeft, {84, 0}, {108, 108}), "");
    game._changeableShowRewardedObjectName = Look::Label(plate, "ItemName", Layout::Inset(150, 8, 50, 8), "", 68);
    game._changeableShowRewardedObjectName->wrap = false;
    return plate;
}

// The parts are nested so that no two motions write to one transform: the gift holds the fixed yaw
// and scale, the shaken object fidgets on its own looping animator, and the box and lid follow the
// open clip.
void AddGift(SceneObject& stand, OfferClips& clips) {
    SceneObject& gift = stand.AddChild("Gift").SetLocalEulerAngles({0, -24, 0}).SetLocalScale(1.25f);
    SceneObject& shaken = gift.AddChild("Shaken");
    SceneObject& box = AddMesh(shaken, "Box", GiftBoxMesh()).Object();
    const Vector3 shut{0, kGiftHeight, 0};
    SceneObject& lid = AddMesh(shaken, "Lid", GiftLidMesh(), shut).Object();
    // In each 1.8 second round the gift rests until 0.9, tips from side to side until 1.45 and
    // hops 0.16 high, landing by 1.6. It ends as it began, so the loop has no jump.
    AnimationClip fidget(1.8f);
    fidget
        .Rotation(shaken,
                  {{0.9f, Vector3(0)}, {1, {0, 0, 6}}, {1.15f, {0, 0, -6}}, {1.3f, {0, 0, 4}}, {1.45f, Vector3(0)}})
        .Position(shaken,
                  {{0.9f, Vector3(0)}, {1.1f, {0, 0.16f, 0}, Ease::OutQuad}, {1.6f, Vector3(0), Ease::OutBounce}});
    AddUnscaledAnimator(shaken).AddState("Fidget", fidget.Loop());
    // At 0.25 seconds the box is squashed to 0.75 of its height and the lid sinks to 0.75 of its
    // own, so they stay together. Then the box springs up and vanishes by 0.5, while the lid flies
    // aside and shrinks to nothing by 0.9.
    clips.open
        .Stretch(box, {{0, Vector3(1)},
                       {0.25f, {1.15f, 0.75f, 1.15f}},
                       {0.33f, {0.9f, 1.15f, 0.9f}},
                       {0.5f, Vector3(0), Ease::InQuad}})
        .Position(lid, {{0, shut}, {0.25f, shut * 0.75f}, {0.9f, {1.1f, 2.2f, 0}, Ease::OutQuad}})
        .Rotation(lid, Spin(0, -150, 0.25f, 0.9f))
        .Scale(lid, {{0.65f, 1}, {0.9f, 0}});
}

/// The item itself, turning on a pedestal, or wrapped until it is won.
void FurnishShowroom(Sashimi& game, const char* heading, Color top, Color bottom) {
    game.Object().Add<LevelLightKeeper>();
    const StageSetup setup{
        .camera = {.target = {0, 0.42f, 0}, .distance = 8.2f, .pitch = 20}, .sunYaw = 32, .sunPitch = 46};
    const Showroom showroom = AddShowroom(game.Object(), setup, top, bottom);
    game._camera = showroom.camera;
    game._canvas = showroom.canvas;
    game._light = showroom.light;

    SceneObject& stand = showroom.world.AddChild("Stand");
    AddMesh(stand, "Pedestal", PedestalMesh()).Object().SetLocalScale(1.12f);
    // The stand pops in and out, the item spins or is revealed, the turntable rocks and the
    // showcase holds the fixed scale. Merging two of these objects would let one motion or scale
    // overwrite another.
    SceneObject& item = stand.AddChild("Item", kItemPosition);
    SceneObject& turntable = item.AddChild("Turntable");
    KeepRocking(turntable, {0, 38, 0}, 5);
    game._showcase = turntable.AddChild("Showcase").SetLocalScale(kItemSide);
    SceneObject& canvas = showroom.canvas.Object();
    SceneObject& plate = AddNamePlate(game, canvas);

    OfferClips clips;
    clips.ComeAndGo(stand, 0);
    clips.ComeAndGo(AddBanner(canvas, heading), 0.1f);
    // A mystery item and its name plate have tracks in the open clip alone, so neither gives the
    // prize away beforehand. The item starts to grow at 0.42, just before the box is gone at 0.5.
    // The gift needs no pop of its own, as it arrives with the stand.
    if (dynamic_cast<MysteryBox*>(&game)) {
        AddGift(stand, clips);
        clips.Reveal(item, 0.42f);
        clips.Reveal(plate, 0.6f);
    } else {
        clips.ComeAndGo(plate, 0.2f);
        // Two whole turns bring the item back to the angle it began at.
        clips.open.Rotation(item, {{0, Vector3(0)}, {1.2f, {0, 720, 0}, Ease::OutCubic}});
    }
    clips.open.Call(0.35f, Plays(Unscaled(AddConfetti(showroom.world, {0, 0.9f, -0.8f}, 2.6f))));
    // The buttons stand side by side here: the left one spans -490 to -70 and the right one -30 to
    // 490, which leaves a gap of 40.
    AddButtons(game, canvas, Layout::At(Anchor::kBottom, {230, 310}, {520, 160}),
               Layout::At(Anchor::kBottom, {-280, 310}, {420, 140}), clips);
    Animate(game, clips);
}

// `Game` has to derive from Sashimi, since furnishing takes the base class and finds the real type
// again with dynamic_cast.
template <class Game>
void AddOffer(MicroGameSystemManager& host, MicroGameTypes kind, std::function<void(Sashimi&)> furnish) {
    // The maker keeps its own copies of the kind and the furnisher, because it can be called after
    // AddOffer has returned.
    host._microGames.Add(kind, [kind, furnish = std::move(furnish)](SceneObject& root) -> MicroGameManager& {
        // The object is made inactive before the component is added, so the offer is not live
        // while its fields are still being filled.
        Game& game = root.SetName(EnumName(kind)).SetActive(false).template Add<Game>();
        game._microGameType = kind;
        furnish(game);
        return game;
    });
}

}  // namespace

void AddItemPops(MicroGameSystemManager& host) {
    using enum MicroGameTypes;
    using namespace Palette;
    AddOffer<Sashimi>(host, SashimiItemRW, [](Sashimi& game) { FurnishCard(game, "New Look!", kBlue); });
    AddOffer<SashimiWithMoney>(host, SashimiItemWithMoney,
                               [](Sashimi& game) { FurnishCard(game, "For Sale!", kViolet); });
    AddOffer<Sashimi>(host, SashimiCharacterRW,
                      [](Sashimi& game) { FurnishShowroom(game, "New Look!", kSky.Lighter(0.3f), kBlue); });
    AddOffer<SashimiWithMoney>(host, SashimiCharacterWithMoney, [](Sashimi& game) {
        FurnishShowroom(game, "For Sale!", kGreen.Lighter(0.55f), kTeal.Lighter(0.15f));
    });
    // The enumerators are in scope here, so the plain name means the kind, and the leading colons
    // are needed to name the class.
    AddOffer<::MysteryBox>(
        host, MysteryBox, [](Sashimi& game) { FurnishShowroom(game, "Mystery Gift!", kLilac.Lighter(0.3f), kViolet); });
}

}  // namespace Content::Rewards
