#include "SafeName.h"

#include <cctype>

namespace devices {

std::string safeFileName(const std::string& name)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string safe = name.empty() ? "%" : "";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == ' ' || c == '-' || c == '_') {
            safe += c;
        } else {
            safe += '%';
            safe += kHexDigits[byte >> 4];
            safe += kHexDigits[byte & 0xF];
        }
    }
    return safe;
}

} // namespace devices
