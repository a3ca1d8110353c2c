// The editor window's speed: one typed character at the end of a slot of 6,800 characters with the figures
// updated, switching between two slots of 3,000 characters, and opening the editor with a full te.ret.
// Runs on any Qt platform (offscreen or a display); usage: editor_speed [RUNS [CODE_SPACING]], where the texts
// have a code group every CODE_SPACING characters (default 40, 0 for plain text).
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/start_sequence.h"
#include "platform/serial_link.h"
#include "textmem/text_files.h"
#include "ui/program_context.h"
#include "ui/texte.h"
#include "ui/window_host.h"

using namespace lumivox;

namespace {

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double maximum(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

// Characters between two code groups of the texts; 0 for plain text.
std::size_t codeSpacing = 40;

// A slot of n characters: words of five letters and a blank, with a code group every codeSpacing characters.
Bytes textOf(std::size_t n) {
  Bytes slot;
  while (slot.size() < n) {
    if (codeSpacing > 0 && slot.size() % codeSpacing == 0 && slot.size() + 2 <= n) {
      slot.push_back(0x18);  // S
      slot.push_back('3');
    } else {
      slot.push_back(slot.size() % 6 == 5 ? ' ' : static_cast<std::uint8_t>('a' + slot.size() % 26));
    }
  }
  return slot;
}

void report(const char* what, const std::vector<double>& millis, double goal) {
  std::printf("%-52s median %7.3f ms  max %7.3f ms  (goal %g ms)\n", what, median(millis), maximum(millis), goal);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  if (argc > 2) codeSpacing = static_cast<std::size_t>(std::max(0, std::atoi(argv[2])));
  QTemporaryDir dir;
  const std::filesystem::path dataDir = dir.path().toStdString();

  // A full te.ret for opening and typing; a memory of its own for switching, as two slots of 3,000 characters
  // do not fit beside one of 6,800.
  Slots full;
  full[0] = textOf(6800);
  for (int s = 1; s < slotCount; ++s) full[static_cast<std::size_t>(s)] = textOf(1);
  Slots twoSlots;
  twoSlots[1] = textOf(3000);
  twoSlots[2] = textOf(3000);

  StartSequence start(dataDir, {QCoreApplication::applicationDirPath().toStdString()});
  start.begin();
  start.finish();
  WindowHost host;
  SerialLink line(PortMap{}, host);
  ProgramModel model(start);
  ProgramContext context{model, host, line.port, line.link};

  std::vector<double> opening;
  std::vector<double> typing;
  for (int run = 0; run < std::max(5, runs / 10); ++run) {
    writeTeRet(dataDir, full);
    model.storeSlot(0);
    QElapsedTimer clock;
    clock.start();
    auto* editor = new texte(context, nullptr);
    editor->open();
    QApplication::processEvents();
    opening.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);

    editor->editor()->setCursorPosition(6800);
    for (int key = 0; key < runs; ++key) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
      clock.restart();
      QApplication::sendEvent(editor->editor(), &press);
      QApplication::processEvents();
      typing.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
      QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
      QApplication::sendEvent(editor->editor(), &back);
    }
    editor->close();
    QApplication::processEvents();
  }

  std::vector<double> switching;
  writeTeRet(dataDir, twoSlots);
  auto* editor = new texte(context, nullptr);
  editor->open();
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer clock;
    clock.start();
    editor->chooseSlot(run % 2 == 0 ? 1 : 2);
    QApplication::processEvents();
    switching.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  editor->close();
  QApplication::processEvents();

  report("opening with a full te.ret", opening, 200);
  report("one character at the end of 6,800, figures updated", typing, 2);
  report("switching between two slots of 3,000", switching, 30);
  return 0;
}
