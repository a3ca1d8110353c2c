// Every exchange of lumivox-cli against every fault and line condition lumivox-emu can show, and against the sign
// behind ser2net on the network (a round trip, nothing listening, a connection broken off): one message and exit
// status 1 on a failure, a bounded time and memory, and every local file as it must be afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/child_process.h"
#include "tests/support/listening_port.h"
#include "tests/support/temp_dir.h"

namespace lumivox::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t ImageSize = 7424;

struct Area {
  std::size_t offset;
  std::size_t size;
};
constexpr Area TextArea{0, 6912};
constexpr Area GraphicArea{6912, 256};
constexpr Area ParameterBlock{7168, 256};

enum class Kind { Search, Status, Command, Write, Read };

struct Exchange {
  const char* name;
  Kind kind;
  std::vector<std::string> args;  // "IN/" and "OUT/" stand for the input and output folders
  // The worst case of the waits the display protocol allows, with the five-second countdown where there is one
  // and the bytes on the line at 19200 baud (0.57 ms each).
  double limitSeconds;
  std::optional<Area> written;  // the area of anzeige.dat a send brings up to the sign's
  const char* output = nullptr;  // the file a fetch writes
};

// Wake: three waits of the limit plus the adapter allowance (50 ms here). Read: three 120 ms wake waits, the
// settle pause, 7,427 bytes (4.26 s) and the quiet limit. Write: three wake waits, the header echo wait and
// each block's go-ahead wait and bytes, then the countdown of up to six seconds.
const std::vector<Exchange>& exchanges() {
  static const std::vector<Exchange> all{
      {"search", Kind::Search, {"search"}, 0.2, std::nullopt, nullptr},
      {"status", Kind::Status, {"status"}, 0.1, std::nullopt, nullptr},
      {"set_time", Kind::Command, {"set-time", "--at", "2026-12-13 10:11:12"}, 0.4 + 1.2 + 6, std::nullopt, nullptr},
      {"activate", Kind::Command, {"activate", "3"}, 0.1 + 6 + 0.05, std::nullopt, nullptr},
      {"reset", Kind::Command, {"reset", "--yes"}, 0.4 + 6, std::nullopt, nullptr},
      {"set_columns", Kind::Write, {"set-columns", "80", "--code", "KROV"}, 0.4 + 0.15 + 0.2 + 6, ParameterBlock, nullptr},
      {"send_texts", Kind::Write, {"send-texts", "IN/texts.tsp"}, 3.1 + 0.15 + 27 * 0.27 + 6, TextArea, nullptr},
      {"send_graphics", Kind::Write, {"send-graphics", "IN/graphics.dgr"}, 3.1 + 0.15 + 0.2 + 6, GraphicArea, nullptr},
      {"send_timers", Kind::Write, {"send-timers", "IN/timers.tmr"}, 3.1 + 0.15 + 0.2 + 6, ParameterBlock, nullptr},
      {"fetch_texts", Kind::Read, {"fetch-texts", "OUT/texts.tsp"}, 0.4 + 4.3, std::nullopt, "texts.tsp"},
      {"fetch_graphics", Kind::Read, {"fetch-graphics", "OUT/graphics.dgr"}, 0.4 + 4.3, std::nullopt,
       "graphics.dgr"},
      {"fetch_timers", Kind::Read, {"fetch-timers", "OUT/timers.tmr"}, 0.4 + 4.3, std::nullopt, "timers.tmr"},
  };
  return all;
}

// What the command must end with. A failure of the link is named in the JSON output; the search names none,
// its message is that no display was found.
struct Expected {
  std::optional<std::string> failure;  // nullopt: the exchange succeeds
  bool orSuccess = false;              // the fault races the program, so success is right too
};

// How the program reaches the sign: on its pseudo-terminal, or over the network through ser2net (RFC 2217), with
// the test relay between them when the condition has relay arguments; or at an address where nothing listens.
enum class Path { Direct, Network, NothingListens };

struct Condition {
  const char* name;
  std::vector<std::string> emulatorArgs;
  double extraSeconds;  // what the condition may add to the waits
  Expected (*expected)(const Exchange& exchange);
  Path path = Path::Direct;
  std::vector<std::string> relayArgs = {};
  // The delivery allowance the program is given on the pseudo-terminal. The emulator's pacing rides on this
  // machine's scheduler, which can be late by tens of ms: a gap that long in a stream would end a read short.
  // A line condition gets more again, on top of its own delay.
  int allowanceMs = 50;
};

Expected succeeds() { return {}; }
Expected fails(const char* failure) { return {failure}; }

const std::vector<Condition>& conditions() {
  static const std::vector<Condition> all{
      {"silence", {"--fault", "silence,persistent"}, 0,
       [](const Exchange& e) { return e.kind == Kind::Search ? fails("no-display") : fails("no-answer"); }},
      {"wrong_wake", {"--fault", "wrong-wake,persistent"}, 0,
       [](const Exchange& e) {
         return e.kind == Kind::Search || e.kind == Kind::Status ? succeeds() : fails("wrong-wake-answer");
       }},
      {"corrupt_echo", {"--fault", "corrupt-echo,persistent"}, 0,
       [](const Exchange& e) { return e.kind == Kind::Write ? fails("wrong-echo") : succeeds(); }},
      {"missing_block_echo", {"--fault", "missing-block-echo,persistent"}, 0,
       [](const Exchange& e) { return e.kind == Kind::Write ? fails("no-answer") : succeeds(); }},
      {"short_read", {"--fault", "short-read,persistent"}, 0,
       [](const Exchange& e) { return e.kind == Kind::Read ? fails("short-read") : succeeds(); }},
      {"wrong_xor", {"--fault", "wrong-xor,persistent"}, 0,
       [](const Exchange& e) { return e.kind == Kind::Read ? fails("wrong-check-byte") : succeeds(); }},
      // Three bytes after every answer come with it: a status answer must end in "LX" (the timer send asks the
      // status first), an echo must be exact; the wake answer only has to begin with "O", and a read takes its
      // 7,427 bytes and no more.
      {"extra_bytes", {"--fault", "extra-bytes,persistent"}, 0,
       [](const Exchange& e) {
         if (e.kind == Kind::Search) return fails("no-display");
         if (e.kind == Kind::Status || std::string(e.name) == "send_timers") return fails("wrong-answer");
         if (e.kind == Kind::Write || std::string(e.name) == "set_time") return fails("wrong-echo");
         return succeeds();
       }},
      // Whether flood bytes are already there when an answer is taken depends on the moment the program looks.
      {"flood", {"--fault", "flood,persistent"}, 0, [](const Exchange&) { return Expected{"any", true}; }},
      // Every answer 200 ms late: within the three wake waits of 100 ticks or more and the clock's echo wait,
      // beyond every other wait.
      {"late", {"--fault", "late,persistent"}, 0.6,
       [](const Exchange& e) {
         if (e.kind == Kind::Search) return fails("no-display");
         if (std::string(e.name) == "set_time" || std::string(e.name) == "reset") return succeeds();
         return fails("no-answer");
       }},
      {"vanish", {"--fault", "vanish,persistent"}, 0,
       [](const Exchange& e) { return e.kind == Kind::Search ? fails("no-display") : fails("line-gone"); }},
      {"adapter_latency", {"--latency-ms", "16"}, 0.6, [](const Exchange&) { return succeeds(); }, Path::Direct, {},
       80},
      {"stalls", {"--stall-ms", "15,every=1000"}, 0.2, [](const Exchange&) { return succeeds(); }, Path::Direct, {},
       80},
      // Over the network the program allows what it measured when connecting, not the matrix's 50 ms.
      {"net_round_trip_20ms", {}, 1.0, [](const Exchange&) { return succeeds(); }, Path::Network,
       {"--delay-ms", "10"}},
      {"net_refused", {}, 0,
       [](const Exchange& e) { return e.kind == Kind::Search ? fails("no-display") : fails("port-not-open"); },
       Path::NothingListens},
      // 3,000 bytes: past the header of a text write, short of every other exchange's bytes.
      {"net_drop_mid_write", {}, 0,
       [](const Exchange& e) { return std::string(e.name) == "send_texts" ? fails("line-gone") : succeeds(); },
       Path::Network, {"--cut-up-after", "3000"}},
      {"net_drop_mid_read", {}, 0,
       [](const Exchange& e) { return e.kind == Kind::Read ? fails("line-gone") : succeeds(); }, Path::Network,
       {"--cut-down-after", "3000"}},
  };
  return all;
}

// A port on 127.0.0.1 that nothing listened on a moment ago.
int freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

bool eventuallyListensAs(pid_t pid, int port) {
  for (int i = 0; i < 80; ++i) {
    if (listensAs(pid, port)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

std::optional<std::string> ser2netPath() {
  for (const char* dir : {"/usr/sbin", "/usr/bin", "/usr/local/sbin", "/usr/local/bin"}) {
    const fs::path path = fs::path(dir) / "ser2net";
    if (fs::exists(path)) return path.string();
  }
  return std::nullopt;
}

std::string area(const std::string& image, Area a) {
  return image.size() >= a.offset + a.size ? image.substr(a.offset, a.size) : std::string();
}

// Every file below a folder with its content.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = readAll(entry.path());
  }
  return files;
}

// A file the program copies into the data directory on first use from those shipped beside it.
bool isShippedCopy(const std::string& name, const std::string& content) {
  const fs::path shipped = fs::path(LUMIVOX_CLI_PATH).parent_path() / name;
  return fs::exists(shipped) && readAll(shipped) == content;
}

// The names of the files that differ between two snapshots, for a readable failure; shipped files that came
// into the data directory are no change.
std::string differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after) {
  std::string names;
  for (const auto& [name, content] : after) {
    if (!before.contains(name) && isShippedCopy(name, content)) continue;
    if (!before.contains(name) || before.at(name) != content) names += " " + name;
  }
  for (const auto& [name, content] : before) {
    if (!after.contains(name)) names += " " + name + " (gone)";
  }
  return names;
}

std::string jsonFailure(const std::string& out) {
  const std::string key = "\"error\": \"";
  const auto at = out.find(key);
  if (at == std::string::npos) return {};
  const auto end = out.find('"', at + key.size());
  return out.substr(at + key.size(), end - at - key.size());
}

std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

struct MatrixCase {
  const Exchange* exchange;
  const Condition* condition;
};

void PrintTo(const MatrixCase& c, std::ostream* out) { *out << c.exchange->name << " with " << c.condition->name; }

class FaultMatrix : public ::testing::TestWithParam<MatrixCase> {
 protected:
  void SetUp() override {
    fs::create_directories(data_);
    fs::create_directories(in_);
    fs::create_directories(out_);
    // The PC's image differs from the sign's everywhere, so that every area a command brings up to date shows.
    std::string image(ImageSize, '\x0D');
    std::fill(image.begin() + GraphicArea.offset, image.end(), '\x11');
    writeAll(data_ / "anzeige.dat", image);
    // The sign's memory: a text in every slot, a graphic pattern, no timers and 80 columns.
    std::string sign = "\r";
    for (int slot = 0; slot <= 50; ++slot) sign += "Schild " + std::to_string(slot) + "\r";
    sign.resize(TextArea.size, '\x0D');
    sign += std::string(GraphicArea.size, '\x3C') + std::string(ParameterBlock.size, '\0');
    sign[ParameterBlock.offset + 226] = 80;
    writeAll(signImage_, sign);

    std::string texts = "\r";
    for (int slot = 0; slot <= 50; ++slot) texts += slot % 7 == 0 ? "Slot " + std::to_string(slot) + " f\xfcr alle\r" : "\r";
    writeAll(in_ / "texts.tsp", texts);
    writeAll(in_ / "graphics.dgr", std::string("\x01\x02\x03\x04", 4) + std::string(256, '\x5A'));
    std::string timers = "Timerfeld\r\n 1\r\n";
    for (int row = 1; row <= 32; ++row) timers += row == 5 ? "1;Mo.-Fr.;xx;xx;07;30;12\r\n" : "0;t\xe4gl.;00;00;00;00;00\r\n";
    writeAll(in_ / "timers.tmr", timers);
    for (const char* name : {"texts.tsp", "graphics.dgr", "timers.tmr"}) writeAll(out_ / name, "alt\r\n");
  }

  std::vector<std::string> cliArguments(const Exchange& exchange, const Condition& condition) const {
    std::vector<std::string> argv{LUMIVOX_CLI_PATH, "--data-dir", data_.string(), "--quiet", "--json", "--device"};
    if (address_.empty()) {
      argv.insert(argv.end(), {device_.string(), "--adapter-delay-ms", std::to_string(condition.allowanceMs)});
    } else {
      argv.push_back(address_);
    }
    for (std::string arg : exchange.args) {
      if (arg.starts_with("IN/")) arg = (in_ / arg.substr(3)).string();
      if (arg.starts_with("OUT/")) arg = (out_ / arg.substr(4)).string();
      argv.push_back(arg);
    }
    return argv;
  }

  // Starts the sign with its memory in a file of its own; false when it does not come up.
  bool startSign(const Condition& condition) {
    std::vector<std::string> argv{LUMIVOX_EMU_PATH, "--link", device_.string(), "--memory", signImage_.string(),
                                  "--busy-ms", "50", "--text-busy-ms", "300"};
    argv.insert(argv.end(), condition.emulatorArgs.begin(), condition.emulatorArgs.end());
    sign_.emplace(argv, dir_ / "emulator.out");
    for (int i = 0; i < 400; ++i) {
      if (fs::is_symlink(device_) && !readAll(dir_ / "emulator.out").empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }

  // Puts ser2net, and the relay when asked, between the program and the sign; false when they do not come up.
  bool startNetwork(const Condition& condition) {
    if (condition.path == Path::NothingListens) {
      address_ = "rfc2217://127.0.0.1:" + std::to_string(freePort());
      return true;
    }
    const auto ser2net = ser2netPath();
    if (!ser2net) return false;
    // Another case may take the same free port in the same moment; then its ser2net has it, and ours tries again.
    int port = 0;
    for (int attempt = 0; attempt < 5 && port == 0; ++attempt) {
      const int candidate = freePort();
      writeAll(dir_ / "ser2net.yaml", "connection: &rfc\n    accepter: telnet(rfc2217),tcp,127.0.0.1," +
                                           std::to_string(candidate) + "\n    connector: serialdev," +
                                           device_.string() + ",19200n82,local\n");
      server_.reset();
      server_.emplace(std::vector<std::string>{*ser2net, "-n", "-c", (dir_ / "ser2net.yaml").string(), "-P",
                                               (dir_ / "ser2net.pid").string()},
                      dir_ / "ser2net.out");
      if (eventuallyListensAs(server_->pid(), candidate)) port = candidate;
    }
    if (port == 0) return false;
    address_ = "rfc2217://127.0.0.1:" + std::to_string(port);
    if (condition.relayArgs.empty()) return true;
    std::vector<std::string> argv{LUMIVOX_RELAY_PATH, "--to", std::to_string(port)};
    argv.insert(argv.end(), condition.relayArgs.begin(), condition.relayArgs.end());
    relay_.emplace(argv, dir_ / "relay.out");
    for (int i = 0; i < 200; ++i) {
      const std::string relayPort = readAll(dir_ / "relay.out");
      if (!relayPort.empty() && relayPort.back() == '\n') {
        address_ = "rfc2217://127.0.0.1:" + relayPort.substr(0, relayPort.size() - 1);
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }

  TempDir dir_{"fault-matrix"};
  fs::path data_ = dir_ / "data";
  fs::path in_ = dir_ / "in";
  fs::path out_ = dir_ / "out";
  fs::path device_ = dir_ / "sign";
  fs::path signImage_ = dir_ / "sign.img";
  std::optional<BackgroundProcess> sign_;
  std::optional<BackgroundProcess> server_;
  std::optional<BackgroundProcess> relay_;
  std::string address_;  // the sign's network address; empty on its pseudo-terminal
};

TEST_P(FaultMatrix, OneMessageExitOneBoundedAndFilesAsTheyMustBe) {
  const Exchange& exchange = *GetParam().exchange;
  const Condition& condition = *GetParam().condition;
  ASSERT_TRUE(startSign(condition)) << readAll(dir_ / "emulator.out.err");
  if (condition.path != Path::Direct) {
    ASSERT_TRUE(startNetwork(condition)) << "ser2net (scripts/install-deps.sh installs it) or the relay: "
                                         << readAll(dir_ / "ser2net.out") << readAll(dir_ / "relay.out.err");
  }
  const auto before = snapshot(data_);
  const auto inputsBefore = snapshot(in_);
  const auto outputsBefore = snapshot(out_);

  const double allowed = exchange.limitSeconds + condition.extraSeconds + 1.0;
  const ChildRun run = runToEnd(cliArguments(exchange, condition), dir_ / "cli", std::chrono::seconds(60));
  sign_->stop();
  const std::string context = "stdout: " + run.out + "\nstderr: " + run.err;

  // One line per case for the record of the whole matrix.
  std::cout << "matrix: " << exchange.name << " " << condition.name << " exit " << run.exitCode << " "
            << (jsonFailure(run.out).empty() ? "-" : jsonFailure(run.out)) << " " << run.seconds << " s of "
            << allowed << " s, " << run.maxRssKiB << " KiB" << std::endl;
  ASSERT_NE(run.exitCode, -1) << "hung; " << context;
  EXPECT_LE(run.seconds, allowed) << context;
  // The line brings at most 1,745 bytes a second, so a flood can add kilobytes; megabytes more than a quiet
  // run's 35 to 50 MiB would be a fault of the program.
  EXPECT_LT(run.maxRssKiB, 128 * 1024) << context;
  EXPECT_EQ(differences(inputsBefore, snapshot(in_)), "") << "inputs are never changed";
  EXPECT_TRUE(run.out.starts_with("{\"command\": ") && run.out.ends_with("}\n") && lineCount(run.out) == 1)
      << "--json: standard output is the one object; " << context;

  const Expected expected = condition.expected(exchange);
  const bool succeeded = run.exitCode == 0;
  if (succeeded) {
    ASSERT_TRUE(!expected.failure || expected.orSuccess) << "expected " << *expected.failure << "; " << context;
    EXPECT_EQ(run.err, "") << "--quiet says nothing when all is well";
    const auto after = snapshot(data_);
    const std::string signImage = readAll(signImage_);
    std::set<std::string> changed;
    for (const auto& [name, content] : after) {
      if (!before.contains(name) && isShippedCopy(name, content)) continue;
      if (!before.contains(name) || before.at(name) != content) changed.insert(name);
    }
    if (exchange.written) {
      EXPECT_EQ(changed, std::set<std::string>{"anzeige.dat"});
      EXPECT_TRUE(area(after.at("anzeige.dat"), *exchange.written) == area(signImage, *exchange.written))
          << "the written area of anzeige.dat is what the sign holds";
    } else if (exchange.output) {
      EXPECT_TRUE(after.at("anzeige.dat") == signImage) << "anzeige.dat is the sign's memory";
      std::set<std::string> allowedChanges{"anzeige.dat", "Texte.dte"};
      for (const auto& name : changed) EXPECT_TRUE(allowedChanges.contains(name)) << name;
      EXPECT_NE(readAll(out_ / exchange.output), "alt\r\n") << "the fetched file is written";
    } else {
      EXPECT_TRUE(changed.empty()) << *changed.begin();
    }
    return;
  }

  ASSERT_TRUE(expected.failure) << "exit " << run.exitCode << " where success was expected; " << context;
  EXPECT_EQ(run.exitCode, 1) << context;
  const std::string noDisplay = "lumivox-cli: Es wurde keine Anzeige gefunden !\n";
  if (jsonFailure(run.out) == "no-display" && condition.path == Path::NothingListens) {
    EXPECT_EQ(run.err, "lumivox-cli: Die Verbindung zu " + address_ + " kam nicht zustande: der Rechner weist die "
                       "Verbindung ab (läuft der Server an Port " + address_.substr(address_.rfind(':') + 1) +
                       "?).\n" + noDisplay)
        << "the server named, then the one message; " << context;
  } else if (jsonFailure(run.out) == "no-display") {
    EXPECT_EQ(run.err, noDisplay) << "exactly the one message; " << context;
  } else {
    EXPECT_EQ(lineCount(run.err), 1u) << "exactly one message; " << context;
  }
  if (*expected.failure == "any") {
    EXPECT_FALSE(jsonFailure(run.out).empty()) << context;
  } else {
    EXPECT_EQ(jsonFailure(run.out), *expected.failure) << context;
  }
  EXPECT_EQ(differences(before, snapshot(data_)), "") << "a failed exchange changes no file";
  EXPECT_EQ(differences(outputsBefore, snapshot(out_)), "") << "a failed fetch keeps the old file";
}

std::vector<MatrixCase> allCases() {
  std::vector<MatrixCase> cases;
  for (const auto& exchange : exchanges()) {
    for (const auto& condition : conditions()) cases.push_back({&exchange, &condition});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryExchange, FaultMatrix, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<MatrixCase>& info) {
                           return std::string(info.param.exchange->name) + "_" + info.param.condition->name;
                         });

}  // namespace
}  // namespace lumivox::testing
