// The panel with the resource tree: its tabs, and the narrow button that folds it away.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

class QPushButton;

namespace WatchDeckPlugin {

class CLeftPanel : public QObject {
    Q_OBJECT

public:
    explicit CLeftPanel(const PageContext& context);

    void PlaceShrinkButton();

signals:
    /// The panel has gone or come back, and the toolbar is in its new place.
    void folded();

private:
    void onButtonToggled(int iId, bool bToggled);
    void OnShrinkBtnClicked();
    void showArrow();

    const PageContext& m_context;
    QPushButton* m_pBtnShrink;
    bool m_bLeftPanelShrunk = false;
};

} // namespace WatchDeckPlugin
