// The icons at a play window's top right that say what it does besides showing live video.
#pragma once

#include <QFrame>

#include <map>

class QLabel;

class CStreamPlayStateBar : public QFrame {
    Q_OBJECT

public:
    // The kinds between TwoWayTalk and ManualRecord are recordings that have no icon.
    enum State : int { InstantPlayback = 0, SoundOpen = 1, TwoWayTalk = 2, ScheduleRecord = 3, ManualRecord = 8 };

    static constexpr int kHeight = 24;

    CStreamPlayStateBar(int margin, QWidget* parent, int topOffset);

    void AddState(State state);
    void RemoveState(State state);
    void ClearAllState();

    // Keeps this much room free to the right of the bar.
    void SetOffset(int offset);
    // The speed is a power of two: -2 stands for a quarter, 3 for eight times.
    void SetPlaybackSpeed(int speed);
    void AdjustPosition();
    void SetStateBarEnabled(bool enabled);

signals:
    void signalSizeChange();

private:
    QLabel* addLabel(const char* name, int width);
    QLabel* addIcon(const char* name, const char* picture);
    QLabel* labelOf(State state) const;
    void showIcon(QLabel& label);
    bool showsAnyLabel() const;
    void present(bool visible);

    const int m_margin;
    const int m_topOffset;
    int m_rightOffset = 0;
    bool m_bEnabled = true;

    QLabel* m_pLabRecordState = nullptr;
    QLabel* m_pLabTalkState = nullptr;
    QLabel* m_pLabVoiceState = nullptr;
    QLabel* m_pLabPlaybackState = nullptr;
    QLabel* m_pLabPlaybackSpeed = nullptr;
    // The pictures of the icons that have not been shown yet.
    std::map<const QLabel*, const char*> m_unloadedPictures;
};
