// The registration requests' XML files on every engine, byte for byte against
// their checked-in copies: one owner's lines, a whole request named by its
// office's number, an empty request; the identifier split by the letter
// position; the writer's message only after the file is complete.

#include "svinje/registration/tests/registrationfixture.h"
#include "svinje/registers/tests/registerfiles.h"

#include "svinje/registration/registrationprocedures.h"
#include "svinje/registration/svinjerequestprints.h"
#include "svinje/registration/requestxml.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "svinje_dict/tables/ZAHTEVHBSZ.h"
#include "svinje_dict/tables/ZAHTEVHBVZ.h"
#include "svinje_dict/tables/ZAHTEVHBZ.h"

#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/tests/support/progresswindows.h"
#include "platform/core/daynumber.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;

namespace {

using namespace svinje;

// The cases fix the rules of splitIdentifier by their results. An empty setting splits RSA12345678
// just as "3" does, so the third character is the letter unless the setting names another place.
// Position 1 takes the R of RS-A-1234-5678 and leaves the A in the number, while the dashes and
// the S drop out. An identifier too short for its position, such as RS, gives two empty parts and
// not half a split.
TEST(SvinjeIdentifierSplit, TheLetterStandsWhereTheSettingSaysAndTheCountryLettersGo)
{
    const struct
    {
        const char *id, *setting, *letter, *number;
    } cases[] = {
        {"RSA12345678", "", "A", "12345678"},   {"RSA12345678", "3", "A", "12345678"},
        {"A12345678", "1", "A", "12345678"},    {"RS-A-1234-5678", "1", "R", "A12345678"},
        {"RSA1234-56S78", "", "A", "12345678"}, {"RS", "", "", ""},
        {"A1", "1", "A", "1"},                  {"", "", "", ""},
    };
    // The identifier and its setting go into each failure text, since the whole table runs under
    // one test name.
    for (const auto &c : cases) {
        const IdentifierParts p = splitIdentifier(QString::fromLatin1(c.id), QString::fromLatin1(c.setting));
        EXPECT_EQ(p.letter, QString::fromLatin1(c.letter)) << c.id << " / " << c.setting;
        EXPECT_EQ(p.number, QString::fromLatin1(c.number)) << c.id << " / " << c.setting;
    }
}

// Each test of this class runs once per engine, through the suite instantiated at the end, and
// counts on the rows that fill adds.
class SvinjeRequestXml : public svinje_registration_test::RegistrationFixture
{
protected:
    void fill() override
    {
        // The office's code is 2 but its number at the main organisation is 5, so the request's
        // file must end in _05. A writer that used the code would give _02 and fail.
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
            s.SH_SLUZBE = 2;
            s.IDROO = 5;
        }));
        // Three lines of request 4: owner A has the tattoos 12 and 9, owner B has 77. The breed
        // VJ&LJ holds an ampersand, which XML text cannot carry raw, one identifier has a dash,
        // and the last line has a zero date.
        const struct
        {
            const char *owner, *breeder, *tattoo, *id, *breed;
            qint32 date;
        } lines[] = {
            {"B", "0031", "77", "RSB-0077", "VJ", core::dayNumber(2024, 3, 9)},
            {"A", "0017", "12", "RSA12345678", "VJ&LJ", core::dayNumber(2024, 11, 20)},
            {"A", "0017", "9", "RSA00000009", "D", 0},
        };
        // ASSERT_TRUE leaves fill at the first failed insert, which GoogleTest allows only in a
        // function returning void.
        for (const auto &l : lines)
            ASSERT_TRUE(datatest::insertRow<ZAHTEVHBSZ>(*session, [&](ZAHTEVHBSZ &z) {
                z.BROJ = 4;
                z.SH_VLASNIKA = QString::fromLatin1(l.owner);
                z.SH_ODG = QString::fromLatin1(l.breeder);
                z.SH_SLUZBE = 2;
                z.TETOVIR = QString::fromLatin1(l.tattoo);
                z.ID = QString::fromLatin1(l.id);
                z.RASA = QString::fromLatin1(l.breed);
                z.DATUMP = l.date;
            }));
    }
};

TEST_P(SvinjeRequestXml, FilesOfOneOwnerOfARequestAndOfAnEmptyOneAreWrittenWhole)
{
    // The owner scope is asked for A, yet the expected copy is named by the breeder's code 0017.
    EXPECT_REGISTER_FILE(requestXml(*session, RequestSex::Female, XmlScope::Owner, 4, u"A"_s, QString()).bytes,
                       u"registracija_z_grla_odg_0017.XML"_s);
    EXPECT_REGISTER_FILE(requestXml(*session, RequestSex::Female, XmlScope::Request, 4, QString(), QString()).bytes,
                       u"registracija_z_grla_roo_05.XML"_s);
    // fill adds lines only to ZAHTEVHBSZ, which the female request reads, so the male request 4 is
    // the empty one and must still give a whole file.
    EXPECT_REGISTER_FILE(requestXml(*session, RequestSex::Male, XmlScope::Request, 4, QString(), u"1"_s).bytes,
                       u"registracija_m_grla_roo_empty.XML"_s);
}

TEST_P(SvinjeRequestXml, TheWriterNamesItsFileByTheOfficeAndTellsItOnceWritten)
{
    // The call below passes no request number: the procedure finds the request and the office in
    // the current ZAHTEVHBZ record, so both must be set first.
    windows->record<ZAHTEVHBZ>().BROJ = 4;
    windows->record<ZAHTEVHBZ>().SH_SLUZBE = 2;
    for (int pass = 0; pass < 2; ++pass) {   // the second file replaces the first
        uitest::ProgressWindows progress;
        EXPECT_EQ(callWindow(u"ZahtevHBZRoo2XML"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
        EXPECT_EQ(progress.shownTitles(), QStringList{u"IZVOZ u XML"_s});   // while the file is made
        EXPECT_EQ(shown().last(), u": Kreirana je datoteka: "_s + QDir::toNativeSeparators(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\registracija_z_grla_roo_05.XML"_s)));
    }
    // After two passes the file must equal one fresh rendering byte for byte, so a second write
    // that appended, or left a tail of the first, would show here.
    QFile written(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\registracija_z_grla_roo_05.XML"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), requestXml(*session, RequestSex::Female, XmlScope::Request, 4, QString(), QString()).bytes);

    // One owner's file takes its number from SH_ODG: owner B with breeder 0031 gives odg_0031.
    windows->record<ZAHTEVHBVZ>().BROJ = 4;
    windows->record<ZAHTEVHBVZ>().SH_VLASNIKA = u"B"_s;
    windows->record<ZAHTEVHBVZ>().SH_ODG = u"0031"_s;
    EXPECT_EQ(callWindow(u"ZahtevHBZOdg2XML"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(shown().last(), u": Kreirana je datoteka: "_s + QDir::toNativeSeparators(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\registracija_z_grla_odg_0031.XML"_s)));
}

// Lines that cannot be read make no file, not even one holding only its
// root, and the writer says so instead of naming a file; nor does an office
// whose number at the main organisation cannot be read, which would name the
// file "_00".
TEST_P(SvinjeRequestXml, AFailedReadMakesNoFileAndSaysSo)
{
    windows->record<ZAHTEVHBZ>().BROJ = 4;
    windows->record<ZAHTEVHBZ>().SH_SLUZBE = 2;
    // Each case names the column to take away and the words the message must then hold: RASA
    // breaks the reading of the lines, IDROO the reading of the office's number.
    const struct
    {
        const char *table, *column, *told;
    } reads[] = {{"ZAHTEVHBSZ", "RASA", "nisu pročitani, pa datoteka nije kreirana"},
                 {"Sluzbe", "IDROO", "Broj regionalne organizacije u GOO nije pročitan, pa datoteka nije kreirana"}};
    for (const auto &r : reads) {
        SCOPED_TRACE(r.table);
        // Both names are cleared first, because the writer's test above puts roo_05 at the same
        // path and a leftover would fail the existence check below.
        for (const char *office : {"05", "00"})
            QFile::remove(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\registracija_z_grla_roo_"_s
                                                  + QString::fromLatin1(office) + u".XML"_s));
        const QString table = QString::fromLatin1(r.table), column = QString::fromLatin1(r.column);
        // With a column renamed, the engine itself refuses the query that names it, so the failure
        // is a real one.
        exec(u"ALTER TABLE {%1} RENAME COLUMN %2 TO %2_X"_s.arg(table, column));
        EXPECT_EQ(callWindow(u"ZahtevHBZRoo2XML"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
        // The column gets its name back before the assertions: a failed ASSERT leaves the test at
        // once and would otherwise keep the table altered.
        exec(u"ALTER TABLE {%1} RENAME COLUMN %2_X TO %2"_s.arg(table, column));
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_TRUE(shown().last().contains(QString::fromUtf8(r.told))) << shown().last().toStdString();
        EXPECT_FALSE(shown().last().contains(u"Kreirana je"_s));
        // The first line of the message is the program's own text; from the second line on, the
        // engine's words must name the missing column. Case is ignored because engines fold
        // identifiers differently.
        EXPECT_TRUE(shown().last().section(u'\n', 1).contains(column, Qt::CaseInsensitive)) << shown().last().toStdString();
        for (const char *office : {"05", "00"})
            EXPECT_FALSE(QFile::exists(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\registracija_z_grla_roo_"_s
                                                               + QString::fromLatin1(office) + u".XML"_s)))
                << office;
    }
    // The owner scope is checked on requestXml itself: its result must report the failed read with
    // no writer in between.
    exec(u"ALTER TABLE {ZAHTEVHBSZ} RENAME COLUMN RASA TO RASA_X"_s);
    EXPECT_FALSE(requestXml(*session, RequestSex::Female, XmlScope::Owner, 4, u"A"_s, QString()).ok());
    exec(u"ALTER TABLE {ZAHTEVHBSZ} RENAME COLUMN RASA_X TO RASA"_s);
}

// The request, one owner's request and the owners (three owners of 2, 1 and 0
// animals: 3 and 3), the list's query narrowing the request once.
TEST_P(SvinjeRequestXml, TheRequestsPrintsAreWhole)
{
    // The clock stands still until the override leaves scope, so a date or time in a print cannot
    // make it differ from its golden copy.
    core::FixedClock clock(QDateTime(QDate(2025, 1, 20), QTime(9, 30)));
    const core::ClockOverride fixed(clock);
    state->setSetting(u"NAZIVFIRME"_s, u"PSS Požarevac"_s);
    ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"P1"_s;
        m.NAZIV = u"Bradarac"_s;
    }));
    // The counts of A and B agree with the lines from fill. C has an owner's row but no lines,
    // which covers an owner with zero animals.
    for (auto [owner, breeder, count] : {std::tuple{"A", "0017", 2}, std::tuple{"B", "0031", 1}, std::tuple{"C", "0040", 0}}) {
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(owner);
            v.IME = u"Petrović "_s + QString::fromLatin1(owner);
            v.SH_MESTA = u"P1"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<ZAHTEVHBVZ>(*session, [&](ZAHTEVHBVZ &o) {
            o.BROJ = 4;
            o.SH_VLASNIKA = QString::fromLatin1(owner);
            o.SH_ODG = QString::fromLatin1(breeder);
            o.UKGRLA = count;
        }));
    }
    windows->record<ZAHTEVHBZ>().BROJ = 4;
    windows->record<ZAHTEVHBZ>().DATUM = core::dayNumber(2025, 1, 15);
    windows->record<ZAHTEVHBVZ>().BROJ = 4;
    windows->record<ZAHTEVHBVZ>().SH_VLASNIKA = u"A"_s;
    // The last case filters on tattoo 77, which only owner B's line carries, so one of the three
    // lines should remain.
    const struct
    {
        RequestPrintKind kind;
        const char *query, *file;
    } prints[] = {{RequestPrintKind::Request, "", "zahtev_z.txt"},
                  {RequestPrintKind::OneOwner, "", "zahtev_z_vlasnik.txt"},
                  {RequestPrintKind::Owners, "", "vlasnici_z.txt"},
                  {RequestPrintKind::Request, "ZHBSZ:TETOVIR = '77'", "zahtev_z_upit.txt"}};
    for (const auto &p : prints) {
        const auto print = requestPrint(*windows, RequestSex::Female, p.kind, QString::fromLatin1(p.query));
        report::TextRenderer text;
        print->runTo(text, print->request());
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(p.file));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRequestXml, HB_ENGINES);

} // namespace
