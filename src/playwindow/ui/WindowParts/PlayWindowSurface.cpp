#include "PlayWindowSurface.h"

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/ui/LiveView/LiveViewEventTip.h>
#include <playwindow/ui/LiveView/LiveViewWndTitle.h>
#include <playwindow/ui/LiveView/StreamKeyConfigWindow.h>
#include <playwindow/ui/LiveView/StreamPlayStateBar.h>

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

using ovixzentor::IVideoSystemConfig;

constexpr int kBorder = 1;
constexpr int kTopRowHeight = CStreamPlayStateBar::kHeight;
constexpr int kPlayButtonSize = 35;

constexpr auto kCloseButtonStyle = "CStreamPlayWindow QPushButton#m_pCloseBtn{ "
                                   "border-image:url(:/OvixZentor/MainView/Images/MainView/Clear_dis.svg); }"
                                   "CStreamPlayWindow QPushButton:hover#m_pCloseBtn{ "
                                   "border-image:url(:/OvixZentor/MainView/Images/MainView/Clear.svg); }";
constexpr auto kPlayButtonStyle = R"(border:none;image:url(":/OvixZentor/Icon/Images/Public/Icon/PlayVideo.svg");)";

// Empty when the picture is to fill the window.
QSize aspectOf(int scaleType, const QSize& pictureSize)
{
    switch (scaleType) {
    case IVideoSystemConfig::Scale4To3:
        return {4, 3};
    case IVideoSystemConfig::Scale16To9:
        return {16, 9};
    case IVideoSystemConfig::OriginalScale:
        return pictureSize;
    default:
        return {};
    }
}

QSize fit(const QSize& aspect, const QSize& area)
{
    if (aspect.isEmpty())
        return area;
    const int widthAtFullHeight = aspect.width() * area.height() / aspect.height();
    if (area.width() > widthAtFullHeight)
        return {widthAtFullHeight, area.height()};
    return {area.width(), aspect.height() * area.width() / aspect.width()};
}

} // namespace

// The order of construction is the stacking order.
CPlayWindowSurface::CPlayWindowSurface(QWidget& window)
    : m_window(window), m_pLiveViewWindow(new QLabel(&window)), m_pLiveViewEventTip(new CLiveViewEventTip(&window)),
      m_pTitleWidget(new CLiveViewWndTitle(&window)), m_pStateBar(new CStreamPlayStateBar(kBorder, &window, -kBorder)),
      m_pStreamKeyConfigWindow(new OvixPlayWindow::CStreamKeyConfigWindow(kBorder, &window)),
      m_pCloseBtn(new QPushButton(&window))
{
    m_pLiveViewWindow->setObjectName("m_pLiveViewWindow");
    m_pLiveViewWindow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLiveViewEventTip->setObjectName("m_pLiveViewEventTip");

    m_pTitleWidget->setObjectName("m_pTitleWidget");
    m_pTitleWidget->setFixedHeight(kTopRowHeight);
    m_pTitleWidget->hide();

    m_pStateBar->setObjectName("Windows_m_pStateBar");
    connect(m_pStateBar, &CStreamPlayStateBar::signalSizeChange, this, &CPlayWindowSurface::onResizeTitle);
    connect(m_pStateBar, &CStreamPlayStateBar::signalSizeChange, this, &CPlayWindowSurface::SignalTopRowChanged);

    m_pStreamKeyConfigWindow->setObjectName("m_pStreamKeyConfigWindow");
    m_pStreamKeyConfigWindow->hide();

    m_pCloseBtn->setObjectName("m_pCloseBtn");
    m_pCloseBtn->setStyleSheet(kCloseButtonStyle);
    m_pCloseBtn->setFixedSize(kTopRowHeight, kTopRowHeight);
    m_pCloseBtn->hide();
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CPlayWindowSurface::SignalCloseClicked);
}

QWidget* CPlayWindowSurface::VideoWidget() const
{
    return m_pLiveViewWindow;
}

void CPlayWindowSurface::SetScaleType(int scaleType)
{
    m_iScaleType = scaleType;
    AdjustVideoLayout();
}

void CPlayWindowSurface::SetPictureSize(const QSize& size)
{
    m_pictureSize = size;
    AdjustVideoLayout();
}

void CPlayWindowSurface::Arrange()
{
    m_pCloseBtn->move(m_window.width() - m_pCloseBtn->width() - kBorder, 0);
    m_pStateBar->AdjustPosition();
    m_pLiveViewEventTip->AdjustTip();
    m_pStreamKeyConfigWindow->AdjustPosition();
    onResizeTitle();
    AdjustVideoLayout();
    centrePlayButton();
}

void CPlayWindowSurface::SetReservedBottom(int height)
{
    if (height == m_iReservedBottom)
        return;
    m_iReservedBottom = height;
    AdjustVideoLayout();
}

void CPlayWindowSurface::SetFramedAllRound(bool framed)
{
    if (framed == m_bFramedAllRound)
        return;
    m_bFramedAllRound = framed;
    AdjustVideoLayout();
}

void CPlayWindowSurface::ShowTip(const QString& text)
{
    m_pLiveViewEventTip->ShowTip(text);
    m_pLiveViewEventTip->show();
    HidePlayButton();
}

void CPlayWindowSurface::ShowStreamState(const QString& playedName, const QString& text,
                                         Bedrock::Error::ErrorCode error, bool inTip)
{
    const QString errorText = ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(error);
    if (inTip && !(text + errorText).isEmpty())
        ShowTip(text + errorText);
    ScreenModelKit::CInformationMgr::Instance()->ShowEventInformation(playedName + ' ' + text + ' ' + errorText);
    m_pLiveViewWindow->setUpdatesEnabled(true);
}

void CPlayWindowSurface::ClearTip()
{
    m_pLiveViewEventTip->ClearTip();
}

void CPlayWindowSurface::SetTipShown(bool shown)
{
    m_pLiveViewEventTip->setVisible(shown && !m_pLiveViewEventTip->GetText().isEmpty());
}

void CPlayWindowSurface::ShowStreamKeyPrompt()
{
    HidePlayButton();
    m_pStreamKeyConfigWindow->AdjustPosition();
    m_pStreamKeyConfigWindow->show();
    m_pStreamKeyConfigWindow->raise();
    m_pCloseBtn->raise();
}

void CPlayWindowSurface::ShowPlayButton()
{
    if (!m_pPlayButton) {
        m_pPlayButton = new QPushButton(&m_window);
        m_pPlayButton->setObjectName("m_pPlayButton");
        m_pPlayButton->setFixedSize(kPlayButtonSize, kPlayButtonSize);
        m_pPlayButton->setCursor(Qt::PointingHandCursor);
        m_pPlayButton->setStyleSheet(kPlayButtonStyle);
        connect(m_pPlayButton, &QPushButton::clicked, this, &CPlayWindowSurface::signalBtnToPlay);
    }
    centrePlayButton();
    m_pPlayButton->show();
}

void CPlayWindowSurface::HidePlayButton()
{
    if (m_pPlayButton)
        m_pPlayButton->hide();
}

bool CPlayWindowSurface::CoversPicture() const
{
    // A tip put away under another picture keeps its text for the way back, but covers nothing meanwhile.
    const bool tipShown = !m_pLiveViewEventTip->isHidden() && !m_pLiveViewEventTip->GetText().isEmpty();
    return isPlayButtonShown() || tipShown || !m_pStreamKeyConfigWindow->isHidden();
}

void CPlayWindowSurface::HideTopRow()
{
    m_pTitleWidget->hide();
    SetCloseButtonVisible(false);
    emit SignalTopRowChanged();
}

void CPlayWindowSurface::OnPointerEntered(bool playing)
{
    m_bMouseInside = true;
    const bool hasCamera = playing || isPlayButtonShown();
    m_pTitleWidget->setVisible(hasCamera);
    SetCloseButtonVisible(hasCamera || !m_pLiveViewEventTip->GetText().isEmpty());
    emit SignalTopRowChanged();
}

void CPlayWindowSurface::OnPointerLeft()
{
    m_bMouseInside = false;
    m_pTitleWidget->hide();
    SetCloseButtonVisible(false);
    emit SignalTopRowChanged();
}

void CPlayWindowSurface::OnPlayStarted()
{
    SetCloseButtonVisible(m_bMouseInside);
}

void CPlayWindowSurface::OnPlayStopped()
{
    m_pStateBar->ClearAllState();
    ClearTip();
    SetCloseButtonVisible(m_bMouseInside && isPlayButtonShown());
    SetPictureSize({});
}

bool CPlayWindowSurface::isPlayButtonShown() const
{
    return m_pPlayButton && !m_pPlayButton->isHidden();
}

void CPlayWindowSurface::ShowCloseButton(bool show)
{
    SetCloseButtonVisible(show || (m_bMouseInside && isPlayButtonShown()));
}

void CPlayWindowSurface::DisableCloseButton()
{
    m_bCloseButtonDisabled = true;
    SetCloseButtonVisible(false);
}

void CPlayWindowSurface::SetCloseButtonVisible(bool visible)
{
    visible = visible && !m_bCloseButtonDisabled;
    m_pCloseBtn->setVisible(visible);
    m_pStateBar->SetOffset(visible ? m_pCloseBtn->width() : 0);
    onResizeTitle();
}

void CPlayWindowSurface::AdjustVideoLayout()
{
    const int rim = m_bFramedAllRound ? kBorder : 0;
    const QSize area(m_window.width() - 2 * kBorder, std::max(0, m_window.height() - m_iReservedBottom - 2 * rim));
    const QSize size = fit(aspectOf(m_iScaleType, m_pictureSize), area);
    const QPoint corner((area.width() - size.width()) / 2 + kBorder, (area.height() - size.height()) / 2 + rim);
    m_pLiveViewWindow->setGeometry({corner, size});
}

void CPlayWindowSurface::onResizeTitle()
{
    m_pTitleWidget->setGeometry(0, 0, m_window.width() - m_pStateBar->width() - m_pCloseBtn->width(), kTopRowHeight);
}

void CPlayWindowSurface::centrePlayButton()
{
    if (m_pPlayButton)
        m_pPlayButton->move(m_window.width() / 2 - kPlayButtonSize / 2, m_window.height() / 2 - kPlayButtonSize / 2);
}
