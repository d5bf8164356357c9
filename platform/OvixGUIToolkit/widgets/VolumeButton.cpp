#include "VolumeButton.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/dialogs/InformationDlg.h>

#include <QEvent>
#include <QFrame>
#include <QSlider>
#include <QVBoxLayout>

namespace OvixGUIToolkit {
namespace {

constexpr int kDefaultMaximum = 100;
constexpr int kSingleSteps = 100;
constexpr int kPageSteps = 10;
constexpr QSize kPopupSize(32, 120);
constexpr std::chrono::milliseconds kHideCheckInterval{400};

bool isUnderCursor(const QWidget* widget)
{
    return widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

} // namespace

CVolumeButton::CVolumeButton(QWidget* parent)
    : QToolButton(parent), m_iconOpen(":/OvixGUIToolkit/Volume/Images/Volume/SoundOn.svg"),
      m_iconClose(":/OvixGUIToolkit/Volume/Images/Volume/SoundOff.svg"), m_popup(new QFrame(this, Qt::ToolTip)),
      m_slider(new QSlider(Qt::Vertical, m_popup))
{
    m_popup->setObjectName("volumePopup");
    // It is a tip rather than a popup, so that it comes and goes with the pointer: notices that arrive while it is
    // up pile above it instead of waiting, as they do for a menu.
    CInformationDlg::KeepClearOf(m_popup);
    m_popup->setFixedSize(kPopupSize);
    auto* column = new QVBoxLayout(m_popup);
    column->setContentsMargins(0, 10, 0, 10);
    column->addWidget(m_slider, 0, Qt::AlignHCenter);
    m_slider->setRange(0, kDefaultMaximum);
    CloseSound();

    connect(this, &QToolButton::clicked, this, [this] {
        setSoundOpen(!m_soundOpen);
        emit SignalSoundOpened(m_soundOpen);
    });
    connect(m_slider, &QSlider::valueChanged, this, &CVolumeButton::SignalVolumeValueChanged);
    connect(&m_hideCheck, &QTimer::timeout, this, &CVolumeButton::hideSliderUnlessInUse);
}

void CVolumeButton::SetVolumnRange(int minimum, int maximum)
{
    const QSignalBlocker silence(m_slider);
    m_slider->setRange(minimum, maximum);
    m_slider->setSingleStep(std::max(1, (maximum - minimum) / kSingleSteps));
    m_slider->setPageStep(std::max(1, (maximum - minimum) / kPageSteps));
}

void CVolumeButton::SetVolumeValue(int value)
{
    const QSignalBlocker silence(m_slider);
    m_slider->setValue(value);
}

int CVolumeButton::GetVolumeValue() const
{
    return m_slider->value();
}

bool CVolumeButton::event(QEvent* event)
{
    if (event->type() == QEvent::Enter && isEnabled())
        showSlider();
    else if (event->type() == QEvent::Hide || (event->type() == QEvent::EnabledChange && !isEnabled()))
        m_popup->hide();
    return QToolButton::event(event);
}

void CVolumeButton::setOpenIcon(const QIcon& icon)
{
    m_iconOpen = icon;
    setSoundOpen(m_soundOpen);
}

void CVolumeButton::setClosedIcon(const QIcon& icon)
{
    m_iconClose = icon;
    setSoundOpen(m_soundOpen);
}

void CVolumeButton::setSoundOpen(bool open)
{
    m_soundOpen = open;
    setIcon(open ? m_iconOpen : m_iconClose);
}

void CVolumeButton::showSlider()
{
    const QPoint above = mapToGlobal(QPoint((width() - m_popup->width()) / 2, -m_popup->height()));
    m_popup->setGeometry(GetAvailableGeometry({above, m_popup->size()}, this));
    m_popup->show();
    m_hideCheck.start(kHideCheckInterval);
}

void CVolumeButton::hideSliderUnlessInUse()
{
    if (m_popup->isVisible() && (m_slider->isSliderDown() || isUnderCursor(this) || isUnderCursor(m_popup)))
        return;
    m_popup->hide();
    m_hideCheck.stop();
}

} // namespace OvixGUIToolkit
