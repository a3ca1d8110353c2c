#pragma once

#include <string>
#include <string_view>

#include "common/message.h"
#include "common/shared_texts.h"

// The German texts of the simulation, each written once.
namespace lumivox::sim_texts {

inline constexpr std::string_view lineBreak = "\r\n";
inline constexpr std::string_view continueQuestion = "Fortfahren ?";

// How each effect ends the too-wide question.
inline constexpr std::string_view tooWideShootIn = "' ist zu lang zum Einschießen!";
inline constexpr std::string_view tooWideJumpIn = "' ist zu lang zum Einspringen!";
inline constexpr std::string_view tooWideUnfold = "' ist zu lang zum Entfalten!";
inline constexpr std::string_view tooWideVerticalRoll = "' ist zu lang zum vertikal Rollen!";
inline constexpr std::string_view tooWideTrickle = "' ist zu lang für Rieseleffekt!";
inline constexpr std::string_view tooWideClose = "' ist zu lang zum Schließen!";
inline constexpr std::string_view tooWideStar = "' ist zu lang für Effektstern!";
inline constexpr std::string_view tooWideWipe = "' ist zu lang zum Wischen!";

// Yes plays the segment as running text instead, No ends the run.
inline Message tooWide(const std::string& segmentText, std::string_view effectEnding) {
  return {"Die Text '" + segmentText + std::string(effectEnding) + std::string(lineBreak) + "Weiter mit Laufschrift?",
          std::string(shared_texts::errorTitle), MessageIcon::Question};
}

inline const Message emptyTrickle{"Keinen Text zum Rieseleffekt zugeordnet!" + std::string(lineBreak) +
                                      std::string(continueQuestion),
                                  std::string(shared_texts::errorTitle), MessageIcon::Question};

// A pass that played nothing, named by the last code letter it met.
inline Message noTextForEffect(char codeLetter) {
  return {"Es wurde kein Text dem Effekt '" + std::string(1, codeLetter) + "' zugeordnet!" + std::string(lineBreak) +
              std::string(continueQuestion),
          std::string(shared_texts::errorTitle), MessageIcon::Critical};
}

// Nothing left to play after the chain text was prepared.
inline const Message nothingToPlay{"Keinen darzustellenden Text gefunden !   Breche Simulation ab !", "F e h l e r",
                                   MessageIcon::Critical};

}  // namespace lumivox::sim_texts
