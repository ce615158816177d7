/*
 * Runs the reward server as a program of its own until SIGINT or SIGTERM arrives. The main thread
 * parses the arguments, starts the server, prints its address and then only waits.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "app/options.h"
#include "app/settings.h"
#include "engine/data/folder_lock.h"
#include "standin/reward_server/reward_server.h"

namespace {

void Serve(const Options& options, int port) {
  // Blocked before the server's threads start, so that they inherit it and only the wait below is told.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  // Declared before the server, so it is released only after the server has been destroyed.
  const FolderLock lock(dataDir);
  const RewardServer server(LoadSettings(options.configFile), dataDir, port);
  fmt::print("listening on {}\n", server.Root());
  // Into a pipe or a file, standard output is held back, and the wait below would keep the address
  // from whoever reads it.
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
}

void Run(CLI::App& commandLine, int argc, char** argv) {
  Options options;
  int port = 0;
  commandLine.add_option("--port", port, "The port to listen on; 0, the default, picks a free one")
      ->check(CLI::Range(0, 65535));
  options.AddStateOptions(commandLine);
  commandLine.parse(argc, argv);
  Serve(options, port);
}

}  // namespace

int main(int argc, char** argv) {
  constexpr char description[] =
      "Boltfall's stand-in reward server. It serves this machine only and moves no money.";
  return RunProgram("reward-server", description, argc, argv, Run);
}
