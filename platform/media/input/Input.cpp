/*
 * Chooses the input for an address. No scheme means a file, a registered scheme goes to its
 * factory, and anything else is left to the network input, whose `open` rejects schemes it does
 * not know.
 */
#include "Input.h"

#include "../Address.h"
#include "DemuxInput.h"
#include "SourceInput.h"

#include <map>

namespace media {
namespace {

class SchemeRegistry {
public:
    static SchemeRegistry& instance()
    {
        static SchemeRegistry registry;
        return registry;
    }

    void set(const std::string& scheme, SourceFactory factory)
    {
        const std::lock_guard lock(m_mutex);
        m_factories[scheme] = std::move(factory);
    }

    SourceFactory find(const std::string& scheme) const
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_factories.find(scheme);
        // Returns a copy, so the factory runs after the lock is released and may itself register
        // schemes.
        return found != m_factories.end() ? found->second : nullptr;
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::string, SourceFactory> m_factories;
};

} // namespace

void registerScheme(const std::string& scheme, SourceFactory factory)
{
    SchemeRegistry::instance().set(scheme, std::move(factory));
}

std::unique_ptr<Input> makeInput(const std::string& address, Transport transport, const Interrupt& interrupt)
{
    const std::string scheme = schemeOf(address);
    if (scheme.empty())
        return std::make_unique<FileInput>(address, interrupt);
    if (const SourceFactory factory = SchemeRegistry::instance().find(scheme))
        return std::make_unique<SourceInput>(factory(address), interrupt);
    // Puts the scheme as `schemeOf` gives it in place of as many characters at the front.
    return std::make_unique<NetworkInput>(scheme + address.substr(scheme.size()), transport, interrupt);
}

} // namespace media
