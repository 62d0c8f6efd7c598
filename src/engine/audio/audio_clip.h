/*
 * Holds sound as plain samples at one fixed rate, shared read-only between its users.
 */
#pragma once

#include <memory>
#include <vector>

/// Mono samples in [-1, 1].
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::vector<float> samples;

    // 88200 samples last 2 seconds.
    float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
