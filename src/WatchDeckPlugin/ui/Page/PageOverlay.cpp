#include "PageOverlay.h"

#include "OverlayFrame.h"

#include <OvixGUIToolkit/widgets/ShadeFrame.h>
#include <WatchDeckPlugin/logical/Host/MainViewSystemConfigManager.h>
#include <WatchDeckPlugin/logical/PluginContext.h>

#include <QToolButton>

namespace WatchDeckPlugin {
namespace {

constexpr int kOverlayWidth = 660;

void tellHost(const HostRequest& request)
{
    if (const auto* host = CMainViewSystemConfigManager::Instance())
        request.send(host->GetNotifyCallback());
}

QWidget* findSystemConfigWidget()
{
    const CPluginContext* context = CPluginContext::Instance();
    if (context->GetSystemConfigWidgetWndID() == 0)
        tellHost(HostRequests::kGetSystemConfigWinID);
    return QWidget::find(static_cast<unsigned>(context->GetSystemConfigWidgetWndID()));
}

} // namespace

CPageOverlay::CPageOverlay(const PageContext& context, const Widgets& widgets)
    : m_context(context), m_ui(widgets), m_pShadeFrame(new OvixGUIToolkit::CShadeFrame(&context.page)),
      m_pOverlayFrame(new COverlayFrame(&context.page))
{
    m_pOverlayFrame->setFixedWidth(kOverlayWidth);
    m_pOverlayFrame->hide();

    connect(m_pOverlayFrame, &COverlayFrame::signalHide, this, [this] {
        m_pShadeFrame->hideShade();
        emit coveringChanged(false);
    });
    connect(widgets.m_pBtnConfig, &QToolButton::clicked, this, &CPageOverlay::onShowSystemConfig);
}

void CPageOverlay::Open(const QString& title, QWidget* content)
{
    emit coveringChanged(true);
    m_pOverlayFrame->SetContentWidget(title, content);
    Place();
    m_pOverlayFrame->onShowFrame();
    m_pShadeFrame->showShade();
}

void CPageOverlay::onHideShadeWindow()
{
    m_pOverlayFrame->onHideFrame();
}

void CPageOverlay::Place()
{
    m_pOverlayFrame->setGeometry(m_context.page.width() - kOverlayWidth, 0, kOverlayWidth, m_context.page.height());
}

void CPageOverlay::onShowSystemConfig()
{
    // The host has one such window, which another page may be showing.
    tellHost(HostRequests::kHideSystemConfig);
    if (QWidget* settings = findSystemConfigWidget())
        Open({}, settings);
}

} // namespace WatchDeckPlugin
