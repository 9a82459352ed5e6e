/*
 * Prepares a database and an archive path for each test, writes semicolon-separated result files
 * and imports them through P::runs(). The cases at the end build their files from line(), call
 * import() or importEveryClass(), and compare the returned SeasonImport with what the tables then
 * hold. Rows stay between imports of one test, so a line booked by the first import is found
 * stored by the second, and several cases depend on that order. The archive path and the list of
 * messages are shared in the same way: import() reads the first and appends to the second.
 */
#pragma once
// The import of the laboratory's result file in a small-ruminant program's
// tests, on each engine: the test day of 20 March 2024 paired with the first
// three females (a bar code whose female has no identifier among them), the
// first female's pairings of the three days after, her two earlier
// lactations and the second female's closed one of the year, the archive
// folder, the import over the program's run with its messages kept, and a
// result line as the laboratory writes it.
//
// Base is the program's milk fixture (flockmilktest::MilkTest over its
// tables); P names the letter of the females' tattoos (tattoo), the number of
// the second female's closed lactation (closedLactation), a line's default
// protein and fat, and the program's milk runs (runs(), whose import and
// lactation's computation the tests call).

#include "checkedpages.h"
#include "common/laboratory/failurewindows.h"
#include "families/flock/laboratory/seasonwindows.h"
#include "families/flock/laboratory/smallruminantprofile.h"
#include "platform/core/tests/fuzzing.h"
#include "platform/data/exec.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <chrono>
#include <string>

namespace flockmilktest {

// Base depends on a template parameter, so its members (session, folder, pairing, lactation,
// writeFile) are reached through this-> here; without it the compiler would not look for them in
// Base. Members of a class template are compiled only when used, so a P without lineProtein and
// lineFat still serves a suite that never calls importEveryClass(). SetUp() is virtual and needs
// tattoo and closedLactation in any case. The members are protected because each TEST_P body is a
// class derived from the suite and must reach them.
template<class Base, class P>
class MilkImportFixture : public Base
{
protected:
    // GoogleTest builds a new fixture and calls this before each test body, so no case sees rows
    // booked by another through this object. The rows are chosen so that every bar code has its
    // own fate in the every-class file, while B006, B007 and B008 can also be booked one after
    // another for a single female. Changing a date, a number or a status here changes expected
    // values in both the import cases and the booking cases.
    void SetUp() override
    {
        // Has to run first: the session, the folder and the helpers that store rows all belong to
        // Base, and everything below uses them.
        Base::SetUp();
        // A skip or a fatal failure inside Base::SetUp() returns from that function only, and
        // control comes back here as usual. Without this check the pairings would be stored
        // through a base that did not finish its own setup. GoogleTest itself then leaves out the
        // test body, so returning is enough.
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        // The day shared by the first four pairings. The first female gave birth on 20 January
        // 2024, and from there to 20 March is 11 + 29 + 20 = 60 days, 2024 being a leap year. The
        // booking cases expect exactly this: a lactation length of 60 and milk of 60 times the
        // booked 24-hour value. Moving the day means changing those numbers too.
        const qint32 d = day(2024, 3, 20);
        // Each tattoo is the program's letter followed by a digit, so a letter A would give A1,
        // A2, A3 and A9. The letter is first made into a byte array of length one so that the plus
        // appends the digit; adding the two characters directly would add their codes, 65 + 49 =
        // 114 for A and 1. The digit 9 keeps the pairing without an identified female apart from
        // the three real ones.
        const QByteArray f1 = QByteArray(1, P::tattoo) + '1', f2 = QByteArray(1, P::tattoo) + '2',
                         f3 = QByteArray(1, P::tattoo) + '3', f9 = QByteArray(1, P::tattoo) + '9';
        // The one line of the every-class file that gets booked. Its female has a birth and no
        // lactation yet in 2024, so booking it both writes the test day and opens a new lactation.
        // The booking case then expects B001 to be the only pairing marked as taken over, which
        // holds only while every other line of that file is refused.
        this->pairing("B001", "RS0000000001", f1, "0001", d, 0.8, 1);
        // Paired on the same day as B001 and just as complete, so the only thing in the way of its
        // booking is the female's closed lactation of 2024, stored further down. Without that row
        // the line would no longer stand for its class.
        this->pairing("B002", "RS0000000002", f2, "0001", d, 0.9, 2);
        // The identifier column holds a text that matches no female. The bar code is therefore
        // found among the pairings but leads to no animal, which is a different refusal from that
        // of the thirteen-digit code, for which there is no pairing at all.
        this->pairing("B003", "! ID", f9, "0001", d, 0.7, 3);
        // The third female has never given birth, so there is nothing to compute a lactation from
        // when her sample is booked, and the line ends among the refused ones. The booking case
        // also expects this to happen without a message: the list of messages must still be empty
        // after the whole file.
        this->pairing("B005", "RS0000000003", f3, "0002", d, 0.6, 1);
        // The first female again, one day after B001. With a plain line this pairing books on its
        // own, and the cases on booking again and on archiving start from it. In the every-class
        // file the laboratory's remark is what stops it, so the pairing itself has to remain good.
        this->pairing("B006", "RS0000000001", f1, "0001", day(2024, 3, 21), 0.5, 1);
        // A second bookable day for the same female. The case of the failed write needs it: B006
        // is booked first, the step after B007 returns an error, and only B006 may remain in the
        // test days and among the marked pairings. In the every-class file the same pairing is
        // refused for its unreadable fat alone.
        this->pairing("B007", "RS0000000001", f1, "0001", day(2024, 3, 22), 0.5, 1);
        // The latest of her days. When B006, B007 and B008 have all been booked, the archiving
        // case expects the lactation to end on 23 March. It also reads the three test days ordered
        // by date and compares them with P::milkings, so the three pairings must keep separate
        // days in the order of their bar codes.
        this->pairing("B008", "RS0000000001", f1, "0001", day(2024, 3, 23), 0.5, 1);
        // The first female: two earlier lactations; the second: one of the year's, closed.
        this->lactation("RS0000000001", 2022, 1, "Z");
        // Together with the row of 2022 this makes 2 the highest number among her earlier years,
        // so the lactation opened in 2024 is expected to be 2 + 1 = 3. Both the booking case and
        // the archiving case compare with that 3. Both rows carry the closed status and belong to
        // other years, so they do not stand in the way of her samples of 2024.
        this->lactation("RS0000000001", 2023, 2, "Z");
        // This row turns B002 into a line of a closed lactation: same female, same year, status Z.
        // The number comes from P because it differs between the programs' tests. A closed
        // lactation acts differently on results already stored: the booking case closes the first
        // female's lactation, and a repeated line is then passed over without being listed.
        this->lactation("RS0000000002", 2024, P::closedLactation, "Z");
        // Only the path is put together; no folder is made here. It has to follow Base::SetUp(),
        // which the folder comes from. The archiving case later points this member at an ordinary
        // file to make the archiving fail, and puts the old path back before the last import.
        archive = this->folder.filePath(QStringLiteral("arh"));
    }

    // A true result means that the file was gone through, not that its lines were booked: the
    // every-class file gives a true result with booked at 1 and the rest in failures. The result
    // is false when the import as a whole is refused or undone, as in the retroactive mode without
    // a date or with a full disk. The step handed over as after runs once a sample is booked, and
    // an error from it takes that sample's rows back. Left empty, it does not mean that no
    // lactation is computed, as the booking case shows.
    flock::laboratory::SeasonImport import(const QString &path, const flock::laboratory::SeasonImportOptions &options = {},
                                            const flock::laboratory::SeasonImportRun::AfterBooked &after = {})
    {
        // The caller's options are constant and may be used again, as in the booking case, which
        // passes one object to two imports. The layout is therefore set on a copy.
        flock::laboratory::SeasonImportOptions o = options;
        // Set after the copy, so it replaces whatever layout the caller's options held. The cases
        // need to fill in only what they test, such as again, retroactive or controlDate, and the
        // file is always read by the column order that line() writes.
        o.layout = flock::laboratory::smallRuminantResultLayout();
        // The archive path is taken at the moment of the call, so a case can change it between two
        // imports. The message callback ignores its second argument and only adds the text to the
        // list. It captures this, which is fine for a call that ends before the fixture does. The
        // empty braces before after leave one optional argument at its default value; they must
        // stay, or after would land in the wrong place.
        return P::runs().importResultFile(*this->session, path, o, archive,
                                          [this](const QString &text, bool) { told << text; }, {}, after);
    }

    // The parameters are ordered by how often the cases change them, not by column: protein and
    // fat come early, while the identifier is the second column but the fifth parameter. A call
    // with "X001", "3.45", "6.2", "" and "RS0000000001" gives
    // "X001;RS0000000001;;3.45;1;6.2;2;;;1.6;". The numbers are passed as text so that a case can
    // write one that must be refused, such as "3,45" or "6 2". The default milk of 1.6 is what the
    // retroactive case halves to its expected 0.8. No line break is added.
    static QString line(const char *barcode, const char *protein = P::protein, const char *fat = P::fat, const char *remark = "",
                        const char *id = "", const char *milk = "1.6")
    {
        // All values go into one arg() call, which fills the places in a single pass. With chained
        // calls a percent sign and digit inside a remark would be taken for a place and filled by
        // the next value. Ten columns are written, each closed by a semicolon: the fifth and
        // seventh are the fixed 1 and 2, the eighth and ninth stay empty, and the milk is the
        // tenth.
        return QStringLiteral("%1;%2;%3;%4;1;%5;2;;;%6;")
            .arg(QLatin1String(barcode), QLatin1String(id), QLatin1String(remark), QLatin1String(protein), QLatin1String(fat),
                 QLatin1String(milk));
    }

    // The result file "rez.txt" with a line of every class: B001 booked, the
    // thirteen-digit 3860000009999 paired with nothing (told whole), B002 of a closed lactation, B003 of no female, B005
    // failing its write, B006 with the laboratory's remark, B007 with a fat
    // that does not read whole ("6 2", no 62 %), B008 short of columns; `path`
    // gets the file's path.
    flock::laboratory::SeasonImport importEveryClass(QString *path = nullptr)
    {
        const QString file = this->writeFile(
            QStringLiteral("rez.txt"),
            {QStringLiteral("BARCODE;ID;NAPOMENA;PROT;X;MM;Y;;;MLEKO;"), line("B001"), line("3860000009999"), line("B002"),
             line("B003"), line("B005"), line("B006", P::lineProtein, P::lineFat, "OSTECEN"), line("B007", P::lineProtein, "6 2"),
             QStringLiteral("B008;;;%1;1;%2;2;;;").arg(QLatin1String(P::lineProtein), QLatin1String(P::lineFat))});
        // Callers that only need the outcome pass nothing, hence the check for null. The listing
        // case passes a pointer, because it goes on to check that the file is still at that path:
        // a file with refused lines must not be moved to the archive.
        if (path)
            *path = file;
        // Runs with default options, so neither retroactively nor with stored results booked
        // again. Only one of the eight data lines is booked. The refused ones also stay behind in
        // the work table, where the two print cases read them after this returns, so those cases
        // must not import another file in between.
        return import(file);
    }

    // Set in SetUp() and read again by each import. The case with damaged files writes every try
    // under one name, so it deletes the archived copy here after each import, whether or not there
    // is one.
    QString archive;
    // Texts of the messages in the order they came, from all imports of the current test; nothing
    // clears the list between two imports. Refused lines are not looked for here but in the
    // failures of the result and in the work table: the booking case expects this list to be empty
    // even after a file with seven refused lines.
    QStringList told;
};

} // namespace flockmilktest

// The import cases both programs test alike, for the suite `Suite` over a
// MilkImportFixture whose P also names the file's header line (header), the
// protein and fat of the retroactive lines (retroProtein, retroFat), the
// program's lactation computation (runs().computeLactation) and the milkings
// its three test days of the year alternate through ("B006|Jutro|10", ...:
// milkings), which an archived file's lines show; the protein and fat of the
// every-class file's remark and short lines (lineProtein, lineFat), its
// refused lines as the work table keeps them (refusedRows) and the work
// table's record type (Work), whose print is compared with the program's
// failures.txt.
#define FLOCK_MILK_IMPORT_CASES(Suite, P)                                                                                        \
    TEST_P(Suite, AFileListsItsRefusedLinesOfEveryClassInLineOrderAndPrintsThem)                                                 \
    {                                                                                                                            \
        QString path;                                                                                                            \
        const flock::laboratory::SeasonImport r = importEveryClass(&path);                                                      \
        ASSERT_TRUE(r.result) << r.result.text().toStdString();                                                                  \
        EXPECT_EQ(r.booked, 1);                                                                                                  \
        EXPECT_FALSE(r.archived);                                                                                                \
        EXPECT_TRUE(QFileInfo::exists(path));                                                                                    \
        /* The work table in line order, as the list shows it. */                                                                \
        EXPECT_EQ(column(QStringLiteral("SELECT IDG, TETOVIR_GR, IME, NAZIV, HBSPISAK FROM {HBZAHTEV} ORDER BY IDG")),           \
                  P::refusedRows);                                                                                               \
        EXPECT_EQ(r.failures.first().line, QStringLiteral("     3"));                                                            \
        /* "ISPIS" prints every row in line order with their count. */                                                           \
        const report::ColumnReport columns = common::laboratory::failurePrint<typename P::Work>(                                 \
            P::Work::Key::PO_IDG, QStringLiteral("c:\\tolvenk\\kvirn\\rez.txt"));                                                \
        report::ViewReport print(*session, P::Work::def(), columns.definition());                                                \
        columns.applyOrder(print.view(), QString());                                                                             \
        report::testing::CheckedPages pages;                                                                                     \
        print.controller().setFixedOutput(&pages);                                                                               \
        print.controller().setCountsAsRunning(false);                                                                            \
        EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);                                    \
        EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();                                           \
        report::testing::expectMatchesGolden(pages.text(), QStringLiteral(HERDBOOK_TEST_DATA "/failures.txt"));                  \
    }                                                                                                                            \
                                                                                                                                 \
    TEST_P(Suite, TheRefusedLinesPrintTakesTheQueryHandedToItOnce)                                                               \
    {                                                                                                                            \
        ASSERT_TRUE(importEveryClass().result);                                                                                  \
        const QString query = QString::fromLatin1(P::Work::def().prefix) + QStringLiteral(":HBSPISAK = 1");                      \
        const std::unique_ptr<report::ViewReport> print = common::laboratory::failureReport<typename P::Work>(                   \
            *session, P::Work::Key::PO_IDG, QStringLiteral("rez.txt"), query);                                                   \
        report::testing::CheckedPages pages;                                                                                     \
        print->controller().setFixedOutput(&pages);                                                                              \
        print->controller().setCountsAsRunning(false);                                                                           \
        ASSERT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed)                                   \
            << print->controller().errorString().toStdString();                                                                  \
        EXPECT_TRUE(print->request().pendingFilter.isEmpty());                                                                   \
        const QString text = pages.text();                                                                                       \
        /* The three lines of class 1 alone, counted as printed. */                                                              \
        EXPECT_TRUE(text.contains(QStringLiteral("Ukupno | 3"))) << text.toStdString();                                          \
        EXPECT_FALSE(text.contains(QStringLiteral("| 2\n"))) << text.toStdString();                                              \
        EXPECT_FALSE(text.contains(QStringLiteral("| 9\n"))) << text.toStdString();                                              \
    }                                                                                                                            \
                                                                                                                                 \
    TEST_P(Suite, TheRetroactiveModeNeedsItsDateAndFindsTheAnimalByItsIdentifier)                                                \
    {                                                                                                                            \
        const QString path = writeFile(QStringLiteral("retro.txt"),                                                              \
                                       {P::header, line("X001", P::retroProtein, P::retroFat, "", "RS0000000001"),               \
                                        line("X002", P::retroProtein, P::retroFat, "", "RS0000000099")});                        \
        flock::laboratory::SeasonImportOptions o;                                                                               \
        o.retroactive = true;                                                                                                    \
        const flock::laboratory::SeasonImport refused = import(path, o);                                                        \
        EXPECT_FALSE(refused.result);                                                                                            \
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM {KMLEKO}")), QStringList{QStringLiteral("0")});                    \
        EXPECT_TRUE(QFileInfo::exists(path));                                                                                    \
                                                                                                                                 \
        o.controlDate = flockmilktest::day(2024, 4, 1);                                                                          \
        const flock::laboratory::SeasonImport r = import(path, o);                                                              \
        ASSERT_TRUE(r.result) << r.result.text().toStdString();                                                                  \
        EXPECT_EQ(r.booked, 1);                                                                                                  \
        /* Half of the tenth column is the sampled milking; no pairing is read or written. */                                    \
        EXPECT_EQ(column(QStringLiteral("SELECT BCODE, ID, DATUM, JUTRO FROM {KMLEKO}")),                                        \
                  QStringList{QStringLiteral("X001|RS0000000001|%1|0.8").arg(flockmilktest::day(2024, 4, 1))});                  \
        EXPECT_EQ(column(QStringLiteral("SELECT IDG, TETOVIR_GR, NAZIV, HBSPISAK FROM {HBZAHTEV}")),                             \
                  QStringList{QStringLiteral("3|X002|Nema barkoda ?|0")});                                                       \
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM {UPARENO} WHERE PREUZET = 1")), QStringList{QStringLiteral("0")}); \
    }                                                                                                                            \
                                                                                                                                 \
    TEST_P(Suite, AFailedWriteLeavesItsLineUnbookedAndListed)                                                                    \
    {                                                                                                                            \
        const QString path = writeFile(QStringLiteral("w.txt"), {P::header, line("B006"), line("B007")});                        \
        const flock::laboratory::SeasonImport r =                                                                               \
            import(path, {}, [&](const QString &id, int year, int number) -> data::Result {                                      \
                /* The second line's step fails: its rows are rolled back. */                                                    \
                if (column(QStringLiteral("SELECT COUNT(*) FROM {KMLEKO}")).value(0) == QStringLiteral("2"))                     \
                    return data::Error(data::AccessDenied, QStringLiteral("injected"));                                          \
                return P::runs().computeLactation(*session, id, year, number, nullptr, {});                                      \
            });                                                                                                                  \
        ASSERT_TRUE(r.result);                                                                                                   \
        EXPECT_EQ(r.booked, 1);                                                                                                  \
        EXPECT_FALSE(r.archived);                                                                                                \
        EXPECT_EQ(column(QStringLiteral("SELECT BCODE FROM {KMLEKO}")), QStringList{QStringLiteral("B006")});                    \
        EXPECT_EQ(column(QStringLiteral("SELECT BCODE FROM {UPARENO} WHERE PREUZET = 1")), QStringList{QStringLiteral("B006")}); \
        EXPECT_EQ(column(QStringLiteral("SELECT IDG, TETOVIR_GR, NAZIV, HBSPISAK FROM {HBZAHTEV}")),                             \
                  QStringList{QStringLiteral("3|B007|Uzorak nije upisan !|1")});                                                 \
    }                                                                                                                            \
                                                                                                                                 \
    /* The disk fills after the first line is booked (SQLite rolls the whole */                                                  \
    /* transaction back then): the import says so, the engine's words after, */                                                  \
    /* and keeps none of its lines, nor any line after it on its own. */                                                         \
    TEST_P(Suite, ADiskThatFillsMidwayKeepsNoneOfTheFileAndSaysSo)                                                               \
    {                                                                                                                            \
        if (this->isPostgres())                                                                                                  \
            GTEST_SKIP() << "the file's room is the embedded engine's";                                                          \
        const QString path = writeFile(QStringLiteral("f.txt"), {P::header, line("B001"), line("B006"), line("B007")});          \
        QString table;                                                                                                           \
        for (int i = 0; i < this->session->dictionary().tableCount; ++i)                                                         \
            if (qstrcmp(this->session->dictionary().tables[i]->label, "KMLEKO") == 0) {                                          \
                data::TableAccess &days = this->session->access(*this->session->dictionary().tables[i]);                         \
                EXPECT_TRUE(days.open());                                                                                        \
                table = days.sqlName();                                                                                          \
            }                                                                                                                    \
        ASSERT_FALSE(table.isEmpty());                                                                                           \
        bool filled = false;                                                                                                     \
        const flock::laboratory::SeasonImport r =                                                                                \
            import(path, {}, [&](const QString &id, int year, int number) -> data::Result {                                      \
                if (!filled) {                                                                                                   \
                    filled = true;                                                                                               \
                    /* Every later sample's row takes pages the file no longer grows by. */                                      \
                    const QString schema = table.contains(u'.') ? table.section(u'.', 0, 0) : QStringLiteral("main");            \
                    EXPECT_TRUE(data::exec(*this->session, QStringLiteral("CREATE TABLE %1.hb_filler (b BLOB)").arg(schema)));   \
                    EXPECT_TRUE(data::exec(*this->session, QStringLiteral("CREATE TRIGGER %1.hb_fills BEFORE INSERT ON %2 BEGIN "\
                                                                          "INSERT INTO hb_filler VALUES (zeroblob(1000000)); END")\
                                                               .arg(schema, table.section(u'.', -1))));                          \
                    const int pages = data::scalar(*this->session, QStringLiteral("PRAGMA %1.page_count").arg(schema)).toInt();  \
                    (void)data::scalar(*this->session, QStringLiteral("PRAGMA %1.max_page_count = %2").arg(schema).arg(pages));  \
                }                                                                                                                \
                return P::runs().computeLactation(*this->session, id, year, number, nullptr, {});                                \
            });                                                                                                                  \
        (void)data::scalar(*this->session, QStringLiteral("PRAGMA max_page_count = 1073741823"));                                \
        ASSERT_TRUE(filled) << "no line was booked";                                                                             \
        EXPECT_FALSE(r.result) << "the import went through";                                                                     \
        EXPECT_TRUE(r.result.error().message().text.contains(QStringLiteral("disk je pun")))                                     \
            << r.result.error().message().text.toStdString();                                                                    \
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM {KMLEKO}")), QStringList{QStringLiteral("0")});                    \
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM {UPARENO} WHERE PREUZET = 1")), QStringList{QStringLiteral("0")}); \
        EXPECT_FALSE(r.archived);                                                                                                \
    }                                                                                                                            \
                                                                                                                                 \
    TEST_P(Suite, OnlyACleanFileOrOneWhoseOtherLinesAreKeptResultsIsArchived)                                                    \
    {                                                                                                                            \
        const QString header = QStringLiteral("BARCODE;ID;NAPOMENA;PROT;X;MM;Y;;;MLEKO;");                                       \
        /* One data line booked: not archived. */                                                                                \
        const QString one = writeFile(QStringLiteral("one.txt"), {header, line("B006")});                                        \
        EXPECT_FALSE(import(one).archived);                                                                                      \
        EXPECT_TRUE(QFileInfo::exists(one));                                                                                     \
        /* A refused line keeps the file; mended and read again it is archived, */                                               \
        /* the line booked before passed over without a row. */                                                                  \
        const QString again = writeFile(QStringLiteral("again.txt"), {header, line("B007"), line("B008", "3,45")});              \
        const flock::laboratory::SeasonImport first = import(again);                                                            \
        EXPECT_EQ(first.booked, 1);                                                                                              \
        EXPECT_FALSE(first.archived);                                                                                            \
        writeFile(QStringLiteral("again.txt"), {header, line("B007"), line("B008")});                                            \
        /* An archive that cannot be made keeps the file where it was, and says why. */                                          \
        const QString folderOfArchive = archive;                                                                                 \
        archive = writeFile(QStringLiteral("taken"), {QStringLiteral("not a folder")});                                          \
        const flock::laboratory::SeasonImport blocked = import(again);                                                          \
        EXPECT_EQ(blocked.booked, 1);                                                                                            \
        EXPECT_FALSE(blocked.archived);                                                                                          \
        EXPECT_FALSE(blocked.archiving.ok());                                                                                    \
        EXPECT_TRUE(QFileInfo::exists(again));                                                                                   \
        archive = folderOfArchive;                                                                                               \
        /* Read again, its lines all stored, it is archived. */                                                                  \
        const flock::laboratory::SeasonImport second = import(again);                                                           \
        EXPECT_EQ(second.booked, 0);                                                                                             \
        EXPECT_TRUE(second.failures.isEmpty());                                                                                  \
        EXPECT_TRUE(second.archived);                                                                                            \
        EXPECT_FALSE(QFileInfo::exists(again));                                                                                  \
        EXPECT_TRUE(QFileInfo::exists(QDir(archive).filePath(QStringLiteral("again.txt"))));                                     \
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM {KMLEKO}")), QStringList{QStringLiteral("3")});                    \
        /* The milkings alternate from the year's first test day... */                                                           \
        EXPECT_EQ(column(QStringLiteral("SELECT BCODE, JV, INTERVAL FROM {KMLEKO} ORDER BY DATUM")), P::milkings);               \
        /* ... and the lactation counts all three. */                                                                            \
        EXPECT_EQ(column(QStringLiteral("SELECT RBLAKT, DATUMZ FROM {KPROIZ} WHERE GODINA = 2024 AND ID = 'RS0000000001'")),     \
                  QStringList{QStringLiteral("3|%1").arg(flockmilktest::day(2024, 3, 23))});                                     \
    }                                                                                                                            \
                                                                                                                                 \
    /* Result files damaged at random (bytes flipped, cut, repeated, lines from */                                               \
    /* other files): none crashes or stalls the import, every line it refuses is */                                              \
    /* told with its number and a reason, and a sample is booked whole (its test */                                              \
    /* day written and its pairing marked) or not at all. HERDBOOK_FUZZ_ROUNDS */                                                \
    /* sets how many files are tried. */                                                                                         \
    TEST_P(Suite, DamagedResultFilesTellEveryRefusedLineAndBookSamplesWhole)                                                     \
    {                                                                                                                            \
        QList<QByteArray> seeds;                                                                                                 \
        for (const char *barcode : {"B001", "B006", "B007", "B008"})                                                             \
            seeds << (P::header + u'\n' + line(barcode) + QStringLiteral("\r\n") + line("B999") + u'\n').toLatin1();             \
        seeds << (P::header + u'\n' + line("B001", "3,45") + u'\n' + QString(300, u'x') + u'\n' + line("B006")).toLatin1();      \
        const QString path = this->folder.filePath(QStringLiteral("fuzz.txt"));                                                  \
        fuzzing::Mutator random(40213);                                                                                          \
        fuzzing::Watchdog watchdog(std::chrono::seconds(30));                                                                    \
        const int tries = fuzzing::rounds(40);                                                                                   \
        qint64 booked = 0;                                                                                                       \
        for (int i = 0; i < tries; ++i) {                                                                                        \
            data::Statement clear(*session, QStringLiteral("DELETE FROM {KMLEKO}"));                                             \
            ASSERT_TRUE(clear.exec());                                                                                           \
            data::Statement unmark(*session, QStringLiteral("UPDATE {UPARENO} SET PREUZET = 0"));                                \
            ASSERT_TRUE(unmark.exec());                                                                                          \
            const QByteArray bytes = random.mutate(seeds[random.below(int(seeds.size()))], seeds);                               \
            {                                                                                                                    \
                QFile f(path);                                                                                                   \
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));                                                 \
                ASSERT_EQ(f.write(bytes), bytes.size());                                                                         \
            }                                                                                                                    \
            const int lastLine = int(bytes.count('\n') + bytes.count('\r') + 1);                                                 \
            SCOPED_TRACE("input " + std::to_string(i));                                                                          \
            watchdog.arm("result file " + std::to_string(i));                                                                    \
            const flock::laboratory::SeasonImport r = import(path);                                                             \
            watchdog.disarm();                                                                                                   \
            ASSERT_TRUE(r.result) << r.result.text().toStdString();                                                              \
            for (const common::laboratory::Failure &f : r.failures) {                                                            \
                bool number = false;                                                                                             \
                const int at = f.line.trimmed().toInt(&number);                                                                  \
                ASSERT_TRUE(number) << f.line.toStdString();                                                                     \
                EXPECT_GE(at, 2);                                                                                                \
                EXPECT_LE(at, lastLine);                                                                                         \
                EXPECT_FALSE(f.reason.trimmed().isEmpty()) << "line " << at;                                                     \
            }                                                                                                                    \
            const QString count = QString::number(r.booked);                                                                     \
            EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM {KMLEKO}")), QStringList{count});                              \
            EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM {UPARENO} WHERE PREUZET = 1")), QStringList{count});           \
            booked += r.booked;                                                                                                  \
            /* An archived file leaves the folder: the next try writes it anew. */                                               \
            QDir(archive).remove(QStringLiteral("fuzz.txt"));                                                                    \
        }                                                                                                                        \
        /* Most damage leaves some lines whole: some samples are booked. */                                                      \
        EXPECT_GT(booked, 0);                                                                                                    \
    }
