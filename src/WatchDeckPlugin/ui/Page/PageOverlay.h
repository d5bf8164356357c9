// The panel that slides in over the shaded page, with the host's settings or the division editor in it.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

namespace OvixGUIToolkit {
class CShadeFrame;
}

namespace WatchDeckPlugin {

class COverlayFrame;

class CPageOverlay : public QObject {
    Q_OBJECT

public:
    explicit CPageOverlay(const PageContext& context);

    void Open(const QString& title, QWidget* content);
    void onHideShadeWindow();
    /// Keeps the panel at the right edge of the page.
    void Place();

signals:
    void coveringChanged(bool covering);

private:
    void onShowSystemConfig();

    const PageContext& m_context;
    OvixGUIToolkit::CShadeFrame* m_pShadeFrame;
    COverlayFrame* m_pOverlayFrame;
};

} // namespace WatchDeckPlugin
