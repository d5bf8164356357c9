// The tables of a camera's tags: filled from a tag search and kept in step with its insertions, renames and
// deletions; the editing table also passes renames and deletions on to the search.
#pragma once

#include "BaseFileModel.h"

#include <playwindow/controller/Playback/SearchLabelFileController.h>

#include <QPointer>

#include <string>

namespace OvixPlayWindow {

/// Once the tag search is gone, the model keeps its rows and follows nothing.
class CBaseTagFileModel : public CBaseFileModel {
    Q_OBJECT

public:
    /// `sizing` gives the size of the records of a tag; without it every size is 0.
    CBaseTagFileModel(const QList<unsigned int>& columnKinds, CSearchLabelFileController* tags,
                      CAbstractSearchFileController* sizing, QObject* parent = nullptr);

public slots:
    void OnInsertLabelFile(unsigned int index);
    void OnDeleteLabelFile(unsigned int index);
    void OnModifyLabelName(unsigned int index, const std::string& name);
    void OnReLoadFileModel();

protected:
    CSearchLabelFileController* tags() const { return m_tags; }

private:
    QList<QStandardItem*> rowFor(const ReplayCore::CPlaybackFile& tag, unsigned int index) const;

    QPointer<CSearchLabelFileController> m_tags;
    QPointer<CAbstractSearchFileController> m_sizing;
};

/// The columns of the tag editing dialog: number, name, time, and its rename, delete and locate buttons.
class CEditTagFileModel : public CBaseTagFileModel {
    Q_OBJECT

public:
    explicit CEditTagFileModel(CSearchLabelFileController* tags, QObject* parent = nullptr);

    /// False once the tag search is gone.
    bool DeleteTag(unsigned int row);
    bool ModifyTag(unsigned int row, const std::string& name);
};

} // namespace OvixPlayWindow
