/*
 * Reads the words after a command. splitArguments sorts them into plain words, options with a
 * value and flags, stopping at the first unknown option or missing value; fileWithFlags and
 * singleFileArgument build on it for commands that take exactly one file, noArguments for commands
 * that take none. Those three print a usage message through reportUsageError and return nothing or
 * false on failure. numberIn parses a number strictly from the whole text.
 */
#include "cli/command_arguments.h"

#include <charconv>
#include "cli/error_report.h"

namespace lumivox {

CommandArguments splitArguments(const std::vector<std::string>& arguments, const std::set<std::string>& valueOptions,
                                const std::set<std::string>& flagOptions) {
  CommandArguments result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    // A word counts as an option only when it starts with "--", so a lone "-" (standard input)
    // stays a plain word.
    if (word.rfind("--", 0) != 0) {
      result.words.push_back(word);
    } else if (valueOptions.count(word)) {
      if (i + 1 >= arguments.size()) {
        result.error = "Option " + word + " braucht einen Wert";
        return result;
      }
      // A value option given twice keeps its last value.
      result.values[word] = arguments[++i];
    } else if (flagOptions.count(word)) {
      result.flags.insert(word);
    } else {
      result.error = "Unbekannte Option " + word;
      return result;
    }
  }
  return result;
}

std::optional<CommandArguments> fileWithFlags(const std::string& command, const std::vector<std::string>& arguments,
                                              const std::set<std::string>& flagOptions) {
  CommandArguments split = splitArguments(arguments, {}, flagOptions);
  // Two files, e.g. "a.tsp b.tsp", fail here too, with no detail added since split.error is empty.
  if (split.error.empty() && split.words.size() == 1) return split;
  reportUsageError(command + " erwartet genau eine Datei" + (split.error.empty() ? "" : " (" + split.error + ")"));
  return std::nullopt;
}

std::optional<std::filesystem::path> singleFileArgument(const std::string& command,
                                                        const std::vector<std::string>& arguments) {
  const auto split = fileWithFlags(command, arguments, {});
  if (!split) return std::nullopt;
  return std::filesystem::path(split->words[0]);
}

bool noArguments(const std::string& command, const std::vector<std::string>& arguments) {
  if (arguments.empty()) return true;
  // With no options known, any "--" word becomes an error; otherwise every word was plain and
  // arguments is not empty, so words.front() exists.
  const CommandArguments split = splitArguments(arguments, {}, {});
  reportUsageError(command + " erwartet keine weiteren Angaben (" +
                   (split.error.empty() ? "überzählig: " + split.words.front() : split.error) + ")");
  return false;
}

std::optional<int> numberIn(const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars allows a leading "-" but no "+" or spaces; "12abc" stops before "a" and fails the
  // end check, and a value too large for int gives an error code.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace lumivox
