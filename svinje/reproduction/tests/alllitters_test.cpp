// All litters of a period on every engine: the values a litter shows beside
// its own (tattoo span, herd-book texts, males and females), the list's
// period edges and count, the print compared whole, the export byte for
// byte with a TAB in a value written as a blank, a second export that
// replaces the first, and an export that fails told in the user's words.

#include "litterfixture.h"

#include "svinje/reproduction/alllitters.h"
#include "svinje/reproduction/litterprint.h"
#include "svinje/reproduction/periodlists.h"

#include "svinje/frame/failuretext.h"

#include "platform/core/atomicfile.h"
#include "platform/core/clock.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/processwindow.h"
#include "reportgolden.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;
using namespace svinje_reproduction_test;
using ui::RequestCode;

namespace {

using namespace svinje;

TEST(LitterValues, TattooSpanHerdBookAndBornAlive)
{
    const struct { qint32 mf, mt, ff, ft, first, last; } spans[] = {
        {96, 99, 0, 0, 96, 99}, {96, 99, 101, 105, 96, 105}, {0, 0, 101, 105, 101, 105}, {0, 0, 0, 0, 0, 0},
        {104, 107, 101, 103, 101, 107}};
    for (const auto &s : spans) {
        const TattooSpan t = tattooSpan(s.mf, s.mt, s.ff, s.ft);
        EXPECT_EQ(std::pair(t.first, t.last), std::pair(s.first, s.last)) << s.mf << " " << s.ff;
    }
    EXPECT_EQ(herdBookText(u"HB1234"_s, u"RB9"_s), u"HB1234"_s);
    EXPECT_EQ(herdBookText(u"  "_s, u"RB9"_s), u"RB9"_s);
    EXPECT_EQ(herdBookText(u"HB12345678901"_s, QString()), u"HB12345678"_s);
    EXPECT_EQ(bornAlive(0, 0, 7), std::pair(3, 4));
    EXPECT_EQ(bornAlive(5, 6, 7), std::pair(5, 6));
}

class SvinjeAllLitters : public LitterFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        LitterFixture::registerProcedures(r);
        r.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
              [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
        // The file chosen is the test's export.txt, as typed and taken on OK.
        r.remove(u"IzaberiDatoteku"_s);
        r.add(u"IzaberiDatoteku"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
              [this](const ui::ProcedureCall &) {
                  setExportFileName(folder.filePath(u"export.txt"_s));
                  return ui::ResponseCode::Completed;
              });
    }

    void SetUp() override
    {
        LitterFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        exec(u"UPDATE {SVINJE} SET HB = 'HB1234', RB = 'RB101' WHERE TETOVIR = '101'"_s);
        exec(u"UPDATE {SVINJE} SET RB = 'RB103' WHERE TETOVIR = '103'"_s);
        const struct { int m, d; const char *recno; int redbr, males, females, alive; } litters[] = {
            {2, 29, "a", 0, 0, 0, 9},     // the day before the period
            {3, 1, "b", 2, 3, 4, 7},      // its first day
            {3, 31, "c", 1, 0, 0, 7},     // its last
            {4, 1, "d", 0, 0, 0, 5},      // the day after
        };
        for (const auto &l : litters) {
            litter(core::dayNumber(2024, l.m, l.d), QString::fromLatin1(l.recno));
            exec(u"UPDATE {SPRAS} SET SH_VLAO = '0001', TETOVIRO = '103', ORASA = 'LANDRAS', KNJIGA = 'RP05', "
                 "GODINA = 2024, REDBR = :r, UKM = :m, UKZ = :f, ZIVIH = :z, MRTVIH = 1, LEGLO = 2, A1 = 1, "
                 "DATUMP = :p, MTETOD = 96, MTETDO = 99 WHERE RECNO = :n"_s,
                 {{u"r"_s, l.redbr}, {u"m"_s, l.males}, {u"f"_s, l.females}, {u"z"_s, l.alive},
                  {u"p"_s, core::dayNumber(2024, l.m, l.d) - 114}, {u"n"_s, QString::fromLatin1(l.recno)}});
        }
        exec(u"UPDATE {SPRAS} SET ZTETOD = 101, ZTETDO = 105 WHERE RECNO = 'c'"_s);
        exec(u"UPDATE {VLASNICI} SET IME = :n WHERE SH_VLASNIKA = '0001'"_s, {{u"n"_s, u"Petrović\tMarko"_s}});
        ui::Period march = state->period();
        march.from = core::dayNumber(2024, 3, 1);
        march.to = core::dayNumber(2024, 3, 31);
        state->setPeriod(march);
    }
};

TEST_P(SvinjeAllLitters, TheListHoldsThePeriodWithBothEnds)
{
    callWindow(u"SvaPrasenja"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(column(w, 1), (QStringList{u"01/03/24"_s, u"31/03/24"_s}));
        EXPECT_EQ(column(w, 10), (QStringList{u"96"_s, u"96"_s}));
        EXPECT_EQ(column(w, 11), (QStringList{u"99"_s, u"105"_s}));
        EXPECT_EQ(w.totalsBar()->shown(), QVariantList{qint64(2)});
        EXPECT_FALSE(w.button(u"insert"_s)->isVisible());
    });
}

// A count under a list is always shown: no box stands beside it to hide it.
TEST_P(SvinjeAllLitters, TheCountsStandUnderTheListsWithNoBoxToHideThem)
{
    for (const char *list : {"SvaPrasenja", "NezalucenaLegla"}) {
        SCOPED_TRACE(list);
        callWindow(QString::fromLatin1(list), RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = asList(c);
            EXPECT_TRUE(w.totalsBar()->box()->isHidden());
            EXPECT_TRUE(w.totalsBar()->box()->isChecked());
            EXPECT_FALSE(w.totalsBar()->shown().isEmpty());
        });
    }
}

// The lists of a period show it above their rows, as the period dialog left it.
TEST_P(SvinjeAllLitters, ThePeriodListsShowTheirPeriod)
{
    for (const char *list : {"SvaPrasenja", "NezalucenaLegla", "BrowsePrasadSve", "BrowseZalucenjaSve"}) {
        SCOPED_TRACE(list);
        callWindow(QString::fromLatin1(list), RequestCode::None, [&](ui::WindowController &c) {
            auto *period = c.widget()->window()->findChild<QLabel *>(u"period"_s);
            ASSERT_TRUE(period);
            EXPECT_EQ(period->text(), u"od 01.03.2024 do 31.03.2024"_s);
        });
    }
}

TEST_P(SvinjeAllLitters, ThePrintOfAllLitters)
{
    core::FixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    const ui::Period period = state->period();
    const auto print = litterPrint(*windows, {QString(), QString(), period.from, period.to, QString()});
    report::TextRenderer text;
    print->runTo(text, print->request());
    core::Clock::setCurrent(nullptr);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/spisak_prasenja.txt"));
}

// The litter lists' prints keep every line on the sheet: a sow's owner of
// the 25 letters his name may have is printed whole within the page, beside
// the weaning.
TEST_P(SvinjeAllLitters, TheOwnersWholeNameStaysOnTheSheet)
{
    exec(u"UPDATE {VLASNICI} SET IME = :n"_s, {{u"n"_s, u"Jovanović-Stanojević Mila"_s}});
    exec(u"UPDATE {SPRAS} SET DATUMZ = DATUM + 28, KOMZ = 10, KGZ = 70, MTETOD = 101, MTETDO = 105, ZTETOD = 106, "
         "ZTETDO = 111"_s);
    const ui::Period period = state->period();
    for (const bool unweaned : {false, true}) {
        SCOPED_TRACE(unweaned ? "unweaned" : "all");
        if (unweaned)
            exec(u"UPDATE {SPRAS} SET DATUMZ = 0"_s);
        const auto print = litterPrint(*windows, {QString(), QString(), period.from, period.to, QString(), unweaned});
        report::testing::CheckedPages pages;
        ASSERT_EQ(print->runTo(pages, print->request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.text().contains(u"Jovanović-Stanojević Mila"_s)) << pages.text().toStdString();
        EXPECT_EQ(pages.faults.join(u'\n').toStdString(), std::string());
    }
}

TEST_P(SvinjeAllLitters, TheExportIsWrittenByteForByteAndReplaced)
{
    const QString path = folder.filePath(u"export.txt"_s);
    const ui::Period period = state->period();
    ASSERT_EQ(exportLitters(*windows, {QString(), QString(), period.from, period.to, QString()}, path), QString());
    const QString reference = QStringLiteral(HERDBOOK_TEST_DATA "/export.txt");
    if (qEnvironmentVariableIsSet("HERDBOOK_UPDATE_GOLDEN")) {   // as the renderings are regenerated
        QFile::remove(reference);
        QFile::copy(path, reference);
    }
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile expected(reference);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.readAll());
    written.close();
    // With the list's query: only the litter numbered 1, and the file holds that export alone.
    ASSERT_EQ(exportLitters(*windows, {QString(), QString(), period.from, period.to, u"SPR:REDBR = 1"_s}, path), QString());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().count("\r\n"), 2);
}

// A disk that fills up in the middle of the export: the user is told what
// happened and what to do, the engine's words and the file after; the export
// before stays whole and nothing half written is left beside it.
TEST_P(SvinjeAllLitters, AnExportThatCannotBeWrittenIsToldAndLeavesTheFileBefore)
{
    const QString path = folder.filePath(u"export.txt"_s);
    ASSERT_EQ(callWindow(u"Prasenja2txt"_s, RequestCode::None), ui::ResponseCode::Completed);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    written.close();
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files);
    {
        core::testing::WriteLimit full(before.size() / 2);
        EXPECT_EQ(callWindow(u"Prasenja2txt"_s, RequestCode::None), ui::ResponseCode::Cancelled);
    }
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_EQ(shownMessages().first(),
              notWrittenText(u"No space left on device\n"_s + QDir::toNativeSeparators(path)));
    EXPECT_TRUE(shownMessages().first().startsWith(u"Datoteka nije upisana, prethodna je ostala kakva je bila."_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), filesBefore);
    // A folder that is not there: told the same way, with the system's words and the file.
    const QString nowhere = folder.filePath(u"nema/export.txt"_s);
    const ui::Period period = state->period();
    const QString told = exportLitters(*windows, {QString(), QString(), period.from, period.to, QString()}, nowhere);
    EXPECT_TRUE(told.startsWith(u"Datoteka nije upisana, prethodna je ostala kakva je bila."_s)) << told.toStdString();
    EXPECT_TRUE(told.endsWith(u"\n"_s + QDir::toNativeSeparators(nowhere))) << told.toStdString();
    EXPECT_FALSE(told.section(u'\n', -2, -2).isEmpty()) << told.toStdString();   // the system's words
    EXPECT_FALSE(QFile::exists(nowhere));
}

// The export runs under its progress window and says nothing when written;
// a cancel there leaves the file before as it was and says none was written.
TEST_P(SvinjeAllLitters, TheExportRunsUnderItsProgressWindowAndACancelWritesNothing)
{
    const QString path = folder.filePath(u"export.txt"_s);
    ASSERT_EQ(callWindow(u"Prasenja2txt"_s, RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(shown(), QStringList());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    written.close();
    bool ended = false;
    bool ranInItsWindow = false;
    std::function<void()> cancelTheRun = [&] {
        if (ended)
            return;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *run = qobject_cast<ui::ProcessWindow *>(w); run && run->isRunning()) {
                ranInItsWindow = true;
                run->cancel();
                return;
            }
        QTimer::singleShot(0, cancelTheRun);
    };
    exec(u"UPDATE {SPRAS} SET PRIMEDBA = 'drugi'"_s);
    QTimer::singleShot(0, cancelTheRun);
    EXPECT_EQ(callWindow(u"Prasenja2txt"_s, RequestCode::None), ui::ResponseCode::Cancelled);
    ended = true;
    EXPECT_TRUE(ranInItsWindow);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().at(0).endsWith(u"Izvoz je prekinut: datoteka "_s + path + u" nije upisana."_s))
        << shown().at(0).toStdString();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), before);
}

// A list query the export cannot apply writes nothing and says so in the user's words.
TEST_P(SvinjeAllLitters, AnExportWithAQueryItCannotApplyWritesNothing)
{
    const QString path = folder.filePath(u"export.txt"_s);
    const ui::Period period = state->period();
    const QString told = exportLitters(*windows, {QString(), QString(), period.from, period.to, u"SPR:REDBR = = 1"_s}, path);
    EXPECT_TRUE(told.startsWith(u"Upit liste nije ispravan, pa datoteka nije upisana."_s)) << told.toStdString();
    EXPECT_GT(told.count(u'\n'), 0);
    EXPECT_FALSE(QFile::exists(path));
}

// The lists ask by the sow's owner and his place ("VLASNIK", "MESTO",
// "SIFRA SLUZBE"); their prints and the export hold the litters of that
// query alone, as the list does, and never refuse it.
TEST_P(SvinjeAllLitters, APrintOrExportNarrowedByTheOwnerHoldsHisLittersOnly)
{
    ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [](SVINJE &p) {
        p.SH_VLASNIKA = u"0002"_s;
        p.SH_ODG = u"0002"_s;
        p.TETOVIR = u"777"_s;
        p.POL = u"Ž"_s;
        p.RASA = u"LANDRAS"_s;
    }));
    for (auto [recno, farrowed, weaned] : {std::tuple{"x", core::dayNumber(2024, 3, 10), 0},
                                           std::tuple{"y", core::dayNumber(2024, 2, 20), core::dayNumber(2024, 3, 15)}})
        ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [&](SPRAS &l) {
            l.SH_VLAM = u"0002"_s;
            l.TETOVIRM = u"777"_s;
            l.DATUM = farrowed;
            l.DATUMZ = weaned;
            l.RECNO = QString::fromLatin1(recno);
            l.MTETOD = 1;
            l.MTETDO = 3;
        }));
    exec(u"UPDATE {SPRAS} SET DATUMZ = :d WHERE RECNO = 'b'"_s, {{u"d"_s, core::dayNumber(2024, 3, 20)}});
    const ui::Period p = state->period();
    const struct
    {
        const char *name;
        std::function<std::unique_ptr<report::ViewReport>(const QString &)> print;
    } prints[] = {
        {"IspisSvihPrasenja", [&](const QString &q) { return litterPrint(*windows, {QString(), QString(), p.from, p.to, q}); }},
        {"IspisNezalucenih", [&](const QString &q) { return litterPrint(*windows, {QString(), QString(), p.from, p.to, q, true}); }},
        {"IspisPrasadSve", [&](const QString &q) { return litterRegisterPrint(*windows, false, p.from, p.to, q); }},
        {"IspisZalucenjeSve", [&](const QString &q) { return litterRegisterPrint(*windows, true, p.from, p.to, q); }},
    };
    for (const QString &query : {u"UPPER(VLA:IME) = 'FARMA DUBRAVICA'"_s, u"UPPER(MES:NAZIV) = 'POŽAREVAC' AND "
                                                                          "VLA:SH_VLASNIKA = '0002'"_s}) {
        for (const auto &print : prints) {
            SCOPED_TRACE(std::string(print.name) + " " + query.toStdString());
            const auto report = print.print(query);
            report::TextRenderer text;
            report->runTo(text, report->request());
            EXPECT_TRUE(text.text().contains(u"777"_s)) << text.text().toStdString();
            EXPECT_FALSE(text.text().contains(u"HB1234"_s)) << text.text().toStdString();   // sow 101's litters
        }
        const QString path = folder.filePath(u"export.txt"_s);
        ASSERT_EQ(exportLitters(*windows, {QString(), QString(), p.from, p.to, query}, path), QString());
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = written.readAll().split('\n');
        ASSERT_EQ(lines.size(), 3);   // the heading, the litter, the end of the last line
        EXPECT_TRUE(lines.at(1).contains("\t777\t")) << lines.at(1).toStdString();
    }
}

TEST_P(SvinjeAllLitters, TheBoarsListIsNotWrittenYet)
{
    EXPECT_EQ(callWindow(u"SpisakNerastova"_s, RequestCode::None), ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_TRUE(messages->messages().last().text.contains(u"SpisakNerastova"_s));
}

TEST_P(SvinjeAllLitters, TheUnweanedLittersAndTheirPrint)
{
    exec(u"UPDATE {SPRAS} SET DATUMZ = DATUM + 28, KOMZ = 0 WHERE RECNO = 'b'"_s);
    exec(u"UPDATE {SPRAS} SET KOMZ = 6 WHERE RECNO = 'c'"_s);
    callWindow(u"NezalucenaLegla"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(column(w, 1), QStringList{u"31/03/24"_s});
        EXPECT_EQ(w.totalsBar()->shown(), QVariantList{qint64(1)});
        EXPECT_FALSE(w.button(u"change"_s) && w.button(u"change"_s)->isVisible());
    });
    core::FixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    const ui::Period period = state->period();
    const auto print = litterPrint(*windows, {QString(), QString(), period.from, period.to, QString(), true});
    report::TextRenderer text;
    print->runTo(text, print->request());
    core::Clock::setCurrent(nullptr);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/spisak_nezalucenih.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeAllLitters, HB_ENGINES);

} // namespace
