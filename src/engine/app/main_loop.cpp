/*
 * Connects the SDL window to the engine. RunInWindow takes events off SDL's queue one by one, and
 * the translator turns them into input, window sizes, pauses, links and the quit request. Once the
 * queue is empty, one engine frame runs, is shown, and the thread sleeps until the next is due.
 * While the application is paused, the loop blocks on events and runs no frames.
 */
#include "engine/app/main_loop.h"

#include <SDL.h>

#include <map>
#include <thread>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace {

using WallClock = std::chrono::steady_clock;

// The left mouse button is fed in as this finger, so game code written for touches works with a
// mouse too.
constexpr int kMouseFinger = 0;

double SecondsBetween(WallClock::time_point from, WallClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

/// Turns SDL's events into input, screen changes and application hooks.
class EventTranslator : public Tracked {
public:
    EventTranslator() {
        // We map the mouse ourselves; SDL's own imitations would double every touch.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        Application::UrlRequested.Subscribe(*this, [](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open a link: {}", SDL_GetError());
        });
    }

    void Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT: OnWindow(event.window); break;
            case SDL_APP_WILLENTERBACKGROUND: Application::SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Application::SetPaused(false); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
            case SDL_MOUSEMOTION: MoveMouse(event.motion.windowID, {event.motion.x, event.motion.y}); break;
            case SDL_MOUSEWHEEL: Input::Feed::Scroll(event.wheel.preciseY); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(event.tfinger); break;
            case SDL_KEYDOWN:
                // Holding a key down makes SDL send repeats; only the first press is passed on.
                if (!event.key.repeat) Input::Feed::KeyPress(static_cast<KeyCode>(event.key.keysym.sym));
                break;
            case SDL_DROPFILE:
            case SDL_DROPTEXT: OnDrop(event.drop); break;
            default: break;
        }
    }

private:
    /// Events count in points, of which a dense display has fewer than pixels.
    static Vector2 ToPixels(Uint32 windowId, glm::ivec2 point) {
        SDL_Window* window = SDL_GetWindowFromID(windowId);
        // The ratio of the two widths is the display's scale and serves both axes. A window 540
        // points and 1080 pixels wide has scale 2, so point (100, 50) becomes pixel (200, 100).
        int points = 1, pixels = 1;
        SDL_GetWindowSize(window, &points, nullptr);
        SDL_GL_GetDrawableSize(window, &pixels, nullptr);
        return Vector2(point) * (static_cast<float>(pixels) / static_cast<float>(points));
    }

    static Vector2 MoveMouse(Uint32 windowId, glm::ivec2 point) {
        const Vector2 position = Screen::WindowToGame(ToPixels(windowId, point));
        // The position is fed twice, as the mouse and as its finger, whether or not a button is
        // held.
        Input::Feed::MouseMove(position);
        Input::Feed::FingerMove(kMouseFinger, position);
        return position;
    }

    static void OnMouseButton(const SDL_MouseButtonEvent& event) {
        // Moving first makes the button change happen at the event's own position, even if no
        // motion event came before it.
        const Vector2 position = MoveMouse(event.windowID, {event.x, event.y});
        const bool pressed = event.state == SDL_PRESSED;
        if (event.button == SDL_BUTTON_RIGHT) Input::Feed::SecondaryButton(pressed);
        if (event.button != SDL_BUTTON_LEFT) return;
        pressed ? Input::Feed::FingerDown(kMouseFinger, position) : Input::Feed::FingerUp(kMouseFinger);
    }

    void OnFinger(const SDL_TouchFingerEvent& event) {
        // Only touch screens count. Trackpads report fingers too, but their coordinates are places
        // on the pad, not in the window.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives touch positions as shares of the window: (0.5, 0.25) in a window of 540 by 960
        // is pixel (270, 240).
        const Vector2 position = Screen::WindowToGame(Vector2(event.x, event.y) * Vector2(Screen::WindowSize()));
        if (event.type == SDL_FINGERDOWN) {
            const int id = LowestFreeFinger();
            _fingers[event.fingerId] = id;
            return Input::Feed::FingerDown(id, position);
        }
        const auto finger = _fingers.find(event.fingerId);
        // Touches that are not in the map are ignored, such as those still held when a loss of
        // focus cleared it.
        if (finger == _fingers.end()) return;
        // FingerUp takes no position, so the place where the finger was lifted is fed as a last
        // move.
        Input::Feed::FingerMove(finger->second, position);
        if (event.type != SDL_FINGERUP) return;
        Input::Feed::FingerUp(finger->second);
        // Gives the number back, so that the next touch can take it.
        _fingers.erase(finger);
    }

    // Turns SDL's arbitrary touch ids into small numbers that are used again. With 0 and 2 held,
    // the next touch gets 1.
    int LowestFreeFinger() const {
        int id = 0;
        while (std::ranges::any_of(_fingers, [id](const auto& finger) { return finger.second == id; })) ++id;
        return id;
    }

    void OnWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The event's own size, not the window's: the presses queued behind it were made at that size.
                Screen::SetWindowSize(glm::round(ToPixels(event.windowID, {event.data1, event.data2})));
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Input::Feed::CancelAllFingers();
                // Forgetting the touches as well keeps their later moves and releases from
                // reaching fingers that were just cancelled.
                _fingers.clear();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: Application::SetPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: Application::SetPaused(false); break;
            default: break;
        }
    }

    /// A link that opens the running application arrives as a drop.
    static void OnDrop(const SDL_DropEvent& event) {
        const std::string text = event.file;
        // SDL leaves the string of a drop to the receiver, so it is copied and then freed for
        // every drop, link or not.
        SDL_free(event.file);
        if (text.starts_with(Application::kDeepLinkScheme)) Application::OpenDeepLink(text);
    }

    // From SDL's touch id to the finger number the game sees.
    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace

void RunInWindow(Engine& engine, Renderer& renderer) {
    EventTranslator translator;
    WallClock::time_point lastFrame = WallClock::now();
    while (!Application::IsQuitRequested()) {
        SDL_Event event;
        if (Application::IsPaused()) {
            const bool woken = SDL_WaitEvent(&event);
            const WallClock::time_point now = WallClock::now();
            // Time spent waiting goes to the clock as skipped. Otherwise the first frame after the
            // pause would stand for the whole wait. Moving lastFrame along at each event counts
            // every stretch once.
            Clock::Skip(SecondsBetween(std::exchange(lastFrame, now), now));
            if (woken) translator.Translate(event);
            continue;
        }
        if (SDL_PollEvent(&event)) {
            translator.Translate(event);
            // Going round again empties the queue before a frame runs, and lets a quit or pause
            // take effect before the next event is handled.
            continue;
        }
        // Also the start of the sleep's count, so the work of the frame is part of its share. At
        // 60 frames per second the thread wakes 16.3 ms after this moment, or at once if that has
        // passed.
        const WallClock::time_point now = WallClock::now();
        engine.Frame(SecondsBetween(std::exchange(lastFrame, now), now), [&] { renderer.Draw(); });
        renderer.Present();
        // A little short of a whole frame, so that a display's own pacing, where there is one, decides.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(0.98 / Application::TargetFrameRate()));
    }
}

std::filesystem::path UserDataDirectory() {
    char* path = SDL_GetPrefPath(nullptr, "fiddlebox");
    // Without a home folder the game still plays.
    const std::filesystem::path folder = path ? path : std::filesystem::temp_directory_path() / "fiddlebox";
    SDL_free(path);
    return folder;
}
