/*
 * Builds a tile for each target of a broadcast, keeps the tile states and the talk time current,
 * and ends the broadcast through CIPSpeakerManager. The layout is the only record of the speakers,
 * and tiles() reads it afresh for each status change, tick and removal. Removed devices arrive in
 * Update() on the notify loop and reach onDeviceDel() through signalDeviceDel. When the last
 * speaker fails, Back replaces Stop; when the last tile is removed with its device, the broadcast
 * is stopped.
 */
#include "IPSpeakerVTFullWidget.h"

#include "IPSpeakerElementWidget.h"
#include "ui_IPSpeakerVTFullWidget.h"

#include <JSONStruct/Devices/DeviceNotifyMessages.h>
#include <OvixGUIToolkit/layout/FlowLayout.h>
#include <WatchDeckPlugin/logical/Voice/IPSpeakerManager.h>

namespace WatchDeckPlugin {
namespace {

using State = OvixPlayWindow::IVoiceTalkCommMgrObserver::State;

constexpr char kDeviceRemoved[] = "deviceRemoved";
constexpr int kTileTopMargin = 0;
constexpr int kTileSideMargin = 16;
constexpr int kTileHorizontalSpacing = 8;
constexpr int kTileVerticalSpacing = 9;

} // namespace

// For example, 65 seconds give 01:05, and 3725 give 62:05, as 3725 / 60 is 62 with 5 left over.
QString talkTimeText(int seconds)
{
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

CIPSpeakerVTFullWidget::CIPSpeakerVTFullWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CIPSpeakerVTFullWidget>())
{
    // A removed device's GUID crosses from the notify loop.
    qRegisterMetaType<std::string>("std::string");
    m_ui->setupUi(this);
    m_pTileLayout = new OvixGUIToolkit::QFlowLayout(m_ui->m_pWidContent, -1, -1, -1);
    m_pTileLayout->setMargin(kTileTopMargin, kTileSideMargin);
    m_pTileLayout->setHorizontalSpacing(kTileHorizontalSpacing);
    m_pTileLayout->setVerticalSpacing(kTileVerticalSpacing);
    m_ui->m_btnBack->hide();
    m_ui->m_pLabelTime->setText(talkTimeText(0));

    connect(m_ui->m_pBtnMin, &QPushButton::clicked, this, &CIPSpeakerVTFullWidget::signalClickedSimplify);
    connect(m_ui->m_pBtnClose, &QPushButton::clicked, this, &CIPSpeakerVTFullWidget::onBtnClickedStop);
    connect(m_ui->m_btnStop, &QPushButton::clicked, this, &CIPSpeakerVTFullWidget::onBtnClickedStop);
    connect(m_ui->m_btnBack, &QPushButton::clicked, this, &CIPSpeakerVTFullWidget::signalClickedBack);
    connect(this, &CIPSpeakerVTFullWidget::signalDeviceDel, this, &CIPSpeakerVTFullWidget::onDeviceDel);
    // Comes last, since a message may arrive from another thread as soon as the observer is known,
    // and by now the connection to onDeviceDel() exists.
    desksharedcore::CNotifyCenterManager::Instance()->RegisterObserver(this);
}

CIPSpeakerVTFullWidget::~CIPSpeakerVTFullWidget()
{
    // Comes before the teardown: a notice delivered later would call Update() on an object that is
    // partly destroyed.
    desksharedcore::CNotifyCenterManager::Instance()->SyncUnregisterObserver(this);
    onBtnClickedStop();
    clearTiles();
}

QList<CIPSpeakerElementWidget*> CIPSpeakerVTFullWidget::tiles() const
{
    QList<CIPSpeakerElementWidget*> tiles;
    for (int i = 0; i < m_pTileLayout->count(); ++i) {
        if (auto* tile = qobject_cast<CIPSpeakerElementWidget*>(m_pTileLayout->itemAt(i)->widget()))
            tiles.append(tile);
    }
    return tiles;
}

void CIPSpeakerVTFullWidget::clearTiles()
{
    // takeAt() returns null once the layout is empty, which ends the loop. It hands the item over
    // without deleting it or its widget, so both are deleted here, the widget first because it is
    // reached through the item.
    while (QLayoutItem* item = m_pTileLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void CIPSpeakerVTFullWidget::SetBroadcastElements(std::vector<ovixzentor::IBroadcast*> elements)
{
    // A second call replaces the tiles instead of adding to them. The talk time is left as it is;
    // only SetTalkTime() with reset set starts the count again.
    clearTiles();
    SwitchBroadcastState(Broadcasting);
    for (const ovixzentor::IBroadcast* element : elements) {
        if (!element)
            continue;
        auto* tile = new CIPSpeakerElementWidget(this);
        tile->SetName(QString::fromStdString(element->getName()));
        tile->SetBroadcastStatus(State::STATE_ON);
        tile->SetElementGUID(element->getElementGUID());
        tile->SetDeviceGUID(element->getDeviceGUID());
        m_pTileLayout->addWidget(tile);
    }
    adjustSize();
}

void CIPSpeakerVTFullWidget::SetTalkTime(const QString& text, bool reset)
{
    // A reset clears the count but not the label, which shows whatever text the caller passes. The
    // next counted tick then shows 00:01.
    m_ui->m_pLabelTime->setText(text);
    if (reset)
        m_talkSeconds = 0;
}

void CIPSpeakerVTFullWidget::SwitchBroadcastState(const int& state)
{
    if (state == Ended) {
        m_ui->m_btnStop->hide();
        m_ui->m_btnBack->show();
    } else if (state == Broadcasting) {
        m_ui->m_btnBack->hide();
        m_ui->m_btnStop->show();
    }
}

void CIPSpeakerVTFullWidget::onSetFailureBroadcastStatus(QString strGUID, State statePlay)
{
    const std::string guid = strGUID.toStdString();
    // Every tile is checked, not just the matching one, because the broadcast counts as ended only
    // when all have failed. With two speakers failed and a third connecting, Stop stays; once the
    // third fails too, Back appears. A panel without tiles also switches to Ended.
    bool anyNotFailed = false;
    for (CIPSpeakerElementWidget* tile : tiles()) {
        if (tile->GetElementGUID() == guid)
            tile->SetBroadcastStatus(statePlay);
        anyNotFailed = anyNotFailed || tile->GetBroadcastStatus() != State::STATE_ELEMENT_FAILED;
    }
    if (!anyNotFailed)
        SwitchBroadcastState(Ended);
}

void CIPSpeakerVTFullWidget::onSetVoiceTalkTime()
{
    const QList<CIPSpeakerElementWidget*> all = tiles();
    // The time stands while no speaker plays.
    if (std::none_of(all.begin(), all.end(),
                     [](const CIPSpeakerElementWidget* tile) { return tile->GetBroadcastStatus() == State::STATE_ON; }))
        return;
    SetTalkTime(talkTimeText(++m_talkSeconds), false);
}

void CIPSpeakerVTFullWidget::onBtnClickedStop()
{
    // The timer is stopped before the talk itself. The panel is hidden even when there is no
    // manager.
    if (CIPSpeakerManager* manager = CIPSpeakerManager::GetInstance()) {
        manager->StopTalkTimer();
        manager->StopVoiceTalk();
    }
    hide();
}

void CIPSpeakerVTFullWidget::Update(const desksharedcore::NotifyCenterMessage& message)
{
    if (!message.payload || message.name != kDeviceRemoved)
        return;
    if (const auto* removed = dynamic_cast<const protocol::DeviceRemovedNotifyData*>(message.payload.get()))
        emit signalDeviceDel(removed->deviceGuid);
}

void CIPSpeakerVTFullWidget::onDeviceDel(std::string strGUID)
{
    bool removedAny = false;
    // tiles() returns a list of its own, so taking tiles out of the layout does not disturb the
    // loop. It does not end at the first match, as several speakers can share one device GUID.
    for (CIPSpeakerElementWidget* tile : tiles()) {
        if (tile->GetDeviceGUID() != strGUID)
            continue;
        m_pTileLayout->removeWidget(tile);
        delete tile;
        removedAny = true;
    }
    // The broadcast is shared by every page: a panel that had no tile of the device leaves it alone.
    if (!removedAny || !tiles().isEmpty())
        return;
    if (CIPSpeakerManager* manager = CIPSpeakerManager::GetInstance()) {
        manager->StopTalkTimer();
        manager->StopVoiceTalk();
    }
}

void CIPSpeakerVTFullWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void CIPSpeakerVTFullWidget::resizeEvent(QResizeEvent* event)
{
    adjustSize();
    QWidget::resizeEvent(event);
}

} // namespace WatchDeckPlugin
