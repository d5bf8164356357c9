// The badge that counts the time of an audio input's recording and ends it after an hour.
#pragma once

#include <QWidget>

#include <memory>

class QTimer;

namespace Ui {
class AudioRecordTimer;
}

namespace OvixPlayWindow {

class AudioRecordTimer : public QWidget {
    Q_OBJECT

public:
    static constexpr unsigned kLimitSeconds = 3600;

    explicit AudioRecordTimer(QWidget* parent = nullptr);
    ~AudioRecordTimer() override;

    /// Counts from 0 and shows itself.
    void Start();
    void Stop();

    QString text() const;
    /// One second of the recording has passed; the badge's timer calls it.
    void tick();

signals:
    /// On every second from the limit on, until stopped.
    void timeout();

private:
    void showTime();

    const std::unique_ptr<Ui::AudioRecordTimer> m_pForm;
    QTimer* m_pTimer = nullptr;
    unsigned int m_uSeconds = 0;
};

} // namespace OvixPlayWindow
