#include "ChaseDialog.h"

#include <OvixGUIToolkit/style/ColorManager.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/widgets/Label.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace OvixGUIToolkit {
namespace {

constexpr int kPadding = 24;
constexpr int kRingSize = 28;
constexpr int kRingWidth = 3;
constexpr int kFullTurn = 360 * 16;
constexpr int kTurnMilliseconds = 1000;
// How long a dialog that has ended waits for the screen to show it, and how often it looks.
constexpr qint64 kMostWaitForScreenMilliseconds = 1000;
constexpr int kScreenPollMilliseconds = 10;

} // namespace

CChaseDialog::CChaseDialog(QWidget* parent, const QString& text) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    ApplySkin(this);
    setModal(true);
    auto* message = new CLabel(this);
    message->setText(text);
    message->setMinimumHeight(kRingSize);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding + kRingSize + kPadding / 2, kPadding, kPadding, kPadding);
    row->addWidget(message);

    m_angle.setStartValue(kFullTurn);
    m_angle.setEndValue(0);
    m_angle.setDuration(kTurnMilliseconds);
    m_angle.setLoopCount(-1);
    connect(&m_angle, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void CChaseDialog::paintEvent(QPaintEvent*)
{
    const QRect ring(kPadding, (height() - kRingSize) / 2, kRingSize, kRingSize);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(SkinColor::kPopupBorder, kRingWidth));
    painter.drawEllipse(ring);
    painter.setPen(QPen(SkinColor::kAccent, kRingWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, m_angle.currentValue().toInt(), kFullTurn / 4);
}

// A modal window asks for the input focus once the X server has mapped it. Hidden again before Qt has heard of the
// mapping, it would ask for the focus of a window that is no longer viewable, which the server refuses with an
// error. A job that ends at once therefore closes the dialog only when the dialog is on the screen, or when it has
// not got there within a second.
void CChaseDialog::OnImmediatelyStopChase()
{
    const QWindow* window = windowHandle();
    if (!isVisible() || !window || window->isExposed() || m_sinceShown.hasExpired(kMostWaitForScreenMilliseconds)) {
        accept();
        return;
    }
    QTimer::singleShot(kScreenPollMilliseconds, this, &CChaseDialog::OnImmediatelyStopChase);
}

void CChaseDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_sinceShown.start();
    m_angle.start();
}

void CChaseDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    m_angle.stop();
}

} // namespace OvixGUIToolkit
