/*
 * Mixes sounds into one buffer, adds echoes, sets the level and encodes the result. The calls
 * belong in that order: Room echoes only what has been added before, SetLoudness measures the
 * finished mix, and Wav expects samples between -1 and 1, which the peak limit ensures. The kind
 * of track decides what happens at its end, both while mixing and while encoding.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Leaves room for a few effects to sound over the music.
constexpr double highestPeak = 0.5;
constexpr double fadeOutSeconds = 0.04;

std::size_t Count(double seconds) { return std::lround(seconds * Track::rate); }

// An echo that grows duller each time round.
Samples Echoes(const Samples& dry, double delaySeconds) {
  constexpr double secondsToSilence = 0.9;
  // Chosen so that the echo falls to a thousandth after 0.9 seconds, whatever the delay: at 0.0297
  // seconds each round keeps about 0.8.
  const double feedback = std::pow(0.001, delaySeconds / secondsToSilence);
  const std::size_t delay = Count(delaySeconds);
  Samples wet(dry.size());
  double dull = 0;
  for (std::size_t i = delay; i < wet.size(); ++i) {
    // Moves only 60 percent of the way to each new value, which takes off the highs. The echo read
    // here was written earlier in this same loop, so it is dulled again each round.
    dull += 0.6 * (dry[i - delay] + feedback * wet[i - delay] - dull);
    wet[i] = dull;
  }
  return wet;
}

// An all-pass filter: it smears the echoes without colouring them.
Samples Diffuse(const Samples& in, double delaySeconds) {
  const std::size_t delay = Count(delaySeconds);
  Samples out(in.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Both factors must stay equal in size, or the filter would favour some pitches.
    out[i] = -0.6 * in[i] + (i < delay ? 0 : in[i - delay] + 0.6 * out[i - delay]);
  }
  return out;
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  // Lowest byte first: 22050, or 0x5622, becomes 0x22 and then 0x56.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

Track::Track(double seconds, Kind kind) : samples(Count(seconds)), kind(kind) {}

void Track::Add(double atSecond, const Samples& sound, double gain) {
  std::size_t at = Count(atSecond);
  for (const double sample : sound) {
    // An effect drops what lies past its end; a loop carries on from its start, as often as the
    // sound needs.
    if (at >= samples.size() && kind == Kind::Effect) return;
    samples[at++ % samples.size()] += gain * sample;
  }
}

Track& Track::Room(double share) {
  // A copy, because Add changes the samples and each echo must start from the dry sound, not from
  // the echoes before it. The two seconds of silence give the tail time to ring out.
  Samples dry = samples;
  dry.resize(dry.size() + Count(2));
  // Uneven delays keep the echoes from falling together, which would ring like a note.
  for (const double delay : {0.0253, 0.0297, 0.0337, 0.0371, 0.0411, 0.0437}) {
    Add(0, Diffuse(Diffuse(Echoes(dry, delay), 0.005), 0.0017), share / 3);
  }
  return *this;
}

void Track::SetLoudness(double decibels) {
  const std::size_t window = Count(0.1);
  double energy = 0, mostEnergy = 0, peak = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A sliding sum: the newest sample enters and the one a window back leaves, so each step costs
    // the same.
    energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
    mostEnergy = std::max(mostEnergy, energy);
    peak = std::max(peak, std::abs(samples[i]));
  }
  // The smaller gain wins. With a loudest window of 0.2 and a peak of 0.9, a target of -17 asks
  // for 0.71, but the peak allows only 0.56. The track must hold some sound, as both bounds divide
  // by its level.
  const double gain =
      std::min(std::pow(10, decibels / 20) / std::sqrt(mostEnergy / window), highestPeak / peak);
  for (double& sample : samples) sample *= gain;
}

std::string Track::Wav() const {
  const std::uint32_t dataSize = 2 * samples.size();
  std::string bytes = "RIFF";
  // The size field counts all that follows it: 36 bytes of header and then the samples, two bytes
  // each.
  AppendLittleEndian(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  // Size of this block, plain samples, one channel, samples and bytes a second, bytes and bits a sample.
  for (const auto& [value, size] :
       {std::pair{16, 4}, {1, 2}, {1, 2}, {rate, 4}, {2 * rate, 4}, {2, 2}, {16, 2}}) {
    AppendLittleEndian(bytes, value, size);
  }
  bytes += "data";
  AppendLittleEndian(bytes, dataSize, 4);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double secondsLeft = static_cast<double>(samples.size() - 1 - i) / rate;
    // An effect fades to exactly zero on its last sample. A loop must not, or each round would dip
    // at the seam.
    const double fade = kind == Kind::Loop ? 1 : std::min(secondsLeft / fadeOutSeconds, 1.0);
    // A negative value wraps when made unsigned, and its low two bytes are just the signed 16-bit
    // form.
    AppendLittleEndian(bytes, std::lround(samples[i] * fade * INT16_MAX), 2);
  }
  return bytes;
}
