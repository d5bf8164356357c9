// Turns the program's translation keys into English.
#pragma once

#include <QTranslator>

namespace Resources {

/// Install it with QCoreApplication::installTranslator() before any widget is made.
class CEnglishTranslator : public QTranslator {
public:
    explicit CEnglishTranslator(QObject* parent = nullptr);

    QString translate(const char* context, const char* key, const char* disambiguation, int count) const override;
};

} // namespace Resources
