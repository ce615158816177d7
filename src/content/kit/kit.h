#pragma once

// The pieces that every window is made of. Each maker adds a child to `parent`, centred and at a size that
// suits it: a row or column places it, or `Pin` and `Fill` do. Only controls and frames take presses.

#include "content/kit/buttons.h"
#include "content/kit/fields.h"
#include "content/kit/frames.h"
#include "content/kit/labels.h"
#include "content/kit/particles.h"
#include "content/kit/placing.h"
#include "content/kit/shapes.h"
