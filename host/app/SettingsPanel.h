// The host's video settings and the buttons of the play windows' toolbars, which a page shows in its overlay. A
// change takes effect at once.
#pragma once

#include <site/ToolbarConfig.h>
#include <site/VideoSystemConfig.h>

#include <QWidget>

class QFormLayout;

namespace host {

class CSettingsPanel : public QWidget {
    Q_OBJECT

public:
    CSettingsPanel(CVideoSystemConfig& config, CToolbarConfig& toolbar);

signals:
    void changed();
    void closeRequested();

private:
    void addChoice(VideoSetting setting, const QString& label, const QStringList& choices);
    void addSwitch(VideoSetting setting, const QString& label);
    /// Returns the value that holds afterwards.
    int change(VideoSetting setting, int value);

    CVideoSystemConfig& m_config;
    QFormLayout* const m_pForm;
};

} // namespace host
