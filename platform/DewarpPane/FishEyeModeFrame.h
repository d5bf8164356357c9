// The chooser of a fisheye expansion's mode and of how the lens is mounted, which the play window shows over its
// bottom bar. It keeps the expansion's state for the window to save and give back.
#pragma once

#include "DewarpTypes.h"
#include "FisheyeStateInfo.h"

#include <QFrame>

class QButtonGroup;

namespace dewarppane {

class DewarpPane;

class FishEyeModeFrame : public QFrame {
    Q_OBJECT

public:
    /// The layout file and the views are the pane's; the frame arranges the pane through its modes.
    FishEyeModeFrame(const QString& layoutFile, DewarpPane* pane, const QList<QWidget*>& views, QWidget* parent);

    /// The mode, the mount and where each view looks; the window fills in its number and camera.
    FisheyeStateInfo getFisheyeState() const;
    /// Restores a saved state: a state without a mode of its own leaves the pane as it is.
    void setFisheyeState(const FisheyeStateInfo& state);

    /// The names of the modes, by their numbers, as the buttons show them.
    static QString modeName(int expandType);

public slots:
    void onNormal();
    void onMaximized(QWidget* view);

signals:
    void signalMountChanged(dewarppane::MountType::Type mountType);
    void signalExpandModeTriggered();

private:
    void chooseMode(int expandType);

    DewarpPane* m_pane;
    QButtonGroup* m_modes;
    QButtonGroup* m_mounts;
};

} // namespace dewarppane
