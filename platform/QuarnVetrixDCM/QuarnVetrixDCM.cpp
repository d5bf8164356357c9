/*
 * Keeps the open talks in one table for the whole process, under integer handles. Starting a talk
 * opens a voice session on the device and stores the device with the session's id; sending looks
 * both up by handle, and stopping takes them out of the table before it closes the session. A
 * failing call leaves its code in a variable of the calling thread.
 */
#include "QuarnVetrixDCM.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/Device.h>
#include <devices/DeviceRegistry.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

using Bedrock::Error::ErrorCode;

namespace {

constexpr int kFailed = -1;

// The shared pointer keeps the device object alive while the talk is in the table or in use by a
// call.
struct Talk {
    std::shared_ptr<devices::CDevice> device;
    int session = 0;
};

class CTalks {
public:
    int add(Talk talk)
    {
        const std::lock_guard lock(m_mutex);
        m_talks.emplace(m_next, std::move(talk));
        // Handles count up from 0 and an ended one is not handed out again, so a late call with it
        // finds no talk.
        return m_next++;
    }

    // Hands out a copy, so the caller works with the device after the table's lock is released.
    bool find(int handle, Talk& talk) const
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_talks.find(handle);
        if (found == m_talks.end())
            return false;
        talk = found->second;
        return true;
    }

    // Finding and erasing under one lock lets only one of two simultaneous stops get the talk and
    // close its session.
    bool take(int handle, Talk& talk)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_talks.find(handle);
        if (found == m_talks.end())
            return false;
        talk = std::move(found->second);
        m_talks.erase(found);
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::map<int, Talk> m_talks;
    int m_next = 0;
};

CTalks& talks()
{
    static CTalks instance;
    return instance;
}

// A successful call does not reset it, so it means something only after a failure.
thread_local int lastError = 0;

int fail(ErrorCode error)
{
    lastError = error.code;
    return kFailed;
}

std::string slotText(const char (&slot)[kVetrixChannelIdLength])
{
    // A slot filled to all 32 characters has no terminator, so the slot's size bounds the search
    // for one.
    return std::string(slot, strnlen(slot, sizeof slot));
}

} // namespace

int Vetrix_DCM_StartVoiceTalk(int userHandle, const tagVetrix_DCM_VOICE_TALK_PARAM* param)
{
    if (!param)
        return fail(Bedrock::Error::kInvalidParameter);
    auto device = devices::CDeviceRegistry::Instance()->findByLogin(userHandle);
    if (!device)
        return fail(Bedrock::Error::kNotLoggedIn);

    devices::VoiceSession session;
    session.route = devices::VoiceSession::Route::Speakers;
    session.voiceChannel = param->channel;
    session.level = param->level;
    session.sampleRate = param->sampleRate;
    session.audioType = param->audioType;
    for (const auto& slot : param->channelIds) {
        // Empty slots are passed over: with slots 0 and 2 filled, the session gets two IDs in that
        // order.
        if (std::string id = slotText(slot); !id.empty())
            session.channelIds.push_back(std::move(id));
    }
    if (const devices::Refusal refusal = devices::openVoiceSession(*device, session))
        return fail(*refusal);
    devices::speakersTalkOpened(*device, session.channelIds);
    return talks().add({std::move(device), session.id});
}

int Vetrix_DCM_SendVoiceData(int talkHandle, const tagVetrix_DCM_VOICE_SEND_DATA* frame)
{
    Talk talk;
    // A null data pointer is accepted only with a length of 0.
    if (!frame || (!frame->data && frame->length > 0))
        return fail(Bedrock::Error::kInvalidParameter);
    if (!talks().find(talkHandle, talk))
        return fail(Bedrock::Error::kInvalidParameter);
    if (const devices::Refusal refusal = devices::receiveVoice(*talk.device, talk.session, frame->data, frame->length))
        return fail(*refusal);
    return 1;
}

int Vetrix_DCM_StopVoice(int talkHandle)
{
    Talk talk;
    if (!talks().take(talkHandle, talk)) {
        fail(Bedrock::Error::kInvalidParameter);
        return 0;
    }
    devices::closeVoiceSession(*talk.device, talk.session);
    // The session is closed and the handle gone by now, so this failure tells of the device's
    // absence, and a second stop would find no talk.
    if (!talk.device->isOnline()) {
        fail(Bedrock::Error::kDeviceOffline);
        return 0;
    }
    return 1;
}

int Vetrix_DCM_GetLastError()
{
    return lastError;
}
