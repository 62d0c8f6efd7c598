#include "content/soap/soap_cutting.h"

#include "content/common/effects.h"
#include "content/common/stage.h"
#include "content/screens/mini_game_widgets.h"
#include "content/soap/soap_bars.h"
#include "minigames/soap/soap_cutting_manager.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace Content::Soap {
namespace {

constexpr int kPrize = 60;
/// The knife's run-up before the soap, and its follow-through.
constexpr float kClearance = 0.025f;
/// The plane runs this far ahead of the edge, so that no cube is seen through the blade.
constexpr float kPlaneLead = 0.004f;
const StageSetup kStage{.camera = {.target = {0.035f, 0.06f, 0.01f}, .distance = 1.62f, .pitch = 52, .yaw = -10},
                        .floor = {0, -0.05f, 0},
                        .floorSize = 1.5f};

/// Where along z the slanted blade first and last touches a layer.
struct Band {
    float first = std::numeric_limits<float>::lowest();
    float last = std::numeric_limits<float>::max();
};

Band BandOf(const Mesh& layer) {
    Band band;
    for (const Vertex& vertex : layer.vertices) {
        const float z = vertex.position.z + vertex.position.x * Soap_ShaderSlicer::normal.x;
        band = {std::max(band.first, z), std::min(band.last, z)};
    }
    return band;
}

/// A layer's colours, with its main one drawn most often.
std::vector<Color> ShavingColors(std::vector<Color> colors) {
    colors.insert(colors.end(), {colors[0], colors[0], colors[0], colors[0], colors[1]});
    return colors;
}

ParticleSystem& AddShavings(SceneObject& blade, const Bar& bar) {
    return AddParticles(blade, "Shavings", {0, kCubeSize, 0}, {0, 1, 0.25f},
                        {.mesh = CubeMesh(),
                         .bursts = {{5}},
                         .seconds = 0.01f,
                         .playOnShow = false,
                         .maxCount = 500,
                         .shape = EmitterShape::Box({0.3f, 0.01f, 0.01f}, 42),
                         .lifetime = {1.6f, 2.6f},
                         .speed = {0.35f, 0.8f},
                         .size = {0.013f, 0.022f},
                         .spin = {200, 700},
                         .colors = ShavingColors(bar.layers.front()),
                         .sizeOverLife = {{0.85f, 1}, {1, 0}},
                         .gravity = 3.2f,
                         .floorY = 0.008f,
                         .castShadows = true});
}

Soap_SoapController& AddSoap(SceneObject& level, const Bar& bar) {
    SceneObject& object = level.AddChild("Soap");
    // The piece being played.
    object.Add<KeptClearOfBubbles>();
    auto& soap = object.Add<Soap_SoapController>();
    for (std::size_t layer = 0; layer < bar.layers.size(); ++layer) {
        const Vector3 position = Math::kUp * (kCubeSize * (bar.layers.size() - 1 - layer));
        soap._layers.push_back(
            AddMesh(object, "Layer", LayerMesh(bar, layer), position).Object().Add<Soap_ShaderSlicer>());
    }
    return soap;
}

void AddKnifeAndPlane(Soap_LevelData& level, const Bar& bar) {
    SceneObject& root = level.Object();
    const Band band = BandOf(*LayerMesh(bar, 0));
    const Vector3 start{0, kCubeSize * (bar.layers.size() - 1) + 0.005f, band.first + kClearance};
    const Vector3 end{0, start.y, band.last - kClearance};

    auto& knife = root.AddChild("Knife", start).Add<SoapCutting_Knife>();
    knife.Object().Add<KeptClearOfBubbles>();
    knife._maxZ = start.z + kClearance;
    knife._minZ = end.z - kClearance;
    knife._layerSpace = kCubeSize;
    knife._endTransform = root.AddChild("End", end);
    const float slant = glm::degrees(std::atan(Soap_ShaderSlicer::normal.x));
    SceneObject& blade = AddMesh(knife.Object(), "Blade", KnifeMesh()).Object().SetLocalEulerAngles({-14, slant, 0});

    auto& plane = root.AddChild("Plane", start - Math::kForward * kPlaneLead).Add<Soap_PlaneController>();
    plane.Object().Add<SoapPlaneBridger>();
    plane._particles = AddShavings(blade, bar);
    plane._particleStartPoint = band.first - 2 * kCubeSize;
    plane._particleEndPoint = band.last;
    level._knife = knife;
    level._plane = plane;
}

/// The shavings take each layer's colours, and after the last the knife is put down under confetti.
void AddFlourishes(Soap_LevelData& level, const Bar& bar) {
    level._plane->SetNextLayer.Subscribe(level, [&level, &bar] {
        const std::size_t next = std::min(level._soap->LayerIndex() + 1, bar.layers.size() - 1);
        level._plane->_particles->settings.colors = ShavingColors(bar.layers[next]);
    });
    SceneObject& root = level.Object();
    level.LevelFinished.Subscribe(
        level, [&level, &confetti = AddConfetti(root, {}, 0.8f), &sparkles = AddSparkles(root, {0, 0.05f, 0}, 0.45f)] {
            confetti.Play();
            sparkles.Play();
            SceneObject& blade = *level._knife->Object().Find("Blade");
            blade.SetLocalPosition(Axis::Y, kCubeSize);
            Tween::MoveLocal(blade, {0.9f, 0.2f, 0}, 0.5f).Ease(Ease::InBack);
        });
}

Soap_LevelData& BuildLevel(SceneObject& root, const Bar& bar) {
    auto& level = root.SetName(bar.name).Add<Soap_LevelData>();
    level._soap = AddSoap(root, bar);
    AddKnifeAndPlane(level, bar);
    level._soap->_plane = level._plane;
    AddFlourishes(level, bar);
    return level;
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<SoapCutting_Manager>();
    manager._gameScore = kPrize;
    manager._light.CustomSkyBox = Sweep(Color::Hex(0xA5E6D4));
    for (const Bar& bar : Bars()) {
        manager._levels.push_back([&bar](SceneObject& level) -> Soap_LevelData& { return BuildLevel(level, bar); });
    }
    return manager;
}

void BuildScene(SceneObject& root) {
    auto& bridge = AddStage<SoapCutting_BridgingManager>(root, kStage);
    bridge.InputManager = AddTouchInput<SoapCutting_InputManager>(*bridge.Canvas);
    AddMesh(bridge.Object(), "Tray", TrayMesh());
    const HandPhase stroke{.from = {0, 0.15f, 0.25f}, .to = Vector3(0, 0.15f, -0.25f)};
    AddTouchHint(bridge, stroke);
}

}  // namespace

MiniGameEntry Game() {
    return {MiniGameTypes::SoapCutting, BuildManager, BuildScene};
}

}  // namespace Content::Soap
