// The small bar of a running broadcast to IP speakers: its talk time and a button that opens the panel. It can be
// dragged anywhere over the page.
#pragma once

#include <QPoint>
#include <QWidget>

#include <memory>

namespace Ui {
class CIPSpeakerVTSimplifyWidget;
}

namespace WatchDeckPlugin {

class CIPSpeakerVTSimplifyWidget : public QWidget {
    Q_OBJECT

public:
    explicit CIPSpeakerVTSimplifyWidget(QWidget* parent);
    ~CIPSpeakerVTSimplifyWidget() override;

    void SetTalkTime(const QString& text, bool reset);
    QString talkTime() const;

signals:
    void signalClickedExpand();

public slots:
    /// Counts every tick, whatever the speakers do.
    void onSetVoiceTalkTime();
    void onBtnClickedExpand();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::CIPSpeakerVTSimplifyWidget> m_ui;
    int m_talkSeconds = 0;
    /// The cursor's global position minus the bar's, at the last left press.
    QPoint m_pressOffset;
    /// Where that press was on the screen: a release there is a click.
    QPoint m_pressGlobal;
    bool m_pressed = false;
};

} // namespace WatchDeckPlugin
