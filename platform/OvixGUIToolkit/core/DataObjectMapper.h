// A table of user-interface states by number. A state may be bound to a property of an object, such as "enabled" of
// an action, so that setting the state sets the property too.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QVariant>

#include <map>

namespace OvixGUIToolkit {

class CDataObjectMapper {
public:
    CDataObjectMapper() = default;
    virtual ~CDataObjectMapper() = default;
    CDataObjectMapper(const CDataObjectMapper&) = delete;
    CDataObjectMapper& operator=(const CDataObjectMapper&) = delete;

    /// Binds the state to the property of the object, which takes the state's value at once; a null object binds the
    /// state to nothing, keeping its value. A state has one binding; a new one replaces the old.
    void BindMappedProperty(int id, QObject* object, const QByteArray& property);
    /// The state keeps its value.
    void RemoveMappedProperty(int id);

    /// Whether the value differs from the one that the state held; only then is the bound property set.
    bool SetMappedValue(int id, const QVariant& value);
    /// An invalid value for a state that was never set.
    QVariant GetMappedValue(int id) const;
    bool GetMappedBool(int id) const { return GetMappedValue(id).toBool(); }

private:
    struct Entry {
        QVariant value;
        QPointer<QObject> object;
        QByteArray property;
    };

    static void apply(const Entry& entry);

    std::map<int, Entry> m_entries;
};

} // namespace OvixGUIToolkit
