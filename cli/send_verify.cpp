/*
 * Reads the display memory back after a send and compares it with the blocks written. The result
 * becomes a "verify" entry in the command report, followed by either a confirmation or an error
 * report with its exit code.
 */
#include "cli/send_verify.h"

#include <cstdio>
#include "cli/command_report.h"
#include "cli/error_report.h"
#include "cli/exit_codes.h"

namespace lumivox {

namespace {

// Formats the value as upper-case hex zero-padded to the given number of digits: 0x1A with 4
// digits becomes "0x001A".
std::string hexText(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

}  // namespace

std::string verifiedText(std::size_t bytes) {
  return "Gegenprobe bestanden: die " + std::to_string(bytes) + " gesendeten Bytes stehen so in der Anzeige";
}

std::string differenceText(const MemoryDifference& difference) {
  const std::size_t count = difference.differingBytes;
  return "Gegenprobe fehlgeschlagen: an Adresse " + hexText(difference.address, 4) + " steht " +
         hexText(difference.found, 2) + " statt " + hexText(difference.written, 2) + " (" + std::to_string(count) +
         (count == 1 ? " Byte weicht ab)" : " Bytes weichen ab)");
}

int verifyWrites(CliContext& context, const std::vector<WrittenBlock>& written, bool countdownFirst) {
  // Waits for the display's countdown before reading back, when the send had no countdown of its
  // own.
  if (countdownFirst) context.link.waitCountdown();
  const WriteCheck check = checkWrittenBlocks(context.link, written);
  switch (check.outcome) {
    case WriteCheck::Outcome::Same:
      commandReport().addText("verify", "passed");
      context.host.confirm(verifiedText(writtenByteCount(written)));
      return ExitOk;
    case WriteCheck::Outcome::Differs: {
      commandReport().addText("verify", "differs");
      reportError({differenceText(*check.difference), "verify-differs",
                   {{"address", hexText(check.difference->address, 4)}}});
      return ExitNoDisplay;
    }
    case WriteCheck::Outcome::ReadFailed:
      // A failed read falls out of the switch to the shared "unread" report below.
      break;
  }
  commandReport().addText("verify", "unread");
  reportError({"Gegenprobe nicht möglich: der Speicher der Anzeige ließ sich nicht lesen", "verify-unread"});
  return ExitNoDisplay;
}

}  // namespace lumivox
