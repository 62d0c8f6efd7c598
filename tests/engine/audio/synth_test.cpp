#include "engine/audio/synth.h"

#include <gtest/gtest.h>

namespace {

constexpr float kSeconds = 1 + Synth::kLoopOverlapSeconds;

struct LoopCase {
    const char* name;
    Synth sound;
};

/// The fold that closes a loop must neither swell a tone, which matches itself across it, nor dip noise.
TEST(SynthTest, ALoopKeepsItsLevelAcrossItsSeamAndStartsFromSilence) {
    const LoopCase cases[] = {
        {"tone", Synth::Tone(kSeconds, 100, Synth::Wave::Saw).LowPass(400)},
        {"noise", Synth::Noise(kSeconds, 3, 1).BandPass(2000)},
    };
    for (const auto& [name, sound] : cases) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = Synth(sound).FinishLoop(0.5f)->samples;
        ASSERT_EQ(samples.size(), AudioClip::kSampleRate);

        // The level of every tenth of a second, wherever the seam has ended up, against the whole loop's.
        const std::size_t window = samples.size() / 10;
        std::vector<double> running{0};
        for (std::size_t i = 0; i < samples.size() + window; ++i) {
            running.push_back(running.back() + samples[i % samples.size()] * samples[i % samples.size()]);
        }
        const double level = std::sqrt(running[samples.size()] / samples.size());
        for (std::size_t start = 0; start < samples.size(); start += window / 20) {
            const double windowLevel = std::sqrt((running[start + window] - running[start]) / window);
            ASSERT_NEAR(20 * std::log10(windowLevel / level), 0, 1) << "at sample " << start;
        }
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.01f);
    }
}

}  // namespace
