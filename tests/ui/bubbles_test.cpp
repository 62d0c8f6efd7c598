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
constexpr const char* kPieces[] = {"Toy", "Produce", "Duck", "Workpiece", "Block", "Soap"};
/// The tools in hand.
constexpr const char* kTools[] = {"Tool", "Gun", "Disc", "Knife", "Plate"};

/// Vertices of a mesh that the test looks at: enough to see where it shows.
constexpr std::size_t kShownVertices = 600;
/// Samples in a row, a second, that a bubble may spend over a tool that has just moved onto it, while it moves off.
constexpr int kMovingOffSamples = 4;

/// Where a thing of the level's scene shows: points of its meshes on the screen.
std::vector<Vector2> ShownPoints(const SceneObject& thing) {
    std::vector<Vector2> shown;
    const Camera& camera = *Camera::Main();
    for (const MeshRenderer* renderer : thing.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->Object().IsActiveInHierarchy() || !renderer->mesh) continue;
        const Matrix4 world = renderer->Object().WorldMatrix();
        const std::vector<Vertex>& vertices = renderer->mesh->vertices;
        const std::size_t stride = std::max<std::size_t>(1, vertices.size() / kShownVertices);
        for (std::size_t index = 0; index < vertices.size(); index += stride) {
            shown.emplace_back(camera.WorldToScreenPoint(Vector3(world * Vector4(vertices[index].position, 1))));
        }
    }
    return shown;
}

struct BubblesCase {
    LevelIDs level;
    /// Whether the screen leaves a bubble room beside the tool in hand at every shape.
    bool roomBesideTheTool;
};

/// Levels with a game's own bar and a hint, the table saw, whose hint pushes the log where a key bubble sat, and games
/// whose pieces fill much of the screen.
class BubblesTest : public PlaytestFixture, public WithParamInterface<BubblesCase> {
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
    StartLevel(GetParam().level);
    std::vector<const char*> kept(std::begin(kPieces), std::end(kPieces));
    if (GetParam().roomBesideTheTool) kept.insert(kept.end(), std::begin(kTools), std::end(kTools));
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
        std::map<std::string, int> overSamples;
        for (int step = 0; step < 240; ++step) {
            RunSeconds(0.25);
            // The tools move with the hint.
            std::vector<std::pair<const char*, std::vector<Vector2>>> things;
            for (const char* thing : kept) {
                if (const SceneObject* object = Scenes::FindObject(thing))
                    things.emplace_back(thing, ShownPoints(*object));
            }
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
                const auto over = std::find_if(things.begin(), things.end(), [&](const auto& thing) {
                    return std::any_of(thing.second.begin(), thing.second.end(), [&](Vector2 point) {
                        return glm::distance(point, bubble->middle) < bubble->radius;
                    });
                });
                overSamples[name] = over == things.end() ? 0 : overSamples[name] + 1;
                ASSERT_LT(overSamples[name], kMovingOffSamples)
                    << name << " over the " << over->first << " at " << window.y << " after " << step / 4.0 << " s";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, BubblesTest,
                         Values(BubblesCase{LevelIDs::Pg, true}, BubblesCase{LevelIDs::Fa, true},
                                BubblesCase{LevelIDs::Jb, true}, BubblesCase{LevelIDs::Gb, true},
                                BubblesCase{LevelIDs::Gc, true}, BubblesCase{LevelIDs::Mc, true},
                                BubblesCase{LevelIDs::Ba, true}, BubblesCase{LevelIDs::Pd, true},
                                BubblesCase{LevelIDs::Da, true}, BubblesCase{LevelIDs::Ca, true},
                                BubblesCase{LevelIDs::Ha, true}, BubblesCase{LevelIDs::Ia, true}),
                         [](const auto& info) { return std::string(EnumName(info.param.level)); });

}  // namespace
