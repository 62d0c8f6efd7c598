#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace MiniGame::Squeezer {

/// Plays a short wobble on the vibration motor.
class AHAPVibrator : public Component {
public:
    // Set by the scene.
    /// The text of a pattern file, for devices that play those. Motors and controllers play the wave below.
    std::string AHAPFile;

    void Vibrate() const;

private:
    /// Milliseconds.
    std::vector<int> _wobbleAndroidPattern{0, 40, 40, 80};
    std::vector<int> _wobbleAndroidAmplitude{0, 40, 0, 80};
};

}  // namespace MiniGame::Squeezer
