#include "LinkageAccessPoint.h"

#include <MessageBus/DoorControlComm.h>
#include <MessageBus/GetAllDeviceInfo.h>
#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/widgets/CommandButton.h>
#include <OvixGUIToolkit/widgets/ToolPushButton.h>
#include <OvixGUIToolkit/widgets/ToolTip.h>
#include <ScreenModelKit/ItemRoles.h>
#include <ScreenModelKit/ModalDialogRAII.h>
#include <playwindow/ui/Device/GroupComboBox.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace OvixPlayWindow {
namespace {

using ScreenModelKit::ItemRole::CameraElementIDRole;
using ScreenModelKit::ItemRole::GroupIDRole;

constexpr int kClearRole = Qt::UserRole + 1;
constexpr char kClearRow[] = "Clear";
constexpr int kAccessDeviceCategories[] = {102, 19};
constexpr QSize kDialogSize(400, 220);
constexpr QSize kLabelSize(80, 32);
// A label wider than this wraps its text after all.
constexpr int kWidestLabel = 160;
constexpr char kIconFolder[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/";

struct DoorButtonRow {
    const char* objectName;
    const char* key;
    const char* icon;
};

constexpr DoorButtonRow kDoorButtons[] = {
    {"m_pBtnOpenDoor", QT_TRANSLATE_NOOP("OvixPlayWindow::CLinkageAccessPoint", "OpenDoor"), "BtnOpenDoor"},
    {"m_pBtnCloseDoor", QT_TRANSLATE_NOOP("OvixPlayWindow::CLinkageAccessPoint", "CloseDoor"), "BtnCloseDoor"},
    {"m_pBtnAlawaysOpen", QT_TRANSLATE_NOOP("OvixPlayWindow::CLinkageAccessPoint", "AlwaysOpen"), "BtnRemainOpen"},
    {"m_pBtnAlawaysClose", QT_TRANSLATE_NOOP("OvixPlayWindow::CLinkageAccessPoint", "AlwaysClose"), "BtnRemainClose"},
};

QIcon doorIcon(const DoorButtonRow& row, bool enabled)
{
    return OvixGUIToolkit::SharedIcon(QLatin1String(kIconFolder) + QLatin1String(row.icon)
                                      + QLatin1String(enabled ? "_nor.png" : "_norDisable.png"));
}

QLabel* makeLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(true);
    label->setFixedSize(kLabelSize);
    return label;
}

/// The first item below `parent`, at any depth, whose role holds the text.
QModelIndex findItem(const QAbstractItemModel& model, const QModelIndex& parent, int role, const QString& text)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data(role).toString() == text)
            return index;
        if (const QModelIndex found = findItem(model, index, role, text); found.isValid())
            return found;
    }
    return {};
}

} // namespace

CLinkageAccessPoint::CLinkageAccessPoint(QWidget* parent) : CBaseDialog(parent), m_pModel(new QStandardItemModel(this))
{
    SetTitle(tr("SetLinkageAccessControlPoint"));
    SetCloseBtnVisible(true);
    buildForm();
    fitToButtons();
    fillModel();
    m_pSelector->SetLocationModel(m_pModel);
    m_pSelector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    OnEnableLinkageAccessPoint();

    connect(m_pEnableCheckBox, &QCheckBox::stateChanged, this, &CLinkageAccessPoint::OnEnableLinkageAccessPoint);
    connect(m_pSelector, &CGroupComboBox::SignalPressed, this,
            &CLinkageAccessPoint::OnComboBoxTriggerAccessPointPressed);
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &CLinkageAccessPoint::OnOKBtnClicked);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* button : m_pDoorButtons)
        connect(button, &QPushButton::clicked, this, &CLinkageAccessPoint::OnDoorActionBtnClicked);
}

CLinkageAccessPoint::~CLinkageAccessPoint() = default;

void CLinkageAccessPoint::buildForm()
{
    QWidget* form = GetSetUpUiWidget();
    form->setObjectName(QStringLiteral("CLinkageAccessPointDialog"));
    auto* layout = new QVBoxLayout(form);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 30, 11);

    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    m_pEnableLabel = makeLabel(tr("Enable"), form, "m_pEnableLabel");
    m_pEnableCheckBox = new QCheckBox(form);
    m_pEnableCheckBox->setObjectName(QStringLiteral("m_pEnableCheckBox"));
    m_pEnableCheckBox->setFixedSize(220, 32);
    m_pAccessLabel = makeLabel(tr("SelectDoor"), form, "m_pAccessLabel");
    m_pSelector = new CGroupComboBox(form);
    m_pSelector->setObjectName(QStringLiteral("m_pLinkageAccessPoint"));
    m_pSelector->setFixedSize(240, 24);
    m_pDoorActionLabel = makeLabel(tr("DoorAction"), form, "m_pDoorActionLabel");
    auto* doorRow = new QHBoxLayout;
    doorRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    doorRow->setSpacing(8);
    for (size_t i = 0; i < std::size(kDoorButtons); ++i) {
        auto* button = new OvixGUIToolkit::CToolPushButton(form);
        button->setObjectName(QLatin1String(kDoorButtons[i].objectName));
        button->setText(tr(kDoorButtons[i].key));
        button->setIconSize({24, 24});
        button->setMinimumSize(64, 32);
        doorRow->addWidget(button);
        m_pDoorButtons[i] = button;
    }
    grid->addWidget(m_pEnableLabel, 0, 0);
    grid->addWidget(m_pEnableCheckBox, 0, 1);
    grid->addWidget(m_pAccessLabel, 1, 0);
    grid->addWidget(m_pSelector, 1, 1);
    grid->addWidget(m_pDoorActionLabel, 2, 0);
    grid->addLayout(doorRow, 2, 1);
    layout->addLayout(grid);
    layout->addSpacing(20);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(8);
    buttons->setContentsMargins(0, 0, 8, 0);
    buttons->addStretch();
    m_pConfirmBtn = new OvixGUIToolkit::CCommandButton(form);
    m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
    m_pConfirmBtn->setText(tr("Save"));
    m_pConfirmBtn->setFixedSize(96, 32);
    m_pCancelBtn = new QPushButton(tr("UndoMerge"), form);
    m_pCancelBtn->setObjectName(QStringLiteral("m_pCancelBtn"));
    m_pCancelBtn->setFixedSize(96, 32);
    buttons->addWidget(m_pConfirmBtn);
    buttons->addWidget(m_pCancelBtn);
    layout->addLayout(buttons);
    layout->addStretch();
}

void CLinkageAccessPoint::fillModel()
{
    protocol::DeviceQueryCondition condition;
    condition.deviceCategoryFilterList.assign(std::begin(kAccessDeviceCategories), std::end(kAccessDeviceCategories));
    protocol::DeviceResponseListData answer;
    if (!msgbus::CGetAllDeviceInfo::request(answer, condition))
        return;
    for (const protocol::DeviceResponse& device : answer.deviceResponseList) {
        auto* group = new QStandardItem(QString::fromStdString(device.alias));
        const QString groupId = QString::fromStdString(device.guid);
        group->setData(groupId, GroupIDRole);
        group->setSelectable(false);
        std::vector<msgbus::CDoorControlComm::AccessPoint> points;
        msgbus::CDoorControlComm::accessPoints(device.guid, points);
        for (const auto& point : points) {
            auto* door = new QStandardItem(QString::fromStdString(point.name));
            door->setData(groupId, GroupIDRole);
            door->setData(QString::fromStdString(point.guid), CameraElementIDRole);
            group->appendRow(door);
        }
        m_pModel->appendRow(group);
    }
}

QPushButton* CLinkageAccessPoint::DoorButton(DoorActionType action) const
{
    return action >= OpenDoor && action <= AlwaysClose ? m_pDoorButtons[action] : nullptr;
}

void CLinkageAccessPoint::OnEnableLinkageAccessPoint()
{
    m_bLinkageEnabled = m_pEnableCheckBox->isChecked();
    m_pAccessLabel->setEnabled(m_bLinkageEnabled);
    m_pSelector->setEnabled(m_bLinkageEnabled);
    for (size_t i = 0; i < std::size(kDoorButtons); ++i) {
        m_pDoorButtons[i]->setEnabled(m_bLinkageEnabled);
        m_pDoorButtons[i]->setIcon(doorIcon(kDoorButtons[i], m_bLinkageEnabled));
    }
}

void CLinkageAccessPoint::OnComboBoxTriggerAccessPointPressed(const QModelIndex& index)
{
    if (index.isValid() && index.data(kClearRole).toString() == QLatin1String(kClearRow)) {
        m_pSelector->ResetSelection();
        m_pSelector->HideTreePopup();
    }
    if (m_pEnableCheckBox->isChecked() && index.data(CameraElementIDRole).isValid()) {
        takeDoor(index);
        m_pSelector->HideTreePopup();
    }
}

void CLinkageAccessPoint::OnOKBtnClicked()
{
    const QModelIndex index = m_pSelector->GetCurrentModelIndex();
    if (m_pEnableCheckBox->isChecked() && !index.data(CameraElementIDRole).isValid()) {
        OvixGUIToolkit::CToolTip::ShowText(m_pSelector->mapToGlobal(QPoint(0, m_pSelector->height())),
                                           tr("PleaseChooseTheAccessControlPoint"), m_pSelector);
        return;
    }
    if (m_pEnableCheckBox->isChecked()) {
        takeDoor(index);
    } else {
        m_strDoorId.clear();
        m_strDoorGroupId.clear();
        m_strDoorName.clear();
        m_strGroupName.clear();
    }
    accept();
}

void CLinkageAccessPoint::takeDoor(const QModelIndex& index)
{
    m_strDoorId = index.data(CameraElementIDRole).toString().toStdString();
    m_strDoorGroupId = index.data(GroupIDRole).toString().toStdString();
    m_strDoorName = index.data(Qt::DisplayRole).toString().toStdString();
    m_strGroupName = index.parent().data(Qt::DisplayRole).toString().toStdString();
}

void CLinkageAccessPoint::OnDoorActionBtnClicked()
{
    for (int action = OpenDoor; action <= AlwaysClose; ++action) {
        if (sender() == m_pDoorButtons[action])
            emit signalDoorActionClicked(action);
    }
}

void CLinkageAccessPoint::SetLinkageDoor(std::pair<std::string, std::string> door)
{
    m_strDoorGroupId = std::move(door.first);
    m_strDoorId = std::move(door.second);
    if (m_strDoorId.empty()) {
        m_pSelector->ResetSelection();
        return;
    }
    m_pEnableCheckBox->setChecked(true);
    m_pSelector->ResetSelection();
    const QModelIndex group = findItem(*m_pModel, {}, GroupIDRole, QString::fromStdString(m_strDoorGroupId));
    if (!group.isValid())
        return;
    const QModelIndex found = findItem(*m_pModel, group, CameraElementIDRole, QString::fromStdString(m_strDoorId));
    if (found.isValid()) {
        m_pSelector->SetCurrentModelIndex(found);
        takeDoor(found);
    }
}

// The door buttons show their text beside the icon, and the labels their text on one line, which may take more than
// the usual width once the skin's style has given them their padding and font.
void CLinkageAccessPoint::fitToButtons()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (QPushButton* button : m_pDoorButtons)
        button->setMinimumWidth(button->sizeHint().width());
    QLabel* const labels[] = {m_pEnableLabel, m_pAccessLabel, m_pDoorActionLabel};
    int labelWidth = kLabelSize.width();
    for (const QLabel* label : labels) {
        const QMargins margins = label->contentsMargins();
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin()
                              + margins.left() + margins.right();
        labelWidth = std::max(labelWidth, std::min(textWidth, kWidestLabel));
    }
    // One width for all, so that their right edges stay in line.
    for (QLabel* label : labels)
        label->setFixedWidth(labelWidth);
    // Before the first show the form's widgets count as hidden, and their changes reach no layout of their own accord.
    GetSetUpUiWidget()->updateGeometry();
    for (QLayout* layout : findChildren<QLayout*>())
        layout->invalidate();
    setFixedSize(sizeHint().expandedTo(kDialogSize));
}

// Fitted before the base dialog places the window, which must not change its size after that.
void CLinkageAccessPoint::setVisible(bool visible)
{
    if (visible) {
        ensurePolished();
        fitToButtons();
    }
    CBaseDialog::setVisible(visible);
}

void CLinkageAccessPoint::showEvent(QShowEvent* event)
{
    if (!m_pModalGuard)
        m_pModalGuard = std::make_unique<ScreenModelKit::CModalDialogRAII>();
    CBaseDialog::showEvent(event);
}

void CLinkageAccessPoint::hideEvent(QHideEvent* event)
{
    m_pModalGuard.reset();
    CBaseDialog::hideEvent(event);
}

void CLinkageAccessPoint::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select) {
        OnOKBtnClicked();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

} // namespace OvixPlayWindow
