/*
 * Checks a byte count formatter, a dialog for editing a tag's name, and a table view that takes
 * column widths and clickable icons from model data. Each test builds its own objects and drives
 * them by plain calls or simulated input, so no state passes between tests.
 */
#include <OvixGUIToolkit/core/FileSize.h>
#include <OvixGUIToolkit/dialogs/TagEditDialog.h>
#include <OvixGUIToolkit/model/StandardItemModel.h>
#include <OvixGUIToolkit/views/TableView.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

using namespace OvixGUIToolkit;

namespace {

TEST(FileSize, IsGivenInTheLargestUnitThatLeavesAtLeastOne)
{
    struct Case {
        uint64_t bytes;
        int decimals;
        const char* text;
    };
    // Units step by 1024, so 1023 stays in bytes and 5'000'000'000 / 1024^3 = 4.66 rounds to 4.7.
    // TB is the last unit: 3 * 2^50 bytes come out as 3072 TB.
    const Case cases[] = {
        {0, 2, "0.00 B"},
        {1023, 2, "1023.00 B"},
        {1024, 2, "1.00 KB"},
        {1536 * 1024, 2, "1.50 MB"},
        {5'000'000'000ULL, 1, "4.7 GB"},
        {uint64_t(3) << 50, 0, "3072 TB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFileSize(c.bytes, c.decimals), c.text) << c.bytes;
}

TEST(TagEditDialog, SavesATrimmedNameAndNoBlankOne)
{
    CTagEditDialog dialog;
    QSignalSpy saved(&dialog, &CTagEditDialog::SignalSaveInput);
    dialog.SetTagTime("2026-03-14 00:01:10");
    dialog.SetInputText("Van");
    auto* name = dialog.findChild<QLineEdit*>("m_pTagName");

    // Three spaces are not an empty text, so the button is disabled here only if the name is
    // judged after trimming.
    name->setText("   ");
    EXPECT_FALSE(dialog.GetConfirmBtn()->isEnabled());
    name->setText("  Blue van ");
    dialog.GetConfirmBtn()->click();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.front().at(0).toString(), "2026-03-14 00:01:10");
    EXPECT_EQ(saved.front().at(1).toString(), "Blue van");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(TableView, SizesColumnsFromTheirHeadersAndTellsAClickOnAnIconFromOneOnText)
{
    CStandardItemModel model;
    model.insertColumns(0, 2);
    // The widths are in the header data before the view gets the model, so setModel has to apply
    // them.
    model.setHeaderData(0, Qt::Horizontal, 120, ColumnWidthRole);
    model.setHeaderData(1, Qt::Horizontal, 60, ColumnWidthRole);
    auto* icon = new CStandardItem;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::white);
    icon->setData(pixmap, ItemButton1IconRole);
    model.appendRow({new CStandardItem("text"), icon});

    CTableView view;
    view.resize(400, 200);
    view.setModel(&model);
    view.show();
    EXPECT_EQ(view.columnWidth(0), 120);
    EXPECT_EQ(view.columnWidth(1), 60);

    QList<CItemDataRole> roles;
    QObject::connect(&view, &CTableView::SignalClicked, &view,
                     [&](const QModelIndex&, CItemDataRole role) { roles.append(role); });
    // Both clicks hit the centre of their cell; the item's data decides whether that point is a
    // button or the body.
    for (int column : {0, 1})
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(0, column)).center());
    EXPECT_EQ(roles, QList<CItemDataRole>({ItemBodyRole, ItemButton1IconRole}));

    model.OnRemoveAllRows();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 2);
}

} // namespace
