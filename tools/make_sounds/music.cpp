/*
 * Plays the score bar by bar into one looping track: bass, broken chord, pad and soft ticks from
 * the chord, and the tune on top. Each bar is placed by its start time alone, and notes may ring
 * on into later bars. The track is exactly as long as the score, so what rings past the last bar
 * sounds under the first.
 */
#include "music.h"

#include <array>
#include <iterator>

#include "instruments.h"

namespace {

// At 84 beats a minute a beat lasts about 0.71 seconds, a bar 2.86 and all sixteen bars 45.7.
constexpr double beatSeconds = 60.0 / 84;
constexpr double barSeconds = 4 * beatSeconds;

// `bass` is played alone, low down; the three notes above it feed both the pad and the broken
// chord.
struct Chord {
  int bass;
  std::array<int, 3> notes;
};

constexpr Chord cMajor7{48, {59, 64, 67}};
constexpr Chord dMinor7{50, {60, 65, 69}};
constexpr Chord eMinor7{52, {59, 62, 67}};
constexpr Chord fMajor7{41, {57, 60, 64}};
constexpr Chord gMajor{43, {59, 62, 67}};
constexpr Chord gSuspended{43, {60, 62, 67}};
constexpr Chord aMinor7{45, {60, 64, 67}};

struct Bar {
  Chord chord;
  std::array<int, 8> melody;  // By half beats; 0 lets the note before ring on.
};

// The closing G major pulls back to the C major of the first bar, which makes the loop sound
// natural.
constexpr Bar score[] = {
    {cMajor7, {76, 0, 0, 79, 76, 0, 74, 0}},    {aMinor7, {72, 0, 0, 0, 0, 0, 69, 72}},
    {fMajor7, {76, 0, 0, 77, 76, 0, 72, 0}},    {gMajor, {74, 0, 0, 0, 0, 0, 0, 0}},
    {cMajor7, {76, 0, 0, 79, 76, 0, 74, 0}},    {aMinor7, {72, 0, 0, 76, 81, 0, 79, 0}},
    {dMinor7, {77, 0, 0, 76, 74, 0, 72, 0}},    {gMajor, {74, 0, 0, 0, 0, 0, 76, 79}},
    {fMajor7, {81, 0, 0, 84, 81, 0, 79, 0}},    {eMinor7, {79, 0, 0, 0, 76, 0, 0, 0}},
    {dMinor7, {77, 0, 0, 81, 77, 0, 74, 0}},    {cMajor7, {76, 0, 0, 0, 0, 0, 72, 74}},
    {aMinor7, {76, 0, 0, 72, 69, 0, 72, 0}},    {fMajor7, {77, 0, 0, 76, 72, 0, 0, 0}},
    {gSuspended, {74, 0, 0, 72, 74, 0, 79, 0}}, {gMajor, {71, 0, 0, 0, 74, 0, 0, 0}},
};

void AddAccompaniment(Track& track, double start, const Chord& chord) {
  // Equal to the swell time in Pad, so one chord fades out just while the next fades in and their
  // two gains always add up to 1. Change both together.
  constexpr double padOverlap = 0.9;
  track.Add(start, Keys(chord.bass, 3.2), 0.55);
  // Seven keys up is the fifth, which suits every chord here.
  track.Add(start + 2.5 * beatSeconds, Keys(chord.bass + 7, 1.4), 0.25);
  for (const int note : chord.notes) track.Add(start, Pad(note, barSeconds + padOverlap), 0.04);

  double beat = 0.5;
  // Six half beats, from 0.5 to 3: the bass has the first to itself, and the last stays free. The
  // steps are indices into the chord's three notes.
  for (const int step : {0, 1, 2, 1, 0, 1}) {
    track.Add(start + beat * beatSeconds, Keys(chord.notes[step], 1.5), 0.17);
    beat += 0.5;
  }
  // Counted from 0, so these are the second and fourth beats.
  for (const double offBeat : {1, 3})
    track.Add(start + offBeat * beatSeconds, Breath(2600, 3000, 0.12, 0.2), 0.035);
}

void AddMelody(Track& track, double start, const Bar& bar) {
  for (std::size_t half = 0; half < bar.melody.size(); ++half) {
    if (bar.melody[half] == 0) continue;
    const double at = start + half * beatSeconds / 2;
    // Full weight on half beats 0 and 4, the first and third beats of the bar; the others get
    // three quarters.
    const double stress = half % 4 == 0 ? 1 : 0.75;
    track.Add(at, Mallet(bar.melody[half], 1.5), 0.36 * stress);
    track.Add(at, Bell(bar.melody[half], 2.4), 0.1 * stress);
  }
}

}  // namespace

Track MakeMusic() {
  Track track(std::size(score) * barSeconds, Track::Kind::Loop);
  double start = 0;
  for (const Bar& bar : score) {
    AddAccompaniment(track, start, bar.chord);
    AddMelody(track, start, bar);
    start += barSeconds;
  }
  // Comes after all notes, so the echoes of the last bar also wrap round into the first.
  return track.Room(0.25);
}
