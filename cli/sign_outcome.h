#pragma once

#include <QJsonObject>

#include <optional>
#include <string>
#include <vector>

#include "cli/sign_jobs.h"

namespace lumivox {

// How the lumivox-cli of one sign ended.
struct ChildEnd {
  std::optional<int> exitStatus;  // nothing when a signal ended it
  std::string standardOutput;
  std::string standardError;
};

// What became of one sign.
struct SignOutcome {
  enum class State { Done, Failed, Unfinished };
  State state = State::Unfinished;
  // The child's exit status; 1 for a child ended by a signal or never started.
  int exitStatus = 1;
  // The child's object, completed with "command", the sign's "port" or "device", "ok", and on failure
  // "error" and "message" when it lacked them.
  QJsonObject object;
  // Why it failed, for its line.
  std::string message;
};

// The outcome of a child. Its exit status decides; its standard output is its one JSON object. A child that
// printed none is named by its standard error's last line. After an interrupt, a child a signal ended did not
// finish.
SignOutcome outcomeOf(const SignJob& job, const std::string& command, const ChildEnd& end, bool interrupted);
// A sign whose child never started because the run was interrupted.
SignOutcome notStarted(const SignJob& job, const std::string& command);

// "COM 3 (/dev/ttyUSB2): erledigt", a status's data instead of "erledigt", or the failure's message.
std::string signLine(const SignJob& job, const SignOutcome& outcome);
// "4 Anzeigen: 3 erledigt, 1 fehlgeschlagen (/dev/pts/4)", and the signs that did not finish.
std::string summaryLine(const std::vector<SignJob>& jobs, const std::vector<SignOutcome>& outcomes);
// 0 when every sign is done, 2 when every sign refused the call, otherwise 1.
int exitStatusOf(const std::vector<SignOutcome>& outcomes);
// The objects in the order of the signs, as one JSON array on one line.
std::string jsonArrayOf(const std::vector<SignOutcome>& outcomes);

}  // namespace lumivox
