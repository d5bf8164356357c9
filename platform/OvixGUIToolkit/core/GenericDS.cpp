/*
 * Wraps Qt's DOM so that each object is a handle to one element plus its document. Loading creates
 * the root handle, the child getters create further handles on the same document, and saving from
 * any of them writes the whole of it. Missing elements come back as null handles, on which the
 * getters give empty results, so lookups can be chained without checks.
 */
#include "GenericDS.h"

#include <Bedrock/FileUtil.h>

#include <QDomDocument>

namespace OvixGUIToolkit {
namespace {

constexpr int kIndent = 4;

} // namespace

struct CGenericDS::Node {
    // The handle keeps the document alive for as long as any of its elements is in use.
    QDomDocument document;
    QDomElement element;
};

CGenericDS::CGenericDS() = default;
CGenericDS::~CGenericDS() = default;
CGenericDS::CGenericDS(const CGenericDS&) = default;
CGenericDS& CGenericDS::operator=(const CGenericDS&) = default;

CGenericDS::CGenericDS(std::shared_ptr<Node> node) : m_pNode(std::move(node)) {}

bool CGenericDS::LoadXML(const QString& path)
{
    const std::optional<std::string> xml = Bedrock::FileUtil::ReadAll(path.toStdString());
    QDomDocument document;
    if (!xml || !document.setContent(QByteArray::fromStdString(*xml)))
        return false;
    // A new node is made instead of changing the old one, so copies and children taken before the
    // load keep the earlier document.
    m_pNode = std::make_shared<Node>(Node{document, document.documentElement()});
    return true;
}

bool CGenericDS::SaveXML(const QString& path) const
{
    return m_pNode
           && Bedrock::FileUtil::WriteAtomically(path.toStdString(),
                                                 m_pNode->document.toByteArray(kIndent).toStdString());
}

bool CGenericDS::IsNull() const
{
    return !m_pNode || m_pNode->element.isNull();
}

QString CGenericDS::GetName() const
{
    return IsNull() ? QString() : m_pNode->element.tagName();
}

int CGenericDS::GetChildrenCount() const
{
    int count = 0;
    if (!IsNull()) {
        // Counts elements only, as GetChild does, so comments and text between them do not shift
        // the indexes.
        for (QDomElement child = m_pNode->element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            ++count;
    }
    return count;
}

CGenericDS CGenericDS::GetChild(int index) const
{
    if (IsNull() || index < 0)
        return {};
    QDomElement child = m_pNode->element.firstChildElement();
    // Walks from the first child each time; an index past the end runs into a null element and
    // stops.
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return child.isNull() ? CGenericDS() : CGenericDS(std::make_shared<Node>(Node{m_pNode->document, child}));
}

CGenericDS CGenericDS::GetChildByName(const QString& name) const
{
    if (IsNull())
        return {};
    const QDomElement child = m_pNode->element.firstChildElement(name);
    return child.isNull() ? CGenericDS() : CGenericDS(std::make_shared<Node>(Node{m_pNode->document, child}));
}

QString CGenericDS::GetValue() const
{
    return IsNull() ? QString() : m_pNode->element.text();
}

bool CGenericDS::SetValue(const QString& value)
{
    if (IsNull())
        return false;
    QDomElement& element = m_pNode->element;
    // Only the text goes; elements and comments inside it stay.
    for (QDomNode child = element.firstChild(); !child.isNull();) {
        // Fetched before the removal, because a removed node no longer leads to its sibling.
        const QDomNode next = child.nextSibling();
        if (child.isText())
            element.removeChild(child);
        child = next;
    }
    // The new text goes after whatever stayed: setting "z" on <a>x<b>y</b></a> gives
    // <a><b>y</b>z</a>.
    element.appendChild(m_pNode->document.createTextNode(value));
    return true;
}

} // namespace OvixGUIToolkit
