#pragma once

#include <filesystem>

#include "link/display_link.h"
#include "link/transfer_view.h"
#include "textmem/editor_session.h"

namespace lumivox {

enum class TransferOutcome {
  Done,
  Refused,  // nothing was sent: the texts do not fit the display's text area
  Failed,   // the link has shown its error box
};

// `ret_rt1`, then sends all 51 slots to the display's text area with the busy pointer, the progress panel,
// the five-second wait and the closing message. On success the text area of "anzeige.dat" in
// `dataDirectory` holds exactly the bytes sent; otherwise the file and the slots stay as they were.
TransferOutcome sendTexts(DisplayLink& link, EditorSession& session, const std::filesystem::path& dataDirectory,
                          TransferView& view);

// Reads the display's whole memory into "anzeige.dat" and replaces all slots with its texts (through
// "Texte.dte", which is left in `dataDirectory`), showing slot 0. On failure the slots and the file stay.
// imageFetched as fetchDisplayImage leaves it.
TransferOutcome fetchTexts(DisplayLink& link, EditorSession& session, const std::filesystem::path& dataDirectory,
                           bool& imageFetched, TransferView& view);

}  // namespace lumivox
