/*
 * Turns the words after `render` into RenderOptions, or into a German error message when something
 * is wrong. A word that does not start with -- names the text file. The two flags stand alone, and
 * every other -- option takes the following word as its value. Numeric values must parse
 * completely as integers inside a fixed range. Parsing stops at the first error, and both the text
 * file and --out must be present.
 */
#include "cli/render/render_options.h"

#include <charconv>

namespace lumivox {

namespace {

// from_chars must use up the whole text, and the value must lie in [low, high]. So "12x", "" and
// "+5" all give nullopt, "-3" parses but fails a low bound of 0, and "256" fails the range 8 to
// 255.
std::optional<int> integerIn(const std::string& text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || rest != end || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

RenderParse parseRenderArguments(const std::vector<std::string>& arguments) {
  RenderOptions options;
  bool haveFile = false;
  bool haveOut = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--stop-on-question") {
      options.stopOnQuestion = true;
      continue;
    }
    if (word == "--real-time") {
      options.realTime = true;
      continue;
    }
    // Any word without a leading -- becomes the file, including a single-dash word such as "-x". A
    // second such word is an error; it does not replace the first.
    if (word.rfind("--", 0) != 0) {
      if (haveFile) return {std::nullopt, "Mehr als eine Textspeicherdatei angegeben: " + word};
      options.textFile = word;
      haveFile = true;
      continue;
    }
    // Every remaining option needs a value, so an option given as the last word fails here before
    // its name is checked: a lone "--bogus" reports a missing value, not an unknown option.
    if (i + 1 >= arguments.size()) return {std::nullopt, "Zur Option " + word + " fehlt der Wert"};
    const std::string& value = arguments[++i];
    const auto number = [&](int low, int high) { return integerIn(value, low, high); };
    const auto outOfRange = [&](int low, int high) {
      return RenderParse{std::nullopt, "Die Option " + word + " erwartet eine Zahl von " + std::to_string(low) +
                                           " bis " + std::to_string(high) + ", nicht " + value};
    };
    if (word == "--out") {
      options.out = value;
      haveOut = true;
    } else if (word == "--graphics") {
      options.graphicsFile = value;
    } else if (word == "--slot") {
      // The value is parsed twice, once to check it and once to store it. "--slot 51" returns "Die
      // Option --slot erwartet eine Zahl von 0 bis 50, nicht 51".
      if (!number(0, 50)) return outOfRange(0, 50);
      options.slot = *number(0, 50);
    } else if (word == "--columns") {
      if (!number(8, 255)) return outOfRange(8, 255);
      options.columns = *number(8, 255);
    } else if (word == "--size") {
      if (!number(1, 3)) return outOfRange(1, 3);
      options.sizeDigit = *number(1, 3);
    } else if (word == "--passes") {
      if (!number(1, 1000)) return outOfRange(1, 1000);
      options.passes = *number(1, 1000);
    } else if (word == "--speed-text") {
      if (!number(0, 20000)) return outOfRange(0, 20000);
      options.textSliderPosition = *number(0, 20000);
    } else if (word == "--speed-effect") {
      if (!number(0, 250000)) return outOfRange(0, 250000);
      options.effectSliderPosition = *number(0, 250000);
    } else {
      return {std::nullopt, "Unbekannte Option " + word};
    }
  }
  // These checks run after the loop, so the order of the words does not matter. A missing file is
  // reported before a missing --out.
  if (!haveFile) return {std::nullopt, "Es fehlt die Textspeicherdatei (*.tsp)"};
  if (!haveOut) return {std::nullopt, "Es fehlt die Ausgabe (--out)"};
  return {options, {}};
}

}  // namespace lumivox
