#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "app/data_files.h"
#include "platform/serial_link.h"
#include "ui/hm.h"

using namespace lumivox;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("lumivox");
  // Qt's own dialogs (file choosers, standard buttons) in German, like the rest of the program.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::German), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  QCommandLineParser parser;
  parser.setApplicationDescription("Steuerprogramm für Lumivox-Werbeanzeigen");
  parser.addHelpOption();
  QCommandLineOption dataDirOption("data-dir", "Programmverzeichnis mit den Datendateien.", "DIR");
  parser.addOption(dataDirOption);
  QCommandLineOption adapterDelayOption(
      "adapter-delay-ms",
      "So lange darf der Schnittstellenadapter empfangene Bytes zurückhalten (0 bis 1000; Vorgabe: der Wert "
      "des Treibers, sonst 100).",
      "N");
  parser.addOption(adapterDelayOption);
  parser.process(app);
  bool adapterDelayValid = true;
  const int adapterDelayMillis = parser.value(adapterDelayOption).toInt(&adapterDelayValid);
  if (parser.isSet(adapterDelayOption) && (!adapterDelayValid || adapterDelayMillis < 0 || adapterDelayMillis > 1000)) {
    std::fprintf(stderr, "lumivox: --adapter-delay-ms erwartet eine Zahl von 0 bis 1000\n");
    return 2;
  }

  const std::filesystem::path dataDir = parser.isSet(dataDirOption)
                                            ? std::filesystem::path(parser.value(dataDirOption).toStdString())
                                            : defaultDataDirectory();
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  StartSequence start(dataDir, {programDir, programDir / ".." / "share" / "lumivox"});

  WindowHost host;
  std::filesystem::create_directories(dataDir);
  SerialLink line(PortMap::load(dataDir), host,
                  parser.isSet(adapterDelayOption) ? std::optional<int>(adapterDelayMillis) : std::nullopt);
  ProgramContext context{start, host, line.port, line.link};

  hm window(context);
  window.start();
  return app.exec();
}
