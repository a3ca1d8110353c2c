/*
 * Builds a control-code group (a code letter followed by its parameter characters, each tagged
 * with its kind) and inserts it into editor text. codeGroup looks up the letter and formats the
 * parameter from the chosen value or the supplied wall time. It refuses a slot pointing at the
 * current slot, or a group too big for the free bytes. insertCode places an accepted group at the
 * cursor.
 */
#include "textmem/code_insertion.h"

#include <algorithm>
#include <string>

#include "textmem/control_codes.h"
#include "textmem/text_memory.h"

namespace lumivox {

namespace {

std::string twoDigits(int value) {
  // Keeps the last two decimal digits even for negative input: 2024 gives 24 and -3 gives 97.
  const int v = ((value % 100) + 100) % 100;
  return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

bool inRange(const std::optional<int>& value, int low, int high) {
  return value && *value >= low && *value <= high;
}

// The parameter text, or nothing when the choice gives no valid value.
std::optional<std::string> parameterText(const ControlCode& code, const CodeChoice& choice, const WallTime& now) {
  switch (code.parameter) {
    case ParameterKind::None:
      return std::string{};
    case ParameterKind::Level:
      if (!inRange(choice.value, 1, 5)) return std::nullopt;
      return std::to_string(*choice.value);
    case ParameterKind::GraphicNumber:
      if (!inRange(choice.value, 0, 31)) return std::nullopt;
      return twoDigits(*choice.value);
    case ParameterKind::SlotNumber:
      if (!inRange(choice.value, 0, slotCount - 1)) return std::nullopt;
      return twoDigits(*choice.value);
    case ParameterKind::Date:
      // Uses the supplied time rather than the chosen value, formatted as DD.MM.YY.
      return twoDigits(now.day) + "." + twoDigits(now.month) + "." + twoDigits(now.year);
    case ParameterKind::Time:
      return twoDigits(now.hour) + ":" + twoDigits(now.minute);
    case ParameterKind::TimeSeconds:
      return twoDigits(now.hour) + ":" + twoDigits(now.minute) + ":" + twoDigits(now.second);
  }
  return std::nullopt;
}

}  // namespace

CodeGroup codeGroup(const CodeChoice& choice, const InsertionContext& context) {
  const ControlCode* code = controlCodeForLetter(choice.letter);
  // An unknown letter or invalid value gives an empty group with no refusal text.
  if (code == nullptr) return {};
  const auto parameter = parameterText(*code, choice, context.now);
  if (!parameter) return {};
  // choice.value is set here, because parameterText returns text for slots only when the value is
  // in range.
  if (code->parameter == ParameterKind::SlotNumber && *choice.value == context.currentSlot) {
    return {{}, textmem_texts::implausibleSlotReference};
  }
  // The size counts one byte for the code letter plus the parameter text.
  if (static_cast<std::int64_t>(parameter->size()) + 1 > context.freeBytes) return {{}, textmem_texts::memoryFull};

  CodeGroup group;
  group.characters.push_back({static_cast<char32_t>(code->letter), CharKind::CodeLetter});
  for (const char c : *parameter) group.characters.push_back({static_cast<char32_t>(c), CharKind::Parameter});
  return group;
}

InsertionResult insertCode(EditorText& text, std::size_t cursor, const CodeChoice& choice,
                           const InsertionContext& context) {
  const std::size_t at = std::min(cursor, text.size());
  auto group = codeGroup(choice, context);
  // On refusal the cursor is returned unclamped, not as the clamped insertion position.
  if (group.characters.empty()) return {cursor, group.refusal};
  text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), group.characters.begin(), group.characters.end());
  return {at + group.characters.size(), std::nullopt};
}

}  // namespace lumivox
