/*
 * Draws debug text that is rebuilt every frame from the subclass's `Lines()`. The base class works
 * in `OnCreate` and `LateUpdate`, which leaves `Start` and `Update` free for the frame rate
 * display to measure in; a subclass that overrides the first two must call the base.
 */
#include "core/debug/debug_labels.h"

#include "core/adaptation/resolution_optimizer.h"
#include "core/managers/level_manager.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/render/quality.h"
#include "engine/time/tween.h"
#include "platform/look/look.h"

namespace {

constexpr int kDepth = 800;
constexpr float kFontShare = 1.0f / 50;
constexpr float kMargin = 24;
constexpr float kSmoothing = 0.1f;
constexpr float kQualityCheckSeconds = 8;
constexpr float kLeastFps = 23;

}  // namespace

void DebugLabel::OnCreate() {
    _text = Look::Label(Look::AddCanvas(Object(), "DebugLabel", kDepth).Object(), "Lines", Layout::Fill(kMargin), "");
    _text->color = {1, 0, 0, 1};
    _text->alignment = Anchor::kTopLeft;
    _text->wrap = false;
}

void DebugLabel::LateUpdate() {
    _text->fontSize = Screen::Height() * kFontShare;
    // The leading blank lines push the text down, so labels sharing the corner can be kept apart.
    _text->text = std::string(_emptyLines, '\n') + Lines();
}

void FPSDisplay::Start() {
    _testName = Application::Version() + "  " + _buildNote;
    // Checked once, on the smoothed rate; 23 fps or more leaves the quality alone.
    Delay(*this, kQualityCheckSeconds, [this] {
        if (_fps < kLeastFps) Quality::Current().level = 0;
    });
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to each new frame time: after 16 ms, a 116 ms frame gives 26 ms.
    // Unscaled time keeps slow motion out of the figure.
    _deltaTime += (Clock::UnscaledDeltaTime() - _deltaTime) * kSmoothing;
    _fps = _deltaTime > 0 ? 1 / _deltaTime : 0;
}

std::string FPSDisplay::Lines() const {
    const Vector2 resolution = Screen::Viewport().Size() * Screen::RenderScale();
    return fmt::format("{:.1f} ms ({:.0f} fps)\nRESOLUTION : {:.0f} x {:.0f}\nAvg Ratio : {:.2f}\nBUILD : {}",
                       _deltaTime * 1000, _fps, resolution.x, resolution.y, ResolutionOptimizer::AverageRatio(),
                       _testName);
}

std::string GameNameGuiDisplay::Lines() const {
    const Handle<LevelManager::SessionData> session = LevelManager::Session();
    if (!session) return {};
    return fmt::format("GAME :  {}  {}", EnumName(session->MiniGameType()), EnumName(session->CurrentLevelID()));
}
