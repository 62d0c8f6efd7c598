/*
 * Draws a frame as layers, cameras and overlays sorted by depth, into an output picture that
 * `Present` copies to the window and `ReadPixels` reads back; both rely on an earlier `Draw` for
 * its size and content. Cameras whose target texture is shown by an overlay are drawn first, so
 * that their pictures are ready. Each camera layer then goes through a view and the scene pass,
 * either straight into the output or by way of an intermediate picture.
 */
#include "engine/render/renderer.h"

#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/window.h"
#include "engine/scene/live_list.h"

namespace {

constexpr Color kBarColor = Color::Hex(0x2B2350);

Renderer* current = nullptr;

/// A camera, or else the batches of an overlay.
struct Layer {
    int depth;
    const Camera* camera = nullptr;
    std::vector<OverlayBatch> batches;
};

glm::ivec2 OutputSize() {
    return Screen::Viewport().Size();
}

glm::ivec2 PictureSize() {
    // At least one pixel each way: an output of 1280 x 720 at a scale of 0.5 gives 640 x 360.
    return glm::max(glm::round(Vector2(OutputSize()) * Screen::RenderScale()), 1.0f);
}

/// What shows on the screen, bottom first. A camera that clears hides everything beneath it.
std::vector<Layer> VisibleLayers() {
    const Camera* base = Camera::Main();
    std::vector<Layer> layers;
    for (const Camera* camera : Camera::OnScreen()) {
        if (camera == base) layers.clear();
        layers.push_back({camera->depth, camera});
    }
    for (Overlay* overlay : Overlay::All()) {
        // Overlays beneath the main camera would be hidden by it, so they are not even painted.
        if (base && overlay->depth < base->depth) continue;
        overlay->Paint(layers.emplace_back(Layer{overlay->depth}).batches, OutputSize().x / Screen::Width());
    }
    // Cameras were pushed first, so at an equal depth the stable sort keeps them beneath the
    // overlays.
    std::ranges::stable_sort(layers, {}, &Layer::depth);
    return layers;
}

bool Shows(const std::vector<Layer>& layers, const TexturePtr& texture) {
    return std::ranges::any_of(layers, [&](const Layer& layer) {
        return std::ranges::count(layer.batches, texture, &OverlayBatch::texture) > 0;
    });
}

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Renderer::State {
    explicit State(Window& window) : window(window) {}

    void DrawCamera(const Camera& camera) {
        Gl::View view(device, camera);
        const bool overlays = camera.clear == Camera::Clear::DepthOnly;
        // With nothing in view the scene pass is needed only for a sky: a plain background takes
        // just a clear, and a camera that draws over others leaves the output as it is.
        if (view.covered.IsEmpty() && camera.clear != Camera::Clear::Sky) {
            output.Bind(OutputSize());
            if (!overlays) ClearTo(camera.background);
            return;
        }
        const Vector2 size = PictureSize();
        // At full scale a clearing camera needs no intermediate picture.
        if (!overlays && PictureSize() == OutputSize()) return scenePass.Draw(view, output, size, {{}, size});

        // Most cameras that draw over others show something small: pay only for that part of the screen.
        const Rect part = overlays ? Rect{view.covered.min, view.covered.max} : Rect{{0, 0}, {1, 1}};
        // Two pixels of margin, kept within the picture: of 1000 pixels, a part from 0.25 to 0.5
        // takes 248 to 502.
        const Rect pixels{glm::max(glm::floor(part.min * size) - 2.0f, 0.0f),
                          glm::min(glm::ceil(part.max * size) + 2.0f, size)};
        scenePass.Draw(view, picture, size, pixels);
        output.Bind(OutputSize());
        overlayPass.DrawPicture(picture, part, OutputSize());
    }

    Window& window;
    // Stands before the passes, which are built with it and so must be destroyed before it.
    Gl::Device device;
    Gl::ScenePass scenePass{device};
    Gl::OverlayPass overlayPass{device};
    Gl::Target output{Gl::Target::Kind::Picture};
    /// A camera's picture on its way to the output.
    Gl::Target picture{Gl::Target::Kind::Picture};
};

Renderer::Renderer(Window& window) : _state(std::make_unique<State>(window)) {
    // Every shader multiplies its alpha in; an additive surface gives an alpha of 0.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    current = this;
}

Renderer::~Renderer() {
    current = nullptr;
}

Renderer* Renderer::Current() {
    return current;
}

Renderer::Stats Renderer::Draw() {
    State& state = *_state;
    state.device.stats = {};
    state.device.Sweep();
    const std::vector<Layer> layers = VisibleLayers();
    for (const Camera* camera : LiveList<Camera>::All()) {
        // Overlay batches alone decide this: a target that none of them shows is not drawn for
        // this frame.
        if (camera->target && Shows(layers, camera->target)) DrawToTarget(*camera);
    }

    state.output.Bind(OutputSize());
    // Without a main camera no layer is sure to clear the output, and the last frame could show
    // through.
    if (!Camera::Main()) ClearTo(kBarColor);
    for (const Layer& layer : layers) {
        if (layer.camera) state.DrawCamera(*layer.camera);
        for (const OverlayBatch& batch : layer.batches) state.overlayPass.Draw(batch, OutputSize());
    }
    Gl::CheckErrors("drawing a frame");
    return state.device.stats;
}

void Renderer::DrawToTarget(const Camera& camera) {
    Gl::View view(_state->device, camera);
    _state->scenePass.Draw(view, _state->device.TargetOf(camera.target), PictureSize(), {{}, PictureSize()});
    Gl::CheckErrors("drawing a camera's picture into a texture");
}

void Renderer::Present() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A scissor left on would cut off both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 size = _state->output.Size();
    if (size != Screen::WindowSize()) ClearTo(kBarColor);
    const glm::ivec2 min = Screen::Viewport().min, max = min + size;
    // Changes the read side only; the window's framebuffer 0 stays the one drawn to.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _state->output.Framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Gl::CheckErrors("showing a frame");
    _state->window.Swap();
}

Bitmap Renderer::ReadPixels() {
    Bitmap bitmap(_state->output.Size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _state->output.Framebuffer());
    // Rows come bottom first, as `Bitmap` stores them, and four bytes a pixel fit GL's default row
    // alignment at any width.
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    Gl::CheckErrors("reading a frame back");
    return bitmap;
}

void Renderer::Finish() {
    glFinish();
}
