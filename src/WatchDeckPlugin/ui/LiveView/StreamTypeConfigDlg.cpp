/*
 * Shows one tile per stream type and turns the tiles that are switched on into a display mask.
 * initIcons creates the tiles from the mask given to the constructor, OnIconClicked flips a tile's
 * state in the list, and OnBtnApply collects the states into m_selectionMask before it accepts.
 * Between those steps the list holds the edited state, so the mask keeps its initial value if the
 * dialog is closed in another way.
 */
#include "StreamTypeConfigDlg.h"
#include "ui_StreamTypeConfigDlg.h"

#include <ScreenModelKit/InformationMgr.h>
#include <playwindow/logical/LiveView/StreamTypes.h>

using namespace OvixPlayWindow;
using OvixGUIToolkit::CToolIconView;

namespace {

constexpr QSize kDialogSize(408, 310);
constexpr QSize kIconSize(61, 61);

struct TilePictures {
    const char* plain;
    const char* selected;
};

constexpr TilePictures kTilePictures[] = {
    {":/OvixZentor/MainView/Images/MainView/Stream01.png", ":/OvixZentor/MainView/Images/MainView/Stream01_Click.png"},
    {":/OvixZentor/MainView/Images/MainView/Stream02.png", ":/OvixZentor/MainView/Images/MainView/Stream02_Click.png"},
    {":/OvixZentor/MainView/Images/MainView/Stream03.png", ":/OvixZentor/MainView/Images/MainView/Stream03_Click.png"},
    {":/OvixZentor/MainView/Images/MainView/Stream04.png", ":/OvixZentor/MainView/Images/MainView/Stream04_Click.png"},
    {":/OvixZentor/MainView/Images/MainView/Stream05.png", ":/OvixZentor/MainView/Images/MainView/Stream05_Click.png"},
    {":/OvixZentor/MainView/Images/MainView/CustomStream06.png",
     ":/OvixZentor/MainView/Images/MainView/CustomStream06_Click.png"},
    {":/OvixZentor/MainView/Images/MainView/CustomStream07.png",
     ":/OvixZentor/MainView/Images/MainView/CustomStream07_Click.png"},
    {":/OvixZentor/MainView/Images/MainView/CustomStream08.png",
     ":/OvixZentor/MainView/Images/MainView/CustomStream08_Click.png"},
    {":/OvixZentor/MainView/Images/MainView/CustomStream09.png",
     ":/OvixZentor/MainView/Images/MainView/CustomStream09_Click.png"},
    {":/OvixZentor/MainView/Images/MainView/CustomStream10.png",
     ":/OvixZentor/MainView/Images/MainView/CustomStream10_Click.png"},
};
static_assert(std::size(kTilePictures) == kStreamTypeCount);

// Types count from 1 and the table from 0, so type 6 takes kTilePictures[5]. A type outside the
// table gives an empty path.
QString getStreamTypeIconPath(int type, bool selected)
{
    if (!IsStreamTypeMenuIndex(type))
        return {};
    return selected ? kTilePictures[type - 1].selected : kTilePictures[type - 1].plain;
}

} // namespace

CStreamTypeConfigDlg::CStreamTypeConfigDlg(int typeCount, int selectionMask, int typeInUse, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui::StreamTypeConfigDlg>()), m_selectionMask(selectionMask),
      m_typeInUse(typeInUse)
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(kDialogSize);
    SetCancelBtnVisible(false);
    ReConnect(this, &CStreamTypeConfigDlg::OnBtnApply);
    SetTitle(tr("AllStreamTypes"));

    m_ui->iconView->SetDragEnable(false);
    m_ui->iconView->SetIconSize(kIconSize);
    connect(m_ui->iconView, &QListWidget::itemClicked, this, &CStreamTypeConfigDlg::OnIconClicked);
    initIcons(typeCount);
}

// Defined here, where the generated form class is complete: unique_ptr cannot delete a type that
// the header merely declares.
CStreamTypeConfigDlg::~CStreamTypeConfigDlg() = default;

QString CStreamTypeConfigDlg::GetStreamTypeName(int type)
{
    if (type == kAutoChangeMenuIndex)
        return tr(kAutoChangeName);
    return IsStreamTypeMenuIndex(type) ? tr(kStreamTypes[type - 1].name) : QString();
}

// Tile n - 1 has to hold type n, because the size hint is set by row. That relies on each
// AddToolIcon call adding one item at the end of a list that starts empty.
void CStreamTypeConfigDlg::initIcons(int typeCount)
{
    CToolIconView& tiles = *m_ui->iconView;
    for (int type = 1; type <= typeCount; ++type) {
        const bool selected = m_selectionMask & DisplayBit(type);
        tiles.AddToolIcon(QPixmap(getStreamTypeIconPath(type, selected)), GetStreamTypeName(type), type, selected);
        // A tile fills its cell, so that a long name wraps in it.
        tiles.item(type - 1)->setSizeHint(tiles.gridSize());
    }
}

void CStreamTypeConfigDlg::OnIconClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    // Whether a type is chosen is kept in SelectedRole and shown by the tile's picture, not by the
    // list's own selection, so that is cleared on each click.
    item->setSelected(false);

    const int type = item->data(CToolIconView::TypeRole).toInt();
    if (type == m_typeInUse) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("TheStreamTypeIsInUse"),
                                                                                        parentWidget());
        return;
    }
    const bool selected = !item->data(CToolIconView::SelectedRole).toBool();
    m_ui->iconView->EditToolIcon(QPixmap(getStreamTypeIconPath(type, selected)), type, selected);
}

// Rebuilds the mask from nothing: with tiles 1 and 3 switched on it becomes DisplayBit(1) |
// DisplayBit(3). A bit in the initial mask for a type above typeCount has no tile and is dropped.
void CStreamTypeConfigDlg::OnBtnApply()
{
    QVector<int> types;
    QVector<bool> selected;
    m_ui->iconView->GetAllAddedToolType(types, selected);

    m_selectionMask = 0;
    for (int tile = 0; tile < types.size(); ++tile) {
        if (selected[tile])
            m_selectionMask |= DisplayBit(types[tile]);
    }
    accept();
}
