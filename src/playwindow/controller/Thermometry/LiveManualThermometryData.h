// The manual thermometry rules of one play window's camera: sends a point that the operator clicks as a new rule,
// deletes rules, and turns the device's stream of rule records into shapes in the picture's pixels and a list of
// the measured records, which it hands on by signals after each complete batch.
#pragma once

#include <Bedrock/Error.h>
#include <QuarnNetSDK/ManualThermometry.h>

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPolygon>

#include <mutex>
#include <vector>

namespace ovixzentor {
class ICamera;
}

/// For the GUI thread, apart from the stream's callback. Its signals leave from the stream's thread, so the
/// window's connections take copies across.
class CLiveManualThermometryData : public QObject {
    Q_OBJECT

public:
    static constexpr int kNoStream = -1;

    struct LiveManualStruct {
        QKIT_MANUAL_THERMOMETRY record;
        QPolygon shape;
    };

    /// Points of a rule, in fractions of the picture.
    using PointList = std::vector<QKIT_POINT>;

    CLiveManualThermometryData();
    ~CLiveManualThermometryData() override;

    void SetPictureSize(int width, int height);
    bool StartCallBack(ovixzentor::ICamera* camera);
    bool StopCallBack();
    bool IsStreamOpen() const { return m_iHandle >= 0; }
    bool ClearManualTherData();
    /// Type 2 is a point at (x1, y1), type 3 a frame between the two corners, in the picture's pixels.
    bool SetManualThermometryData(float x1, float y1, float x2, float y2, int type, ovixzentor::ICamera* camera);
    bool SetManualThermometryPoint(ovixzentor::ICamera* camera, const PointList& points);
    bool DeleteManualTherData(ovixzentor::ICamera* camera, int ruleId);
    bool DeleteAllManualTherData(ovixzentor::ICamera* camera);
    /// The device's code of the last failure.
    int GetLastError() const { return m_iLastError; }
    /// The records of the last complete batch.
    std::vector<QKIT_MANUAL_THERMOMETRY> RuleRecords() const;

    /// The stream's callback; `user` is the object.
    static void StreamCallback(uint32_t type, void* data, uint32_t length, void* user);

signals:
    void SignalManualThermometryRect(QMap<int, CLiveManualThermometryData::LiveManualStruct> m_mapLiveManualStruct);
    void SignalManualThermometryData(std::vector<QKIT_MANUAL_THERMOMETRY> vcManualThermometryData);
    void SignalManualThermometryCancelID(int iRuleID);

private:
    void onRecord(const QKIT_MANUAL_THERMOMETRY& record);
    QPolygon shapeOf(const QKIT_MANUAL_THERMOMETRY& record) const;
    QPoint toPixels(float x, float y) const;
    bool setAreaRule(ovixzentor::ICamera& camera, const PointList& points);
    /// Reads the SDK's last error; straight after the call that failed.
    static Bedrock::Error::ErrorCode sdkError();
    void failed(Bedrock::Error::ErrorCode error, int lastErrorCode);

    // Guards what the stream's thread and the GUI thread both touch: all but the handle and the last error.
    mutable std::mutex m_mutex;
    QKIT_MANUAL_THERMOMETRY m_current;
    std::vector<QKIT_MANUAL_THERMOMETRY> m_rules;
    std::vector<QKIT_MANUAL_THERMOMETRY> m_pending;
    int m_iHandle = kNoStream;
    int m_width = 0;
    int m_height = 0;
    QMap<int, LiveManualStruct> m_shapes;
    int m_iLastError = 0;
};

Q_DECLARE_METATYPE(QKIT_MANUAL_THERMOMETRY)
Q_DECLARE_METATYPE(std::vector<QKIT_MANUAL_THERMOMETRY>)
Q_DECLARE_METATYPE(CLiveManualThermometryData::LiveManualStruct)
