#include "Isolation.h"

#include "Environment.h"

#include <OvixGUIToolkit/dialogs/InformationDlg.h>

namespace test {

void Isolation::OnTestEnd(const testing::TestInfo&)
{
    OvixGUIToolkit::CInformationDlg::CloseAll();
    clearDataFolder();
}

} // namespace test
