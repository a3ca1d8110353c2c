#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/data_files.h"
#include "link/link_texts.h"
#include "link/trace_file.h"
#include "platform/serial_link.h"
#include "ui/hm.h"

using namespace lumivox;

namespace {

constexpr int ExitUsage = 2;

struct Options {
  QCommandLineOption dataDir{"data-dir", "Programmverzeichnis mit den Datendateien.", "DIR"};
  QCommandLineOption adapterDelay{
      "adapter-delay-ms",
      "So lange darf der Schnittstellenadapter empfangene Bytes zurückhalten (0 bis 1000; Vorgabe: der Wert "
      "des Treibers, sonst 100).",
      "N"};
  QCommandLineOption trace{
      "trace",
      "Jedes gesendete und empfangene Byte mit Zeit in DATEI mitschreiben (für eine Anfrage beim Kundendienst).",
      "DATEI"};
};

void describe(QCommandLineParser& parser, const Options& options) {
  parser.setApplicationDescription("Steuerprogramm für Lumivox-Werbeanzeigen");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(options.dataDir);
  parser.addOption(options.adapterDelay);
  parser.addOption(options.trace);
}

// Qt's own texts (file choosers, standard buttons, the help's headings) in German, like the rest of the program.
void installGermanQtTexts(QTranslator& translator) {
  if (translator.load(QLocale(QLocale::German), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator);
  }
}

// Help and version need no window, so they must not need a display either.
bool asksOnlyForText(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
      if (std::strcmp(argv[i], option) == 0) return true;
    }
  }
  return false;
}

// False after a usage message: an unknown option, a missing value, or words the program does not take.
bool readCommandLine(QCommandLineParser& parser, const QStringList& arguments) {
  QString problem;
  if (!parser.parse(arguments)) {
    problem = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    problem = "Überzählige Angabe: " + parser.positionalArguments().first();
  }
  if (problem.isEmpty()) return true;
  std::fprintf(stderr, "lumivox: %s\n(lumivox --help zeigt die Optionen)\n", problem.toLocal8Bit().constData());
  return false;
}

// What both ways of starting share: the application's name and version, Qt's texts in German and the options.
struct CommandLine {
  QTranslator qtTexts;
  QCommandLineParser parser;
  const Options options;

  // False after a usage message.
  bool read(QCoreApplication& app) {
    QCoreApplication::setApplicationName("lumivox");
    QCoreApplication::setApplicationVersion(LUMIVOX_VERSION);
    installGermanQtTexts(qtTexts);
    describe(parser, options);
    return readCommandLine(parser, app.arguments());
  }
};

int answerWithText(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  CommandLine commandLine;
  if (!commandLine.read(app)) return ExitUsage;
  commandLine.parser.process(app);  // shows the help or the version and ends the program
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (asksOnlyForText(argc, argv)) return answerWithText(argc, argv);

  QApplication app(argc, argv);
  CommandLine commandLine;
  if (!commandLine.read(app)) return ExitUsage;
  const QCommandLineParser& parser = commandLine.parser;
  const Options& options = commandLine.options;
  bool adapterDelayValid = true;
  const int adapterDelayMillis = parser.value(options.adapterDelay).toInt(&adapterDelayValid);
  if (parser.isSet(options.adapterDelay) && (!adapterDelayValid || adapterDelayMillis < 0 || adapterDelayMillis > 1000)) {
    std::fprintf(stderr, "lumivox: --adapter-delay-ms erwartet eine Zahl von 0 bis 1000\n");
    return ExitUsage;
  }

  const std::filesystem::path dataDir = parser.isSet(options.dataDir)
                                            ? std::filesystem::path(parser.value(options.dataDir).toStdString())
                                            : defaultDataDirectory();
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  StartSequence start(dataDir, shippedDirectories(programDir));

  WindowHost host;
  // A trace asked for and not written would be missed only when the support request goes out: refuse to start.
  std::unique_ptr<TraceFile> trace;
  if (parser.isSet(options.trace)) {
    const std::string tracePath = parser.value(options.trace).toStdString();
    trace = openTraceFile(tracePath, "lumivox " LUMIVOX_VERSION, host);
    if (!trace) {
      const Message problem = link_texts::traceFileNotWritten(tracePath);
      std::fprintf(stderr, "lumivox: %s\n", problem.text.c_str());
      show(host, problem);
      return ExitUsage;
    }
  }
  std::filesystem::create_directories(dataDir);
  SerialLink line(PortMap::load(dataDir), host,
                  parser.isSet(options.adapterDelay) ? std::optional<int>(adapterDelayMillis) : std::nullopt,
                  trace ? &trace->trace : nullptr);
  ProgramContext context{start, host, line.port, line.link};

  hm window(context);
  window.start();
  return app.exec();
}
