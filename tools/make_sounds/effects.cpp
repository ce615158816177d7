/*
 * Composes the short clips from the instruments, placing sounds on a track by start time in
 * seconds; those that overlap add up. Gains matter only relative to each other within a clip,
 * since the caller sets the final loudness. What rings past a track's length is cut, so the length
 * given first must leave time for the last note. Room comes last because it echoes only what is
 * already there.
 */
#include "effects.h"

#include "engine/core/random.h"
#include "instruments.h"

namespace {

using Instrument = Samples (*)(double note, double ring);

// Times are in seconds. With `step` left at 0 the notes sound together.
struct Run {
  double start = 0;
  double step = 0;
  double ring;
  double gain = 1;
};

// `run` is a copy and serves as the cursor: a start of 0 and a step of 0.08 put two notes at 0 and
// 0.08.
void Play(Track& track, Instrument instrument, std::initializer_list<double> notes, Run run) {
  for (const double note : notes) {
    track.Add(run.start, instrument(note, run.ring), run.gain);
    run.start += run.step;
  }
}

Track Click() {
  Track track(0.16);
  track.Add(0, Wood(79, 0.1));
  track.Add(0, Bubble(72, 79, 0.06), 0.6);
  // Room returns a reference to the local track, which is copied into the result before the local
  // goes away.
  return track.Room(0.05);
}

Track Button() {
  Track track(0.22);
  track.Add(0, Bubble(64, 76, 0.09));
  track.Add(0.03, Mallet(76, 0.16), 0.6);
  return track.Room(0.06);
}

// Three quick turns of a ratchet, then the screw pops free.
Track Unscrew() {
  Track track(0.32);
  // The turns fall at 0, 0.035 and 0.07, so the pop at 0.1 comes about where a fourth would.
  Play(track, Metal, {86, 88, 91}, {.step = 0.035, .ring = 0.05, .gain = 0.55});
  track.Add(0.1, Bubble(67, 84, 0.08));
  track.Add(0.12, Metal(96, 0.16), 0.2);
  return track.Room(0.06);
}

Track LidShut() {
  Track track(0.7);
  Play(track, Wood, {55, 62}, {.step = 0.06, .ring = 0.18});
  track.Add(0, Breath(900, 400, 0.08, 0.1), 0.6);
  // The last note starts at 0.21 and rings until 0.66, just inside the track.
  Play(track, Mallet, {79, 84}, {.start = 0.12, .step = 0.09, .ring = 0.45, .gain = 0.55});
  return track.Room(0.12);
}

Track Coin() {
  Track track(0.65);
  Play(track, Bell, {86, 91}, {.step = 0.08, .ring = 0.55});
  return track.Room(0.12);
}

Track CoinShower() {
  Track track(0.9);
  // The eighth note starts at 0.49 and ends at 0.79, which leaves 0.11 seconds for the echoes.
  Play(track, Metal, {91, 88, 93, 91, 96, 93, 98, 96}, {.step = 0.07, .ring = 0.3});
  return track.Room(0.15);
}

// Banknotes riffled, and the bell of a till.
Track Banknotes() {
  Track track(0.95);
  // Each breath lasts a little longer than the gap to the next, so they run together. Breath seeds
  // its noise from the sum of its pitches, so the rising first pitch also gives each note a
  // different rustle.
  for (int note = 0; note < 6; ++note)
    track.Add(0.055 * note, Breath(1600 + 150 * note, 2600, 0.07, 0.25), 0.9);
  // Starts at 6 * 0.055 = 0.33, where a seventh note would have come.
  Play(track, Bell, {84, 88}, {.start = 0.33, .step = 0.02, .ring = 0.6, .gain = 0.5});
  return track.Room(0.12);
}

Track AddHole() {
  Track track(0.65);
  Play(track, Wood, {64, 67, 69, 72}, {.step = 0.045, .ring = 0.08, .gain = 0.8});
  track.Add(0.19, Bubble(60, 79, 0.1));
  track.Add(0.26, Mallet(84, 0.35), 0.7);
  return track.Room(0.1);
}

Track AddBox() {
  Track track(0.85);
  // Loudest at 0.7 * 0.25 = 0.175 seconds, just before the knock at 0.2 that ends the movement.
  track.Add(0, Breath(400, 1400, 0.25, 0.7), 0.9);
  track.Add(0.2, Wood(57, 0.18));
  Play(track, Mallet, {67, 72, 76}, {.start = 0.22, .step = 0.07, .ring = 0.45, .gain = 0.7});
  return track.Room(0.12);
}

Track Shuffle() {
  Track track(1.0);
  track.Add(0, Breath(600, 2400, 0.6, 0.5), 0.7);
  // Two climbing lines take turns: 72, 74, 76, 79 and 79, 81, 84, 88. The bell at 0.52 lands on
  // the ninth step.
  Play(track, Mallet, {72, 79, 74, 81, 76, 84, 79, 88}, {.step = 0.065, .ring = 0.3, .gain = 0.6});
  track.Add(0.52, Bell(91, 0.45), 0.35);
  return track.Room(0.15);
}

Track Lose() {
  Track track(1.7);
  Play(track, Mallet, {76, 72, 71}, {.step = 0.2, .ring = 0.6});
  // A step this small spreads the chord slightly, as a hand does on keys. Its last note ends at
  // 0.65 + 1.05 = 1.7, with the track.
  Play(track, Keys, {57, 60, 69}, {.start = 0.62, .step = 0.015, .ring = 1.05, .gain = 0.5});
  return track.Room(0.18);
}

Track Win() {
  Track track(1.9);
  Play(track, Mallet, {67, 72, 76, 79}, {.step = 0.11, .ring = 0.5});
  // Keys and bells enter together at 0.48, once the mallet's climb has reached its top at 0.33.
  Play(track, Keys, {60, 64, 67}, {.start = 0.48, .step = 0.012, .ring = 1.3, .gain = 0.4});
  Play(track, Bell, {84, 88, 91}, {.start = 0.48, .step = 0.09, .ring = 1.2, .gain = 0.5});
  return track.Room(0.2);
}

Track Fanfare() {
  Track track(1.6);
  Play(track, Keys, {67, 67, 69, 71}, {.step = 0.12, .ring = 0.35});
  // The four notes before lead up to this C major chord, which takes the place of a fifth.
  Play(track, Keys, {60, 64, 72, 76}, {.start = 0.5, .step = 0.01, .ring = 1.05, .gain = 0.5});
  return track.Room(0.2);
}

// Two party poppers and their glitter.
Track Fireworks() {
  Track track(1.4);
  for (const double start : {0.0, 0.2}) {
    track.Add(start, Bubble(64, 45, 0.11));
    // With a swell of 0.02 the noise peaks after only 0.007 seconds, which makes it a burst.
    track.Add(start, Breath(2200, 700, 0.35, 0.02), 1.1);
  }
  // The fixed seed gives the same glitter on every run.
  RandomStream chance(3);
  for (int spark = 0; spark < 26; ++spark) {
    const double start = 0.25 + 0.035 * spark + 0.03 * chance.Value();
    // Fades from 0.3 for the first spark to 0.05 for the last. From 30 sparks on the gain would
    // reach zero and then turn negative.
    track.Add(start, Metal(91 + 9 * chance.Value(), 0.06), 0.3 - 0.01 * spark);
  }
  return track.Room(0.25);
}

Track Congratulations() {
  Track track(1.7);
  // Chords of F and G, note by note, which the C major chord below resolves.
  Play(track, Bell, {77, 81, 84, 79, 83, 86}, {.step = 0.075, .ring = 0.45, .gain = 0.6});
  Play(track, Bell, {72, 79, 88}, {.start = 0.48, .step = 0.02, .ring = 1.15, .gain = 0.6});
  return track.Room(0.22);
}

Track OpenBox() {
  Track track(1.1);
  track.Add(0, Wood(60, 0.14));
  track.Add(0.04, Bubble(55, 76, 0.16), 0.8);
  Play(track, Bell, {84, 86, 88, 91, 96}, {.start = 0.18, .step = 0.05, .ring = 0.65, .gain = 0.4});
  return track.Room(0.2);
}

}  // namespace

std::map<std::string, Track> MakeEffects() {
  // Each key also becomes a file name, so a change in spelling or case renames the clip on disk.
  return {{"button", Button()},
          {"click", Click()},
          {"clickScrew", Unscrew()},
          {"CoinFly", CoinShower()},
          {"Congratulations", Congratulations()},
          {"getCoin", Coin()},
          {"hideBox", LidShut()},
          {"level_win", Fanfare()},
          {"lihua", Fireworks()},
          {"lose", Lose()},
          {"MoneyFly", Banknotes()},
          {"openBox", OpenBox()},
          {"propAddBox", AddBox()},
          {"propAddHole", AddHole()},
          {"propHnit", Shuffle()},
          {"win", Win()}};
}
