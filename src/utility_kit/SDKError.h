// Turns the failure of a call of the device network SDK into an error pair.
#pragma once

namespace utility_kit {

/// Call it straight after the failed call, on the same thread: the next call of the SDK overwrites the error.
void getLastSDKError(int& module, int& code, bool log);

/// Whether the value is a model error code that the client has a text for.
bool isSDKModelErrorCode(int value);

} // namespace utility_kit
