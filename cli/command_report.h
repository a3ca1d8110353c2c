#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace lumivox {

// Where a command reached its sign: COM n with the device the port map names, or the device given with --device
// (then there is no COM number and no port map involved).
struct SignPlace {
  std::optional<int> port;
  std::string device;

  // "COM 3 (/dev/ttyUSB0)", "COM 3" when the map names no device, or the device alone.
  std::string text() const;
};

// What one run of lumivox-cli did, told once at its end: with --json as the one object on standard output,
// e.g. {"command": "fetch-texts", "ok": true, "port": 3, "device": "/dev/ttyUSB0", "file": "a.tsp",
// "bytes": 7424, "seconds": 4.2}. A failure adds "error" (a name scripts read) and "message".
class CommandReport {
 public:
  // Starts a new report, forgetting an earlier one; the seconds count from here.
  void begin(std::string command, bool json);
  bool json() const { return json_; }

  void setPlace(SignPlace place) { place_ = std::move(place); }
  const std::optional<SignPlace>& place() const { return place_; }

  // What the command did; a later value for a key replaces the earlier one.
  void addText(const std::string& key, const std::string& value);
  void addNumber(const std::string& key, long long value);
  // A value that is JSON already, e.g. an array.
  void addJson(const std::string& key, std::string json);

  // An error as told on the terminal. The first named one stays the object's "error", since later ones follow
  // from it; the message is the line of that error, or the last line when none is named.
  void noteError(const std::string& name, const std::string& message,
                 const std::vector<std::pair<std::string, std::string>>& fields = {});
  const std::string& errorMessage() const { return message_; }

  // The object, when --json was given; ok is the exit status 0. A failure nobody named is "usage" for exit 2 and
  // "failed" otherwise.
  void finish(int exitCode, std::ostream& out) const;

 private:
  void set(const std::string& key, std::string json);

  std::string command_;
  bool json_ = false;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::optional<SignPlace> place_;
  std::vector<std::pair<std::string, std::string>> results_;
  std::string errorName_;
  std::vector<std::pair<std::string, std::string>> errorFields_;
  std::string message_;
};

// The report of this run: lumivox-cli runs one command per process, and every error of it goes here.
CommandReport& commandReport();

}  // namespace lumivox
