#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/display.h"
#include "app/options.h"
#include "app/session.h"
#include "engine/audio/audio_device.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/data/folder_lock.h"
#include "engine/loop/engine.h"
#include "engine/platform/browser.h"
#include "engine/platform/frame_pacer.h"

namespace {

std::string SystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

void Play(const Options& options) {
  const Settings settings = LoadSettings(options.configFile);
  Random::Seed(std::random_device()());
  Application::SetHost({.openLink = OpenInBrowser, .systemLocale = SystemLocale()});

  const std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  // Before the window, so that a second copy ends without showing one.
  const FolderLock lock(dataDir);
  Display display({.size = options.size});
  AudioDevice::Open();
  {
    const Session session(settings, dataDir);
    for (FramePacer pacer; !Application::IsQuitting();) {
      const double seconds = pacer.Wait();
      display.window.PumpEvents();
      // A frame that would show nothing new is neither drawn nor shown.
      Engine::Step(seconds, [&] {
        if (display.Draw()) display.window.Present();
      });
    }
  }
  AudioDevice::Close();
}

/// Becomes a new run of `program` with the same arguments.
[[noreturn]] void Relaunch(const std::filesystem::path& program, char** argv) {
  std::fflush(nullptr);
  execv(program.c_str(), argv);
  throw std::system_error(errno, std::generic_category(), "cannot start again");
}

void Run(CLI::App& commandLine, int argc, char** argv) {
  Options options;
  options.AddStateOptions(commandLine);
  options.AddSizeOption(commandLine);
  commandLine.parse(argc, argv);

  // Read now, since an update may replace the file while the game runs.
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  Play(options);
  if (Application::IsRelaunching()) Relaunch(program, argv);
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram("boltfall", "Boltfall, a screw puzzle", argc, argv, Run);
}
