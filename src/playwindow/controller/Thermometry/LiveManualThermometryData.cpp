/*
 * Keeps one window's manual temperature rules in step with a camera. Records arrive on the
 * stream's thread, gather in m_pending and m_shapes, and replace the current list once a record
 * carries the end-of-batch marker; two signals then hand out copies. Requests to add or delete
 * rules go from the GUI thread straight to the device, and a new rule enters the list only when
 * the stream brings it back. The picture size has to be set first, because it scales points in
 * both directions. Requests that are refused set Bedrock's last error.
 */
#include "LiveManualThermometryData.h"

#include <Bedrock/Error.h>
#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <FeatureMatrix/JsonConfigApp.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <ovixzentor/ICamera.h>
#include <utility_kit/SDKError.h>

#include <cmath>
#include <cstring>

namespace {

constexpr uint8_t kEndOfBatch = 2;
constexpr uint8_t kNoRule = 0;
constexpr int kPointType = 2;
constexpr int kFrameType = 3;
// Rule coordinates are fractions of the picture, so this is about 0.02 pixels at a width of 1920.
constexpr float kNothing = 1e-5F;

bool isNothing(float value)
{
    return std::fabs(value) <= kNothing;
}

// Both coordinates have to be near zero: (0, 0.5), on the left edge, still counts as a real point.
bool atOrigin(const QKIT_POINT& point)
{
    return isNothing(point.fX) && isNothing(point.fY);
}

// The stream's request leaves the rule id at 0, while a deletion passes the id of its rule.
// Zeroing the structure first keeps stray stack bytes out of the fields that are not set here.
QDEV_MANUALTHERM_COND conditionFor(const ovixzentor::ICamera& camera, uint8_t ruleId = kNoRule)
{
    QDEV_MANUALTHERM_COND condition;
    std::memset(&condition, 0, sizeof condition);
    condition.size = sizeof condition;
    condition.channel = camera.getChannelNo();
    condition.ruleId = ruleId;
    return condition;
}

int loginOf(const ovixzentor::ICamera& camera)
{
    return camera.getUserID(0);
}

} // namespace

CLiveManualThermometryData::CLiveManualThermometryData()
{
    std::memset(&m_current, 0, sizeof m_current);
    // Signals leave from the stream's thread, and a queued connection can only carry argument
    // types that Qt's metatype system knows.
    qRegisterMetaType<QMap<int, CLiveManualThermometryData::LiveManualStruct>>(
        "QMap<int, CLiveManualThermometryData::LiveManualStruct>");
    qRegisterMetaType<std::vector<QKIT_MANUAL_THERMOMETRY>>("vector<QKIT_MANUAL_THERMOMETRY>");
}

CLiveManualThermometryData::~CLiveManualThermometryData()
{
    // The stream holds a raw pointer to this object as its user data, so it has to be stopped
    // before the object goes.
    if (m_iHandle >= 0)
        QDEV_StopRemoteConfig(m_iHandle);
}

void CLiveManualThermometryData::SetPictureSize(int width, int height)
{
    const std::lock_guard lock(m_mutex);
    m_width = width;
    m_height = height;
}

bool CLiveManualThermometryData::StartCallBack(ovixzentor::ICamera* camera)
{
    if (!camera)
        return false;
    // One object holds one handle, so an earlier stream is closed before its handle is
    // overwritten. This happens even if the new camera then turns out to have no stream; a null
    // camera, by contrast, leaves the running one alone.
    StopCallBack();
    // Every live view asks for the stream; a camera that measures no temperatures has none, and its refusal would
    // read as a failure in the log.
    if (!camera->getAbility().manualThermometry) {
        LOG_DEBUG("No manual thermometry for camera [%s].", camera->getGUID().c_str());
        return false;
    }
    const QDEV_MANUALTHERM_COND condition = conditionFor(*camera);
    m_iHandle = QDEV_StartRemoteConfig(loginOf(*camera), QDEV_GET_MANUALTHERM_INFO, &condition, sizeof condition,
                                       &CLiveManualThermometryData::StreamCallback, this);
    // Any handle from 0 up is an open stream. A negative result stays in m_iHandle and reads as
    // closed, so StopCallBack and the destructor then do nothing.
    if (m_iHandle >= 0)
        return true;
    // Both readings of the SDK's error come before the logging, since a further SDK call in
    // between could replace it.
    const int lastError = static_cast<int>(QDEV_GetLastError());
    const Bedrock::Error::ErrorCode error = sdkError();
    LOG_ERROR("QDEV_StartRemoteConfig failed, [%d]-[%d].", error.module, error.code);
    failed(error, lastError);
    return false;
}

bool CLiveManualThermometryData::StopCallBack()
{
    if (m_iHandle < 0)
        return false;
    QDEV_StopRemoteConfig(m_iHandle);
    m_iHandle = kNoStream;
    return true;
}

// Empties only the finished list. A batch that is still being gathered goes on and replaces the
// list when it ends.
bool CLiveManualThermometryData::ClearManualTherData()
{
    const std::lock_guard lock(m_mutex);
    m_rules.clear();
    return true;
}

std::vector<QKIT_MANUAL_THERMOMETRY> CLiveManualThermometryData::RuleRecords() const
{
    const std::lock_guard lock(m_mutex);
    return m_rules;
}

void CLiveManualThermometryData::StreamCallback(uint32_t /*type*/, void* data, uint32_t length, void* user)
{
    // A block of any other size is not one whole record and is dropped, so the copy below neither
    // reads past the block nor leaves part of the record unset.
    if (!user || !data || length != sizeof(QKIT_MANUAL_THERMOMETRY))
        return;
    QKIT_MANUAL_THERMOMETRY record;
    std::memcpy(&record, data, sizeof record);
    static_cast<CLiveManualThermometryData*>(user)->onRecord(record);
}

void CLiveManualThermometryData::onRecord(const QKIT_MANUAL_THERMOMETRY& record)
{
    std::unique_lock lock(m_mutex);
    m_current = record;
    // Rule id 0 stands for no rules at all: the list is emptied and listeners get an empty one.
    // The end marker of such a record is not looked at.
    if (record.byRuleID == kNoRule) {
        m_rules.clear();
        lock.unlock();
        emit SignalManualThermometryData({});
        return;
    }
    // A point at the origin is a record without a rule. It is left out, but it may still end its batch, whose
    // records would otherwise never be handed on.
    const bool noPoint = record.byRuleType == QKIT_MANUAL_THERMOMETRY::PointRule && atOrigin(record.struPoint);
    if (!noPoint) {
        // A record whose type has no outline, or whose points all lie at the origin, gets no shape
        // but still joins the list. Shapes are keyed by rule id, so a second record with the same
        // id replaces the shape of the first.
        const QPolygon shape = shapeOf(record);
        if (!shape.isEmpty())
            m_shapes.insert(record.byRuleID, {record, shape});
        m_pending.push_back(record);
    }
    if (record.byBatchMarker != kEndOfBatch)
        return;
    // The exchange takes the batch and leaves both collections empty for the next one. If records
    // 1, 2 and 3 arrive and only 3 has the marker, nothing is sent for 1 and 2, and then all three
    // go out together.
    const QMap<int, LiveManualStruct> shapes = std::exchange(m_shapes, {});
    m_rules = std::exchange(m_pending, {});
    // A copy, because ClearManualTherData may change m_rules on the GUI thread as soon as the lock
    // is released.
    const std::vector<QKIT_MANUAL_THERMOMETRY> rules = m_rules;
    // Released before the signals: a directly connected slot that calls RuleRecords would
    // otherwise wait for a lock that its own thread holds.
    lock.unlock();
    emit SignalManualThermometryRect(shapes);
    emit SignalManualThermometryData(rules);
}

// Reads the picture size without locking, so the caller must hold m_mutex. The cast cuts off
// fractions: at a width of 704, 0.333 gives 234.4 and so pixel 234.
QPoint CLiveManualThermometryData::toPixels(float x, float y) const
{
    return {static_cast<int>(static_cast<float>(m_width) * x), static_cast<int>(static_cast<float>(m_height) * y)};
}

QPolygon CLiveManualThermometryData::shapeOf(const QKIT_MANUAL_THERMOMETRY& record) const
{
    QPolygon shape;
    switch (record.byRuleType) {
    case QKIT_MANUAL_THERMOMETRY::PointRule:
        shape << toPixels(record.struPoint.fX, record.struPoint.fY);
        break;
    case QKIT_MANUAL_THERMOMETRY::RegionRule:
    case QKIT_MANUAL_THERMOMETRY::LineRule: {
        // The count comes from the device and is cut to the size of the array before it serves as
        // a loop bound.
        const uint32_t points = std::min<uint32_t>(record.dwPointNum, QKIT_MANUAL_THERMOMETRY::kMaxPoints);
        for (uint32_t i = 0; i < points; ++i) {
            // Points at the origin are left out, so the outline can have fewer points than the
            // record counts.
            if (!atOrigin(record.struPoints[i]))
                shape << toPixels(record.struPoints[i].fX, record.struPoints[i].fY);
        }
        break;
    }
    default:
        break;
    }
    return shape;
}

bool CLiveManualThermometryData::SetManualThermometryData(float x1, float y1, float x2, float y2, int type,
                                                          ovixzentor::ICamera* camera)
{
    int width = 0;
    int height = 0;
    {
        // Width and height are copied together under the lock, so that both belong to the same
        // size, and the request below runs without holding up the stream's thread.
        const std::lock_guard lock(m_mutex);
        width = m_width;
        height = m_height;
    }
    // The size is 0 by 0 until SetPictureSize is called; going on would divide by zero.
    if (!camera || width == 0 || height == 0)
        return false;
    const auto fx = [width](float x) { return x / static_cast<float>(width); };
    const auto fy = [height](float y) { return y / static_cast<float>(height); };
    PointList points;
    // A frame's corners go round in order, so that the outline does not cross itself. In an 800 by
    // 600 picture, (200, 150) and (600, 450) become (0.25, 0.25), (0.75, 0.25), (0.75, 0.75) and
    // (0.25, 0.75). Any other type leaves the list empty, which SetManualThermometryPoint refuses.
    if (type == kPointType)
        points = {{fx(x1), fy(y1)}};
    else if (type == kFrameType)
        points = {{fx(x1), fy(y1)}, {fx(x2), fy(y1)}, {fx(x2), fy(y2)}, {fx(x1), fy(y2)}};
    return SetManualThermometryPoint(camera, points);
}

bool CLiveManualThermometryData::SetManualThermometryPoint(ovixzentor::ICamera* camera, const PointList& points)
{
    if (!camera || points.empty())
        return false;
    if (points.size() > 1)
        return setAreaRule(*camera, points);
    FeatureMatrix::JsonStatus status;
    FeatureMatrix::ManualClickThermometry rule;
    rule.points.push_back({points.front().fX, points.front().fY});
    unsigned int error = 0;
    if (FeatureMatrix::JsonConfigApp::SetMaunalClickThermomtry(status, rule, error, loginOf(*camera),
                                                               camera->getChannelNo()))
        return true;
    // The document's answer is the device's own code, not the SDK's last error.
    const Bedrock::Error::ErrorCode pair{Bedrock::Error::kDeviceModule, static_cast<int>(error)};
    LOG_ERROR("SetMaunalClickThermomtry failed, [%d]-[%d].", pair.module, pair.code);
    failed(pair, static_cast<int>(error));
    return false;
}

// A click has a request of its own. A rule of more points is written as a whole record, whose id 0 leaves the
// choice of its id to the device, as it does for a click.
bool CLiveManualThermometryData::setAreaRule(ovixzentor::ICamera& camera, const PointList& points)
{
    QKIT_MANUAL_THERMOMETRY record;
    std::memset(&record, 0, sizeof record);
    record.dwSize = sizeof record;
    record.dwChannel = static_cast<uint32_t>(camera.getChannelNo());
    record.byEnable = 1;
    record.byRuleType = QKIT_MANUAL_THERMOMETRY::RegionRule;
    for (const QKIT_POINT& point : points) {
        // dwPointNum starts at 0 from the memset and is both the count and the next free index.
        // Points beyond the room of the record are dropped.
        if (record.dwPointNum < QKIT_MANUAL_THERMOMETRY::kMaxPoints)
            record.struPoints[record.dwPointNum++] = point;
    }
    // The block holds only pointers, so the channel and the record must stay alive until the call
    // returns.
    const int32_t channel = camera.getChannelNo();
    QDEV_STD_CONFIG block;
    std::memset(&block, 0, sizeof block);
    block.lpCondBuffer = &channel;
    block.dwCondSize = sizeof channel;
    block.lpInBuffer = &record;
    block.dwInSize = sizeof record;
    if (QDEV_SetSTDConfig(loginOf(camera), QDEV_SET_MANUALTHERM, &block))
        return true;
    const int lastError = static_cast<int>(QDEV_GetLastError());
    const Bedrock::Error::ErrorCode error = sdkError();
    LOG_ERROR("QDEV_SetSTDConfig failed, [%d]-[%d].", error.module, error.code);
    failed(error, lastError);
    return false;
}

bool CLiveManualThermometryData::DeleteManualTherData(ovixzentor::ICamera* camera, int ruleId)
{
    if (!camera)
        return false;
    // Listeners hear of the id before the request goes out, whatever the device then answers. The
    // list itself is not changed here; the next batch brings it up to date.
    emit SignalManualThermometryCancelID(ruleId);
    const QDEV_MANUALTHERM_COND condition = conditionFor(*camera, static_cast<uint8_t>(ruleId));
    QDEV_STD_CONFIG block;
    std::memset(&block, 0, sizeof block);
    block.lpCondBuffer = &condition;
    block.dwCondSize = sizeof condition;
    if (!QDEV_STDControl(loginOf(*camera), QDEV_DELETE_MANUALTHERM_RULE, &block)) {
        const int lastError = static_cast<int>(QDEV_GetLastError());
        const Bedrock::Error::ErrorCode error = sdkError();
        LOG_ERROR("QDEV_STDControl failed, [%d]-[%d].", error.module, error.code);
        failed(error, lastError);
        return false;
    }
    LOG_DEBUG("The manual thermometry rule [%d] is deleted.", ruleId);
    return true;
}

bool CLiveManualThermometryData::DeleteAllManualTherData(ovixzentor::ICamera* camera)
{
    if (!camera)
        return false;
    // Works on a copy, so the lock is not held during the requests and the stream may replace the
    // list meanwhile.
    const std::vector<QKIT_MANUAL_THERMOMETRY> rules = RuleRecords();
    const int32_t channel = camera->getChannelNo();
    // Each rule is written back whole with its enable flag off. The first refusal ends the loop:
    // rules before it are already switched off, and the list is kept. With no rules, no request is
    // sent and the result is true.
    for (QKIT_MANUAL_THERMOMETRY record : rules) {
        record.byEnable = 0;
        record.dwSize = sizeof record;
        QDEV_STD_CONFIG block;
        std::memset(&block, 0, sizeof block);
        block.lpCondBuffer = &channel;
        block.dwCondSize = sizeof channel;
        block.lpInBuffer = &record;
        block.dwInSize = sizeof record;
        if (!QDEV_SetSTDConfig(loginOf(*camera), QDEV_SET_MANUALTHERM, &block)) {
            const Bedrock::Error::ErrorCode error = sdkError();
            LOG_ERROR("QDEV_SetSTDConfig failed, [%d]-[%d].", error.module, error.code);
            failed(error, m_iLastError);
            return false;
        }
    }
    ClearManualTherData();
    return true;
}

Bedrock::Error::ErrorCode CLiveManualThermometryData::sdkError()
{
    int module = 0;
    int code = 0;
    utility_kit::getLastSDKError(module, code, true);
    return {module, code};
}

// The pair goes to Bedrock for whoever shows the error, while the bare code is kept for
// GetLastError.
void CLiveManualThermometryData::failed(Bedrock::Error::ErrorCode error, int lastErrorCode)
{
    Bedrock::Error::SetLastError(error);
    m_iLastError = lastErrorCode;
}
