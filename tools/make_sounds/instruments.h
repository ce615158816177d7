#pragma once

#include "track.h"

// A note is a key number: 60 is middle C. `ring` is the seconds that a struck sound takes to die away.

Samples Mallet(double note, double ring = 0.6);
Samples Bell(double note, double ring = 1.2);
Samples Wood(double note, double ring = 0.12);
Samples Metal(double note, double ring = 0.25);
Samples Keys(double note, double ring = 2.5);

/// A held, slowly swelling tone.
Samples Pad(double note, double seconds);

/// A round blip that slides between two notes.
Samples Bubble(double fromNote, double toNote, double seconds);

/// Soft noise in a band that slides between two pitches; it is loudest after the share `swell` of its length.
Samples Breath(double fromHertz, double toHertz, double seconds, double swell);
