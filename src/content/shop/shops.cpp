/*
 * Builds both shops as closed scenes and connects them to one ShopMetaManager. AddShops calls
 * AddShop once per Theme; that sets up the showroom, light, camera and canvas, then AddWares
 * creates an island in the world and a card on the canvas for each ware, in the same order. Chest,
 * titles and welcome card follow. Meshes come from MeshCache by name, so islands of one theme
 * share one mesh. The camera must be set up before the canvas is given its reference to it.
 */
#include "content/shop/shops.h"

#include "content/common/effects.h"
#include "content/rewards/reward_kit.h"
#include "content/rewards/rewards.h"
#include "content/screens/dialog_kit.h"
#include "content/side_scenes/scenery.h"
#include "core/managers/game_data_manager.h"
#include "engine/base/random.h"
#include "engine/canvas/scroll_view.h"

namespace Content::Shop {

namespace {

using namespace ShopMeta;
using namespace Rewards;

// What sets one shop apart from the other. The name is shown to the player and is also part of
// object names and of the island's cache key, so it must differ between themes. The heaven flag
// picks the currency icon, the chest's look and whether there is a gem counter.
struct Theme {
    const char* name;
    bool heaven;
    Color skyTop;
    Color skyBottom;
    Color ground;
    Color rock;
    Color cloud;
    // A function rather than a list, so that a theme can be constexpr and the wares are built when
    // the shop is.
    std::vector<Ware> (*wares)();
};

constexpr Theme kHeaven{
    "Heaven",        true,       Color::Hex(0xBFE9FF), Color::Hex(0x5AB2FF), Color::Hex(0x8BE07A), Color::Hex(0xD9A273),
    Palette::kWhite, HeavenWares};
constexpr Theme kHell{"Hell",
                      false,
                      Color::Hex(0x5B2470),
                      Color::Hex(0xFF6A3D),
                      Color::Hex(0xB596D6),
                      Color::Hex(0x4A3560),
                      Color::Hex(0xC6CCE8),
                      HellWares};

/// The camera's area is hundreds of units across; the models are made at about one.
constexpr float kModelScale = 48;
// The camera's downward tilt in degrees. The chest's timer text is tilted by the same angle to
// face it.
constexpr float kPitch = 46;
constexpr float kCloseUpView = 36;
/// How far before an item the camera stands to show it above the cards.
constexpr float kStandBack = 372;
constexpr int kItemsPerTier = 3;
const Vector3 kCameraStart{-50, ShopMetaCamera::_yPos, -165};
// One place per ware, by index. Each row is symmetric about x = -50, for example (-122 + 22) / 2,
// which is also where the camera starts and the chest stands.
const std::array kItemPlaces{Vector3(-122, 0, 140), Vector3(22, 0, 140),   Vector3(-165, 0, 300),
                             Vector3(65, 0, 300),   Vector3(-130, 0, 490), Vector3(30, 0, 490)};
const Vector3 kChestPlace{-50, 0, 275};

const Vector2 kCardSize{270, 380};
// With cards 270 wide this leaves 22 between neighbours.
constexpr float kCardStep = 292;

MeshPtr IslandMesh(const Theme& theme) {
    // The key has to name everything the mesh depends on, here the theme; otherwise one shop would
    // get the other's colours.
    return MeshCache::Get(std::string("shop island ") + theme.name, [&] {
        Model model;
        Scenery::AddIsland(model, Vector2(1.15f), theme.ground, theme.rock);
        return model.Merged();
    });
}

MeshPtr WareMesh(const Ware& ware, bool epic) {
    // Gives keys such as "ware harp false". The shop is not part of the key, hence the need for
    // names that are unique across both lists.
    return MeshCache::Get(fmt::format("ware {} {}", ware.name, epic), [&] {
        Model model;
        // The epic form is the same model with a gold-coloured body; parts with a finish of their
        // own stay as they are. The ring is added around its foot.
        ware.build(model, epic ? Finish::Glossy(Color::Hex(0xFFC81F)) : ware.body);
        if (epic) model.Add(Shape::Torus(0.98f, 0.06f, 24, 6), Finish::Gold()).At({0, 0.03f, 0});
        return model.Merged();
    });
}

MaterialPtr CloudMaterial(const Theme& theme) {
    return Share(Material{.color = theme.cloud.Darker(0.12f), .emission = theme.cloud.Darker(0.52f)});
}

ShopMetaCloudParentBehaviour& AddCloudCover(SceneObject& item, const MaterialPtr& material) {
    SceneObject& cover = item.AddChild("Clouds");
    for (const Vector3& place :
         {Vector3(-20, 14, -20), Vector3(22, 16, -16), Vector3(-16, 22, 16), Vector3(18, 20, 20), Vector3(0, 38, 0)}) {
        // Turning each cloud by the sum of its offsets, for example -20 - 20 = -40 degrees, keeps
        // copies of one mesh from looking alike without any random numbers.
        AddMesh(cover, "Cloud", Scenery::CloudMesh(), place, material)
            .Object()
            .SetLocalEulerAngles({0, place.x + place.z, 0});
    }
    return cover.Add<ShopMetaCloudParentBehaviour>();
}

void AddOrbitingStars(SceneObject& epic) {
    // The five stars are merged into one mesh with its origin on the axis, so turning a single
    // object makes them circle the ware.
    const MeshPtr stars = MeshCache::Get("epic stars", [] {
        Model model;
        model.Add(Scenery::Star(0.19f), Finish::Glossy(Palette::kYellow.Lighter(0.4f)))
            .Turned({25, 0, 0})
            .At({0, 0, -1.05f})
            .Around(Axis::Y, 5);
        return model.Merged();
    });
    KeepTurning(AddTrinket(epic, "Stars", stars, {0, 0.9f, 0}, 1).Object(), {0, 360, 0}, 7);
}

void Animate(ShopMetaItemBehaviour& item, SceneObject& body) {
    constexpr float kSeconds = 1.3f, kChange = 0.45f;
    const Action sparkle = Plays(Unscaled(AddSparkles(item.Object(), {0, kModelScale, -kModelScale / 2},
                                                      kModelScale * 3, Palette::kYellow.Lighter(0.5f))));
    // Clips keep this callback, and with it a reference to the item, so the item must live as long
    // as its animator.
    const Action end = [&item] { item.EvolveAnimEnd(); };
    // Squashes the body flat at 0.25 s, stretches it tall at 0.45 s and lets it spring back by 1.3
    // s. Sparkles and sound start at the tallest point. Both evolutions share this clip and differ
    // in the number of turns and the calls added to it.
    const auto evolution = [&](float turns) {
        return AnimationClip(kSeconds)
            .Stretch(body, {{0, Vector3(1)},
                            {0.25f, {1.25f, 0.6f, 1.25f}},
                            {kChange, {0.8f, 1.4f, 0.8f}},
                            {kSeconds, Vector3(1), Ease::OutElastic}})
            .Rotation(body, {{0.2f, Vector3(0)}, {1, {0, 360 * turns, 0}, Ease::OutCubic}})
            .Call(kChange, sparkle)
            .Call(kChange, Plays(SoundTypes::PlasmaBallCollectStar));
    };
    item._animator = AddUnscaledAnimator(item.Object());
    item._animator->AddState("Idle");
    item._animator->AddState("Enable", AnimationClip(0.7f).Scale(body, PopIn(0, 0.7f))).OnTrigger("Enable");
    item._animator->AddState("Evolve1", evolution(1).Call(kSeconds, end)).OnTrigger("Evolve1");
    // Two turns in the same time as one. The extra call comes at 0.45 s, the moment of the
    // sparkles, and the end is reported at 1.3 s as in the first evolution.
    item._animator
        ->AddState("Evolve2", evolution(2).Call(kChange, [&item] { item.WaitForEvolve2Break(); }).Call(kSeconds, end))
        .OnTrigger("Evolve2");
}

ShopMetaItemBehaviour& AddItem(SceneObject& world, const Theme& theme, const Ware& ware, Vector3 place,
                               const MaterialPtr& clouds) {
    // Static, so the items of both shops share one grey material.
    static const MaterialPtr unpainted =
        Share(Material{.color = Color::Hex(0x77748C), .emission = Color::Hex(0x8C89A6)});
    auto& item = world.AddChild(std::string(ware.title) + " Item", place).Add<ShopMetaItemBehaviour>();
    // The scale of 48 sits on the island, not on the item. The body below inherits it and can use
    // model units, while the clouds hang on the item and have their offsets in world units.
    SceneObject& island = AddMesh(item.Object(), "Island", IslandMesh(theme)).Object().SetLocalScale(kModelScale);
    SceneObject& body = island.AddChild("Body");
    MeshRenderer& normal = AddMesh(body, "Normal", WareMesh(ware, false));
    item._normalObject = normal.Object();
    item._epicObject = AddMesh(body, "Epic", WareMesh(ware, true)).Object().SetLocalScale(1.12f);
    AddOrbitingStars(*item._epicObject);
    // The normal model alone is listed for the change between the grey and the plain material; the
    // epic one keeps its own.
    item._materialsToBeChanged = {normal};
    item._lockedMaterials = {unpainted};
    item._unlockedMaterials = {Materials::Plain()};
    item._cloudParent = AddCloudCover(item.Object(), clouds);
    Animate(item, body);
    return item;
}

/// Far below the islands, so that a pan has something to slide past.
void AddDistantClouds(SceneObject& world, const MaterialPtr& material) {
    // The fixed seed gives the same sky each time, and the same layout in both shops.
    Random random(7);
    for (int index = 0; index < 16; ++index) {
        // A grid of four by four with some scatter. Index 6 is column 2, row 1: x = -560 + 680 =
        // 120, give or take 90, and z = 110 + 210 = 320, give or take 50.
        const Vector3 place(-560 + 340 * (index % 4) + random.Range(-90.0f, 90.0f), -130,
                            110 + 210 * (index / 4) + random.Range(-50.0f, 50.0f));
        MeshRenderer& cloud = AddMesh(world, "DistantCloud", Scenery::CloudMesh(), place, material);
        cloud.castShadows = false;
        cloud.Object().SetLocalScale(Vector3(1, 0.7f, 1) * random.Range(7.0f, 12.0f));
    }
}

ShopMetaRewardedChestBehaviour& AddChest(SceneObject& world, const Theme& theme) {
    // The stand carries the scale, so everything below it, including the timer text, is placed in
    // model units.
    SceneObject& stand = world.AddChild("ChestStand", kChestPlace).SetLocalScale(kModelScale);
    auto& chest = stand.AddChild("Chest").Add<ShopMetaRewardedChestBehaviour>();
    FurnishMegaChest(chest, theme.heaven);
    AddMesh(chest.Object(), "Island", IslandMesh(theme)).Object().SetLocalScale(0.72f);
    chest._chestTimerBehaviour = chest.Object().Add<ChestTimerBehaviour>();
    chest._chestTimerBehaviour->text = AddWorldTitle(chest.Object(), "", {0, 0, -1.05f}, 0.32f);
    chest._chestTimerBehaviour->text->Object().SetLocalEulerAngles({kPitch, 0, 0});
    return chest;
}

WelcomeScreen& AddWelcome(SceneObject& canvas, const Theme& theme) {
    constexpr float kSeconds = 2.6f;
    SceneObject& card = Look::Card(canvas, "Welcome", Layout::Centered({840, 330}, {0, 200})).Object().SetActive(false);
    AddBanner(card, fmt::format("Welcome to {}!", theme.name), Anchor::kTop).SetLocalScale(1.4f);
    Dialog::AddMessage(card, "Buy cards to clear the clouds.\nDrag and pinch to look around.", 120);
    auto& welcome = card.Add<WelcomeScreen>();
    AnimationClip show(kSeconds);
    show.Scale(card, {{0, 0}, {0.3f, 1, Ease::OutBack}, {kSeconds - 0.2f, 1}, {kSeconds, 0, Ease::InBack}});
    // The state has no trigger and is the sole one, so showing the card comes down to activating
    // it. It grows in 0.3 s, holds until 2.4 s, shrinks to 0 by 2.6 s and then reports to the
    // screen.
    AddUnscaledAnimator(card).AddState("Show", show.Call(kSeconds, [&welcome] { welcome.OnAnimCompleted(); }));
    return welcome;
}

/// The in-game panel shows only the primary money.
void AddGemCounter(SceneObject& canvas) {
    SceneObject& pill = Look::Pill(canvas, "Gems", Layout::At(Anchor::kTopRight, {-166, -228}, {264, 100})).Object();
    Look::Icon(pill, "Gem", Layout::At(Anchor::kLeft, {52, 0}, {72, 72}), Icons::kGem);
    Text& amount = Look::Label(pill, "GemAmount", Layout::Inset(94, 0, 22, 0), "", 54);
    amount.wrap = false;
    // Both subscriptions below take a copy of this action, as the local one ends with the
    // function. The label is captured by reference and is also named as the subscriber.
    const Action refresh = [&amount] { amount.text = std::to_string(GameDataManager::SecondaryScore()); };
    GameDataManager::RealSecondaryScoreUpdated.Subscribe(amount, [refresh](int, bool, FeedbackType) { refresh(); });
    // The label starts empty and would stay so until the score next changed, so it is also filled
    // whenever a shop opens.
    ShopMetaManager::ShopOpened.Subscribe(amount, [refresh](ShopMetaMinigame&) { refresh(); });
}

SceneObject& AddCardRow(SceneObject& canvas, std::size_t cards) {
    auto& view =
        AddElement(canvas, "Cards", Layout::At(Anchor::kBottom, {0, 400}, {1080, kCardSize.y + 60})).Add<ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    // For six cards 6 * 292 + 30 = 1782, wider than the view of 1080, so the row can scroll. The
    // 30 is split into 15 at either end, which is where the cards' positions start.
    const Vector2 size(kCardStep * static_cast<float>(cards) + 30, kCardSize.y);
    view.content = AddElement(view.Object(), "Row", {Anchor::kLeft, Anchor::kLeft, Anchor::kLeft, size});
    return *view.content;
}

/// Buying one card of the first tier opens the rest of it; each of the second asks for one purchase more.
Prerequisite PrerequisiteOf(int index) {
    // Entries are by card index: how many purchases are needed, and from which tier. Card 3 needs
    // two of the first tier; card 5 needs two of the second, which means both 3 and 4.
    constexpr std::array<std::pair<int, Tier>, 6> kNeeds{
        {{0, Tier::Tier1}, {1, Tier::Tier1}, {1, Tier::Tier1}, {2, Tier::Tier1}, {3, Tier::Tier1}, {2, Tier::Tier2}}};
    return {PrerequisiteType::TierCount, kNeeds.at(index).first, kNeeds.at(index).second};
}

void AddWares(ShopMetaMinigame& shop, const Showroom& showroom, const Theme& theme) {
    const MaterialPtr clouds = CloudMaterial(theme);
    AddDistantClouds(showroom.world, clouds);
    const std::vector<Ware> wares = theme.wares();
    SceneObject& row = AddCardRow(showroom.canvas.Object(), wares.size());
    // Item and card are pushed in the same round, so equal indices in the shop's two lists belong
    // to the same ware. More than six wares would make the at() lookups throw.
    for (int index = 0; index < std::ssize(wares); ++index) {
        auto& item = AddItem(showroom.world, theme, wares[index], kItemPlaces.at(index), clouds);
        // Integer division: indices 0 to 2 give 0, and 3 to 5 give 1.
        item.Tier = static_cast<Tier>(index / kItemsPerTier);
        // The centre of the card's slot. The first is at 15 + 146 = 161, so the card begins at 26;
        // the last one ends 26 before the end of the row.
        const Layout place =
            Layout::At(Anchor::kLeft, {15 + kCardStep * (static_cast<float>(index) + 0.5f), 0}, kCardSize);
        auto& card = AddCard(row, place, wares[index], theme.heaven);
        card._prerequisites = {PrerequisiteOf(index)};
        // Added to the item's place, this keeps the camera at the same x and 372 nearer in z: for
        // the first item -232 instead of 140.
        const Vector3 standpoint(0, ShopMetaCamera::_yPos - ShopMetaCamera::kFlightHeight, -kStandBack);
        card.AnimationSequence = {kItemPlaces[index] + standpoint, kCloseUpView};
        shop._items.push_back(item);
        shop._cards.push_back(card);
    }
}

ShopMetaCamera& SetUpCamera(Camera& camera) {
    // Replaces the position that came with the stage setup.
    camera.Object().SetLocalPosition(kCameraStart);
    camera.castsPointerRays = false;
    camera.nearClip = 50;
    camera.farClip = 2500;
    auto& shopCamera = camera.Object().Add<ShopMetaCamera>();
    // At this depth the islands keep pace with the finger.
    shopCamera._movementDepth = 1;
    return shopCamera;
}

// The minigame class and the theme are passed separately, so the caller has to pair them
// correctly.
template <class Minigame>
ShopMetaMinigame& AddShop(SceneObject& parent, const Theme& theme) {
    // Deactivated before anything is added, so the whole shop is put together closed.
    auto& shop = parent.AddChild(std::string(theme.name) + "Shop").SetActive(false).template Add<Minigame>();
    const StageSetup setup{.camera = {.distance = 750, .pitch = kPitch, .fieldOfView = 54}, .sunYaw = 30};
    const Showroom showroom = AddShowroom(shop.Object(), setup, theme.skyTop, theme.skyBottom);
    shop._light = showroom.light;
    // The scene is hundreds of units deep, with the last islands at z = 490 and the camera
    // starting at -165, so the shadow distance is set to cover it.
    shop._light.UseCustomShadowDistance = true;
    shop._light.CustomShadowDistance = 1000;
    shop._shopMetaCamera = SetUpCamera(showroom.camera);

    SceneObject& canvas = showroom.canvas.Object();
    shop._canvas = Look::TouchArea(canvas).Add<ShopCanvas>();
    shop._canvas->_shopCamera = shop._shopMetaCamera;
    AddWares(shop, showroom, theme);
    shop._chest = AddChest(showroom.world, theme);
    Look::Title(canvas, "ShopName", Layout::At(Anchor::kTop, {0, -108}, {440, 120}), theme.name);
    // Hell's cards carry the gem icon and heaven's the coin, so the gem counter is needed in hell
    // alone.
    if (!theme.heaven) AddGemCounter(canvas);
    shop._canvas->_welcomeScreen = AddWelcome(canvas, theme);
    return shop;
}

}  // namespace

ShopMetaManager& AddShops(SceneObject& parent) {
    auto& manager = parent.AddChild("Shops").Add<ShopMetaManager>();
    manager._heavenShopMetaMiniGameManager = AddShop<HeavenShopMetaMinigame>(manager.Object(), kHeaven);
    manager._hellShopMetaMiniGameManager = AddShop<HellShopMetaMinigame>(manager.Object(), kHell);
    manager._shopMetaButtonsController = AddButtons(manager.Object());
    return manager;
}

}  // namespace Content::Shop
