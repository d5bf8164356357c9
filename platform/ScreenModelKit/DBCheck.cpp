/*
 * Opens a local database to show that it can be used, turning a thrown database error into its
 * code and text; success empties the text.
 */
#include "DBCheck.h"

#include <UtilityKit/LocalDatabase.h>

namespace ScreenModelKit {

int CDBCheckImplHelper::CheckSingleDBExisted(std::string& errorMessage, const std::string& name)
{
    try {
        TableStore::CSQLite3Conn connection;
        utilkitlib::OpenLocalDatabase(connection, name);
    } catch (const TableStore::CSQlite3Error& error) {
        errorMessage = error.what();
        return error.GetErrorCode();
    }
    errorMessage.clear();
    return kDBSuccess;
}

} // namespace ScreenModelKit
