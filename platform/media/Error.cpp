/*
 * Gives the engine's error numbers their texts and makes them usable as standard error codes.
 * `make_error_code` joins an enum value to the one category object, and `message` later finds the
 * text by that value in the table.
 */
#include "Error.h"

#include <string>

namespace media {
namespace {

struct ErrorText {
    Error error;
    const char* text;
};

// Searched by value, so the order is free. An error without a row here reads "Unknown error.".
constexpr ErrorText kErrorTexts[] = {
    {Error::ConnectionRefused, "The camera refused the connection."},
    {Error::Unreachable, "The camera is offline or cannot be reached."},
    {Error::Unauthorized, "The user name or password is wrong."},
    {Error::NotFound, "There is no such stream or file."},
    {Error::BadAddress, "The stream address is not valid."},
    {Error::StreamLost, "The connection was lost."},
    {Error::StreamSilent, "The camera has stopped sending video."},
    {Error::Unsupported, "The video format is not supported."},
    {Error::EndOfFile, "The end of the file was reached."},
    {Error::NotPlaying, "Nothing is playing."},
    {Error::NoPicture, "No picture has arrived."},
    {Error::NoSound, "The stream has no sound."},
    {Error::AlreadyRecording, "A recording is already running."},
    {Error::FormatChanged, "The format of the stream has changed."},
    {Error::DiskFull, "The disk is full."},
    {Error::WriteFailed, "The file could not be written."},
    {Error::Cancelled, "The operation was cancelled."},
    {Error::ServerError, "The camera answered that it cannot send the stream now."},
    {Error::NoSoundCard, "There is no sound card to play the sound on."},
};

class ErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "media"; }

    std::string message(int value) const override
    {
        // Value 7, for example, is `StreamSilent` and gives "The camera has stopped sending
        // video."; 0 matches no row, as the enum starts at 1.
        for (const auto& [error, text] : kErrorTexts) {
            if (static_cast<int>(error) == value)
                return text;
        }
        return "Unknown error.";
    }
};

} // namespace

const std::error_category& errorCategory()
{
    // Error codes compare their categories by address, so there must be only one such object in
    // the process.
    static const ErrorCategory category;
    return category;
}

std::error_code make_error_code(Error error)
{
    return {static_cast<int>(error), errorCategory()};
}

} // namespace media
