/*
 * Starts a program with fork and exec, its standard streams joined to two pipes and a temporary
 * file. Ask exchanges one line at a time over the pipes, Wait ends the input and collects the exit
 * status, and Kill forces the end before waiting. The process id and the input are cleared once
 * used, so Wait and Kill can be called again in any order.
 */
#include "support/running_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/core/resources.h"

namespace {

// An exit with 3 gives 3; an end by SIGKILL gives -1.
int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

RunningProgram::RunningProgram(const std::string& name, const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment) {
  // A program that has ended must not end the test that writes to it.
  std::signal(SIGPIPE, SIG_IGN);
  int toProgram[2], fromProgram[2];
  if (pipe(toProgram) != 0 || pipe(fromProgram) != 0) throw std::runtime_error("cannot make a pipe");
  errors = std::tmpfile();
  const std::string path = Resources::FilePath("../bin/" + name);
  std::fflush(nullptr);
  process = fork();
  if (process < 0) throw std::runtime_error("cannot start " + name);
  if (process == 0) {
    dup2(toProgram[0], STDIN_FILENO);
    dup2(fromProgram[1], STDOUT_FILENO);
    dup2(fileno(errors), STDERR_FILENO);
    // The copies on the standard streams remain. If the program kept the writing end of its own
    // input, it would never see that input end.
    for (const int end : {toProgram[0], toProgram[1], fromProgram[0], fromProgram[1]}) close(end);
    for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the test.
    _exit(127);
  }
  close(toProgram[0]);
  // While the test held this writing end, reading the output would never reach its end after the
  // program stopped.
  close(fromProgram[1]);
  input = fdopen(toProgram[1], "w");
  output = fdopen(fromProgram[0], "r");
}

RunningProgram::~RunningProgram() {
  Kill();
  if (output) std::fclose(output);
  std::fclose(errors);
}

std::string RunningProgram::Ask(const std::string& line) {
  // The flush matters: an unsent line would leave the program waiting for input and the test
  // waiting for its answer.
  if (!input || std::fputs((line + "\n").c_str(), input) < 0 || std::fflush(input) != 0) return "";
  std::string answer;
  for (int c; (c = std::fgetc(output)) != EOF && c != '\n';) answer += static_cast<char>(c);
  return answer;
}

int RunningProgram::Wait() {
  if (input) std::fclose(std::exchange(input, nullptr));
  // The id becomes -1 once the process is reaped, so a later Kill cannot signal a process that has
  // been given the same number. The status stays for repeated calls.
  if (process > 0) waitpid(std::exchange(process, -1), &status, 0);
  return ExitCodeOf(status);
}

void RunningProgram::Kill() {
  if (process > 0) kill(process, SIGKILL);
  Wait();
}

std::vector<std::string> RunningProgram::ErrorLines() const {
  std::vector<std::string> lines;
  // The file position is shared with the program through the inherited descriptor, so rewinding
  // while it still writes would move its output too.
  std::rewind(errors);
  std::string line;
  for (int c; (c = std::fgetc(errors)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
    } else {
      lines.push_back(std::exchange(line, ""));
    }
  }
  // A last line without a line break is kept as well.
  if (!line.empty()) lines.push_back(line);
  return lines;
}
