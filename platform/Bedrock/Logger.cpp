#include "Logger.h"

#include "FileUtil.h"
#include "StringUtil.h"

#include <log4cxx/helpers/pool.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/rolling/rollingfileappender.h>

#include <algorithm>
#include <clocale>
#include <cstdarg>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

// Names and addresses come from users and devices. Written raw, a line break would let them forge a line of their
// own, and an escape sequence would reach the terminal of whoever reads the log; so each call stays one plain line.
std::string Escaped(const std::string& message)
{
    constexpr std::pair<char, char> kNamed[] = {{'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}};
    constexpr char kDigits[] = "0123456789abcdef";
    constexpr unsigned char kDelete = 0x7f;
    // U+0080 to U+009F, which terminals take for controls as well, are 0xC2 and 0x80 to 0x9F in UTF-8.
    constexpr unsigned char kLeadOfC1 = 0xc2;
    constexpr unsigned char kFirstC1 = 0x80;
    constexpr unsigned char kLastC1 = 0x9f;

    std::string escaped;
    escaped.reserve(message.size());
    for (size_t i = 0; i < message.size(); ++i) {
        const auto c = static_cast<unsigned char>(message[i]);
        const auto next = i + 1 < message.size() ? static_cast<unsigned char>(message[i + 1]) : 0;
        const auto* named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                         [c](const auto& pair) { return pair.first == static_cast<char>(c); });
        if (named != std::end(kNamed)) {
            escaped += {'\\', named->second};
        } else if (c < ' ' || c == kDelete) {
            escaped += {'\\', 'x', kDigits[c >> 4], kDigits[c & 0xf]};
        } else if (c == kLeadOfC1 && next >= kFirstC1 && next <= kLastC1) {
            escaped += {'\\', 'u', '0', '0', kDigits[next >> 4], kDigits[next & 0xf]};
            ++i;
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}

// A name or a reply can be megabytes long; written whole at every use it would fill the log and rotate it away.
std::string Shortened(std::string message)
{
    constexpr size_t kLongestMessage = 16 * 1024;
    if (message.size() <= kLongestMessage)
        return message;
    size_t end = kLongestMessage;
    // Cut before a whole character: UTF-8 continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xc0) == 0x80)
        --end;
    const size_t cut = message.size() - end;
    message.resize(end);
    return message + "... [" + std::to_string(cut) + " more bytes]";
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
    const std::string message = Escaped(Shortened(StringUtil::FormatStringV(format, arguments)));
    va_end(arguments);

    using log4cxx::spi::LocationInfo;
    const LocationInfo where(location.file, LocationInfo::calcShortFileName(location.file), location.function,
                             location.line);
    const Utf8Scope utf8;
    Append(sink.logger, level, message, where);
}

} // namespace Bedrock::Logger
