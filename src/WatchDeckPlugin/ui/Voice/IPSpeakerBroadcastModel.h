// The groups of the site with their IP speakers, each row with a check box, behind the broadcast's target tree.
#pragma once

#include <ScreenModelKit/LogicModel.h>
#include <ovixzentor/IBroadcast.h>

#include <QMap>
#include <QVector>

#include <memory>
#include <string>
#include <vector>

namespace WatchDeckPlugin {

class CIPSpeakerBroadcastModel : public ScreenModelKit::CLogicModel {
    Q_OBJECT

public:
    /// The most speakers that one broadcast reaches.
    static constexpr int kMaxCheckedSpeakers = 200;

    explicit CIPSpeakerBroadcastModel(QObject* parent);
    ~CIPSpeakerBroadcastModel() override;

    void RefreshHeader();

    /// Every row answers a check state: 0 until one is written.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

    /// The checked speaker rows in tree order, whatever their groups' states. The host owns the elements.
    std::vector<ovixzentor::IBroadcast*> GetCheckedElements() const;
    void UncheckAllElements();
    QVector<std::string> GetCheckedElementIDs() const;
    void SetElementChecked(const std::string& elementGuid);
    void UncheckAll();
    /// Copies from the host of the checked speakers of the checked or partly checked groups.
    QVector<std::shared_ptr<ovixzentor::IElement>> GetCheckedElementCopies() const;
    QVector<std::shared_ptr<ovixzentor::IElement>> GetCheckedElementCopiesOfGroup(const std::string& groupGuid) const;
    QVector<std::shared_ptr<ovixzentor::IElement>> GetElementCopyOfIndex(const QModelIndex& index) const;
    bool GetCheckedGroupIDs(QVector<std::string>& groupGuids) const;
    void SetMaxCheckCount(const int& count);
    std::string GetNameByID(const std::string& guid) const;

private:
    void InitHeader();
    template <class Visit> void forEachElementRow(Visit visit) const;
    QVector<std::shared_ptr<ovixzentor::IElement>> copiesOf(const QModelIndex& group,
                                                            const std::string& groupGuid) const;

    QMap<int, QVariant> m_header;
};

} // namespace WatchDeckPlugin
