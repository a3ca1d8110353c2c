/*
 * Builds the German usage text as one UTF-8 string. It starts with a fixed call line and
 * description, then adds one entry per given option, using a heading made by headingOf() and
 * formatted by helpEntry(). When asked, it then appends a fixed German table of the options Qt
 * itself reads from the command line.
 */
#include "ui/command_line_help.h"

#include <QStringList>

#include "common/help_columns.h"

namespace lumivox {

namespace {

// Qt's own options, described here because Qt's descriptions are English; the X11 ones work only there.
struct QtOption {
  // Both strings have static storage and are passed to helpEntry() as they are.
  const char* heading;
  const char* description;
};
constexpr QtOption QtOptions[] = {
    {"-platform NAME[:OPTIONEN]", "Die Plattform-Erweiterung von Qt, etwa xcb, wayland oder offscreen"},
    {"-platformpluginpath PFAD", "Wo Qt die Plattform-Erweiterungen sucht"},
    {"-platformtheme NAME", "Das Plattform-Thema, etwa gtk3"},
    {"-plugin NAME", "Eine weitere Erweiterung laden, etwa für Eingabegeräte; wiederholbar"},
    {"-qwindowgeometry GEOMETRIE", "Größe und Lage des ersten Fensters, etwa 800x600+0+0"},
    {"-qwindowicon DATEI", "Das Symbol der Fenster"},
    {"-qwindowtitle TITEL", "Der Titel des ersten Fensters"},
    {"-reverse", "Die Fenster von rechts nach links anordnen"},
    {"-session NAME", "Die Sitzung, die das Programm wiederherstellt"},
    {"-style NAME", "Der Stil der Bedienelemente, etwa Fusion"},
    {"-stylesheet DATEI", "Ein Qt-Stylesheet für alle Fenster"},
    {"-widgetcount",
     "Am Ende melden, wie viele Bedienelemente noch bestehen und wie viele es höchstens gleichzeitig gab"},
    {"-display NAME", "Unter X11: der X-Server, etwa :0"},
    {"-geometry GEOMETRIE", "Unter X11: wie -qwindowgeometry"},
};

// Single-letter names get one dash and longer names two, followed by the value name if there is
// one. For example, names "p" and "port" with value name NUMMER give "-p, --port NUMMER".
std::string headingOf(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names()) names << (name.size() == 1 ? "-" : "--") + name;
  QString heading = names.join(", ");
  if (!option.valueName().isEmpty()) heading += ' ' + option.valueName();
  return heading.toStdString();
}

}  // namespace

std::string commandLineHelp(std::span<const QCommandLineOption* const> options, bool withQtOptions) {
  std::string help =
      "Aufruf: lumivox [Optionen]\n"
      "Steuerprogramm für Lumivox-Werbeanzeigen\n"
      "Optionen:\n";
  // Entries appear in the order of the span given.
  for (const QCommandLineOption* option : options) {
    help += helpEntry(headingOf(*option), option->description().toStdString());
  }
  // Without withQtOptions, the help ends after the program's own options.
  if (!withQtOptions) return help;
  help += "Optionen von Qt:\n";
  for (const QtOption& option : QtOptions) help += helpEntry(option.heading, option.description);
  return help;
}

}  // namespace lumivox
