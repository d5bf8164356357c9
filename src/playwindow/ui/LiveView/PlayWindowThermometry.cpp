// The thermometry of the play window's facade.
#include "WindowThermometry.h"

#include <playwindow/ui/CameraWindowCore.h>
#include <playwindow/ui/StreamPlayWindow.h>

CLiveManualThermometryData* CStreamPlayWindow::GetLiveManualThermometryData() const
{
    return &m_pCore->Thermometry().ManualData();
}
