#include "OverlayFrame.h"

#include "ui_OverlayFrame.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/style/StyleSheet.h>

namespace WatchDeckPlugin {
namespace {

constexpr int kSlideMs = 300;

} // namespace

COverlayFrame::COverlayFrame(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui_UiOverlayFrame>())
{
    ui->setupUi(this);
    OvixGUIToolkit::DressCloseButton(ui->m_pCloseBtn);
    connect(ui->m_pCloseBtn, &QToolButton::clicked, this, &COverlayFrame::onHideFrame);
}

COverlayFrame::~COverlayFrame() = default;

void COverlayFrame::SetContentWidget(const QString& title, QWidget* widget)
{
    if (!widget)
        return;

    ui->m_pTitleLabel->setText(title);
    if (QWidget* previous = ui->m_pStackedWidget->currentWidget()) {
        ui->m_pStackedWidget->removeWidget(previous);
        previous->hide();
    }
    ui->m_pStackedWidget->addWidget(widget);
}

void COverlayFrame::onShowFrame()
{
    QWidget* content = ui->m_pStackedWidget->currentWidget();
    if (!content || !parentWidget() || m_bShown)
        return;

    content->show();
    show();
    raise();
    OvixGUIToolkit::rightSlideAnimation(this, parentWidget(), kSlideMs);
    m_bShown = true;
}

void COverlayFrame::onHideFrame()
{
    if (!m_bShown)
        return;

    lower();
    hide();
    m_bShown = false;
    emit signalHide();
}

} // namespace WatchDeckPlugin
