/*
 * Switches a camera's audio detection on and off, reads whether it is on or linked to an alarm,
 * and starts a voice talk with a camera. Starting and stopping detection share switchDetection().
 * Failures come back as false, so a false from the two queries can mean either "no" or "could not
 * be read".
 */
#include "AlarmAudioDection.h"

#include <Bedrock/Logger.h>
#include <FeatureMatrix/JsonConfigApp.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/Voice/CameraVoiceTalkController.h>

#include <QDebug>

using FeatureMatrix::CAudioDectionCfg;
using FeatureMatrix::JsonConfigApp;

bool CAlarmAudioDection::IsAudioDetection(const ovixzentor::ICamera* camera) const
{
    if (!camera)
        return false;
    // The braces matter: with parentheses this line would declare a function that returns a
    // CAudioDectionCfg, not an object.
    CAudioDectionCfg config{std::string()};
    int error = 0;
    if (!JsonConfigApp::GetAudioDectioinCfg(config, error, camera->getUserID(0), m_iDetectionChannel)) {
        LOG_ERROR("GetAudioDectionCfg failed, [%d].", error);
        return false;
    }
    return config.bEnable;
}

bool CAlarmAudioDection::StartAudioDection(const ovixzentor::ICamera* camera, QWidget* /*parent*/, unsigned int channel,
                                           bool /*flag*/)
{
    return switchDetection(camera, true, channel);
}

bool CAlarmAudioDection::StopAudioDection(const ovixzentor::ICamera* camera, unsigned int channel)
{
    return switchDetection(camera, false, channel);
}

// Does the work of both calls above. The new state and the channel go to the setter as arguments
// of their own, not inside config.
bool CAlarmAudioDection::switchDetection(const ovixzentor::ICamera* camera, bool enable, unsigned int channel)
{
    if (!camera)
        return false;
    const CAudioDectionCfg config{std::string()};
    int error = 0;
    if (!JsonConfigApp::SetAudioDectioinCfg(config, error, camera->getUserID(0), enable, static_cast<int>(channel))) {
        LOG_ERROR("SetAudioDectionCfg failed, [%d].", error);
        return false;
    }
    qDebug() << "SetAudioDectionCfg Success!";
    return true;
}

bool CAlarmAudioDection::IsAlarmForAudioDection(int loginHandle) const
{
    FeatureMatrix::AlarmForAudioDection record{std::string()};
    // The order counts: bAlarmLinked is read only after the record was fetched, so a failed query
    // gives false.
    return FeatureMatrix::AlarmForAudioDection::GetAlarmForAudioDection(record, 0, loginHandle, 0)
           && record.bAlarmLinked;
}

bool CAlarmAudioDection::StartVoiceTalk(ovixzentor::ICamera* camera, QWidget* parent, bool flag)
{
    if (!camera)
        return false;
    // The pointer can be null; the && then ends the expression and the result is false, with no
    // talk started.
    CCameraVoiceTalkController* talk = CCameraVoiceTalkController::ExistingInstance();
    return talk && talk->StartVoiceTalk(camera, parent, std::string(), flag);
}
