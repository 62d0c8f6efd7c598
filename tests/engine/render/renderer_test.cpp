/*
 * Draws small scenes into an offscreen window and reads single pixels back. Cases place cubes that
 * differ in colour or light, then name a point of the world: Seen draws a frame, projects the
 * point through the camera and returns the pixel there. The nearest thing along that line of sight
 * decides the colour, even if the point itself lies behind it or in empty space.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <cstdlib>

#include "engine/app/screen.h"
#include "engine/canvas/image.h"
#include "engine/geometry/model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/window.h"
#include "support/engine_fixture.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Has Mesa's software rasteriser take the named driver for the windows made while it lives; null leaves the choice.
class MesaDriver {
public:
    explicit MesaDriver(const char* name) {
        // Copied into a string, as setenv may invalidate what getenv returned.
        if (const char* before = std::getenv(kVariable)) _before = before;
        if (name) setenv(kVariable, name, 1);
    }
    ~MesaDriver() { _before ? setenv(kVariable, _before->c_str(), 1) : unsetenv(kVariable); }

private:
    static constexpr const char* kVariable = "GALLIUM_DRIVER";
    std::optional<std::string> _before;
};

/// A camera at the origin that looks along +z at a blue background.
class RendererTest : public EngineFixture {
protected:
    explicit RendererTest(const char* driver = nullptr) : _driver(driver) {
        Screen::SetWindowSize({90, 160});
        _camera.clear = Camera::Clear::SolidColor;
        _camera.background = kBlue;
    }

    MeshRenderer& AddCube(Vector3 position, Material material) {
        // All cubes share one cached mesh, which lets them be drawn in one call though each has
        // its own material.
        const MeshPtr cube = MeshCache::Get("test cube", [] { return Shape::RoundedBox(Vector3(1), 0); });
        return NewObject("Cube", position).Add<MeshRenderer>(cube, Share(std::move(material)));
    }

    static Material Flat(Color color) { return {.shading = Material::Shading::Unlit, .color = color}; }

    /// Draws a frame and gives the colour at a point of the world.
    Vector3 Seen(Vector3 point) {
        _stats = _renderer.Draw();
        const Bitmap frame = _renderer.ReadPixels();
        const glm::ivec2 at = Vector2(_camera.WorldToViewportPoint(point)) * Vector2(frame.size);
        const Bitmap::Pixel pixel = frame.At(at.x, at.y);
        return Vector3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    static auto Is(Color color) { return IsNear(Vector3(color.r, color.g, color.b), 0.03f); }

    // Declared before the window, so the variable is set when the window is made and restored only
    // after the renderer and window are gone.
    MesaDriver _driver;
    Window _window{Window::Kind::Offscreen, "Test", {90, 160}};
    Renderer _renderer{_window};
    Renderer::Stats _stats;
    Camera& _camera = NewObject("Camera").Add<Camera>();
};

TEST_F(RendererTest, DrawsWhereTheCameraSaysAndSharesOneCallAmongColours) {
    const Vector3 upperRight(1, 2, 10), lowerLeft(-1, -2, 10);
    AddCube(upperRight, Flat(kRed)).castShadows = false;
    AddCube(lowerLeft, Flat(kGreen)).castShadows = false;
    AddCube({0, 0, 10}, Flat(kRed)).Object().SetLayer(Layers::kUI);
    // Out of view: the two cubes that show make 2 · 12 = 24 triangles, and their different colours
    // do not split the call.
    AddCube({50, 0, 10}, Flat(kRed)).castShadows = false;
    EXPECT_GT(_camera.WorldToScreenPoint(upperRight).x, Screen::Width() / 2);
    EXPECT_THAT(Seen(upperRight), Is(kRed));
    EXPECT_THAT(Seen(lowerLeft), Is(kGreen));
    EXPECT_THAT(Seen({0, 0, 10}), Is(kBlue));
    EXPECT_EQ(_stats.drawCalls, 1);
    EXPECT_EQ(_stats.triangles, 24);
}

/// Softpipe offers one sample a pixel, where the scene would have four.
class DriverWithoutMultisamplingTest : public RendererTest {
protected:
    DriverWithoutMultisamplingTest() : RendererTest("softpipe") {}
};

TEST_F(DriverWithoutMultisamplingTest, StillDrawsTheSceneWithItsShadowsAndLogsNothing) {
    // Turned by 45 degrees, the sun shines as much towards +x as towards +z. The backdrop's face
    // is at z = 12, so the cube at (-1, 0, 10) throws its shadow 2 across, onto (1, 0, 12).
    RenderSettings::Current().sun = NewObject().SetLocalEulerAngles({0, 45, 0}).Add<Light>();
    AddCube({0, 0, 12.5f}, {}).Object().SetLocalScale({8, 8, 1});
    AddCube({-1, 0, 10}, {});
    const Vector3 lit = Seen({1, 2, 12}), shaded = Seen({1, 0, 12});
    EXPECT_GT(lit.r, 0.85f);
    EXPECT_LT(shaded.r, lit.r - 0.15f);
    // This line of sight is at y = 4.2 when it reaches the backdrop, just above its top at 4.
    EXPECT_THAT(Seen({0, 3.5f, 10}), Is(kBlue));
}

TEST_F(RendererTest, AGlErrorIsLoggedOnceARun) {
    for (int frame = 0; frame < 3; ++frame) {
        // Not a capability of OpenGL ES.
        glEnable(GL_TEXTURE_2D);
        _renderer.Draw();
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("GL error GL_INVALID_ENUM while drawing a frame"));
}

TEST_F(RendererTest, AClippedMeshShowsASolidInsideOnlyWhereItWasCut) {
    Material material = Flat(kRed);
    material.interior.color = kGreen;
    // The side the normal points to is cut away. The tilt turns the cut towards the camera; a
    // level plane through the centre would be seen edge on.
    material.SetVector("_PlaneNormal", {0, 1, -0.3f, 0});
    material.SetVector("_PlanePosition", {0, 0, 4, 0});
    AddCube({0, 0, 4}, material);
    // At the front face this line of sight is 0.3 · 0.5 = 0.15 on the cut side, so it enters the
    // cube unseen and first meets the kept part on the plane, at z = 4.
    EXPECT_THAT(Seen({0, 0, 4}), Is(kGreen));
    EXPECT_THAT(Seen({0, -0.35f, 3.5f}), Is(kRed));
    EXPECT_THAT(Seen({0, 0.35f, 3.5f}), Is(kBlue));
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunFarFromTheOriginToo) {
    RenderSettings::Current().sun = NewObject().SetLocalEulerAngles({0, 45, 0}).Add<Light>();
    const Vector3 far(-565, 0, 0);
    // Camera, backdrop and cube all move together, so shadows that were worked out around the
    // origin would miss them.
    _camera.Object().SetPosition(far);
    AddCube(far + Vector3(0, 0, 12.5f), {}).Object().SetLocalScale({8, 8, 1});
    AddCube(far + Vector3(-1, 0, 10), {});
    const Vector3 lit = Seen(far + Vector3(1, 2, 12)), shaded = Seen(far + Vector3(1, 0, 12));
    EXPECT_GT(lit.r, 0.85f);
    EXPECT_LT(shaded.r, lit.r - 0.15f);
}

TEST_F(RendererTest, CamerasAndCanvasesStackByDepthAtAnyRenderScale) {
    Camera& upper = NewObject().Add<Camera>();
    upper.depth = 20;
    // Keeps the picture beneath, so this camera adds only the UI cube, over the sheet at depth 10.
    // Beside the cube, half green over blue gives (0, 0.5, 0.5).
    upper.clear = Camera::Clear::DepthOnly;
    upper.cullingMask = Layers::Mask(Layers::kUI);
    AddCube({0, 0, 10}, Flat(kRed)).Object().SetLayer(Layers::kUI);
    AddElement(NewObject().Add<Canvas>(10).Object(), "Sheet").Add<Image>().color = kGreen.WithAlpha(0.5f);
    for (const float scale : {1.0f, 0.5f}) {
        Screen::SetRenderScale(scale);
        EXPECT_THAT(Seen({0, 0, 10}), Is(kRed));
        EXPECT_THAT(Seen({0, 2, 10}), Is({0, 0.5f, 0.5f}));
    }
}

TEST_F(RendererTest, ATargetKeepsThePictureOfTheMomentItWasRendered) {
    // Its object is inactive, which keeps this camera out of ordinary frames; the call to Render
    // draws it by hand.
    Camera& snapshot = NewObject().SetActive(false).Add<Camera>();
    snapshot.target = Texture::RenderTarget();
    SceneObject& cube = AddCube({0, 2, 10}, Flat(kRed)).Object();
    snapshot.Render();
    // Hidden before Seen draws, so red can come only from the texture.
    cube.SetActive(false);
    AddElement(NewObject().Add<Canvas>(10).Object(), "Picture").Add<RawImage>().texture = snapshot.target;
    EXPECT_THAT(Seen({0, 2, 10}), Is(kRed));
}

}  // namespace
