#include <gtest/gtest.h>

#include "content/sounds/sound_bank.h"
#include "engine/base/enum_names.h"

namespace {

/// The loudest a clip may peak: two of them at full volume, under the master volume, still stay below full scale.
constexpr float kHighestPeak = 0.6f;

TEST(SoundsTest, EveryClipIsAudibleLeavesHeadroomAndMeetsSilenceAndItsLoopWithoutAClick) {
    for (const SoundTypes type : EnumValues<SoundTypes>()) {
        SCOPED_TRACE(EnumName(type));
        const std::vector<float> samples = Content::SoundClip(type)->samples;
        const std::size_t count = samples.size();
        ASSERT_GT(count, 3u);
        float peak = 0, sum = 0, energy = 0, stepEnergy = 0, bendEnergy = 0;
        for (std::size_t i = 0; i < count; ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            sum += samples[i];
            energy += samples[i] * samples[i];
            if (i >= 1) stepEnergy += std::pow(samples[i] - samples[i - 1], 2.0f);
            if (i >= 2) bendEnergy += std::pow(samples[i] - 2 * samples[i - 1] + samples[i - 2], 2.0f);
        }
        EXPECT_LE(peak, kHighestPeak + 1e-6f);
        EXPECT_GT(std::sqrt(energy / count), 0.015f);
        EXPECT_LT(std::abs(sum / count), 0.002f) << "DC offset";

        // Every clip, looped or not, starts from silence and may be stopped at its end: both ends are near zero,
        // closer than a typical step between samples. A loop's seam then joins them without a jump.
        const float step = std::sqrt(stepEnergy / count), bend = std::sqrt(bendEnergy / count);
        EXPECT_LT(std::abs(samples.front()), step / 2);
        EXPECT_LT(std::abs(samples.back()), step / 2);
        const float bendAtSeam = samples[1] - 2 * samples[0] + samples.back();
        EXPECT_LT(std::abs(bendAtSeam), 3 * bend) << "a kink, if the clip loops";
    }
}

}  // namespace
