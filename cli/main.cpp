#include <QCoreApplication>
#include <iostream>

#include "app/data_files.h"
#include "cli/cli_context.h"
#include "cli/display_commands.h"
#include "cli/text_commands.h"

using namespace lumivox;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << CliUsage;
    return ExitOk;
  }
  const CliParse parse = parseCliOptions(args, defaultDataDirectory());
  if (!parse.options) {
    std::cerr << "lumivox-cli: " << parse.error << "\n" << CliUsage;
    return ExitUsage;
  }
  const CliOptions& options = *parse.options;

  PortMap portMap;
  if (options.device) {
    portMap.set(1, *options.device);
  } else {
    portMap = PortMap::load(options.dataDir);
  }
  ConsoleHost host;
  QtSerialPort port(portMap);
  QObject::connect(&port, &QtSerialPort::inputArrived, &host, &EventHost::wakeUp);
  DisplayLink link(port, host);
  CliContext context{options, host, port, link, cliSettings(options)};

  if (options.command == "search") return commandSearch(context);
  if (options.command == "status") return commandStatus(context);
  if (options.command == "send-texts") return commandSendTexts(context);
  if (options.command == "fetch-texts") return commandFetchTexts(context);
  std::cerr << "lumivox-cli: Unbekannter Befehl " << options.command << "\n" << CliUsage;
  return ExitUsage;
}
