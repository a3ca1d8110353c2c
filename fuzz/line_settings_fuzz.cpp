// Settings texts of the serial line ("19200,N,8,2") of any content.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "link/line_settings.h"

using namespace lumivox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto settings = parseSettingsText(text);
  if (!settings) return 0;
  fuzz::require(settings->baud > 0 && settings->dataBits >= 4 && settings->dataBits <= 8);
  fuzz::require(settings->stopBits == 1 || settings->stopBits == 2);
  // Written out and read again, the settings stay; a character takes a finite, positive time.
  fuzz::require(parseSettingsText(settingsText(*settings)) == settings);
  const double micros = characterMicros(*settings);
  fuzz::require(std::isfinite(micros) && micros > 0);
  return 0;
}
