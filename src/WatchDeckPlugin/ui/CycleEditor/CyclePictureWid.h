// One window of a cycle element: the snapshot or the name of its camera, a close mark, and a drop target.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>

class QDropEvent;
class Ui_CyclePictureWid;

namespace OvixGUIToolkit {
class CLabel;
}

namespace WatchDeckPlugin {

class CCylePictureWid : public QWidget {
    Q_OBJECT

public:
    /// The close mark shows on a tile at least this big.
    static constexpr int kMinClosableSize = 40;

    explicit CCylePictureWid(QWidget* parent = nullptr);
    ~CCylePictureWid() override;

    void SetIndex(int index) { m_index = index; }
    int GetIndex() const { return m_index; }
    /// Empty for an empty tile.
    void SetCameraGUID(const std::string& cameraGuid) { m_cameraGuid = cameraGuid; }
    std::string GetCameraGUID() const { return m_cameraGuid; }
    /// Under which the snapshot cache keeps the tile's picture.
    void SetPictureKey(const QString& key) { m_pictureKey = key; }
    QString GetPictureKey() const { return m_pictureKey; }

    void SetName(const QString& name);
    QString GetText() const;
    void SetPicture(const QPixmap& pixmap);
    /// False, and the tile asks for its camera's name, when the bytes are no picture.
    bool LoadPictureFromData(const std::string& bytes);
    void SetGuidePicture(const QPixmap& pixmap);
    bool HasPicture() const;
    void Clear();

    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }

    /// The close mark shows on hover only while the tile is closable and not locked.
    void SetClosable(bool closable) { m_bClosable = closable; }
    bool IsClosable() const { return m_bClosable; }
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsLocked() const { return m_bLocked; }
    void ShowCloseLabel();
    void HideCloseLabel();
    /// A disabled mark ignores clicks, as the guide's sample does.
    void SetCloseLabelEnabled(bool enabled);
    bool IsCloseLabelVisible() const;

    int GetPictureWidth() const;
    int GetPictureHeight() const;

signals:
    void SignalPlayWindowSelected();
    void SginalCloseWnd(int iIndex);
    void SignalDropEvent(QDropEvent* pEvent);
    void SignalDropViewEvent(QDropEvent* pEvent);
    void SignalDragEvent();
    void SignalSetElementName(std::string strGUID);
    void SignalClearViewGUID();

public slots:
    void onCloseWindow();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool isFromElsewhere(const QDropEvent& event) const;
    void placeCloseLabel();

    const std::unique_ptr<Ui_CyclePictureWid> ui;
    OvixGUIToolkit::CLabel* m_pCloseLabel = nullptr;
    bool m_bClosable = false;
    bool m_bLocked = false;
    bool m_bSelected = false;
    int m_index = -1;
    std::string m_cameraGuid;
    QString m_pictureKey;
};

} // namespace WatchDeckPlugin
