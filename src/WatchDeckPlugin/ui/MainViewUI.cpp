/*
 * Gives a host the plug-in's translated name and its icon from the Qt resources.
 */
#include "MainViewUI.h"

namespace WatchDeckPlugin {

QString CMainViewUI::GetAppID() const
{
    return tr("AuxiliaryScreenPreview");
}

QPixmap CMainViewUI::GetAppIcon() const
{
    return QPixmap(":/OvixZentor/MainView/Images/MainView/AuxiliaryScreen.png");
}

} // namespace WatchDeckPlugin
