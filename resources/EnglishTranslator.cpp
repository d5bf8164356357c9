#include "EnglishTranslator.h"

namespace Resources {

CEnglishTranslator::CEnglishTranslator(QObject* parent) : QTranslator(parent)
{
    load(QStringLiteral(":/translations/english.qm"));
}

QString CEnglishTranslator::translate(const char*, const char* key, const char* disambiguation, int count) const
{
    // A key means the same in every class, so all are filed under one context.
    return QTranslator::translate("WatchDeck", key, disambiguation, count);
}

} // namespace Resources
