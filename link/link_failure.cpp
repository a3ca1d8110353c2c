#include "link/link_failure.h"

#include <array>

namespace lumivox {

namespace {

struct FailureRow {
  LinkFailure failure;
  std::string_view name;
  std::string_view cause;
};

// Each failure once: its name for scripts and the cause the command line adds to the error box's text, so that
// an operator can tell the failures apart. Rows in the order of the enumeration.
constexpr std::array<FailureRow, 10> FailureTable{{
    {LinkFailure::Busy, "busy", "eine andere Übertragung läuft noch"},
    {LinkFailure::PortNotOpen, "port-not-open", "die Schnittstelle ist nicht geöffnet"},
    {LinkFailure::LineGone, "line-gone", "die Verbindung zur Anzeige ist abgerissen"},
    {LinkFailure::NoAnswer, "no-answer", "die Anzeige antwortet nicht"},
    {LinkFailure::WrongWakeAnswer, "wrong-wake-answer", "falsche Antwort auf den Weckruf"},
    {LinkFailure::WrongEcho, "wrong-echo", "das Echo der Anzeige weicht ab"},
    {LinkFailure::WrongBlockGoAhead, "wrong-block-go-ahead", "falsche Blockfreigabe"},
    {LinkFailure::ShortRead, "short-read", "der Speicherinhalt kam unvollständig an"},
    {LinkFailure::WrongCheckByte, "wrong-check-byte", "falsches Prüfbyte"},
    {LinkFailure::WrongAnswer, "wrong-answer", "unerwartete Statusantwort"},
}};

constexpr bool rowsInEnumerationOrder() {
  for (std::size_t i = 0; i < FailureTable.size(); ++i) {
    if (static_cast<std::size_t>(FailureTable[i].failure) != i) return false;
  }
  return static_cast<std::size_t>(LinkFailure::WrongAnswer) + 1 == FailureTable.size();
}
static_assert(rowsInEnumerationOrder(), "one row per failure, in the order of LinkFailure");

const FailureRow& rowOf(LinkFailure failure) { return FailureTable.at(static_cast<std::size_t>(failure)); }

}  // namespace

std::string_view linkFailureName(LinkFailure failure) { return rowOf(failure).name; }

std::string_view linkFailureCause(LinkFailure failure) { return rowOf(failure).cause; }

}  // namespace lumivox
