// Asks for the stream key of a camera whose video is encrypted, over the picture of its play window. It checks the
// key with the cloud or the device, hands a right one to the host and says so. Where the picture is too small for
// it, it shows only a button that opens the same prompt as a popup.
#pragma once

#include <ovixzentor/Records.h>

#include <QFrame>

#include <memory>
#include <string>

namespace Ui {
class UiStreamKeyConfigWindow;
}

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

class CStreamKeyConfigWindow : public QFrame {
    Q_OBJECT

public:
    /// Smaller than this, the prompt shows only its button.
    static constexpr QSize kSmallestPrompt{260, 140};

    /// `margin` keeps it off the parent's edges.
    CStreamKeyConfigWindow(int margin, QWidget* parent, bool popup = false);
    ~CStreamKeyConfigWindow() override;

    /// Fills the field with the key that the host keeps, if any. The camera is not owned; null unbinds it.
    void SetCamera(ovixzentor::ICamera* camera);
    void AdjustPosition();
    /// For a prompt over a running live view: the cloud stream that a key is tried on.
    void SetLiveStream(const std::string& streamId);

signals:
    void SignalStreamKeyCorrect();

public slots:
    void OnOKBtnClicked();
    void OnStreamKeyBtnClicked();

protected:
    /// Its popup goes with it.
    void hideEvent(QHideEvent* event) override;

private:
    bool isKeyWrong(const std::string& key) const;
    bool cloudRefuses(const std::string& key) const;
    void tellWrongKey(bool wrong);

    const std::unique_ptr<Ui::UiStreamKeyConfigWindow> m_ui;
    const int m_iMargin;
    ovixzentor::ICamera* m_pCamera = nullptr;
    std::unique_ptr<CStreamKeyConfigWindow> m_pPopup;
    ovixzentor::CameraChannelData m_struChannelData;
    std::string m_strLiveStreamId;
    bool m_bLiveStream = false;
};

} // namespace OvixPlayWindow
