#include "PublicSignalManager.h"

#include "PlayWindowContext.h"

#include <QPointer>

namespace OvixPlayWindow {
namespace {

QPointer<CPublicSignalManager> theRelay;

} // namespace

CPublicSignalManager* CPublicSignalManager::Instance()
{
    if (!theRelay)
        theRelay = new CPublicSignalManager;
    return theRelay;
}

void CPublicSignalManager::Release()
{
    delete theRelay;
}

CPublicSignalManager::CPublicSignalManager()
    : m_pVideoSystemConfig(CPlayWindowContext::Instance()->GetVideoSystemConfig()),
      m_pToolbarConfig(CPlayWindowContext::Instance()->GetToolbarConfig())
{
    qRegisterMetaType<ovixzentor::ToolbarStruct>();
    if (m_pVideoSystemConfig)
        m_pVideoSystemConfig->registerObserver(this);
    if (m_pToolbarConfig)
        m_pToolbarConfig->registerObserver(this);
}

CPublicSignalManager::~CPublicSignalManager()
{
    if (m_pVideoSystemConfig)
        m_pVideoSystemConfig->unregisterObserver(this);
    if (m_pToolbarConfig)
        m_pToolbarConfig->unregisterObserver(this);
}

void CPublicSignalManager::Update(const IVideoSystemConfigObserver::Param& param)
{
    if (param.changeType == ViewScaleChanged)
        emit SignalScaleTypeChanged();
    else if (param.changeType == ToolBarEnabledChanged && m_pVideoSystemConfig)
        emit SignalEnablePlayWindowToolBarChanged(m_pVideoSystemConfig->isEnablePlayWindowToolBar());
}

void CPublicSignalManager::Update(const IToolbarConfigObserver::Param& param)
{
    if (param.changeType == PlayWindowToolBarChanged && m_pToolbarConfig)
        emit SignalCustomPlayWindowToolBarChanged(m_pToolbarConfig->getToolbarStruct());
}

} // namespace OvixPlayWindow
