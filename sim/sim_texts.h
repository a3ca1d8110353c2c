#pragma once

#include <string_view>

#include "common/shared_texts.h"

// The German texts of the simulation, each written once.
namespace lumivox::sim_texts {

inline constexpr std::string_view errorTitle = shared_texts::errorTitle;
inline constexpr std::string_view lineBreak = "\r\n";

// The too-wide question: tooWidePrefix + the segment text + the effect's ending + lineBreak + tooWideQuestion.
inline constexpr std::string_view tooWidePrefix = "Die Text '";
inline constexpr std::string_view tooWideQuestion = "Weiter mit Laufschrift?";
inline constexpr std::string_view tooWideShootIn = "' ist zu lang zum Einschießen!";
inline constexpr std::string_view tooWideJumpIn = "' ist zu lang zum Einspringen!";
inline constexpr std::string_view tooWideUnfold = "' ist zu lang zum Entfalten!";
inline constexpr std::string_view tooWideVerticalRoll = "' ist zu lang zum vertikal Rollen!";
inline constexpr std::string_view tooWideTrickle = "' ist zu lang für Rieseleffekt!";
inline constexpr std::string_view tooWideClose = "' ist zu lang zum Schließen!";
inline constexpr std::string_view tooWideStar = "' ist zu lang für Effektstern!";
inline constexpr std::string_view tooWideWipe = "' ist zu lang zum Wischen!";

// The trickle with an empty text: emptyTrickle + lineBreak + continueQuestion.
inline constexpr std::string_view emptyTrickle = "Keinen Text zum Rieseleffekt zugeordnet!";
inline constexpr std::string_view continueQuestion = "Fortfahren ?";

// A pass that played nothing: noTextForEffectPrefix + code letter + noTextForEffectSuffix + lineBreak +
// continueQuestion.
inline constexpr std::string_view noTextForEffectPrefix = "Es wurde kein Text dem Effekt '";
inline constexpr std::string_view noTextForEffectSuffix = "' zugeordnet!";

// Nothing left to play after the chain text was prepared.
inline constexpr std::string_view nothingToPlay = "Keinen darzustellenden Text gefunden !   Breche Simulation ab !";
inline constexpr std::string_view nothingToPlayTitle = "F e h l e r";

}  // namespace lumivox::sim_texts
