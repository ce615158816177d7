/*
 * Synthesises single sounds as lists of samples. The struck instruments differ only in their
 * tables of partials and their attack, and share one routine; pads, bubbles and breaths have
 * formulas of their own. All go through Render, which asks for one sample after another in order
 * of time. Every sound swells from silence and sinks back to it, so it can be mixed in anywhere
 * without a click.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace {

using std::numbers::pi;

// `ratio` multiplies the note's frequency, and `ringShare` is the part of the whole ring for which
// this partial lasts.
struct Partial {
  double ratio;
  double level;
  double ringShare;
};

// Twelve keys double the frequency: 69 gives 440 and 81 gives 880.
double Hertz(double note) { return 440 * std::exp2((note - 69) / 12); }

double Sine(double cycles) { return std::sin(2 * pi * cycles); }

// Rises from 0 to 1 without a corner, which the ear would hear as a click.
double Rise(double share) { return 0.5 - 0.5 * std::cos(pi * std::clamp(share, 0.0, 1.0)); }

// Calls `sampleAt` exactly once a sample, in rising order. Bubble and Breath depend on it, as they
// carry state from one call to the next.
Samples Render(double seconds, auto sampleAt) {
  Samples sound(std::lround(seconds * Track::rate));
  for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = sampleAt(static_cast<double>(i) / Track::rate);
  return sound;
}

Samples Struck(double note, double ring, double attack, std::initializer_list<Partial> partials) {
  // Half the rate, 11025 Hz, is the highest pitch that samples can hold; partials above it would
  // fold back as false lower tones. The limit of 8820 Hz stays clear of that.
  constexpr double highestHertz = 0.4 * Track::rate;
  return Render(ring, [&](double time) {
    double sum = 0;
    for (const auto [ratio, level, ringShare] : partials) {
      const double hertz = Hertz(note) * ratio;
      // At the end of its own share a partial is down to exp(-5), less than a hundredth.
      if (hertz < highestHertz) sum += level * Sine(hertz * time) * std::exp(-5 * time / (ring * ringShare));
    }
    // The second factor stays at 1 until four fifths of the ring and then closes the sound
    // smoothly.
    return sum * Rise(time / attack) * Rise(5 * (1 - time / ring));
  });
}

}  // namespace

Samples Mallet(double note, double ring) {
  return Struck(note, ring, 0.004, {{1, 1, 1}, {4, 0.22, 0.25}, {9.9, 0.04, 0.08}});
}

Samples Bell(double note, double ring) {
  return Struck(note, ring, 0.003, {{1, 1, 1}, {2.003, 0.25, 0.6}, {2.76, 0.12, 0.3}, {5.4, 0.05, 0.12}});
}

Samples Wood(double note, double ring) {
  return Struck(note, ring, 0.0015, {{1, 1, 1}, {1.58, 0.35, 0.6}, {2.57, 0.3, 0.4}, {4.2, 0.12, 0.25}});
}

Samples Metal(double note, double ring) {
  return Struck(note, ring, 0.002, {{1, 1, 1}, {1.49, 0.45, 0.7}, {2.32, 0.3, 0.5}, {3.1, 0.12, 0.3}});
}

Samples Keys(double note, double ring) {
  return Struck(note, ring, 0.008, {{1, 1, 1}, {2, 0.35, 0.6}, {3, 0.1, 0.35}, {4, 0.04, 0.2}});
}

Samples Pad(double note, double seconds) {
  constexpr double swellSeconds = 0.9;
  return Render(seconds, [&](double time) {
    const double cycles = Hertz(note) * time;
    // The slightly sharp second tone drifts in and out of step with the first, a slow beat of
    // about 1.3 a second at 440 Hz.
    const double tone = Sine(cycles) + 0.4 * Sine(cycles * 1.003) + 0.18 * Sine(cycles * 1.998);
    return tone * Rise(time / swellSeconds) * Rise((seconds - time) / swellSeconds);
  });
}

Samples Bubble(double fromNote, double toNote, double seconds) {
  double cycles = 0;
  return Render(seconds, [&](double time) {
    // The phase is summed up because the pitch moves; frequency times time would bend the slide.
    // Sliding by note rather than by hertz makes it sound even.
    cycles += Hertz(std::lerp(fromNote, toNote, time / seconds)) / Track::rate;
    return Sine(cycles) * Rise(time / 0.005) * Rise(1 - time / seconds);
  });
}

Samples Breath(double fromHertz, double toHertz, double seconds, double swell) {
  RandomStream noise(std::lround(fromHertz + toHertz));
  double low = 0, band = 0;
  return Render(seconds, [&](double time) {
    const double share = time / seconds;
    // The step of a two-stage filter that lets through a band around the sliding pitch. `low` must
    // be updated before `band`, which uses its new value; the 0.6 damps the resonance.
    const double pull = 2 * std::sin(pi * std::lerp(fromHertz, toHertz, share) / Track::rate);
    low += pull * band;
    band += pull * (2 * noise.Value() - 1 - low - 0.6 * band);
    // `swell` must lie strictly between 0 and 1, as both it and its remainder are divisors.
    return band * Rise(share / swell) * std::pow(Rise((1 - share) / (1 - swell)), 2);
  });
}
