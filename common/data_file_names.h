#pragma once

#include <filesystem>
#include <string>

// The files of the data directory (the program directory of the system), each named once.
namespace lumivox::file_names {

inline constexpr const char* font = "VE2004_2.DFN";
inline constexpr const char* activeGraphicSet = "VA2000.DGR";
inline constexpr const char* referenceGraphicSet = "orig_gs.dgs";
inline constexpr const char* fetchedGraphicSet = "Grafik.dgr";
inline constexpr const char* textMemory = "VA2000.TSP";
inline constexpr const char* fetchedTexts = "Texte.dte";
inline constexpr const char* editorSlots = "te.ret";
inline constexpr const char* editorRichText = "RTF.rtf";
inline constexpr const char* memoryImage = "anzeige.dat";
inline constexpr const char* settings = "VA2000.ini";
inline constexpr const char* portMap = "ports.map";
inline constexpr const char* help = "Va2000.html";

// The extensions of the operator's own files: what the file lists show and what a save appends.
inline constexpr const char* textMemoryExtension = ".tsp";
inline constexpr const char* graphicSetExtension = ".dgr";
// A whole sign in one file: its memory image with what the sign reported (lumivox-cli backup).
inline constexpr const char* signBackupExtension = ".lvb";

inline std::filesystem::path withExtension(std::filesystem::path pathWithoutExtension, const char* extension) {
  pathWithoutExtension += extension;
  return pathWithoutExtension;
}
// The pattern of a file list, e.g. "*.tsp".
inline std::string filePattern(const char* extension) { return std::string("*") + extension; }
// The pattern of a file list that shows two kinds, e.g. "*.tsp;*.lvb".
inline std::string filePatterns(const char* first, const char* second) {
  return filePattern(first) + ";" + filePattern(second);
}

}  // namespace lumivox::file_names
