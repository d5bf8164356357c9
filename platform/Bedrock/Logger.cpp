#include "Logger.h"

#include "FileUtil.h"
#include "StringUtil.h"

#include <log4cxx/helpers/pool.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/rolling/rollingfileappender.h>

#include <clocale>
#include <cstdarg>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <vector>

namespace Bedrock::Logger {
namespace {

constexpr size_t kMaxFileBytes = 10 * 1024 * 1024;
constexpr int kKeptFiles = 5;
constexpr auto kPattern = "%d{yyyy-MM-dd HH:mm:ss.SSS} %-5p [%t] %f:%L %M - %m%n";

struct Sink {
    std::mutex mutex;
    log4cxx::LoggerPtr logger;
    Level threshold = Level::Info;
    // Kept for good: log4cxx 1.0 deletes a rolling appender's policy through the wrong type.
    std::vector<log4cxx::AppenderPtr> appenders;
};

// Never destroyed: the destructors of other static objects still log.
Sink& TheSink()
{
    static auto* const sink = new Sink;
    return *sink;
}

// log4cxx encodes paths and lines for the thread's locale; in the "C" locale all but ASCII would become "?".
class Utf8Scope {
public:
    Utf8Scope() : m_previous(uselocale(Utf8())) {}
    ~Utf8Scope() { uselocale(m_previous); }

private:
    static locale_t Utf8()
    {
        static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return locale;
    }

    const locale_t m_previous;
};

log4cxx::LevelPtr ToLog4cxx(Level level)
{
    using L = log4cxx::Level;
    constexpr int kLevels[] = {L::DEBUG_INT, L::INFO_INT, L::WARN_INT, L::ERROR_INT, L::FATAL_INT};
    return L::toLevel(kLevels[static_cast<int>(level)]);
}

log4cxx::AppenderPtr MakeAppender(const std::string& path)
{
    auto appender = std::make_shared<log4cxx::rolling::RollingFileAppender>();
    appender->setLayout(std::make_shared<log4cxx::PatternLayout>(kPattern));
    appender->setFile(path);
    appender->setAppend(true);
    appender->setMaximumFileSize(kMaxFileBytes);
    appender->setMaxBackupIndex(kKeptFiles);
    log4cxx::helpers::Pool pool;
    appender->activateOptions(pool);
    return appender;
}

// log4cxx throws when it cannot write, as on a full disk. The line is lost; the caller, often a thread of its
// own, must not be.
void Append(const log4cxx::LoggerPtr& logger, Level level, const std::string& message,
            const log4cxx::spi::LocationInfo& where)
{
    try {
        logger->forcedLog(ToLog4cxx(level), message, where);
    } catch (const std::exception&) {
    }
}

} // namespace

bool Open(const std::string& path, Level threshold)
{
    Close();
    if (!FileUtil::CreateParentFolder(path) || !std::ofstream(path, std::ios::app))
        return false;

    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    const Utf8Scope utf8;
    sink.logger = log4cxx::Logger::getLogger("WatchDeck");
    sink.logger->setAdditivity(false);
    sink.logger->addAppender(sink.appenders.emplace_back(MakeAppender(path)));
    sink.threshold = threshold;

    // log4cxx makes its static objects on first use. Using them first makes this handler run before they go.
    Append(sink.logger, Level::Info, "Log opened.", LOG4CXX_LOCATION);
    std::atexit(Close);
    return true;
}

void Close()
{
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    if (sink.logger)
        sink.logger->removeAllAppenders();
    sink.logger.reset();
}

void Write(Level level, const Location& location, const char* format, ...)
{
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    if (!sink.logger || level < sink.threshold)
        return;

    va_list arguments;
    va_start(arguments, format);
    const std::string message = StringUtil::FormatStringV(format, arguments);
    va_end(arguments);

    using log4cxx::spi::LocationInfo;
    const LocationInfo where(location.file, LocationInfo::calcShortFileName(location.file), location.function,
                             location.line);
    const Utf8Scope utf8;
    Append(sink.logger, level, message, where);
}

} // namespace Bedrock::Logger
