// The sensor window of an IoT gateway camera: a table of the gateway's push-pull sensors with their state, read
// from the device every five seconds while the window shows, and a push and a pull button on each sensor.
#pragma once

#include "CameraModel.h"

#include <FeatureMatrix/IoTGateway.h>
#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

namespace Ui {
class CCameraControlClass;
}

class CCameraControlWnd : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPollInterval = 5000;

    explicit CCameraControlWnd(QWidget* parent = nullptr);
    ~CCameraControlWnd() override;

    /// Empties the table.
    void ClearSensorInfo();
    /// Asks the gateway for its sensors, all pages of them, and remembers it as the one that the window polls.
    /// Waits for the device.
    bool getSensorDetailInfo(const std::string& deviceId, FeatureMatrix::SensorDetailsInfoRes& sensors);
    /// Appends the rows.
    void UpdateSensorInfo(const QList<SensorRowInfo>& rows);
    /// One row for each sensor that the record lists.
    static QList<SensorRowInfo> RowsOf(const FeatureMatrix::SensorDetailsInfoRes& sensors);

    /// The sensor id as it goes into the request line: control characters, blanks, "&" and "#" are
    /// percent-encoded, so that no id can end the line, the target or the query.
    static std::string EncodedChildDevID(const std::string& childDevID);

    CCameraModel& Model() const { return *m_pModel; }
    QTimer& PollTimer() { return m_pollTimer; }

public slots:
    void onItemClicked(QModelIndex miIndex, OvixGUIToolkit::CItemDataRole enumType);
    void OnWaitSetPushPullControl(std::string strDeviceId, FeatureMatrix::PushPullControlParams struCap);
    void OnTimeOut();

private:
    static bool setPushPullControlParams(const std::string& deviceId,
                                         const FeatureMatrix::PushPullControlParams& params,
                                         const std::string& childDevID);
    static bool search(const std::string& deviceId, FeatureMatrix::SensorDetailsInfoRes& sensors);

    const std::unique_ptr<Ui::CCameraControlClass> m_pUi;
    CCameraModel* m_pModel;
    std::string m_strDeviceId;
    QTimer m_pollTimer;
};
