#include "LocalDatabase.h"

#include "UserDataPath.h"

namespace utilkitlib {
namespace {

constexpr char kMainViewSchema[] = R"(
    CREATE TABLE IF NOT EXISTS FisheyeWorkState (
        WindowNo INTEGER, CameraGUID TEXT, FisheyeWndIndex INTEGER, MountType INTEGER, ExpandType INTEGER,
        MouseX TEXT, MouseY TEXT, MouseZ TEXT);
    CREATE TABLE IF NOT EXISTS SplitBtnStatusInToolBar (SplitBtnStatus TEXT);
    CREATE TABLE IF NOT EXISTS MainViewWorkState (Param1 TEXT, Param2 TEXT);
    CREATE TABLE IF NOT EXISTS CameraWorkState (CameraGUID TEXT, Param1 INTEGER);
    CREATE TABLE IF NOT EXISTS GroupWorkState (GroupGUID TEXT, Param2 TEXT);
    CREATE TABLE IF NOT EXISTS ViewWorkState (ViewGUID TEXT, Param2 TEXT);
)";

} // namespace

void OpenLocalDatabase(TableStore::CSQLite3Conn& connection, const std::string& name)
{
    const std::string path = CUserDataPath::Instance()->componentPath() + name;
    connection.OpenOrRenew(path, name == kMainViewDatabase ? kMainViewSchema : "");
}

} // namespace utilkitlib
