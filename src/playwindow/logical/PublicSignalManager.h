// Turns changes of the host's video and toolbar settings into signals for all play windows.
#pragma once

#include <ovixzentor/IToolbarConfig.h>
#include <ovixzentor/IVideoSystemConfig.h>

#include <QObject>

namespace OvixPlayWindow {

/// The signals are emitted on whichever thread the host changed the setting.
class CPublicSignalManager : public QObject,
                             public ovixzentor::IVideoSystemConfigObserver,
                             public ovixzentor::IToolbarConfigObserver {
    Q_OBJECT

public:
    /// Creates the relay when there is none. GUI thread only, like Release.
    static CPublicSignalManager* Instance();
    static void Release();

    ~CPublicSignalManager() override;

    void Update(const IVideoSystemConfigObserver::Param& param) override;
    void Update(const IToolbarConfigObserver::Param& param) override;

signals:
    void SignalCustomPlayWindowToolBarChanged(const ovixzentor::ToolbarStruct& toolbar);
    void SignalScaleTypeChanged();
    void SignalEnablePlayWindowToolBarChanged(bool bEnable);

private:
    CPublicSignalManager();

    /// Kept, so that the host's threads never read the context, which has no lock.
    ovixzentor::IVideoSystemConfig* const m_pVideoSystemConfig;
    ovixzentor::IToolbarConfig* const m_pToolbarConfig;
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(ovixzentor::ToolbarStruct)
