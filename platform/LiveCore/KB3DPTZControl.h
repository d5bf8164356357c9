// A joystick's pan, tilt and zoom in one command, laid out as the device takes it.
#pragma once

#include <cstddef>
#include <cstdint>

struct tagKB3DPTZCONTROL {
    std::uint8_t cPDirect;
    std::uint8_t cPSpeed;
    std::uint8_t cTDirect;
    std::uint8_t cTSpeed;
    std::uint8_t cZDirect;
    std::uint8_t cZSpeed;
    /// Ends in a zero byte.
    char cRes[10];
};
static_assert(sizeof(tagKB3DPTZCONTROL) == 16 && offsetof(tagKB3DPTZCONTROL, cRes) == 6);

using PKB3DPTZCONTROL = tagKB3DPTZCONTROL*;
