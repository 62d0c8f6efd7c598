#include <gtest/gtest.h>

#include "content/sounds/sound_bank.h"
#include "engine/base/enum_names.h"

namespace {

TEST(SoundsTest, EveryClipIsAudibleLeavesHeadroomAndNeitherStartsNorLoopsWithAClick) {
    using enum SoundTypes;
    const std::array looped{SanderSoftObject, SanderMidObject, SanderHardObject, PlasmaBallElectric,
                            FidgetSpinner,    EatSound3,       HidrolikDrag};
    for (const SoundTypes type : EnumValues<SoundTypes>()) {
        SCOPED_TRACE(EnumName(type));
        const std::vector<float> samples = Content::SoundClip(type)->samples;
        float peak = 0, energy = 0, stepEnergy = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            energy += samples[i] * samples[i];
            stepEnergy += (samples[i] - samples[i - 1]) * (samples[i] - samples[i - 1]);
        }
        EXPECT_LE(peak, 0.81f);
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.015f);
        if (std::ranges::count(looped, type) > 0) {
            EXPECT_LT(std::abs(samples.front() - samples.back()), 3 * std::sqrt(stepEnergy / samples.size()));
        } else {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f);
        }
    }
}

}  // namespace
