// The desktop program's saves, driven through its windows so that scripts/kill-check.sh can kill it at any
// moment of one: the text editor opens a text memory file, chooses a slot and closes (writing "te.ret",
// "RTF.rtf" and "VA2000.ini"), and the pixel editor saves its graphic set as "Satz.dgr" in the data directory.
// Two contents, A and B, take turns. Usage: window_save_loop DATA_DIR A|B (one round) or DATA_DIR loop (rounds
// until killed). Runs on any Qt platform (offscreen or Xvfb).

#include <QApplication>
#include <cstdio>
#include <string>

#include "app/start_sequence.h"
#include "common/atomic_file.h"
#include "common/file_read.h"
#include "graphics/graphic_set_file.h"
#include "platform/serial_link.h"
#include "textmem/text_files.h"
#include "ui/gs.h"
#include "ui/program_context.h"
#include "ui/texte.h"
#include "ui/window_host.h"

using namespace lumivox;

namespace {

// Messages go to standard error and questions are answered No: nothing waits for a person.
class UnattendedHost : public WindowHost {
 public:
  void showMessage(const std::string& text, const std::string& title, MessageIcon) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  }
  void showMessageWithHelp(const std::string& text, const std::string& title, MessageIcon icon,
                           const std::function<void()>&) override {
    showMessage(text, title, icon);
  }
  bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override {
    showMessage(text, title, icon);
    return false;
  }
};

struct Content {
  char name;
  int slot;
};

// The inputs of a round, beside the data directory: a text memory file and a graphic set file.
std::filesystem::path inputOf(const std::filesystem::path& dataDir, char name, const char* extension) {
  return dataDir.parent_path() / (std::string("input-") + name + extension);
}

bool writeInputs(const std::filesystem::path& dataDir, const std::filesystem::path& referenceSet) {
  const Bytes reference = readFileUpTo(referenceSet, maxGraphicFileBytes).bytes;
  if (reference.size() < GraphicFileSetEnd) {
    std::fprintf(stderr, "window_save_loop: %s is missing or too short\n", referenceSet.c_str());
    return false;
  }
  for (const char name : {'A', 'B'}) {
    Slots slots;
    for (int s = 0; s < slotCount; ++s) {
      const std::string text = std::string("Inhalt ") + name + " im Text " + std::to_string(s);
      slots[static_cast<std::size_t>(s)] = Bytes(text.begin(), text.end());
    }
    Bytes set = reference;
    // B's first character is the reference's inverted.
    if (name == 'B') {
      for (std::size_t i = GraphicFileSetOffset; i < GraphicFileSetOffset + GraphicCharacter::byteCount; ++i) {
        set[i] = static_cast<std::uint8_t>(~set[i]);
      }
    }
    if (writeTextMemoryFile(inputOf(dataDir, name, ".tsp"), slots) ||
        !writeFileAtomically(inputOf(dataDir, name, ".dgr"), set)) {
      std::fprintf(stderr, "window_save_loop: the inputs beside %s cannot be written\n", dataDir.c_str());
      return false;
    }
  }
  return true;
}

void saveRound(ProgramContext& context, const Content& content) {
  auto* editor = new texte(context, nullptr);
  editor->open();
  editor->openTextFile(inputOf(context.model.files().appPath, content.name, ".tsp"));
  editor->chooseSlot(content.slot);
  editor->openGraphicFile(inputOf(context.model.files().appPath, content.name, ".dgr"));
  Gs* pixelEditor = editor->openGraphicEditor();
  pixelEditor->saveAs(context.model.files().appPath / "Satz");
  pixelEditor->close();
  editor->close();
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string mode = argc == 3 ? argv[2] : "";
  if (mode != "A" && mode != "B" && mode != "loop") {
    std::fprintf(stderr, "usage: window_save_loop DATA_DIR A|B|loop\n");
    return 2;
  }
  const std::filesystem::path dataDir = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  if (!std::filesystem::exists(inputOf(dataDir, 'B', ".dgr")) && !writeInputs(dataDir, programDir / "orig_gs.dgs")) {
    return 2;
  }

  StartSequence start(dataDir, {programDir});
  ProgramModel model(start);
  model.beginStart();
  model.finishStart();
  UnattendedHost host;
  SerialLink line(PortMap{}, host);
  ProgramContext context{model, host, line.port, line.link};
  const Content a{'A', 1};
  const Content b{'B', 2};
  if (mode != "loop") {
    saveRound(context, mode == "A" ? a : b);
    return 0;
  }
  for (;;) {
    saveRound(context, a);
    saveRound(context, b);
  }
}
