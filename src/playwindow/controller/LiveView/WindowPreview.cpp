#include "WindowPreview.h"

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>

namespace OvixPlayWindow {

using namespace ScreenModelKit;

bool CWindowElementPreview::permits(ResourceRight right) const
{
    const ovixzentor::IElement* previewed = element();
    return previewed
           && CPermissionManager::Instance()->verityResPermission(right, previewed->getGUID(), m_pWindow,
                                                                  Refusal::Shown);
}

void CWindowElementPreview::showError(Bedrock::Error::ErrorCode error, const NoticeSubject& element,
                                      const QString& headline) const
{
    if (m_pWindow)
        CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfoByCode(error), element,
                                                       headline, m_pWindow);
}

bool CWindowElementPreview::fail(const QString& headline) const
{
    const Bedrock::Error::ErrorCode error = Bedrock::Error::GetLastError();
    showError(error, subject(), headline);
    return false;
}

bool CWindowElementPreview::openSound(const QString& failureHeadline)
{
    if (preview().IsOpenSound())
        return true;
    if (!permits(Right::Sound))
        return false;
    return preview().OpenSound() || fail(failureHeadline);
}

NoticeSubject CWindowPreview::subject() const
{
    return NoticeSubject::ofCamera(*m_library.GetPreviewCamera());
}

std::string CWindowPreview::streamKey() const
{
    return camera()->getCameraDeviceData().verifyText;
}

NoticeSubject CWindowTaskPreview::subject() const
{
    const ovixzentor::ITask* previewed = m_library.GetPreviewTask();
    return {QString::fromStdString(previewed->getName()), QString::fromStdString(previewed->getGUID())};
}

} // namespace OvixPlayWindow
