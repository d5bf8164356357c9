/*
 * Both buttons lead into start(), which asks the model for the checked speakers, keeps them in
 * m_vecCheckedElements and hands them to CIPSpeakerManager. The manager's answer decides whether
 * signalVoiceTalkSuccess goes out; an empty selection ends in a notice instead. The model feeds
 * the tree view, whose group rows are hidden or shown again as rows come and go.
 */
#include "IPSpeakerBroadcastTreeWidget.h"

#include "IPSpeakerBroadcastModel.h"
#include "ui_IPSpeakerBroadcastTreeWidget.h"

#include <ScreenModelKit/InformationMgr.h>
#include <WatchDeckPlugin/logical/Voice/IPSpeakerManager.h>

#include <QScopedValueRollback>

namespace WatchDeckPlugin {

CIPSpeakerBroadcastTreeWidget::CIPSpeakerBroadcastTreeWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CIPSpeakerBroadcastTreeWidget>())
{
    m_ui->setupUi(this);
    // A Qt::Popup window closes by itself on a click outside it.
    setWindowFlags(Qt::Popup);
    if (!m_pModel)
        m_pModel = new CIPSpeakerBroadcastModel(this);
    m_pModel->UncheckAllElements();
    m_ui->m_pCameraFilterTreeView->setModel(m_pModel);
    m_ui->m_pCameraFilterTreeView->setHeaderHidden(true);
    connect(m_ui->m_pBtnRealTime, &QPushButton::clicked, this,
            &CIPSpeakerBroadcastTreeWidget::onBtnClickedStartVoiceTalk);
    connect(m_ui->m_pBtnEmergency, &QPushButton::clicked, this,
            &CIPSpeakerBroadcastTreeWidget::onBtnClickedEmergencyVoiceTalk);

    // The site's groups without speakers would only be empty rows here.
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this, &CIPSpeakerBroadcastTreeWidget::hideEmptyGroups);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CIPSpeakerBroadcastTreeWidget::hideEmptyGroups);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, &CIPSpeakerBroadcastTreeWidget::hideEmptyGroups);
    hideEmptyGroups();
}

CIPSpeakerBroadcastTreeWidget::~CIPSpeakerBroadcastTreeWidget() = default;

CIPSpeakerBroadcastTreeView* CIPSpeakerBroadcastTreeWidget::treeView() const
{
    return m_ui->m_pCameraFilterTreeView;
}

// Looks at the top-level rows only and sets the flag both ways, so a group that gets its first
// speaker appears again and one that loses its last is hidden.
void CIPSpeakerBroadcastTreeWidget::hideEmptyGroups()
{
    for (int row = 0, rows = m_pModel->rowCount(); row < rows; ++row)
        m_ui->m_pCameraFilterTreeView->setRowHidden(row, {}, m_pModel->rowCount(m_pModel->index(row, 0)) == 0);
}

void CIPSpeakerBroadcastTreeWidget::onBtnClickedStartVoiceTalk()
{
    start(false);
}

void CIPSpeakerBroadcastTreeWidget::onBtnClickedEmergencyVoiceTalk()
{
    start(true);
}

void CIPSpeakerBroadcastTreeWidget::start(bool emergency)
{
    if (!m_pModel)
        return;
    // Replaced on each request, even an empty or a refused one, so GetCheckedElements() tells what
    // was last asked for, not what is playing.
    m_vecCheckedElements = m_pModel->GetCheckedElements();
    if (m_vecCheckedElements.empty()) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Ovix-Zentor_Client.ebc90655dec34d509a8a17415a3ac4bb.name"), this);
        return;
    }
    CIPSpeakerManager* manager = CIPSpeakerManager::GetInstance();
    if (!manager)
        return;
    const ovixzentor::MediaElementStruct microphone;
    int error = 0;
    // Put back on leaving the function, so IsStarting() is true for code that runs inside the
    // manager's start call. The signal below goes out before that, so directly connected slots
    // still see true.
    const QScopedValueRollback<bool> starting(m_bStarting, true);
    const bool started = emergency ? manager->StartEmergencyVoiceTalk(m_vecCheckedElements, microphone, error)
                                   : manager->StartVoiceTalk(m_vecCheckedElements, microphone, error);
    if (started)
        emit signalVoiceTalkSuccess();
}

} // namespace WatchDeckPlugin
