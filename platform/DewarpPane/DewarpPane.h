// The dewarped views of one fisheye camera inside a play window: the circle as it is, panoramas and views that pan,
// tilt and zoom like a dome's, laid out by the expansion mode. The live preview's stream thread dewarps every view.
#pragma once

#include "DewarpTypes.h"
#include "FisheyeStateInfo.h"

#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace dewarppane {

class DewarpView;

class DewarpPane : public QWidget {
    Q_OBJECT

public:
    DewarpPane(int port, QWidget* parent);
    ~DewarpPane() override;

    /// Whether the preview of the port can be expanded: it plays.
    static bool enableFishEye(int port);
    /// Takes every dewarped view away from the port's player.
    static bool disableFishEye(int port);
    /// The engine decodes in software only, so a hardware decoding type changes nothing; known ports accept it.
    static bool setDecodeTypeFishEye(int port, int decodeType);

    /// Attaches the views to the port's player again, for a preview that has started anew.
    void refreshLiveview(int port, int decodeType);
    void stopAllLiveview();

    /// One widget for each view of the present mode, in their order.
    QList<QWidget*> getAllWnd() const;
    int expandType() const { return m_expandType; }
    MountType::Type mountType() const { return m_mountType; }
    /// Where each view looks, by index.
    std::vector<SubWindowState> viewStates() const;
    void setViewStates(const std::vector<SubWindowState>& states);

    // The selected PTZ view, or the first, follows these.
    void PTZControl(int command, int speed);
    /// Starts turning the view round at that speed, or stops it when it turns.
    void PTZAutoScan(int speed);
    void setPTZ(const WndCtrlParam& position);
    WndCtrlParam getPTZ() const;
    /// False outside the PTZ modes and for no points.
    bool startCurise(const std::vector<FisheyeCruiseInfo>& points);
    void stopCurise();
    bool isAutoScan() const { return m_autoScan.isActive(); }
    bool isCurise() const { return m_cruise.isActive(); }

    /// Where snapshots go: a folder and the start of their names.
    void setCapturePath(const QString& folder, const QString& prefix);
    /// Saves a picture of each view that shows one, and returns their paths.
    std::vector<std::string> snapshot();

public slots:
    void setExpandType(int expandType);
    void onMountTypeChanged(dewarppane::MountType::Type mountType);

signals:
    void signalFullScreen();
    void signalSnapshot();
    void signalCloseFisheye();
    void signalGetMaximized(bool* maximized, bool* fullScreen);
    void signalMousePress();
    void signalSelWndChange();
    void signalNormal();
    void signalMaximized(QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void build();
    void layoutViews();
    void place(DewarpView& view, const QRect& area) const;
    QSize pictureSize() const;
    void attach();
    void detach();
    void apply(DewarpView& view);
    DewarpView* ptzView() const;
    void select(DewarpView* view);
    void toggleMaximized(DewarpView* view);
    void stepAutoScan();
    void stepCruise();

    int m_port;
    int m_expandType = 0;
    MountType::Type m_mountType = MountType::Ceiling;
    std::vector<DewarpView*> m_views;
    DewarpView* m_selected = nullptr;
    DewarpView* m_maximized = nullptr;
    QTimer m_autoScan;
    int m_autoScanSpeed = 0;
    QTimer m_cruise;
    // Asks for the picture's size until the first picture has come, to give the circle its shape.
    QTimer m_pictureWait;
    std::vector<FisheyeCruiseInfo> m_cruisePoints;
    size_t m_cruiseAt = 0;
    QString m_captureFolder;
    QString m_capturePrefix;
};

} // namespace dewarppane
