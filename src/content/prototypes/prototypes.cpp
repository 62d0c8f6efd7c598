/*
 * Builds the overlay that prototype scenes share: two lines of text and a looping hand that shows
 * the gesture until a press destroys it.
 */
#include "content/prototypes/prototypes.h"

#include "content/screens/depths.h"
#include "core/framework/input_event_handler.h"
#include "engine/time/tween.h"
#include "platform/look/look.h"

namespace Content {

Canvas& AddPrototypeCanvas(SceneObject& root, std::string title, std::string caption, Vector2 handTravel) {
    Canvas& canvas = Look::AddCanvas(root, "Canvas", Depths::kMiniGameCanvas);
    Look::Title(canvas.Object(), "Title", Layout::At(Anchor::kTop, {0, -115}, {640, 120}), std::move(title));
    Look::Title(canvas.Object(), "Caption", Layout::At(Anchor::kBottom, {0, 190}, {960, 120}), std::move(caption));

    // Starting half the travel back keeps the swing centred on (90, -120): with {0, -360} the hand
    // goes from (90, 60) to (90, -300).
    const Layout start = Layout::Centered({200, 200}, Vector2(90, -120) - handTravel / 2.0f);
    SceneObject& hand = Look::Icon(canvas.Object(), "Hand", start, Icons::kHand).Object();
    Tween::MoveLocal(hand, Vector3(handTravel, 0), 1).Ease(Ease::InOutSine).PingPong();
    InputEventHandler::PointerDownStatic.SubscribeOnce(hand, [&hand](const PointerEventData&) { hand.Destroy(); });
    return canvas;
}

}  // namespace Content
