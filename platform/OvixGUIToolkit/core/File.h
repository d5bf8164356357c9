// Reading whole text files, and finding the files of the installation.
#pragma once

#include <QString>

namespace OvixGUIToolkit {

class CFile {
public:
    /// The UTF-8 text of a file or resource; empty when it cannot be read.
    static QString ReadAll(const QString& path);
};

/// The absolute path of a file in the installation's folder of shared files.
QString GetTargetPathFile(const QString& relativePath);

} // namespace OvixGUIToolkit
