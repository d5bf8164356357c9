// A loudspeaker button: a click switches the sound, and a slider appears while the mouse is on it.
#pragma once

#include <QTimer>
#include <QToolButton>

class QSlider;

namespace OvixGUIToolkit {

/// Only the operator's doing is signalled; the setters are silent.
class CVolumeButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen MEMBER m_iconOpen WRITE setOpenIcon)
    Q_PROPERTY(QIcon m_iconClose MEMBER m_iconClose WRITE setClosedIcon)

public:
    /// The sound starts closed, with a range of 0 to 100.
    explicit CVolumeButton(QWidget* parent = nullptr);

    void OpenSound() { setSoundOpen(true); }
    void CloseSound() { setSoundOpen(false); }
    bool IsSoundOpen() const { return m_soundOpen; }
    void SetVolumnRange(int minimum, int maximum);
    void SetVolumeValue(int value);
    int GetVolumeValue() const;

signals:
    void SignalSoundOpened(bool open);
    void SignalVolumeValueChanged(int value);

protected:
    bool event(QEvent* event) override;

private:
    void setOpenIcon(const QIcon& icon);
    void setClosedIcon(const QIcon& icon);
    void setSoundOpen(bool open);
    void showSlider();
    void hideSliderUnlessInUse();

    QIcon m_iconOpen;
    QIcon m_iconClose;
    bool m_soundOpen = false;
    QWidget* m_popup;
    QSlider* m_slider;
    QTimer m_hideCheck;
};

} // namespace OvixGUIToolkit
