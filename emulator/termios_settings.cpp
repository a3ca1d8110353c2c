/*
 * Converts between a terminal's termios attributes and LineSettings, using one table of baud codes
 * in both directions. lineSettingsOf reads the output speed, character size, parity and stop bits;
 * applyLineSettings checks the settings first and only then rewrites the attributes as a raw line.
 */
#include "emulator/termios_settings.h"

#include <array>
#include <utility>

namespace lumivox {

namespace {

// Both directions look speeds up here, so a rate missing from this table reads as 0 baud and
// cannot be applied.
constexpr std::array<std::pair<speed_t, int>, 12> speeds{{
    {B300, 300},
    {B600, 600},
    {B1200, 1200},
    {B2400, 2400},
    {B4800, 4800},
    {B9600, 9600},
    {B19200, 19200},
    {B38400, 38400},
    {B57600, 57600},
    {B115200, 115200},
    {B230400, 230400},
    {B460800, 460800},
}};

}  // namespace

LineSettings lineSettingsOf(const termios& attributes) {
  LineSettings settings;
  settings.baud = 0;
  const speed_t speed = cfgetospeed(&attributes);
  for (const auto& [code, baud] : speeds) {
    if (code == speed) settings.baud = baud;
  }
  switch (attributes.c_cflag & CSIZE) {
    case CS5:
      settings.dataBits = 5;
      break;
    case CS6:
      settings.dataBits = 6;
      break;
    case CS7:
      settings.dataBits = 7;
      break;
    // Anything not CS5 to CS7 reads as 8 data bits.
    default:
      settings.dataBits = 8;
      break;
  }
  settings.parity = (attributes.c_cflag & PARENB) == 0 ? 'N' : (attributes.c_cflag & PARODD) != 0 ? 'O' : 'E';
  settings.stopBits = (attributes.c_cflag & CSTOPB) != 0 ? 2 : 1;
  return settings;
}

bool applyLineSettings(termios& attributes, const LineSettings& settings) {
  speed_t speed = B0;
  for (const auto& [code, baud] : speeds) {
    if (baud == settings.baud) speed = code;
  }
  // The check runs before cfmakeraw, so a rejected setting such as 14400 baud leaves the
  // attributes untouched.
  if (speed == B0 || settings.dataBits < 5 || settings.dataBits > 8) return false;
  cfmakeraw(&attributes);
  cfsetispeed(&attributes, speed);
  cfsetospeed(&attributes, speed);
  // Hardware flow control is cleared as well.
  attributes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  attributes.c_cflag |= CLOCAL | CREAD;
  switch (settings.dataBits) {
    case 5:
      attributes.c_cflag |= CS5;
      break;
    case 6:
      attributes.c_cflag |= CS6;
      break;
    case 7:
      attributes.c_cflag |= CS7;
      break;
    default:
      attributes.c_cflag |= CS8;
      break;
  }
  // Any parity letter other than 'N' turns parity on; only 'O' makes it odd, so every other letter
  // gives even parity.
  if (settings.parity != 'N') attributes.c_cflag |= PARENB;
  if (settings.parity == 'O') attributes.c_cflag |= PARODD;
  if (settings.stopBits == 2) attributes.c_cflag |= CSTOPB;
  return true;
}

}  // namespace lumivox
