// The list of the PTZ panel's Pattern tab: one row for each pattern number that the camera supports, with buttons to
// play, record and clear the pattern.
#pragma once

#include <OvixGUIToolkit/model/StandardItemModel.h>
#include <OvixGUIToolkit/views/TableView.h>

#include <QPixmap>

namespace FeatureMatrix {
struct Pattern;
}

namespace OvixPlayWindow {

/// Keeps which row plays and which records, as the panel reports them after the camera accepted a command. It never
/// talks to the camera.
class CPatternTableModel : public OvixGUIToolkit::CStandardItemModel {
    Q_OBJECT

public:
    explicit CPatternTableModel(QObject* parent = nullptr);

    /// One row for each pattern number, from 1, when the camera supports patterns; no marks.
    void ResetPatterns(const FeatureMatrix::Pattern& capability);
    void AddPatternRow(unsigned patternNo);
    /// Marks the row of the index playing, or no row when running is false.
    void SetPatternRunning(const QModelIndex& index, bool running);
    /// Touches only the row of the operation cell at the index.
    void SetPatternRecording(const QModelIndex& index, bool recording);

    /// -1 for none.
    int PlayingRow() const { return m_playingRow; }
    int RecordingRow() const { return m_recordingRow; }

private:
    QPixmap m_play;
    QPixmap m_playDisabled;
    QPixmap m_stop;
    QPixmap m_stopDisabled;
    QPixmap m_record;
    QPixmap m_recordStop;
    QPixmap m_clear;
    QPixmap m_clearDisabled;
    int m_playingRow = -1;
    int m_recordingRow = -1;
};

/// Turns a click on a row's buttons into the command wanted. While a row records, its play and clear buttons do
/// nothing, and its record button stops the recording.
class CPatternTableView : public OvixGUIToolkit::CTableView {
    Q_OBJECT

public:
    explicit CPatternTableView(QWidget* parent = nullptr);

signals:
    void signalPlayControl(const QModelIndex& miIndex, bool bPlay);
    void signalRecordControl(const QModelIndex& miIndex, bool bRecord);
    void signalDeleteControl(const QModelIndex& miIndex);

public slots:
    void onItemClicked(const QModelIndex& miIndex, OvixGUIToolkit::CItemDataRole enumType);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace OvixPlayWindow
