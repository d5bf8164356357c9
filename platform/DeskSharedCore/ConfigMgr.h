// The client-wide choice of language and skin.
#pragma once

#include <Bedrock/Singleton.h>
#include <ovixzentor/TranslationLanguage.h>

#include <atomic>
#include <string>

namespace desksharedcore {

class CConfigMgr : public Bedrock::CSingleton<CConfigMgr> {
public:
    using LanguageType = ovixzentor::TranslationLanguage::LanguageType;

    LanguageType getLanguage() const { return m_language; }
    /// Widgets read the language when they are built, so a host sets it before it starts the plug-in.
    void setLanguage(LanguageType language) { m_language = language; }

    /// The client has one skin.
    std::string getSkinType() const { return "dark"; }

private:
    std::atomic<LanguageType> m_language{ovixzentor::TranslationLanguage::English};
};

} // namespace desksharedcore
