// The digest by which a client proves that it knows a device's stream key.
#pragma once

#include <string>

namespace LiveCore {

struct SourceInfo {
    std::string data;
};

struct TargeInfo {
    std::string digest; // lower-case hexadecimal
};

inline constexpr int kSha256Mode = 1;

/// Non-zero on success; 0 for an unknown mode.
int SHAEncrypt(TargeInfo& out, const SourceInfo& in, int mode);

} // namespace LiveCore
