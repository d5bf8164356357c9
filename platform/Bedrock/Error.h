// The reason for the last failure on the calling thread.
#pragma once

#include <cstdint>

namespace Bedrock::Error {

struct ErrorCode {
    int32_t module = 0;
    int32_t code = 0;

    friend constexpr bool operator==(ErrorCode a, ErrorCode b) { return a.module == b.module && a.code == b.code; }
    friend constexpr bool operator!=(ErrorCode a, ErrorCode b) { return !(a == b); }
};

void SetLastError(ErrorCode error);
ErrorCode GetLastError();

/// Sets the last error and answers false: `return Fail(kNotSupported);`
bool Fail(ErrorCode error);

} // namespace Bedrock::Error
