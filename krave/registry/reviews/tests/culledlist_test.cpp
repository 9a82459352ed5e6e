#include "platform/core/atomicfile.h"
#include "reviewsfixture.h"

#include "krave/registry/reviews/culledexport.h"
#include "krave/registry/reviews/kraveculledlist.h"
#include "krave_dict/tables/EIIZLUCEN_KOD.h"
#include "krave_dict/tables/EIPERIODI.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"

#include <QtCore/QFile>

#include <memory>

using namespace krave::reviews;
using cattle::herdcounts::CulledSendOutcome;

namespace {

class CulledListTest : public reviewstest::HerdTest
{
protected:
    // The organisation's settings as Krave's start reads them: the send
    // takes its name and number from them.
    void SetUp() override
    {
        HerdTest::SetUp();
        state = std::make_unique<ui::AppState>();
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("ООО Мачва"));
        state->setSetting(QStringLiteral("MaticniBrojOOO"), QStringLiteral(" 0812345 "));
    }
    void TearDown() override
    {
        state.reset();
        HerdTest::TearDown();
    }
    CulledQuery query(const QString &merge = QStringLiteral("NE"), const QString &breed = QStringLiteral("HF"))
    {
        return {core::dayNumber(2024, 10, 1), R, breed, merge, 1};
    }
    QStringList listed()
    {
        data::Statement st(*session, QStringLiteral(
            "SELECT IDG, DATUMT, TEL, UBZL, UKML, UKMM, UKPROT, UKTEL, UKZIV, UKMRT, SIFRA_RIZL, RAZLOG_IZL,"
            " VLASNIK, MESTO, SH_SLUZBE, ID4 FROM {SPERIOD} ORDER BY ID4"));
        EXPECT_TRUE(st.exec());
        QStringList out;
        while (st.next()) {
            QStringList r;
            for (int i = 0; i < 16; ++i)
                r << st.value(i).toString();
            out << r.join(QLatin1Char('|'));
        }
        return out;
    }
    int centralRows()
    {
        data::Statement st(*session, QStringLiteral("SELECT COUNT(*) FROM {EIIZLUCEN_KOD}"));
        EXPECT_TRUE(st.exec());
        return st.next() ? st.value(0).toInt() : -1;
    }
    // What "Da" to the print's question sends: Krave's list, the central
    // period's year 2025 and the list's days, under `mark`.
    CulledSendOutcome send(const QString &mark)
    {
        return cattle::herdcounts::sendCulledList(*session, culledListProfile(), {2025, core::dayNumber(2024, 10, 1), R}, mark);
    }

    std::unique_ptr<ui::AppState> state;
};

} // namespace

REVIEWS_ENGINES(CulledListTest);

TEST(CulledBreeds, RhfJoinsHfOnlyWhenTheSettingSaysSo)
{
    EXPECT_EQ(secondBreed(QStringLiteral("HF"), QStringLiteral("DA")), QStringLiteral("RHF"));
    EXPECT_EQ(secondBreed(QStringLiteral("HF"), QStringLiteral("da")), QStringLiteral("RHF"));
    EXPECT_EQ(secondBreed(QStringLiteral("HF"), QStringLiteral("NE")), QStringLiteral("HF"));
    EXPECT_EQ(secondBreed(QStringLiteral("SIM"), QStringLiteral("DA")), QStringLiteral("SIM"));
}

TEST(CulledTotals, CountAndTruncatedAverage)
{
    EXPECT_EQ(culledTotals(QList<qint32>{}).animals, 0);
    EXPECT_EQ(culledTotals(QList<qint32>{}).averageDays, 0);
    const CulledTotals t = culledTotals(QList<qint32>{2000, 1201, 1000});
    EXPECT_EQ(t.animals, 3);
    EXPECT_EQ(t.averageDays, 1400);
}

// C2 (culled on R, one calving, one lactation, reason 3) and C7 (culled R-300,
// one dead calf, no lactation, reason without a row); C3 is culled after the
// period, C9 is RHF, C10 of office 2, C11 of an unknown owner.
TEST_P(CulledListTest, RowsOfThePeriodBreedAndOrganisation)
{
    int rows = 0;
    ASSERT_TRUE(fillCulledList(*session, query(), &rows));
    EXPECT_EQ(rows, 2);
    const QString c2 = QStringLiteral("RS0000000002|%1|1|1|6000|240|200|1|1|0|3|Стерилитет|Петровић Марко|Богатић|1|0002").arg(R - 400);
    const QString c7 = QStringLiteral("RS0000000007|%1|1|0|0|0|0|1|0|1|0||Петровић Марко|Богатић|1|0007").arg(R - 500);
    EXPECT_EQ(listed(), QStringList({c2, c7}));
    const CulledTotals t = culledTotals(*session);
    EXPECT_EQ(t.animals, 2);
    EXPECT_EQ(t.averageDays, (2000 + 1201) / 2);
}

TEST_P(CulledListTest, MergedBreedListsRhfToo)
{
    int rows = 0;
    ASSERT_TRUE(fillCulledList(*session, query(QStringLiteral("DA")), &rows));
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(culledTotals(*session).averageDays, 1400);
}

TEST_P(CulledListTest, SendPutsTheListIntoTheCentralTable)
{
    ASSERT_TRUE(fillCulledList(*session, query()));
    const CulledSendOutcome first = send(QStringLiteral("2025-10-15-153012"));
    ASSERT_TRUE(first.sent) << first.message.toStdString();
    EXPECT_EQ(first.rows, 2);
    EXPECT_EQ(first.mark, QStringLiteral("2025-10-15-153012"));
    data::Statement st(*session, QStringLiteral(
        "SELECT NAZIVOOO, IDOOO, IDVLASNIKA, IDROO, SH_SLUZBE, GODINA, ODDO, ID, HB, DEO, DATUM_R, DATUM_I, DATUM_T,"
        " PARITET, RAZLOG, UZPM, BMRT, RASA, NAZIVVLASNIKA, ODDATUMA, DODATUMA, KOD_OZNAKA, DATUM_IX, DATUM_TX"
        " FROM {EIIZLUCEN_KOD} ORDER BY ID"));
    ASSERT_TRUE(st.exec());
    ASSERT_TRUE(st.next());
    QStringList row;
    for (int i = 0; i < 24; ++i)
        row << st.value(i).toString();
    EXPECT_EQ(row.join(QLatin1Char('|')),
              QStringLiteral("ООО Мачва|0812345|BPGO1|ROO1|1|2025|01.10.2024-30.09.2025|RS0000000002|H002|A|%1|%2|%3"
                             "|1|Стерилитет|6000|0|HF|Петровић Марко|%4|%2|2025-10-15-153012|2025-09-30|2024-08-26")
                  .arg(R - 2000).arg(R).arg(R - 400).arg(core::dayNumber(2024, 10, 1)));
    // A second send of the same list adds a second version under its own code.
    const CulledSendOutcome second = send(QStringLiteral("2025-10-16-080000"));
    ASSERT_TRUE(second.sent) << second.message.toStdString();
    EXPECT_EQ(second.mark, QStringLiteral("2025-10-16-080000"));
    EXPECT_EQ(centralRows(), 4);
    // One within the same second as the first keeps a version of its own too.
    const CulledSendOutcome again = send(QStringLiteral("2025-10-15-153012"));
    ASSERT_TRUE(again.sent) << again.message.toStdString();
    EXPECT_EQ(again.mark, QStringLiteral("2025-10-15-153012-2"));
    EXPECT_EQ(centralRows(), 6);
}

TEST_P(CulledListTest, OrganisationsMarkedBgAreNotSent)
{
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {Sluzbe} SET NS_BG = 'BG' WHERE SH_SLUZBE = 1")).exec());
    ASSERT_TRUE(fillCulledList(*session, query()));
    const CulledSendOutcome out = send(QStringLiteral("K1"));
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.rows, 0);
    EXPECT_EQ(centralRows(), 0);
}

// The send counts the listed cows it could not send (their owner, place or
// office no longer found) so the user can be told; an office marked "BG"
// stays home on purpose and is no such cow.
TEST_P(CulledListTest, SendCountsTheListedCowsItLeftOut)
{
    const struct
    {
        const char *name;
        const char *change;
        const char *undo;
        int sent;
        int leftOut;
    } cases[] = {
        {"all found", "", "", 2, 0},
        {"C7's owner gone since the list was made", "UPDATE {GRLA} SET SH_VLASNIKA = 'NN' WHERE IDG = 'RS0000000007'",
         "UPDATE {GRLA} SET SH_VLASNIKA = 'O1' WHERE IDG = 'RS0000000007'", 1, 1},
        {"the place's office not in the code list", "UPDATE {MESTA} SET SH_SLUZBE = 99 WHERE SH_MESTA = 'P1'",
         "UPDATE {MESTA} SET SH_SLUZBE = 1 WHERE SH_MESTA = 'P1'", 0, 2},
        {"office marked BG", "UPDATE {Sluzbe} SET NS_BG = 'BG' WHERE SH_SLUZBE = 1",
         "UPDATE {Sluzbe} SET NS_BG = '' WHERE SH_SLUZBE = 1", 0, 0},
    };
    // The list made once; what changes after it changes under the send.
    ASSERT_TRUE(fillCulledList(*session, query()));
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.change)
            exec(QString::fromLatin1(c.change));
        const CulledSendOutcome out = send(QStringLiteral("K%1").arg(++n));
        ASSERT_TRUE(out.sent) << out.message.toStdString();
        EXPECT_EQ(out.rows, c.sent);
        EXPECT_EQ(out.leftOut, c.leftOut);
        if (*c.undo)
            exec(QString::fromLatin1(c.undo));
    }
}

// The central database refuses the second cow after the first went in: the
// send is all the list's rows or none, and an earlier send stays as it was.
TEST_P(CulledListTest, FailedSendLeavesNoRows)
{
    ASSERT_TRUE(fillCulledList(*session, query()));
    auto &row = session->record<krave::EIIZLUCEN_KOD>();
    row = krave::EIIZLUCEN_KOD();
    row.KOD_OZNAKA = QStringLiteral("K0");
    row.IDOOO = QStringLiteral("0812345");
    row.IDVLASNIKA = QStringLiteral("BPGO1");
    row.ID = QStringLiteral("RS0000000007");
    ASSERT_TRUE(session->access<krave::EIIZLUCEN_KOD>().insert());
    refuseStatements(QStringLiteral("EIIZLUCEN_KOD"), QStringLiteral("INSERT"), QStringLiteral("NEW.ID = 'RS0000000007'"),
                     QStringLiteral("C7 refused"));
    const CulledSendOutcome out = send(QStringLiteral("K1"));
    EXPECT_FALSE(out.sent);
    EXPECT_EQ(out.rows, 0);
    EXPECT_EQ(out.leftOut, 0);
    EXPECT_TRUE(out.mark.isEmpty()) << out.mark.toStdString();
    // The engine's words, then what became of the central rows.
    EXPECT_TRUE(out.message.contains(QStringLiteral("C7 refused"))) << out.message.toStdString();
    EXPECT_TRUE(out.message.contains(common::ereports::SendTexts().nothingSent)) << out.message.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT KOD_OZNAKA, ID FROM {EIIZLUCEN_KOD}")), QStringList{QStringLiteral("K0|RS0000000007")});
}

TEST_P(CulledListTest, ReportYearNeedsTheCentralPeriod)
{
    common::ereports::Period central;
    EXPECT_EQ(cattle::herdcounts::culledCentralPeriod(*session, &central).code(), data::RecordNotFound);
    auto &p = session->record<krave::EIPERIODI>();
    p.IZVESTAJ = QStringLiteral("Izlucena");
    p.GODINA = 2025;
    ASSERT_TRUE(session->access<krave::EIPERIODI>().insert());
    ASSERT_TRUE(cattle::herdcounts::culledCentralPeriod(*session, &central));
    EXPECT_EQ(central.year, 2025);
}

TEST(CulledSendCode, DateAndTime)
{
    EXPECT_EQ(cattle::herdcounts::culledMark(core::dayNumber(2025, 10, 15), core::clockValue(15, 30, 12)),
              QStringLiteral("2025-10-15-153012"));
}

TEST_P(CulledListTest, ExportFileByteForByte)
{
    ASSERT_TRUE(fillCulledList(*session, query()));
    EXPECT_EQ(culledExportFileName(QStringLiteral("HF "), 3), QStringLiteral("IZLUCENO_HF_03.txt"));
    // C2 gets a second lactation numbered 16 (not written) and a row of parity 0.
    addLactation(QStringLiteral("RS0000000002"), 16, 5000, 200, 170);
    herd.calving(QStringLiteral("RS0000000002"), R - 30, 0);
    // Names in Latin letters of the code page.
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {VLASNICI} SET IME = 'Petrović Šćepan Đuro' WHERE SH_VLASNIKA = 'O1'")).exec());
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {MESTA} SET NAZIV = 'Bogatić' WHERE SH_MESTA = 'P1'")).exec());
    const QString path = folder.filePath(culledExportFileName(QStringLiteral("HF"), 1));
    {
        QFile old(path);   // an older file of the same name is replaced
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents that are longer than nothing\r\n");
    }
    const CulledExportResult r = writeCulledExport(*session, path);
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.lines, 2);

    const QStringList header = culledExportHeader();
    ASSERT_EQ(header.size(), 186);
    EXPECT_EQ(header.mid(0, 5), QStringList({"ID", "DATUMR", "DATUM1T", "DANA1L", "MLEKA1L"}));
    EXPECT_EQ(header.mid(13, 3), QStringList({"PROT305_1L%", "DANA2L", "MLEKA2L"}));
    EXPECT_EQ(header.mid(168, 3), QStringList({"DATIZL", "DATUM2T", "DATUM3T"}));
    EXPECT_EQ(header.mid(183), QStringList({"RAZLOGIZL", "VLASNIK", "MESTO"}));

    const QString emptyLactation = QStringLiteral("   0\t     0\t    0.00\t  0.00\t    0.00\t  0.00\t     0\t    0.00\t  0.00\t    0.00\t  0.00");
    QStringList empties;
    for (int i = 0; i < 14; ++i)
        empties << emptyLactation;
    const QString noDates = QString(13, QLatin1Char('\t'));   // DATUM2T .. DATUM15T, all empty
    const QString c2 = QStringLiteral("RS0000000002\t") + core::dateOf(R - 2000).toString(QStringLiteral("dd.MM.yyyy"))
                       + QStringLiteral("\t26.08.2024\t")
                       + QStringLiteral(" 305\t  6000\t  240.00\t  4.00\t  200.00\t  3.35\t  5900\t  236.00\t  3.96\t  197.00\t  3.30\t")
                       + empties.join(QLatin1Char('\t')) + QStringLiteral("\t30.09.2025\t") + noDates
                       + QStringLiteral("\tKlanje\tPetrović Šćepan Đuro\tBogatić");
    const QString c7 = QStringLiteral("RS0000000007\t") + core::dateOf(R - 1501).toString(QStringLiteral("dd.MM.yyyy"))
                       + QStringLiteral("\t18.05.2024\t") + emptyLactation + QLatin1Char('\t') + empties.join(QLatin1Char('\t'))
                       + QStringLiteral("\t04.12.2024\t") + noDates + QStringLiteral("\tKlanje\tPetrović Šćepan Đuro\tBogatić");
    const QByteArray expected = core::encodeText(header.join(QLatin1Char('\t')) + QStringLiteral("\r\n") + c2
                                                     + QStringLiteral("\r\n") + c7 + QStringLiteral("\r\n"),
                                                 core::CodePage::Cp1250);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_EQ(bytes, expected);
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.isEmpty()) {
            EXPECT_EQ(line.count('\t'), 185);
        }
    }
}

TEST_P(CulledListTest, ExportReportsAFileThatCannotBeWritten)
{
    ASSERT_TRUE(fillCulledList(*session, query()));
    const CulledExportResult r = writeCulledExport(*session, folder.filePath(QStringLiteral("missing/IZLUCENO_HF_01.txt")));
    EXPECT_FALSE(r.result);
    EXPECT_EQ(r.lines, 0);

    // A disk that fills midway: the earlier file stays as it was and the user is told why in Serbian.
    const QString path = folder.filePath(culledExportFileName(QStringLiteral("HF"), 1));
    const QByteArray earlier = "the earlier export\r\n";
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }
    {
        const core::testing::WriteLimit full(1000);
        const CulledExportResult failed = writeCulledExport(*session, path);
        ASSERT_FALSE(failed.result);
        EXPECT_TRUE(failed.result.text().contains(QStringLiteral("nema dovoljno mesta"))) << failed.result.text().toStdString();
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), earlier);
    kept.close();

    // Cancelled after the first cow: a file of some of the cows would pass for
    // the list's, so the earlier file stays and the end says none was made.
    const CulledExportResult cancelled = writeCulledExport(*session, path, [](int, int) { return false; });
    EXPECT_TRUE(cancelled.result);
    EXPECT_TRUE(cancelled.cancelled);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), earlier);

    const QString name = culledExportFileName(QStringLiteral("HF"), 1);
    const struct { CulledExportResult result; const char *begins; } outcomes[] = {
        {CulledExportResult{}, "Kreirana je datoteka IZLUCENO_HF_01.txt"},
        {cancelled, "Izvoz je prekinut, pa datoteka IZLUCENO_HF_01.txt nije kreirana"},
        {r, "Datoteka IZLUCENO_HF_01.txt nije kreirana: upis nije uspeo"},
    };
    for (const auto &o : outcomes)
        EXPECT_TRUE(culledExportOutcome(o.result, name).startsWith(QString::fromUtf8(o.begins)))
            << culledExportOutcome(o.result, name).toStdString();
    // A failure tells what to do, then the engine's words.
    EXPECT_TRUE(culledExportOutcome(r, name).contains(QStringLiteral("pokrenite izvoz ponovo.\n") + r.result.error().engineWords()));
}

// Lactations that cannot be read leave no file, and the user is told that the
// cows were not read (not that the folder refused the file), then the engine's words.
TEST_P(CulledListTest, ExportTellsLactationsThatCannotBeRead)
{
    ASSERT_TRUE(fillCulledList(*session, query()));
    const QString name = culledExportFileName(QStringLiteral("HF"), 1);
    const QString path = folder.filePath(name);
    exec(QStringLiteral("ALTER TABLE {ZLaktac} RENAME COLUMN KGPRO TO NEDOSTUPNA"));
    const CulledExportResult r = writeCulledExport(*session, path);
    exec(QStringLiteral("ALTER TABLE {ZLaktac} RENAME COLUMN NEDOSTUPNA TO KGPRO"));
    ASSERT_FALSE(r.result);
    EXPECT_TRUE(r.unread);
    EXPECT_FALSE(QFile::exists(path));
    const QString told = culledExportOutcome(r, name);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Datoteka IZLUCENO_HF_01.txt nije kreirana: podaci krava sa spiska nisu pročitani")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("upis nije uspeo")));
    EXPECT_TRUE(told.endsWith(QStringLiteral("javite je podršci.\n") + r.result.error().engineWords())) << told.toStdString();
}
