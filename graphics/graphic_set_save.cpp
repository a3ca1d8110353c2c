/*
 * Stores the pixel editor's working copy as a graphic set file built on the bytes of the active
 * file. saveGraphicSetAs refuses bad names and reads the active file whole. It lays the working
 * copy, with every width forced to full, over those bytes and writes the result atomically. Only
 * after that, and only for a target that is not the active file, does it ask the operator whether
 * the new file becomes active.
 */
#include "graphics/graphic_set_save.h"

#include "common/atomic_file.h"
#include "common/data_file_names.h"
#include "common/file_read.h"
#include "common/shared_texts.h"
#include "graphics/graphic_set_file.h"
#include "graphics/graphics_texts.h"
#include "graphics/pixel_editor_texts.h"

namespace lumivox {

namespace {

// Takes the set by value, so the caller's working copy keeps its own widths; only the copy written
// to disk has each character's width set to fullWidth.
GraphicSet withFullWidths(GraphicSet set) {
  for (std::size_t g = 0; g < GraphicSet::characterCount; ++g) {
    GraphicCharacter character = set.character(g);
    character.width = GraphicCharacter::fullWidth;
    set.setCharacter(g, character);
  }
  return set;
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  const bool same = std::filesystem::equivalent(a, b, error);
  if (!error) return same;
  // When the file system cannot compare the two paths, for example because one does not exist yet,
  // their normalised spellings decide.
  return a.lexically_normal() == b.lexically_normal();
}

}  // namespace

GraphicSaveOutcome saveGraphicSetAs(Host& host, const std::filesystem::path& pathWithoutExtension,
                                    const GraphicSet& workingCopy, const std::filesystem::path& activeFile) {
  const std::string name = pathWithoutExtension.filename().string();
  // A path ending in a separator gives an empty file name; it is refused without any message.
  if (name.empty()) return GraphicSaveOutcome::Refused;
  if (name == protectedGraphicSetName) {
    show(host, pixel_editor_texts::protectedSetName);
    return GraphicSaveOutcome::Refused;
  }
  // The bytes from 260 on (the effect star's frames in the reference set) must not be lost, so an active
  // file that cannot be read stops the save.
  FileContent active = readFileUpTo(activeFile, maxGraphicFileBytes);
  if (active.status == ReadStatus::Unreadable) {
    show(host, shared_texts::namedFileNotReadable(activeFile.filename().string()));
    return GraphicSaveOutcome::NotWritten;
  }
  if (active.status == ReadStatus::TooLarge) {
    show(host, graphics_texts::fileTooLarge(activeFile.filename().string()));
    return GraphicSaveOutcome::NotWritten;
  }
  const std::filesystem::path target = file_names::withExtension(pathWithoutExtension, file_names::graphicSetExtension);
  // The active file's bytes are moved into the new file, so whatever placeGraphicSet leaves
  // untouched carries over from the active set.
  Bytes file = std::move(active.bytes);
  placeGraphicSet(file, withFullWidths(workingCopy));
  if (!writeFileAtomically(target, file)) {
    show(host, shared_texts::namedFileNotWritten(target.filename().string()));
    return GraphicSaveOutcome::NotWritten;
  }
  // Saving over the active file itself needs no question.
  if (sameFile(target, activeFile)) return GraphicSaveOutcome::Saved;
  return ask(host, pixel_editor_texts::becomeActiveQuestion(name)) ? GraphicSaveOutcome::SavedAsActive
                                                                    : GraphicSaveOutcome::Saved;
}

}  // namespace lumivox
