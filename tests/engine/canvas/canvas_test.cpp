/*
 * These tests build small canvases in code and check where elements lie, which object a finger
 * reaches and what is painted. Fingers are fed into the input and take effect as frames run.
 * Layout is checked by screen rectangles, pointer handling by clicks and recorded events, and
 * painting by the bounds or number of the batches. Positions are in game pixels, with y pointing
 * up.
 */
#include "content/workbench/canvas_samples.h"
#include "engine/app/screen.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatch.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "platform/look/look.h"
#include "support/engine_fixture.h"

namespace {

const Vector2 kMiddle{540, 960};

struct Recorder : Component, PointerHandler {
    void OnPointerDown(const PointerEventData&) override { events += "down "; }
    void OnBeginDrag(const PointerEventData&) override { events += "begin "; }
    // Drags are summed and not listed, so the result does not depend on how many frames the
    // movement is spread over.
    void OnDrag(const PointerEventData& pointer) override { travel += pointer.delta; }
    void OnPointerUp(const PointerEventData&) override { events += "up "; }
    void OnPointerClick(const PointerEventData&) override { events += "click "; }
    void OnEndDrag(const PointerEventData&) override { events += "end "; }

    std::string events;
    Vector2 travel{0};
};

class CanvasTest : public EngineFixture {
protected:
    Button& AddButton(SceneObject& parent) {
        auto& button = AddElement(parent, "Button", Layout::Centered({200, 200})).Add<Button>();
        button.Clicked.Subscribe(*this, [this] { ++_clicks; });
        return button;
    }
    // Gives the box around the vertices of whatever the canvas paints, so a test can check a shape
    // without knowing its triangles.
    Bounds Painted() {
        std::vector<OverlayBatch> batches;
        _canvas.Paint(batches, 1);
        Bounds bounds;
        for (const OverlayBatch& batch : batches) {
            for (const OverlayVertex& vertex : batch.vertices) bounds.Include(Vector3(vertex.position, 0));
        }
        return bounds;
    }

    Canvas& _canvas = NewObject().Add<Canvas>(5);
    SceneObject& _root = _canvas.Object();
    int _clicks = 0;
};

TEST_F(CanvasTest, ElementsFollowAnchorsTransformsAndTheScreen) {
    SceneObject& panel = AddElement(_root, "Panel", Layout::At(Anchor::kTopRight, {-200, -100}, {200, 100}));
    SceneObject& inner = AddElement(panel, "Inner", Layout::Inset(20, 0, 0, 10));
    // The panel's centre is (1080 - 200, 1920 - 100) = (880, 1820), so it spans 780 to 980 and
    // 1770 to 1870. The inset takes 20 from the left and 10 from the top.
    EXPECT_EQ(ScreenRect(inner), (Rect{{800, 1770}, {980, 1860}}));

    Screen::SetWindowSize({600, 800});
    panel.SetLocalScale(2).SetLocalPosition({10, 0, 0});
    // The screen is now 1080 by 1440, and the local position adds to the anchored place: the
    // centre is (880 + 10, 1340). At double scale the panel spans 690 to 1090 and 1240 to 1440,
    // and the insets double to 40 and 20.
    EXPECT_EQ(ScreenRect(inner), (Rect{{730, 1240}, {1090, 1420}}));

    panel.SetLocalEulerAngles({0, 0, 30});
    inner.SetLocalPosition(LocalPositionAt(inner, {123, 456}));
    EXPECT_THAT(ScreenPosition(inner), IsNear(Vector2(123, 456), 0.01f));
}

TEST_F(CanvasTest, AButtonClicksOnlyWhenReachedAndReleasedOnIt) {
    AddButton(_root);
    auto& group = _root.Add<CanvasGroup>();
    Tap(kMiddle);
    ASSERT_EQ(_clicks, 1);
    EXPECT_EQ(Pointers::LastPressed()->Name(), "Button");

    Drag(kMiddle, {0, 0});
    Input::Feed::FingerDown(0, kMiddle);
    RunFrames();
    Input::Feed::CancelAllFingers();
    RunFrames();
    group.interactable = false;
    Tap(kMiddle);

    // None of the three attempts may count: one is released off the button, one is cancelled while
    // held, and one falls on a group that is not interactable.
    EXPECT_EQ(_clicks, 1);
}

TEST_F(CanvasTest, PressesGoToTheTopmostCanvasOrCollider) {
    SceneObject& button = AddButton(_root).Object();
    SceneObject& box = NewObject("Box", {0, 0, 5}).Add<BoxCollider>().Object();
    auto& camera = NewObject().Add<Camera>();
    camera.castsPointerRays = true;
    SceneObject& cover = Look::TouchArea(NewObject().Add<Canvas>(9).Object());
    RunFrames(2);
    EXPECT_EQ(Pointers::HitTest(kMiddle), &cover);
    cover.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(Pointers::HitTest(kMiddle), &button);
    // The button's canvas has order 5, so a camera at depth 6 puts its colliders in front of it.
    camera.depth = 6;
    EXPECT_EQ(Pointers::HitTest(kMiddle), &box);
}

TEST_F(CanvasTest, AFingerStaysWithWhatItPressedAndOutlivesIt) {
    SceneObject& pad = AddElement(_root, "Pad", Layout::Centered({100, 100}));
    Look::TouchArea(pad);
    auto& recorder = pad.Add<Recorder>();
    Drag(kMiddle, {140, 960});
    // The finger lifts at x 140, far outside the pad's left edge at 490, yet the pad still gets
    // the up and end events. There is no click.
    EXPECT_EQ(recorder.events, "down begin up end ");
    EXPECT_THAT(recorder.travel, IsNear(Vector2(-400, 0), 0.01f));

    Input::Feed::FingerDown(0, kMiddle);
    RunFrames();
    // The pad goes while the finger still holds it, so the later release must not reach for it.
    pad.Destroy();
    RunFrames();
    Input::Feed::FingerUp(0);
    RunFrames();
    EXPECT_EQ(Pointers::LastPressed(), nullptr);
}

TEST_F(CanvasTest, DraggingAButtonInAListScrollsAndClipsIt) {
    auto& view = AddElement(_root, "View", Layout::Centered({400, 400})).Add<ScrollView>();
    view.content = AddElement(view.Object(), "List", Layout::Centered({400, 1000}));
    AddButton(*view.content);
    Drag(kMiddle, kMiddle + Vector2(0, 500));
    RunSeconds(1);
    // The list is 1000 tall in a view of 400, so it can move (1000 - 400) / 2 = 300 from the
    // middle. The drag of 500 settles back to that limit.
    EXPECT_EQ(view.content->LocalPosition().y, 300);
    // The button has moved up with the list to y 1260 and spans 1160 to 1360, while the view ends
    // at 1160. The tap hits its clipped part and must not click.
    Tap(kMiddle + Vector2(0, 300));
    EXPECT_EQ(_clicks, 0);

    view.content->SetLocalPosition(Vector3(0));
    Tap(kMiddle);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(CanvasTest, FillsCoverTheirShare) {
    Image& image = Look::Panel(_root, "Fill", Layout::Centered({200, 200}), Palette::kInk);
    image.fillAmount = 0.25f;
    // The image spans 440 to 640 and 860 to 1060. A quarter of it is the strip from 440 to 490 on
    // the left, the strip from 860 to 910 at the bottom, or the upper right square, whose centre
    // is (590, 1010).
    const std::pair<Image::Fill, Vector3> cases[] = {{Image::Fill::Horizontal, {465, 960, 0}},
                                                     {Image::Fill::Vertical, {540, 885, 0}},
                                                     {Image::Fill::Radial, {590, 1010, 0}}};
    for (const auto& [fill, center] : cases) {
        image.fill = fill;
        EXPECT_THAT(Painted().Center(), IsNear(center, 0.01f));
    }
}

TEST_F(CanvasTest, LongTextWrapsAndShrinksIntoItsBox) {
    Look::Label(_root, "Label", Layout::Centered({300, 200}), "A rather long line that cannot fit as it stands", 90);
    const Vector3 size = Painted().Size();
    // The lower bounds keep the text from passing by shrinking to almost nothing, and the upper
    // ones allow a few pixels beyond the box.
    EXPECT_THAT(size.x, testing::AllOf(testing::Gt(200), testing::Le(304)));
    EXPECT_THAT(size.y, testing::AllOf(testing::Gt(120), testing::Le(215)));
}

// Shapes, icons and text under the same clipping go into one batch, so a new batch starts where
// the clipping changes.
TEST_F(CanvasTest, ShapesIconsAndTextShareBatches) {
    AddCanvasSamples(_root);
    std::vector<OverlayBatch> batches;
    _root.Find("CanvasSamples")->Require<Canvas>().Paint(batches, 1);
    // Before, within and after the clipped strip.
    EXPECT_EQ(batches.size(), 3u);
}

}  // namespace
