#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

/// Beside a button: keeps it out of the wiring, for a button that is bound to a method instead.
class UnwiredButton : public Component {};

enum class HiddenRoot { Wire, Skip };

/// After a moment, makes every button then at or below `root`, hidden ones too, send "OnBtnClick" with itself
/// to `root`. A button reports at most one press in a tenth of a second.
Task<> WireButtons(SceneObject& root, HiddenRoot hiddenRoot);
