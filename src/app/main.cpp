/*
 * Parses the command line and plays the game in a window. `RunCommand` fills `options` and then
 * calls `Play`, whose result becomes the exit status.
 */
#include <random>

#include "app/game.h"
#include "engine/app/main_loop.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace {

int Play(const Options& options) {
    const std::vector<ListedScene> scenes = StandaloneScenes();
    if (options.listScenes) {
        PrintScenes(scenes);
        return 0;
    }
    // The name is checked before anything is opened, so a mistyped one costs a line of text and no
    // window flashes up.
    RequireListed(options.scene, scenes);

    Window window(Window::Kind::Visible, "Fiddlebox", options.size);
    Engine engine({.dataDirectory = options.dataDirectory.empty() ? UserDataDirectory() : options.dataDirectory,
                   .seed = std::random_device()(),
                   .deepLink = options.deepLink});
    Renderer renderer(window);
    Screen::SetWindowSize(window.PixelSize());
    Audio::OpenDevice();
    StartGame(options, scenes);
    RunInWindow(engine, renderer);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // The lambda reads `options` by reference, so it sees the values that parsing has written by
    // the time it runs.
    return RunCommand("fiddlebox", "An endless run of small, tactile games.", argc, argv, options, {},
                      [&] { return Play(options); });
}
