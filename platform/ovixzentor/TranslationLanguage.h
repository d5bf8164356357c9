// The languages in which the host shows its texts.
#pragma once

namespace ovixzentor::TranslationLanguage {

enum LanguageType : int { English = 0 };

} // namespace ovixzentor::TranslationLanguage
