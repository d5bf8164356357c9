// Takes the play area to full screen and back, and passes on the keys that are pressed in it.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

#include <memory>

class QAction;

namespace WatchDeckPlugin {

class CFullScreenNotifyWidget;

class CPlayAreaScreen : public QObject {
    Q_OBJECT

public:
    explicit CPlayAreaScreen(const PageContext& context);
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
    QAction* m_pQuitFullScreenAction;
    std::unique_ptr<CFullScreenNotifyWidget> m_pFullScreenNotify;
};

} // namespace WatchDeckPlugin
