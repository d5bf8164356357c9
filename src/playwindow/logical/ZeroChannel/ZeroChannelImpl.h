// The zoom of a recorder's zero channel, the mosaic of its cameras, onto one of its sub-pictures and back.
#pragma once

namespace OvixPlayWindow {

/// Each call asks the device and waits for its answer.
class CZeroChannelImpl {
public:
    CZeroChannelImpl(int loginHandle, int channel) : m_iLoginHandle(loginHandle), m_iChannel(channel) {}

    /// `zoomedIn` also holds while no sub-picture is selected, `whole` only then. False, and nothing changed, when
    /// the device cannot be asked.
    bool GetZeroState(float& x, float& y, bool& zoomedIn, bool& whole) const;
    /// Zooms onto the sub-picture at (x, y), fractions of the picture, or back out. On failure the device SDK's error
    /// pair is given.
    bool SetZeroState(float x, float y, bool zoomIn, unsigned long& module, unsigned long& code) const;

private:
    int m_iLoginHandle;
    int m_iChannel;
};

} // namespace OvixPlayWindow
