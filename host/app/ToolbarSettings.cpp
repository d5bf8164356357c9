/*
 * Shows the toolbar buttons in a list where the operator ticks and orders them, and writes a
 * change to the configuration straight away. The list widget is the working copy: load() fills it
 * from the configuration, buttons() reads it back row by row, and store() saves the result. A
 * refused save reloads the list, so that it shows what the configuration holds. Both load() and
 * moveSelected() block the list's signals, as a half-changed list must not reach store().
 */
#include "ToolbarSettings.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVBoxLayout>

namespace host {
namespace {

// The button's code travels inside the item, so a row that is taken out and put back elsewhere
// keeps it.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kVisibleRows = 8;

struct ButtonName {
    int32_t code;
    const char* key;
};

// The names that the windows' menus give the commands behind the buttons.
constexpr ButtonName kNames[] = {
    {1, "Screenshot"},
    {2, "StartRecording"},
    {4, "StartAudio"},
    {5, "OpenDigitalZoom"},
    {6, "SwitchToInstantPlayback"},
    {7, "FisheyeExpansion"},
    {8, "Screenshot"},
    {9, "StartRecording"},
    {10, "OpenDigitalZoom"},
    {11, "Download"},
    {15, "Stream"},
    {16, "EnableAuto-traking"},
    {17, "FireSourceInformation"},
    {18, "PanoramicView"},
    {19, "EnableManualTemperatureDisplay"},
    {20, "CancelAlarm"},
    {21, "LinkToAccessControlPoint"},
    {22, "DisplayShieldedArea"},
    {23, "DisplayExhaustGasInfUsXmWXnq"},
    {24, "LockOperations"},
    {25, "AlarmOutputControl"},
};

// The table holds keys, which are translated on each call. Codes that share a key, such as 1 and
// 8, can differ only through the playback wording. A code without an entry, such as 3, shows as
// its number.
QString nameOf(int32_t code)
{
    for (const ButtonName& name : kNames) {
        if (name.code != code)
            continue;
        const QString text = CToolbarSettings::tr(name.key);
        return isPlaybackButton(code) ? CToolbarSettings::tr("Host.PlaybackButton%1").arg(text) : text;
    }
    return QString::number(code);
}

QPushButton* moveButton(const QString& text)
{
    auto* button = new QPushButton(text);
    // In a dialog a push button is auto-default, so Enter could press it and move a row.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CToolbarSettings::CToolbarSettings(CToolbarConfig& config, QWidget* parent)
    : QWidget(parent), m_config(config), m_pList(new QListWidget), m_pUp(moveButton(tr("Host.MoveUp"))),
      m_pDown(moveButton(tr("Host.MoveDown")))
{
    m_pList->setObjectName("toolbarButtons");
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setMinimumWidth(m_pList->fontMetrics().averageCharWidth() * 36);
    load();
    // Measured after load(), as the height comes from a real row. Rows of 20 pixels and a frame of
    // 1 give 20 * 8 + 2 = 162.
    m_pList->setFixedHeight(m_pList->sizeHintForRow(0) * kVisibleRows + 2 * m_pList->frameWidth());

    connect(m_pList, &QListWidget::itemChanged, this, &CToolbarSettings::store);
    connect(m_pList, &QListWidget::currentRowChanged, this, &CToolbarSettings::updateMoves);
    connect(m_pUp, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_pDown, &QPushButton::clicked, this, [this] { moveSelected(+1); });

    auto* moves = new QVBoxLayout;
    moves->addWidget(m_pUp);
    moves->addWidget(m_pDown);
    moves->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pList, 1);
    layout->addLayout(moves);
    updateMoves();
}

std::vector<ToolbarButton> CToolbarSettings::buttons() const
{
    std::vector<ToolbarButton> buttons;
    for (int row = 0; row < m_pList->count(); ++row) {
        const QListWidgetItem* item = m_pList->item(row);
        buttons.push_back({item->data(kCodeRole).toInt(), item->checkState() == Qt::Checked});
    }
    return buttons;
}

void CToolbarSettings::moveSelected(int step)
{
    const int row = m_pList->currentRow();
    const int target = row + step;
    // With nothing selected, row is -1 and a step of +1 gives target 0, which is in range; hence
    // the separate test of row.
    if (row < 0 || target < 0 || target >= m_pList->count())
        return;
    {
        const QSignalBlocker blocker(m_pList);
        // The target counts places after the item is taken out: moving A down in A, B, C leaves B,
        // C, and inserting at 1 gives B, A, C.
        m_pList->insertItem(target, m_pList->takeItem(row));
        m_pList->setCurrentRow(target);
    }
    updateMoves();
    store();
}

void CToolbarSettings::load()
{
    // Setting an item's data or check state emits itemChanged, which would store the list while it
    // is still being filled.
    const QSignalBlocker blocker(m_pList);
    const int current = m_pList->currentRow();
    m_pList->clear();
    for (const ToolbarButton& button : placeableButtons(m_config.getToolbarStruct())) {
        auto* item = new QListWidgetItem(nameOf(button.code), m_pList);
        item->setData(kCodeRole, button.code);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(button.wanted ? Qt::Checked : Qt::Unchecked);
    }
    m_pList->setCurrentRow(current);
}

void CToolbarSettings::store()
{
    if (m_config.setToolbarStruct(toolbarOf(buttons()))) {
        emit changed();
        return;
    }
    QToolTip::showText(QCursor::pos(), tr("Host.SettingNotSaved"), this);
    // The reload emits nothing, so the move buttons are updated by hand.
    load();
    updateMoves();
}

void CToolbarSettings::updateMoves()
{
    const int row = m_pList->currentRow();
    m_pUp->setEnabled(row > 0);
    m_pDown->setEnabled(row >= 0 && row + 1 < m_pList->count());
}

} // namespace host
