#include "TagFileModel.h"

#include <OvixGUIToolkit/core/FileSize.h>

#include <QDateTime>
#include <QPixmap>

namespace OvixPlayWindow {
namespace {

using namespace OvixGUIToolkit;

constexpr int kSizeDecimals = 2;

const char* const kEditIcon = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Edit.png";
const char* const kRemoveIcon = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Delete.png";
const char* const kLocateIcon = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Switch.png";

QStandardItem* iconCell(const char* icon)
{
    auto* cell = new CStandardItem;
    cell->setData(QPixmap(icon), ItemButton1IconRole);
    return cell;
}

} // namespace

CBaseTagFileModel::CBaseTagFileModel(const QList<unsigned int>& columnKinds, CSearchLabelFileController* tags,
                                     CAbstractSearchFileController* sizing, QObject* parent)
    : CBaseFileModel(columnKinds, parent), m_tags(tags), m_sizing(sizing)
{
    if (tags) {
        connect(tags, &CSearchLabelFileController::SignalSearchFileStart, this, &CBaseTagFileModel::OnRemoveAllRows);
        connect(tags, &CSearchLabelFileController::SignalSearchFileComplete, this,
                &CBaseTagFileModel::OnReLoadFileModel);
        connect(tags, &CSearchLabelFileController::SignalInsertLabelFile, this, &CBaseTagFileModel::OnInsertLabelFile);
        connect(tags, &CSearchLabelFileController::SignalDeleteLabelFile, this, &CBaseTagFileModel::OnDeleteLabelFile);
        connect(tags, &CSearchLabelFileController::SignalModifyLabelName, this, &CBaseTagFileModel::OnModifyLabelName);
    }
    OnReLoadFileModel();
}

void CBaseTagFileModel::OnInsertLabelFile(unsigned int index)
{
    if (!m_tags)
        return;
    std::vector<ReplayCore::CPlaybackFile*> files;
    m_tags->GetFiles(files);
    if (index >= files.size()) {
        // The tag is not among those held: the whole list is shown again.
        OnRemoveAllRows();
        for (unsigned int place = 0; place < files.size(); ++place)
            insertRow(static_cast<int>(place), rowFor(*files[place], place));
        return;
    }
    insertRow(static_cast<int>(index), rowFor(*files[index], index));
}

QList<QStandardItem*> CBaseTagFileModel::rowFor(const ReplayCore::CPlaybackFile& tag, unsigned int index) const
{
    const uint64_t size = m_sizing ? m_sizing->CalculateTotalSizeByTime(tag.GetFileBegTime(), tag.GetFileEndTime()) : 0;
    const QString number = QString::number(index + 1);
    QList<QStandardItem*> row;
    for (int column = 0; column < columnCount(); ++column) {
        QStandardItem* cell = nullptr;
        switch (headerData(column, Qt::Horizontal, ColumnKindRole).toUInt()) {
        case CheckIndexColumn:
            cell = new CStandardItem(number);
            cell->setCheckable(true);
            cell->setCheckState(Qt::Unchecked);
            cell->setData(QVariant::fromValue<quint64>(size), FileSizeRole);
            break;
        case IndexColumn:
            cell = new CStandardItem(number);
            break;
        case TagNameColumn:
            cell = new CStandardItem(QString::fromStdString(tag.GetFileName()));
            break;
        case TimeColumn:
            cell = new CStandardItem(
                QDateTime::fromSecsSinceEpoch(tag.GetFileBegTime(), Qt::LocalTime).toString("yyyy-MM-dd hh:mm:ss"));
            break;
        case SizeColumn:
            cell = new CStandardItem(GetFileSize(size, kSizeDecimals));
            break;
        case StatusColumn:
            cell = new CStandardItem(tr("Wait"));
            break;
        case EditColumn:
            cell = iconCell(kEditIcon);
            break;
        case RemoveColumn:
            cell = iconCell(kRemoveIcon);
            break;
        case LocationColumn:
            cell = iconCell(kLocateIcon);
            cell->setData(QVariant::fromValue<qint64>(tag.GetFileBegTime()), TagTimeRole);
            break;
        default:
            cell = new CStandardItem;
            break;
        }
        cell->setEditable(false);
        row.append(cell);
    }
    return row;
}

void CBaseTagFileModel::OnDeleteLabelFile(unsigned int index)
{
    removeRow(static_cast<int>(index));
}

void CBaseTagFileModel::OnModifyLabelName(unsigned int index, const std::string& name)
{
    const int column = GetColumnIndex(TagNameColumn);
    if (column < 0)
        return;
    setData(this->index(static_cast<int>(index), column), QString::fromStdString(name), Qt::EditRole);
}

void CBaseTagFileModel::OnReLoadFileModel()
{
    if (!m_tags)
        return;
    std::vector<ReplayCore::CPlaybackFile*> files;
    m_tags->GetFiles(files);
    for (unsigned int index = 0; index < files.size(); ++index)
        OnInsertLabelFile(index);
}

CEditTagFileModel::CEditTagFileModel(CSearchLabelFileController* tags, QObject* parent)
    : CBaseTagFileModel({IndexColumn, TagNameColumn, TimeColumn, EditColumn, RemoveColumn, LocationColumn}, tags,
                        nullptr, parent)
{
}

bool CEditTagFileModel::DeleteTag(unsigned int row)
{
    return tags() && tags()->DeleteLabelFile(row);
}

bool CEditTagFileModel::ModifyTag(unsigned int row, const std::string& name)
{
    return tags() && tags()->ModifyLabelFile(row, name);
}

} // namespace OvixPlayWindow
