// The "Stream" submenus of the resource tree. Each is made for one showing and stores the operator's choice.
#pragma once

#include <OvixGUIToolkit/menus/Menu.h>
#include <WatchDeckPlugin/logical/LiveView/StreamSettings.h>

#include <functional>

namespace WatchDeckPlugin {

struct CameraMenuOffer;

class CStreamMenu : public OvixGUIToolkit::CMenu {
    Q_OBJECT

signals:
    /// The running live views no longer match the setting.
    void SignalStreamChanged();

protected:
    explicit CStreamMenu(QWidget* parent);

    /// `choose` answers whether that signal is due.
    QAction* addChoice(const QString& caption, bool checked, std::function<bool()> choose);
};

class CCameraStreamMenu : public CStreamMenu {
    Q_OBJECT

public:
    CCameraStreamMenu(ovixzentor::ICamera& camera, const CameraMenuOffer& offer, QWidget* parent);
};

class CGroupStreamMenu : public CStreamMenu {
    Q_OBJECT

public:
    /// Stays empty when the cameras have no kind of choice in common.
    CGroupStreamMenu(CGroupStreamSettings settings, QWidget* parent);

private:
    void addStreamTypes();
    void addVideoLevels();
    void addAutoChange(bool checked);

    const CGroupStreamSettings m_settings;
};

} // namespace WatchDeckPlugin
