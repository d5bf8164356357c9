// The top-level window of one screen, around the plug-in's live-view page.
#pragma once

#include "Plugin.h"

#include <QMainWindow>
#include <QPointer>

namespace host {

class CScreenWindow : public QMainWindow {
    Q_OBJECT

public:
    /// Embeds the page of `screen`, which the plug-in opens when it is asked for it.
    CScreenWindow(const CPlugin& plugin, int screen);
    /// Closes the page and gives it back: it belongs to the plug-in.
    ~CScreenWindow() override;

signals:
    /// The window stays open; its owner decides.
    void closeRequested();

protected:
    bool event(QEvent* event) override;

private:
    QWidget* findPage() const;

    const CPlugin& m_plugin;
    const int m_screen;
    const std::string m_screenName;
    QPointer<QWidget> m_pPage;
};

} // namespace host
