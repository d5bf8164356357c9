// An XML file read as a tree of named elements that carry text values, for small settings files.
#pragma once

#include <QString>

#include <memory>

namespace OvixGUIToolkit {

/// One element of a loaded document. A child shares the document of the element that it came from, so a value set
/// on it is written by SaveXML on any element of that document.
class CGenericDS {
public:
    CGenericDS();
    ~CGenericDS();
    CGenericDS(const CGenericDS&);
    CGenericDS& operator=(const CGenericDS&);

    /// Becomes the root element of the file. False, and unchanged, when the file cannot be read or is not XML.
    bool LoadXML(const QString& path);
    /// Writes the whole document, replacing the file in one step.
    bool SaveXML(const QString& path) const;

    /// True for what LoadXML has not filled, and for a child that does not exist.
    bool IsNull() const;
    QString GetName() const;
    int GetChildrenCount() const;
    CGenericDS GetChild(int index) const;
    /// The first child element of that name.
    CGenericDS GetChildByName(const QString& name) const;

    /// The element's text.
    QString GetValue() const;
    /// Replaces the element's text; false for a null element.
    bool SetValue(const QString& value);

private:
    struct Node;
    explicit CGenericDS(std::shared_ptr<Node> node);

    std::shared_ptr<Node> m_pNode;
};

} // namespace OvixGUIToolkit
