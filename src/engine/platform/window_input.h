#pragma once

#include "engine/platform/letterbox.h"

struct SDL_Window;
union SDL_Event;

/// Pushes a mouse, touch, wheel, key or text event to `Input`, in game pixels. Any other event is ignored.
void ForwardToInput(const SDL_Event& event, SDL_Window& window, const Letterbox& gameArea);
