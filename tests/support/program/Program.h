// The real `watchdeck` in a process of its own, with a site file and a data folder that last from start to start.
#pragma once

#include "Desktop.h"

#include <QProcess>

namespace test {

class Program {
public:
    struct Camera {
        QString name;
        std::string main;
        std::string sub = {};
    };

    struct Usage {
        double cpuSeconds = 0;
        double megabytes = 0; // resident
        int threads = 0;
        int descriptors = 0;
    };

    static constexpr char kGroup[] = "Yard";
    /// A process under the sanitizers, on a machine that runs other tests too, can be slow.
    static constexpr std::chrono::seconds kPatience{90};

    /// Whether the simulated devices of the demonstration site join the cameras, in groups after theirs.
    enum class Devices { CamerasOnly, AndDemonstration };

    /// The cameras form one group; the leading `firstStart` of them play when nothing has been saved.
    Program(const Desktop& desktop, const std::vector<Camera>& cameras, size_t firstStart,
            Devices devices = Devices::CamerasOnly);
    /// The program's own site of simulated cameras, domes and recorders, which it shows when given no site file.
    explicit Program(const Desktop& desktop);
    ~Program();

    static QString builtExecutable();
    /// Returns when its window is on the screen.
    void start(const QString& executable = builtExecutable());
    /// Returns the exit code, or -1 when the program did not exit by itself.
    int stop(int signal);

    /// For the starts that follow.
    void setEnvironment(const QString& name, const QString& value);

    const Desktop& desktop() const { return m_desktop; }
    const Desktop::Window& window() const { return m_window; }

    /// Waits for a condition. Throws, with the program's last words, when it does not come or the program ends.
    void await(const std::string& what, const std::function<bool()>& condition);
    /// Waits until the program has handled all input so far.
    void settle();

    Usage usage() const;
    /// How many threads of each name the process has, the most first: "16 media-stream, 2 device-config, ...".
    std::string threadNames() const;
    /// How many descriptors of each kind the process holds, the most first: "20 socket, 9 anon_inode:[eventfd], ...".
    std::string descriptorKinds() const;
    /// A file of the process in /proc.
    QByteArray processFile(const QString& name) const;

    QString dataFolder() const { return m_folder.filePath("data/"); }
    /// The files at or below a folder of the data folder.
    QStringList files(const QString& folder = {}) const;
    /// What the program has logged so far.
    QString log() const;
    /// What all starts wrote to the terminal: Qt's warnings and the sanitizers' reports.
    std::string complaints() const;
    /// Saves what the screen shows, and answers where.
    std::string keepScreen() const;
    /// Keeps a picture for a failure's report under a name of its own, and answers the name.
    static std::string keep(const QImage& picture);

private:
    [[noreturn]] void fail(const std::string& what) const;
    bool hasEnded() { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(0); }

    const Desktop& m_desktop;
    QTemporaryDir m_folder;
    bool m_hasSiteFile = false;
    QProcess m_process;
    Desktop::Window m_window;
};

QByteArray contentsOf(const QString& path);

} // namespace test
