/*
 * Builds the table of built-in divisions and keeps others in an XML file. Reading runs from read
 * through fromXml to IsValid, so what comes out of a file has passed that check. StoreDivision and
 * RemoveDivision share update, which reads the whole file, changes one entry of the map and writes
 * the whole map back if it differs. An empty optional from read means that the file must be left
 * alone, which is not the same as an empty map.
 */
#include "Divisions.h"

#include <Bedrock/FileUtil.h>
#include <Bedrock/Logger.h>

#include <QDomDocument>

#include <optional>
#include <vector>

namespace OvixGUIToolkit {
namespace {

using Split = SplitTypeData;

// Every cell outside the large windows is a window of its own.
struct BuiltIn {
    Split::SplitType type;
    int rows;
    int columns;
    // The numbers in the table are start row, start column, row span and column span.
    std::vector<struLayoutElementData> largeWindows;
};

// Starts from a grid of single cells and merges the large windows into it, so the table need not
// list the small ones. Split6 is a grid of 9 cells in which 4 become one window, which leaves 6.
// Split32 has 49 cells, of which 21 go into 4 large windows, and 28 + 4 = 32. Check this sum when
// you change a row, for nothing here compares it with the name of the type.
Divisions makeBuiltIns()
{
    const BuiltIn table[] = {
        {Split::Split1, 1, 1, {}},
        {Split::Split4, 2, 2, {}},
        {Split::Split6, 3, 3, {{0, 0, 2, 2}}},
        {Split::Split8, 4, 4, {{0, 0, 3, 3}}},
        {Split::Split9, 3, 3, {}},
        {Split::Split13, 4, 4, {{0, 0, 2, 2}}},
        {Split::Split16, 4, 4, {}},
        {Split::Split25, 5, 5, {}},
        {Split::Split32, 7, 7, {{0, 0, 3, 3}, {0, 3, 2, 2}, {0, 5, 2, 2}, {3, 0, 2, 2}}},
        {Split::Split36, 6, 6, {}},
        {Split::Split64, 8, 8, {}},
        {Split::Wide4, 3, 4, {{0, 0, 3, 3}}},
        {Split::Wide6, 3, 4, {{0, 0, 2, 2}, {0, 2, 2, 2}}},
        {Split::Wide7,
         6,
         8,
         {{0, 0, 4, 6}, {0, 6, 2, 2}, {2, 6, 2, 2}, {4, 0, 2, 2}, {4, 2, 2, 2}, {4, 4, 2, 2}, {4, 6, 2, 2}}},
        {Split::Wide9, 3, 4, {{0, 0, 2, 2}}},
        {Split::Wide12, 3, 4, {}},
        {Split::Wide16, 6, 8, {{0, 0, 3, 3}, {0, 3, 3, 3}, {3, 0, 3, 3}, {3, 3, 3, 3}}},
        {Split::Wide24,
         6,
         8,
         {{0, 0, 2, 2},
          {0, 2, 2, 2},
          {0, 4, 2, 2},
          {0, 6, 2, 2},
          {2, 0, 2, 2},
          {2, 2, 2, 2},
          {2, 4, 2, 2},
          {2, 6, 2, 2}}},
        {Split::Wide36, 6, 6, {}},
        {Split::Wide48, 6, 8, {}},
    };
    Divisions divisions;
    for (const BuiltIn& builtIn : table) {
        CLayoutElementConfig config = CLayoutElementConfig::Grid(builtIn.rows, builtIn.columns);
        for (const struLayoutElementData& window : builtIn.largeWindows)
            config.Merge(window.cells());
        divisions.emplace(builtIn.type, config);
    }
    return divisions;
}

constexpr auto kRootTag = "WidgetLayouts";
constexpr auto kLayoutTag = "Layout";
constexpr auto kWindowTag = "Window";

// Reading and writing both walk this table, so a window's attributes have the same names in both
// directions.
constexpr std::pair<const char*, int struLayoutElementData::*> kWindowAttributes[] = {
    {"row", &struLayoutElementData::startRow},
    {"column", &struLayoutElementData::startColumn},
    {"rowSpan", &struLayoutElementData::rowSpan},
    {"columnSpan", &struLayoutElementData::columnSpan},
};

// Takes the numbers as they stand and leaves the judgement to IsValid. An attribute that is
// missing or not a number becomes 0: a window without a row starts at row 0, but one without a row
// span has span 0 and makes the division invalid.
CLayoutElementConfig fromXml(const QDomElement& layout)
{
    CLayoutElementConfig config{
        layout.attribute("name"), layout.attribute("rows").toInt(), layout.attribute("columns").toInt(), {}};
    for (QDomElement window = layout.firstChildElement(kWindowTag); !window.isNull();
         window = window.nextSiblingElement(kWindowTag)) {
        struLayoutElementData item;
        for (const auto& [attribute, member] : kWindowAttributes)
            item.*member = window.attribute(attribute).toInt();
        config.items.append(item);
    }
    return config;
}

QDomElement toXml(QDomDocument& document, Split::SplitType type, const CLayoutElementConfig& config)
{
    QDomElement layout = document.createElement(kLayoutTag);
    layout.setAttribute("type", type);
    layout.setAttribute("name", config.name);
    layout.setAttribute("rows", config.rowCount);
    layout.setAttribute("columns", config.columnCount);
    for (const struLayoutElementData& item : config.items) {
        QDomElement window = document.createElement(kWindowTag);
        for (const auto& [attribute, member] : kWindowAttributes)
            window.setAttribute(attribute, item.*member);
        layout.appendChild(window);
    }
    return layout;
}

// Nothing when the file is there but unusable, for writing over it would lose what it holds.
std::optional<Divisions> read(const std::string& path)
{
    // A missing file counts as an empty map, so the first division to be stored creates it.
    if (!Bedrock::FileUtil::Exists(path))
        return Divisions();
    const std::optional<std::string> contents = Bedrock::FileUtil::ReadAll(path);
    if (!contents) {
        LOG_ERROR("Cannot read the window divisions [%s].", path.c_str());
        return std::nullopt;
    }
    QDomDocument document;
    // Once the unusable file is out of the way, the caller may start afresh with an empty map. If
    // it could not be moved, the empty optional keeps update from replacing it.
    if (!document.setContent(QByteArray::fromStdString(*contents)) || document.documentElement().tagName() != kRootTag)
        return Bedrock::FileUtil::SetAside(path) ? std::optional(Divisions()) : std::nullopt;

    Divisions divisions;
    for (QDomElement layout = document.documentElement().firstChildElement(kLayoutTag); !layout.isNull();
         layout = layout.nextSiblingElement(kLayoutTag)) {
        const int type = layout.attribute("type").toInt();
        // As emplace does not overwrite, the first sound entry wins when a type occurs twice.
        if (const CLayoutElementConfig config = fromXml(layout); config.IsValid())
            divisions.emplace(static_cast<Split::SplitType>(type), config);
        else
            LOG_WARN("Skipped the unsound window division [%d] of [%s].", type, path.c_str());
    }
    return divisions;
}

bool write(const std::string& path, const Divisions& divisions)
{
    QDomDocument document;
    QDomNode root = document.appendChild(document.createElement(kRootTag));
    for (const auto& [type, config] : divisions)
        root.appendChild(toXml(document, type, config));
    return Bedrock::FileUtil::WriteAtomically(path, document.toByteArray(2).toStdString());
}

// Returns true without writing when the change made no difference, such as removing a type that
// was not stored. The comparison covers the name as well as the grid and windows, so a new name
// alone is written.
template <class Change> bool update(const QString& file, Change change)
{
    const std::optional<Divisions> stored = read(file.toStdString());
    if (!stored)
        return false;
    Divisions changed = *stored;
    change(changed);
    // A view cycle stores the same division again and again; the disk need not know.
    return changed == *stored || write(file.toStdString(), changed);
}

} // namespace

const Divisions& BuiltInDivisions()
{
    // Built at the first call and kept until the program ends, so references and iterators into it
    // stay valid.
    static const Divisions divisions = makeBuiltIns();
    return divisions;
}

// Readers get an empty map for an unusable file too; the difference matters to update, which
// therefore calls read itself.
Divisions ReadDivisions(const QString& file)
{
    return read(file.toStdString()).value_or(Divisions());
}

bool StoreDivision(const QString& file, SplitTypeData::SplitType type, const CLayoutElementConfig& config)
{
    // The index operator replaces an entry that is already there, where emplace would keep the old
    // one.
    return update(file, [&](Divisions& divisions) { divisions[type] = config; });
}

bool RemoveDivision(const QString& file, SplitTypeData::SplitType type)
{
    return update(file, [&](Divisions& divisions) { divisions.erase(type); });
}

} // namespace OvixGUIToolkit
