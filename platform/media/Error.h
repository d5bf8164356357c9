// Why the engine could not do something, as standard error codes.
#pragma once

#include <system_error>

namespace media {

enum class Error {
    ConnectionRefused = 1,
    Unreachable,  // no route, an unknown host name, or no answer in time
    Unauthorized, // a wrong user name or password
    NotFound,     // an unknown path on the server, or no such file
    BadAddress,
    StreamLost,   // the other side closed the connection
    StreamSilent, // still connected, but no video arrives
    Unsupported,  // not a video that can be decoded or stored
    EndOfFile,
    NotPlaying,
    NoPicture,
    NoSound,
    AlreadyRecording,
    FormatChanged, // the stream came back in a form that does not fit the open recording
    DiskFull,
    WriteFailed,
    Cancelled,
    ServerError, // the server answered, but with an error of its own, such as being busy
    NoSoundCard,
};

const std::error_category& errorCategory();
std::error_code make_error_code(Error error);

} // namespace media

template <> struct std::is_error_code_enum<media::Error> : std::true_type {
};
