// Krave's laboratory exchange over a small herd on each engine: the import
// with its failure rows, archive and closing, a write failure that leaves no
// trace, the re-entry, the send file and the bar-code file byte for byte, and
// the pairing's cow look-up and numbering.

#include "krave/laboratory/laboratory_p.h"
#include "krave/laboratory/laboratoryruns.h"

#include "kravetestsupport.h"

#include <array>

#include "common/laboratory/failurewindows.h"
#include "krave_dict/tables/FMAST.h"
#include "krave_dict/tables/FMLEKO.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HBZAHTEV.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "reportgolden.h"
#include "tableaway.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace krave;
namespace lab = common::laboratory;

namespace {

constexpr qint32 kRunCalving = 80000;
constexpr qint32 kControl = kRunCalving + 198;

class LaboratoryRunsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd = kravetest::Herd(*session);
        herd.place(u"00001"_s, u"Čačak"_s);
        herd.owner(u"0001"_s, u"Ana"_s, u"00001"_s, [](VLASNICI &v) {
            v.INTERVAL = 0;   // stored as 12 by the first booked sample
            v.SHKVIRN = 123;
        });
        for (double lower : {9.0, 11.0, 13.0}) {
            datatest::insertRow<FMLEKO>(*session, [&](FMLEKO &f) {
                f.DINTERVAL = lower;
                f.JF = lower == 11 ? 2.0 : 1.0;
                f.JK = lower == 11 ? -0.05 : 0;
                f.VF = lower == 11 ? 2.0 : 1.0;
                f.VK = lower == 11 ? -0.05 : 0;
            });
            datatest::insertRow<FMAST>(*session, [&](FMAST &f) {
                f.DINTERVAL = lower;
                f.F_ = lower == 11 ? 1.05 : 1.0;
            });
        }
        cow(u"RS0000000001"_s, 2);
        cow(u"RS0000000002"_s, 2);
        sample(u"B1"_s, u"RS0000000001"_s);
        sample(u"B2"_s, u"RS0000000002"_s);
    }

    void cow(const QString &id, int number)
    {
        herd.animal(id, u"0001"_s, [&](GRLA &g) {
            g.RBR = qint16(number);
            g.DATUM_T = kRunCalving;
            g.DATUM = kRunCalving - 1000;
            g.STATUS = u"Ž"_s;
            g.TETOVIR_GR = u"T"_s + id.right(2);
            g.CS4 = id.right(4);
            g.SH_MESTA = u"00001"_s;
        });
        herd.calving(id, kRunCalving, number);
    }

    void sample(const QString &barcode, const QString &id, const QString &status = u"A"_s, qint32 date = kControl)
    {
        herd.testDay(id, date, 12, [&](UPARENO &u) {
            u.BCODE = barcode;
            u.SH_VLASNIKA = u"0001"_s;
            u.JV = u"Jutro"_s;
            u.STATUS_L = status;
            u.RB = qint16(++samples);
        });
    }

    // Writes a result file (header first) and imports it.
    LabImport import(const QStringList &lines, bool again = false, const QString &name = u"rez.txt"_s)
    {
        return importBytes((u"BARCODE;IDG;NAPOMENA;PROT;X;MM;Y;\r\n"_s + lines.join(u"\r\n"_s) + u"\r\n"_s).toLatin1(),
                           again, name);
    }
    LabImport importBytes(const QByteArray &bytes, bool again = false, const QString &name = u"rez.txt"_s)
    {
        const QString path = folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        lab::ImportOptions options;
        options.again = again;
        return importResultFile(*session, clock, path, options, archive(), [this](const QString &t, bool beep) {
                                    told << t;
                                    sounds += beep ? 1 : 0;
                                },
                                [this](qint64 line, qint64 booked, qint64 failed) {
                                    progress.append({line, booked, failed});
                                    return true;
                                });
    }

    QList<std::array<qint64, 3>> progress;   // (line, booked, failed) as the run told them

    QString archive() const { return folder.filePath(u"arh"_s); }
    QString value(const QString &sql, const QVariantMap &values = {})
    {
        const QStringList r = rows(sql, values);
        return r.isEmpty() ? QString() : r.first();
    }
    static QString kinds(const LabImport &r)
    {
        QStringList out;
        for (const lab::Failure &f : r.failures)
            out << u"%1|%2|%3|%4"_s.arg(f.kind).arg(f.barcode, f.animal, f.reason);
        return out.join(u"\n"_s);
    }

    kravetest::Herd herd;
    core::FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 7};
    QStringList told;
    int sounds = 0;   // the error sounds the run asked for, with a message or alone
    int samples = 0;
};

INSTANTIATE_TEST_SUITE_P(Engines, LaboratoryRunsTest, KRAVE_ENGINES);

// The import's progress bar runs over the lines a first pass counts, however
// the laboratory ends them.
TEST(ResultFileLines, CountsEveryLineEnd)
{
    QTemporaryDir dir;
    const struct
    {
        QByteArray bytes;
        qint64 lines;
    } cases[] = {
        {"H\r\nA\r\nB\r\n", 3},
        {"H\nA\nB", 3},          // the last line without its end
        {"H\rA\rB\r", 3},
        {"H\r\n\r\nA\r\n", 3},   // an empty line is a line of the file
        {"", 0},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(u"r.txt"_s);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        EXPECT_EQ(lab::resultFileLines(path), c.lines) << c.bytes.toStdString();
    }
    EXPECT_EQ(lab::resultFileLines(dir.filePath(u"none.txt"_s)), 0);
}

TEST_P(LaboratoryRunsTest, ImportBooksTheTestDayWithItsDailyYields)
{
    const LabImport r = import({u"B1;RS0000000001;;3.10;0;4.0;0;"_s});
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.booked, 1);
    const QList<std::array<qint64, 3>> told{{1, 1, 0}};
    EXPECT_EQ(progress, told);
    EXPECT_TRUE(r.failures.isEmpty()) << kinds(r).toStdString();
    const QStringList row = rows(u"SELECT RBR, NALOG, JV, GPR1, UKDANA, MLEKAKG24, JUTRO, VECE, MMKOR, MMKG24, MM, PROTEINI, "
                                 "SH_VLASNIKA, TETOVIR_GR FROM {Promene} WHERE BCODE = 'B1'"_s);
    ASSERT_EQ(row.size(), 1);
    const QStringList v = row.first().split(u'|');
    EXPECT_EQ(v[0].toInt(), 2);
    EXPECT_EQ(v[1], u"LAKT"_s);
    EXPECT_EQ(v[2], u"Jutro"_s);
    EXPECT_DOUBLE_EQ(v[3].toDouble(), 12);        // interval 0 taken as 12
    EXPECT_EQ(v[4].toInt(), 198);
    EXPECT_NEAR(v[5].toDouble(), 22.0, 1e-6);
    EXPECT_NEAR(v[6].toDouble(), 12.0, 1e-6);
    EXPECT_NEAR(v[7].toDouble(), 10.0, 1e-6);
    EXPECT_NEAR(v[8].toDouble(), 4.2, 1e-6);
    EXPECT_NEAR(v[9].toDouble(), 0.924, 1e-6);
    EXPECT_NEAR(v[11].toDouble(), 3.1, 1e-6);
    EXPECT_EQ(v[12], u"0001"_s);
    EXPECT_EQ(value(u"SELECT PREUZET, UKNJIZEN FROM {UPARENO} WHERE BCODE = 'B1'"_s), u"1|1"_s);
    EXPECT_EQ(value(u"SELECT ZADNJAKONTROLA FROM {GRLA} WHERE IDG = 'RS0000000001'"_s).toInt(), kControl);
    EXPECT_EQ(value(u"SELECT POSLEDNJAKONTROLA FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s).toInt(), kControl);
    EXPECT_DOUBLE_EQ(value(u"SELECT INTERVAL FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s).toDouble(), 12);
    // One data line: booked, but the file stays where it is.
    EXPECT_FALSE(r.archived);
    EXPECT_TRUE(QFile::exists(folder.filePath(u"rez.txt"_s)));

    // Run again: passed over; booked anew, the old row goes and the new one stands alone.
    const QString first = value(u"SELECT RECID FROM {Promene} WHERE BCODE = 'B1'"_s);
    EXPECT_EQ(import({u"B1;RS0000000001;;3.10;0;4.0;0;"_s}).booked, 0);
    EXPECT_EQ(import({u"B1;RS0000000001;;3.30;0;4.4;0;"_s}, true).booked, 1);
    const QStringList again = rows(u"SELECT RECID, MM FROM {Promene} WHERE BCODE = 'B1'"_s);
    ASSERT_EQ(again.size(), 1);
    EXPECT_NE(again.first().section(u'|', 0, 0), first);
    EXPECT_NEAR(again.first().section(u'|', 1, 1).toDouble(), 4.4, 1e-6);
    // Booked anew from a line the laboratory remarked on: nothing to book, and
    // the test day booked before stays.
    const LabImport remarked = import({u"B1;RS0000000001;Kiselo;3.50;0;4.9;0;"_s}, true);
    EXPECT_EQ(remarked.booked, 0);
    EXPECT_EQ(remarked.failed, 1);
    const QStringList kept = rows(u"SELECT MM FROM {Promene} WHERE BCODE = 'B1'"_s);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_NEAR(kept.first().toDouble(), 4.4, 1e-6);
}

// A control before the cow's calving in her current lactation is refused with
// the error sound and no message of its own; the failure list names it.
TEST_P(LaboratoryRunsTest, AControlBeforeTheCalvingIsRefusedWithTheErrorSound)
{
    sample(u"B9"_s, u"RS0000000001"_s, u"A"_s, kRunCalving - 1);
    const LabImport r = import({u"B9;RS0000000001;;3.10;0;4.0;0;"_s});
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.booked, 0);
    ASSERT_EQ(r.failures.size(), 1);
    EXPECT_EQ(r.failures.first().kind, int(lab::Failure::CheckFailed));
    EXPECT_EQ(told, QStringList{QString()});
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM {Promene} WHERE BCODE = 'B9'"_s).toInt(), 0);
}

// The columns of a test day the import leaves blank are kept as NULL where
// the dictionary allows it; the row reads back and filters as the row an
// older import wrote, with '' in them.
TEST_P(LaboratoryRunsTest, ABookedTestDayReadsAndFiltersAsOneWithEmptyBlanks)
{
    ASSERT_TRUE(import({u"B1;RS0000000001;;3.10;0;4.0;0;"_s}).result);
    const QString nullable = u"NALAZ_K IS NULL AND GR1 IS NULL AND GR2 IS NULL AND GR3 IS NULL AND GR4 IS NULL"_s;
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM {Promene} WHERE BCODE = 'B1' AND "_s + nullable), u"1"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM {Promene} WHERE BCODE = 'B1' AND TOK = '' AND POL = '' AND BIK_OS = ''"_s),
              u"1"_s)
        << "the other blank texts stay empty texts";

    const auto read = [this] {
        Promene &p = session->record<Promene>();
        p.RECID = value(u"SELECT RECID FROM {Promene} WHERE BCODE = 'B1'"_s);
        EXPECT_TRUE(session->access<Promene>().open());
        const data::Result r = session->access<Promene>().fetch(Promene::Key::Po_RecID);
        EXPECT_TRUE(r) << r.text().toStdString();
        QStringList values;
        for (int i = 0; i < Promene::fieldCount; ++i)
            values << data::fieldValue(Promene::def(), &p, i).toString();
        return values;
    };
    const auto found = [this](const char *filter) {
        data::FilterScope scope;
        scope.addTable(0, Promene::def());
        const data::FilterExpression e = data::FilterExpression::parse(QString::fromUtf8(filter), scope);
        EXPECT_TRUE(e.isValid()) << e.errorText().toStdString();
        data::View v(*session, Promene::def());
        v.orderByKey(Promene::Key::Po_RecID);
        v.setFilter(e.condition(session->dialect()) && data::Condition::compare(0, Promene::Field::BCODE,
                                                                                 data::Condition::Op::Equal, u"B1"_s));
        EXPECT_TRUE(v.first(10) || v.page().empty());
        QStringList out;
        for (const auto &row : v.page())
            out << v.value(row, 0, Promene::Field::NALAZ_K).toString() + v.value(row, 0, Promene::Field::GR1).toString()
                       + v.value(row, 0, Promene::Field::BCODE).toString();
        return out.join(u' ');
    };
    const char *const filters[][2] = {
        {"PRO:NALAZ_K = '' AND PRO:GR1 = '' AND PRO:GR4 = ''", "B1"},
        {"PRO:NALAZ_K <> '' OR PRO:GR2 <> '' OR PRO:GR3 <> ''", ""},
        {"PRO:GR1 & PRO:GR2 & PRO:NALAZ_K = ''", "B1"},
        {"NOT PRO:GR1", "B1"},
    };
    const QStringList asBooked = read();
    QStringList foundAsBooked;
    for (const auto &f : filters)
        foundAsBooked << found(f[0]);

    // As an older import left it: the same row with empty texts.
    data::Statement old(*session, u"UPDATE {Promene} SET NALAZ_K = '', GR1 = '', GR2 = '', GR3 = '', GR4 = '' WHERE BCODE = 'B1'"_s);
    ASSERT_TRUE(old.exec());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM {Promene} WHERE BCODE = 'B1' AND "_s + nullable), u"0"_s);
    EXPECT_EQ(read(), asBooked);
    for (size_t i = 0; i < std::size(filters); ++i) {
        SCOPED_TRACE(filters[i][0]);
        EXPECT_EQ(foundAsBooked.value(qsizetype(i)).toStdString(), filters[i][1]);
        EXPECT_EQ(found(filters[i][0]).toStdString(), filters[i][1]);
    }
}

TEST_P(LaboratoryRunsTest, FailureRowsTheirKindsAndTheBarcodeFile)
{
    herd.lactation(u"RS0000000002"_s, 2);   // B2's lactation is closed
    sample(u"B3"_s, u"RS0000000003"_s);      // an animal gone from the register
    const LabImport r = import({u"X9;RS1;;3.1;0;4.0;0;"_s,
                                u"B1;RS0000000001;Kiselo, ponoviti;3.1;0;4.0;0;"_s,
                                u"B2;RS0000000002;;3.1;0;4.0;0;"_s,
                                u"B3;RS0000000003;;3.1;0;4.0;0;"_s,
                                u"Nema1;;;3.1;0;4,0;0;"_s,
                                u"B1;RS0000000001;;3.1;0;"_s});
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.booked, 0);
    // The progress counts every failed sample as it goes.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last()[1], 0);
    EXPECT_EQ(progress.last()[2], r.failed);
    EXPECT_EQ(kinds(r), u"0|X9||Nema barkoda ?\n"
                        "9|B1|RS0000000001|Kiselo, ponoviti\n"
                        "2|B2|RS0000000002|Lakt. br.  2 je već zaključena\n"
                        "0|Nema1||Nema barkoda ?\n"
                        "1|B1|RS0000000001|Red bez kolone masti !"_s);
    EXPECT_EQ(r.failures.first().line, u"     2"_s);
    // The closed lactation's line still raised the animal's last control.
    EXPECT_EQ(value(u"SELECT ZADNJAKONTROLA FROM {GRLA} WHERE IDG = 'RS0000000002'"_s).toInt(), kControl);
    EXPECT_EQ(value(u"SELECT PREUZET FROM {UPARENO} WHERE BCODE = 'B2'"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM {Promene} WHERE BCODE <> ''"_s).toInt(), 0);
    EXPECT_FALSE(r.archived);
    // The failure list's work table holds the same rows.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM {HBZAHTEV}"_s).toInt(), 5);
    // "UZORCI Kvirn" prints them in line order under the result file's name.
    {
        ui::AppState state;
        state.setSetting(u"NAZIVFIRME"_s, u"PSS Test"_s);
        const report::ColumnReport columns = lab::failurePrint<HBZAHTEV>(HBZAHTEV::Key::Po_IDG, u"rezultati_maj.txt"_s);
        report::ViewReport print(*session, HBZAHTEV::def(), columns.definition());
        columns.applyOrder(print.view(), QString());
        report::TextRenderer text;
        EXPECT_EQ(print.runTo(text), report::ReportOutcome::Completed);
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/failed_imports.txt"));
    }

    const QString barcodes = folder.filePath(u"_barkod.txt"_s);
    ASSERT_TRUE(lab::writeBarcodeFile(barcodes, r.failures));
    QFile f(barcodes);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("X9\r\nNema1\r\n"));
}

// The retroactive import with "KREIRAJ UPARENO" pairs a bar code it does not
// know with the animal of column 2 (as written, or with "RS" or "CS" before
// it) on the control date, numbered from 0 in the run; a number the owner's
// pairings of that date hold already is not taken again, and that line finds
// no pairing. A line whose animal is nowhere is passed over, neither failed
// nor counted.
TEST_P(LaboratoryRunsTest, RetroactiveImportPairsUnknownBarCodes)
{
    const QString path = folder.filePath(u"retro.txt"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BARCODE;IDG;NAPOMENA;PROT;X;MM;Y;\r\n"
            "N0;0000000001;;3.1;0;4.0;0;\r\n"      // paired as number 0
            "N1;RS0000000002;;3.2;0;4.1;0;\r\n"    // number 1 is B1's already
            "N2;0000000077;;3.3;0;4.2;0;\r\n");    // no such animal
    f.close();
    lab::ImportOptions options;
    options.retroactive = true;
    options.createPairings = true;
    options.controlDate = kControl;
    const LabImport r = importResultFile(*session, clock, path, options, archive());
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.booked, 1);
    EXPECT_EQ(kinds(r), u"0|N1||Nema barkoda ?"_s);
    EXPECT_EQ(rows(u"SELECT BCODE, IDG, DATUM, RB, STATUS_L, SH_VLASNIKA, CS4, PREUZET FROM {UPARENO} "
                   "WHERE BCODE LIKE 'N%' ORDER BY BCODE"_s),
              QStringList{u"N0|RS0000000001|%1|0|A|0001|0001|1"_s.arg(kControl)});
    EXPECT_EQ(value(u"SELECT RBR FROM {Promene} WHERE BCODE = 'N0'"_s).toInt(), 2);
}

// The prints of the samples: all of them that a list's query lets through,
// those of a period still without results, and one owner's of a period (the
// organisation's name cut to fifty characters there), each in its order.
TEST_P(LaboratoryRunsTest, SamplePrintsInTheirOrdersAndPeriods)
{
    herd.owner(u"0002"_s, u"Bora"_s, u"00001"_s);
    herd.testDay(u"RS0000000009"_s, kControl + 1, 15.5, [&](UPARENO &u) {
        u.BCODE = u"A7"_s;
        u.SH_VLASNIKA = u"0002"_s;
        u.MM = 3.9;
        u.PROTEINI = 3.25;
        u.RB = 1;
    });
    herd.testDay(u"RS0000000001"_s, kControl + 30, 7.5, [&](UPARENO &u) {
        u.BCODE = u"B0"_s;
        u.SH_VLASNIKA = u"0001"_s;
        u.MM = 4.1;
        u.RB = qint16(++samples);
    });
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba za kontrolu mlečnosti Test"_s);
    QString text;
    const auto render = [&](const std::unique_ptr<report::ViewReport> &print) {
        report::TextRenderer out;
        EXPECT_EQ(print->runTo(out), report::ReportOutcome::Completed);
        text += out.text();
    };
    render(Internal::samplesPrint(*session, u"PO_BCODE"_s, false, 0, 0, u"UPA:SH_VLASNIKA = '0001'"_s));
    render(Internal::samplesPrint(*session, u"PO_RB"_s, true, kControl, kControl + 1, QString()));
    render(Internal::ownerSamplesPrint(*session, u"IspisSvihKontVL"_s, u"0001"_s, kControl, kControl + 30, QString(),
                                       u"PO_IDG"_s));
    // The owner's list hands its query on, in the terms of its query items.
    render(Internal::ownerSamplesPrint(*session, u"IspisSvihKontVL"_s, u"0001"_s, kControl, kControl + 30,
                                       u"UPPER(VLA:Ime) = 'ANA' AND UPPER(UPA:BCODE) = 'B0'"_s, u"PO_RB"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/sample_prints.txt"));
}

// A list of the failed lines that cannot be made leaves the booking of the
// others as it is: the run reports its samples booked and the list's failure
// apart, not as a run that stopped.
TEST_P(LaboratoryRunsTest, AFailureListNotMadeLeavesTheBooking)
{
    ASSERT_TRUE(fillFailureTable(*session, {}));
    ASSERT_TRUE(data::exec(*session, u"DROP TABLE %1"_s.arg(session->access<HBZAHTEV>().sqlName())));
    const LabImport r = import({u"B1;RS0000000001;;3.1;0;4.0;0;"_s, u"X9;RS1;;3.1;0;4.0;0;"_s});
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.booked, 1);
    EXPECT_EQ(r.failed, 1);
    EXPECT_FALSE(r.failureList);
    EXPECT_FALSE(r.failureList.error().engineWords().isEmpty());
    EXPECT_EQ(value(u"SELECT PREUZET, UKNJIZEN FROM {UPARENO} WHERE BCODE = 'B1'"_s), u"1|1"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM {Promene} WHERE BCODE = 'B1'"_s).toInt(), 1);
}

// A line whose fat or protein is no number, a number with more ("6 2",
// "1e3") or no per cent, or that is no text in code page 1250 (a NUL byte,
// UTF-16) or too long, books nothing and is a failure row with its reason, so
// the file stays out of the archive; nothing of it reaches the database. The header is skipped whatever it holds.
TEST_P(LaboratoryRunsTest, BadLinesAreFailureRowsWithTheirReasons)
{
    static const char16_t utf16[] = u"B2;RS0000000002;;3.1;0;4.0;0;";
    QByteArray bytes("BAR\0CODE;IDG;NAPOMENA;PROT;X;MM;Y;\r\n", 36);
    for (const char *line : {"B1;RS0000000001;;3.1;0;abc;0;", "B1;RS0000000001;;3.1;0;N/A;0;",
                             "B1;RS0000000001;;nan;0;4.0;0;", "B1;RS0000000001;;3.1;0;inf;0;",
                             "B1;RS0000000001;;3.1;0;6 2;0;", "B1;RS0000000001;;3.1;0;1e3;0;",
                             "B1;RS0000000001;;3.1;0;-4.0;0;", "B1;RS0000000001;;3.1;0;104;0;"})
        bytes += QByteArray(line) + "\r\n";
    bytes += QByteArray("B\0" "1;RS0000000001;;3.1;0;4.0;0;\r\n", 32);
    bytes += QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char *>(utf16), sizeof utf16 - 2) + "\r\n";
    bytes += "B1;RS0000000001;" + QByteArray(3000, ' ') + ";3.1;0;4.0;0;\r\n";
    bytes += "B2;RS0000000002;;3.1;0;4.0;0;\r\n";
    const LabImport r = importBytes(bytes);
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.booked, 1);
    EXPECT_EQ(kinds(r), u"1|B1|RS0000000001|Neispravan broj u redu !\n"
                        "1|B1|RS0000000001|Neispravan broj u redu !\n"
                        "1|B1|RS0000000001|Neispravan broj u redu !\n"
                        "1|B1|RS0000000001|Neispravan broj u redu !\n"
                        "1|B1|RS0000000001|Neispravan broj u redu !\n"
                        "1|B1|RS0000000001|Neispravan broj u redu !\n"
                        "1|B1|RS0000000001|Procenat van opsega 0-100 !\n"
                        "1|B1|RS0000000001|Procenat van opsega 0-100 !\n"
                        "1|||Red nije ispravan tekst !\n"
                        "1|||Red nije ispravan tekst !\n"
                        "1|||Red duži od 2048 znakova !"_s);
    EXPECT_EQ(r.failures.first().line, u"     2"_s);
    EXPECT_EQ(r.failures.last().line, u"    12"_s);
    EXPECT_EQ(rows(u"SELECT BCODE FROM {Promene} WHERE BCODE <> '' ORDER BY BCODE"_s), QStringList{u"B2"_s});
    EXPECT_EQ(value(u"SELECT PREUZET FROM {UPARENO} WHERE BCODE = 'B1'"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM {HBZAHTEV}"_s).toInt(), 11);
    EXPECT_FALSE(r.archived);
    EXPECT_TRUE(QFile::exists(folder.filePath(u"rez.txt"_s)));
}

// Lines ended by CR alone are lines; a line whose test day is booked already
// is passed over in silence whatever its numbers hold (a re-import).
TEST_P(LaboratoryRunsTest, CrLineEndsAndABookedLinePassedOverWhateverItHolds)
{
    LabImport r = importBytes("H\rB1;RS0000000001;;3.1;0;4.0;0;\rB2;RS0000000002;;3.2;0;4.1;0;\r");
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.booked, 2);
    EXPECT_TRUE(r.failures.isEmpty()) << kinds(r).toStdString();
    EXPECT_TRUE(r.archived);

    r = import({u"B1;RS0000000001;;3.1;0;N/A;0;"_s, u"B2;RS0000000002;;-1;0;104;0;"_s});
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.booked, 0);
    EXPECT_TRUE(r.failures.isEmpty()) << kinds(r).toStdString();
    EXPECT_EQ(rows(u"SELECT MM FROM {Promene} WHERE BCODE <> '' ORDER BY BCODE"_s).size(), 2);
}

// Two workstations import one file at once: the second waits at the sample's
// pairing until the first commits, then finds the test day booked.
TEST_P(LaboratoryRunsTest, TwoWorkstationsImportingOneFileBookEachTestDayOnce)
{
    const QStringList lines{u"BARCODE;IDG;NAPOMENA;PROT;X;MM;Y;"_s, u"B1;RS0000000001;;3.1;0;4.0;0;"_s};
    data::Result secondResult;
    qint64 secondBooked = -1;
    std::unique_ptr<QThread> second;
    lab::ImportRun first(*session, clock, krave::laboratoryProfile());
    first.setProgress([&](qint64) {
        // B1 is booked and not yet committed: the second workstation starts.
        second.reset(QThread::create([&] {
            const std::unique_ptr<data::Session> own = newSession();
            core::FixedClock ownClock{QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 11};
            lab::ImportRun run(*own, ownClock, krave::laboratoryProfile());
            secondResult = run.run(lines, {});
            secondBooked = run.booked();
        }));
        second->start();
        (void)second->wait(1000);
        return true;
    });
    const data::Result firstResult = first.run(lines, {});
    ASSERT_TRUE(second);
    ASSERT_TRUE(second->wait(60000));
    ASSERT_TRUE(firstResult) << firstResult.text().toStdString();
    ASSERT_TRUE(secondResult) << secondResult.text().toStdString();
    EXPECT_EQ(first.booked(), 1);
    EXPECT_EQ(secondBooked, 0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM {Promene} WHERE BCODE = 'B1'"_s).toInt(), 1);
}

TEST_P(LaboratoryRunsTest, CleanFileOfTwoLinesIsArchivedNeverOverwritingAndClosingWritesItsRow)
{
    herd.lactation(u"RS0000000009"_s, 1);   // unrelated closed row
    // B2 closes its lactation: the closing's note (kind 5) is no failure line.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {UPARENO} SET STATUS_L = 'Z' WHERE BCODE = 'B2'"_s));
    sample(u"B3"_s, u"RS0000000003"_s);    // an animal gone: no failure either
    QDir().mkpath(archive());
    QFile old(QDir(archive()).filePath(u"rez.txt"_s));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    const LabImport r = import({u"B1;RS0000000001;;3.1;0;4.0;0;"_s, u"B2;RS0000000002;;3.1;0;4.0;0;"_s,
                                u"B3;RS0000000003;;3.1;0;4.0;0;"_s});
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.booked, 2);
    ASSERT_EQ(r.failures.size(), 1);
    EXPECT_EQ(r.failures.first().kind, 5);
    EXPECT_EQ(r.failures.first().line, u"ZL: 0000001"_s);
    EXPECT_EQ(r.failures.first().note, u"UPISANA"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM {ZLaktac} WHERE IDG = 'RS0000000002' AND RBR = 2"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT ZADNJALAKT FROM {GRLA} WHERE IDG = 'RS0000000002'"_s).toInt(), 2);
    EXPECT_TRUE(r.archived);
    EXPECT_FALSE(QFile::exists(folder.filePath(u"rez.txt"_s)));
    EXPECT_EQ(QFileInfo(r.archivedPath).fileName(), u"rez (2).txt"_s);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("earlier"));
}

TEST_P(LaboratoryRunsTest, AFailedWriteLeavesNoTraceOfItsSample)
{
    refuseStatements(u"Promene"_s, u"INSERT"_s, u"NEW.BCODE = 'B2'"_s);
    const LabImport r = import({u"B1;RS0000000001;;3.1;0;4.0;0;"_s, u"B2;RS0000000002;;3.1;0;4.0;0;"_s});
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.booked, 1);
    ASSERT_EQ(r.failures.size(), 1);
    EXPECT_EQ(r.failures.first().reason, u"Uzorak nije upisan !"_s);
    EXPECT_EQ(value(u"SELECT PREUZET FROM {UPARENO} WHERE BCODE = 'B2'"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT ZADNJAKONTROLA FROM {GRLA} WHERE IDG = 'RS0000000002'"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT PREUZET FROM {UPARENO} WHERE BCODE = 'B1'"_s).toInt(), 1);
    EXPECT_FALSE(r.archived);
}

// The disk fills at the second sample: the database's own failure is no
// refusal of that line. The import ends with it, told in Serbian with the
// engine's words after, and keeps none of its batch, nor any line after it.
TEST_P(LaboratoryRunsTest, ADiskThatFillsMidwayEndsTheImportAndKeepsNoneOfItsBatch)
{
    if (isPostgres())
        GTEST_SKIP() << "a file's room is the embedded engine's";
    // (A first run over a line paired with nothing makes the import's tables.)
    ASSERT_TRUE(import({u"B9;RS0000000009;;3.1;0;4.0;0;"_s}).result);
    fillFileAt(u"Promene"_s, u"INSERT"_s, u"NEW.BCODE = 'B2'"_s);
    const LabImport r = import({u"B1;RS0000000001;;3.1;0;4.0;0;"_s, u"B2;RS0000000002;;3.1;0;4.0;0;"_s,
                                u"B3;RS0000000003;;3.1;0;4.0;0;"_s});
    allowStatements(u"Promene"_s);
    EXPECT_FALSE(r.result) << "the import went through";
    EXPECT_TRUE(r.result.error().message().text.contains(u"disk je pun"_s)) << r.result.error().message().text.toStdString();
    EXPECT_TRUE(r.result.error().message().text.contains(u"database or disk is full"_s)) << "the engine's words after";
    EXPECT_EQ(r.booked, 0);
    EXPECT_EQ(rows(u"SELECT BCODE FROM {Promene} WHERE BCODE <> ''"_s), QStringList()) << "a sample was kept";
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM {UPARENO} WHERE PREUZET = 1"_s).toInt(), 0);
    EXPECT_FALSE(r.archived);
}

TEST_P(LaboratoryRunsTest, ReentryWritesMissingRowsOnce)
{
    herd.lactation(u"RS0000000002"_s, 2);   // closed: written all the same
    cow(u"RS0000000004"_s, 1);
    sample(u"B4"_s, u"RS0000000004"_s, u"A"_s, kRunCalving);   // calved on the control date: no row
    qint64 written = 0;
    ASSERT_TRUE(lab::reenterTestDays(*session, clock, krave::laboratoryProfile(), &written));
    EXPECT_EQ(written, 2);
    EXPECT_EQ(value(u"SELECT MM FROM {Promene} WHERE BCODE = 'B2'"_s).toDouble(), 0);   // fat 0 kept
    EXPECT_TRUE(value(u"SELECT RECID FROM {Promene} WHERE BCODE = 'B1'"_s).startsWith(u"PU"_s));
    ASSERT_TRUE(lab::reenterTestDays(*session, clock, krave::laboratoryProfile(), &written));
    EXPECT_EQ(written, 0);
}

TEST_P(LaboratoryRunsTest, SendFileByteForByte)
{
    const qint32 from = core::dayNumber(2024, 3, 1), to = core::dayNumber(2024, 3, 31);
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {UPARENO}"_s));
    herd.owner(u"0002"_s, u"Bez broja"_s, u"00001"_s);
    herd.animal(u"RS0000000005"_s, u"0002"_s, [](GRLA &g) { g.DATUM_T = core::dayNumber(2020, 11, 17); });
    const auto add = [&](const char *code, const char *id, const char *owner, qint32 date, double milk) {
        herd.testDay(QString::fromLatin1(id), date, milk, [&](UPARENO &u) {
            u.BCODE = QString::fromLatin1(code);
            u.SH_VLASNIKA = QString::fromLatin1(owner);
        });
    };
    ASSERT_TRUE(data::exec(*session, u"UPDATE {GRLA} SET DATUM_T = :d WHERE IDG = 'RS0000000001'"_s,
               {{u"d"_s, core::dayNumber(2024, 3, 10)}}));
    add("C1", "RS0000000001", "0001", core::dayNumber(2024, 3, 5), 18.5);    // before the calving: 0
    add("C2", "RS0000000005", "0002", core::dayNumber(2024, 3, 1), 7.5);     // 1200 days
    add("C3", "RS0000000005", "0002", core::dayNumber(2024, 3, 2), 10);      // 1201 days: 0
    add("C4", "RS0000000099", "0009", core::dayNumber(2024, 3, 31), 9);      // no animal, no owner
    add("C5", "RS0000000001", "0001", core::dayNumber(2024, 4, 1), 9);       // after the period
    add("", "RS0000000001", "0001", core::dayNumber(2024, 3, 6), 9);         // no bar code
    ASSERT_TRUE(data::exec(*session, u"UPDATE {UPARENO} SET BCODE = '' WHERE DATUM = :d"_s,
                           {{u"d"_s, core::dayNumber(2024, 3, 6)}}));   // the herd gives every sample one
    const QString path = folder.filePath(lab::sendFileName(u"_upareno_"_s, from, to));
    EXPECT_TRUE(path.endsWith(u"_upareno_01 MAR 24_31 MAR 24.txt"_s));
    qint64 lines = 0;
    ASSERT_TRUE(lab::writeSendFile(*session, path, from, to, data::Condition(), {}, &lines, krave::laboratoryProfile()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()).toStdString(), std::string("BARCODE;IDG;MLEKO;KVIRN;DAN;\r\n"
                                      "C1;RS0000000001; 18.50;   123;   0;\r\n"
                                      "C2;RS0000000005;  7.50;     0;1200;\r\n"
                                      "C3;RS0000000005; 10.00;     0;   0;\r\n"
                                      "C4;RS0000000099;  9.00;     0;   0;\r\n"));
    f.close();
    // A query of the list restricts the file to its rows.
    const data::Condition owner = data::Condition::compare(0, UPARENO::F::SH_VLASNIKA, data::Condition::Op::Equal,
                                                           u"0001"_s);
    ASSERT_TRUE(lab::writeSendFile(*session, path, from, to, owner, {}, &lines, krave::laboratoryProfile()));
    EXPECT_EQ(lines, 1);
    // A file that cannot be written is reported.
    EXPECT_FALSE(lab::writeSendFile(*session, folder.filePath(u"missing/x.txt"_s), from, to, data::Condition(), {}, &lines, krave::laboratoryProfile()));
}

TEST_P(LaboratoryRunsTest, PairingLooksTheCowUpAndNumbersTheSamples)
{
    herd.animal(u"RS0000010001"_s, u"0001"_s, [](GRLA &g) { g.CS4 = u"0001"_s; g.RBR = 1; });   // two cows "0001"
    herd.animal(u"RS0000020003"_s, u"0001"_s, [](GRLA &g) { g.CS4 = u"0003"_s; g.STATUS = u"I"_s; });
    herd.animal(u"RS0000030003"_s, u"0001"_s, [](GRLA &g) { g.CS4 = u"0003"_s; g.RBR = 2; g.ZADNJALAKT = 2; });
    struct Case { const char *read; const char *animal; };
    const Case cases[] = {
        {"0001", "! ID"},               // ambiguous short number
        {"0003", "RS0000030003"},       // the culled one left out
        {"0000000002", "RS0000000002"}, // ear tag without its prefix
        {"0000099999", "! ID"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(findCowForRead(*session, u"0001"_s, QString::fromLatin1(c.read)).animal, QString::fromLatin1(c.animal))
            << c.read;
    EXPECT_EQ(findCowForRead(*session, u"0001"_s, u"0003"_s).warning, u"Nije uneto telenje vezano za laktaciju br. 3"_s);
    EXPECT_EQ(findCowForRead(*session, u"0002"_s, u"0000000002"_s).animal, u"! ID"_s);   // another owner's herd

    const qint32 day = kControl + 7;
    EXPECT_EQ(nextSampleNumber(*session, u"0001"_s, day), 1);
    for (int rb = 1; rb <= 5; ++rb)
        herd.testDay(u"RS0000000001"_s, day, 10, [&](UPARENO &u) {
            u.SH_VLASNIKA = u"0001"_s;
            u.RB = qint16(rb);
        });
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {UPARENO} WHERE RB = 3 AND DATUM = :d"_s, {{u"d"_s, day}}));
    EXPECT_EQ(nextSampleNumber(*session, u"0001"_s, day), 6);
}

// A transponder's cow is the animal whose name field holds its number: her
// identifier without the country prefix; none when no animal carries it, and
// none when the animals cannot be read, with why in the read.
TEST_P(LaboratoryRunsTest, TheAnimalByItsNameIsItsIdentifierWithoutThePrefix)
{
    herd.animal(u"RS0012345678"_s, u"0001"_s, [](GRLA &g) { g.IME_GRLA = u"Milka"_s; });
    herd.animal(u"RS0000000077"_s, u"0001"_s, [](GRLA &g) { g.IME_GRLA = u"77001"_s; });
    const struct { const char *name; const char *id; } cases[] = {
        {"Milka", "0012345678"},
        {" 77001  ", "0000000077"},   // the blanks around a typed number aside
        {"Nema", ""},
    };
    for (const auto &c : cases) {
        data::Result read;
        EXPECT_EQ(animalIdByName(*session, QString::fromLatin1(c.name), &read), QString::fromLatin1(c.id)) << c.name;
        EXPECT_TRUE(read) << c.name;
    }
    datatest::TableAway away(*session, GRLA::def());
    data::Result read;
    EXPECT_TRUE(animalIdByName(*session, u"Milka"_s, &read).isEmpty());
    EXPECT_FALSE(read);
}

} // namespace
