// The level of an audio input's sound, as a wave of bars that scrolls in from the left.
#pragma once

#include <QWidget>

#include <deque>

namespace OvixPlayWindow {

class CAudioWaveWidget : public QWidget {
    Q_OBJECT

public:
    /// A bar every three pixels, over seven eighths of the width.
    static constexpr int kBarSpacing = 3;

    explicit CAudioWaveWidget(QWidget* parent = nullptr);

    void ClearWave();
    int capacity() const { return m_iCapacity; }
    const std::deque<float>& samples() const { return m_samples; }

    void onDbCallBack(float fValue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void measure();

    std::deque<float> m_samples;
    int m_iCapacity = 0;
    int m_iCentre = 0;
};

} // namespace OvixPlayWindow
