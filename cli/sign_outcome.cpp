/*
 * Turns each finished or skipped child run into a SignOutcome and renders the outcomes as lines
 * per sign, a summary, an exit status and a JSON array. outcomeOf and notStarted classify a child,
 * then completed adds the fields a script needs to tell the signs apart. signLine, summaryLine,
 * exitStatusOf and jsonArrayOf read only those outcomes, and summaryLine expects them in the order
 * of the jobs.
 */
#include "cli/sign_outcome.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

#include "cli/error_report.h"
#include "cli/exit_codes.h"

namespace lumivox {

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // The length runs from the first to the last non-blank character inclusive, so " ab \n" gives
  // "ab".
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string withoutProgramName(const std::string& text) {
  const std::string prefix = ErrorLinePrefix;
  // Strips ErrorLinePrefix only when the text starts with it.
  return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
}

std::string lastLine(const std::string& text) {
  const std::string all = trimmed(text);
  // Trimming first keeps a trailing line end from leaving an empty last line: "a\nb\n" gives "b",
  // and text without a newline is returned whole.
  return trimmed(all.substr(all.find_last_of('\n') == std::string::npos ? 0 : all.find_last_of('\n') + 1));
}

// A child run with --json prints its one object, nothing else; anything else holds none.
QJsonObject objectOf(const std::string& output) {
  // Output that is not a JSON object, empty output included, yields an empty object.
  return QJsonDocument::fromJson(QByteArray::fromStdString(trimmed(output))).object();
}

std::string endedText(const ChildEnd& end) {
  if (!end.exitStatus) return "lumivox-cli wurde durch ein Signal beendet";
  return "lumivox-cli endete mit Exit-Status " + std::to_string(*end.exitStatus);
}

// The object with what a script needs to tell the signs apart and their outcome.
SignOutcome completed(SignOutcome outcome, const SignJob& job, const std::string& command,
                      const std::string& error) {
  QJsonObject& object = outcome.object;
  // Fields the child already set are kept and only missing ones added, except "ok", which the
  // state always decides.
  if (!object.contains("command")) object["command"] = QString::fromStdString(command);
  if (job.sign.port && !object.contains("port")) object["port"] = *job.sign.port;
  if (!job.sign.port && !object.contains("device")) object["device"] = QString::fromStdString(job.sign.device);
  object["ok"] = outcome.state == SignOutcome::State::Done;
  if (outcome.state == SignOutcome::State::Done) return outcome;
  if (!object.contains("error")) object["error"] = QString::fromStdString(error);
  // A child's own "message" wins: it replaces the one from standard error, trimmed and without the
  // program prefix, so the line and the object agree; otherwise the object gets outcome.message.
  if (object.contains("message")) {
    outcome.message = trimmed(withoutProgramName(object["message"].toString().toStdString()));
  } else {
    object["message"] = QString::fromStdString(outcome.message);
  }
  return outcome;
}

std::string statusData(const QJsonObject& object) {
  std::string data;
  const std::pair<const char*, const char*> fields[] = {
      {"active", "Aktiver Textspeicher"}, {"columns", "Spalten"}, {"firmware", "Version"}};
  for (const auto& [key, caption] : fields) {
    if (!object.contains(key)) continue;
    // Only the fields present are listed, read as integers, in this fixed order: {"columns": 20,
    // "firmware": 3} gives "Spalten: 20, Version: 3".
    data += (data.empty() ? "" : ", ") + std::string(caption) + ": " + std::to_string(object[key].toInt());
  }
  return data;
}

}  // namespace

SignOutcome outcomeOf(const SignJob& job, const std::string& command, const ChildEnd& end, bool interrupted) {
  SignOutcome outcome;
  outcome.object = objectOf(end.standardOutput);
  // A signal in an interrupted run leaves the state Unfinished and the exit status at its default;
  // without the interrupt a signal counts as a failure with ExitNoDisplay.
  if (!end.exitStatus && interrupted) {
    outcome.message = "nicht beendet (abgebrochen)";
    return completed(std::move(outcome), job, command, "interrupted");
  }
  outcome.exitStatus = end.exitStatus.value_or(ExitNoDisplay);
  outcome.state = outcome.exitStatus == ExitOk ? SignOutcome::State::Done : SignOutcome::State::Failed;
  // The last line of standard error names the failure; a child that wrote none is described by how
  // it ended.
  const std::string said = withoutProgramName(lastLine(end.standardError));
  outcome.message = said.empty() ? endedText(end) : said;
  return completed(std::move(outcome), job, command, "failed");
}

SignOutcome notStarted(const SignJob& job, const std::string& command) {
  SignOutcome outcome;
  outcome.message = "nicht begonnen (abgebrochen)";
  return completed(std::move(outcome), job, command, "interrupted");
}

std::string signLine(const SignJob& job, const SignOutcome& outcome) {
  std::string label = job.label;
  // For a port sign, the device the child reported replaces the one from the port map.
  if (job.sign.port && outcome.object.contains("device")) {
    label = job.name + " (" + outcome.object["device"].toString().toStdString() + ")";
  }
  if (outcome.state != SignOutcome::State::Done) {
    // A link failure's message names its sign already.
    const std::string named = label + ": ";
    return outcome.message.rfind(named, 0) == 0 ? outcome.message : named + outcome.message;
  }
  const std::string data = statusData(outcome.object);
  return label + ": " + (data.empty() ? "erledigt" : data);
}

std::string summaryLine(const std::vector<SignJob>& jobs, const std::vector<SignOutcome>& outcomes) {
  auto namesIn = [&](SignOutcome::State state) {
    std::vector<std::string> names;
    // Jobs and outcomes are matched by index, so outcomes must not outnumber jobs.
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
      if (outcomes[i].state == state) names.push_back(jobs[i].name);
    }
    return names;
  };
  auto listed = [](const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return " (" + list + ")";
  };
  const auto failed = namesIn(SignOutcome::State::Failed);
  const auto unfinished = namesIn(SignOutcome::State::Unfinished);
  std::string line = std::to_string(jobs.size()) + (jobs.size() == 1 ? " Anzeige: " : " Anzeigen: ") +
                     std::to_string(namesIn(SignOutcome::State::Done).size()) + " erledigt";
  // Done signs are only counted; failed and unfinished ones are also named in parentheses.
  if (!failed.empty()) line += ", " + std::to_string(failed.size()) + " fehlgeschlagen" + listed(failed);
  if (!unfinished.empty()) line += ", " + std::to_string(unfinished.size()) + " nicht beendet" + listed(unfinished);
  return line;
}

int exitStatusOf(const std::vector<SignOutcome>& outcomes) {
  const auto is = [](SignOutcome::State state) {
    return [state](const SignOutcome& outcome) { return outcome.state == state; };
  };
  // An empty list counts as all done and gives ExitOk.
  if (std::all_of(outcomes.begin(), outcomes.end(), is(SignOutcome::State::Done))) return ExitOk;
  // ExitUsage only when every sign failed with ExitUsage; one unfinished sign or another status
  // makes it ExitNoDisplay.
  const bool allRefused = std::all_of(outcomes.begin(), outcomes.end(), [](const SignOutcome& outcome) {
    return outcome.state == SignOutcome::State::Failed && outcome.exitStatus == ExitUsage;
  });
  return allRefused ? ExitUsage : ExitNoDisplay;
}

std::string jsonArrayOf(const std::vector<SignOutcome>& outcomes) {
  QJsonArray array;
  for (const SignOutcome& outcome : outcomes) array.append(outcome.object);
  return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace lumivox
