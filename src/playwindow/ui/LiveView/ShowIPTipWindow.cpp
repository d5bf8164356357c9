#include "ShowIPTipWindow.h"

#include <OvixGUIToolkit/style/ColorManager.h>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace OvixPlayWindow {
namespace {

constexpr int kLineWidth = 290;
constexpr int kPadding = 20;
constexpr QSize kEmptySize{90, 60};
constexpr int kCornerFactor = 4;

} // namespace

CShowIPTipWindow::CShowIPTipWindow(QWidget* parent)
    : QFrame(parent, Qt::FramelessWindowHint | Qt::Popup), m_pLabelTip(new QLabel(this))
{
    setObjectName("ShowIPTipWindow");
    setAttribute(Qt::WA_TranslucentBackground);
    m_pLabelTip->setObjectName("m_pLabelTip");
    m_pLabelTip->setWordWrap(true);
    m_pLabelTip->setMinimumHeight(kEmptySize.height());
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 0);
    layout->addWidget(m_pLabelTip);
    layout->addSpacerItem(new QSpacerItem(20, 5));
    setFixedSize(kEmptySize);
}

void CShowIPTipWindow::SetTipText(const QString& text)
{
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QStringList shown;
    if (lines.size() == 1)
        shown.append(wrapped(text));
    else
        for (const QString& line : lines)
            shown.append(wrapped(line));
    m_pLabelTip->setText(shown.join('\n'));
    m_pLabelTip->resize(m_pLabelTip->sizeHint());
    setFixedSize(m_pLabelTip->sizeHint() + QSize(kPadding, kPadding));
    m_pLabelTip->setToolTip({});
}

QString CShowIPTipWindow::TipText() const
{
    return m_pLabelTip->text();
}

// Broken one character before the width is reached; a line that cannot be broken so stays whole.
QString CShowIPTipWindow::wrapped(const QString& line) const
{
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(line) <= kLineWidth)
        return line;
    int width = 0;
    int reached = 0;
    for (; reached < line.size(); ++reached) {
        width += metrics.horizontalAdvance(line.at(reached));
        if (width >= kLineWidth)
            break;
    }
    const int cut = std::max(reached - 1, 0);
    if (cut == 0 || reached == line.size())
        return line;
    return line.left(cut) + '\n' + wrapped(line.mid(cut));
}

void CShowIPTipWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(OvixGUIToolkit::SkinColor::kPopup));
    painter.drawRoundedRect(rect(), kCornerFactor, kCornerFactor);
}

} // namespace OvixPlayWindow
