// The table of an IoT gateway's push-pull sensors: name, state, and a push and a pull button on each row.
#pragma once

#include <OvixGUIToolkit/model/StandardItemModel.h>

#include <QList>
#include <QPixmap>

#include <cstdint>
#include <string>

struct SensorRowInfo {
    /// May be empty; the row then shows its position.
    std::string strName;
    uint32_t nStatus = 0;
    bool bOffline = false;
    /// How the gateway addresses the sensor in a push or pull.
    std::string strChildDevID;

    bool operator==(const SensorRowInfo& other) const
    {
        return strName == other.strName && bOffline == other.bOffline && nStatus == other.nStatus
               && strChildDevID == other.strChildDevID;
    }
};

class CCameraModel : public OvixGUIToolkit::CStandardItemModel {
    Q_OBJECT

public:
    enum Column : int { NameColumn = 0, StatusColumn = 1, OperationColumn = 2, ColumnCount = 3 };
    /// Where the operation cell keeps the sensor's child device id.
    static constexpr int kChildDevIdRole = Qt::UserRole + 1;

    explicit CCameraModel(QObject* parent = nullptr);

    /// Shows the list in place of the rows unless it equals the list shown last, which it then keeps.
    void SetRows(const QList<SensorRowInfo>& rows);
    /// Appends a row for each entry; an unnamed one is named by its position in this list. The stored list follows
    /// the rows, so that it always equals what the table shows.
    void AddRows(const QList<SensorRowInfo>& rows);
    void RemoveAllRows();
    static bool IsSameRows(const QList<SensorRowInfo>& first, const QList<SensorRowInfo>& second);

private:
    QList<SensorRowInfo> m_rows;
    QPixmap m_pullIcon;
    QPixmap m_pushIcon;
    QPixmap m_pullDisabledIcon;
    QPixmap m_pushDisabledIcon;
};
