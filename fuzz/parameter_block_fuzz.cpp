// The parameter block of the display memory read into the timer table (alte_werte), as a fetch from the sign
// or "anzeige.dat" hands it over.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "textmem/memory_image.h"
#include "timers/parameter_block.h"
#include "timers/weekday_choices.h"

using namespace lumivox;

namespace {

TimerTable tableOf(const ParameterBlock& block) {
  TimerTable table;
  alte_werte(block, table);
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ParameterBlock block{};
  std::copy_n(data, std::min(size, block.size()), block.begin());
  const TimerTable table = tableOf(block);

  fuzz::require(table.blockOn == (block[parameter_block::switchOffset] != 0));
  const int al = block[parameter_block::alOffset];
  fuzz::require(table.alRow == (al >= 1 && al <= timerCount ? std::optional<int>(al) : std::nullopt));
  for (const TimerEntry& entry : table.rows) {
    fuzz::require(entry.weekday.empty() || weekdayCodeOf(entry.weekday).has_value());
    fuzz::require(!entry.active || !entry.weekday.empty());
    for (const auto* field : {&entry.month, &entry.day, &entry.hour, &entry.minute, &entry.textMemory}) {
      fuzz::require(!field->empty() && field->size() <= 4);
    }
  }
  // The table built into a block and read again settles after one round.
  const std::uint8_t columns = block[parameter_block::columnCountOffset];
  const ParameterBlock rebuilt = buildParameterBlock(table, columns);
  fuzz::require(rebuilt[parameter_block::columnCountOffset] == columns);
  fuzz::require(buildParameterBlock(tableOf(rebuilt), columns) == rebuilt);
  return 0;
}
