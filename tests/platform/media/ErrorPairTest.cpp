#include <media/Error.h>
#include <media/ErrorPair.h>

#include <gtest/gtest.h>

#include <set>
#include <utility>

using media::Error;

namespace {

// Everyone who knows RTSP or HTTP reads 401 as a wrong password and 503 as a busy server; our own causes must not
// borrow such numbers, and two causes must not share one pair, or the operator cannot tell them apart.
TEST(ErrorPairs, EachCauseHasItsOwnPairAndNoneReadsLikeAProtocolStatus)
{
    const Error causes[] = {
        Error::ConnectionRefused, Error::Unreachable,      Error::Unauthorized,  Error::NotFound,   Error::BadAddress,
        Error::StreamLost,        Error::StreamSilent,     Error::Unsupported,   Error::NotPlaying, Error::NoPicture,
        Error::NoSound,           Error::AlreadyRecording, Error::FormatChanged, Error::DiskFull,   Error::WriteFailed,
        Error::ServerError,       Error::NoSoundCard,
    };
    std::set<std::pair<int, int>> seen;
    for (const Error cause : causes) {
        const Bedrock::Error::ErrorCode pair = media::toErrorPair(cause);
        const std::string what = make_error_code(cause).message() + " gives " + std::to_string(pair.module) + "-"
                                 + std::to_string(pair.code);
        EXPECT_TRUE(seen.emplace(pair.module, pair.code).second) << what;
        EXPECT_FALSE(pair.code >= 100 && pair.code < 600) << what;
    }
}

} // namespace
