/*
 * Builds the room in which the player spends keys to open nine chests on three stairs.
 * AddChestRoom makes the room inactive, sets up its stage and camera, fills the stairs and then
 * hands the keys and buttons to the manager. Each chest gets its parts and two clips, closed and
 * open, which an animator switches on a trigger; the open clip reports back through an event
 * relay. The animators and sparkles run on unscaled time. FurnishMegaChest offers the same
 * dressing for a chest made elsewhere.
 */
#include "content/common/effects.h"
#include "content/common/framing.h"
#include "content/rewards/reward_kit.h"
#include "content/rewards/rewards.h"
#include "content/rewards/treasure.h"
#include "engine/geometry/model.h"
#include "engine/physics/collider.h"
#include "meta/chest_room/chest_room_manager.h"

namespace Content::Rewards {
namespace {

/// Far from any level, whose time runs again while the room closes.
const Vector3 kRoomPosition{0, -300, 0};
// Both the number of stairs and the chests on each, so it gives nine in all.
constexpr int kSide = 3;
constexpr float kColumnStep = 1.25f;
/// From one stair to the next.
const Vector3 kRowStep{0, 0.85f, 1.3f};
// The camera's pitch, also given to the prizes and the badges, so that their text faces the camera
// squarely.
constexpr float kPitch = 24;
// The length of the opening clip, and also the time at which the prize comes to rest.
constexpr float kOpenSeconds = 0.9f;
// The keys and both buttons share this row and overlap there, so they can't all be shown at once.
constexpr float kBottomRowY = 300;
/// Where the amount settles: over the open chest, high enough that the open lid of the chest in front leaves it seen.
constexpr Vector3 kPrizeRest{0, 0.95f, -0.62f};
/// The level's number stays in the bar above the room, so its heading comes lower on a wide screen than elsewhere, and
/// where it always was on a 9:16 one: 298 game pixels from the top there, 243 at 3:4 and 367 at 9:21.
constexpr Vector2 kHeadingAnchor{0.5f, 0.885f};
constexpr Vector2 kHeadingOffset{0, -78};
/// A little left of the shelves' middle, so that they stand clear of the side buttons.
constexpr Vector3 kCameraTarget{-0.2f, 0.95f, 1};
/// Wide enough for the shelves to leave the side buttons and the keys room on every shape of screen.
constexpr FieldsOfView kFieldsOfView{.squat = 27, .usual = 29, .tall = 29};

constexpr ChestStyle kWooden{"wooden", Color::Hex(0xC9682E), Color::Hex(0xFFD23F)};
constexpr ChestStyle kMega{"mega", Color::Hex(0xFF4D7D), Color::Hex(0xFFE27A)};

MeshPtr StairsMesh() {
    return MeshCache::Get("chest stairs", [] {
        Model model;
        for (int row = 0; row < kSide; ++row) {
            const Vector3 top = kRowStep * static_cast<float>(row);
            // The upper stairs are 1.2 high though each rises by only 0.85, so their fronts go
            // down behind the stair below and leave no gap.
            const float height = row == 0 ? 0.42f : 1.2f;
            model.Add(Shape::RoundedBox({3.9f, height, 1.3f}, 0.08f), Finish::Rubber(Color::Hex(0x7B58E8)))
                .At(top - Vector3(0, height / 2 + 0.05f, 0));
            model.Add(Shape::RoundedBox({4.02f, 0.14f, 1.4f}, 0.06f), Finish::Rubber(Color::Hex(0xFFFFFF)))
                .At(top - Vector3(0, 0.07f, 0));
            // Seven stars have six gaps of 0.565 between them and run from x = -1.695 to 1.695
            // along the stair's front.
            model.Add(Shape::Extrude(Outlines::Star(0.085f, 0.045f), 0.06f, 0), Finish::Glossy(Palette::kYellow))
                .At(top + Vector3(-1.5f * kColumnStep + 0.18f, -0.3f, -0.65f))
                .Repeated(7, {(3 * kColumnStep - 0.36f) / 6, 0, 0});
        }
        return model.Merged();
    });
}

/// The amount and its currency, which rise out of the open chest.
SceneObject& AddPrize(BaseChestBehaviour& chest) {
    SceneObject& prize = chest.Object().AddChild("Prize").SetLocalEulerAngles({kPitch, 0, 0});
    // The text starts empty; the chest keeps a reference to it and so can fill in the amount.
    chest._moneyAmountText = AddWorldTitle(prize, "", {0.14f, 0, 0}, 0.33f);
    AddSprite(prize, chest._isPrimaryScore ? Icons::kCoin : Icons::kGem, {-0.37f, 0, 0}, 0.3f);
    return prize;
}

/// Returns the part that squashes and bounces.
SceneObject& FurnishChest(BaseChestBehaviour& chest, const ChestStyle& style, AnimationClip& closed,
                          AnimationClip& open) {
    SceneObject& root = chest.Object();
    // The collider is on the chest's root and not on the body, so the area to tap keeps its size
    // while the body squashes.
    root.Add<BoxCollider>(Vector3(1.15f, 0.85f, 0.9f), Vector3(0, 0.4f, 0)).IsTrigger = true;
    SceneObject& body = AddMesh(root, "Body", ChestBodyMesh(style)).Object();
    // The lid is a child of the body, so it squashes along with it, and its origin is the hinge,
    // so a plain rotation swings it open.
    SceneObject& lid = AddMesh(body, "Lid", ChestLidMesh(style), kChestHinge).Object();
    SceneObject& hoard = AddTrinket(body, "Hoard", HoardMesh(chest._isPrimaryScore), {0, 0.44f, 0}, 1).Object();
    SceneObject& prize = AddPrize(chest);
    ParticleSystem& sparkles = Unscaled(AddSparkles(root, {0, 0.7f, -0.3f}, 1.5f, Palette::kYellow.Lighter(0.5f)));
    auto& relay = root.Add<AnimEventTriggerDetector>();
    chest._animEventTriggerDetector = relay;

    // These tracks put back what the open clip changes, so a chest that returns to this state is
    // shut and hides its hoard and prize.
    closed.Stretch(body, {{0, Vector3(1)}})
        .Rotation(lid, {{0, Vector3(0)}})
        .Active(hoard, {{0, false}})
        .Active(prize, {{0, false}});
    // The body ducks by 0.1, shoots up by 0.22 and settles by 0.8, while the lid swings from 0.12
    // to 0.42 and the hoard appears at 0.15, as the lid begins to lift. The body's rotation is
    // held at zero because a tap can come in the middle of a fidget. "Opened" is sent at 0.5,
    // before the prize has settled at 0.9.
    open.Stretch(body, {{0, Vector3(1)},
                        {0.1f, {1.16f, 0.76f, 1.1f}},
                        {0.22f, {0.9f, 1.2f, 0.95f}},
                        {0.8f, Vector3(1), Ease::OutElastic}})
        .Rotation(body, {{0, Vector3(0)}})
        .Rotation(lid, {{0.12f, Vector3(0)}, {0.42f, {112, 0, 0}, Ease::OutBack}})
        .Active(hoard, {{0, false}, {0.15f, true}})
        .Active(prize, {{0, true}})
        .Scale(prize, PopIn(0.2f, 0.35f))
        .Position(prize, {{0.2f, {0, 0.6f, -0.5f}},
                          {0.5f, {0, 1.25f, -0.6f}, Ease::OutQuad},
                          {kOpenSeconds, kPrizeRest, Ease::OutBounce}})
        .Call(0, Plays(SoundTypes::PopIt, 0.7f))
        .Call(0.18f, Plays(sparkles))
        .Call(0.18f, Plays(SoundTypes::PlasmaBallCollectStar))
        .Call(0.5f, relay.Sender("Opened"));
    return body;
}

void DressChest(BaseChestBehaviour& chest, const ChestStyle& style, bool paysCoins, float fidgetTime) {
    // The fidget takes 0.4 seconds and must end within this loop. The last chest in the room
    // starts at 3.12 and is done at 3.52.
    constexpr float kIdleSeconds = 4;
    // Must be set before FurnishChest, which picks the hoard and the prize's icon by it.
    chest._isPrimaryScore = paysCoins;
    AnimationClip closed(kIdleSeconds), open(kOpenSeconds);
    SceneObject& body = FurnishChest(chest, style, closed, open);
    closed.Rotation(body, {{fidgetTime, Vector3(0)},
                           {fidgetTime + 0.1f, {0, 0, 5}},
                           {fidgetTime + 0.25f, {0, 0, -4}},
                           {fidgetTime + 0.4f, Vector3(0)}});
    // What the chest itself answers decides on the badge, the name and the larger size; the style
    // passed in sets only the looks.
    if (chest.IsRewarded()) {
        chest.Object().SetName("MegaChest").SetLocalScale(1.1f);
        // On the front of the lid, and inside its outline.
        SceneObject& badge = chest.Object().AddChild("Badge", {0, 0.6f, -0.4f}).SetLocalEulerAngles({kPitch, 0, 0});
        AddSprite(badge, Icons::kPlayAd, {-0.28f, 0, 0}, 0.2f);
        AddWorldTitle(badge, "MEGA", {0.1f, 0, 0}, 0.16f).color = Palette::kYellow;
        // The badge shows just while the chest is shut, as it would otherwise hang in front of the
        // open lid.
        closed.Active(badge, {{0, true}});
        open.Active(badge, {{0, false}});
    }
    // The clips are local and get their last tracks above, so the states are added only now.
    chest._animator = AddUnscaledAnimator(chest.Object());
    chest._animator->AddState("Closed", closed.Loop());
    chest._animator->AddState("Open", open).OnTrigger("Open");
}

template <class Chest>
Chest& AddChest(SceneObject& parent, const ChestStyle& style, bool paysCoins, float fidgetTime) {
    Chest& chest = parent.AddChild("Chest").template Add<Chest>();
    DressChest(chest, style, paysCoins, fidgetTime);
    return chest;
}

void AddChests(ChestOpeningMetaMiniGameManager& room, SceneObject& world) {
    AddMesh(world, "Stairs", StairsMesh()).castShadows = false;
    for (int index = 0; index < kSide * kSide; ++index) {
        // The remainder gives the column and the quotient the stair: index 5 is column 2 on stair
        // 1, at (1.25, 0.85, 1.18).
        const Vector3 place =
            Vector3((index % kSide - 1) * kColumnStep, 0, -0.12f) + kRowStep * static_cast<float>(index / kSide);
        SceneObject& slot = world.AddChild("Slot", place);
        room._chestParents.push_back(slot);
        // Each chest fidgets 0.39 seconds after the one before, so a ripple runs over the shelves.
        const float fidgetTime = 0.39f * index;
        // The first place, at the left of the lowest stair, holds the one rewarded chest. Parents
        // and chests are pushed in the same order, so an index means the same place in both lists.
        if (index == 0) {
            room._chests.push_back(AddChest<RewardedChestBehaviour>(slot, kMega, true, fidgetTime));
        } else {
            // Coins, which the top bar counts and the player can spend.
            room._chests.push_back(AddChest<ChestBehaviour>(slot, kWooden, true, fidgetTime));
        }
    }
}

KeyBehaviour& AddKey(SceneObject& canvas, float x) {
    SceneObject& holder = AddElement(canvas, "RoomKey", Layout::At(Anchor::kBottom, {x, kBottomRowY}, {170, 170}));
    // The animator is on the holder but scales only this disc, so the holder keeps its size and
    // place when the key shrinks to nothing.
    SceneObject& disc = Look::Pill(holder, "Disc", Layout::Fill()).Object();
    Look::Icon(disc, "Icon", Layout::Fill(24), Icons::kKey);
    auto& key = holder.Add<KeyBehaviour>();
    key._animator = AddUnscaledAnimator(holder);
    key._animator->AddState("Ready", AnimationClip(0.35f).Scale(disc, PopIn(0, 0.35f))).OnTrigger("Reset");
    key._animator->AddState("Used", AnimationClip(0.2f).Scale(disc, {{0, 1}, {0.2f, 0, Ease::InBack}}))
        .OnTrigger("Use");
    return key;
}

Button& PoppingIn(Button& button) {
    AddUnscaledAnimator(button.Object()).AddState("Appear", AnimationClip(0.6f).Scale(button.Object(), PopIn(0.3f)));
    return button;
}

}  // namespace

void FurnishMegaChest(BaseChestBehaviour& chest, bool paysCoins) {
    // A fidget time of 0 starts the wiggle at once in each loop.
    DressChest(chest, kMega, paysCoins, 0);
}

ChestRoom& AddChestRoom(SceneObject& root) {
    SceneObject& object = root.AddChild("ChestRoom").SetActive(false);
    auto& room = object.Add<ChestOpeningMetaMiniGameManager>();
    const StageSetup setup{.camera = {.target = kCameraTarget, .distance = 18.6f, .pitch = kPitch, .fieldOfView = 24},
                           .sunYaw = 28,
                           .sunPitch = 44};
    const Showroom showroom = AddShowroom(object, setup, Color::Hex(0xFFE3B0), Color::Hex(0xFFA98A));
    // The chests are added below as children of this world, so their places stay relative to the
    // stairs wherever the room is.
    showroom.world.SetLocalPosition(kRoomPosition);
    room._light = showroom.light;
    FrameByShape(showroom.camera, kFieldsOfView);
    AddChests(room, showroom.world);

    SceneObject& canvas = showroom.canvas.Object();
    AddBanner(canvas, "Pick a Chest!", kHeadingAnchor, kHeadingOffset);
    // Listed from right to left, so the first key in the manager's list is the rightmost.
    for (const float x : {200.0f, 0.0f, -200.0f}) room._keyBehaviours.push_back(AddKey(canvas, x));
    room._noThanksButton =
        PoppingIn(AddNoThanksButton(canvas, Layout::At(Anchor::kBottom, {-300, kBottomRowY}, {380, 140})));
    room._watchRewardedButton = PoppingIn(Look::WideButton(canvas, "MoreKeysButton",
                                                           Layout::At(Anchor::kBottom, {210, kBottomRowY}, {560, 160}),
                                                           "3 More Keys", Palette::kGreen, Icons::kPlayAd));
    return room;
}

}  // namespace Content::Rewards
