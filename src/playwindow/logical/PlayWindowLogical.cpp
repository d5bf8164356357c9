#include "PlayWindowLogical.h"

using OvixPlayWindow::CPublicSignalManager;

CPublicSignalManager* InitPlayWindowLogical(ovixzentor::IGroupManager* groupManager,
                                            ovixzentor::ILocalDataManager* localDataManager)
{
    // The relay finds the configurations that it observes through the context.
    CPlayWindowContext* context = CPlayWindowContext::Instance();
    context->SetGroupManager(groupManager);
    context->SetLocalDataManager(localDataManager);
    return CPublicSignalManager::Instance();
}

void UninitPlayWindowLogical()
{
    CPublicSignalManager::Release();
    CPlayWindowContext* context = CPlayWindowContext::Instance();
    context->SetLocalDataManager(nullptr);
    context->SetGroupManager(nullptr);
}

const char* GetPlayWindowVersion()
{
    return "3.0.0.0";
}
