#pragma once

#include <functional>

/// Runs `prepare` in a child process, then tells it to end: it runs `end` and leaves through `std::exit`,
/// as the game does once its loop is over. True when it has ended, by itself and not by a signal, within
/// `seconds` of being told.
bool EndsWithin(double seconds, const std::function<void()>& prepare, const std::function<void()>& end = {});
