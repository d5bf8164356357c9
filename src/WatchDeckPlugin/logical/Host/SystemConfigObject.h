// Observes the host's video and toolbar settings and announces their changes on the GUI thread.
#pragma once

#include <ovixzentor/IToolbarConfig.h>
#include <ovixzentor/IVideoSystemConfig.h>

#include <QObject>

namespace WatchDeckPlugin {

class CSystemConfigObject : public QObject,
                            public ovixzentor::IVideoSystemConfigObserver,
                            public ovixzentor::IToolbarConfigObserver {
    Q_OBJECT

public:
    using Param = IVideoSystemConfigObserver::Param;

    /// Either service may be null. Only the first is registered with.
    CSystemConfigObject(ovixzentor::IVideoSystemConfig* config, ovixzentor::IToolbarConfig* toolbarConfig,
                        QObject* parent);
    ~CSystemConfigObject() override;

    /// The host calls these on its own threads.
    void Update(const Param& param) override;
    void Update(const IToolbarConfigObserver::Param& param) override;

signals:
    void SignalDisplayScaleChanged();
    void SignalEnableToolBarChanged(bool bEnable);
    void SignalClockedToolBarChanged(bool bClocked);
    void SignalCustomPlayWindowToolBarChanged(const ovixzentor::ToolbarStruct& struData);

    /// These two carry a change from the host's thread to this object's.
    void SignalUpdateSystemConfigState(const WatchDeckPlugin::CSystemConfigObject::Param& struParam);
    void SignalToolbarChanged(const ovixzentor::IToolbarConfigObserver::Param& struParam);

private:
    void OnUpdateSystemConfigState(const Param& param);
    void OnToolbarChanged(const IToolbarConfigObserver::Param& param);

    ovixzentor::IVideoSystemConfig* const m_pVideoSystemConfig;
    ovixzentor::IToolbarConfig* const m_pToolbarConfig;
};

} // namespace WatchDeckPlugin
