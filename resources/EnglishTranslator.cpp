#include "EnglishTranslator.h"

#include <cstring>

namespace Resources {

CEnglishTranslator::CEnglishTranslator(QObject* parent) : QTranslator(parent)
{
    load(QStringLiteral(":/translations/english.qm"));
}

namespace {

// Qt's own classes, such as QPlatformTheme for the buttons of a dialog, ask in English already; a key of ours that
// happens to be the same word would change what they say ("Close" is the state of an alarm output). Code outside a
// class of ours asks with QObject's context, which stays ours.
bool isQtsOwn(const char* context)
{
    return context && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z'
           && std::strcmp(context, "QObject") != 0;
}

} // namespace

QString CEnglishTranslator::translate(const char* context, const char* key, const char* disambiguation, int count) const
{
    if (isQtsOwn(context))
        return {};
    // A key means the same in every class, so all are filed under one context.
    return QTranslator::translate("WatchDeck", key, disambiguation, count);
}

} // namespace Resources
