/*
 * Counts what a sign backup's image holds by decoding its text, graphic and timer areas with the
 * same readers the editor, graphic set and timer window use.
 */
#include "app/backup_summary.h"

#include <algorithm>

#include "graphics/graphic_set.h"
#include "textmem/text_area.h"
#include "timers/parameter_block.h"

namespace lumivox {

BackupSummary summaryOf(const SignBackup& backup) {
  BackupSummary summary;
  // A text area the editor would refuse holds no texts it could show.
  if (const TextFileResult texts = slotsFromTextArea(backup.image.textArea()); texts.slots) {
    summary.textsUsed =
        static_cast<int>(std::ranges::count_if(*texts.slots, [](const Bytes& slot) { return !slot.empty(); }));
  }
  const GraphicSet set = GraphicSet::fromBytes(backup.image.graphicArea());
  for (std::size_t g = 0; g < GraphicSet::characterCount; ++g) {
    const auto rows = set.character(g).rows;
    // Adding the bool counts 1 for a character with any nonzero row and 0 for a blank one.
    summary.graphicCharacters += std::ranges::any_of(rows, [](std::uint8_t row) { return row != 0; });
  }
  TimerTable table;
  // Decodes the parameter block into the table's rows and its block flag.
  alte_werte(backup.image.parameterBlock(), table);
  summary.timersSet =
      static_cast<int>(std::ranges::count_if(table.rows, [](const TimerEntry& row) { return row.active; }));
  summary.timerBlockOn = table.blockOn;
  return summary;
}

}  // namespace lumivox
