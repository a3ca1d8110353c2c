#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <memory>

#include "app/data_files.h"
#include "link/start_options.h"
#include "platform/serial_link.h"
#include "ui/command_line_help.h"
#include "ui/hm.h"

using namespace lumivox;

namespace {

struct Options {
  QCommandLineOption dataDir{"data-dir", "Programmverzeichnis mit den Datendateien", "DIR"};
  QCommandLineOption adapterDelay{
      "adapter-delay-ms",
      "So lange darf der Schnittstellenadapter empfangene Bytes zurückhalten, 0 bis 1000 Millisekunden; jede "
      "Wartezeit auf die Anzeige wird darum verlängert (Vorgabe: der Wert des Treibers, sonst 100; an einem "
      "Pseudo-Terminal 250; über das Netz 250 und die doppelte beim Verbinden gemessene Umlaufzeit)",
      "N"};
  QCommandLineOption trace{
      "trace",
      "Jedes gesendete und empfangene Byte mit seiner Zeit in DATEI mitschreiben, für eine Anfrage beim Kundendienst",
      "DATEI"};
  // Our own rather than Qt's, whose descriptions are English.
  QCommandLineOption help{{"h", "help"}, "Die Optionen zeigen"};
  QCommandLineOption helpAll{"help-all", "Die Optionen samt denen von Qt zeigen"};
  QCommandLineOption version{{"v", "version"}, "Die Versionsnummer zeigen"};

  std::array<const QCommandLineOption*, 6> all() const {
    return {&dataDir, &adapterDelay, &trace, &help, &helpAll, &version};
  }
  // The option answered with text alone, if one was given.
  const QCommandLineOption* textAnswer(const QCommandLineParser& parser) const {
    for (const QCommandLineOption* option : {&helpAll, &help, &version}) {
      if (parser.isSet(*option)) return option;
    }
    return nullptr;
  }
};

void describe(QCommandLineParser& parser, const Options& options) {
  for (const QCommandLineOption* option : options.all()) parser.addOption(*option);
}

bool takesValue(const QString& name, const Options& options) {
  for (const QCommandLineOption* option : options.all()) {
    if (!option->valueName().isEmpty() && option->names().contains(name)) return true;
  }
  return false;
}

// Qt takes its own options (-platform, -style, -geometry, ...) out of the command line only while it connects to
// the display, and without a display it aborts before that. Our options with their values, every other option
// written with two dashes or as a single letter, and the words the program does not take can be judged earlier.
// A single-dash word is Qt's, and so is a word right after it: the value of those of its options that take one.
QStringList judgedWithoutDisplay(const QStringList& arguments, const Options& options) {
  QStringList judged{arguments.value(0)};
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--") break;
    if (argument.size() == 2 && argument.startsWith('-')) {
      judged << argument;
    } else if (argument.startsWith("--")) {
      judged << argument;
      const QString name = argument.mid(2).section('=', 0, 0);
      if (!argument.contains('=') && takesValue(name, options) && i + 1 < arguments.size()) judged << arguments[++i];
    } else if (argument.startsWith('-')) {
      if (i + 1 < arguments.size() && !arguments[i + 1].startsWith('-')) ++i;
    } else {
      judged << argument;
    }
  }
  return judged;
}

// Qt's own texts (file choosers, standard buttons, the command line's errors) in German, like the rest of the program.
void installGermanQtTexts(QTranslator& translator) {
  if (translator.load(QLocale(QLocale::German), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator);
  }
}

// False after a usage message: an unknown option, a missing value, or words the program does not take.
bool readCommandLine(QCommandLineParser& parser, const Options& options, const QStringList& arguments) {
  QString problem;
  if (!parser.parse(arguments)) {
    problem = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    const QString extra = parser.positionalArguments().first();
    const QCommandLineOption* answer = options.textAnswer(parser);
    problem = answer ? "--" + answer->names().last() + " erwartet keine weiteren Angaben (überzählig: " + extra + ")"
                     : "Überzählige Angabe: " + extra;
  }
  if (problem.isEmpty()) return true;
  std::fprintf(stderr, "lumivox: %s\n(lumivox --help zeigt die Optionen)\n", problem.toLocal8Bit().constData());
  return false;
}

// What both ways of starting share: the application's name, Qt's texts in German and the options.
struct CommandLine {
  QTranslator qtTexts;
  QCommandLineParser parser;
  const Options options;

  CommandLine() { describe(parser, options); }

  // False after a usage message.
  bool read(const QStringList& arguments) {
    QCoreApplication::setApplicationName("lumivox");
    installGermanQtTexts(qtTexts);
    return readCommandLine(parser, options, arguments);
  }

  // Help, version and a wrong command line are answered with text alone, so they must not need a display either.
  bool needsWindow(const QStringList& arguments) {
    if (!parser.parse(judgedWithoutDisplay(arguments, options))) return false;
    return parser.positionalArguments().isEmpty() && !options.textAnswer(parser);
  }
};

QStringList argumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int answerWithText(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  CommandLine commandLine;
  const QStringList arguments = judgedWithoutDisplay(app.arguments(), commandLine.options);
  if (!commandLine.read(arguments)) return ExitUsage;
  const Options& options = commandLine.options;
  const QCommandLineOption* answer = options.textAnswer(commandLine.parser);
  if (answer == &options.version) {
    std::fputs("lumivox " LUMIVOX_VERSION "\n", stdout);
  } else {
    std::fputs(commandLineHelp(options.all(), answer == &options.helpAll).c_str(), stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!CommandLine().needsWindow(argumentsOf(argc, argv))) return answerWithText(argc, argv);

  QApplication app(argc, argv);
  CommandLine commandLine;
  if (!commandLine.read(app.arguments())) return ExitUsage;
  const QCommandLineParser& parser = commandLine.parser;
  const Options& options = commandLine.options;
  std::optional<int> adapterDelayMillis;
  if (parser.isSet(options.adapterDelay)) {
    adapterDelayMillis = adapterDelayMillisOf(parser.value(options.adapterDelay).toStdString());
    if (!adapterDelayMillis) {
      std::fprintf(stderr, "lumivox: --adapter-delay-ms erwartet eine Zahl von 0 bis 1000\n");
      return ExitUsage;
    }
  }

  const std::filesystem::path dataDir = parser.isSet(options.dataDir)
                                            ? std::filesystem::path(parser.value(options.dataDir).toStdString())
                                            : defaultDataDirectory();
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  StartSequence start(dataDir, shippedDirectories(programDir));

  WindowHost host;
  const StartTrace trace =
      openStartTrace(parser.isSet(options.trace)
                         ? std::optional<std::filesystem::path>(parser.value(options.trace).toStdString())
                         : std::nullopt,
                     "lumivox " LUMIVOX_VERSION, host);
  if (trace.refusal) {
    std::fprintf(stderr, "lumivox: %s\n", trace.refusal->text.c_str());
    show(host, *trace.refusal);
    return ExitUsage;
  }
  std::filesystem::create_directories(dataDir);
  SerialLink line(PortMap::load(dataDir), host, adapterDelayMillis, trace.file ? &trace.file->trace : nullptr);
  ProgramModel model(start);
  ProgramContext context{model, host, line.port, line.link};

  hm window(context);
  window.start();
  return app.exec();
}
