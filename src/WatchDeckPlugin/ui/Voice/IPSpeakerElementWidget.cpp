/*
 * Shows one speaker's name and broadcast state on a tile of fixed size. SetBroadcastStatus() looks
 * the state up in kLooks, gives the two status widgets the text and object names found there, and
 * has the style applied to them again.
 */
#include "IPSpeakerElementWidget.h"

#include "ui_IPSpeakerElementWidget.h"

#include <QStyle>

namespace WatchDeckPlugin {
namespace {

constexpr QSize kTileSize{190, 64};

struct StatusLook {
    CIPSpeakerElementWidget::State state;
    const char* text;
    const char* labelName;
    const char* widgetName;
};

// The style sheet picks each look by the object names.
constexpr StatusLook kLooks[] = {
    {CIPSpeakerElementWidget::State::STATE_ON, QT_TR_NOOP("Succeeded"), "m_pLabelStatus", "m_pWidStatus"},
    {CIPSpeakerElementWidget::State::STATE_ELEMENT_FAILED, QT_TR_NOOP("Failed"), "m_pLabelStatus_failure",
     "m_pWidStatus_failure"},
    {CIPSpeakerElementWidget::State::STATE_ELEMENT_CONNECTING, QT_TR_NOOP("Connecting"), "m_pLabelStatus_connecting",
     "m_pWidStatus_connecting"},
};

} // namespace

CIPSpeakerElementWidget::CIPSpeakerElementWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CIPSpeakerElementWidget>())
{
    m_ui->setupUi(this);
    setFixedSize(kTileSize);
}

CIPSpeakerElementWidget::~CIPSpeakerElementWidget() = default;

void CIPSpeakerElementWidget::SetName(const QString& name)
{
    m_ui->m_pLabelName->setText(name);
}

void CIPSpeakerElementWidget::SetBroadcastStatus(State state)
{
    // Stored before the lookup, so a state without a row in kLooks is still returned by
    // GetBroadcastStatus() while the tile keeps its former look.
    m_eBroadcastStatus = state;
    const auto look = std::find_if(std::begin(kLooks), std::end(kLooks),
                                   [state](const StatusLook& candidate) { return candidate.state == state; });
    if (look != std::end(kLooks)) {
        m_ui->m_pLabelStatus->setText(tr(look->text));
        m_ui->m_pLabelStatus->setObjectName(look->labelName);
        m_ui->m_pWidStatus->setObjectName(look->widgetName);
    }
    // A new object name does not restyle a widget that is already polished. Without these calls a
    // failed speaker would get its new text but keep the look of the state before.
    style()->unpolish(m_ui->m_pLabelStatus);
    style()->polish(m_ui->m_pLabelStatus);
    style()->unpolish(m_ui->m_pWidStatus);
    style()->polish(m_ui->m_pWidStatus);
}

} // namespace WatchDeckPlugin
