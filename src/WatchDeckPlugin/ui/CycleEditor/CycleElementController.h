// The logic of one cycle element: it fills the tiles from drops, clicks and stored views, asks for their snapshots
// and keeps the division in step with the cameras.
#pragma once

#include <OvixGUIToolkit/layout/AddCustomLayoutWidget.h>
#include <OvixGUIToolkit/layout/SplitType.h>
#include <ovixzentor/ViewStruct.h>

#include <QModelIndex>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QVector>

#include <map>
#include <string>
#include <vector>

// Forward declarations suffice for the pointers and signatures here. A source file that converts
// or uses the QPointer to this type needs the full header, because QPointer works through QObject.
class CMVResourceModel;
class QDropEvent;

namespace OvixGUIToolkit {
class CWidgetLayoutMgr;
}

namespace ovixzentor {
class ICamera;
}

namespace WatchDeckPlugin {

class CCyleElement;
class CCylePictureWid;

// Of the objects it works with, the tile container and the resource model are held through
// QPointer and read as null once destroyed. The owner, the layout manager and the selected tile
// are plain pointers that give no such sign, so they have to be kept valid or reset by hand.
class CCycleElementController : public QObject {
    Q_OBJECT

public:
    using SplitType = OvixGUIToolkit::SplitTypeData::SplitType;

    /// Whether the division follows the number of cameras, or was chosen.
    enum SplitMode : int { AutoSplit = 0, FixedSplit = 1 };
    /// What the element shows: a view of the operator's own (locked), cameras, or a view that an element stored.
    enum ContentType : int { UserView = 0, Cameras = 1, ElementView = 2 };

    static constexpr int kMaxCameras = 64;

    CCycleElementController(CCyleElement* owner, QWidget* tileContainer, OvixGUIToolkit::CWidgetLayoutMgr* layoutMgr,
                            const QVector<SplitType>& supportedTypes);
    ~CCycleElementController() override;

    /// Cameras are resolved through its camera groups. The model is not owned.
    void SetResourceModel(CMVResourceModel* model);

    static int SplitTypeToViewLayout(int splitType);
    static SplitType ViewLayoutToSplitType(int layout);
    static SplitType GetSplitTypeByCameraCount(int count);

    SplitType GetSplitType() const;
    // Worked out from the current split type on each call, so no second value has to be kept in
    // step.
    int GetViewLayout() const { return SplitTypeToViewLayout(GetSplitType()); }
    int GetWndCountByType(SplitType type) const;
    OvixGUIToolkit::CWidgetLayoutMgr* GetLayoutMgr() const { return m_pLayoutMgr; }
    // Hands out the live list, not a copy. A loop over it must not call anything that adds or
    // replaces tiles, or its iterators may dangle.
    const QVector<CCylePictureWid*>& GetPictureWidgets() const { return m_tiles; }
    int IndexOfPictureWidget(const CCylePictureWid* tile) const;
    int GetCameraCount() const;
    int GetFirstCameraIndex() const;
    int GetLastCameraIndex() const;
    int GetUsedWndCount() const;
    int GetFirstEmptyIndex() const;
    // A list, because one camera may stand in more than one tile.
    std::vector<int> GetIndexesOfCamera(const std::string& cameraGuid) const;
    std::vector<std::string> GetWindowCameraGUIDs() const;
    std::string GetCameraName(const std::string& cameraGuid) const;
    void GetCustomSplit(ovixzentor::CustomSplitStruct& split, SplitType type) const;
    CCylePictureWid* GetSelectedPictureWidget() const { return m_pSelected; }

    void Reset();
    void ClearPictureWidgets();
    bool SetSplitType(SplitType type);
    void LoadView(const std::string& viewGuid);
    void SetPictureClosable(bool closable);
    void SetPictureLocked(bool locked);

    void SetGuidePicture();
    void ShowGuideTipLabel();
    void HideGuideTipLabel();

    // Both modes are plain public ints, so a write from outside emits no signal and triggers no
    // refresh.
    int m_nSplitMode = AutoSplit;
    int m_nContentType = Cameras;

public slots:
    // The event belongs to Qt and lives only while the drop is being delivered. Read it inside the
    // slot; neither store the pointer nor pass it through a queued connection.
    void onDragReceiveToCaputure(QDropEvent* event);
    void onDragReceiveToRepalce(QDropEvent* event);
    void OnPlayWindowSelected();
    void onAddOper(const QModelIndex& index, bool bDefaultView = false);
    void onReplaceOper(const QModelIndex& index);
    void OnCustomLayoutConfigChanged(OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType type,
                                     OvixGUIToolkit::SplitTypeData::SplitType splitType, bool bMainViewOpened);
    void onCapturePicDownloaded(const QString& qstrPicGUID, const QPixmap& pixmap);
    // Has the signature of the tile's SginalCloseWnd. A tile emits that after clearing itself, so
    // its element ID is already empty and only the index tells which tile was closed.
    void onCloseCyclePicWindow(int iIndex);
    // Has the argument of the tile's SignalSetElementName, which is emitted when picture bytes
    // cannot be decoded, or on a resize while no cached picture exists.
    void onSetWidElementName(const std::string& strElementGUID);

signals:
    void SignalDragEvent();
    void SignalSaveCycleElement();
    void SignalReDisplay(OvixGUIToolkit::SplitTypeData::SplitType enumSplitType);
    void SignalChangeName(const QString& strName, bool bCustom = false);
    void SignalSetViewGUID(const std::string& strViewGUID);
    void SignalClearViewGUID();

private:
    // Holds copies of the strings and no camera pointer, so it stays usable after the camera
    // object is gone.
    struct Camera {
        std::string guid;
        std::string deviceGuid;
        std::string elementGuid;
        std::string name;
    };

    void InitPictureWidgets();
    void SetPictureWidgets(const QVector<CCylePictureWid*>& tiles);
    void growTo(int count);
    // Qt delivers a signal once per connection, so connecting a tile twice without disconnectTile
    // in between would run its slots twice.
    void connectTile(CCylePictureWid& tile);
    void disconnectTile(CCylePictureWid& tile);
    void showTilesBelow(int count);
    void selectTile(CCylePictureWid* tile);
    void ApplyCustomSplit(const ovixzentor::CustomSplitStruct& split);
    void addCamera(const Camera& camera);
    void requestPicture(int tileIndex, const std::string& cameraGuid, const std::string& deviceGuid,
                        const std::string& elementGuid);
    ovixzentor::ICamera* findCamera(const std::string& cameraGuid) const;
    bool hasLogicModel() const;
    QString layoutFile() const;
    QString customLayoutFile() const;

    CCyleElement* m_pOwner;
    QVector<CCylePictureWid*> m_tiles;
    OvixGUIToolkit::CWidgetLayoutMgr* m_pLayoutMgr;
    QPointer<QWidget> m_pTileContainer;
    CCylePictureWid* m_pSelected = nullptr;
    // Keyed by QString, the type in which onCapturePicDownloaded receives its picture GUID.
    std::map<QString, std::string> m_mapPictureRequest;
    QPointer<CMVResourceModel> m_pResourceModel;
};

} // namespace WatchDeckPlugin
