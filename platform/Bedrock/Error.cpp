#include "Error.h"

namespace Bedrock::Error {
namespace {
thread_local ErrorCode lastError;
}

void SetLastError(ErrorCode error)
{
    lastError = error;
}

ErrorCode GetLastError()
{
    return lastError;
}

bool Fail(ErrorCode error)
{
    SetLastError(error);
    return false;
}

} // namespace Bedrock::Error
