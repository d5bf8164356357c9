// The toolbar's three volume buttons: the selected window's sound, and the microphone and speaker of its device.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

namespace WatchDeckPlugin {

class CSoundButtons : public QObject {
    Q_OBJECT

public:
    static constexpr unsigned short kUnknownVolume = 65535;

    explicit CSoundButtons(const PageContext& context);

    void UpdateSoundButtons();

    /// Both ask the device of the selected window.
    unsigned short GetVolumnIn() const;
    unsigned short GetVolumnOut() const;

private:
    void OnVolumeChanged(int iValue);
    void OnOpenVoice(bool open);
    void OnVolumnInChanged(int iValue);
    void OnVolumnOutChanged(int iValue);

    /// Null unless the selected window shows a camera.
    ovixzentor::ICamera* selectedCamera() const;

    const PageContext& m_context;
};

} // namespace WatchDeckPlugin
