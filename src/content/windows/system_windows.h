#pragma once

#include "content/content.h"

class SceneObject;

// The reward layer's toast and small dialogs, and the log console. Each builder makes one of `root`.
namespace content {

void BuildToasts(SceneObject& root);
void BuildLoadingTip(SceneObject& root);
void BuildProhibit(SceneObject& root);
void BuildRestart(SceneObject& root);
void BuildResetLogin(SceneObject& root);
void BuildRating(SceneObject& root, const Config& config);

/// With a canvas of its own.
void BuildLogConsole(SceneObject& root);

}  // namespace content
