#include "LiveViewEventTip.h"

#include "ui_LiveViewEventTip.h"

#include <QEvent>

#include <algorithm>

namespace {

constexpr QMargins kBorder{1, 1, 1, 1};
constexpr int kIconLift = 25;
constexpr int kLeastHeightForIcon = 147;
constexpr int kSmallCellMargin = 2;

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
    return m_pForm->m_pLabel_Info->text();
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
    // In a small cell the message needs all the room.
    if (icon->isHidden()) {
        const int spare = message->margin() - kSmallCellMargin;
        message->setGeometry(rect().adjusted(-spare, -spare, spare, spare));
        return;
    }

    const int aboveCentre = (height() - icon->height()) / 2 - kIconLift;
    const int textTop =
        message->geometry().center().y() - message->heightForWidth(message->width()) / 2 + message->margin();
    // A long message pushes the icon further up.
    icon->move((width() - icon->width()) / 2, std::min(aboveCentre, textTop - icon->height()));
}
