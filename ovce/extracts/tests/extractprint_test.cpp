// The extract of an owner line: the code, the extract year, the printed numbers and
// the supplement's show ordinal; the sheep of the extract with the parents' numbers
// from the register and the last lambing or service up to the cut-off; the print in
// Cyrillic; a send after "Da" whose rows are the printed lines and whose code and
// counts reach the line only when every row and the line are written; a cancel after
// "Da" sending nothing; a print after "Ne" keeping the line as sent.

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/extracts/extractprint.h"
#include "ovce/extracts/retagged.h"
#include "families/flock/registry/retaglog.h"
#include "ovce/extracts/sheetsbycode.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/core/dataroot.h"
#include "platform/data/exec.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportservices.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "common/frame/workingyear.h"
#include "families/flock/tests/extracts/flockextractprintfixture.h"

#include "tools/testmain/qstringprinter.h"

#include <QtCore/QDir>
#include <algorithm>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;


namespace {

using namespace ovce;
namespace ex = flock::extracts;

qint32 extractDay(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

struct OvceExtractPrints : ovcetest::ProgramTraits
{
    static inline const QString breed = u"PRAMENKA"_s;
    static QDateTime clockTime() { return QDateTime(QDate(2025, 8, 20), QTime(10, 30, 15)); }
    static std::unique_ptr<ex::FlockExtractPrint> extractPrint(data::Session &session, bool supplement)
    {
        return std::make_unique<extracts::ExtractPrint>(session, supplement, nullptr);
    }
    static std::unique_ptr<ex::FlockInternalExtractPrint> internalPrint(data::Session &session, bool supplement)
    {
        return std::make_unique<extracts::InternalExtractPrint>(session, supplement, nullptr);
    }
};

using flockextracttest::NoOutput;

class OvceExtractPrint : public flockextracttest::ExtractPrintFixture<OvceExtractPrints>
{
protected:
    void addRows(data::Session &s) override
    {
        datatest::insertRow<Sluzbe>(s, [](Sluzbe &o) { o.SH_SLUZBE = 7; o.NAZIV1 = u"ROO Sombor"_s; o.MATBROJ = u"07000007"_s; });
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Сомбор"_s; m.SH_SLUZBE = 7; });
        datatest::insertRow<VLASNICI>(s, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Петровић Петар"_s;
            v.ADRESA = u"Главна 1"_s;
            v.SH_MESTA = u"P1"_s;
            v.BPG = u"123456789012"_s;
            v.IDPO_O = 4711;
        });
        datatest::insertRow<Rase>(s, [](Rase &r) { r.RASA = u"PRAMENKA"_s; r.IDRASE = 21; });
        datatest::insertRow<HIDOVI>(s, [](HIDOVI &h) {
            h.SH_VLASNIKA = u"0001"_s;
            h.HID = u"RS0001"_s;
            h.HIDADRESA = u"Салаш 3"_s;
            h.HIDMESTO = u"Бездан"_s;
        });
        // Three ewes of part B, a ram and a ewe of part A; a culled ewe, one left out of the
        // extracts and one without a number, none of them on the extract.
        animal(u"RS100"_s, u"Ž"_s, u"B"_s, u"HB-77"_s, extractDay(2019, 2, 1));
        animal(u"RS101"_s, u"Ž"_s, u"B"_s, u"rb-12"_s, extractDay(2020, 3, 4));
        animal(u"RS102"_s, u"Ž"_s, u"B"_s, u"HB-79"_s, extractDay(2021, 1, 9));
        animal(u"RS103"_s, u"M"_s, u"A"_s, u"HB-80"_s, extractDay(2018, 5, 5));
        animal(u"RS104"_s, u"Ž"_s, u"A"_s, u"HB-81"_s, extractDay(2018, 5, 6), [](Ovce &o) { o.RASA = u"SOLCANKA"_s; });
        animal(u"RS105"_s, u"Ž"_s, u"A"_s, u"HB-82"_s, extractDay(2018, 5, 7), [](Ovce &o) { o.DATUMIZL = extractDay(2024, 1, 1); });
        animal(u"RS106"_s, u"Ž"_s, u"A"_s, u"HB-83"_s, extractDay(2018, 5, 8), [](Ovce &o) { o.IZBACISAIZVODA = 1; });
        animal(u"RS107"_s, u"Ž"_s, u"A"_s, QString(), extractDay(2018, 5, 9));
        // The parents: RS100's sire and dam numbers from the register.
        animal(u"RS900"_s, u"M"_s, u"A"_s, u"HB-900"_s, extractDay(2015, 1, 1), [](Ovce &o) { o.SH_VLASNIKA = u"0002"_s; });
        animal(u"RS901"_s, u"Ž"_s, u"A"_s, u"RB-901"_s, extractDay(2015, 1, 1), [](Ovce &o) { o.SH_VLASNIKA = u"0002"_s; });
        ASSERT_TRUE(data::exec(s, u"UPDATE {Ovce} SET O_ID = 'RS900', M_ID = 'RS901', TETOVIR_O = '900', "
                                  "TETOVIR_M = '901', BROJ_REGISTRA = 17, GODREG = 2019, HID = 'RS0001', RBNASMOTRI = 12 "
                                  "WHERE ACS = 'RS100'"_s));
        ASSERT_TRUE(data::exec(s, u"UPDATE {Ovce} SET O_HB = 'HB-5', O_ID = 'RS999' WHERE ACS = 'RS101'"_s));
        // RS100 lambed on 1 March 2020 and 5 March 2022; RS103 served on 1 October 2021
        // (lambing 1 March 2022) and 1 October 2019 (lambing 1 March 2020).
        birth(u"1"_s, u"RS100"_s, u"RS103"_s, extractDay(2020, 3, 1), extractDay(2019, 10, 1));
        birth(u"2"_s, u"RS100"_s, u"RS103"_s, extractDay(2022, 3, 5), extractDay(2021, 10, 1));
        order(31, extractDay(2025, 8, 20), 0);
    }
    // The order and its line of owner 0001 in the table and in the buffers.
    void order(qint32 number, qint32 date, qint32 cutOff, const QString &code = QString())
    {
        ASSERT_TRUE(datatest::insertRow<IZVNAL>(*session, [&](IZVNAL &o) {
            o.BROJ = number;
            o.DATUM = date;
            o.DODATUMA = cutOff;
            o.VRSTA = u"Izvod"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<IZVSTAV>(*session, [&](IZVSTAV &z) {
            z.BROJ = number;
            z.SH_VLASNIKA = u"0001"_s;
            z.KOD = code;
            z.BROJ_GRLA = code.isEmpty() ? 0 : 9;
        }));
    }

    QString line() { return rows(u"SELECT KOD, BROJ_GRLA, UKUPNO_B, UKUPNO_C FROM {IZVSTAV} WHERE BROJ = 31"_s).value(0); }

};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, OvceExtractPrint, HB_ENGINES);

TEST(OvceExtractRules, CodeYearNumbersAndTheSupplementsShowOrdinal)
{
    EXPECT_EQ(ex::flockExtractCode(31, 81234, 3780001), u"00031-81234-3780001"_s);
    EXPECT_EQ(ex::flockExtractCode(31, 81234, 3780001).size(), 19);
    const struct { qint32 order, cutOff; int year; } years[] = {
        {extractDay(2023, 10, 15), 0, 2024}, {extractDay(2023, 9, 30), 0, 2023}, {extractDay(2023, 10, 15), extractDay(2022, 5, 10), 2022},
        {extractDay(2023, 9, 30), extractDay(2022, 5, 10), 2022}, {extractDay(2023, 12, 31), 0, 2024}, {extractDay(2024, 1, 1), 0, 2024}};
    for (const auto &y : years)
        EXPECT_EQ(ex::flockExtractYear(y.order, y.cutOff), y.year) << core::dateOf(y.order).toString().toStdString();
    const struct { const char16_t *in, *out; } numbers[] = {
        {u"RB-12", u"RB-12"}, {u"rb-12", u"rb-12"}, {u"Rb12", u"Rb12"}, {u"HB-77", u"HB:HB-77"}, {u"1234", u"HB:1234"}};
    for (const auto &n : numbers)
        EXPECT_EQ(ex::flockHerdBookNumber(QString::fromUtf16(n.in)), QString::fromUtf16(n.out));
    EXPECT_EQ(ex::flockRegisterNumber(17, 2019), u"    17/2019"_s);
    EXPECT_EQ(ex::flockRegisterNumber(0, 0), u"      /    "_s);
    // A sheep shown on 15 October 2023 (show year 2024), with 2023 in slots 2 and 5.
    ex::FlockExtractRow shown;
    shown.showNumber = 40;
    shown.showDay = extractDay(2023, 10, 15);
    shown.shows = {{2022, 1}, {2023, 2}, {2021, 3}, {0, 0}, {2023, 5}, {0, 0}, {0, 0}, {0, 0}};
    EXPECT_EQ(ex::flockSupplementShowNumber(shown, extractDay(2023, 8, 1), 0), 40);                 // no cut-off
    EXPECT_EQ(ex::flockSupplementShowNumber(shown, extractDay(2023, 8, 1), extractDay(2023, 6, 30)), 5);   // the last 2023 slot
    EXPECT_EQ(ex::flockSupplementShowNumber(shown, extractDay(2024, 8, 1), extractDay(2024, 6, 30)), 40);  // not earlier than the show
    shown.shows = {{2022, 1}};
    EXPECT_EQ(ex::flockSupplementShowNumber(shown, extractDay(2023, 8, 1), extractDay(2023, 6, 30)), 0);   // no 2023 slot
}

TEST_P(OvceExtractPrint, TheSheepOfTheExtractWithTheirParentsAndLastDates)
{
    data::Result r;
    const auto ids = [](const QList<ex::FlockExtractRow> &rows) {
        QStringList out;
        for (const ex::FlockExtractRow &l : rows)
            out << l.id;
        return out;
    };
    QList<ex::FlockExtractRow> rows = ex::flockExtractRows(*session, extracts::flockTables(), {.owner = u"0001"_s}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    // Ewes first, each sex by birth.
    EXPECT_EQ(ids(rows), (QStringList{u"RS104"_s, u"RS100"_s, u"RS101"_s, u"RS102"_s, u"RS103"_s}));
    const ex::FlockExtractRow &ewe = rows[1];
    EXPECT_EQ(ewe.number, u"HB:HB-77"_s);
    EXPECT_EQ(ewe.sireNumber, u"HB-900"_s);   // from the register
    EXPECT_EQ(ewe.damNumber, u"RB-901"_s);
    EXPECT_EQ(ewe.last, extractDay(2022, 3, 5));
    EXPECT_EQ(rows[2].number, u"rb-12"_s);
    EXPECT_EQ(rows[2].sireNumber, u"HB-5"_s);  // as recorded, the sire not in the register
    EXPECT_EQ(rows[4].last, extractDay(2021, 10, 1)); // the ram's last service
    EXPECT_FALSE(rows[0].breedKnown);
    EXPECT_TRUE(ewe.breedKnown);
    EXPECT_EQ(ewe.breedNumber, 21);
    EXPECT_EQ(ewe.office, u"07000007"_s);
    EXPECT_EQ(ewe.registryHolding, 4711);
    // Up to the cut-off of 31 December 2021.
    rows = ex::flockExtractRows(*session, extracts::flockTables(), {.owner = u"0001"_s, .cutOff = extractDay(2021, 12, 31)}, &r);
    ASSERT_TRUE(r);
    EXPECT_EQ(rows[1].last, extractDay(2020, 3, 1));
    EXPECT_EQ(rows[4].last, extractDay(2021, 10, 1));   // both services before it
    // The supplement: the marked sheep, culled or not.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET FLAG1 = 1 WHERE ACS IN ('RS102', 'RS105')"_s));
    rows = ex::flockExtractRows(*session, extracts::flockTables(), {.owner = u"0001"_s, .supplement = true}, &r);
    EXPECT_EQ(ids(rows), (QStringList{u"RS105"_s, u"RS102"_s}));
}

TEST_P(OvceExtractPrint, ASendWritesThePrintedLinesAndTheLinesCodeAndCounts)
{
    const Run run = print(1);
    EXPECT_EQ(run.outcome, report::ReportOutcome::Completed);
    const QString code = u"00031-"_s + QString::number(extractDay(2025, 8, 20)).rightJustified(5, u'0') + u"-"_s
                         + QString::number(clock.clockNow()).rightJustified(7, u'0');
    EXPECT_EQ(run.code, code);
    EXPECT_EQ(line(), code + u"|5|3|2"_s);
    EXPECT_EQ(rows(u"SELECT REDBR, ID, BROJGME, DEO, IDRASE, IDROO, IDPKPO, ID_VLASNIKA, GODINA, HB_O, HB_M, IDO, IDM, "
                   "BROJ_REGISTRA, HID, HIDADRESA, IME_VLASNIKA, MESTO_VLASNIKA, VREME, OVEREN "
                   "FROM {EIZVODO} WHERE OZNAKA = :c ORDER BY REDBR"_s,
                   {{u"c"_s, code}}),
              (QStringList{u"1|RS104|HB:HB-81|A|0|07000007|4711|123456789012|2025|||||      /    |||Петровић Петар|Сомбор|2025-08-20 10:30:15|0"_s,
                           u"2|RS100|HB:HB-77|B|21|07000007|4711|123456789012|2025|HB-900|RB-901|RS900|RS901|    17/2019|RS0001|Салаш 3|Петровић Петар|Сомбор|2025-08-20 10:30:15|0"_s,
                           u"3|RS101|rb-12|B|21|07000007|4711|123456789012|2025|HB-5||RS999||      /    |||Петровић Петар|Сомбор|2025-08-20 10:30:15|0"_s,
                           u"4|RS102|HB:HB-79|B|21|07000007|4711|123456789012|2025|||||      /    |||Петровић Петар|Сомбор|2025-08-20 10:30:15|0"_s,
                           u"5|RS103|HB:HB-80|A|21|07000007|4711|123456789012|2025|||||      /    |||Петровић Петар|Сомбор|2025-08-20 10:30:15|0"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIZVODO} WHERE DATUM_P IS NOT NULL AND DATUMR IS NOT NULL"_s), QStringList{u"2"_s});
    EXPECT_EQ(messageTexts(), (QStringList{u"Konacna vrezija izvoda, zelite li je automatski poslati i u GOO?"_s,
                                           u"Rasa nije nađena u šifarniku rasa, poslata je šifra rase 0 za grla: RS104"_s,
                                           u"Uspešno je poslan i eIzvod pod oznakom:"_s + code + u" Ukupno grla:5"_s}));
    report::testing::expectMatchesGolden(run.text, QStringLiteral(HERDBOOK_TEST_DATA "/IspisIzvodaNalog.txt"));
}

// The extract names the working year ("ЗА 2025 ГОДИНУ"): in one that is no
// year it is told, with the row to mend, and neither printed nor sent.
TEST_P(OvceExtractPrint, AnExtractWantsAWorkingYear)
{
    for (const char *setting : {"", "2O25"}) {
        SCOPED_TRACE(setting);
        state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
        const Run run = print(1);
        EXPECT_EQ(run.outcome, report::ReportOutcome::Cancelled);
        EXPECT_TRUE(run.text.isEmpty());
        ASSERT_FALSE(messageTexts().isEmpty());
        EXPECT_EQ(messageTexts().first(), common::workingYearRefusal(QString::fromLatin1(setting)));
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIZVODO}"_s), QStringList{u"0"_s});
    }
}

TEST_P(OvceExtractPrint, AFailedRowOrLineLeavesAllAsBefore)
{
    const QString code = ex::flockExtractCode(31, clock.today(), clock.clockNow());
    // A row of the same key stands where the fourth would go.
    ASSERT_TRUE(data::exec(*session, u"INSERT INTO {EIZVODO} (IDOOO, IDPKPO, REDBR, ID, OZNAKA) VALUES ('08123456', 4711, 4, 'RS102', :c)"_s,
                           {{u"c"_s, code}}));
    Run run = print(1);
    EXPECT_EQ(run.code, u"NEUSPELO SLANJE eIZVODA"_s.left(20));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIZVODO}"_s), QStringList{u"1"_s});
    EXPECT_EQ(line(), u"|0|0|0"_s);
    EXPECT_EQ(messageTexts().last(), u"Došlo je do greške prilikom slanja eIzvoda"_s);
    // The failure itself is told first: what became of the send and what to do, the engine's words after.
    const QStringList told = messageTexts();
    ASSERT_GE(told.size(), 3);
    EXPECT_TRUE(told.at(told.size() - 2).startsWith(
        u"eIzvod nije poslat u GOO: u centralnu bazu nije upisano nijedno grlo, a vlasnik na nalogu je ostao kakav je "
        "bio. Proverite vezu sa centralnom bazom i ponovite ispis sa slanjem.\n"_s))
        << told.at(told.size() - 2).toStdString();
    EXPECT_GT(told.at(told.size() - 2).section(u'\n', 1).trimmed().size(), 0);
    EXPECT_TRUE(run.text.contains(u"NEUSPELO SLANJE eIZV"_s));
    // The line gone: the rows are not kept either.
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {EIZVODO}"_s));
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {IZVSTAV}"_s));
    run = print(1);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIZVODO}"_s), QStringList{u"0"_s});
    EXPECT_EQ(messageTexts().last(), u"Došlo je do greške prilikom slanja eIzvoda"_s);
}

// A register or a central table that cannot be read, and a file of identifiers that
// cannot be written, are told in Serbian, the engine's words after; nothing is sent.
TEST_P(OvceExtractPrint, AReadOrAWriteThatFailsIsToldWithWhatToDo)
{
    ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
    const QString sent = line();
    ASSERT_FALSE(sent.startsWith(u'|'));
    const QString unread = u"Grla vlasnika nisu pročitana: izvod nije odštampan ni poslat u GOO, a vlasnik na nalogu je ostao "
                           "kakav je bio. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s;
    const QString workingUnread =
        u"Grla vlasnika nisu pročitana, izvod nije odštampan. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s;
    const QString codeUnread = u"Grla izvoda sa kodom nisu pročitana, izvod nije odštampan. Pokušajte ponovo; ako se greška "
                               "ponovi, javite je podršci.\n"_s;
    // The first message that tells the failure, the engine's words on its lines after.
    const auto toldFirst = [&](const QString &expected) {
        const QStringList texts = messageTexts();
        const auto it = std::find_if(texts.cbegin(), texts.cend(), [&](const QString &m) { return m.startsWith(expected); });
        ASSERT_NE(it, texts.cend()) << texts.join(u" | "_s).toStdString();
        EXPECT_GT(it->mid(expected.size()).trimmed().size(), 0) << "the engine's words";
    };
    {
        SCOPED_TRACE("the order line's extract");
        const int before = rows(u"SELECT COUNT(*) FROM {EIZVODO}"_s).value(0).toInt();
        datatest::TableAway away(*session, Ovce::def());
        print(1);
        toldFirst(unread);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIZVODO}"_s).value(0).toInt(), before);
        EXPECT_EQ(line(), sent);
    }
    {
        SCOPED_TRACE("the owner's working extract");
        session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        datatest::TableAway away(*session, Ovce::def());
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        extracts::InternalExtractPrint p(*session, false, nullptr);
        report::TextRenderer text;
        p.setFixedOutput(&text);
        report::ReportRequest request;
        p.run(request);
        toldFirst(workingUnread);
    }
    const auto byCode = [&](const QString &idFolder) {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        extracts::ByCodePrint p(*session, extracts::ByCode::Central, nullptr);
        p.setIdFolder(idFolder);
        report::TextRenderer text;
        p.setFixedOutput(&text);
        report::ReportRequest request;
        p.run(request);
        return p.idFile();
    };
    {
        SCOPED_TRACE("the extract by code");
        datatest::TableAway away(*session, EIZVODO::def());
        EXPECT_TRUE(byCode(folder.path()).isEmpty());
        toldFirst(codeUnread);
    }
    {
        SCOPED_TRACE("the file of identifiers");
        // A file stands where the folder should be.
        const QString blocked = folder.path() + u"/blocked"_s;
        QFile plain(blocked);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.close();
        EXPECT_TRUE(byCode(blocked).isEmpty());
        const QString text = messageTexts().value(messageTexts().size() - 1);
        EXPECT_TRUE(text.startsWith(u"Datoteka sa ID brojevima grla nije upisana: "_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u". Proverite da li je folder dostupan i da li na disku ima mesta, pa ponovite ispis.\n"_s))
            << text.toStdString();
    }
}

// A line sent before: a cancel after "Da" and a print answered "Ne" send
// nothing and leave the line as sent, its code and counts with its central rows.
TEST_P(OvceExtractPrint, ACancelAfterDaAndAPrintAfterNeKeepTheLineAsSent)
{
    linesSentBefore();
    EXPECT_FALSE(expectACancelAndNeKeepTheLineAsSent([&] { return line(); }).isEmpty());
}

TEST_P(OvceExtractPrint, TheSupplementSendsTheMarkedSheepWithTheirOrdinalOfTheExtractYear)
{
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {IZVNAL}"_s));
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {IZVSTAV}"_s));
    order(31, extractDay(2023, 8, 1), extractDay(2023, 6, 30));
    IZVNAL &o = session->record<IZVNAL>();
    o.BROJ = 31;
    ASSERT_TRUE(session->access<IZVNAL>().open());
    ASSERT_TRUE(session->access<IZVNAL>().fetch(IZVNAL::Key::PO_BROJU));
    session->record<IZVSTAV>().SH_VLASNIKA = u"0001"_s;
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET FLAG1 = 1, DATUMSMOTRE = :d, RBNASMOTRI = 40, GOD2 = 2023, "
                                     "RBSMOTRA2 = 2, GOD5 = 2023, RBSMOTRA5 = 5 WHERE ACS = 'RS102'"_s,
                           {{u"d"_s, extractDay(2023, 10, 15)}}));
    const Run run = print(1, true);
    EXPECT_EQ(run.outcome, report::ReportOutcome::Completed);
    EXPECT_EQ(rows(u"SELECT ID, RBSMOTRA, GODINA FROM {EIZVODO}"_s), QStringList{u"RS102|5|2023"_s});
    EXPECT_EQ(line().section(u'|', 1), u"1|1|0"_s);
    EXPECT_TRUE(run.text.contains(u"ID broj"_s));
}

TEST_P(OvceExtractPrint, TheExtractByCodeFromTheCentralRowsOrTheirCopyAndTheIdFile)
{
    ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
    const QString code = session->record<IZVSTAV>().KOD;
    ASSERT_FALSE(code.isEmpty());
    // A resent line of another owner and another organisation's row never print.
    ASSERT_TRUE(data::exec(*session, u"INSERT INTO {EIZVODO} (IDOOO, IDPKPO, REDBR, ID, OZNAKA, SH_VLASNIKA) "
                                     "VALUES ('09999999', 1, 1, 'RS999', :c, '0001')"_s, {{u"c"_s, code}}));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET IME = 'Petrović/Sin, Šćepan' WHERE SH_VLASNIKA = '0001'"_s));
    const auto run = [&](extracts::ByCode kind, report::TextRenderer &text) {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        extracts::ByCodePrint p(*session, kind, nullptr);
        p.setIdFolder(folder.path());
        p.setFixedOutput(&text);
        report::ReportRequest request;
        EXPECT_EQ(p.run(request), report::ReportOutcome::Completed);
        return p.idFile();
    };
    report::TextRenderer central;
    const QString file = run(extracts::ByCode::Central, central);
    report::testing::expectMatchesGolden(central.text(), QStringLiteral(HERDBOOK_TEST_DATA "/IspisIzvodaPoKodu1.txt"));
    EXPECT_EQ(file, folder.path() + u"/Petrovic_Sin  Scepan "_s + code + u" OVCE.txt"_s);
    EXPECT_EQ(messageTexts().last(), u"Kreirana je datoteka "_s + file + u" sa ID brojevima grla za Petrović/Sin, Šćepan."_s);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), core::encodeText(u"Petrović/Sin, Šćepan-"_s + code + u"\r\nRS104\r\nRS100\r\nRS101\r\nRS102\r\nRS103\r\n"_s,
                                            core::CodePage::Cp1250));
    // The copy: nothing before the line was certified, the same pages after.
    report::TextRenderer none;
    const QString uncertified = run(extracts::ByCode::Certified, none);
    EXPECT_TRUE(none.text().isEmpty() || !none.text().contains(u"RS100"_s));
    QFile firstLineOnly(uncertified);
    ASSERT_TRUE(firstLineOnly.open(QIODevice::ReadOnly));
    EXPECT_EQ(firstLineOnly.readAll(), core::encodeText(u"Petrović/Sin, Šćepan-"_s + code + u"\r\n"_s, core::CodePage::Cp1250));
    ASSERT_TRUE(data::exec(*session, u"INSERT INTO {IZVODI_OVERENI} SELECT * FROM {EIZVODO} WHERE IDOOO = '08123456'"_s));
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {EIZVODO}"_s));
    report::TextRenderer copy;
    run(extracts::ByCode::Certified, copy);
    EXPECT_EQ(copy.text(), central.text());
    // The whole order: the lines' own codes only.
    ASSERT_TRUE(data::exec(*session, u"INSERT INTO {EIZVODO} SELECT * FROM {IZVODI_OVERENI}"_s));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {EIZVODO} SET OZNAKA = '00031-OLD' WHERE ID = 'RS104'"_s));
    report::TextRenderer whole;
    EXPECT_TRUE(run(extracts::ByCode::WholeOrder, whole).isEmpty());
    EXPECT_TRUE(whole.text().contains(u"RS100"_s));
    EXPECT_FALSE(whole.text().contains(u"RS104"_s));
}

TEST_P(OvceExtractPrint, TheFirstLambingMarksOfAPeriodByOffice)
{
    const auto marked = [&] { return rows(u"SELECT ACS FROM {Ovce} WHERE FLAG1 = 1 ORDER BY ACS"_s); };
    const auto mark = [&](qint32 from, qint32 to, int office, bool clearFirst) {
        const ex::FirstBirthOutcome out =
            ex::markFlockFirstBirths(*session, extracts::flockTables(), {from, to, office, clearFirst});
        EXPECT_TRUE(out.cleared && out.result) << out.result.text().toStdString();
        return out.marked;
    };
    // RS100 lambed first on 1 March 2020: not in 2022, when she lambed again.
    EXPECT_EQ(mark(extractDay(2022, 1, 1), extractDay(2022, 12, 31), 0, false), 0);
    EXPECT_EQ(mark(extractDay(2020, 1, 1), extractDay(2020, 12, 31), 0, false), 1);
    EXPECT_EQ(marked(), QStringList{u"RS100"_s});
    // A period from day 0 takes the ewes that never lambed (not the ram, the culled ewe, the
    // ewe without a number, nor the sheep of an owner who is not there).
    EXPECT_EQ(mark(0, extractDay(2019, 12, 31), 0, false), 4);
    EXPECT_EQ(marked(), (QStringList{u"RS100"_s, u"RS101"_s, u"RS102"_s, u"RS104"_s, u"RS106"_s}));
    // Another office clears and marks nothing here; office 7 clears its own first.
    EXPECT_EQ(mark(extractDay(2020, 1, 1), extractDay(2020, 12, 31), 3, true), 0);
    EXPECT_EQ(marked().size(), 5);
    EXPECT_EQ(mark(extractDay(2020, 1, 1), extractDay(2020, 12, 31), 7, true), 1);
    EXPECT_EQ(marked(), QStringList{u"RS100"_s});
    // The same period again marks no further ewe; an inactive owner's ewes never.
    EXPECT_EQ(mark(extractDay(2020, 1, 1), extractDay(2020, 12, 31), 7, false), 1);
    EXPECT_EQ(marked(), QStringList{u"RS100"_s});
    // An office missing from the offices' register marks none of its places' ewes; the whole
    // organisation's marking still takes them.
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {Sluzbe} WHERE SH_SLUZBE = 7"_s));
    EXPECT_EQ(mark(extractDay(2020, 1, 1), extractDay(2020, 12, 31), 7, true), 0);
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_EQ(mark(extractDay(2020, 1, 1), extractDay(2020, 12, 31), 0, false), 1);
    ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET NEAKTIVAN = 1"_s));
    EXPECT_EQ(mark(0, extractDay(2030, 1, 1), 0, true), 0);
    EXPECT_TRUE(marked().isEmpty());
}

TEST_P(OvceExtractPrint, TheOwnersWorkingExtractAndSupplement)
{
    // RS102 marked, her sire's tattoo that of the owner's ram RS103 whatever her sire's
    // identifier says, and a lambing of hers known by her tattoo alone; the culled RS105 marked.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET FLAG1 = 1, TETOVIR_O = '103', O_ID = 'RS900' WHERE ACS = 'RS102'"_s));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET FLAG1 = 1 WHERE ACS = 'RS105'"_s));
    // The show's organisation beside RS100's number on the extract; none on the supplement.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET NAZIVOOO_SMOTRA = 'OOO Kula' WHERE ACS IN ('RS100', 'RS102')"_s));
    birth(u"3"_s, QString(), QString(), extractDay(2023, 3, 1), 0);
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET TETOVIR_M = '102' WHERE RECNO = '3'"_s));
    workingExtractAndSupplementOfOwner0001();
}

// An owner's working extract over more than a page: the first page begins with
// the organisation, the title and the owner, every later one with the column
// headings alone.
TEST_P(OvceExtractPrint, TheWorkingExtractsLaterPagesBeginWithTheHeadings)
{
    for (int i = 0; i < 40; ++i)
        animal(u"RS5%1"_s.arg(i, 2, 10, QLatin1Char('0')), u"Ž"_s, QString(), u"HB-5%1"_s.arg(i), extractDay(2019, 1, 1) + i);
    session->record<ovce::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    const std::unique_ptr<ex::FlockInternalExtractPrint> p = OvceExtractPrints::internalPrint(*session, false);
    report::testing::CheckedPages text;
    p->setFixedOutput(&text);
    report::ReportRequest request;
    ASSERT_EQ(p->run(request), report::ReportOutcome::Completed);
    const QStringList pages = text.text().split(u"=== page "_s);
    ASSERT_GE(pages.size(), 3) << text.text().toStdString();   // the report's line, then two pages at least
    for (qsizetype i = 1; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        const QStringList lines = pages.at(i).split(u'\n');
        ASSERT_GE(lines.size(), 2);
        // Each page's first printed line: the organisation on the first, the headings' box on the others.
        if (i == 1) {
            EXPECT_TRUE(lines.at(1).contains(u"SAMO ZA INTERNU UPOTREBU"_s)) << lines.at(1).toStdString();
        } else {
            EXPECT_TRUE(lines.at(1).contains(u"[box "_s)) << lines.at(1).toStdString();
            EXPECT_FALSE(pages.at(i).contains(u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s));
            EXPECT_TRUE(pages.at(i).contains(u"Тетовир, број из ГМЕ"_s));
        }
    }
    EXPECT_FALSE(pages.at(1).split(u'\n').mid(1, 3).join(u'\n').contains(u"[box "_s));
}

// The extract's and the supplement's PDF carry the print's name "Ispis1Izvoda2",
// and so do the extracts printed again by code: one line's, its certified copy
// and the whole order's.
TEST_P(OvceExtractPrint, TheExtractsPdfIsNamedAfterItsPrint)
{
    for (const bool supplement : {false, true}) {
        SCOPED_TRACE(supplement);
        const std::unique_ptr<ex::FlockExtractPrint> p = OvceExtractPrints::extractPrint(*session, supplement);
        const std::optional<report::PdfDocumentInfo> document = p->documentInfo();
        ASSERT_TRUE(document);
        EXPECT_EQ(document->subject, u"Ispis1Izvoda2"_s);
        EXPECT_EQ(document->producer, u"Ispis1Izvoda2"_s);
    }
    for (const extracts::ByCode kind : {extracts::ByCode::Central, extracts::ByCode::Certified, extracts::ByCode::WholeOrder}) {
        SCOPED_TRACE(int(kind));
        extracts::ByCodePrint p(*session, kind, nullptr);
        const std::optional<report::PdfDocumentInfo> document = p.documentInfo();
        ASSERT_TRUE(document);
        EXPECT_EQ(document->subject, u"Ispis1Izvoda2"_s);
        EXPECT_EQ(document->producer, u"Ispis1Izvoda2"_s);
    }
}

TEST_P(OvceExtractPrint, TheRetaggedSheepOfThePeriod)
{
    const struct { const char16_t *old, *now; qint32 on; qint32 at; } changes[] = {
        {u"RS000100", u"RS100", extractDay(2025, 3, 2), 3600001}, {u"RS000101", u"RS101", extractDay(2025, 3, 1), 7200001},
        {u"RS000102", u"RS102", extractDay(2024, 12, 31), 1}};   // before the period
    for (const auto &c : changes)
        ASSERT_TRUE(datatest::insertRow<REMARK>(*session, [&](REMARK &r) {
            r.STARI_ID = QString::fromUtf16(c.old);
            r.NOVI_ID = QString::fromUtf16(c.now);
            r.DATUM = c.on;
            r.VREME = c.at;
        }));
    for (const auto &[order, query, golden] :
         {std::tuple{u"1)PO DATUMU"_s, QString(), "IspisRemarkiraniGrla.txt"},
          {u"3)PO STAROM ID"_s, u"REM:NOVI_ID = 'RS100'"_s, "IspisRemarkiraniGrlaUpit.txt"}}) {
        SCOPED_TRACE(golden);
        auto print =
            flock::flockRetagLogPrint(*session, extracts::retagLog(), order, extractDay(2025, 1, 1), extractDay(2025, 12, 31));
        // Its PDF by author "Ovce", with the print's name as subject and keywords.
        const std::optional<report::PdfDocumentInfo> document = print->controller().documentInfo();
        ASSERT_TRUE(document);
        EXPECT_EQ(document->author, u"Ovce"_s);
        EXPECT_EQ(document->subject, u"IspisRemarkiraniGrla"_s);
        EXPECT_EQ(document->keywords, u"IspisRemarkiraniGrla"_s);
        print->request().pendingFilter = query;
        report::TextRenderer text;
        print->controller().setFixedOutput(&text);
        EXPECT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed);
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(golden));
    }
}

TEST_P(OvceExtractPrint, ThePedigreeSheetsOfTheSheepSentUnderTheCode)
{
    ASSERT_TRUE(QDir().mkpath(core::DataRoot::mlistFolder(u"OVCE"_s)));
    // No code yet: no sheet.
    EXPECT_EQ(extracts::writeSheetsOfCode(*session, false, nullptr), 0);
    ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
    // A sent sheep since gone from the register gets none.
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {Ovce} WHERE ACS = 'RS104'"_s));
    QStringList seen;
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);
    EXPECT_EQ(extracts::writeSheetsOfCode(*session, false, nullptr, [&](int, const QString &t) { seen << t; }), 4);
    EXPECT_EQ(QDir(core::DataRoot::mlistFolder(u"OVCE"_s)).entryList(QDir::Files).size(), 4);
    seen.removeDuplicates();
    EXPECT_EQ(seen, (QStringList{u"100"_s, u"101"_s, u"102"_s, u"103"_s}));
    // The sent rows that cannot be read: told with what to do, no sheet made.
    datatest::TableAway away(*session, EIZVODO::def());
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);
    EXPECT_EQ(extracts::writeSheetsOfCode(*session, false, nullptr), 0);
    const QString unread = u"Grla izvoda sa kodom nisu pročitana do kraja, matični listovi nisu napravljeni za sva grla. "
                           "Pokrenite izradu ponovo; ako se greška ponovi, javite je podršci.\n"_s;
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_TRUE(messageTexts().constLast().startsWith(unread)) << messageTexts().constLast().toStdString();
    EXPECT_FALSE(messageTexts().constLast().mid(unread.size()).trimmed().isEmpty()) << "the engine's words";
}
