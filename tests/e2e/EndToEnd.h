// The real program on a desktop of its own, with four plain-coloured cameras behind a password; two of them play.
#pragma once

#include <program/Page.h>
#include <video/RtspServer.h>

#include <gmock/gmock.h>

#include <csignal>

namespace test {

class EndToEnd : public testing::Test {
protected:
    static constexpr char kPassword[] = "hunter2";
    static constexpr QSize kPictureSize{320, 180};
    static constexpr Qt::GlobalColor kGate = Qt::red, kDock = Qt::green, kRoof = Qt::blue, kShed = Qt::yellow;

    // Runs after the body of a test, also when an ASSERT ended it early. The password is looked
    // for in each file that the program lists, so a test that makes it write more files widens
    // this check.
    void TearDown() override
    {
        EXPECT_EQ(m_program.complaints(), "");
        for (const QString& file : m_program.files())
            EXPECT_FALSE(contentsOf(file).contains(kPassword)) << qPrintable(file);
    }

    // The order of the members matters: the program takes the server's addresses and the desktop,
    // and the page takes the program, so they are built in this order and destroyed in reverse.
    RtspServer m_server{{{"gate", colourClip(kGate, kPictureSize)},
                         {"dock", colourClip(kDock, kPictureSize)},
                         {"roof", colourClip(kRoof, kPictureSize)},
                         {"shed", colourClip(kShed, kPictureSize)}},
                        RtspServer::Login{"operator", kPassword}};
    Desktop m_desktop;
    Program m_program{m_desktop,
                      {{"Gate", m_server.address("gate")},
                       {"Dock", m_server.address("dock")},
                       {"Roof", m_server.address("roof")},
                       {"Shed", m_server.address("shed")}},
                      2};
    Page m_page{m_program};
};

} // namespace test
