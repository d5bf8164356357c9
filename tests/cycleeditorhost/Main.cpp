// Shows the custom cycle editor on a simulated site of eight cameras; with --guide, the guide's bubble beside it.
#include <Bedrock/GuidUtil.h>
#include <OvixGUIToolkit/core/File.h>
#include <UtilityKit/UserDataPath.h>
#include <WatchDeckPlugin/Exports.h>
#include <WatchDeckPlugin/WatchDeckPlugin.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <WatchDeckPlugin/ui/CycleEditor/AddCustomWndCycle.h>
#include <WatchDeckPlugin/ui/CycleEditor/BubbleTip.h>
#include <app/DarkLook.h>
#include <resources/EnglishTranslator.h>
#include <support/Site.h>

#include <QApplication>
#include <QDir>

// What uses the simulated site lives in an inner block, so the site is destroyed while the
// application object still exists, and the exit code outlives the block.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    host::applyDarkLook();
    Resources::CEnglishTranslator english;
    QApplication::installTranslator(&english);
    const QStringList arguments = QApplication::arguments();
    // indexOf gives -1 when the option is absent, so 0 here means that no folder was given. With
    // `host --data-dir /tmp/x` the option is at 1, the folder at 2 and the size is 3. An option
    // without a value gives 2 and a size of 2, and is ignored.
    const int folder = static_cast<int>(arguments.indexOf("--data-dir")) + 1;
    if (folder > 0 && folder < arguments.size())
        utilkitlib::CUserDataPath::Instance()->setRootPath(arguments.at(folder).toStdString());

    int result = 0;
    {
        test::Site site({{"Yard", {"Gate", "Dock", "Mast", "Pier"}}, {"Hall", {"Lobby", "Stairs", "Lift", "Desk"}}});
        int initialised = 0;
        InitPreview(
            site.groupManager(), site.deviceManager(), site.videoSystemConfig(), site.localDataManager(), 0, 0,
            [](const std::string&, const std::string&, const ovixzentor::HTTPMethod&, const std::string&, void*,
               void*) {},
            initialised);

        protocol::ViewgroupAdd request;
        request.strName = "Evening round";
        request.cycleGuid = Bedrock::GuidUtil::CreateGuid();
        protocol::ViewgroupAddRspData response;
        // The editor below loads the cycle by the guid in this response, so the cycle has to be
        // added first.
        WatchDeckPlugin::CViewManager::Instance()->AddCustomCycle(response, request);

        QWidget page;
        page.setStyleSheet(OvixGUIToolkit::CFile::ReadAll(":/OvixZentor/Qss/Qss/WatchDeckPlugin/WatchDeckPlugin.qss"));
        page.resize(1280, 760);
        auto* editor = new WatchDeckPlugin::AddCustomWndCycle(&page);
        editor->setGeometry(page.rect());
        editor->SetPageWidget(&page);
        editor->SetScreenRect(page.rect());
        editor->LoadCustomCycle(response.viewgroupAddRsp.guid);
        page.show();

        WatchDeckPlugin::CBubbleTip* bubble = nullptr;
        if (arguments.contains("--guide")) {
            bubble = new WatchDeckPlugin::CBubbleTip(&page);
            bubble->setFixedSize(360, 456);
            bubble->SetCurrentStep(2);
            bubble->move(40, 120);
            bubble->onClickedNextBtn();
            bubble->onClickedNextBtn();
            bubble->show();
            bubble->raise();
        }
        result = QApplication::exec();
        // Both widgets were created with the page, which outlives the two shutdown calls below.
        // Deleting them here makes them go before the shutdown, and a deleted child leaves its
        // parent's list, so the page does not delete it again. Without --guide the pointer is null
        // and delete does nothing.
        delete bubble;
        delete editor;
        UninitPreview(0);
        WatchDeckPlugin::CWatchDeckPlugin::Instance()->UninitUI();
    }
    return result;
}
