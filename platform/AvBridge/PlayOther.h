// What the video engine can do beyond playing a stream.
#pragma once

namespace AvBridge {

class PlayOther {
public:
    /// Whether a preview can be expanded into dewarped fisheye views. The engine decodes in software, so hardware
    /// decoding changes nothing. Always true as a call; the answer is in `supported`.
    static bool isSupportFisheye(bool& supported, bool hardwareDecoding);
};

} // namespace AvBridge
