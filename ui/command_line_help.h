#pragma once

#include <QCommandLineOption>
#include <span>
#include <string>

namespace lumivox {

// The help of lumivox in German: how to call it and its options; with `withQtOptions` also the options Qt takes
// from the command line of every window program. UTF-8, no line wider than the other programs' help.
std::string commandLineHelp(std::span<const QCommandLineOption* const> options, bool withQtOptions);

}  // namespace lumivox
