/*
 * Tests how the end of each child process becomes a per-sign outcome, and how the outcomes are
 * combined. outcomeOf turns a job, the command name, the child's exit status with its stdout and
 * stderr, and the interrupt flag into a state and a JSON object. signLine, summaryLine,
 * exitStatusOf and jsonArrayOf then format a single outcome, the whole set and the JSON array.
 */
#include "cli/sign_outcome.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace lumivox {
namespace {

// A port job is named "COM n", and its label adds the device in parentheses.
SignJob portJob(int port, const std::string& device) {
  const std::string name = "COM " + std::to_string(port);
  return {{port, {}}, name, name + " (" + device + ")", {}};
}

// A device job uses the device path as both its name and its label.
SignJob deviceJob(const std::string& device) { return {{std::nullopt, device}, device, device, {}}; }

// The JSON object a child prints when the sign does not answer; its message starts with a space.
const std::string NoAnswerObject =
    R"j({"error": "no-answer", "message": " Fehler in der Datenübertragung ! (die Anzeige antwortet nicht)"})j";

// QJsonObject keeps its keys sorted, so the compact text has a fixed order to compare with.
std::string compact(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// ChildEnd gives the exit status, which is empty when the child was ended by a signal, then
// standard output and standard error. The exit status decides the state. The message comes from
// the child's JSON object if there is one, otherwise from the last line of standard error without
// the program prefix, otherwise from the exit status. The object always gets the command, ok and
// the job's port or device, and status fields are merged into it.
TEST(SignOutcome, EachChildsEndBecomesItsLineAndObject) {
  struct Case {
    SignJob job;
    ChildEnd end;
    bool interrupted;
    SignOutcome::State state;
    const char* line;
    const char* object;
  } cases[] = {
      {portJob(3, "/dev/ttyUSB2"), {0, "", ""}, false, SignOutcome::State::Done, "COM 3 (/dev/ttyUSB2): erledigt",
       R"j({"command":"send-texts","ok":true,"port":3})j"},
      // The status's data is its line; the device the child opened names the port.
      {portJob(3, "/dev/ttyUSB2"),
       {0, R"j({"port": 3, "device": "/dev/pts/9", "active": 4, "columns": 80, "firmware": 25})j" "\n", ""}, false,
       SignOutcome::State::Done, "COM 3 (/dev/pts/9): Aktiver Textspeicher: 4, Spalten: 80, Version: 25",
       R"j({"active":4,"columns":80,"command":"send-texts","device":"/dev/pts/9","firmware":25,"ok":true,"port":3})j"},
      {deviceJob("/dev/pts/4"), {1, NoAnswerObject + "\n", " Fehler in der Datenübertragung ! (die Anzeige antwortet nicht)\n"},
       false, SignOutcome::State::Failed, "/dev/pts/4: Fehler in der Datenübertragung ! (die Anzeige antwortet nicht)",
       R"j({"command":"send-texts","device":"/dev/pts/4","error":"no-answer","message":" Fehler in der Datenübertragung ! (die Anzeige antwortet nicht)","ok":false})j"},
      // A link failure names its sign itself; the line does not name it twice.
      {deviceJob("/dev/pts/4"),
       {1, R"j({"command": "send-texts", "ok": false, "device": "/dev/pts/4", "error": "no-answer", "message": "/dev/pts/4: Fehler in der Datenübertragung ! (die Anzeige antwortet nicht)"})j" "\n", ""},
       false, SignOutcome::State::Failed, "/dev/pts/4: Fehler in der Datenübertragung ! (die Anzeige antwortet nicht)",
       R"j({"command":"send-texts","device":"/dev/pts/4","error":"no-answer","message":"/dev/pts/4: Fehler in der Datenübertragung ! (die Anzeige antwortet nicht)","ok":false})j"},
      // The exit status decides, whatever the object says.
      {deviceJob("/dev/a"), {1, R"j({"command": "send-texts", "ok": true})j", ""}, false, SignOutcome::State::Failed,
       "/dev/a: lumivox-cli endete mit Exit-Status 1",
       R"j({"command":"send-texts","device":"/dev/a","error":"failed","message":"lumivox-cli endete mit Exit-Status 1","ok":false})j"},
      // No object: the last line of standard error, without the program's name.
      {deviceJob("/dev/a"),
       {1, "Texte zur Anzeige übertragen\n", "Warnung\nlumivox-cli: Gegenprobe nicht möglich: der Speicher der Anzeige ließ sich nicht lesen\n"},
       false, SignOutcome::State::Failed,
       "/dev/a: Gegenprobe nicht möglich: der Speicher der Anzeige ließ sich nicht lesen",
       R"j({"command":"send-texts","device":"/dev/a","error":"failed","message":"Gegenprobe nicht möglich: der Speicher der Anzeige ließ sich nicht lesen","ok":false})j"},
      {deviceJob("/dev/a"), {std::nullopt, "", ""}, false, SignOutcome::State::Failed,
       "/dev/a: lumivox-cli wurde durch ein Signal beendet",
       R"j({"command":"send-texts","device":"/dev/a","error":"failed","message":"lumivox-cli wurde durch ein Signal beendet","ok":false})j"},
      {portJob(2, "/dev/x"), {std::nullopt, "", "Texte werden"}, true, SignOutcome::State::Unfinished,
       "COM 2 (/dev/x): nicht beendet (abgebrochen)",
       R"j({"command":"send-texts","error":"interrupted","message":"nicht beendet (abgebrochen)","ok":false,"port":2})j"},
      // A child that ended by itself after the interrupt counts as it ended.
      {portJob(2, "/dev/x"), {0, "", ""}, true, SignOutcome::State::Done, "COM 2 (/dev/x): erledigt",
       R"j({"command":"send-texts","ok":true,"port":2})j"},
  };
  // Each case is checked three ways: its state, the line shown for the sign, and the compact JSON
  // object.
  for (const Case& c : cases) {
    const SignOutcome outcome = outcomeOf(c.job, "send-texts", c.end, c.interrupted);
    EXPECT_EQ(outcome.state, c.state) << c.line;
    EXPECT_EQ(signLine(c.job, outcome), c.line);
    EXPECT_EQ(compact(outcome.object), c.object);
  }
}

// The summary takes sign names from jobs by position, not from the job an outcome was built from.
// That is why the refused outcome in slot 0 is listed as COM 3. The exit status is 0 when all are
// done and 2 when all were refused. Any other mix gives 1.
TEST(SignOutcome, SummaryNamesTheSignsThatFailedOrDidNotFinish) {
  const std::vector<SignJob> jobs{portJob(3, "/dev/ttyUSB2"), deviceJob("/dev/pts/4"), deviceJob("/dev/pts/5"),
                                  portJob(7, "/dev/ttyUSB6")};
  const SignOutcome done = outcomeOf(jobs[0], "status", {0, "", ""}, false);
  const SignOutcome failed = outcomeOf(jobs[1], "status", {1, NoAnswerObject, ""}, false);
  const SignOutcome refused = outcomeOf(jobs[1], "status", {2, "", "lumivox-cli: keine Textspeicherdatei"}, false);
  const SignOutcome unfinished = notStarted(jobs[3], "status");
  struct Case {
    std::vector<SignOutcome> outcomes;
    const char* summary;
    int exitStatus;
  } cases[] = {
      {{done, done, done, done}, "4 Anzeigen: 4 erledigt", 0},
      {{done, failed, done, done}, "4 Anzeigen: 3 erledigt, 1 fehlgeschlagen (/dev/pts/4)", 1},
      {{failed, failed, done, refused}, "4 Anzeigen: 1 erledigt, 3 fehlgeschlagen (COM 3, /dev/pts/4, COM 7)", 1},
      {{refused, refused, refused, refused}, "4 Anzeigen: 0 erledigt, 4 fehlgeschlagen (COM 3, /dev/pts/4, /dev/pts/5, COM 7)", 2},
      {{refused, failed, refused, refused}, "4 Anzeigen: 0 erledigt, 4 fehlgeschlagen (COM 3, /dev/pts/4, /dev/pts/5, COM 7)", 1},
      {{done, failed, unfinished, unfinished},
       "4 Anzeigen: 1 erledigt, 1 fehlgeschlagen (/dev/pts/4), 2 nicht beendet (/dev/pts/5, COM 7)", 1},
      {{done, done, done, unfinished}, "4 Anzeigen: 3 erledigt, 1 nicht beendet (COM 7)", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(summaryLine(jobs, c.outcomes), c.summary);
    EXPECT_EQ(exitStatusOf(c.outcomes), c.exitStatus) << c.summary;
  }
  // With one sign the noun is singular.
  EXPECT_EQ(summaryLine({jobs[0]}, {done}), "1 Anzeige: 1 erledigt");
  // A job that never started is shown as not begun, which differs from one that was interrupted.
  EXPECT_EQ(signLine(jobs[3], unfinished), "COM 7 (/dev/ttyUSB6): nicht begonnen (abgebrochen)");
}

// The array lists the objects in the order they are given, and an empty list gives "[]".
TEST(SignOutcome, TheArrayKeepsTheOrderOfTheSigns) {
  const SignOutcome first = outcomeOf(deviceJob("/dev/b"), "status", {1, NoAnswerObject, ""}, false);
  const SignOutcome second = outcomeOf(portJob(1, "/dev/a"), "status", {0, "", ""}, false);
  EXPECT_EQ(jsonArrayOf({first, second}),
            "[" + compact(first.object) + "," + compact(second.object) + "]");
  EXPECT_EQ(jsonArrayOf({}), "[]");
}

}  // namespace
}  // namespace lumivox
