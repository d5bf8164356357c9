// The sub-menu of the playback menu in which the operator chooses the resolution, bit rate and frame rate of a
// transcoded playback. It reports the codes of the three choices, which the device takes as they are.
#pragma once

#include <FeatureMatrix/PlayConvert.h>
#include <OvixGUIToolkit/menus/WidgetMenu.h>

#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

namespace Ui {
class CConvertPlaybackMenuWidgetUi;
}

namespace OvixPlayWindow {

class CConvertPlaybackMenuWidget : public OvixGUIToolkit::CWidgetMenu {
    Q_OBJECT

public:
    /// A text to show, and the code that stands for it.
    using Choice = QPair<QString, int>;

    explicit CConvertPlaybackMenuWidget(QWidget* parent);
    ~CConvertPlaybackMenuWidget() override;

    /// Offers a camera's own resolutions in place of the built-in ones. Codes that the menu has no text for are left
    /// out. A resolution whose bit rate the device takes as any number in a range gets a field instead of a list.
    void SetConvertResolutions(const QVector<FeatureMatrix::VideoResolutionEntryOfPlayConvert>& entries);

signals:
    void SignalStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);

public slots:
    void OnStartConvertPlayback();
    void OnResolutionChanged(int iIndex);

private:
    const std::unique_ptr<Ui::CConvertPlaybackMenuWidgetUi> m_ui;
    QMap<int, QString> m_mapBitrateName;
    QMap<int, QString> m_mapFrameRateName;
    QVector<Choice> m_vecResolution;
    QMap<Choice, QVector<Choice>> m_mapResolutionBitrate;
    QMap<Choice, QVector<Choice>> m_mapResolutionFrameRate;
};

} // namespace OvixPlayWindow
