// The sows' records printed from the register, compared whole with their
// renderings: up to an end date (a litter after it left out, a sow whose only
// litter is after it not printed, nothing weaned: the weaned count over all
// litters, nine litters: more than eight) and over a period (printed when her
// first litter is in it, her period's litters counted all the same when it is
// not); the parents read by breeder or the sow's own owner, the score of the
// latest show slot with a score, the end-date dialog.

#include "showfixture.h"

#include "checkedpages.h"
#include "reportgolden.h"

#include "svinje/shows/periodrecords.h"
#include "svinje/shows/pigshows.h"
#include "common/shows/commissionprint.h"
#include "svinje/reproduction/alllitters.h"

#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>

namespace svinje_shows_test {
namespace {


class PeriodRecords : public ShowFixture
{
protected:
    void SetUp() override
    {
        ShowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Požarevac"_s);
        state->setSetting(u"ADRESA"_s, u"Moravska 1"_s);
        state->setSetting(u"MESTO"_s, u"Požarevac"_s);
        exec(u"UPDATE {VLASNICI} SET ADRESA = 'Selo 5'"_s);
        pig(u"0001"_s, u"10"_s, u"Ž"_s, [](svinje::SVINJE &p) {
            p.HB = u"123"_s;
            p.KLASA = u"E"_s;
            p.OTAC = u"500"_s;                 // no breeder: the sow's owner's boar
            p.ODG_MAJKA = u"0009"_s;
            p.MAJKA = u"600"_s;                // not in the register
            p.HBMAJKE = u"RB-44"_s;
            p.OCENAEXT = 3.5;
            p.GOD2 = 2022;
            p.EXT2 = 4;
            p.GOD4 = 2023;
            p.EXT4 = 4.5;
            p.GOD5 = 2024;                     // a year without a score
            p.PRIMEDBA = u"mirna"_s;
        });
        litter(u"0001"_s, u"10"_s, day(2023, 2, 1), [](svinje::SPRAS &l) {
            l.LEGLO = 1;
            l.DATUMZ = day(2023, 3, 1);
            l.KOMZ = 9;
        });
        litter(u"0001"_s, u"10"_s, day(2023, 9, 1), [](svinje::SPRAS &l) {
            l.DATUMZ = day(2023, 10, 1);
            l.KOMZ = 8;
        });
        litter(u"0001"_s, u"10"_s, day(2024, 6, 1));   // after the end date
        pig(u"0001"_s, u"11"_s, u"Ž"_s, [](svinje::SVINJE &p) {
            p.RB = u"45"_s;
            p.KLASA = u"ia"_s;
        });
        for (auto [date, number] : {std::pair{day(2023, 11, 1), 1}, std::pair{day(2024, 2, 1), 2}})
            litter(u"0001"_s, u"11"_s, date, [n = number](svinje::SPRAS &l) {
                l.LEGLO = quint8(n);
                l.KOMZ = 7;                    // weaned without a weaning date
            });
        pig(u"0001"_s, u"12"_s);
        litter(u"0001"_s, u"12"_s, day(2024, 5, 1), [](svinje::SPRAS &l) { l.LEGLO = 1; });
        pig(u"0001"_s, u"13"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.KLASA = u"VK"_s; });
        for (int n = 1; n <= 9; ++n)
            litter(u"0001"_s, u"13"_s, day(2019, 1, 1) + 150 * n, [n](svinje::SPRAS &l) { l.LEGLO = quint8(n); });
        pig(u"0001"_s, u"14"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.STATUS = u"I"_s; });
        litter(u"0001"_s, u"14"_s, day(2023, 12, 1), [](svinje::SPRAS &l) { l.LEGLO = 1; });
        pig(u"0001"_s, u"15"_s);
        for (auto [date, number] : {std::pair{day(2023, 10, 10), 3}, std::pair{day(2024, 1, 20), 4}})
            litter(u"0001"_s, u"15"_s, date, [n = number](svinje::SPRAS &l) {
                l.LEGLO = quint8(n);
                l.ZIVIH = 12;
            });
        pig(u"0001"_s, u"20"_s);               // a gilt
        pig(u"0001"_s, u"500"_s, u"M"_s, [](svinje::SVINJE &p) {
            p.HB = u"HB77"_s;
            p.KLASA = u"Ia"_s;
            p.SI = 108;
        });
        litter(u"0001"_s, u"500"_s, day(2023, 5, 5));   // a boar is never a sow
        pig(u"0002"_s, u"10"_s);
        litter(u"0002"_s, u"10"_s, day(2023, 5, 5), [](svinje::SPRAS &l) { l.LEGLO = 1; });
    }

    svinje::PeriodRecordChoice choice(qint32 from, qint32 to, bool scores)
    {
        return {.owner = u"0001"_s, .ownerName = u"Vlasnik 0001"_s, .ownerAddress = u"Selo 5"_s,
                .placeName = u"Mesto 11000"_s, .from = from, .to = to, .reportDate = kShowDay,
                .allBreeds = false, .scores = scores, .query = QString()};
    }

    // The list's export buttons as the owner 0001's list starts them, the
    // file's name answered with `path`.
    void exportFromTheList(const QString &path)
    {
        if (m_exportPath.isEmpty())
            registry.add(u"IzaberiDatoteku"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                         [this](const ui::ProcedureCall &) {
                             svinje::setExportFileName(m_exportPath);
                             return ui::ResponseCode::Completed;
                         });
        m_exportPath = path;
        windows->record<svinje::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    }
    QString m_exportPath;

    void expectPrint(std::unique_ptr<report::ViewReport> print, const QString &file)
    {
        SpacedPages text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed) << file.toStdString();
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + file);
    }
};

TEST_P(PeriodRecords, TheSowsUpToTheEndDatePrintWithTheirLittersParentsAndScores)
{
    expectPrint(svinje::sowsPeriodRecord(*session, svinje::SowRecordKind::UpToEnd, choice(0, kShowDay, true)),
                u"novi_komisijski_k.txt"_s);
    // "Sve rase" names every breed; without "Ispis ocena" no score or class, a query narrows.
    svinje::PeriodRecordChoice c = choice(0, kShowDay, false);
    c.allBreeds = true;
    c.query = u"SVI:TETOVIR <> '13'"_s;
    expectPrint(svinje::sowsPeriodRecord(*session, svinje::SowRecordKind::UpToEnd, c),
                u"novi_komisijski_k_upit.txt"_s);
}

// The summaries' numbers in their pictures (the renderings show them trimmed):
// the class and parity counts and the sows' and litters' totals seven wide
// with a leading minus, the piglets six wide, the shares and averages six
// wide with two decimals.
TEST_P(PeriodRecords, TheSummariesPrintTheirCountsSevenWideAndTheirSharesSixWide)
{
    const auto pictures = [](const report::ViewReport &print) {
        QMap<QString, int> out;
        for (const report::Band &band : print.definition().bands)
            if (band.kind == report::BandKind::ReportFooter)
                for (const report::Item &item : band.items)
                    if (item.kind == report::ItemKind::Computed && item.picture.startsWith(u"@n"_s))
                        ++out[item.picture];
        return out;
    };
    const QMap<QString, int> sows{{u"@n-7"_s, 19}, {u"@n6"_s, 3}, {u"@n6.2"_s, 18}};
    for (const svinje::SowRecordKind kind : {svinje::SowRecordKind::UpToEnd, svinje::SowRecordKind::FirstFarrowing})
        EXPECT_EQ(pictures(*svinje::sowsPeriodRecord(*session, kind, choice(0, kShowDay, false))), sows);
    const QMap<QString, int> gilts{{u"@n-7"_s, 6}, {u"@n6.2"_s, 5}};
    EXPECT_EQ(pictures(*svinje::giltsPeriodRecord(*session, choice(0, kShowDay, false))), gilts);
}

// An owner with no sow to print still gets the heading and the summary,
// every count and share 0.
TEST_P(PeriodRecords, AnOwnerWithoutSowsPrintsTheHeadingAndAZeroSummary)
{
    for (auto [kind, file] : {std::pair{svinje::SowRecordKind::UpToEnd, "novi_komisijski_k_prazan.txt"},
                              std::pair{svinje::SowRecordKind::FirstFarrowing, "komisijski_krmace1_prazan.txt"}}) {
        svinje::PeriodRecordChoice c = choice(day(2023, 10, 1), kShowDay, true);
        c.owner = u"0009"_s;
        expectPrint(svinje::sowsPeriodRecord(*session, kind, c), QString::fromLatin1(file));
    }
}

// Every period record runs under the progress window "Report SVINJE", the
// table it reads, whichever record it prints.
TEST_P(PeriodRecords, EveryPeriodRecordTitlesItsProgressAfterThePigs)
{
    const svinje::PeriodRecordChoice c = choice(day(2023, 10, 1), kShowDay, false);
    EXPECT_EQ(svinje::sowsPeriodRecord(*session, svinje::SowRecordKind::UpToEnd, c)->controller().progressTitle(),
              u"Report SVINJE"_s);
    EXPECT_EQ(svinje::sowsPeriodRecord(*session, svinje::SowRecordKind::FirstFarrowing, c)->controller().progressTitle(),
              u"Report SVINJE"_s);
    EXPECT_EQ(svinje::giltsPeriodRecord(*session, c)->controller().progressTitle(), u"Report SVINJE"_s);
    EXPECT_EQ(svinje::boarsPeriodRecord(*session, c, svinje::boarPeriods())->controller().progressTitle(),
              u"Report SVINJE"_s);
}

TEST_P(PeriodRecords, TheFirstFarrowingSowsOfThePeriodPrintAndEveryPeriodLitterCounts)
{
    expectPrint(svinje::sowsPeriodRecord(*session, svinje::SowRecordKind::FirstFarrowing,
                                         choice(day(2023, 10, 1), kShowDay, false)),
                u"komisijski_krmace1.txt"_s);
}

TEST_P(PeriodRecords, AParentIsReadByItsBreederOrTheSowsOwnerAndElseTakenAsWritten)
{
    svinje::ParentLookup lookup(*session);
    const struct
    {
        const char *breeder, *tattoo, *written, *tattooShown, *herdBook, *klass;
        int width;
    } cases[] = {
        {"", "500", "", "500", "HB77", "Ia", 19},          // the sow's own owner breeds it
        {"0001", "500", "XYZ", "500", "HB77", "Ia", 19},   // found: the register's number
        {"0009", "600", "RB-44", "600", "RB-44", "", 19},  // missing: "RB..." as written
        {"0009", "600", "123", "600", "HB:123", "", 19},
        {"0009", "600", "1234567890123", "600", "HB:1234567", "", 10},
    };
    for (const auto &c : cases) {
        const svinje::ParentRecord p = lookup.find(QString::fromLatin1(c.breeder), u"0001"_s,
                                                   QString::fromLatin1(c.tattoo), QString::fromLatin1(c.written), c.width);
        EXPECT_EQ(p.tattoo.trimmed(), QString::fromLatin1(c.tattooShown)) << c.breeder << "/" << c.written;
        EXPECT_EQ(p.herdBook, QString::fromLatin1(c.herdBook)) << c.breeder << "/" << c.written;
        EXPECT_EQ(p.klass.trimmed(), QString::fromLatin1(c.klass)) << c.breeder << "/" << c.written;
    }
}

// The gilts up to the end date: a female whose only litter is after it is
// one, one farrowed on it is not; the last mating up to it with its boar; the
// summary counts the stored scores 5 .. 1 (4.5 in none) while the printed
// score is the latest show slot's.
TEST_P(PeriodRecords, TheGiltsUpToTheEndDatePrintWithTheirLastMatingAndStoredScores)
{
    exec(u"UPDATE {SVINJE} SET OCENAEXT = 4.5, BROJ_SISA = 14 WHERE TETOVIR = '12'"_s);
    exec(u"UPDATE {SVINJE} SET OCENAEXT = 5, GOD3 = 2024, EXT3 = 3, OTAC = '500', PRIMEDBA = 'dobra' WHERE TETOVIR = '20'"_s);
    pig(u"0001"_s, u"22"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.OCENAEXT = 4; });
    litter(u"0001"_s, u"22"_s, kShowDay, [](svinje::SPRAS &l) { l.LEGLO = 1; });   // on the end date: a sow
    mating(u"0001"_s, u"20"_s, day(2023, 12, 1), u"0001"_s, u"500"_s);
    mating(u"0001"_s, u"20"_s, day(2024, 3, 20), u"0001"_s, u"501"_s);   // after the end date
    expectPrint(svinje::giltsPeriodRecord(*session, choice(0, kShowDay, true)), u"novi_komisijski_naz.txt"_s);
}

// The owner's list hands its query on: one on the owner's and the breeder's
// names (VLA:, ODG:) reads in each record as one on the pig's own fields does.
TEST_P(PeriodRecords, AQueryOnTheOwnersAndBreedersNamesNarrowsEachRecord)
{
    const auto rendering = [](std::unique_ptr<report::ViewReport> print) {
        SpacedPages text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
            << print->controller().errorString().toStdString();
        return text.text();
    };
    const svinje::BoarPeriods periods{day(2023, 10, 1), kShowDay, day(2023, 10, 1) - 115, kShowDay - 115};
    const std::function<std::unique_ptr<report::ViewReport>(const svinje::PeriodRecordChoice &)> records[] = {
        [&](const svinje::PeriodRecordChoice &c) { return svinje::sowsPeriodRecord(*session, svinje::SowRecordKind::UpToEnd, c); },
        [&](const svinje::PeriodRecordChoice &c) { return svinje::giltsPeriodRecord(*session, c); },
        [&](const svinje::PeriodRecordChoice &c) { return svinje::boarsPeriodRecord(*session, c, periods); },
    };
    for (const auto &record : records) {
        svinje::PeriodRecordChoice all = choice(0, kShowDay, true);
        svinje::PeriodRecordChoice named = all;
        named.query = u"UPPER(VLA:IME) = 'VLASNIK 0001' AND UPPER(ODG:IME) = 'VLASNIK 0001'"_s;
        svinje::PeriodRecordChoice none = all;
        none.query = u"UPPER(ODG:IME) = 'NIKO'"_s;
        const QString whole = rendering(record(all));
        EXPECT_EQ(rendering(record(named)), whole);
        EXPECT_NE(rendering(record(none)), whole);
    }
}

// The boars: matings of the mating period as sows' (a litter on or before the
// mating, on its day too) and gilts', the checks "n", "N", "-" and females the
// register lacks left out; the farrowing period's litters by first or later
// litter; every boar printed, one with nothing too; the highest slot with a
// year gives all four scores.
TEST_P(PeriodRecords, TheBoarsCountTheirMatingsAndLittersOfTheirTwoPeriods)
{
    exec(u"UPDATE {SVINJE} SET OCENAEXT = 4, GOD2 = 2022, EXT2 = 0, POR2 = 3, PROIZ2 = 4, KLASA2 = 'II', "
         "INTOZNAKA = 'A7', BROJDOZVOLE = 'D-12' WHERE TETOVIR = '500'"_s);
    exec(u"UPDATE {SPRAS} SET SH_VLAO = '0001', TETOVIRO = '500' WHERE SH_VLAM = '0001' AND TETOVIRM IN ('11', '15')"_s);
    pig(u"0001"_s, u"501"_s, u"M"_s);
    pig(u"0001"_s, u"502"_s, u"M"_s);
    pig(u"0001"_s, u"503"_s, u"M"_s, [](svinje::SVINJE &p) { p.STATUS = u"I"_s; });
    litter(u"0001"_s, u"13"_s, day(2024, 2, 2), [](svinje::SPRAS &l) {
        l.LEGLO = 10;
        l.SH_VLAO = u"0001"_s;
        l.TETOVIRO = u"501"_s;
    });
    const struct
    {
        const char *sow, *check;
        qint32 date;
    } matings[] = {
        {"10", "D", day(2023, 7, 1)},  {"20", "", day(2023, 8, 1)},  {"11", "D", day(2023, 11, 1)},
        {"15", "N", day(2023, 7, 10)}, {"15", "-", day(2023, 7, 11)}, {"99", "D", day(2023, 7, 12)},
        {"12", "D", day(2023, 12, 1)},
    };
    for (const auto &m : matings)
        mating(u"0001"_s, QString::fromLatin1(m.sow), m.date, u"0001"_s, u"500"_s, QString::fromLatin1(m.check));
    const svinje::BoarPeriods periods{day(2023, 10, 1), kShowDay, day(2023, 10, 1) - 115, kShowDay - 115};
    expectPrint(svinje::boarsPeriodRecord(*session, choice(0, 0, true), periods), u"komisijski_n.txt"_s);
}

// A boar's litters and matings are his as the register's keys compare his
// breeder code and tattoo, and a mating's sow is found alike: letter case and
// trailing blanks aside.
TEST_P(PeriodRecords, ABoarsLittersAndMatingsInOtherLettersAreHis)
{
    pig(u"0001"_s, u"B5"_s, u"M"_s);
    exec(u"UPDATE {SPRAS} SET SH_VLAO = '0001', TETOVIRO = 'b5 ' WHERE SH_VLAM = '0001' AND TETOVIRM = '11'"_s);
    mating(u"0001"_s, u"10"_s, day(2023, 7, 1), u"0001"_s, u"b5 "_s);
    exec(u"UPDATE {PRIPUST} SET SH_V = '0001 ', TETOVIR_K = '10 ', TETOVIR_O = 'b5 ' WHERE TETOVIR_O = 'b5'"_s);
    svinje::BoarGroups groups;
    ASSERT_TRUE(svinje::readBoarGroups(*session, u"0001"_s, day(2023, 6, 1), day(2023, 12, 1), day(2023, 10, 1), kShowDay,
                                       QString(), groups));
    const std::array<svinje::BoarGroup, 3> all = groups.value(svinje::boarKey(u"0001"_s, u"B5"_s));
    EXPECT_EQ(all[2].matings, 1);
    EXPECT_EQ(all[0].matings, 1);   // a sow's: her litter of February is before it
    EXPECT_GE(all[2].litters, 1);
}

// Litters, matings or the boars' figures that cannot be read end each owner's
// record at its first pig, saying what was not read and what to do, then the
// engine's words: no record prints empty figures as if whole.
TEST_P(PeriodRecords, ARecordWhoseLittersOrMatingsCannotBeReadFails)
{
    const auto expectFailed = [](std::unique_ptr<report::ViewReport> print, const QString &what, const char *which) {
        report::TextRenderer text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Failed) << which;
        const QString told = print->controller().errorString();
        EXPECT_TRUE(told.startsWith(what + u", pa komisijski zapisnik nije odštampan. Pokušajte ponovo"_s))
            << which << ": " << told.toStdString();
        EXPECT_FALSE(told.section(u'\n', 1).trimmed().isEmpty()) << which << ": " << told.toStdString();
        EXPECT_EQ(print->controller().rowsRead(), 1) << which;
    };
    const svinje::BoarPeriods periods{day(2023, 10, 1), kShowDay, day(2023, 10, 1) - 115, kShowDay - 115};
    // The matings unreadable, the litters still there.
    exec(u"DROP TABLE IF EXISTS {PRIPUST}"_s);
    exec(u"CREATE TABLE {PRIPUST} (X INTEGER)"_s);
    expectFailed(svinje::giltsPeriodRecord(*session, choice(0, kShowDay, false)), u"Pripusti nazimica nisu pročitani"_s,
                 "gilts' matings");
    expectFailed(svinje::boarsPeriodRecord(*session, choice(0, 0, false), periods),
                 u"Pripusti i legla nerastova nisu pročitani"_s, "boars");
    exec(u"DROP TABLE {SPRAS}"_s);
    exec(u"CREATE TABLE {SPRAS} (X INTEGER)"_s);
    expectFailed(svinje::sowsPeriodRecord(*session, svinje::SowRecordKind::UpToEnd, choice(0, kShowDay, false)),
                 u"Legla krmača nisu pročitana"_s, "sows up to the end");
    expectFailed(svinje::sowsPeriodRecord(*session, svinje::SowRecordKind::FirstFarrowing,
                                          choice(day(2023, 10, 1), kShowDay, false)),
                 u"Legla krmača nisu pročitana"_s, "first farrowings");
    expectFailed(svinje::giltsPeriodRecord(*session, choice(0, kShowDay, false)), u"Legla krmača nisu pročitana"_s,
                 "gilts' litters");
}

// From the owner's list a record that cannot be made shows and writes
// nothing and tells why: a failed read under "Ispis nije uspeo", a PDF file
// that cannot be written with what to do and the writer's words.
TEST_P(PeriodRecords, AFailedRecordFromTheListShowsNothingAndTellsWhy)
{
    registry.remove(u"OdrediPeriodDo"_s);
    registry.add(u"OdrediPeriodDo"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    windows->record<svinje::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    ui::Period p = state->period();
    p.to = kShowDay;
    p.reportDate = kShowDay;
    state->setPeriod(p);
    const QString folder = QDir(QDir::tempPath()).filePath(u"svinje_komk_%1"_s.arg(QCoreApplication::applicationPid()));
    const QString pdf = QDir(folder).filePath(u"nema/zapisnik.pdf"_s);
    bool delivered = false;
    common::shows::CommissionPrintIo io;
    io.chooseOutput = [] { return std::optional<report::OutputChoice>(report::OutputChoice{}); };
    io.runPass = [](report::ReportController &controller, report::ReportRequest &request) {
        return controller.run(request);
    };
    io.deliver = [&delivered](const report::PageCollector &, const report::OutputChoice &) { return delivered = true; };
    common::shows::setCommissionPrintIo(&io);

    // The program's own PDF writer, into a folder that is not there.
    const common::shows::CommissionPrintIo pdfIo{
        .chooseOutput = [pdf] {
            return std::optional<report::OutputChoice>(report::OutputChoice{report::OutputChoice::Target::Pdf, pdf});
        },
        .runPass = io.runPass};
    common::shows::setCommissionPrintIo(&pdfIo);
    EXPECT_EQ(callWindow(u"NoviKomisijskiK"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().last().contains(u"Datoteka zapisnika nije upisana; prethodna je ostala kakva je bila. "_s))
        << shown().last().toStdString();
    EXPECT_FALSE(shown().last().section(u'\n', 1).trimmed().isEmpty()) << shown().last().toStdString();

    common::shows::setCommissionPrintIo(&io);
    EXPECT_EQ(callWindow(u"NoviKomisijskiK"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_TRUE(delivered);
    delivered = false;
    exec(u"DROP TABLE {SPRAS}"_s);
    exec(u"CREATE TABLE {SPRAS} (X INTEGER)"_s);
    EXPECT_EQ(callWindow(u"NoviKomisijskiK"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    common::shows::setCommissionPrintIo(nullptr);
    EXPECT_FALSE(delivered);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown().last().contains(u"Ispis nije uspeo: zapisnik nije prikazan, odštampan ni upisan u "
                                        u"datoteku.\nLegla krmača nisu pročitana, pa komisijski zapisnik nije "
                                        u"odštampan."_s))
        << shown().last().toStdString();
    EXPECT_FALSE(shown().last().section(u'\n', 2).trimmed().isEmpty()) << shown().last().toStdString();
}

// The boars' dialog proposes the matings 115 days before the farrowings, and
// nothing for a farrowing date that does not read.
TEST_P(PeriodRecords, TheBoarsDialogProposesTheMatingsBeforeTheFarrowings)
{
    ui::Period year = state->period();
    year.from = day(2024, 1, 1);
    year.to = day(2024, 12, 31);
    state->setPeriod(year);
    EXPECT_EQ(callWindow(u"OdrediPeriodXN"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
                  QWidget *w = c.widget();
                  EXPECT_EQ(w->findChild<QLineEdit *>(u"ODDATUMAOS"_s)->text(), u"08/09/23"_s);
                  EXPECT_EQ(w->findChild<QLabel *>(u"RAZOD"_s)->text().trimmed(), u"115"_s);
                  EXPECT_EQ(w->findChild<QLabel *>(u"RAZDO"_s)->text().trimmed(), u"115"_s);
                  auto *to = w->findChild<QLineEdit *>(u"DoDatuma"_s);
                  to->setText(u"30/06/24"_s);
                  emit to->editingFinished();
                  EXPECT_EQ(w->findChild<QLineEdit *>(u"DODATUMAOS"_s)->text(), u"07/03/24"_s);
                  // A date that does not read proposes nothing.
                  auto *from = w->findChild<QLineEdit *>(u"OdDatuma"_s);
                  from->setText(u"32/01/24"_s);
                  emit from->editingFinished();
                  EXPECT_EQ(w->findChild<QLineEdit *>(u"ODDATUMAOS"_s)->text(), u"08/09/23"_s);
                  from->setText(u"01/01/24"_s);
                  w->findChild<QPushButton *>(u"ok"_s)->click();
              }),
              ui::ResponseCode::Completed);
    const svinje::BoarPeriods p = svinje::boarPeriods();
    EXPECT_EQ(p.littersTo, day(2024, 6, 30));
    EXPECT_EQ(p.matingsFrom, day(2024, 1, 1) - 115);
    EXPECT_EQ(p.matingsTo, day(2024, 6, 30) - 115);
}

// Every date of the boars' dialog has its calendar; a farrowing date picked
// there proposes its matings as a typed one does, the buttons carry their
// tips, and what was typed before Cancel stays.
TEST_P(PeriodRecords, TheBoarsDialogOffersTheCalendarsAndKeepsWhatWasTyped)
{
    ui::Period year = state->period();
    year.from = day(2024, 1, 1);
    year.to = day(2024, 12, 31);
    state->setPeriod(year);
    EXPECT_EQ(callWindow(u"OdrediPeriodXN"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
                  QWidget *w = c.widget();
                  for (const char *name : {"OdDatumaCalendar", "DoDatumaCalendar", "ODDATUMAOSCalendar",
                                           "DODATUMAOSCalendar", "DATUMIZVESTAJACalendar"})
                      EXPECT_TRUE(w->findChild<QToolButton *>(QLatin1String(name))) << name;
                  EXPECT_EQ(w->findChild<QPushButton *>(u"ok"_s)->toolTip(), u"Accept operation"_s);
                  EXPECT_EQ(w->findChild<QPushButton *>(u"cancel"_s)->toolTip(), u"Cancel Operation"_s);
                  QTimer::singleShot(0, [] {
                      for (QWidget *top : QApplication::topLevelWidgets()) {
                          if (auto *dialog = qobject_cast<ui::CalendarDialog *>(top); dialog && dialog->isVisible()) {
                              dialog->calendar()->setSelectedDate(QDate(2024, 2, 1));
                              dialog->accept();
                          }
                      }
                  });
                  w->findChild<QToolButton *>(u"OdDatumaCalendar"_s)->click();
                  EXPECT_EQ(w->findChild<QLineEdit *>(u"OdDatuma"_s)->text(), u"01/02/24"_s);
                  EXPECT_EQ(w->findChild<QLineEdit *>(u"ODDATUMAOS"_s)->text(), u"09/10/23"_s);
                  EXPECT_EQ(w->findChild<QLabel *>(u"RAZOD"_s)->text().trimmed(), u"115"_s);
                  w->findChild<QLineEdit *>(u"DODATUMAOS"_s)->setText(u"01/09/24"_s);
                  QTest::mouseClick(w->findChild<QPushButton *>(u"cancel"_s), Qt::LeftButton);
              }),
              ui::ResponseCode::Cancelled);
    const svinje::BoarPeriods p = svinje::boarPeriods();
    EXPECT_EQ(p.littersFrom, day(2024, 2, 1));
    EXPECT_EQ(p.matingsFrom, day(2024, 2, 1) - 115);
    EXPECT_EQ(p.matingsTo, day(2024, 9, 1));
    EXPECT_EQ(callWindow(u"OdrediPeriodDo"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
                  QWidget *w = c.widget();
                  EXPECT_EQ(w->findChild<QPushButton *>(u"ok"_s)->toolTip(), u"Accept operation"_s);
                  EXPECT_EQ(w->findChild<QPushButton *>(u"cancel"_s)->toolTip(), u"Cancel Operation"_s);
                  w->findChild<QPushButton *>(u"cancel"_s)->click();
              }),
              ui::ResponseCode::Cancelled);
}

// The two text files byte for byte: the sows with a litter up to the end date,
// the gilts with a class (a sow whose only litter is after it counts as one);
// a number too wide for its place is "#" all over.
TEST_P(PeriodRecords, TheTextExportsAreWrittenByteForByte)
{
    exec(u"UPDATE {SVINJE} SET KLASA = 'II' WHERE TETOVIR = '12'"_s);
    pig(u"0001"_s, u"21"_s, u"Ž"_s, [](svinje::SVINJE &p) {
        p.KLASA = u"I"_s;
        p.SI = 1234;
        p.IEP = 12345.678;
        p.IEO = 99.999;
    });
    const QString folder = QDir(QDir::tempPath()).filePath(u"svinje_expkom_%1"_s.arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    for (auto [kind, file] : {std::pair{svinje::CommissionExportKind::Sows, "expkomkrm.txt"},
                              std::pair{svinje::CommissionExportKind::Gilts, "expkomnaz.txt"}}) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(file));
        EXPECT_EQ(svinje::commissionExport(*session, kind, choice(0, kShowDay, false), path), QString());
        const QString reference = QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file);
        if (qEnvironmentVariableIsSet("HERDBOOK_UPDATE_GOLDEN")) {
            QFile::remove(reference);
            QFile::copy(path, reference);
        }
        QFile written(path), expected(reference);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << file;
        const QByteArray bytes = expected.readAll();
        EXPECT_EQ(written.readAll(), bytes) << file;
        // A query on the owner's and the breeder's names reads as in the records.
        svinje::PeriodRecordChoice named = choice(0, kShowDay, false);
        named.query = u"UPPER(VLA:IME) = 'VLASNIK 0001' AND UPPER(ODG:IME) = 'VLASNIK 0001'"_s;
        const QString namedPath = QDir(folder).filePath(u"upit_"_s + QString::fromLatin1(file));
        EXPECT_EQ(svinje::commissionExport(*session, kind, named, namedPath), QString());
        QFile narrowed(namedPath);
        ASSERT_TRUE(narrowed.open(QIODevice::ReadOnly));
        EXPECT_EQ(narrowed.readAll(), bytes) << file;
    }
    // A folder that is not there is told.
    EXPECT_FALSE(svinje::commissionExport(*session, svinje::CommissionExportKind::Sows, choice(0, kShowDay, false),
                                          QDir(folder).filePath(u"nema/expkomkrm.txt"_s))
                     .isEmpty());
    // A query that cannot be read leaves the file of the export before as it
    // was, and makes none where there was none.
    svinje::PeriodRecordChoice bad = choice(0, kShowDay, false);
    bad.query = u"SVI:NEMA_POLJA = 1"_s;
    const QString before = QDir(folder).filePath(u"expkomkrm.txt"_s);
    const qint64 size = QFileInfo(before).size();
    EXPECT_FALSE(svinje::commissionExport(*session, svinje::CommissionExportKind::Sows, bad, before).isEmpty());
    EXPECT_EQ(QFileInfo(before).size(), size);
    EXPECT_FALSE(svinje::commissionExport(*session, svinje::CommissionExportKind::Sows, bad,
                                          QDir(folder).filePath(u"novi.txt"_s))
                     .isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(u"novi.txt"_s)));
    QDir(folder).removeRecursively();
    // The boars' export is not provided.
    EXPECT_EQ(callWindow(u"expkomner"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_EQ(shown(), QStringList{u"Procedure not defined: The Procedure expkomner has not been defined."_s});
}

// From the list's button: a file that cannot be written is told in Serbian,
// what happened and what to do before the system's words, and none is left
// behind; a query that cannot be read is told as such.
TEST_P(PeriodRecords, ATextExportThatIsNotWrittenTellsWhyAndLeavesNoFile)
{
    const QString folder = QDir(QDir::tempPath()).filePath(u"svinje_expkom_%1"_s.arg(QCoreApplication::applicationPid()));
    const QString path = QDir(folder).filePath(u"nema/expkomkrm.txt"_s);
    exportFromTheList(path);
    EXPECT_EQ(callWindow(u"expkomkrm"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    ASSERT_EQ(shown().size(), 1);
    const QString told = shown().first();
    EXPECT_TRUE(told.contains(u"Datoteka "_s + QDir::toNativeSeparators(path) + u" nije upisana: folder "_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"Izaberite postojeći folder.\n("_s)) << told.toStdString();
    EXPECT_FALSE(QFile::exists(path));

    QDir().mkpath(folder);
    svinje::PeriodRecordChoice bad = choice(0, kShowDay, false);
    bad.query = u"SVI:NEMA_POLJA = 1"_s;
    const QString refused = svinje::commissionExport(*session, svinje::CommissionExportKind::Gilts, bad,
                                                     QDir(folder).filePath(u"novi.txt"_s));
    QDir(folder).removeRecursively();
    EXPECT_TRUE(refused.startsWith(u"Podaci nisu pročitani, pa datoteka nije upisana; prethodna je ostala kakva je "
                                   u"bila. Ispravite upit liste i pokušajte ponovo.\n"_s))
        << refused.toStdString();
    EXPECT_GT(refused.section(u'\n', 1).size(), 0);

    // Litters that cannot be read write no file with the sows left out.
    QDir().mkpath(folder);
    exec(u"ALTER TABLE {SPRAS} DROP COLUMN KOMZ"_s);
    const QString unread = svinje::commissionExport(*session, svinje::CommissionExportKind::Sows,
                                                    choice(0, kShowDay, false), QDir(folder).filePath(u"novi.txt"_s));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(u"novi.txt"_s)));
    QDir(folder).removeRecursively();
    EXPECT_TRUE(toldWithEngineWords(unread, u"Podaci nisu pročitani, pa datoteka nije upisana; prethodna je ostala "
                                            u"kakva je bila. Proverite vezu sa bazom i pokušajte ponovo."_s))
        << unread.toStdString();
}

// From the list's button the export runs under its progress window: a file
// written says nothing; a cancel leaves the file before as it was, makes none
// where there was none, and says that none was written.
TEST_P(PeriodRecords, ATextExportRunsUnderItsProgressWindowAndACancelWritesNothing)
{
    const QString folder = QDir(QDir::tempPath()).filePath(u"svinje_expkom_run_%1"_s.arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(u"expkomnaz.txt"_s);
    exportFromTheList(path);
    EXPECT_EQ(callWindow(u"expkomnaz"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(shown(), QStringList());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    written.close();
    EXPECT_TRUE(before.startsWith("rb\ttetovir\t"));

    // Cancel pressed in the run's window: over the file before, and where there was none.
    const QString fresh = QDir(folder).filePath(u"novi.txt"_s);
    for (const QString &target : {path, fresh}) {
        exportFromTheList(target);
        bool ended = false;
        QString tip;
        std::function<void()> cancelTheRun = [&] {
            if (ended)
                return;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *run = qobject_cast<ui::ProcessWindow *>(w); run && run->isRunning()) {
                    tip = run->findChild<QPushButton *>(u"cancelButton"_s)->toolTip();
                    run->cancel();
                    return;
                }
            QTimer::singleShot(0, cancelTheRun);
        };
        QTimer::singleShot(0, cancelTheRun);
        EXPECT_EQ(callWindow(u"expkomnaz"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
        EXPECT_EQ(tip, u"Cancel Process"_s);
        ended = true;
        EXPECT_TRUE(shown().value(shown().size() - 1).endsWith(u"Izvoz je prekinut: datoteka "_s + target
                                                                + u" nije upisana."_s))
            << shown().join(u'\n').toStdString();
    }
    EXPECT_FALSE(QFile::exists(fresh));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), before);
    written.close();
    QDir(folder).removeRecursively();
}

TEST_P(PeriodRecords, TheEndDateDialogKeepsTheEndAndTheShowsDay)
{
    EXPECT_EQ(callWindow(u"OdrediPeriodDo"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
                  QWidget *w = c.widget();
                  w->findChild<QLineEdit *>(u"DoDatuma"_s)->setText(u"15/03/24"_s);
                  w->findChild<QLineEdit *>(u"DATUMIZVESTAJA"_s)->setText(u"20/03/24"_s);
                  w->findChild<QPushButton *>(u"ok"_s)->click();
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(state->period().to, kShowDay);
    EXPECT_EQ(state->period().reportDate, day(2024, 3, 20));
}

// Each date has its calendar beside it; a date typed before Cancel stays,
// and an empty show's day is taken as no date.
TEST_P(PeriodRecords, TheEndDateDialogKeepsWhatWasTypedAndOffersTheCalendar)
{
    ui::Period before = state->period();
    before.reportDate = day(2024, 3, 1);
    state->setPeriod(before);
    const struct
    {
        const char *end, *report, *button;
        ui::ResponseCode response;
        qint32 keptEnd, keptReport;
    } cases[] = {
        {"15/03/24", "20/03/24", "cancel", ui::ResponseCode::Cancelled, kShowDay, day(2024, 3, 20)},
        {"16/03/24", "", "ok", ui::ResponseCode::Completed, day(2024, 3, 16), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(callWindow(u"OdrediPeriodDo"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
                      QWidget *page = w.widget();
                      for (const char *name : {"DoDatumaCalendar", "DATUMIZVESTAJACalendar"})
                          EXPECT_TRUE(page->findChild<QToolButton *>(QLatin1String(name))) << name;
                      page->findChild<QLineEdit *>(u"DoDatuma"_s)->setText(QLatin1String(c.end));
                      page->findChild<QLineEdit *>(u"DATUMIZVESTAJA"_s)->setText(QLatin1String(c.report));
                      QTest::mouseClick(page->findChild<QPushButton *>(QLatin1String(c.button)), Qt::LeftButton);
                  }),
                  c.response);
        EXPECT_EQ(state->period().to, c.keptEnd);
        EXPECT_EQ(state->period().reportDate, c.keptReport);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PeriodRecords, HB_ENGINES);

} // namespace
} // namespace svinje_shows_test
