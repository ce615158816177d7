#pragma once

namespace RestartAPPManager {

/// Starts the application anew and ends this process. Throws `JavaError`.
void RestartAndroidProcess();

}  // namespace RestartAPPManager
