/*
 * Extends the logic model with check states for each row and a checkable header, and answers what
 * is checked as host elements, IDs or fresh copies. The states live in the rows themselves, and
 * each query walks the two levels of groups and speakers anew. Queries fall into two kinds: some
 * look at the speaker rows alone, others also require the group row to be at least partly checked.
 * The header carries the check limit, which the tree view reads; the setters here do not enforce
 * it.
 */
#include "IPSpeakerBroadcastModel.h"

#include <OvixGUIToolkit/model/ItemDataRole.h>
#include <WatchDeckPlugin/logical/PluginContext.h>

namespace WatchDeckPlugin {
namespace {

using namespace ScreenModelKit;

LogicNodeParam speakerNodes()
{
    LogicNodeParam param;
    param.showElements = true;
    param.withSpeakers = true;
    return param;
}

int checkStateOf(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).toInt();
}

std::string textOf(const QModelIndex& index, int role)
{
    return index.data(role).toString().toStdString();
}

} // namespace

CIPSpeakerBroadcastModel::CIPSpeakerBroadcastModel(QObject* parent)
    : CLogicModel(CPluginContext::Instance()->GetGroupManager(), parent, speakerNodes())
{
    InitHeader();
}

CIPSpeakerBroadcastModel::~CIPSpeakerBroadcastModel() = default;

void CIPSpeakerBroadcastModel::InitHeader()
{
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::EditRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, OvixGUIToolkit::HeaderCheckBoxRole);
    setHeaderData(0, Qt::Horizontal, kMaxCheckedSpeakers, OvixGUIToolkit::CheckLimitRole);
}

// Also puts the limit back to kMaxCheckedSpeakers, so a value from SetMaxCheckCount() has to be
// set again afterwards.
void CIPSpeakerBroadcastModel::RefreshHeader()
{
    InitHeader();
}

QVariant CIPSpeakerBroadcastModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = CLogicModel::data(index, role);
    // Views draw a check box only for a valid value, so a row without a state answers Unchecked.
    // An invalid index still gets the base's answer.
    if (role == Qt::CheckStateRole && !value.isValid() && index.isValid())
        return int(Qt::Unchecked);
    return value;
}

QVariant CIPSpeakerBroadcastModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section != 0 || orientation != Qt::Horizontal)
        return {};
    // Display and edit role share one entry, so the caption written under EditRole is also what a
    // view shows.
    return m_header.value(role == Qt::DisplayRole ? int(Qt::EditRole) : role);
}

bool CIPSpeakerBroadcastModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (section != 0 || orientation != Qt::Horizontal)
        return false;
    m_header.insert(role == Qt::DisplayRole ? int(Qt::EditRole) : role, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

// Visits the direct children of the top-level rows, in tree order; the groups themselves and
// deeper levels are left out. The rows are not tested for their node type.
template <class Visit> void CIPSpeakerBroadcastModel::forEachElementRow(Visit visit) const
{
    for (int groupRow = 0, groups = rowCount(); groupRow < groups; ++groupRow) {
        const QModelIndex group = index(groupRow, 0);
        for (int row = 0, rows = rowCount(group); row < rows; ++row)
            visit(index(row, 0, group));
    }
}

std::vector<ovixzentor::IBroadcast*> CIPSpeakerBroadcastModel::GetCheckedElements() const
{
    std::vector<ovixzentor::IBroadcast*> checked;
    forEachElementRow([&](const QModelIndex& row) {
        if (checkStateOf(row) != Qt::Checked)
            return;
        auto* speaker =
            dynamic_cast<ovixzentor::IBroadcast*>(FindElementByElementID(textOf(row, ItemRole::CameraElementIDRole)));
        // An ID that finds no element, or one that is no IBroadcast, is dropped, so this list can
        // be shorter than that of GetCheckedElementIDs().
        if (speaker)
            checked.push_back(speaker);
    });
    return checked;
}

// Writes the speaker rows only; UncheckAll() writes the group rows as well.
void CIPSpeakerBroadcastModel::UncheckAllElements()
{
    forEachElementRow([this](const QModelIndex& row) { setData(row, int(Qt::Unchecked), Qt::CheckStateRole); });
}

QVector<std::string> CIPSpeakerBroadcastModel::GetCheckedElementIDs() const
{
    QVector<std::string> ids;
    forEachElementRow([&](const QModelIndex& row) {
        if (checkStateOf(row) == Qt::Checked)
            ids.push_back(textOf(row, ItemRole::CameraElementIDRole));
    });
    return ids;
}

// Adds to what is checked already. A speaker listed in several groups is checked in each of them,
// since the walk does not stop at the first match.
void CIPSpeakerBroadcastModel::SetElementChecked(const std::string& elementGuid)
{
    forEachElementRow([&](const QModelIndex& row) {
        if (textOf(row, ItemRole::CameraElementIDRole) == elementGuid)
            setData(row, int(Qt::Checked), Qt::CheckStateRole);
    });
}

void CIPSpeakerBroadcastModel::UncheckAll()
{
    for (int groupRow = 0, groups = rowCount(); groupRow < groups; ++groupRow) {
        const QModelIndex group = index(groupRow, 0);
        for (int row = 0, rows = rowCount(group); row < rows; ++row)
            setData(index(row, 0, group), int(Qt::Unchecked), Qt::CheckStateRole);
        setData(group, int(Qt::Unchecked), Qt::CheckStateRole);
    }
}

// The caller has made sure that there is a group manager. The copies are appended without a null
// test, so a user of the list has to make one, as GetNameByID() does.
QVector<std::shared_ptr<ovixzentor::IElement>> CIPSpeakerBroadcastModel::copiesOf(const QModelIndex& group,
                                                                                  const std::string& groupGuid) const
{
    QVector<std::shared_ptr<ovixzentor::IElement>> copies;
    const auto groupManager = CPluginContext::Instance()->GetGroupManager();
    for (int row = 0, rows = rowCount(group); row < rows; ++row) {
        const QModelIndex element = index(row, 0, group);
        if (checkStateOf(element) != Qt::Unchecked && nodeTypeOf(element) == NodeType::ElementNode)
            copies.push_back(
                groupManager->CreateElementCopy(groupGuid, textOf(element, ItemRole::CameraElementIDRole)));
    }
    return copies;
}

// Both levels count: a partly checked group (state 1) with two of five speakers checked gives two
// copies, while a checked speaker under an unchecked group gives none. GetCheckedElements() would
// include that last one.
QVector<std::shared_ptr<ovixzentor::IElement>> CIPSpeakerBroadcastModel::GetCheckedElementCopies() const
{
    QVector<std::shared_ptr<ovixzentor::IElement>> copies;
    if (!CPluginContext::Instance()->GetGroupManager())
        return copies;
    for (int groupRow = 0, groups = rowCount(); groupRow < groups; ++groupRow) {
        const QModelIndex group = index(groupRow, 0);
        if (checkStateOf(group) != Qt::Unchecked && nodeTypeOf(group) == NodeType::GroupNode)
            copies += copiesOf(group, textOf(group, ItemRole::GroupIDRole));
    }
    return copies;
}

QVector<std::shared_ptr<ovixzentor::IElement>>
CIPSpeakerBroadcastModel::GetCheckedElementCopiesOfGroup(const std::string& groupGuid) const
{
    QVector<std::shared_ptr<ovixzentor::IElement>> copies;
    if (!CPluginContext::Instance()->GetGroupManager())
        return copies;
    for (int groupRow = 0, groups = rowCount(); groupRow < groups; ++groupRow) {
        const QModelIndex group = index(groupRow, 0);
        if (checkStateOf(group) != Qt::Unchecked && textOf(group, ItemRole::GroupIDRole) == groupGuid)
            copies += copiesOf(group, groupGuid);
    }
    return copies;
}

// Gives one copy for a speaker row, whatever its check state, and an empty list for a group, a row
// with children or an invalid index. The group's GUID is read from the speaker's own row.
QVector<std::shared_ptr<ovixzentor::IElement>>
CIPSpeakerBroadcastModel::GetElementCopyOfIndex(const QModelIndex& index) const
{
    const auto groupManager = CPluginContext::Instance()->GetGroupManager();
    if (!groupManager || !index.parent().isValid() || rowCount(index) > 0 || nodeTypeOf(index) != NodeType::ElementNode)
        return {};
    return {groupManager->CreateElementCopy(textOf(index, ItemRole::GroupIDRole),
                                            textOf(index, ItemRole::CameraElementIDRole))};
}

bool CIPSpeakerBroadcastModel::GetCheckedGroupIDs(QVector<std::string>& groupGuids) const
{
    // Earlier contents are dropped. The return value is true even when no group is checked, so
    // callers have to look at the list.
    groupGuids.clear();
    for (int groupRow = 0, groups = rowCount(); groupRow < groups; ++groupRow) {
        const QModelIndex group = index(groupRow, 0);
        if (nodeTypeOf(group) == NodeType::GroupNode && checkStateOf(group) != Qt::Unchecked)
            groupGuids.push_back(textOf(group, ItemRole::GroupIDRole));
    }
    return true;
}

void CIPSpeakerBroadcastModel::SetMaxCheckCount(const int& count)
{
    setHeaderData(0, Qt::Horizontal, count, OvixGUIToolkit::CheckLimitRole);
}

// Finds only what is checked; any other GUID gives an empty string. Checked speakers are searched
// first, so a group's GUID is answered through the first of its checked speakers, with that
// element's getLocalName(). Only a group without such a copy reaches the second search. Each call
// makes new copies of all checked speakers, which costs more the more are checked.
std::string CIPSpeakerBroadcastModel::GetNameByID(const std::string& guid) const
{
    for (const auto& element : GetCheckedElementCopies()) {
        if (!element)
            continue;
        if (element->getElementGUID() == guid)
            return element->getName();
        if (element->getGroupGUID() == guid)
            return element->getLocalName();
    }
    QVector<std::string> groupGuids;
    GetCheckedGroupIDs(groupGuids);
    const auto groupManager = CPluginContext::Instance()->GetGroupManager();
    for (const std::string& groupGuid : groupGuids) {
        if (groupGuid == guid && groupManager) {
            const auto group = groupManager->CreateGroupCopy(guid);
            return group ? group->getName() : std::string();
        }
    }
    return {};
}

} // namespace WatchDeckPlugin
