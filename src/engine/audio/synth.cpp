/*
 * Builds sounds sample by sample from tones, noise and clicks. The makers return a new Synth, the
 * effects change it in place and return it so that calls can be chained, and Mix lays one sound
 * over another. Finish or FinishLoop comes last: it removes rumble, treats the ends, scales to the
 * wanted peak and gives out a clip. Random parts take a seed, so the same calls make the same
 * sound.
 */
#include "engine/audio/synth.h"

#include "engine/base/random.h"

namespace {

constexpr float kRate = AudioClip::kSampleRate;
/// Pitches and cutoffs are looked up once in this many samples.
constexpr std::size_t kControlSamples = 32;
constexpr float kVibratoHertz = 6;
constexpr float kFadeInSeconds = 0.001f;
constexpr float kFadeOutSeconds = 0.01f;
constexpr float kRumbleHertz = 25;

// Rounded to the nearest sample: 0.001 s is 44.1 samples and gives 44.
std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

/// `phase` is in [0, 1) and advances by `step` each sample.
float Oscillate(Synth::Wave wave, float phase, float step) {
    switch (wave) {
        case Synth::Wave::Sine: return std::sin(Math::kTau * phase);
        // Shifted by a quarter so that it starts at 0 and rises like the sine: 1 at phase 0.25, -1
        // at 0.75.
        case Synth::Wave::Triangle: return 1 - 4 * std::abs(Math::Repeat(phase + 0.25f, 1) - 0.5f);
        case Synth::Wave::Saw: break;
    }
    // The jump is rounded over two samples, which keeps it from aliasing.
    const float afterJump = std::max(0.0f, 1 - phase / step);
    const float beforeJump = std::max(0.0f, 1 - (1 - phase) / step);
    // With a step of 0.01, phase 0.995 gives 0.99 - 0.25 = 0.74 and phase 0.005 gives -0.74, where
    // the plain saw would leap from 0.99 to -0.99.
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

}  // namespace

Synth Synth::Silence(float seconds) {
    Synth sound;
    sound._samples.resize(SampleCount(seconds));
    return sound;
}

Synth Synth::Tone(float seconds, const Hertz& pitch, Wave wave, float vibrato) {
    Synth sound = Silence(seconds);
    float phase = 0, step = 0;
    for (std::size_t i = 0; i < sound._samples.size(); ++i) {
        if (i % kControlSamples == 0) {
            const float time = i / kRate;
            // The step is in cycles per sample, so 441 Hz gives 0.01. The pitch curve runs over
            // the whole sound from 0 to 1, and vibrato is a share of the pitch: 0.02 sways it by 2
            // percent either way.
            step = pitch.Evaluate(time / seconds) * (1 + vibrato * std::sin(Math::kTau * kVibratoHertz * time)) / kRate;
        }
        sound._samples[i] = Oscillate(wave, phase, step);
        // Adding up steps, rather than computing the phase from the time, keeps the wave unbroken
        // when the pitch changes.
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return sound;
}

Synth Synth::Noise(float seconds, std::uint64_t seed, float repeatSeconds) {
    Synth sound = Silence(seconds);
    Random random(seed);
    for (float& sample : sound._samples) sample = random.Range(-1.0f, 1.0f);
    return sound.Repeat(repeatSeconds);
}

Synth Synth::Crackle(float seconds, float clicksPerSecond, std::uint64_t seed, float repeatSeconds) {
    Synth sound = Silence(seconds);
    Random random(seed);
    for (float& sample : sound._samples) {
        // The chance is spread evenly over the samples: at 441 clicks per second a sample clicks
        // when the value is below 0.01.
        if (random.Value() * kRate < clicksPerSecond) sample = random.Range(-1.0f, 1.0f);
    }
    return sound.Repeat(repeatSeconds);
}

Synth Synth::Ring(float seconds, const Hertz& pitch, float decaySeconds) {
    return Tone(seconds, pitch).Decay(decaySeconds);
}

Synth& Synth::Filter(Pass pass, const Hertz& frequency, float sharpness) {
    // A state-variable filter, which stays stable while its frequency moves.
    const float damping = 1 / sharpness;
    float gain = 0, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        if (i % kControlSamples == 0) {
            // The tangent places the cutoff exactly at the wanted frequency. It grows without
            // bound towards half the sample rate, so frequencies must stay below 22050 Hz.
            gain = std::tan(Math::kPi * frequency.Evaluate(static_cast<float>(i) / _samples.size()) / kRate);
        }
        // The tiny offset keeps a ringing filter out of the slow denormal range.
        const float high =
            (_samples[i] + 1e-20f - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        // The band is scaled by the damping, so its level at the centre frequency stays 1 however
        // sharp the filter is.
        _samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
    }
    return *this;
}

Synth& Synth::Shape(const Curve& loudness) {
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        _samples[i] *= loudness.Evaluate(static_cast<float>(i) / _samples.size());
    }
    return *this;
}

Synth& Synth::Decay(float seconds) {
    // After the given seconds the loudness has fallen to 1/e, about 37 percent.
    const float factor = std::exp(-1 / (seconds * kRate));
    float loudness = 1;
    // The floor keeps a long tail's loudness from shrinking without end into denormal numbers.
    for (float& sample : _samples) sample *= loudness = std::max(loudness * factor, 1e-10f);
    return *this;
}

Synth& Synth::Tremolo(float hertz, float depth) {
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        // The factor swings between 1 - depth and 1 and starts at its low point: a depth of 0.4
        // begins at 0.6.
        _samples[i] *= 1 - depth * (0.5f + 0.5f * std::cos(Math::kTau * hertz * i / kRate));
    }
    return *this;
}

Synth& Synth::Drive(float amount) {
    // Dividing by the peak makes the distortion independent of how loud the sound was. The loudest
    // sample enters tanh at the given amount: 1 comes out as 0.76, 3 as 0.995.
    const float gain = amount / Peak();
    for (float& sample : _samples) sample = std::tanh(sample * gain);
    return *this;
}

Synth& Synth::Mix(const Synth& other, float level, float atSeconds) {
    // A copy, so the fades leave the other sound untouched and a sound can be mixed into itself.
    Synth layer = other;
    layer.FadeEnds();
    const float gain = level / layer.Peak();
    const std::size_t start = SampleCount(atSeconds);
    // The sound grows when the layer runs past its end: 1 s with a 0.5 s layer at 0.8 s becomes
    // 1.3 s.
    _samples.resize(std::max(_samples.size(), start + layer._samples.size()));
    for (std::size_t i = 0; i < layer._samples.size(); ++i) _samples[start + i] += layer._samples[i] * gain;
    return *this;
}

AudioClipPtr Synth::Finish(float peak) {
    // Filtering comes before the fades, because its output need not start or end at zero.
    HighPass(kRumbleHertz).FadeEnds();
    return Normalised(peak);
}

AudioClipPtr Synth::FinishLoop(float peak) {
    HighPass(kRumbleHertz);
    // At most half the sound, so that the tail being blended in never overlaps the start it is
    // blended into.
    const std::size_t overlap = std::min(SampleCount(kLoopOverlapSeconds), _samples.size() / 2);
    const std::size_t length = _samples.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        // The start and the overlap past the loop are the same sound, apart from the filters settling at the start
        // and each layer's fade at the end, so a straight crossfade neither swells nor dips.
        const float share = static_cast<float>(i) / overlap;
        // Of 1000 samples with an overlap of 100, 900 remain. Sample 0 becomes the old sample 900,
        // which follows 899 naturally, so the wrap cannot be heard; by the end of the overlap the
        // start's own samples have taken over.
        _samples[i] = _samples[i] * share + _samples[length + i] * (1 - share);
    }
    _samples.resize(length);
    // A loop can start anywhere; it starts from silence, so where it is nearest to silence.
    std::ranges::rotate(_samples, _samples.begin() + static_cast<std::ptrdiff_t>(QuietestStart()));
    return Normalised(peak);
}

// Scores each possible start by the two samples that meet at the seam, at full weight, plus the
// average of the fade-in's length after it. The lowest score wins, and the first one among equals.
std::size_t Synth::QuietestStart() const {
    const std::size_t count = _samples.size(), window = SampleCount(kFadeInSeconds);
    // Indices wrap, because the sound is a ring here.
    const auto at = [&](std::size_t i) { return std::abs(_samples[i % count]); };
    // The sum of the window's magnitudes, slid along, is kept as a running total.
    float ahead = 0;
    for (std::size_t i = 0; i < window; ++i) ahead += at(i);
    std::size_t best = 0;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count before taking 1 away keeps the unsigned index from going below zero at the
        // first sample.
        const float score = at(i + count - 1) + at(i) + ahead / window;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
        // Moves the window on by one: the sample at its start leaves and the one after its end
        // comes in.
        ahead += at(i + window) - at(i);
    }
    return best;
}

Synth& Synth::Repeat(float seconds) {
    // Zero or less means no repetition.
    if (seconds <= 0) return *this;
    const std::size_t period = SampleCount(seconds);
    // Going forwards reads samples that were already copied, so the first period spreads through
    // the whole sound: with a period of 3, a b c d e f becomes a b c a b c.
    for (std::size_t i = period; i < _samples.size(); ++i) _samples[i] = _samples[i - period];
    return *this;
}

void Synth::FadeEnds() {
    const std::size_t count = _samples.size();
    // A sound shorter than a fade is faded over its whole length.
    const std::size_t in = std::min(SampleCount(kFadeInSeconds), count);
    const std::size_t out = std::min(SampleCount(kFadeOutSeconds), count);
    // Raised cosines, which leave no kink where they meet the sound.
    const auto rise = [](std::size_t i, std::size_t samples) {
        return 0.5f - 0.5f * std::cos(Math::kPi * static_cast<float>(i) / samples);
    };
    for (std::size_t i = 0; i < in; ++i) _samples[i] *= rise(i, in);
    // Counted from the end backwards. As rise(0) is 0, the outermost samples become exactly zero.
    for (std::size_t i = 0; i < out; ++i) _samples[count - 1 - i] *= rise(i, out);
}

float Synth::Peak() const {
    // Starts just above zero, so that callers can divide by the peak of a silent sound.
    float peak = 1e-9f;
    for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

AudioClipPtr Synth::Normalised(float peak) {
    const float gain = peak / Peak();
    for (float& sample : _samples) sample *= gain;
    // The clip gets its own copy of the samples, so later effects on this Synth do not reach it.
    return std::make_shared<const AudioClip>(AudioClip{_samples});
}
