/*
 * Starts the program: main() reads the command line, and run() opens the data folder, builds the
 * site, the Qt application and the client, and enters the event loop. Errors travel as exceptions,
 * which main() turns into exit codes: 2 for a bad command line or site file, 1 for other runtime
 * errors. The order of the locals in run() matters, as they are destroyed in reverse: the client
 * first, then the application, then the site.
 */
#include <app/Client.h>
#include <app/CommandLine.h>
#include <app/DarkLook.h>
#include <app/Display.h>
#include <app/QuitSignals.h>
#include <site/FirstStart.h>
#include <site/SiteFile.h>

#include <Bedrock/Logger.h>
#include <UtilityKit/UserDataPath.h>
#include <media/ProcessMemory.h>
#include <resources/EnglishTranslator.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QTextCodec>

#include <iostream>

namespace {

enum ExitCode { Success = 0, Failure = 1, BadInput = 2 };

// A folder that cannot be used ends the start, while a log that cannot be opened only costs a line
// on the error stream.
void openDataFolder(const std::string& folder)
{
    auto* paths = utilkitlib::CUserDataPath::Instance();
    if (!paths->setRootPath(folder))
        throw std::runtime_error("cannot write to the data folder " + (folder.empty() ? paths->rootPath() : folder));
    if (!Bedrock::Logger::Open(paths->logPath() + "watchdeck.log"))
        std::cerr << "watchdeck: cannot write a log in " << paths->logPath() << '\n';
    LOG_INFO("WatchDeck " WATCHDECK_VERSION " starts.");
}

int run(const host::CommandLine& commandLine, char* programName)
{
    // Read before the data folder is opened, so a bad site file ends the start before that folder
    // is touched.
    const host::SiteDescription description =
        commandLine.siteFile ? host::readSiteFile(*commandLine.siteFile) : host::demonstrationSite();
    const host::CDisplay display;
    const host::CQuitSignals quitSignals;
    openDataFolder(commandLine.dataFolder);

    // The plug-in deletes its widgets as the application goes, so the site must outlive the application.
    const host::CSite site(description);
    host::seedFirstStart(site.firstStartCameras());

    QLoggingCategory::setFilterRules("default.debug=false"); // QT_LOGGING_RULES still brings these lines back.

    // Qt sees the program name alone, so it does not parse the host's own options. QApplication
    // keeps a reference to argc, which must therefore live as long as it does.
    int argc = 1;
    // Qt wants the scaling attribute set before the application object is constructed.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication application(argc, &programName);
    // The event loop ends only on an explicit quit, not because no window is open at the moment.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::installTranslator(new Resources::CEnglishTranslator(&application));
    host::applyDarkLook();
    quitSignals.quitOnSignal(application);

    const host::CClient client(site, QApplication::applicationDirPath() + "/../lib/libWatchDeckPlugin.so");
    return QApplication::exec();
}

int fail(const std::exception& error, ExitCode code)
{
    std::cerr << "watchdeck: " << error.what() << '\n';
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    media::returnPicturesToTheSystem();
    media::limitThreadHeaps();
    // Makes Qt's local 8-bit conversions use UTF-8, whatever the system's locale.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    try {
        const host::CommandLine commandLine = host::parseCommandLine(argc, argv);
        if (!commandLine.showHelp && !commandLine.showVersion)
            return run(commandLine, argv[0]);
        std::cout << (commandLine.showHelp ? host::kUsage : "WatchDeck " WATCHDECK_VERSION "\n");
        return Success;
    } catch (const host::UsageError& error) {
        return fail(error, BadInput);
    } catch (const host::SiteFileError& error) {
        return fail(error, BadInput);
    } catch (const std::runtime_error& error) {
        LOG_FATAL("%s", error.what());
        return fail(error, Failure);
    }
}
