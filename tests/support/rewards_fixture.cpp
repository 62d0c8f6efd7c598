/*
 * Gives tests a main scene of two blank games, one with rewarded items, and ways to tap its
 * objects, end ads and wait for praise. The constructor fills `_games`. A tap goes from a name to
 * an object, then through a camera to a screen point.
 */
#include "support/rewards_fixture.h"

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "platform/look/icons.h"
#include "services/maravex/ads/mx_ad_utility.h"

RewardsFixture::RewardsFixture() {
    auto withItems = BlankGame(kItemGame);
    // The capture copies the blank game's builder before the assignment replaces it, so the new
    // builder wraps the old one instead of calling itself.
    withItems.manager = [blank = withItems.manager](SceneObject& root) -> MiniGameManager& {
        MiniGameManager& game = blank(root);
        const auto model = [](SceneObject& object) -> SceneObject& { return object; };
        game._hasRewardedObjects = game.RewardedObjectsShowIs2D = game.RewardedObjectsShowIs3D = true;
        game.ObjectPrizeForSashimiWithMoney = kPrice;
        game.RewardedObjectNames = {"Item 1", "Item 2"};
        game.RewardedObjectSpritesHideable = {{Icons::kStar, Icons::kGem}};
        game.RewardedGameObjectsHideable = {{model, model}};
        return game;
    };
    _games = {BlankGame(MiniGameTypes::PopIt), withItems};
}

void RewardsFixture::TapObject(const std::string& name, Vector2 offset) {
    const SceneObject* object = Scenes::FindObject(name);
    ASSERT_TRUE(object) << name << " is not on show";
    TapObject(*object, offset);
}

void RewardsFixture::TapObject(const SceneObject& object, Vector2 offset) {
    const std::vector<Camera*> cameras = Camera::OnScreen();
    // Searches from the back, so where several cameras draw the object's layer, the last in the
    // list gives the point.
    const auto viewer = std::find_if(cameras.rbegin(), cameras.rend(), [&](const Camera* camera) {
        return Layers::Contains(camera->cullingMask, object.Layer());
    });
    ASSERT_NE(viewer, cameras.rend());
    Tap(Vector2((*viewer)->WorldToScreenPoint(object.Position())) + offset);
}

void RewardsFixture::EndAd(const std::string& placement, AdResult result) {
    MX_AdUtility::OnRewardedAdWatched.Raise("unit", placement, result);
}

int RewardsFixture::EventCount(const std::string& name) const {
    return static_cast<int>(std::ranges::count(Traced(Trace::Kind::Event), name));
}

Rect RewardsFixture::ShownPraise() {
    const auto shown = [] { return Scenes::FindObject("Success"); };
    EXPECT_TRUE(RunUntil(shown, 5)) << "no praise";
    // Looks again because the wait may have failed. That failure is not fatal, and the caller then
    // gets a default rectangle.
    return shown() ? ScreenRect(*shown()) : Rect{};
}
