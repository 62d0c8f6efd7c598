#pragma once

#include <optional>
#include <string>
#include <vector>

/// What a playtest measured.
struct Report {
    struct Level {
        int index = 0;
        std::string tag;
        bool success = false;
        /// Simulated, from the level's first start to its completion.
        double seconds = 0;
        /// The longest that the frames of one of its loads took together.
        double loadMs = 0;
    };

    /// The completed levels.
    std::vector<Level> levels;
    /// The lines logged at error level.
    std::vector<std::string> errors;
    int frames = 0;
    /// Real time from the start of the run to the start of the first level.
    std::optional<double> firstLevelMs;
    std::string traceHash;
    /// One for each frame that loaded nothing, without its drawing.
    std::vector<float> updateMs;
    /// One for each frame that was drawn.
    std::vector<float> renderMs;
    int maxDrawCalls = 0;
    int maxTriangles = 0;
    int liveObjects = 0;
    double peakRssMb = 0;
    /// A `win` or `lose` bot gave up for lack of progress.
    bool stalled = false;

    std::string ToJson() const;
};
