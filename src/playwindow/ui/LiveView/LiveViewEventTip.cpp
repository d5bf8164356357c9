#include "LiveViewEventTip.h"

#include "StreamPlayStateBar.h"
#include "ui_LiveViewEventTip.h"

#include <QEvent>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr QMargins kBorder{1, 1, 1, 1};
constexpr int kIconLift = 25;
constexpr int kLeastHeightForIcon = 147;
constexpr int kSmallCellMargin = 2;

// As much of the text as the room holds, wrapped as the label wraps it; a last line that cannot hold the rest ends
// in an ellipsis.
QString textThatFits(const QString& text, const QFont& font, const QSize& room)
{
    const QFontMetrics metrics(font);
    const int lines = std::max(1, room.height() / metrics.lineSpacing());
    QStringList shown;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        if (shown.size() + 1 == lines) {
            shown << metrics.elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight, room.width());
            break;
        }
        shown << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return shown.join('\n');
}

} // namespace

CLiveViewEventTip::CLiveViewEventTip(QWidget* parent)
    : QFrame(parent), m_pForm(std::make_unique<Ui::LiveViewEventTip>())
{
    m_pForm->setupUi(this);
    hide();
}

CLiveViewEventTip::~CLiveViewEventTip() = default;

void CLiveViewEventTip::ShowTip(const QString& text)
{
    hide();
    m_strText = text;
    m_pForm->m_pLabel_Info->setText(text);
    m_pForm->m_pLabel_Info->setToolTip(text);
    AdjustTip();
}

void CLiveViewEventTip::ClearTip()
{
    ShowTip({});
}

void CLiveViewEventTip::AdjustTip()
{
    setGeometry(parentWidget()->rect() - kBorder);
    m_pForm->m_pLabel_Pic->setVisible(height() >= kLeastHeightForIcon);
    if (GetText().isEmpty())
        hide();
}

QString CLiveViewEventTip::GetText() const
{
    return m_strText;
}

bool CLiveViewEventTip::event(QEvent* event)
{
    // The grid has just placed the labels when one of these arrives.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        placeLabels();
    return QFrame::event(event);
}

void CLiveViewEventTip::placeLabels()
{
    QLabel* icon = m_pForm->m_pLabel_Pic;
    QLabel* message = m_pForm->m_pLabel_Info;
    // In a small cell the message needs all the room below the row where the title shows on hover, and may still
    // have to be cut short; the tooltip keeps it whole.
    if (icon->isHidden()) {
        const int spare = message->margin() - kSmallCellMargin;
        message->setGeometry(rect().adjusted(-spare, CStreamPlayStateBar::kHeight - spare, spare, spare));
        const int margin = message->margin();
        message->setText(textThatFits(m_strText, message->font(),
                                      message->contentsRect().adjusted(margin, margin, -margin, -margin).size()));
        return;
    }
    message->setText(m_strText);

    const int aboveCentre = (height() - icon->height()) / 2 - kIconLift;
    const int textTop =
        message->geometry().center().y() - message->heightForWidth(message->width()) / 2 + message->margin();
    // A long message pushes the icon further up.
    icon->move((width() - icon->width()) / 2, std::min(aboveCentre, textTop - icon->height()));
}
