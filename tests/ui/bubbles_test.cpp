#include "core/framework/easy_tutorial_handler.h"
#include "core/managers/game_manager.h"
#include "core/managers/ui_manager.h"
#include "engine/app/screen.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/playtest_fixture.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace {

using namespace testing;

/// Game pixels between a bubble's edge and a stroke of the hint, well inside what it keeps.
constexpr float kStrokeRoom = 60;
constexpr glm::ivec2 kWindows[] = {{540, 1260}, {540, 960}, {540, 720}};

struct Circle {
    Vector2 middle;
    float radius;
};

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float share =
        glm::dot(along, along) > 0 ? Math::Clamp01(glm::dot(point - from, along) / glm::dot(along, along)) : 0;
    return glm::distance(point, from + along * share);
}

bool Overlaps(const Circle& circle, const Rect& box) {
    return glm::distance(glm::clamp(circle.middle, box.min, box.max), circle.middle) < circle.radius;
}

/// Levels with a game's own bar and a hint, and the table saw, whose hint pushes the log where a key bubble sat.
class BubblesTest : public PlaytestFixture, public WithParamInterface<LevelIDs> {
protected:
    static std::optional<Circle> Bubble(const char* name) {
        const SceneObject* object = Scenes::FindObject(name);
        if (!object) return std::nullopt;
        const Camera& camera = *Camera::OnScreen().back();
        const Vector2 middle(camera.WorldToScreenPoint(object->Position()));
        const float radius = object->Require<SphereCollider>().Radius * object->WorldScale().x;
        const Vector2 edge(camera.WorldToScreenPoint(object->Position() + camera.Object().Up() * radius));
        return Circle{middle, glm::distance(middle, edge)};
    }

    static std::vector<std::pair<Vector2, Vector2>> HintStrokes() {
        std::vector<std::pair<Vector2, Vector2>> strokes;
        for (const EasyTutorialHandler* hint : Scenes::FindAll<EasyTutorialHandler>()) {
            for (const auto& phase : hint->_tutorialPhases) {
                const Camera& camera = phase.RenderingCamera ? *phase.RenderingCamera : *Camera::Main();
                strokes.emplace_back(Vector2(camera.WorldToScreenPoint(phase.FromObject->Position())),
                                     Vector2(camera.WorldToScreenPoint(phase.ToObject->Position())));
            }
        }
        return strokes;
    }
};

TEST_P(BubblesTest, BubblesKeepClearOfTheBarAndOfWhereTheHintShowsTheFingerGoing) {
    StartLevel(GetParam());
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(true);
    for (const OverlayTypes bubble :
         {OverlayTypes::Floating3DRewardedKeyOverlayUI, OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI}) {
        GameManager::UIManager().OpenOverlay(bubble);
    }
    for (const glm::ivec2& window : kWindows) {
        Screen::SetWindowSize(window);
        // Long enough to end a leg that was aimed before the change.
        RunSeconds(30);
        const auto strokes = HintStrokes();
        ASSERT_THAT(strokes, Not(IsEmpty()));
        std::vector<Rect> bar;
        for (const char* part : {"Bar", "Badge"}) {
            if (const SceneObject* object = Scenes::FindObject(part)) bar.push_back(ScreenRect(*object));
        }
        for (int step = 0; step < 240; ++step) {
            RunSeconds(0.25);
            for (const char* name : {"KeyBubble", "MoneyBubble"}) {
                const std::optional<Circle> bubble = Bubble(name);
                ASSERT_TRUE(bubble) << name;
                for (const auto& [from, to] : strokes) {
                    ASSERT_GT(DistanceToSegment(bubble->middle, from, to), bubble->radius + kStrokeRoom)
                        << name << " at " << window.y << " after " << step / 4.0 << " s";
                }
                for (const Rect& box : bar) {
                    ASSERT_FALSE(Overlaps(*bubble, box))
                        << name << " at " << window.y << " after " << step / 4.0 << " s";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, BubblesTest, Values(LevelIDs::Pg, LevelIDs::Fa, LevelIDs::Jb),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
