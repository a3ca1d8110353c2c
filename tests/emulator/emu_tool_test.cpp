/*
 * Runs the built lumivox-emu program as a child process and checks it from outside: the device
 * path it prints first, the link and port-map file it creates and removes, the memory file it
 * saves, and its exit codes and error text. EmuProcess spawns the program with standard output on
 * a pipe and standard error written to a file. Each EmuTool test gets a fresh directory under the
 * temp directory for those files, and PtyClient then talks to the sign over the printed device or
 * the link.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/data_file_names.h"
#include "tests/support/pty_client.h"

extern char** environ;

namespace lumivox {
namespace {

using test::PtyClient;

// Upper bound in milliseconds for every wait on the child; passing tests return well before it.
constexpr int generousMillis = 10'000;

// lumivox-emu started with arguments; its standard output is readable, its standard error goes to a file.
class EmuProcess {
 public:
  EmuProcess(const std::vector<std::string>& arguments, const std::filesystem::path& errorFile) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end and its copy of the read end is
    // closed, so that only the parent holds a reader.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // argv[0] is the binary path. The char pointers point into the strings of all, which live
    // until posix_spawn has returned.
    std::vector<std::string> all{LUMIVOX_EMU_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // On a failed spawn pid_ is set to -1, so the destructor sends no signal and only closes the
    // pipe.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    out_ = pipeFds[0];
  }
  // A child not yet reaped through stop or waitForExit is killed outright and waited for, so no
  // test leaves a running emulator behind.
  ~EmuProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
  }
  EmuProcess(const EmuProcess&) = delete;
  EmuProcess& operator=(const EmuProcess&) = delete;

  // The first line of standard output, without its line end; empty when none came in time.
  std::string firstLine() {
    // Reads one byte at a time so nothing past the first line is consumed. It polls in 100 ms
    // steps until the deadline and gives up early when read reports end of file or an error, which
    // also drops any partial line.
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(generousMillis);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd ready{out_, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char c = 0;
      if (::read(out_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line += c;
    }
    return {};
  }

  // Sends signal and returns the exit status, or -1 when the process did not exit normally.
  int stop(int signal) {
    kill(pid_, signal);
    return waitForExit();
  }
  int waitForExit() {
    int status = 0;
    const pid_t waited = waitpid(pid_, &status, 0);
    // Cleared so the destructor does not signal a process that has already been reaped.
    pid_ = -1;
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

class EmuTool : public testing::Test {
 protected:
  void SetUp() override {
    // The name holds the process id and the test name, so separate runs and separate tests never
    // share a directory. Leftovers from an earlier run are removed first.
    dir_ = std::filesystem::temp_directory_path() /
           ("lumivox-emu-tool-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string text(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
  }

  std::filesystem::path dir_;
};

TEST_F(EmuTool, ServesOnItsDeviceLinkAndPortMapUntilTerminated) {
  const auto link = dir_ / "sign";
  EmuProcess emu({"--columns", "95", "--firmware", "31", "--active", "4", "--link", link.string(), "--com", "7",
                  "--data-dir", dir_.string()},
                 dir_ / "stderr.txt");
  // The program prints its pseudo-terminal device path as its first line, and the link must point
  // at that same path.
  const std::string device = emu.firstLine();
  ASSERT_EQ(device.rfind("/dev/", 0), 0u) << device;
  EXPECT_EQ(std::filesystem::read_symlink(link), device);
  EXPECT_NE(text(dir_ / file_names::portMap).find("COM7=" + std::filesystem::absolute(link).string()), std::string::npos)
      << "the map names the link, which goes away with the emulator";

  {
    PtyClient client(link.string());
    ASSERT_TRUE(client.setLine(B19200, 'N', 2));
    ASSERT_TRUE(client.send({165}));
    // Status query 165 answers with the values given on the command line: active 4, 95 columns and
    // firmware 31, then 'L' and 'X'.
    EXPECT_EQ(client.receive(5, generousMillis), (Bytes{4, 95, 31, 'L', 'X'}));
  }
  // SIGTERM must end the program with status 0 and make it remove both the link and the port map
  // it wrote.
  EXPECT_EQ(emu.stop(SIGTERM), 0);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
  EXPECT_FALSE(std::filesystem::exists(dir_ / file_names::portMap)) << "the map it created is gone with it";
}

TEST_F(EmuTool, KeepsItsMemoryFileAfterEveryChange) {
  const auto memory = dir_ / "memory.dat";
  EmuProcess emu({"--memory", memory.string()}, dir_ / "stderr.txt");
  const std::string device = emu.firstLine();
  ASSERT_FALSE(device.empty());
  PtyClient client(device);
  ASSERT_TRUE(client.setLine(B19200, 'N', 2));
  // Wakes the sign (170, answered 'O') and sends 'R'; the test then polls until the memory file
  // appears.
  ASSERT_TRUE(client.send({170}));
  ASSERT_EQ(client.receive(1, generousMillis), Bytes{'O'});
  ASSERT_TRUE(client.send({'R'}));

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(generousMillis);
  while (!std::filesystem::exists(memory) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const std::string saved = text(memory);
  // The saved image is 7424 bytes; the test checks that the first 6912 bytes are 0x0D and that the
  // byte at 7168 + 226 is 80.
  ASSERT_EQ(saved.size(), 7424u);
  EXPECT_EQ(saved.substr(0, 6912), std::string(6912, '\x0D'));
  EXPECT_EQ(static_cast<unsigned char>(saved[7168 + 226]), 80);
  EXPECT_EQ(emu.stop(SIGINT), 0);
}

TEST_F(EmuTool, ShortMemoryFileIsLoadedWithAWarning) {
  const auto memory = dir_ / "memory.dat";
  // Only 10 bytes, far short of the 7424 the program expects; it must still start and report the
  // shortfall on standard error.
  std::ofstream(memory, std::ios::binary) << std::string(10, 'A');
  EmuProcess emu({"--memory", memory.string()}, dir_ / "stderr.txt");
  const std::string device = emu.firstLine();
  ASSERT_FALSE(device.empty());
  EXPECT_EQ(emu.stop(SIGTERM), 0);
  EXPECT_NE(text(dir_ / "stderr.txt").find("nur 10 von 7424 Bytes"), std::string::npos);
  // Since no command changed memory, the short file must not be rewritten.
  EXPECT_EQ(text(memory), std::string(10, 'A')) << "nothing changed, nothing saved";
}

TEST_F(EmuTool, WrongUsageExitsWith2AndSaysWhy) {
  EmuProcess emu({"--columns", "many"}, dir_ / "stderr.txt");
  // A bad value exits before any device line is printed. Status 2 marks wrong usage, and the
  // message names the option.
  EXPECT_EQ(emu.firstLine(), "");
  EXPECT_EQ(emu.waitForExit(), 2);
  EXPECT_NE(text(dir_ / "stderr.txt").find("--columns"), std::string::npos);
}

TEST_F(EmuTool, LinkOverARealFileIsRefused) {
  const auto notALink = dir_ / "file";
  std::ofstream(notALink) << "keep me";
  // --link must not replace an existing regular file: the program exits with status 1 and the file
  // keeps its content.
  EmuProcess emu({"--link", notALink.string()}, dir_ / "stderr.txt");
  emu.firstLine();
  EXPECT_EQ(emu.waitForExit(), 1);
  EXPECT_EQ(text(notALink), "keep me");
}

}  // namespace
}  // namespace lumivox
