/*
 * This test plays real mouse drags into a real window and checks that they arrive in game pixels
 * whatever the window's size. It starts a virtual X server, opens the window on it, lets an
 * external tool drag, resize and drag again while the main loop runs, and then compares the points
 * a component has noted.
 */
#include "engine/app/main_loop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/time/tween.h"
#include "support/engine_fixture.h"

namespace {

// Starts the command without waiting for it. The caller has to collect the child with waitpid.
pid_t Spawn(std::string command) {
    std::string shell = "sh", option = "-c";
    char* arguments[] = {shell.data(), option.data(), command.data(), nullptr};
    pid_t child = -1;
    posix_spawnp(&child, "sh", nullptr, nullptr, arguments, environ);
    return child;
}

/// An X server of the test's own, on whichever display is free.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        // With exec the shell becomes the server, so the process id kept here is the one that
        // SIGTERM must reach. The server writes its display number into the pipe.
        _server = Spawn(
            fmt::format("exec Xvfb -noreset -displayfd 1 -screen 0 1280x1280x24 >/dev/fd/{} 2>/dev/null", ends[1]));
        // With this copy of the write end closed, the read below ends if the server dies instead
        // of waiting for ever.
        close(ends[1]);
        std::array<char, 16> number{};
        EXPECT_GT(read(ends[0], number.data(), number.size() - 1), 0);
        // The server writes the line's end separately, and dies if nobody is left to read it.
        _pipe = ends[0];
        setenv("DISPLAY", fmt::format(":{}", std::atoi(number.data())).c_str(), 1);
    }
    ~VirtualDisplay() {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
        close(_pipe);
        unsetenv("DISPLAY");
    }

private:
    pid_t _server;
    int _pipe;
};

/// Notes where each press began and ended, and quits after two.
class DragWatcher : public Component {
public:
    std::vector<Vector2> points;

protected:
    void Update() override {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == Touch::Phase::Began || touch.IsLifted()) points.push_back(touch.position);
        }
        if (points.size() == 4) Application::Quit();
    }
};

using MainLoopTest = EngineFixture;

TEST_F(MainLoopTest, AMouseDragArrivesAsTheSameGamePixelsAtTwoWindowSizes) {
    // Declared first so that DISPLAY is set before the window opens, and so that the server
    // outlives the window and renderer.
    const VirtualDisplay display;
    Window window(Window::Kind::Visible, "DragTest", {270, 480});
    Renderer renderer(window);
    Screen::SetWindowSize(window.PixelSize());
    const DragWatcher& watcher = NewObject().Add<DragWatcher>();
    // Ends the loop if the drags never arrive.
    Delay(*this, 60, Application::Quit);

    const auto drag = [](int scale) {
        return fmt::format("mousemove -w %1 {} {} mousedown 1 sleep 0.1 mousemove -w %1 {} {} mouseup 1", 45 * scale,
                           400 * scale, 180 * scale, 120 * scale);
    };
    const pid_t player =
        Spawn(fmt::format("timeout 60 xdotool search --sync --onlyvisible --name DragTest sleep 0.5 {} sleep 0.5 "
                          "windowmove %1 0 0 windowsize --sync %1 540 960 sleep 0.5 {}",
                          drag(1), drag(2)));
    RunInWindow(*_engine, renderer);
    waitpid(player, nullptr, 0);

    // At 270 by 480 a window pixel is 4 game pixels and y is turned upwards: (45, 400) becomes
    // (180, (480 - 400) * 4) = (180, 320). At double size both the coordinates and the window
    // double, so the result is the same.
    const auto from = IsNear(Vector2(180, 320), 0.1f), to = IsNear(Vector2(720, 1440), 0.1f);
    EXPECT_THAT(watcher.points, testing::ElementsAre(from, to, from, to));
    EXPECT_EQ(Screen::WindowSize(), glm::ivec2(540, 960));
}

}  // namespace
