/*
 * Checks that each of the ten link failures has a non-empty name and cause text, that no two share
 * either, and pins one name and one cause.
 */
#include "link/link_failure.h"

#include <gtest/gtest.h>

#include <set>

namespace lumivox {
namespace {

TEST(LinkFailureTable, EveryFailureHasItsOwnNameAndCause) {
  const LinkFailure all[] = {
      LinkFailure::Busy,      LinkFailure::PortNotOpen,       LinkFailure::LineGone,
      LinkFailure::NoAnswer,  LinkFailure::WrongWakeAnswer,   LinkFailure::WrongEcho,
      LinkFailure::WrongBlockGoAhead, LinkFailure::ShortRead, LinkFailure::WrongCheckByte,
      LinkFailure::WrongAnswer,
  };
  std::set<std::string_view> names;
  std::set<std::string_view> causes;
  for (const LinkFailure failure : all) {
    EXPECT_FALSE(linkFailureName(failure).empty());
    EXPECT_FALSE(linkFailureCause(failure).empty());
    names.insert(linkFailureName(failure));
    causes.insert(linkFailureCause(failure));
  }
  // Both sets are as large as the list, which holds only if every name and every cause is
  // distinct.
  EXPECT_EQ(names.size(), std::size(all));
  EXPECT_EQ(causes.size(), std::size(all));
  EXPECT_EQ(linkFailureName(LinkFailure::WrongBlockGoAhead), "wrong-block-go-ahead");
  EXPECT_EQ(linkFailureCause(LinkFailure::ShortRead), "der Speicherinhalt kam unvollständig an");
}

}  // namespace
}  // namespace lumivox
