/*
 * Stops the observation when the controller goes, and adds a clear that can reach the tag search.
 */
#include "CameraWithSearchController.h"

namespace OvixPlayWindow {

CBaseCameraWithSearchController::~CBaseCameraWithSearchController()
{
    StopObserving();
}

void CBaseCameraWithSearchController::Clear(bool withSearch)
{
    Clear();
    if (withSearch && m_pAuxSearchController)
        m_pAuxSearchController->ClearSearch();
}

} // namespace OvixPlayWindow
