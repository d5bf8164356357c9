/*
 * Checks the tables that list a camera's tags, and the dialog built around one of them, against a
 * simulated recorder with three known tags. A search runs through the tag controller, whose
 * results the table models follow, and the tests compare the models' rows as joined text. Edits go
 * the same way, either by calls on a model or by clicks in the dialog, and come back as changed
 * rows and notices. Several tests destroy the controller early to check that the models and the
 * dialog outlive it.
 */
#include "../../controller/Playback/SearchFixture.h"

#include <OvixGUIToolkit/dialogs/TagEditDialog.h>
#include <OvixGUIToolkit/views/TableView.h>
#include <ReplayCore/PlaybackFile.h>
#include <playwindow/controller/Playback/SearchCameraFileController.h>
#include <playwindow/ui/Playback/PlaybackEditTag.h>
#include <playwindow/ui/Playback/TagFileModel.h>
#include <support/ModalBoxes.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

using namespace OvixPlayWindow;
using OvixGUIToolkit::CItemDataRole;

namespace {

// 2026-03-14 00:00:00 UTC.
constexpr std::time_t kFirst = 1773446400;
constexpr std::time_t kMinute = 60;

/// Three tags in the first quarter of an hour of a camera's records, searched.
class TagLists : public testing::Test {
protected:
    TagLists()
    {
        // The times in the table are local. A zone far from UTC makes a time that was not
        // converted stand out.
        test::useFarTimeZone();
        records->setTags({{kFirst + 70, "Delivery"}, {kFirst + 200, "Visitor"}, {kFirst + 650, "Patrol"}});
        recorder().keep(records);
        // Fifteen files of one minute each, the last second of one directly before the first of
        // the next: 0 to 59, 60 to 119, and so on.
        for (std::time_t at = kFirst; at < kFirst + 15 * kMinute; at += kMinute)
            owned.push_back(std::make_unique<ReplayCore::CDVRContinuousFile>(0, "r", at, at + kMinute - 1, 0));
        // The search takes plain pointers. They stay valid because the owning list lives as long
        // as the fixture and is not changed after this.
        for (const auto& file : owned)
            files.push_back(file.get());
        window.show();
    }

    host::CCamera& camera() const { return site.camera("Gate"); }
    devices::CRecordStore& recorder() const { return site.device("Gate").features(camera().getChannelNo())->records; }

    void search()
    {
        // Searches are counted, so that a second call in the same test waits for its own end and
        // not for that of the first.
        const int completed = heard.heard.count("complete");
        ASSERT_TRUE(tags->SearchLabelFiles(&camera(), files, ""));
        ASSERT_TRUE(heard.waitForComplete(completed + 1));
        test::settle();
    }

    /// Each row's texts, with the row numbers as they stand once the model has renumbered.
    static QStringList rows(const QAbstractItemModel& model)
    {
        test::settle();
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            // A cell that shows only a button has no text, so a row of the editing table ends in
            // empty cells: "1|Delivery|time|||".
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            EXPECT_EQ(model.index(row, 0).data(OvixGUIToolkit::RowNumberRole).toInt(), row + 1);
            list << cells.join('|');
        }
        return list;
    }

    // Writes the time as the table is expected to, in the local zone that the constructor has set.
    static QString at(std::time_t t)
    {
        return QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime).toString("yyyy-MM-dd hh:mm:ss");
    }

    test::Site site{{"Yard", {"Gate"}}};
    std::shared_ptr<test::FixedRecords> records =
        std::make_shared<test::FixedRecords>(kFirst, kFirst + 59 * kMinute, kMinute);
    std::vector<std::unique_ptr<ReplayCore::CPlaybackFile>> owned;
    std::vector<ReplayCore::CPlaybackFile*> files;
    QWidget window;
    // Held by a pointer so that a test can destroy the controller while a model or a dialog still
    // refers to it.
    std::unique_ptr<CSearchLabelFileController> tags = std::make_unique<CSearchLabelFileController>(&window);
    test::SearchSignals heard{*tags};
    test::Notices notices;
};

TEST_F(TagLists, TheEditingTableShowsEachTagWithItsButtonsAndFollowsTheSearch)
{
    // Made before the search, so its rows can only come from following the controller.
    CEditTagFileModel model(tags.get());
    struct Column {
        unsigned kind;
        const char* heading;
        int width;
    };
    const Column columns[] = {{IndexColumn, "Index", 60},   {TagNameColumn, "TagName", 160},
                              {TimeColumn, "Time", 160},    {EditColumn, "Edit", 60},
                              {RemoveColumn, "Remove", 60}, {LocationColumn, "Location", 60}};
    ASSERT_EQ(model.columnCount(), int(std::size(columns)));
    for (int i = 0; i < model.columnCount(); ++i) {
        EXPECT_EQ(model.headerData(i, Qt::Horizontal, OvixGUIToolkit::ColumnKindRole).toUInt(), columns[i].kind);
        EXPECT_EQ(model.headerData(i, Qt::Horizontal).toString(), columns[i].heading);
        EXPECT_EQ(model.headerData(i, Qt::Horizontal, OvixGUIToolkit::ColumnWidthRole).toInt(), columns[i].width);
        EXPECT_EQ(model.headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    }
    EXPECT_EQ(model.rowCount(), 0);

    search();
    EXPECT_EQ(rows(model),
              QStringList({"1|Delivery|" + at(kFirst + 70) + "|||", "2|Visitor|" + at(kFirst + 200) + "|||",
                           "3|Patrol|" + at(kFirst + 650) + "|||"}));
    for (int column : {3, 4, 5})
        EXPECT_FALSE(model.index(0, column).data(OvixGUIToolkit::ItemButton1IconRole).value<QPixmap>().isNull());
    // The role gives the time in seconds, next to the formatted text of the time column.
    EXPECT_EQ(model.index(1, 5).data(OvixGUIToolkit::TagTimeRole).toLongLong(), kFirst + 200);
    // A name is not edited in its cell. It changes through ModifyTag.
    EXPECT_FALSE(model.index(1, 1).flags() & Qt::ItemIsEditable);

    // Removing the middle row moves "Patrol" up to the second place, and its number must follow.
    EXPECT_TRUE(model.DeleteTag(1));
    EXPECT_EQ(rows(model),
              QStringList({"1|Delivery|" + at(kFirst + 70) + "|||", "2|Patrol|" + at(kFirst + 650) + "|||"}));
    EXPECT_TRUE(model.ModifyTag(1, "Night patrol"));
    EXPECT_EQ(model.index(1, 1).data().toString(), "Night patrol");
    // 100 seconds lies between the tags at 70 and at 650, so the new tag takes index 1. The table
    // shows it without a further call.
    EXPECT_EQ(tags->InsertLabelFile(kFirst + 100, 0, "Parcel"), 1U);
    EXPECT_EQ(rows(model).size(), 3);
    EXPECT_EQ(model.index(1, 1).data().toString(), "Parcel");

    search();
    // The recorder keeps the edits: one tag deleted and one added make three again. Rows left over
    // from before would make six.
    EXPECT_EQ(rows(model).size(), 3) << "a new search empties the table before it fills it";

    // From here the model has no controller. Edits are refused, and the slots called by hand must
    // not touch the rows.
    tags.reset();
    EXPECT_FALSE(model.DeleteTag(0));
    EXPECT_FALSE(model.ModifyTag(0, "x"));
    model.OnInsertLabelFile(0);
    model.OnReLoadFileModel();
    EXPECT_EQ(model.rowCount(), 3) << "the rows stay, and nothing follows";
}

TEST_F(TagLists, ATableOfOtherColumnsSizesTheTagsAndOffersCheckBoxes)
{
    QTemporaryDir folder;
    records->setFolder(folder.path().toStdString());
    // The record that begins at the first minute gets a real file of 6000 bytes, which gives the
    // size column something to measure.
    std::ofstream(records->pathOf(kFirst + kMinute)) << std::string(6000, 'x');
    CSearchCameraFileController recordsSearch(&window);
    test::SearchSignals recordsHeard(recordsSearch);
    ASSERT_TRUE(recordsSearch.SearchRecordFiles(&camera(), kFirst, kFirst + 15 * kMinute));
    ASSERT_TRUE(recordsHeard.waitForComplete());
    search();

    // The record search is handed over as well, since the sizes are reckoned from the record files
    // and not from the tags. The kind 99 stands for a column that the model does not know.
    CBaseTagFileModel model({CheckIndexColumn, CameraColumn, SizeColumn, StatusColumn, 99}, tags.get(), &recordsSearch);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(model.headerData(0, Qt::Horizontal, OvixGUIToolkit::HeaderCheckBoxRole).toBool());
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, OvixGUIToolkit::ColumnKindRole).toUInt(), 99U);
    EXPECT_FALSE(model.headerData(4, Qt::Horizontal).isValid()) << "an unknown kind has no heading";
    EXPECT_EQ(rows(model).front(), "1||4.88 KB|Wait|") << "the tag lies 10 s into a record of 6000 bytes";
    // The first tag is at 70 seconds and its record runs from 60 to 120. The 50 seconds left of 60
    // make 5000 of the 6000 bytes, and 5000 / 1024 is 4.88 KB.
    EXPECT_EQ(model.index(0, 0).data(OvixGUIToolkit::FileSizeRole).toULongLong(), 5000U);

    EXPECT_FALSE(model.GetFirstCheckedIndex().isValid());
    model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole);
    // Two rows are checked, and the upper one is given.
    EXPECT_EQ(model.GetFirstCheckedIndex(), model.index(1, 0));
    // Takes the box away from the heading and from the rows alike.
    model.SetCheckable(false);
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, OvixGUIToolkit::HeaderCheckBoxRole).toBool());
    EXPECT_FALSE(model.index(0, 0).flags() & Qt::ItemIsUserCheckable);

    model.OnModifyLabelName(0, "Renamed");
    EXPECT_EQ(rows(model).front(), "1||4.88 KB|Wait|") << "no name column, no change";
    CEditTagFileModel editing(tags.get());
    EXPECT_FALSE(editing.GetFirstCheckedIndex().isValid()) << "no check box column";
}

TEST_F(TagLists, AnInsertionBeyondTheTagsHeldShowsTheWholeListAgain)
{
    search();
    CEditTagFileModel model(tags.get());
    // Only the model loses rows here. The controller still holds three tags, so the two no longer
    // agree.
    model.removeRows(0, 2);
    // Index 3 lies past the tags 0 to 2 that the controller holds. The model cannot add a single
    // row for it and loads the list anew, which brings back the two removed rows.
    model.OnInsertLabelFile(3);
    EXPECT_EQ(rows(model).size(), 3);
}

// Adds the dialog to the searched tags. It is declared after the controller that it is given, so
// it is destroyed before it.
class EditTagDialog : public TagLists {
protected:
    /// Clicks the cell as the operator does.
    void click(int row, int column)
    {
        OvixGUIToolkit::CTableView* view = dialog->findChild<OvixGUIToolkit::CTableView*>("m_pViewLog");
        const QModelIndex index = view->model()->index(row, column);
        view->setCurrentIndex(index);
        // The cell must be scrolled into view first, because its rectangle is measured within the
        // viewport, which is also the widget that gets an item view's mouse events.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    const QAbstractItemModel& model() const
    {
        return *dialog->findChild<OvixGUIToolkit::CTableView*>("m_pViewLog")->model();
    }

    std::unique_ptr<CPlaybackEditTag> dialog = std::make_unique<CPlaybackEditTag>(tags.get(), &window);
};

TEST_F(EditTagDialog, NamesTheCameraInItsTitleOnceTheSearchHasOne)
{
    EXPECT_EQ(dialog->windowTitle(), "EditTag");
    search();
    EXPECT_EQ(dialog->windowTitle(), "EditTag(" + QString::fromStdString(camera().getName()) + ")");
    EXPECT_EQ(dialog->size(), QSize(650, 600));
    // Without a search there is no camera to name, so the title falls back to the plain one.
    tags->ClearSearch();
    EXPECT_EQ(dialog->windowTitle(), "EditTag");
}

TEST_F(EditTagDialog, LocatesDeletesAndRenamesTagsFromTheirButtons)
{
    search();
    dialog->show();
    // The clicks need a laid out, visible table, since they aim at the rectangles of its cells.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QSignalSpy located(dialog.get(), &CPlaybackEditTag::SignalSetPlaybackTime);

    for (int column : {0, 1, 2})
        click(1, column);
    EXPECT_EQ(located.size(), 0);
    EXPECT_EQ(rows(model()).size(), 3) << "a text cell does nothing";

    click(1, 5);
    // The second click on the same cell must signal again, though neither the current cell nor the
    // time has changed.
    click(1, 5);
    ASSERT_EQ(located.size(), 2);
    EXPECT_EQ(located.front().front().value<std::time_t>(), kFirst + 200);

    const QString gate = QString::fromStdString(camera().getName());
    // "Delivery" goes, so "Visitor" and "Patrol" remain and the row edited below is "Patrol".
    click(0, 4);
    EXPECT_EQ(rows(model()).size(), 2);
    EXPECT_EQ(notices.count(gate + " TagDeleted"), 2) << "the search's notice and the dialog's";

    {
        // Set up before the click, because the modal box holds the click up until it is closed.
        // The inner scope takes the answer away again afterwards.
        test::ModalBoxes answer([](QDialog& box) {
            auto* editor = qobject_cast<OvixGUIToolkit::CTagEditDialog*>(&box);
            ASSERT_NE(editor, nullptr);
            editor->findChild<QLineEdit*>("m_pTagName")->setText("Night patrol");
            editor->GetConfirmBtn()->click();
        });
        click(1, 3);
    }
    EXPECT_EQ(model().index(1, 1).data().toString(), "Night patrol");
    EXPECT_EQ(notices.count(gate + " TagModified"), 2);

    // The recorder now refuses edits, so the row must stay in the table and the failure must be
    // told.
    recorder().failTagEditsWith(Bedrock::Error::kDeviceOffline);
    click(0, 4);
    EXPECT_EQ(notices.count("FailedToDeleteTag"), 2);
    EXPECT_EQ(rows(model()).size(), 2);
}

TEST_F(EditTagDialog, DoesNothingOnceTheTagSearchIsGone)
{
    search();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    tags.reset();
    // Cleared so that a count of zero speaks for the click alone.
    notices.clear();
    click(0, 4);
    EXPECT_EQ(rows(model()).size(), 3);
    EXPECT_EQ(notices.count("TagDeleted"), 0);
    // Called by hand, as there is no controller left to signal a change.
    dialog->OnUpdateTitle();
    EXPECT_EQ(dialog->windowTitle(), "EditTag");
}

} // namespace
