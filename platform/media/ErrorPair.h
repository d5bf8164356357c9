// Carries error pairs through the engine, and gives the engine's own errors theirs.
#pragma once

#include <Bedrock/Error.h>

#include <system_error>

namespace media {

/// For a packet source to fail with; `toErrorPair` gives the pair back.
std::error_code fromErrorPair(Bedrock::Error::ErrorCode pair);
Bedrock::Error::ErrorCode toErrorPair(std::error_code error);

/// True without an error; otherwise its pair becomes the last error.
bool succeeded(std::error_code error);

} // namespace media
