/*
 * Draws a prepared View into a picture by way of a multisampled scene target. Draw uploads the
 * instances of all batches into one buffer, renders the shadow map, then draws opaque surfaces
 * with their caps, the sky and blended surfaces, and copies the result to the picture. Each batch
 * goes through Prepare, which selects and fills a shader variant, and then Submit, which sets
 * culling and instance attributes. Both rely on the view, light and instance offsets that Draw
 * sets up first. Positions are relative to the eye throughout.
 */
#include "engine/render/gl/scene_pass.h"

#include <fmt/core.h>

#include <cstddef>

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"

namespace Gl {
namespace {

enum TextureUnit { kTextureUnit, kMaskUnit, kShadowUnit };
// The matrix takes locations 5 to 8, one for each column, and the tint takes 9.
constexpr GLuint kMatrixAttribute = 5;
constexpr GLuint kTintAttribute = 9;
/// For each step of a material's order, so that nested cut faces lie on top of one another.
constexpr float kCapLift = 0.0005f;

/// The choices that are compiled into the surface shader.
struct Features {
    /// After the values of `Material::Shading`.
    static constexpr int kDepthOnly = 3;

    // A Features that sets no shading is therefore a depth-only variant.
    int shading = kDepthOnly;
    int blend = 0;
    int pattern = 0;
    int detail = 0;
    /// 0, or 1 more than a `FogMode`.
    int fog = 0;
    bool mask = false;
    bool texture = false;
    bool clip = false;
    bool cap = false;
    bool rim = false;
    bool shadows = false;

    // The text picks the variant in UseProgram, so a choice missing here could not tell two
    // variants apart.
    std::string Defines() const {
        return fmt::format(
            "#define SHADING_LIT 0\n#define SHADING_BACKDROP 2\n#define SHADING_DEPTH 3\n#define SHADING {}\n"
            "#define BLEND {}\n#define PATTERN {}\n#define DETAIL {}\n#define MASK {:d}\n#define FOG {}\n"
            "#define TEXTURE {:d}\n#define CLIP {:d}\n#define CAP {:d}\n#define RIM {:d}\n#define SHADOWS {:d}\n",
            shading, blend, pattern, detail, mask, fog, texture, clip, cap, rim, shadows);
    }
};

Features DepthFeatures(const Material& material) {
    return {.clip = material.clip.has_value()};
}

// A cap shows the interior, so it takes the interior's pattern and detail and drops the mask,
// texture and rim of the outer surface.
Features ColorFeatures(const Material& material, bool cap, bool shadows) {
    const RenderSettings& settings = RenderSettings::Current();
    const bool lit = material.shading == Material::Shading::Lit;
    return {.shading = static_cast<int>(material.shading),
            .blend = static_cast<int>(material.blend),
            .pattern = static_cast<int>((cap ? material.interior.pattern : material.pattern).kind),
            .detail = cap ? static_cast<int>(material.interior.detail.kind) : 0,
            .fog = settings.fog && lit ? 1 + static_cast<int>(settings.fogMode) : 0,
            .mask = material.mask && !cap,
            .texture = material.texture && !cap,
            .clip = material.clip.has_value(),
            .cap = cap,
            .rim = material.rim.a > 0 && !cap,
            .shadows = shadows && material.shading != Material::Shading::Unlit};
}

void SetPattern(Program& program, const std::string& name, const Pattern& pattern) {
    if (pattern.kind == Pattern::Kind::None) return;
    // The frame maps a point p to turn * (p - origin) * scale. With the origin at x = 1 and a
    // scale of 2, a point at x = 3 lies 4 units from the pattern's origin.
    const Quaternion turn = glm::conjugate(Math::LookRotation(pattern.axis));
    program.Set(name + ".frame", Math::Compose(turn * -pattern.origin * pattern.scale, turn, Vector3(pattern.scale)));
    program.Set(name + ".color", pattern.color);
    program.Set(name + ".scale", pattern.scale);
    program.Set(name + ".coverage", pattern.coverage);
}

void SetWorldUniforms(Program& program, const View& view) {
    const RenderSettings& settings = RenderSettings::Current();
    const Camera& camera = view.Viewer();
    program.Set("uView", Vector4(camera.Object().Forward(), camera.orthographic));
    // The bend origin is moved by the eye to match the instance matrices.
    program.Set("uBend", Vector4(settings.bendOrigin - view.eye, settings.bendFalloff));
    program.Set("uBendAmount", settings.bend);
    program.Set("uFogColor", settings.fogColor);
    // Fog from 10 to 60 gives 0.02 a metre. The lower limit keeps the division finite when both
    // ends are equal.
    const float perMetre = 1 / std::max(settings.fogEnd - settings.fogStart, 1e-3f);
    program.Set("uFogRange",
                Vector2(settings.fogStart, settings.fogMode == FogMode::Linear ? perMetre : settings.fogDensity));
}

}  // namespace

void ScenePass::Draw(View& view, Target& picture, glm::ivec2 size, const Rect& pixels) {
    _view = &view;
    _light.emplace(view);
    // This has to come before any Submit, which reads the firstInstance that is set here.
    UploadInstances();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // glClear skips depth while depth writes are off, and the previous call to Draw left them off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Without the fit, Prepare picks variants that do not sample a shadow map.
    if (_light->shadow && !DrawShadowMap()) _light->shadow.reset();

    const Camera& camera = view.Viewer();
    // Where the driver can draw no scene, the picture shows the camera's background rather than an older frame.
    const bool hasScene = _scene.Bind(size);
    if (!hasScene) picture.Bind(size);
    // The scissor limits the clear as well as the draws, so the rest of the scene target is left
    // alone.
    if (pixels.Size() != Vector2(size)) SetScissor(pixels);
    const Color clear = camera.clear == Camera::Clear::DepthOnly ? Color::Clear() : camera.background.WithAlpha(1);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!hasScene) return glDisable(GL_DEPTH_TEST);

    DrawSurfaces(true);
    // Sky and blended surfaces are still hidden by opaque ones, but blended surfaces must not hide
    // one another through the depth buffer.
    glDepthMask(GL_FALSE);
    if (camera.clear == Camera::Clear::Sky) DrawSky();
    glEnable(GL_BLEND);
    DrawSurfaces(false);

    // OverlayPass sets neither of these, so they must not stay on for overlays drawn afterwards.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    _scene.CopyTo(picture, pixels);
}

void ScenePass::UploadInstances() {
    std::vector<DrawInstance> all;
    for (Batch& batch : _view->batches) {
        // Batches of 3 and 5 instances start at 0 and 3.
        batch.firstInstance = all.size();
        all.insert(all.end(), batch.instances.begin(), batch.instances.end());
    }
    if (!_instanceBuffer) glGenBuffers(1, &_instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, all.size() * sizeof(DrawInstance), all.data(), GL_STREAM_DRAW);
}

bool ScenePass::DrawShadowMap() {
    if (!_shadowMap.Bind(glm::ivec2(ShadowFit::kMapSize))) return false;
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on steep slopes, so that lit surfaces do
    // not shadow themselves.
    glPolygonOffset(1.5f, 4);
    for (const Batch& batch : _view->batches) {
        // All instances of a caster are drawn, not just the seen ones, because something out of
        // view can throw a shadow into it.
        if (!batch.castsShadows) continue;
        Prepare(batch, Role::Depth, _light->shadow->viewProjection);
        // An opened mesh needs its back faces to be solid.
        Submit(batch, batch.instances.size(), batch.material->clip || batch.material->doubleSided ? GL_NONE : GL_BACK);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The map stays bound to its own unit for all the surfaces that follow.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap.TextureId());
    return true;
}

void ScenePass::DrawSurfaces(bool opaque) {
    for (const Batch& batch : _view->batches) {
        const Material& material = *batch.material;
        // A batch with nothing seen exists only for the shadow map.
        if (batch.seenCount == 0 || (material.blend == Material::Blend::Opaque) != opaque) continue;
        Prepare(batch, Role::Surface, _view->viewProjection);
        Submit(batch, batch.seenCount, material.doubleSided ? GL_NONE : GL_BACK);
        // The eye is the origin here, so this asks whether the eye is on the side that the plane's
        // normal points to.
        if (opaque && material.clip && ClipPlaneOf(material).SignedDistance({}) > 0) DrawCap(batch);
    }
}

void ScenePass::DrawCap(const Batch& batch) {
    // A ray that meets more back faces than front faces beyond the plane has crossed it inside the mesh.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    // Counts whether or not the depth test passes. Wrapping makes the order of faces irrelevant: a
    // front face first turns 0 into 255, and a back face brings it back to 0, where clamping would
    // leave 1.
    glStencilOpSeparate(GL_BACK, GL_KEEP, GL_INCR_WRAP, GL_INCR_WRAP);
    glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_DECR_WRAP, GL_DECR_WRAP);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    Prepare(batch, Role::Depth, _view->viewProjection);
    // View never joins instances of a clipped material, so the batch has exactly one.
    Submit(batch, 1, GL_NONE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);

    glStencilFunc(GL_NOTEQUAL, 0, 0xFF);
    // The first fragment to reach a marked pixel resets its count, which stops later faces there
    // and leaves the stencil at zero for the next cap.
    glStencilOp(GL_KEEP, GL_ZERO, GL_ZERO);
    const Interior& interior = batch.material->interior;
    Program& program = Prepare(batch, Role::Cap, _view->viewProjection);
    // Replaces the outer pattern that Prepare has just set under the same name, so it must come
    // after it.
    SetPattern(program, "uPattern", interior.pattern);
    SetPattern(program, "uDetail", interior.detail);
    program.Set("uToLocal", glm::inverse(batch.instances[0].matrix));
    program.Set("uInteriorColor", interior.color.value_or(Color::Clear()));
    program.Set("uInteriorGloss", interior.gloss);
    // An order of 2 gives a lift of 0.001.
    program.Set("uCapLift", kCapLift * batch.material->order);
    // Each marked pixel has at least one back face over it, so drawing the back faces reaches them
    // all.
    Submit(batch, 1, GL_FRONT);
    glDisable(GL_STENCIL_TEST);
}

void ScenePass::DrawSky() {
    _light->SetSkyUniforms(_device.UseProgram("sky"), _scene.Size());
    glDisable(GL_CULL_FACE);
    // No attributes are fed: the vertex shader has to make the three corners itself.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // This draw bypasses DrawIndexed, so it is counted by hand.
    ++_device.stats.drawCalls;
    ++_device.stats.triangles;
}

Program& ScenePass::Prepare(const Batch& batch, Role role, const Matrix4& viewProjection) {
    const Material& material = *batch.material;
    const Features features = role == Role::Depth
                                  ? DepthFeatures(material)
                                  : ColorFeatures(material, role == Role::Cap, _light->shadow.has_value());
    Program& program = _device.UseProgram("surface", features.Defines());
    program.Set("uViewProjection", viewProjection);
    SetWorldUniforms(program, *_view);
    program.Set("uMask", kMaskUnit);
    if (features.mask) _device.BindTexture(kMaskUnit, material.mask);
    if (features.clip) program.Set("uClipPlane", Vector4(ClipPlaneOf(material).normal, ClipPlaneOf(material).offset));
    // Depth variants need no light, colour or texture.
    if (role == Role::Depth) return program;

    _light->SetSkyUniforms(program, _scene.Size());
    _light->SetUniforms(program);
    program.Set("uShadowMap", kShadowUnit);
    program.Set("uEmission", Rgb(material.emission));
    program.Set("uRim", material.rim);
    program.Set("uUvTransform", Vector4(material.textureScale, material.textureOffset));
    if (features.texture) _device.BindTexture(kTextureUnit, material.texture);
    SetPattern(program, "uPattern", material.pattern);
    return program;
}

void ScenePass::Submit(const Batch& batch, std::size_t instances, GLenum culledFace) {
    // A mirroring matrix reverses the winding, so the front face is swapped to keep culling and
    // the cap's counting right.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    culledFace == GL_NONE ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    // Culling is switched on or off above; this only picks the side.
    if (culledFace != GL_NONE) glCullFace(culledFace);

    glBindVertexArray(_device.Buffers(batch.mesh).vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // The matrix's four columns and the tint follow one another.
    for (GLuint location = kMatrixAttribute; location <= kTintAttribute; ++location) {
        const std::size_t offset = (location - kMatrixAttribute) * sizeof(Vector4);
        // GLES 3.0 draws have no base instance, so the batch's start goes into the offset. With 80
        // bytes an instance and a firstInstance of 3, the second column starts at 240 + 16 = 256.
        SetAttribute(location, 4, sizeof(DrawInstance), batch.firstInstance * sizeof(DrawInstance) + offset);
        glVertexAttribDivisor(location, 1);
    }
    // When `instances` is the seenCount, this draws just the seen ones, which View::Add keeps at
    // the front.
    _device.DrawIndexed(batch.firstIndex, batch.indexCount, instances);
}

Plane ScenePass::ClipPlaneOf(const Material& material) const {
    return Plane::Through(material.clip->position - _view->eye, material.clip->normal);
}

}  // namespace Gl
