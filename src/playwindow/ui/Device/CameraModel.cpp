#include "CameraModel.h"

#include <OvixGUIToolkit/core/SharedIcon.h>

namespace {

using namespace OvixGUIToolkit;

constexpr int kColumnWidth = 92;
constexpr int kIconSize = 24;
constexpr Qt::Alignment kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

constexpr char kPullIcon[] = ":/OvixZentor/PTZ/Images/Public/Component/PTZ/Pull.svg";
constexpr char kPushIcon[] = ":/OvixZentor/PTZ/Images/Public/Component/PTZ/Push.svg";
constexpr char kDisabledIcon[] = ":/OvixZentor/PTZ/Images/Public/Component/PTZ/Pull_Dis.svg";

QPixmap icon(const char* path)
{
    return OvixGUIToolkit::SharedIcon(QString::fromLatin1(path)).pixmap(kIconSize, kIconSize);
}

} // namespace

CCameraModel::CCameraModel(QObject* parent)
    : CStandardItemModel(parent), m_pullIcon(icon(kPullIcon)), m_pushIcon(icon(kPushIcon)),
      m_pullDisabledIcon(icon(kDisabledIcon)), m_pushDisabledIcon(icon(kDisabledIcon))
{
    setColumnCount(ColumnCount);
    const QString headers[ColumnCount] = {tr("Ovix-Zentor_Client.TheSensor.msg"), tr("Status"), tr("Operation")};
    for (int column = 0; column < ColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, headers[column]);
        setHeaderData(column, Qt::Horizontal, static_cast<int>(kHeaderAlignment), Qt::TextAlignmentRole);
        setHeaderData(column, Qt::Horizontal, kColumnWidth, ColumnWidthRole);
    }
}

bool CCameraModel::IsSameRows(const QList<SensorRowInfo>& first, const QList<SensorRowInfo>& second)
{
    return first == second;
}

void CCameraModel::SetRows(const QList<SensorRowInfo>& rows)
{
    if (IsSameRows(rows, m_rows))
        return;
    RemoveAllRows();
    AddRows(rows);
}

void CCameraModel::RemoveAllRows()
{
    OnRemoveAllRows();
    m_rows.clear();
}

void CCameraModel::AddRows(const QList<SensorRowInfo>& rows)
{
    int position = 1;
    for (const SensorRowInfo& row : rows) {
        auto* name =
            new CStandardItem(row.strName.empty() ? tr("Ovix-Zentor_Client.TheSensor.msg") + QString::number(position)
                                                  : QString::fromStdString(row.strName));
        QString status;
        if (row.bOffline)
            status = tr("Offline");
        else if (row.nStatus != 0)
            status = tr("Ovix-Zentor_Client.5b864dec359c48ba9bebb7c80d5bf32f.name");
        else
            status = tr("Ovix-Zentor_Client.a1992aee4d7a407683462907d6b6e9f7.name");
        auto* state = new CStandardItem(status);

        auto* operation = new CStandardItem;
        operation->setData(row.bOffline ? m_pushDisabledIcon : m_pushIcon, ItemButton1IconRole);
        operation->setData(row.bOffline ? m_pullDisabledIcon : m_pullIcon, ItemButton2IconRole);
        operation->setData(tr("Ovix-Zentor_Client.489d030c23c84947bb3bb28f6e9168b0.button"), ItemButton1ToolTipRole);
        operation->setData(tr("Ovix-Zentor_Client.e0dc52c8f970418eb640c64918a47e03.button"), ItemButton2ToolTipRole);
        operation->setData(QString::fromStdString(row.strChildDevID), kChildDevIdRole);
        operation->SetEnabled(!row.bOffline);

        for (CStandardItem* item : {name, state, operation})
            item->setEditable(false);
        appendRow({name, state, operation});
        m_rows.append(row);
        ++position;
    }
}
