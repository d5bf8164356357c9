#include "ShowIPTipWindow.h"

#include <OvixGUIToolkit/style/ColorManager.h>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace OvixPlayWindow {
namespace {

constexpr QSize kFirstSize(90, 60);
constexpr int kPadding = 20;
constexpr int kCornerFactor = 4;

} // namespace

CShowIPTipWindow::CShowIPTipWindow(QWidget* parent) : QFrame(parent), m_pLabelTip(new QLabel(this))
{
    setObjectName(QStringLiteral("ShowIPTipWindow"));
    setWindowTitle(QStringLiteral("BubbleTip"));
    resize(100, 60);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setMinimumSize(90, 60);
    setMaximumSize(100, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 0);
    m_pLabelTip->setObjectName(QStringLiteral("m_pLabelTip"));
    m_pLabelTip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pLabelTip->setMinimumHeight(60);
    m_pLabelTip->setWordWrap(true);
    layout->addWidget(m_pLabelTip);
    layout->addSpacerItem(new QSpacerItem(20, 5));

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kFirstSize);
}

QString CShowIPTipWindow::WrapLine(const QString& line, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    int sum = 0;
    int reached = 0;
    for (; reached < line.size(); ++reached) {
        sum += metrics.horizontalAdvance(line.at(reached));
        if (sum >= width)
            break;
    }
    // A line that never reaches the width by its characters' sum, or does so at once, stays whole.
    const int cut = reached < line.size() ? std::max(reached - 1, 0) : 0;
    if (cut == 0)
        return line;
    return line.left(cut) + QLatin1Char('\n') + WrapLine(line.mid(cut), metrics, width);
}

void CShowIPTipWindow::SetTipText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QFontMetrics metrics = fontMetrics();
    QStringList wrapped;
    if (parts.size() == 1)
        wrapped.append(WrapLine(text, metrics, kMostLineWidth));
    else
        for (const QString& part : parts)
            wrapped.append(WrapLine(part, metrics, kMostLineWidth));
    m_pLabelTip->setText(wrapped.join(QLatin1Char('\n')));
    m_pLabelTip->resize(m_pLabelTip->sizeHint());
    setFixedSize(m_pLabelTip->sizeHint().width() + kPadding, m_pLabelTip->sizeHint().height() + kPadding);
    m_pLabelTip->setToolTip(QString());
}

QString CShowIPTipWindow::TipText() const
{
    return m_pLabelTip->text();
}

void CShowIPTipWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(OvixGUIToolkit::CColorManager::getPopupBgColor());
    painter.drawRoundedRect(rect(), kCornerFactor, kCornerFactor, Qt::RelativeSize);
}

} // namespace OvixPlayWindow
