// Takes the play area to full screen and back, and passes on the keys that are pressed in it.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

#include <memory>

class QAction;
class QToolButton;

namespace OvixGUIToolkit {
class CFullScreenWidget;
}

namespace WatchDeckPlugin {

class CFullScreenNotifyWidget;

class CPlayAreaScreen : public QObject {
    Q_OBJECT

public:
    /// The widgets of the page's form that it works with.
    struct Widgets {
        OvixGUIToolkit::CFullScreenWidget* m_pWidgetPlayArea;
        QToolButton* m_pBtnFullScreen;
    };

    CPlayAreaScreen(const PageContext& context, const Widgets& widgets);
    ~CPlayAreaScreen() override;

    /// Entering shows a passing notice about the Escape key.
    void SetFullScreen(bool on);
    /// The last entry of every play window's menu.
    QAction* GetAction() const { return m_pQuitFullScreenAction; }

signals:
    void signalMainViewPCEvent(int iqEvent, bool bAutoRepeat, int ikeyEvent);
    void playAreaHidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toggle();
    void UpdateFullScreenAction(bool fullScreen);

    const PageContext& m_context;
    const Widgets m_ui;
    QAction* m_pQuitFullScreenAction;
    std::unique_ptr<CFullScreenNotifyWidget> m_pFullScreenNotify;
};

} // namespace WatchDeckPlugin
