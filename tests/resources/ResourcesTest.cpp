#include <resources/EnglishTranslator.h>

#include <support/Printers.h>

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>

namespace {

bool showsSomething(const QImage& image)
{
    QImage blank = image;
    blank.fill(Qt::transparent);
    return !image.isNull() && image != blank;
}

} // namespace

TEST(Resources, EveryPictureLoadsAndShowsSomething)
{
    QDirIterator pictures(":/", {"*.svg", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString path = pictures.next();
        EXPECT_TRUE(path.startsWith(":/qt-project.org") || showsSomething(QImage(path))) << path.toStdString();
    }
}

TEST(Resources, AKeyReadsAsEnglishInAnyClass)
{
    Resources::CEnglishTranslator english;
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(QCoreApplication::translate("AnyClass", "LiveViewFailed"), "Live view failed.");
}

// The buttons of Qt's dialogs say what they do: "Close" closes, though our key "Close" is an output's state.
TEST(Resources, QtsOwnTextsStayAsQtWordsThem)
{
    Resources::CEnglishTranslator english;
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(QCoreApplication::translate("CLiveViewAlarmControlModel", "Close"), "Off");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), "Close");
    EXPECT_EQ(QCoreApplication::translate("QDialogButtonBox", "OK"), "OK");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "LiveViewFailed"), "LiveViewFailed");
    EXPECT_EQ(QCoreApplication::translate("QObject", "LiveViewFailed"), "Live view failed.");
    QCoreApplication::removeTranslator(&english);
}

// Both states mean that the stream is being brought back; two wordings would make the operator look for a difference.
TEST(Resources, AStreamThatIsBeingBroughtBackIsWordedOneWay)
{
    Resources::CEnglishTranslator english;
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(QCoreApplication::translate("AnyClass", "ConnectingToTheDevice"),
              QCoreApplication::translate("AnyClass", "Reconnecting"));
    QCoreApplication::removeTranslator(&english);
}

// The menu entry and the dialog that it opens name the same thing with the same words.
TEST(Resources, TheLinkToAnAccessControlPointIsWordedOneWay)
{
    Resources::CEnglishTranslator english;
    QCoreApplication::installTranslator(&english);
    const QString entry = QCoreApplication::translate("CLiveViewMenuMgr", "LinkToAccessControlPoint");
    EXPECT_EQ(entry, "Link to access control point");
    EXPECT_EQ(QCoreApplication::translate("CLinkageAccessPoint", "SetLinkageAccessControlPoint"), entry);
    EXPECT_TRUE(QCoreApplication::translate("CLinkageAccessPoint", "PleaseChooseTheAccessControlPoint")
                    .contains("access control point"));
    QCoreApplication::removeTranslator(&english);
}
