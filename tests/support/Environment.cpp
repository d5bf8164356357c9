#include "Environment.h"

#include <Bedrock/FileUtil.h>
#include <Bedrock/Logger.h>
#include <media/ProcessMemory.h>
#include <media/sound/Loudspeaker.h>

#include <gtest/gtest.h>

#include <QDir>

#include <cstdio>

namespace test {
namespace {

// The offscreen platform never frees its screen. While this points at it, the leak checker does not count it.
QScreen* volatile platformScreen = nullptr;

std::string logPath()
{
    return dataFolder().toStdString() + "test.log";
}

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    else if (!isAboutTheTestMachine(message))
        ADD_FAILURE() << "Qt warning: " << message.toStdString();
}

void openLog()
{
    Bedrock::Logger::Open(logPath(), Bedrock::Logger::Level::Debug);
}

} // namespace

Environment::Environment(int& argc, char** argv, const char* platform)
{
    // As the program does, so that what a test or a benchmark measures of memory is the program's.
    media::returnPicturesToTheSystem();
    media::limitThreadHeaps();
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, m_folder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", platform);
    // Nothing here draws with OpenGL. The system's GL driver, which Qt would load to probe it and unload at exit,
    // leaves an allocation behind that the leak checker can no longer attribute. The programs that tests start
    // inherit this too.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("LC_ALL", "C.UTF-8");

    openLog();
    qInstallMessageHandler(failOnWarning);
    m_application = std::make_unique<QApplication>(argc, argv);
    // Sound plays into nothing on a machine without a card, as far as a test can tell.
    media::Loudspeaker::replaceCardCheck([] { return true; });
    platformScreen = QGuiApplication::primaryScreen();
}

Environment::~Environment()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_application.reset();
    qInstallMessageHandler(nullptr);
}

// The offscreen platform has no window manager and says so whenever a window is raised, sized or grabs input.
// Nor is there a sound server, which Qt says when it first looks for a sound card. And where the driver moves the
// pointer and clicks at full speed, a window that the program has just closed may be gone from the X server by the
// time that Qt asks the server where it lies; Qt then reports the server's refusal, which says nothing about the
// program.
bool isAboutTheTestMachine(const QString& message)
{
    return message.startsWith(QLatin1String("This plugin does not support"))
           || message.startsWith(QLatin1String("PulseAudioService: pa_context_connect()"))
           || (message.contains(QLatin1String("XCB error: 3 (BadWindow)"))
               && message.contains(QLatin1String("(TranslateCoords)")));
}

QString dataFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + '/';
}

QString logText()
{
    return QString::fromStdString(Bedrock::FileUtil::ReadAll(logPath()).value_or(""));
}

void clearDataFolder()
{
    Bedrock::Logger::Close();
    QDir folder(dataFolder());
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            folder.remove(entry.fileName());
    }
    openLog();
}

} // namespace test
