#pragma once

#include <optional>
#include <string>

#include "emulator/fault.h"

namespace lumivox {

// A fault written as "NAME[,KEY=VALUE|persistent]...", for example "short-read,count=7000,skip=1"
// or "late,delay-ms=300,persistent". Names: silence, wrong-wake, corrupt-echo, missing-block-echo,
// short-read, wrong-xor, extra-bytes, flood, late, vanish, corrupt-store. Keys: skip, index, count, value,
// delay-ms; numbers in decimal or, after "0x", in hex.
struct FaultText {
  std::optional<Fault> fault;
  std::string error;  // why the text was not understood; empty on success
};

FaultText parseFaultText(const std::string& text);

// The names parseFaultText accepts, separated by ", ".
std::string faultNames();

}  // namespace lumivox
