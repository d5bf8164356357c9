/*
 * Keeps value and binding together in one entry per number, so either may arrive first; apply()
 * passes the value on once both are there.
 */
#include "DataObjectMapper.h"

namespace OvixGUIToolkit {

void CDataObjectMapper::BindMappedProperty(int id, QObject* object, const QByteArray& property)
{
    Entry& entry = m_entries[id];
    entry.object = object;
    entry.property = property;
    apply(entry);
}

void CDataObjectMapper::RemoveMappedProperty(int id)
{
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return;
    // The entry stays in the map because it still holds the value.
    found->second.object = nullptr;
    found->second.property.clear();
}

bool CDataObjectMapper::SetMappedValue(int id, const QVariant& value)
{
    Entry& entry = m_entries[id];
    if (entry.value.isValid() && entry.value == value)
        return false;
    entry.value = value;
    apply(entry);
    return true;
}

QVariant CDataObjectMapper::GetMappedValue(int id) const
{
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? QVariant() : found->second.value;
}

void CDataObjectMapper::apply(const Entry& entry)
{
    // The QPointer turns null when the bound object is destroyed, so a later value is stored
    // without touching it.
    if (entry.object && !entry.property.isEmpty() && entry.value.isValid())
        entry.object->setProperty(entry.property.constData(), entry.value);
}

} // namespace OvixGUIToolkit
