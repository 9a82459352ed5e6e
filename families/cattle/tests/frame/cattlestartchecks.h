#pragma once
// What a first start leaves in both cattle programs' new database alike: the
// 33 settings rows numbered up to 77, the program's own caption on one of
// them, and the pen ".". Called as
// ASSERT_NO_FATAL_FAILURE(cattletest::expectStartRows<Paramet, BOKSOVI>(...)).
// And the working folders both make at a start: a new MLIST gets the folders
// of every species, one that exists is left as it is, whatever it holds.

#include "common/frame/main.h"
#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDir>
#include <QtCore/QList>
#include <QtCore/QString>

#include <gtest/gtest.h>

namespace cattletest {

template<class Paramet, class BOKSOVI>
void expectStartRows(data::Session &session, int captionedRow, const QString &caption)
{
    data::TableAccess &settings = session.access<Paramet>();
    ASSERT_TRUE(settings.open());
    QList<int> numbers;
    for (data::Result r = settings.first(Paramet::Key::Po_RB); r; r = settings.next())
        numbers << session.record<Paramet>().RB;
    EXPECT_EQ(numbers.size(), 33);
    EXPECT_EQ(numbers.last(), 77);
    session.record<Paramet>().RB = captionedRow;
    ASSERT_TRUE(settings.fetch(Paramet::Key::Po_RB));
    EXPECT_EQ(session.record<Paramet>().OPIS, caption);
    data::TableAccess &pens = session.access<BOKSOVI>();
    ASSERT_TRUE(pens.open());
    session.record<BOKSOVI>().SIFRABOKSA = QStringLiteral(".");
    EXPECT_TRUE(pens.fetch(BOKSOVI::Key::PO_SIFRI));
}

// `start` starts the program as its main does and returns how the start ended.
template<class Start>
void expectSpeciesFoldersOnlyInANewMlist(Start start)
{
    ASSERT_TRUE(!QDir(core::DataRoot::mlist()).exists() || QDir(core::DataRoot::mlist()).removeRecursively());
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    for (const char *folder : {"TEMP", "XML", "KVIRN", "KVIRN_ARH", "MLIST"})
        EXPECT_TRUE(QDir(core::DataRoot::root()).exists(QLatin1String(folder))) << folder;
    const char *species[] = {"KRAVE", "OVCE", "KOZE", "TOV", "SVINJE"};
    for (const char *name : species)
        EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(QLatin1String(name))).exists()) << name;

    for (const char *name : species)
        ASSERT_TRUE(QDir(core::DataRoot::mlistFolder(QLatin1String(name))).removeRecursively()) << name;
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_TRUE(QDir(core::DataRoot::mlist()).exists());
    for (const char *name : species)
        EXPECT_FALSE(QDir(core::DataRoot::mlistFolder(QLatin1String(name))).exists()) << name;
}

} // namespace cattletest
