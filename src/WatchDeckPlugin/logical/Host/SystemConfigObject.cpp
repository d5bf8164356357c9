/*
 * Moves each settings change from the host's thread to this object's in two hops. Update only
 * emits an internal signal with the parameter; the automatic connection queues it when the threads
 * differ, and the handler then picks the public signal by the kind of change.
 */
#include "SystemConfigObject.h"

namespace WatchDeckPlugin {

CSystemConfigObject::CSystemConfigObject(ovixzentor::IVideoSystemConfig* config,
                                         ovixzentor::IToolbarConfig* toolbarConfig, QObject* parent)
    : QObject(parent), m_pVideoSystemConfig(config), m_pToolbarConfig(toolbarConfig)
{
    // Qt finds the types of a queued call by these names, so they match the spelling in the signal
    // declarations.
    qRegisterMetaType<Param>("WatchDeckPlugin::CSystemConfigObject::Param");
    qRegisterMetaType<IToolbarConfigObserver::Param>("ovixzentor::IToolbarConfigObserver::Param");
    connect(this, &CSystemConfigObject::SignalUpdateSystemConfigState, this,
            &CSystemConfigObject::OnUpdateSystemConfigState);
    connect(this, &CSystemConfigObject::SignalToolbarChanged, this, &CSystemConfigObject::OnToolbarChanged);

    // Registration comes last, because the host may call Update from then on and the connections
    // must already be in place.
    if (m_pVideoSystemConfig)
        m_pVideoSystemConfig->registerObserver(this);
}

CSystemConfigObject::~CSystemConfigObject()
{
    if (m_pVideoSystemConfig)
        m_pVideoSystemConfig->unregisterObserver(this);
}

void CSystemConfigObject::Update(const Param& param)
{
    emit SignalUpdateSystemConfigState(param);
}

void CSystemConfigObject::Update(const IToolbarConfigObserver::Param& param)
{
    emit SignalToolbarChanged(param);
}

void CSystemConfigObject::OnUpdateSystemConfigState(const Param& param)
{
    // The setting is read when the handler runs, not when it changed, so two quick changes may
    // both announce the later value. The scale signal carries no value and so needs no service;
    // kinds not listed are ignored.
    if (param.changeType == ViewScaleChanged)
        emit SignalDisplayScaleChanged();
    else if (param.changeType == ToolBarEnabledChanged && m_pVideoSystemConfig)
        emit SignalEnableToolBarChanged(m_pVideoSystemConfig->isEnablePlayWindowToolBar());
    else if (param.changeType == ToolBarClockedChanged && m_pVideoSystemConfig)
        emit SignalClockedToolBarChanged(m_pVideoSystemConfig->isClockedPlayWindowToolBar());
}

void CSystemConfigObject::OnToolbarChanged(const IToolbarConfigObserver::Param& param)
{
    if (param.changeType == PlayWindowToolBarChanged && m_pToolbarConfig)
        emit SignalCustomPlayWindowToolBarChanged(m_pToolbarConfig->getToolbarStruct());
}

} // namespace WatchDeckPlugin
