/*
 * Starts helper programs for tests with posix_spawn, with stdin from /dev/null and stdout and
 * stderr written to files. runToEnd polls the child every 5 ms and kills it once patience runs
 * out. It reports the exit code, elapsed seconds, peak resident memory and both outputs.
 * BackgroundProcess starts its child at construction and ends it with SIGTERM on stop or
 * destruction.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace lumivox::testing {

namespace {

// Returns -1 when posix_spawn fails. posix_spawn does no PATH search, so argv[0] must be a path.
// The argument pointers borrow argv's strings, which outlive the call.
pid_t spawn(const std::vector<std::string>& argv, const std::filesystem::path& outFile,
            const std::filesystem::path& errFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace

ChildRun runToEnd(const std::vector<std::string>& argv, const std::filesystem::path& scratch,
                  std::chrono::seconds patience) {
  const auto outFile = scratch.string() + ".out";
  const auto errFile = scratch.string() + ".err";
  ChildRun run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = spawn(argv, outFile, errFile);
  // A failed spawn returns the default ChildRun untouched.
  if (pid <= 0) return run;
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() - start > patience) {
      // The blocking wait4 after the kill reaps the child and still fills usage.
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A child ended by a signal, including the kill above, leaves exitCode at its default.
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.maxRssKiB = usage.ru_maxrss;
  run.out = readAll(outFile);
  run.err = readAll(errFile);
  return run;
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv, const std::filesystem::path& outFile)
    : pid_(spawn(argv, outFile, outFile.string() + ".err")) {}

BackgroundProcess::~BackgroundProcess() { stop(); }

// Setting pid_ to -1 makes a second stop, such as the destructor's, do nothing. waitpid reaps the
// child.
void BackgroundProcess::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace lumivox::testing
