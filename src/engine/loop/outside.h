#pragma once

/// For whoever steps a simulated clock, before each frame: while a web request or a plug-in call is under
/// way, the frame takes real time. Otherwise it returns at once.
void HoldForTheOutside(double frameSeconds);
