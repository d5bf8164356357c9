// A camera playback controller that finds its records through a record search and a tag search of its own.
#pragma once

#include "CameraPlaybackController.h"
#include "SearchCameraFileController.h"
#include "SearchLabelFileController.h"

namespace OvixPlayWindow {

class CBaseCameraWithSearchController : public CBaseCameraPlaybackController {
    Q_OBJECT

public:
    using CBaseCameraPlaybackController::CBaseCameraPlaybackController;
    ~CBaseCameraWithSearchController() override;

    using CBaseCameraPlaybackController::Clear;
    /// Also lets the tag search clear itself.
    virtual void Clear(bool withSearch);

    CSearchCameraFileController* GetSearchController() const { return m_pSearchController; }
    CSearchLabelFileController* GetAuxSearchController() const { return m_pAuxSearchController; }
    void SetAuxSearchController(CSearchLabelFileController* controller) { m_pAuxSearchController = controller; }

protected:
    void SetSearchController(CSearchCameraFileController* controller) { m_pSearchController = controller; }

private:
    QPointer<CSearchCameraFileController> m_pSearchController;
    QPointer<CSearchLabelFileController> m_pAuxSearchController;
};

} // namespace OvixPlayWindow
