/*
 * Turns a failed port open into a German message that names the remedy. portProblemText picks one
 * sentence by the problem's kind. refusedPortsMessage joins one such sentence per refused port
 * into a single warning box.
 */
#include "link/port_problem.h"

namespace lumivox {

std::string portProblemText(const OpenProblem& problem, std::optional<int> port) {
  // The device carries its COM number only when a port is given, e.g. "/dev/ttyUSB0 (COM 3)". The
  // pointer to ports.map below follows the same rule.
  const std::string where = port ? problem.device + " (COM " + std::to_string(*port) + ")" : problem.device;
  switch (problem.kind) {
    case OpenProblem::Kind::None:
      return {};
    case OpenProblem::Kind::NoDevice:
      return "Das Gerät " + where + " gibt es nicht. Ist der Adapter eingesteckt?" +
             (port ? " Welches Gerät hinter welcher Nummer steht, sagt ports.map im Datenverzeichnis." : "");
    case OpenProblem::Kind::Permission:
      return "Keine Berechtigung für " + where + ". Abhilfe: den Benutzer in die Gruppe " + problem.group +
             " aufnehmen (sudo adduser $USER " + problem.group + ") und neu anmelden.";
    case OpenProblem::Kind::Busy:
      return "Das Gerät " + where + " ist belegt: ein anderes Programm hat die Schnittstelle geöffnet.";
    case OpenProblem::Kind::Network:
      return "Die Verbindung zu " + where + " kam nicht zustande: " + problem.detail;
    // Other leaves the switch and gets the general sentence below, with the system's own detail.
    case OpenProblem::Kind::Other:
      break;
  }
  return "Das Gerät " + where + " lässt sich nicht öffnen: " + problem.detail;
}

Message refusedPortsMessage(const std::vector<RefusedPort>& refused, bool deviceByPath) {
  std::string text;
  for (const RefusedPort& port : refused) {
    // Texts are separated by CRLF with none before the first, so an empty list gives a box with
    // empty text.
    if (!text.empty()) text += "\r\n";
    text += portProblemText(port.problem, deviceByPath ? std::nullopt : std::optional<int>(port.port));
  }
  return {text, "Schnittstelle nicht geöffnet", MessageIcon::Warning};
}

}  // namespace lumivox
