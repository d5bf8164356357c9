/*
 * Runs a program as a child process on a test desktop, waits for it by polling conditions, and
 * measures it from outside through /proc. The constructors prepare its environment and folder,
 * start() launches it and records its main window, and stop() ends it. Waiting goes through
 * await(), which throws by way of fail() when the process ends or patience runs out. The failure
 * message gathers a screenshot, the terminal output and the end of the log.
 */
#include "Program.h"

#include <Bedrock/FileUtil.h>
#include <support/Environment.h>
#include <support/Wait.h>

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <climits>
#include <csignal>
#include <map>
#include <thread>

#include <unistd.h>

namespace test {
namespace {

// "16 media-stream, 2 device-config": the most first.
std::string countsByName(const std::map<QByteArray, int>& counts)
{
    // The map yields its names in order and the sort is stable, so equal counts stay alphabetical:
    // {a: 2, b: 16, c: 2} becomes "16 b, 2 a, 2 c".
    std::vector<std::pair<QByteArray, int>> sorted(counts.begin(), counts.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QByteArrayList names;
    for (const auto& [name, count] : sorted)
        names << QByteArray::number(count) + ' ' + name;
    return names.join(", ").toStdString();
}

// The first two lie in the process's working folder, the log below dataFolder().
constexpr char kSiteFile[] = "site.json";
constexpr char kTerminalFile[] = "terminal.txt";
constexpr char kLogFile[] = "log/watchdeck.log";
constexpr int kLastWordsBytes = 3000;
// Most conditions read the screen, which takes the X server away from the program.
constexpr std::chrono::milliseconds kPollInterval{25};

// The first firstStart cameras are also listed as playing: of three cameras with firstStart 2, the
// first two. A number above the count lists them all, and 0 none. A camera without a sub stream
// gets no "sub" key.
QJsonObject siteOf(const std::vector<Program::Camera>& cameras, size_t firstStart, Program::Devices devices)
{
    QJsonArray entries, playing;
    for (const auto& [name, main, sub] : cameras) {
        QJsonObject entry{{"name", name}, {"main", main.c_str()}};
        if (!sub.empty())
            entry["sub"] = sub.c_str();
        entries << entry;
        if (size_t(playing.size()) < firstStart)
            playing << name;
    }
    return {{"groups", QJsonArray{QJsonObject{{"name", Program::kGroup}, {"cameras", entries}}}},
            {"firstStart", playing},
            {"demonstration", devices == Program::Devices::AndDemonstration}};
}

} // namespace

Program::Program(const Desktop& desktop, const std::vector<Camera>& cameras, size_t firstStart, Devices devices)
    : Program(desktop)
{
    Bedrock::FileUtil::WriteAtomically(m_folder.filePath(kSiteFile).toStdString(),
                                       QJsonDocument(siteOf(cameras, firstStart, devices)).toJson().toStdString());
    // Makes start() pass the file with --site.
    m_hasSiteFile = true;
}

Program::Program(const Desktop& desktop) : m_desktop(desktop)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", desktop.display());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_LOGGING_RULES", "*.debug=false");
    // No stray click may reach a real printer, browser or file manager.
    environment.insert("CUPS_SERVER", m_folder.filePath("no-printer"));
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // The screen has no sound card: talks and broadcasts send a tone.
    environment.insert("WATCHDECK_MICROPHONE", "tone");
    // The folder comes first in the search path, so the xdg-open link below is found before the
    // system's. It leads to a command that does nothing and succeeds.
    environment.insert("PATH", m_folder.path() + ':' + environment.value("PATH"));
    QFile::link("/bin/true", m_folder.filePath("xdg-open"));

    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(m_folder.path());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Both output channels end up in this one file, which complaints() reads. Appending keeps what
    // an earlier start wrote.
    m_process.setStandardOutputFile(m_folder.filePath(kTerminalFile), QIODevice::Append);
}

Program::~Program()
{
    stop(SIGKILL);
}

QString Program::builtExecutable()
{
    return BUILT_PROGRAM;
}

// Takes effect at the next start(); a process that already runs keeps the environment it was
// given.
void Program::setEnvironment(const QString& name, const QString& value)
{
    QProcessEnvironment environment = m_process.processEnvironment();
    environment.insert(name, value);
    m_process.setProcessEnvironment(environment);
}

void Program::start(const QString& executable)
{
    // setpriv replaces itself with the executable, so the process id stays that of the program,
    // which stop() and the /proc readings rely on. The kernel kills the program if the tests die
    // first.
    QStringList arguments{"--pdeathsig", "KILL", executable, "--data-dir", dataFolder()};
    if (m_hasSiteFile)
        arguments << "--site" << m_folder.filePath(kSiteFile);
    m_process.start("setpriv", arguments);
    m_process.waitForStarted();
    await("the main window", [this] {
        const std::vector<Desktop::Window> windows = m_desktop.windows();
        // The lowest window counts as the main one, once it fills the first display exactly.
        // settle() addresses m_window, so it can only follow this wait.
        m_window = windows.empty() ? Desktop::Window{} : windows.front();
        return m_window.area == m_desktop.screen();
    });
    settle();
}

// Gives the exit code of a normal exit, and -1 if a signal ended the process or if it or any
// window is still there when patience runs out.
int Program::stop(int signal)
{
    // QProcess reports the id 0 once the process is gone, and kill() with 0 would signal the
    // tests' own process group.
    if (!hasEnded())
        kill(pid_t(m_process.processId()), signal);
    const bool ended = waitUntil([this] { return hasEnded() && m_desktop.windows().empty(); }, kPatience);
    return ended && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

// The condition is tried at least once and may run many times. It comes before the check for an
// ended process, so a condition that is already met still counts then. The deadline is looked at
// between tries, so a slow condition can overrun it.
void Program::await(const std::string& what, const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(kPatience);
    while (!condition()) {
        if (hasEnded())
            fail("the program ended while waiting for " + what);
        if (deadline.hasExpired())
            fail("waited in vain for " + what);
        std::this_thread::sleep_for(kPollInterval);
    }
}

void Program::settle()
{
    await("an answer from the event loop", [this] { return m_desktop.answers(m_window, test::kPatience); });
}

Program::Usage Program::usage() const
{
    // Counted from the field after the program's name, which may hold blanks.
    enum StatField { UserTicks = 11, SystemTicks = 12, Threads = 17 };
    const QByteArray stat = processFile("stat");
    // The name may hold parentheses too, hence the last one. Field 0 is then the process state.
    const QByteArrayList fields = stat.mid(stat.lastIndexOf(')') + 1).trimmed().split(' ');
    const auto field = [&](StatField index) { return fields.value(index).toDouble(); };

    // The resident size in "stat" is the kernel's quick count, which leaves out what each processor has not yet
    // added to it: a megabyte or so either way. The sum over the process's mappings is exact.
    double residentKilobytes = 0;
    for (const QByteArray& line : processFile("smaps_rollup").split('\n')) {
        if (line.startsWith("Rss:"))
            residentKilobytes = line.mid(int(qstrlen("Rss:"))).trimmed().split(' ').value(0).toDouble();
    }

    // The entries of "fdinfo" are plain files, one for each descriptor, whereas those of "fd" are
    // links that may lead to sockets or pipes.
    const QDir descriptors(QStringLiteral("/proc/%1/fdinfo").arg(m_process.processId()));
    // With 100 ticks a second, 250 user and 50 system ticks make 3 seconds. 20480 kB make about
    // 20.97 megabytes of a million bytes.
    return {(field(UserTicks) + field(SystemTicks)) / double(sysconf(_SC_CLK_TCK)), residentKilobytes * 1024 / 1e6,
            int(field(Threads)), descriptors.entryList(QDir::Files).size()};
}

std::string Program::threadNames() const
{
    std::map<QByteArray, int> counts;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(m_process.processId()));
    // Linux keeps 15 characters of a thread's name, so names that differ only later are counted
    // together.
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ++counts[contentsOf(tasks.filePath(task + "/comm")).trimmed()];
    return countsByName(counts);
}

std::string Program::descriptorKinds() const
{
    std::map<QByteArray, int> counts;
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(m_process.processId()));
    // Without QDir::System the links to sockets and pipes would be left out, as their targets are
    // no files on the disk.
    for (const QString& descriptor : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[PATH_MAX];
        const ssize_t length = readlink(QFile::encodeName(descriptors.filePath(descriptor)), target, sizeof target);
        if (length <= 0)
            continue; // closed since the listing
        // "socket:[4711]" and "pipe:[4712]" count by their kind, "anon_inode:[eventfd]" and files by their name.
        const QByteArray name(target, int(length));
        // In "socket:[4711]" the mark is at 6 and a digit at 8, which leaves "socket"; in
        // "anon_inode:[eventfd]" an "e" follows, so the name stays whole. The closing bracket is
        // tested first, which guarantees a character at number + 2.
        const int number = name.indexOf(":[");
        ++counts[number > 0 && name.back() == ']' && name.at(number + 2) >= '0' && name.at(number + 2) <= '9'
                     ? name.left(number)
                     : name];
    }
    return countsByName(counts);
}

QByteArray Program::processFile(const QString& name) const
{
    return contentsOf(QStringLiteral("/proc/%1/%2").arg(m_process.processId()).arg(name));
}

// Searches subfolders and includes hidden files; a folder that does not exist gives an empty list.
QStringList Program::files(const QString& folder) const
{
    QStringList found;
    for (QDirIterator file(dataFolder() + folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();)
        found << file.next();
    return found;
}

QString Program::log() const
{
    return contentsOf(dataFolder() + kLogFile);
}

// Blank lines and those that isAboutTheTestMachine accepts are dropped, so an empty result means
// that nothing else was printed.
std::string Program::complaints() const
{
    QStringList lines = QString(contentsOf(m_folder.filePath(kTerminalFile))).split('\n', Qt::SkipEmptyParts);
    lines.erase(std::remove_if(lines.begin(), lines.end(), isAboutTheTestMachine), lines.end());
    return lines.join('\n').toStdString();
}

std::string Program::keepScreen() const
{
    return keep(m_desktop.picture());
}

// A failure to save is answered with a text in place of the path, so that fail() can still report
// its real reason.
std::string Program::keep(const QImage& picture)
{
    // A name of its own: the numbers of processes come round again soon on a busy machine.
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("watchdeck-failure-XXXXXX.png")));
    // The picture has to outlive this object to be looked at after the run.
    file.setAutoRemove(false);
    if (!file.open() || !picture.save(&file, "PNG"))
        return "(the picture could not be kept: " + file.errorString().toStdString() + ')';
    return file.fileName().toStdString();
}

void Program::fail(const std::string& what) const
{
    // The evidence is collected before the throw, because unwinding may destroy the Program and
    // with it the running process. The log is cut by bytes, so its first line may be incomplete.
    throw std::runtime_error(what + "\nThe screen: " + keepScreen() + "\nThe terminal:\n" + complaints()
                             + "\nThe end of the log:\n"
                             + contentsOf(dataFolder() + kLogFile).right(kLastWordsBytes).toStdString());
}

// A file that cannot be opened reads as empty, so a log not yet written or a process that has gone
// needs no special case in the callers.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace test
