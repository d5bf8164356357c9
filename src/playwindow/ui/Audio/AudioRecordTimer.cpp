/*
 * Counts a recording's seconds with a repeating QTimer and shows them as minutes and seconds.
 * Reaching the limit only emits timeout(); the count runs on until Stop() is called, so ending the
 * recording is up to the receiver.
 */
#include "AudioRecordTimer.h"

#include "ui_AudioRecordTimer.h"

#include <QTimer>

namespace OvixPlayWindow {
namespace {

constexpr int kTickMs = 1000;
constexpr unsigned kSecondsPerMinute = 60;

} // namespace

AudioRecordTimer::AudioRecordTimer(QWidget* parent) : QWidget(parent), m_pForm(std::make_unique<Ui::AudioRecordTimer>())
{
    m_pForm->setupUi(this);
    hide();
}

AudioRecordTimer::~AudioRecordTimer()
{
    Stop();
}

void AudioRecordTimer::Start()
{
    // Made once and reused, so tick() is connected a single time however often a recording starts.
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        m_pTimer->setInterval(kTickMs);
        connect(m_pTimer, &QTimer::timeout, this, &AudioRecordTimer::tick);
    }
    m_uSeconds = 0;
    showTime();
    show();
    m_pTimer->start();
}

void AudioRecordTimer::Stop()
{
    hide();
    if (m_pTimer)
        m_pTimer->stop();
}

QString AudioRecordTimer::text() const
{
    return m_pForm->labelTime->text();
}

void AudioRecordTimer::tick()
{
    ++m_uSeconds;
    showTime();
    if (m_uSeconds >= kLimitSeconds)
        emit timeout();
}

void AudioRecordTimer::showTime()
{
    constexpr QChar kPad = QLatin1Char('0');
    // 65 seconds show as 01:05. Minutes do not roll over into hours, so the limit shows as 60:00.
    m_pForm->labelTime->setText(QStringLiteral("%1:%2")
                                    .arg(m_uSeconds / kSecondsPerMinute, 2, 10, kPad)
                                    .arg(m_uSeconds % kSecondsPerMinute, 2, 10, kPad));
}

} // namespace OvixPlayWindow
