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
    void SetElementID(const std::string& elementId) { m_elementId = elementId; }
    std::string GetElementID() const { return m_elementId; }
    /// Under which the snapshot cache keeps the tile's picture.
    void SetPictureKey(const QString& key) { m_pictureKey = key; }
    QString GetPictureKey() const { return m_pictureKey; }

    void SetText(const QString& text);
    QString GetText() const;
    void SetPixmap(const QPixmap& pixmap);
    /// False, and the tile asks for its camera's name, when the bytes are no picture.
    bool SetPicture(const std::string& bytes);
    void SetGuidePixmap(const QPixmap& pixmap);
    bool HasPicture() const;
    void Clear();

    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }

    /// The close mark shows on hover only while closing is allowed and not suppressed.
    void SetCloseAllowed(bool allowed) { m_bCloseAllowed = allowed; }
    bool IsCloseAllowed() const { return m_bCloseAllowed; }
    void SetCloseSuppressed(bool suppressed) { m_bCloseSuppressed = suppressed; }
    bool IsCloseSuppressed() const { return m_bCloseSuppressed; }
    void ShowCloseLabel();
    void HideCloseButton();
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
    bool m_bCloseAllowed = false;
    bool m_bCloseSuppressed = false;
    bool m_bSelected = false;
    int m_index = -1;
    std::string m_elementId;
    QString m_pictureKey;
};

} // namespace WatchDeckPlugin
