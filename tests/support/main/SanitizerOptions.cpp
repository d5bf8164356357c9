// Built-in sanitizer settings, so that a test behaves the same however it is started.

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\n"
           "leak:libfontconfig\n"
           "leak:libx265\n"
           // Now and then, at the end of a window's test, the check reports the slot object of one connection
           // between two parts of that window (a different one each time) while the connection itself was freed. The
           // cause, inside Qt's bookkeeping of connections, is not found; other leaks still fail the test.
           "leak:QObject::connect<\n";
}

// Qt moves its queue of posted events about under a lock that the sanitizer cannot see. Neither Qt nor the system
// libraries are instrumented, so the allocations and copies that they make under their own locks are not checked.
extern "C" const char* __tsan_default_options()
{
    return "intercept_intrin=0 ignore_noninstrumented_modules=1";
}

// These libraries are not instrumented, so the sanitizer sees their allocations but not their locks and counters.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:tzset_internal\n"
           "race:libharfbuzz\n"
           "race:libpulse\n"
           "race:QImageData::~QImageData\n"
           "race:QWaitCondition::~QWaitCondition\n"
           // These hand over through Qt's event queue.
           "race:QMetaType::create\n"
           "race:QMetaType::destroy\n"
           "race:QCoreApplication::removePostedEvents\n"
           "race_top:QEvent::type\n"
           // Its list of threads, which a pool thread grows and the application frees, under the pool's own lock.
           "race:QThreadPoolPrivate::reset\n";
}
