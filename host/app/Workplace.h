// The open screens and the work on them, restored at the start and saved at the end.
#pragma once

#include "ScreenWindow.h"

#include <QSettings>

#include <map>
#include <memory>

namespace host {

class CWorkplace : public QObject {
    Q_OBJECT

public:
    /// Makes the windows that were open last time, where they were; start() shows them.
    explicit CWorkplace(const CPlugin& plugin);
    ~CWorkplace() override;

    QMainWindow& mainWindow() const;

    void start();
    bool canOpenAuxiliaryScreen() const;
    void openAuxiliaryScreen();
    /// Saves and stops the work, and restores it when the next operator is ready.
    void switchUser();

protected:
    /// Raises an auxiliary screen when it first shows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWindows();
    void createWindow(int screen);
    void closeScreen(int screen);
    void savePlace(int screen);
    void saveWork();
    void saveOpenScreens();
    void saveWindows();

    const CPlugin& m_plugin;
    QSettings m_windowSettings;
    std::map<int, std::unique_ptr<CScreenWindow>> m_windows;
    bool m_working = false;
};

} // namespace host
