// The plug-in's small settings file: the limit for main streams, and which screens were in full screen.
#pragma once

#include <OvixGUIToolkit/core/UiSingleton.h>

#include <QString>

#include <vector>

struct MainViewConfigItem {
    QString name;
    QString value;
};

/// The getters answer from what was loaded and the setters write to the file, so a change shows at the next Load.
class CMainViewConfigMgr : public OvixGUIToolkit::CUiSingleton<CMainViewConfigMgr> {
public:
    /// The path of the user's settings file. A missing or damaged one is first replaced by the defaults.
    static QString PrepareSettingsFile();

    bool Load(const QString& path);

    /// The largest division in which every window plays the main stream.
    int GetMaxViewNumberForAllMainStream() const;

    bool IsMainViewFullScreen() const { return isFullScreen(0); }
    bool IsSecondViewFullScreen() const { return isFullScreen(1); }
    bool IsThirdViewFullScreen() const { return isFullScreen(2); }
    bool IsForthViewFullScreen() const { return isFullScreen(3); }

    /// False when the file cannot be written or lacks the item.
    bool SetMainViewFullScreen(bool on) { return setFullScreen(0, on); }
    bool SetSecondViewFullScreen(bool on) { return setFullScreen(1, on); }
    bool SetThirdViewFullScreen(bool on) { return setFullScreen(2, on); }
    bool SetForthViewFullScreen(bool on) { return setFullScreen(3, on); }

private:
    bool isFullScreen(int screen) const;
    bool setFullScreen(int screen, bool fullScreen) const;
    int number(const char* name, int fallback) const;
    bool write(const char* name, int value) const;

    QString m_path;
    std::vector<MainViewConfigItem> m_items;
};
