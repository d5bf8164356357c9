// What every test and benchmark runs in: an application, a temporary data folder and a log.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace test {

/// While it lives, any Qt warning fails the running test.
class Environment {
public:
    /// `platform` is Qt's platform plug-in; "xcb" needs DISPLAY to be set.
    Environment(int& argc, char** argv, const char* platform = "offscreen");
    ~Environment();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QApplication> m_application;
};

/// Whether a Qt warning only says what a test machine lacks.
bool isAboutTheTestMachine(const QString& message);

/// The temporary folder that stands for the user's home and XDG folders, ending in "/".
QString dataFolder();

/// Everything logged so far.
QString logText();

/// Empties the data folder and starts the log anew, as the environment made them.
void clearDataFolder();

} // namespace test
