/*
 * Packs a module and code pair into a standard error code and unpacks it again. The module lives
 * on in the category and the code in the value, so a pair passes unchanged through functions that
 * know only `std::error_code`. The engine's own errors carry no pair and get theirs from a table.
 */
#include "ErrorPair.h"

#include "Error.h"

#include <Bedrock/ErrorPairs.h>

#include <map>
#include <mutex>

namespace media {
namespace {

using namespace Bedrock::Error;

struct PairRow {
    Error error;
    ErrorCode pair;
};

// Errors without a row, such as `Cancelled` and `EndOfFile`, come out of `toErrorPair` as
// `kStreamLost`.
constexpr PairRow kPairs[] = {
    {Error::ConnectionRefused, kConnectionRefused},
    {Error::Unreachable, kDeviceOffline},
    {Error::Unauthorized, kWrongPassword},
    {Error::NotFound, kUnknownStreamPath},
    {Error::ServerError, kServerUnavailable},
    {Error::BadAddress, kBadStreamAddress},
    {Error::StreamSilent, kStreamTimedOut},
    {Error::Unsupported, kUnsupportedFormat},
    {Error::FormatChanged, kFormatChanged},
    {Error::NotPlaying, kNotPreviewing},
    {Error::NoPicture, kNoPicture},
    {Error::NoSound, kNoSound},
    {Error::DiskFull, kDiskFull},
    {Error::WriteFailed, kCannotWriteFile},
    {Error::AlreadyRecording, kAlreadyRecording},
    {Error::NoSoundCard, kNoSoundCard},
};

class ModuleCategory : public std::error_category {
public:
    explicit ModuleCategory(int module) : m_module(module) {}

    int module() const { return m_module; }
    const char* name() const noexcept override { return "error pair"; }
    std::string message(int code) const override { return std::to_string(m_module) + '-' + std::to_string(code); }

private:
    const int m_module;
};

} // namespace

std::error_code fromErrorPair(ErrorCode pair)
{
    static std::mutex mutex;
    static std::map<int, ModuleCategory> categories;

    const std::lock_guard lock(mutex);
    // One category for each module, made at its first use. Error codes point to it, and a map
    // never moves its elements, so later modules leave older codes valid.
    return {pair.code, categories.try_emplace(pair.module, pair.module).first->second};
}

ErrorCode toErrorPair(std::error_code error)
{
    // Looks at the value alone: a pair whose code is 0 comes back as `kNoError`, whatever its
    // module.
    if (!error)
        return kNoError;
    if (const auto* category = dynamic_cast<const ModuleCategory*>(&error.category()))
        return {category->module(), error.value()};
    for (const PairRow& row : kPairs) {
        if (error == row.error)
            return row.pair;
    }
    return kStreamLost;
}

bool succeeded(std::error_code error)
{
    return !error || Fail(toErrorPair(error));
}

} // namespace media
