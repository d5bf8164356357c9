// The process-wide log: printf-style lines in a rotating file. Usable from any thread.
#pragma once

#include <string>

namespace Bedrock::Logger {

enum class Level { Debug, Info, Warn, Error, Fatal };

struct Location {
    const char* file;
    const char* function;
    int line;
};

/// Starts writing to `path`. Lines logged while no file is open are dropped.
bool Open(const std::string& path, Level threshold = Level::Info);
void Close();

[[gnu::format(printf, 3, 4)]] void Write(Level level, const Location& location, const char* format, ...);

} // namespace Bedrock::Logger

#define BEDROCK_LOG(level, ...)                                                                                        \
    ::Bedrock::Logger::Write(::Bedrock::Logger::Level::level, {__FILE__, __PRETTY_FUNCTION__, __LINE__}, __VA_ARGS__)
#define LOG_DEBUG(...) BEDROCK_LOG(Debug, __VA_ARGS__)
#define LOG_INFO(...) BEDROCK_LOG(Info, __VA_ARGS__)
#define LOG_WARN(...) BEDROCK_LOG(Warn, __VA_ARGS__)
#define LOG_ERROR(...) BEDROCK_LOG(Error, __VA_ARGS__)
#define LOG_FATAL(...) BEDROCK_LOG(Fatal, __VA_ARGS__)
