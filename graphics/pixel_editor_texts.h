#pragma once

#include <string>

#include "common/message.h"

// The German texts of the pixel editor, each written once.
namespace lumivox::pixel_editor_texts {

inline const Message protectedSetName{
    "Diese Datei ist das Herstelleroriginal und nicht veränderbar !\r\nSpeichern Sie die Datei unter einen anderen "
    "Namen ab",
    "Urheberschutz", MessageIcon::Critical};

// Names the file with ".dgs" although it is saved as ".dgr"; the text is the program's own.
inline Message becomeActiveQuestion(const std::string& name) {
  return {"Soll die Datei " + name + ".dgs aktiver Grafiksatz sein ?", " Änderung aktivieren !",
          MessageIcon::Warning};
}

inline const Message unsavedChangesQuestion{"Die Grafikzeichen wurden geändert, aber nicht gespeichert! Speichern ?",
                                            "W a r n u n g !", MessageIcon::Warning};

}  // namespace lumivox::pixel_editor_texts
