#include "link/display_search.h"

#include "link/link_texts.h"

namespace lumivox {

namespace {

constexpr int StatusReplyBytes = 5;
constexpr int StatusWaitTicks = 40;
constexpr int StatusAcceptTicks = 80;
constexpr int SettleTicks = 50;

// Only a device that is there but will not open is worth a word: most port numbers have no device behind them,
// and a PC's serial device nodes without a chip behind them fail with an input/output error. A server on the
// network was named by the operator, so not reaching it is worth a word too, and so is a missing device the
// operator gave by its path.
void recordRefusal(SearchOutcome& outcome, int port, const OpenProblem& problem, bool deviceByPath) {
  if (problem.kind == OpenProblem::Kind::Permission || problem.kind == OpenProblem::Kind::Busy ||
      problem.kind == OpenProblem::Kind::Network || (deviceByPath && problem.kind == OpenProblem::Kind::NoDevice)) {
    outcome.refusedPorts.push_back({port, problem});
  }
}

}  // namespace

bool identifiesDisplay(const Bytes& answer, std::int64_t ticksWaited) {
  if (answer.empty() || ticksWaited > StatusAcceptTicks) return false;
  if (answer.size() == 1 && answer[0] == StatusQueryByte) return false;
  return answer.size() >= 2 && answer[answer.size() - 2] == 'L' && answer.back() == 'X';
}

std::optional<StatusReply> readStatusReply(DisplayLink& link) {
  const auto [answer, ticks] = link.queryDisplayStatus(StatusReplyBytes, StatusWaitTicks);
  if (!identifiesDisplay(answer, ticks)) return std::nullopt;
  // Columns and version always come from the start of the reply, however long it is.
  return StatusReply{answer[0], answer.size() > 1 ? answer[1] : 0, answer.size() > 2 ? answer[2] : 0};
}

SearchOutcome searchDisplay(DisplayLink& link, const DisplaySearchRequest& request) {
  SearchOutcome outcome;
  LineSettings searchSettings = request.settings;
  searchSettings.parity = 'N';
  LinkExchange line = link.exchange();

  for (int port = request.firstPort; port <= request.lastPort; ++port) {
    if (request.onPortTried) {
      request.onPortTried(port, std::string(link_texts::searchingPrefix) + " " + std::to_string(port) + "  ");
    }
    line.port().close();
    const bool opened = line.port().open(port, searchSettings);
    link.host().setBusyPointer(true);
    line.setTimer(true);
    if (!opened) {
      recordRefusal(outcome, port, line.port().lastOpenProblem(), request.deviceByPath);
      continue;
    }

    const std::optional<StatusReply> status = readStatusReply(link);
    outcome.portAvailable[static_cast<std::size_t>(port)] = 1;
    if (status) {
      outcome.status = *status;
      outcome.foundPort = port;
      break;
    }
    line.port().close();
  }

  line.pauseTicks(SettleTicks);
  line.setTimer(false);
  if (!outcome.foundPort) {
    if (!outcome.refusedPorts.empty()) show(link.host(), refusedPortsMessage(outcome.refusedPorts, request.deviceByPath));
    show(link.host(), link_texts::noDisplayFound);
  }
  link.host().setBusyPointer(false);
  return outcome;
}

}  // namespace lumivox
