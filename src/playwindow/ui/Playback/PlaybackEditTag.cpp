#include "PlaybackEditTag.h"
#include "ui_PlaybackEditTag.h"

#include "TagFileModel.h"

#include <OvixGUIToolkit/dialogs/TagEditDialog.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/ModalDialogRAII.h>
#include <ovixzentor/ICamera.h>

namespace OvixPlayWindow {
namespace {

constexpr QSize kDialogSize(650, 600);
// Where the row's texts stand in the editing table.
constexpr int kNameColumn = 1;
constexpr int kTimeColumn = 2;

} // namespace

CPlaybackEditTag::CPlaybackEditTag(CSearchLabelFileController* tags, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui::CPlaybackEditTagClass>()), m_tags(tags)
{
    // The time may cross to a queued receiver.
    qRegisterMetaType<std::time_t>("std::time_t");
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("EditTag"));
    SetCloseBtnVisible(true);
    GetConfirmBtn()->hide();

    m_ui->m_pViewLog->setModel(new CEditTagFileModel(tags, m_ui->m_pViewLog));
    resize(kDialogSize);
    OnUpdateTitle();

    connect(m_ui->m_pViewLog, &OvixGUIToolkit::CTableView::SignalClicked, this, &CPlaybackEditTag::OnClickAction);
    if (tags) {
        connect(tags, &CSearchLabelFileController::SignalSearchFileStart, this, &CPlaybackEditTag::OnUpdateTitle);
        connect(tags, &CSearchLabelFileController::SignalClearSearch, this, &CPlaybackEditTag::OnUpdateTitle);
    }
}

CPlaybackEditTag::~CPlaybackEditTag() = default;

void CPlaybackEditTag::OnClickAction(const QModelIndex& index)
{
    const QAbstractItemModel* model = index.model();
    if (!model)
        return;
    switch (model->headerData(index.column(), Qt::Horizontal, OvixGUIToolkit::ColumnKindRole).toUInt()) {
    case EditColumn: {
        OvixGUIToolkit::CTagEditDialog editor(this);
        editor.SetTagTime(index.siblingAtColumn(kTimeColumn).data().toString());
        editor.SetInputText(index.siblingAtColumn(kNameColumn).data().toString());
        connect(&editor, &OvixGUIToolkit::CTagEditDialog::SignalSaveInput, this, &CPlaybackEditTag::OnModifyName);
        const ScreenModelKit::CModalDialogRAII modal;
        editor.exec();
        break;
    }
    case RemoveColumn: {
        auto* tagModel = qobject_cast<CEditTagFileModel*>(m_ui->m_pViewLog->model());
        if (!tagModel)
            return;
        if (tagModel->DeleteTag(static_cast<unsigned int>(index.row())))
            tellDone(QT_TR_NOOP("TagDeleted"));
        else
            tellFailed(QT_TR_NOOP("FailedToDeleteTag"));
        break;
    }
    case LocationColumn:
        emit SignalSetPlaybackTime(static_cast<std::time_t>(index.data(OvixGUIToolkit::TagTimeRole).value<quint32>()));
        break;
    default:
        break;
    }
}

void CPlaybackEditTag::OnModifyName(const QString& /*time*/, const QString& name)
{
    auto* tagModel = qobject_cast<CEditTagFileModel*>(m_ui->m_pViewLog->model());
    if (!tagModel)
        return;
    const int row = m_ui->m_pViewLog->currentIndex().row();
    if (tagModel->ModifyTag(static_cast<unsigned int>(row), name.toStdString()))
        tellDone(QT_TR_NOOP("TagModified"));
    else
        tellFailed(QT_TR_NOOP("ModifyingTagFailed"));
}

void CPlaybackEditTag::OnUpdateTitle()
{
    // Notices keep the last name known; the title names only a camera that the search has now.
    QString name;
    if (m_tags && m_tags->GetCamera()) {
        name = QString::fromStdString(m_tags->GetCamera()->getName());
        m_cameraName = name;
    }
    QString title = tr("EditTag");
    if (!name.isEmpty())
        title += "(" + name + ")";
    SetTitle(title);
}

void CPlaybackEditTag::tellDone(const char* text)
{
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(m_cameraName + " " + tr(text), this,
                                                                                    m_cameraName);
}

void CPlaybackEditTag::tellFailed(const char* headline)
{
    ScreenModelKit::CInformationMgr::Instance()->ShowLastErrorInfo(
        ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo(), m_cameraName, tr(headline), this);
}

} // namespace OvixPlayWindow
