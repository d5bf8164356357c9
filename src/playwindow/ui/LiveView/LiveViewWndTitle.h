// The line at the top of a play window: the camera's name and what its stream delivers.
#pragma once

#include <OvixGUIToolkit/dialogs/FancyTitle.h>

class QLabel;

namespace LiveCore {
struct StreamInfo;
}

class CLiveViewWndTitle : public OvixGUIToolkit::CFancyTitle {
    Q_OBJECT

public:
    explicit CLiveViewWndTitle(QWidget* parent);

    void SetTitleText(const QString& name);
    void ClearTitle();
    void SetStreamInfo(const LiveCore::StreamInfo& info, bool showStreamName, int streamType);
    void SetAnalyzeResultVisible(bool visible);

public slots:
    void onBtnClicked();

signals:
    void signalBtnClicked();

private:
    static QString streamName(int streamType);
    QLabel* createLabel(const char* name);

    QLabel* const m_pWndLabel;
    QLabel* const m_pDetailLabel;
    QLabel* const m_pAnalyzeResultLabel;
    QString m_frameRate;
};
