#include "WaitWatcher.h"

#include <Bedrock/Logger.h>
#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/widgets/ShadeFrame.h>
#include <UtilityKit/Handover.h>

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace OvixGUIToolkit {

void CWaitWatcher::Wait(const std::function<void()>& job, QWidget* parent, const QString& text) const
{
    const QPointer shade = new CShadeFrame(GetIndependentWindow(parent));
    shade->showShade();
    const QPointer dialog = new CChaseDialog(parent, text);
    // The job's end comes back to the GUI thread as a call, which also hands the caller what the job wrote.
    const auto finished = std::make_shared<bool>(false);
    utilkitlib::StartOnQtPool([&job, finished, dialog] {
        try {
            job();
        } catch (const std::exception& exception) {
            LOG_ERROR("A job under the wait dialog failed: %s.", exception.what());
        }
        utilkitlib::PostToGuiThread([finished, dialog] {
            *finished = true;
            if (dialog)
                dialog->OnImmediatelyStopChase();
        });
    });
    dialog->exec();

    // The dialog also ends when the application quits or the parent goes, and the job may still need events.
    while (!*finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    delete dialog;
    delete shade;
}

} // namespace OvixGUIToolkit
