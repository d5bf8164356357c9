// What the plug-in's tests leave behind in the process, beyond what every program's tests do.

#include <WatchDeckPlugin/logical/WorkState/BaseDBConn.h>
#include <support/Isolation.h>

namespace {

// The database's folder is emptied after each test, and the next test finds its own file there.
const bool registered = (test::resetAfterEachTest([] { WatchDeckPlugin::CBaseDBConn::Instance()->Close(); }), true);

} // namespace
