/*
 * Turns a failed port open into a German sentence with its remedy. It names the device and its COM
 * number and, for a permission problem, the group that owns the device, read from the file system.
 */
#include "cli/port_problem.h"

#include <grp.h>
#include <sys/stat.h>

namespace lumivox {

namespace {

// The group that owns the device: membership in it lets a user open the port (dialout on Debian).
std::string groupOf(const std::string& device) {
  struct stat status {};
  // A device that cannot be examined falls back to the group name dialout.
  if (::stat(device.c_str(), &status) != 0) return "dialout";
  const group* owner = ::getgrgid(status.st_gid);
  // A group id with no entry in the group database is given as its number.
  return owner ? owner->gr_name : std::to_string(status.st_gid);
}

}  // namespace

std::string portProblemText(const OpenProblem& problem, int port) {
  // Names both the device and the number the user chose, e.g. "/dev/ttyUSB0 (COM 3)".
  const std::string where = problem.device + " (COM " + std::to_string(port) + ")";
  switch (problem.kind) {
    case OpenProblem::Kind::None:
      // No problem yields an empty text, which callers take as nothing to say.
      return {};
    case OpenProblem::Kind::NoDevice:
      return "Das Gerät " + where +
             " gibt es nicht. Ist der Adapter eingesteckt? Welches Gerät hinter welcher Nummer steht, sagt "
             "ports.map im Datenverzeichnis.";
    case OpenProblem::Kind::Permission: {
      const std::string group = groupOf(problem.device);
      return "Keine Berechtigung für " + where + ". Abhilfe: den Benutzer in die Gruppe " + group +
             " aufnehmen (sudo adduser $USER " + group + ") und neu anmelden.";
    }
    case OpenProblem::Kind::Busy:
      return "Das Gerät " + where + " ist belegt: ein anderes Programm hat die Schnittstelle geöffnet.";
    case OpenProblem::Kind::Other:
      break;
  }
  // Any other problem ends with the system's own detail.
  return "Das Gerät " + where + " lässt sich nicht öffnen: " + problem.detail;
}

}  // namespace lumivox
