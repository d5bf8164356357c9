// The toolbar's three volume buttons: the selected window's sound, and the microphone and speaker of its device.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

namespace OvixGUIToolkit {
class CVolumeButton;
}

namespace WatchDeckPlugin {

class CSoundButtons : public QObject {
    Q_OBJECT

public:
    static constexpr unsigned short kUnknownVolume = 65535;

    /// The widgets of the page's form that it works with.
    struct Widgets {
        OvixGUIToolkit::CVolumeButton* m_pVolumeBtn;
        OvixGUIToolkit::CVolumeButton* m_pVolumnOutBtn;
        OvixGUIToolkit::CVolumeButton* m_pVolumnInBtn;
    };

    CSoundButtons(const PageContext& context, const Widgets& widgets);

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
    const Widgets m_ui;
};

} // namespace WatchDeckPlugin
