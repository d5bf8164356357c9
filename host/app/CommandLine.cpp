/*
 * Turns the arguments into a CommandLine, or throws UsageError for an unknown option, a missing
 * value or a stray argument.
 */
#include "CommandLine.h"

#include <QCommandLineParser>

namespace host {

CommandLine parseCommandLine(int argc, char** argv)
{
    const QCommandLineOption site("site", {}, "FILE");
    const QCommandLineOption dataFolder("data-dir", {}, "DIR");
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");

    QCommandLineParser parser;
    parser.addOptions({site, dataFolder, help, version});
    // Both checks come before the options are read, so a wrong argument throws even beside --help.
    if (!parser.parse(QStringList(argv, argv + argc)))
        throw UsageError(parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("Only options are taken.");

    CommandLine commandLine;
    // Stays unset without --site, which is distinct from an empty value.
    if (parser.isSet(site))
        commandLine.siteFile = parser.value(site).toStdString();
    commandLine.dataFolder = parser.value(dataFolder).toStdString();
    commandLine.showHelp = parser.isSet(help);
    commandLine.showVersion = parser.isSet(version);
    return commandLine;
}

} // namespace host
