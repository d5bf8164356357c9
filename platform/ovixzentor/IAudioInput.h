// An element that delivers sound and no picture.
#pragma once

#include <ovixzentor/IElement.h>

#include <cstdint>
#include <string>

namespace ovixzentor {

/// The device that an audio input belongs to, as the operation log names it.
struct AudioInputDevice {
    std::string deviceName;
    int32_t deviceCategory = 0;
};

class IAudioInput : public IElement {
public:
    virtual AudioInputDevice getDeviceName() const = 0;
};

} // namespace ovixzentor
