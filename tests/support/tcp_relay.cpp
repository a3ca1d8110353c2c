// A TCP relay on 127.0.0.1 for the network tests: it stands between the program and a serial server and plays
// the network's part, a round trip of its own or a connection that breaks off. Usage:
//   lumivox-test-relay --to PORT [--delay-ms D] [--cut-up-after N] [--cut-down-after N]
// prints the port it listens on, then relays each connection to 127.0.0.1:PORT until it is stopped. Every chunk
// is held D ms in each direction (a round trip of 2·D). A connection is closed both ways once N bytes have gone
// up (program to server) or down (server to program).
//   lumivox-test-relay --free-port   prints a port that nothing listened on a moment ago, and ends.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int to = 0;
  int delayMillis = 0;
  std::optional<long> cutUpAfter;
  std::optional<long> cutDownAfter;
};

struct Chunk {
  Clock::time_point due;
  std::string bytes;
};

// One direction of a relayed connection.
struct Flow {
  int from = -1;
  int to = -1;
  std::deque<Chunk> held;
  long forwarded = 0;
  std::optional<long> cutAfter;
  bool ended = false;  // its source has closed
};

struct Connection {
  Flow up;
  Flow down;
  bool cut = false;
};

int listenOn(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
    std::perror("lumivox-test-relay: listen");
    std::exit(1);
  }
  return fd;
}

int portOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

int connectTo(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  const int yes = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  return fd;
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Sends what is due; false once the flow has reached its cut.
bool forwardDue(Flow& flow, Clock::time_point now) {
  while (!flow.held.empty() && flow.held.front().due <= now) {
    std::string bytes = std::move(flow.held.front().bytes);
    flow.held.pop_front();
    if (flow.cutAfter && flow.forwarded + static_cast<long>(bytes.size()) >= *flow.cutAfter) {
      writeAll(flow.to, bytes.substr(0, static_cast<std::size_t>(*flow.cutAfter - flow.forwarded)));
      return false;
    }
    if (!writeAll(flow.to, bytes)) return false;
    flow.forwarded += static_cast<long>(bytes.size());
  }
  if (flow.ended && flow.held.empty()) ::shutdown(flow.to, SHUT_WR);
  return true;
}

void closeConnection(Connection& c) {
  ::close(c.up.from);
  ::close(c.up.to);
  c.cut = true;
}

std::optional<long> number(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0) return std::nullopt;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--free-port") {
      const int fd = listenOn(0);
      std::printf("%d\n", portOf(fd));
      return 0;
    }
    const auto value = i + 1 < argc ? number(argv[i + 1]) : std::nullopt;
    if (!value) {
      std::fprintf(stderr, "usage: lumivox-test-relay --to PORT [--delay-ms D] [--cut-up-after N] [--cut-down-after N]\n");
      return 2;
    }
    ++i;
    if (arg == "--to") options.to = static_cast<int>(*value);
    if (arg == "--delay-ms") options.delayMillis = static_cast<int>(*value);
    if (arg == "--cut-up-after") options.cutUpAfter = *value;
    if (arg == "--cut-down-after") options.cutDownAfter = *value;
  }
  const int listener = listenOn(0);
  std::printf("%d\n", portOf(listener));
  std::fflush(stdout);

  const auto delay = std::chrono::milliseconds(options.delayMillis);
  std::vector<Connection> connections;
  for (;;) {
    std::vector<pollfd> fds{{listener, POLLIN, 0}};
    std::vector<Flow*> flows;
    auto nextDue = Clock::time_point::max();
    for (Connection& c : connections) {
      if (c.cut) continue;
      for (Flow* flow : {&c.up, &c.down}) {
        if (!flow->ended) {
          fds.push_back({flow->from, POLLIN, 0});
          flows.push_back(flow);
        }
        if (!flow->held.empty()) nextDue = std::min(nextDue, flow->held.front().due);
      }
    }
    int timeout = -1;
    if (nextDue != Clock::time_point::max()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(nextDue - Clock::now()).count();
      timeout = static_cast<int>(std::max<long long>(0, left + 1));
    }
    ::poll(fds.data(), fds.size(), timeout);
    const auto now = Clock::now();

    if (fds[0].revents & POLLIN) {
      const int client = ::accept(listener, nullptr, nullptr);
      const int server = client >= 0 ? connectTo(options.to) : -1;
      if (server < 0) {
        if (client >= 0) ::close(client);
      } else {
        const int yes = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        Connection c;
        c.up = {client, server, {}, 0, options.cutUpAfter, false};
        c.down = {server, client, {}, 0, options.cutDownAfter, false};
        connections.push_back(std::move(c));
        // The vector may have moved: look again next turn.
        continue;
      }
    }
    for (std::size_t i = 0; i < flows.size(); ++i) {
      if (!(fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = ::read(flows[i]->from, buffer, sizeof buffer);
      if (n <= 0) {
        flows[i]->ended = true;
      } else {
        flows[i]->held.push_back({now + delay, std::string(buffer, static_cast<std::size_t>(n))});
      }
    }
    for (Connection& c : connections) {
      if (c.cut) continue;
      const bool upGoesOn = forwardDue(c.up, now);
      const bool downGoesOn = forwardDue(c.down, now);
      if (!upGoesOn || !downGoesOn || (c.up.ended && c.down.ended && c.up.held.empty() && c.down.held.empty())) {
        closeConnection(c);
      }
    }
  }
}
