/*
 * Turns one command line that names several signs into one child command line per sign.
 * planSignJobs refuses commands that work without a sign or search for one. It then takes the
 * signs from --all's port map or from the named ones and refuses a trace or output file that two
 * signs would write. Finally it builds each job's arguments with argumentsFor and its label from
 * the port map. Each "{port}" in a file name becomes signFileForm's text for that sign, which
 * keeps the signs' files apart.
 */
#include "cli/sign_jobs.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "common/data_file_names.h"
#include "link/port_map.h"

namespace lumivox {

namespace {

const std::string Placeholder = "{port}";
// Commands that work without a sign; planSignJobs refuses them for several signs.
const std::set<std::string> WorkWithoutSign{"render", "show-texts", "set-text", "show-backup"};
// Commands whose one word is the file they write.
const std::set<std::string> WriteFile{"fetch-texts", "fetch-graphics", "fetch-timers", "backup"};

// Replaces every "{port}" in the word, resuming the search after the inserted text. Example:
// "out-{port}.tsp" for port 3 becomes "out-COM3.tsp".
std::string withSign(std::string word, const SignChoice& sign) {
  for (auto at = word.find(Placeholder); at != std::string::npos; at = word.find(Placeholder, at)) {
    const std::string form = signFileForm(sign);
    word.replace(at, Placeholder.size(), form);
    at += form.size();
  }
  return word;
}

// The arguments for one sign: the other signs, --all and --jobs left out, "{port}" replaced in the
// command's words and in the trace's file name.
std::vector<std::string> argumentsFor(const std::vector<std::string>& args, const SignChoice& sign) {
  // Each child gets --json --quiet and exactly one sign of its own: its port if it has one,
  // otherwise its device.
  std::vector<std::string> result{"--json", "--quiet"};
  if (sign.port) result.insert(result.end(), {"--port", std::to_string(*sign.port)});
  else result.insert(result.end(), {"--device", sign.device});
  bool commandSeen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The caller's sign options and --jobs are dropped with their value (the ++i skips it); --all,
    // --json and --quiet are dropped alone, since the prefix above sets the child's own.
    if (arg == "--port" || arg == "--device" || arg == "--jobs") {
      ++i;
    } else if (arg == "--all" || arg == "--json" || arg == "--quiet") {
      continue;
    } else if (takesValue(arg) && i + 1 < args.size()) {
      result.push_back(arg);
      result.push_back(arg == "--trace" ? withSign(args[++i], sign) : args[++i]);
    } else {
      // The first free word is the command and stays as it is; every later free word, such as a
      // file name, gets "{port}" replaced.
      result.push_back(commandSeen ? withSign(arg, sign) : arg);
      commandSeen = true;
    }
  }
  return result;
}

// Every port map entry becomes a sign chosen by port with an empty device; planSignJobs looks the
// device up again for the label.
std::vector<SignChoice> signsOfPortMap(const std::filesystem::path& dataDir) {
  const PortMap portMap = PortMap::load(dataDir);
  std::vector<SignChoice> signs;
  for (const auto& [port, device] : portMap.entries()) signs.push_back({port, {}});
  return signs;
}

// The refusal when two signs would write the same file of this name.
std::string sameFileRefusal(const std::string& what, const std::string& file, const std::vector<SignChoice>& signs) {
  // Maps each written file name to the first sign writing it; a failed emplace means a second sign
  // lands on the same name. With one sign, or all names distinct, the result is empty.
  std::map<std::string, std::string> writers;
  for (const SignChoice& sign : signs) {
    const std::string written = withSign(file, sign);
    const auto [earlier, fresh] = writers.emplace(written, signName(sign));
    if (fresh) continue;
    // The name has "{port}" and still collides, e.g. two devices whose unsafe characters reduce to
    // the same form, so both signs are named.
    if (file.find(Placeholder) != std::string::npos) {
      return what + " schreibt für " + earlier->second + " und " + signName(sign) + " in dieselbe Datei " + written;
    }
    // Without "{port}" every sign writes the same name; the refusal suggests one with it, e.g.
    // "out/texts.tsp" becomes "out/texts-{port}.tsp".
    const std::filesystem::path path(file);
    const std::filesystem::path example =
        path.parent_path() / (path.stem().string() + "-" + Placeholder + path.extension().string());
    return what + " schreibt für jede Anzeige in dieselbe Datei " + file + "; " + Placeholder +
           " im Dateinamen steht für die Anzeige (etwa " + example.string() + ")";
  }
  return {};
}

std::string fileRefusal(const CliOptions& options, const std::vector<SignChoice>& signs) {
  if (options.trace) {
    // The trace is checked first, so its refusal wins over an output file's.
    if (auto refusal = sameFileRefusal("--trace", options.trace->string(), signs); !refusal.empty()) return refusal;
  }
  if (!WriteFile.count(options.command)) return {};
  const auto file = std::find_if(options.arguments.begin(), options.arguments.end(),
                                 [](const std::string& word) { return word.rfind("--", 0) != 0; });
  // Without its file the command refuses itself, at each sign.
  return file == options.arguments.end() ? std::string() : sameFileRefusal(options.command, *file, signs);
}

}  // namespace

// A device keeps letters, digits, '.' and '-'; each run of other characters becomes one '_', none
// leads and trailing ones are dropped, so "/dev/ttyUSB2" gives "dev_ttyUSB2".
std::string signFileForm(const SignChoice& sign) {
  if (sign.port) return "COM" + std::to_string(*sign.port);
  std::string form;
  for (const char c : sign.device) {
    const bool safe = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    if (safe) form += c;
    else if (!form.empty() && form.back() != '_') form += '_';
  }
  while (!form.empty() && form.back() == '_') form.pop_back();
  return form;
}

SignJobsPlan planSignJobs(const CliOptions& options, const std::vector<std::string>& args,
                          const std::set<std::string>& signCommands) {
  auto refuse = [](const std::string& refusal) { return SignJobsPlan{{}, refusal}; };
  const std::string several = "mehrere Anzeigen (--port oder --device mehrfach, --all)";
  if (WorkWithoutSign.count(options.command)) {
    return refuse(options.command + " arbeitet ohne Anzeige; " + several + " passen nicht dazu");
  }
  if (options.command == "search") return refuse("search sucht die Anzeige selbst; " + several + " passen nicht dazu");
  if (!signCommands.count(options.command)) return refuse("Unbekannter Befehl " + options.command);

  std::vector<SignChoice> signs;
  // With --all the port map must exist and name at least one port; a missing map and an empty one
  // are refused with different texts.
  if (options.allSigns) {
    if (!std::filesystem::exists(options.dataDir / file_names::portMap)) {
      return refuse("--all braucht die Schnittstellenliste " + std::string(file_names::portMap) + " in " +
                    options.dataDir.string() + "; ohne sie gibt es keine Anzeigen, nur Vorgaben");
    }
    signs = signsOfPortMap(options.dataDir);
    if (signs.empty()) {
      return refuse("--all: " + (options.dataDir / file_names::portMap).string() + " nennt keine Schnittstelle");
    }
  } else {
    signs = namedSigns(options);
  }
  if (const std::string refusal = fileRefusal(options, signs); !refusal.empty()) return refuse(refusal);

  // Loaded here for named signs too, so a named port the map knows gets its device in the label; a
  // device sign has no port to look up and keeps its bare name.
  const PortMap portMap = PortMap::load(options.dataDir);
  SignJobsPlan plan;
  for (const SignChoice& sign : signs) {
    SignJob job{sign, signName(sign), {}, argumentsFor(args, sign)};
    const auto device = sign.port ? portMap.device(*sign.port) : std::nullopt;
    job.label = device ? job.name + " (" + *device + ")" : job.name;
    plan.jobs.push_back(std::move(job));
  }
  return plan;
}

}  // namespace lumivox
