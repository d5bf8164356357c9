#include "StreamPlayStateBar.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int kSpeedWidth = 32;
constexpr int kFastestSpeed = 4;

QString speedText(int speed)
{
    if (speed < -kFastestSpeed || speed > kFastestSpeed)
        return {};
    return QString(speed < 0 ? "1/%1x" : "%1x").arg(1 << std::abs(speed));
}

} // namespace

CStreamPlayStateBar::CStreamPlayStateBar(int margin, QWidget* parent, int topOffset)
    : QFrame(parent), m_margin(margin), m_topOffset(topOffset)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFixedHeight(kHeight);

    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins({});

    m_pLabRecordState =
        addIcon("m_pLabRecordState", ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Record_sli.svg");
    m_pLabRecordState->setToolTip(tr("ManualRecording"));
    m_pLabTalkState = addIcon("m_pLabTalkState", ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/TwoWayVoice.png");
    m_pLabVoiceState = addIcon("m_pLabVoiceState", ":/OvixGUIToolkit/Volume/Images/Volume/OpenSound.png");
    m_pLabPlaybackState =
        addIcon("m_pLabPlaybackState", ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/SwitchCamera.png");
    m_pLabPlaybackSpeed = addLabel("m_pLabPlaybackSpeed", kSpeedWidth);
    m_pLabPlaybackSpeed->setAlignment(Qt::AlignCenter);
    m_pLabPlaybackSpeed->setText(speedText(-kFastestSpeed));
    hide();
}

void CStreamPlayStateBar::AddState(State state)
{
    if (QLabel* label = labelOf(state))
        showIcon(*label);
    present(true);
}

void CStreamPlayStateBar::RemoveState(State state)
{
    if (QLabel* label = labelOf(state))
        label->hide();
    if (state == InstantPlayback)
        m_pLabPlaybackSpeed->hide();
    present(showsAnyLabel());
}

void CStreamPlayStateBar::ClearAllState()
{
    for (QLabel* label : findChildren<QLabel*>())
        label->hide();
    // The window lays its title out beside the bar, hidden or not.
    AdjustPosition();
    hide();
}

void CStreamPlayStateBar::SetOffset(int offset)
{
    m_rightOffset = std::max(offset, 0);
    AdjustPosition();
}

void CStreamPlayStateBar::SetPlaybackSpeed(int speed)
{
    const QString text = speedText(speed);
    if (!text.isEmpty())
        m_pLabPlaybackSpeed->setText(text);
    m_pLabPlaybackSpeed->setVisible(!text.isEmpty() && !m_pLabPlaybackState->isHidden());
    AdjustPosition();
}

void CStreamPlayStateBar::AdjustPosition()
{
    layout()->invalidate();
    const int width = layout()->sizeHint().width();
    setGeometry(parentWidget()->width() - m_rightOffset - m_margin - width, m_margin + m_topOffset, width, kHeight);
}

void CStreamPlayStateBar::SetStateBarEnabled(bool enabled)
{
    m_bEnabled = enabled;
    setMaximumWidth(enabled ? QWIDGETSIZE_MAX : 0);
    if (!enabled)
        hide();
}

QLabel* CStreamPlayStateBar::addLabel(const char* name, int width)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setFixedSize(width, kHeight);
    label->hide();
    layout()->addWidget(label);
    return label;
}

QLabel* CStreamPlayStateBar::addIcon(const char* name, const char* picture)
{
    QLabel* label = addLabel(name, kHeight);
    m_unloadedPictures[label] = picture;
    return label;
}

// Most windows never show an icon, and a style of its own costs each label a parse and a picture.
void CStreamPlayStateBar::showIcon(QLabel& label)
{
    if (const auto unloaded = m_unloadedPictures.find(&label); unloaded != m_unloadedPictures.end()) {
        label.setStyleSheet(QString("QLabel{image: url(%1);}").arg(unloaded->second));
        m_unloadedPictures.erase(unloaded);
    }
    label.show();
}

QLabel* CStreamPlayStateBar::labelOf(State state) const
{
    switch (state) {
    case InstantPlayback:
        return m_pLabPlaybackState;
    case SoundOpen:
        return m_pLabVoiceState;
    case TwoWayTalk:
        return m_pLabTalkState;
    case ManualRecord:
        return m_pLabRecordState;
    default:
        return nullptr;
    }
}

bool CStreamPlayStateBar::showsAnyLabel() const
{
    const auto labels = findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(), [](const QLabel* label) { return !label->isHidden(); });
}

void CStreamPlayStateBar::present(bool visible)
{
    if (!m_bEnabled)
        return;
    AdjustPosition();
    setVisible(visible);
    emit signalSizeChange();
}
