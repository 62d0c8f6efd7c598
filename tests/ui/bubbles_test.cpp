#include "core/framework/easy_tutorial_handler.h"
#include "core/managers/game_manager.h"
#include "core/managers/ui_manager.h"
#include "engine/app/screen.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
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

/// The pieces being played, by the names the games give them.
constexpr const char* kThings[] = {"Toy", "Produce", "Duck", "Workpiece"};

/// Where a thing of the level's scene shows, meshes and all: the box around the corners of its box in the world.
std::optional<Rect> ShownBox(const SceneObject& thing) {
    Bounds world;
    for (const MeshRenderer* mesh : thing.GetAllInChildren<MeshRenderer>()) {
        if (!mesh->IsEnabled()) continue;
        world.Include(mesh->WorldBounds().min);
        world.Include(mesh->WorldBounds().max);
    }
    if (world.IsEmpty()) return std::nullopt;
    const Camera& camera = *Camera::Main();
    Rect box{Vector2(1e9f), Vector2(-1e9f)};
    for (const float x : {world.min.x, world.max.x}) {
        for (const float y : {world.min.y, world.max.y}) {
            for (const float z : {world.min.z, world.max.z}) {
                const Vector2 shown(camera.WorldToScreenPoint({x, y, z}));
                box = {glm::min(box.min, shown), glm::max(box.max, shown)};
            }
        }
    }
    return box;
}

/// Levels with a game's own bar and a hint, the table saw, whose hint pushes the log where a key bubble sat, and games
/// whose pieces fill much of the screen.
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
        for (const char* thing : kThings) {
            const SceneObject* object = Scenes::FindObject(thing);
            if (const auto box = object ? ShownBox(*object) : std::nullopt) bar.push_back(*box);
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

INSTANTIATE_TEST_SUITE_P(, BubblesTest,
                         Values(LevelIDs::Pg, LevelIDs::Fa, LevelIDs::Jb, LevelIDs::Gb, LevelIDs::Gc, LevelIDs::Mc,
                                LevelIDs::Ba, LevelIDs::Pd),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
