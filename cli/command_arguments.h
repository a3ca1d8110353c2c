#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lumivox {

// The words after a command: plain words in order, and the command's own options.
struct CommandArguments {
  std::vector<std::string> words;
  std::map<std::string, std::string> values;  // options that take a value
  std::set<std::string> flags;                // options without one
  std::string error;                          // set when the words could not be read

  bool has(const std::string& flag) const { return flags.count(flag) > 0; }
};

// Splits the words after a command; an option it does not know, or one without its value, is an error.
CommandArguments splitArguments(const std::vector<std::string>& arguments, const std::set<std::string>& valueOptions,
                                const std::set<std::string>& flagOptions);

// The one FILE of a transfer command, or nothing after a usage message on standard error.
std::optional<std::filesystem::path> singleFileArgument(const std::string& command,
                                                        const std::vector<std::string>& arguments);
// The same with the command's own flags, for example {"--verify"}.
std::optional<CommandArguments> fileWithFlags(const std::string& command, const std::vector<std::string>& arguments,
                                              const std::set<std::string>& flagOptions);

// True for a command without words or options of its own; otherwise false after a usage message.
bool noArguments(const std::string& command, const std::vector<std::string>& arguments);

// The whole text as a number from low to high, or nothing.
std::optional<int> numberIn(const std::string& text, int low, int high);

}  // namespace lumivox
