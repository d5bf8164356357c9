// Start-up and shut-down of the play-window side, on the GUI thread.
#pragma once

#include "PlayWindowContext.h"
#include "PublicSignalManager.h"

/// Must run before the first play window is built.
OvixPlayWindow::CPublicSignalManager* InitPlayWindowLogical(ovixzentor::IGroupManager* groupManager,
                                                            ovixzentor::ILocalDataManager* localDataManager);
void UninitPlayWindowLogical();

const char* GetPlayWindowVersion();
