#include "WindowPreview.h"

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>

namespace OvixPlayWindow {

using namespace ScreenModelKit;

bool CWindowPreview::permits(ResourceRight right) const
{
    return camera()
           && CPermissionManager::Instance()->verityResPermission(right, camera()->getGUID(), m_pWindow,
                                                                  Refusal::Shown);
}

void CWindowPreview::showError(Bedrock::Error::ErrorCode error, const NoticeSubject& camera,
                               const QString& headline) const
{
    if (m_pWindow)
        CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfoByCode(error), camera,
                                                       headline, m_pWindow);
}

bool CWindowPreview::fail(const QString& headline) const
{
    const Bedrock::Error::ErrorCode error = Bedrock::Error::GetLastError();
    showError(error, NoticeSubject::ofCamera(*m_library.GetPreviewCamera()), headline);
    return false;
}

} // namespace OvixPlayWindow
