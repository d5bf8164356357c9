// The exports that this host calls, resolved from the plug-in's library at run time.
#pragma once

#include <WatchDeckPlugin/Exports.h>

#include <QLibrary>

namespace host {

/// The library stays loaded until the process ends.
class CPlugin {
    template <class Function> Function* resolve(const char* name) { return reinterpret_cast<Function*>(address(name)); }
    QFunctionPointer address(const char* name);

    QLibrary m_library;

public:
    /// Throws std::runtime_error when the library cannot be loaded or lacks an export.
    explicit CPlugin(const QString& path) : m_library(path) {}

#define HOST_IMPORT(name) decltype(&::name) const name = resolve<decltype(::name)>(#name)
    HOST_IMPORT(InitPreview);
    HOST_IMPORT(UninitPreview);
    HOST_IMPORT(SetPreviewSystemConfigWidgetWndID);
    HOST_IMPORT(HideMainViewShadeWindow);
    HOST_IMPORT(GetMainViewWndId);
    HOST_IMPORT(GetAssistScreenWndId);
    HOST_IMPORT(getAuxiliaryScreenAppId);
    HOST_IMPORT(closeWnd);
    HOST_IMPORT(moveFrameWorkWnd);
    HOST_IMPORT(mainViewVisible);
    HOST_IMPORT(setMainviewWorkState);
    HOST_IMPORT(saveMainviewFisheyeWorkState);
    HOST_IMPORT(switchUserStopMainViewWorking);
    HOST_IMPORT(stopVoiceTalk);
    HOST_IMPORT(postMainViewAlarmMessage);
#undef HOST_IMPORT
};

} // namespace host
