// The panel that slides in over the shaded page, with the host's settings or the division editor in it.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

class QToolButton;

namespace OvixGUIToolkit {
class CShadeFrame;
}

namespace WatchDeckPlugin {

class COverlayFrame;

class CPageOverlay : public QObject {
    Q_OBJECT

public:
    /// The widgets of the page's form that it works with.
    struct Widgets {
        QToolButton* m_pBtnConfig;
    };

    CPageOverlay(const PageContext& context, const Widgets& widgets);

    void Open(const QString& title, QWidget* content);
    void onHideShadeWindow();
    /// Keeps the panel at the right edge of the page.
    void Place();

signals:
    void coveringChanged(bool covering);

private:
    void onShowSystemConfig();

    const PageContext& m_context;
    const Widgets m_ui;
    OvixGUIToolkit::CShadeFrame* m_pShadeFrame;
    COverlayFrame* m_pOverlayFrame;
};

} // namespace WatchDeckPlugin
