// The Preset tab of the PTZ panel: the camera's presets as a table of number, name and buttons, and calling, saving,
// renaming and clearing them, for a device, a consumer-cloud device or the window's fisheye view.
#pragma once

#include <playwindow/controller/PTZ/PTZRecords.h>
#include <playwindow/ui/PTZ/PTZPanelPart.h>

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QModelIndex>
#include <QPoint>

#include <array>
#include <vector>

class QToolButton;

namespace OvixGUIToolkit {
class CTableWidget;
}

/// The names come from the host's record of the camera, or from the device's own preset records when it keeps
/// names. Saves, clears and calls are sent at once; a read of all presets runs on the controller's worker, and the
/// panel is disabled until its answer.
class CPtzPresets : public CPTZPanelPart {
    Q_OBJECT

public:
    struct Buttons {
        QToolButton* run;
        QToolButton* add;
        QToolButton* edit;
        QToolButton* remove;
    };

    CPtzPresets(CPTZControlWnd& panel, OvixGUIToolkit::CTableWidget& table, const Buttons& buttons);

    OvixGUIToolkit::CTableWidget& Table() const { return m_table; }
    int PresetCount() const { return m_iPresetCount; }
    const std::vector<LiveCore::FishEyePresetInfo>& FishEyePresets() const { return m_vecFishEyePresets; }

    void OnLeavingCamera() override;
    void OnExpandedChanged(bool expanded) override;
    void OnFishEyeModeChanged(bool on) override;
    void OnPanelStateSync(int kind, int value) override;
    void OnSetTablesDefault() override;
    bool CallPreset(int presetNumber) override;
    void OnGetAllDevicePresetFinish(ovixzentor::ICamera* camera, Error error,
                                    const std::shared_ptr<QDEV_PRESET_NAME>& presets) override
    {
        onGetAllDevicePresetFinish(camera, error, presets);
    }
    void OnGetAllFishEyePresetFinish(ovixzentor::ICamera* camera, Error error,
                                     const std::vector<LiveCore::FishEyePresetInfo>& presets) override
    {
        onGetAllFishEyePresetFinish(camera, error, presets);
    }

    /// The play window kept its present fisheye view as this preset.
    void SetFishEyePreset(const LiveCore::FishEyePresetInfo& info);

public slots:
    void OnUpdateTable();
    void onPresetTableClicked(const QModelIndex& miIndex, OvixGUIToolkit::CItemDataRole enumTypeRole);
    void OnDoubleClickedPreset(const QModelIndex& miIndex);
    void OnClickBtnPresetRun();
    void OnClickBtnPresetAdd();
    void OnClickBtnPresetEdit();
    void OnClickBtnPresetRemove();
    void OnAddPreset(QString strPresetName, int iPresert, QPoint Editpoint);
    void OnSavePresetData(QString strPresetName, int iPresert, QPoint Editpoint);
    void OnAddFishEyePreset(QString strPresetName, int iPresert, QPoint Editpoint);
    void onGetAllDevicePresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                    std::shared_ptr<QDEV_PRESET_NAME> pPresets);
    void onGetAllFishEyePresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                     std::vector<LiveCore::FishEyePresetInfo> vsFishEye);

private:
    void InitPresetTable();
    void SetPresetButtonTips(const Buttons& buttons);
    /// The name that the host keeps for the preset, or its default name when there is none or only that is asked.
    QString GetPresetDisplayName(int presetNo, bool defaultOnly);
    void ShowAddFishEyePresetDlg();
    bool cameraUsable() const;
    bool controlAllowed() const;
    bool isLumo() const;
    const FeatureMatrix::Preset& capability() const;
    int currentRow() const;
    QString nameAt(int row) const;
    QStringList otherNames(int row, int rows) const;
    void fillRow(int row, const QString& name, bool set, bool call, bool clear, bool save);
    void setIcons(int row, bool call, bool clear, bool save);
    void SetPresetRowColor(int row, bool set);
    void setRowCount(int rows);
    /// The numbers and default names of what the panel steers now, none of them set, while its presets are read.
    void showUnreadRows();
    void RequestPresets(int type);
    void CommitEditedPresetName(const QModelIndex& index);
    bool CheckPresetName(const QString& name, const QModelIndex& index);
    void restoreEditedName(int row);
    void showAddDialog(bool fishEye);
    void PlaceDialogBesidePanel(QWidget& dialog) const;
    void refreshPreset(int presetNo);
    void showReadFailure(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error);

    OvixGUIToolkit::CTableWidget& m_table;
    int m_iPresetCount = 255;
    std::array<QDEV_PRESET_NAME, OvixPlayWindow::kMaxPresetCount> m_arrPresetName{};
    std::vector<LiveCore::FishEyePresetInfo> m_vecFishEyePresets;
    bool m_bFishEyeMode = false;
    // The row whose name is being edited in place, -1 for none.
    int m_editedRow = -1;
    // The steering of the panel, by its serial, for which the rows were last filled; -1 for none.
    int m_filledFor = -1;
};
