/*
 * Holds the German messages and captions the text memory code shows, each a Message with its text,
 * a title from shared_texts and an icon, plus the labels of the code buttons named by code letter.
 */
#pragma once

#include <string>
#include <string_view>

#include "common/message.h"
#include "common/shared_texts.h"

// The German texts of the text memory subsystem, each written once.
namespace lumivox::textmem_texts {

// Only this message passes a fourth argument, true; all the others here give three.
inline const Message implausibleSlotReference{
    "Unplausibler Speicherbezug !", std::string(shared_texts::operatorErrorTitle), MessageIcon::Critical, true};
// Shown when typing or pasting would grow a full memory.
inline const Message memoryFull{"Textspeicher voll !", std::string(shared_texts::hintTitle), MessageIcon::Warning};

// The figure 6912 is written into the text, so it has to change together with textCapacity.
inline const Message tooLongToSend{
    "Die Texte sind zusammen länger als der Textspeicher der Anzeige (6912 Zeichen) ! "
    "Bitte kürzen Sie die Texte, es wurde nichts übertragen.",
    std::string(shared_texts::hintTitle), MessageIcon::Warning};
// The leading and trailing spaces are part of the shown text.
inline const Message textsSent{" Textspeicher wurde übertragen ", std::string(shared_texts::noticeTitle),
                               MessageIcon::Information};
// Captions for the progress panel during sending and fetching.
inline constexpr std::string_view sendCaption = "Texte zur Anzeige übertragen";
inline constexpr std::string_view fetchCaption = "Textpeicher holen";

// Given for a file that is missing or cannot be read.
inline const Message fileNotReadable{
    "Die Datei kann nicht gelesen werden !", std::string(shared_texts::errorTitle), MessageIcon::Critical};
// Given for an empty file or one that does not start with 0x0D.
inline const Message notATextMemoryFile{
    "Die Datei ist keine Textspeicherdatei !", std::string(shared_texts::errorTitle), MessageIcon::Critical};
// Given for a file larger than maxTextFileBytes.
inline const Message fileTooLarge{
    "Die Datei ist zu groß für einen Textspeicher !", std::string(shared_texts::errorTitle), MessageIcon::Critical};
// Given whenever an atomic write of a text file or the image fails.
inline const Message fileNotWritten{
    "Die Datei kann nicht geschrieben werden !", std::string(shared_texts::errorTitle), MessageIcon::Critical};

// Labels under the code buttons, named by code letter.
namespace codeLabels {
// Letters F, J, K, O, Q, T and Y have no label here; the trailing space in B's label is part of
// the text.
inline constexpr std::string_view A = "Breitschrift aus";
inline constexpr std::string_view B = "Blinken ";
inline constexpr std::string_view C = "Schließen";
inline constexpr std::string_view D = "Datum einfügen";
inline constexpr std::string_view E = "Einschießen";
inline constexpr std::string_view G = "Grafikzeichen einfügen";
inline constexpr std::string_view H = "Effektstern";
inline constexpr std::string_view I = "Einspringen";
inline constexpr std::string_view L = "Rieseleffekt";
inline constexpr std::string_view M = "Zeit einfügen mit Sekunden";
inline constexpr std::string_view N = "Entfalten";
inline constexpr std::string_view P = "Pause";
inline constexpr std::string_view R = "Breitschrift ein";
inline constexpr std::string_view S = "Tempo";
inline constexpr std::string_view U = "Helligkeit";
inline constexpr std::string_view V = "Vertikal rollen";
inline constexpr std::string_view W = "Wischen";
inline constexpr std::string_view X = "Speicherkopplung";
inline constexpr std::string_view Z = "Zeit einfügen";
}  // namespace codeLabels

}  // namespace lumivox::textmem_texts
