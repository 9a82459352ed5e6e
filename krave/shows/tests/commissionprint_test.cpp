// The regional HF commission record of organisation 1 printed as text and sent
// to the central database: six HF animals numbered at the main show (one of
// them of organisation 2's owner, one heifer), the rows printed equal the rows
// sent, a failure on the fifth row or a cancel leaves no row of that send, and
// an earlier send of the same second keeps its rows.

#include "kravetestsupport.h"
#include "reportgolden.h"

#include "families/cattle/tests/shows/commissionprintio.h"

#include <QtWidgets/QWidget>

#include "krave/shows/kravecommissionlists.h"
#include "krave/shows/kraveshowprofile.h"
#include "krave/shows/commissionprints.h"
#include "krave/shows/showpdfruns.h"
#include "common/shows/showengine.h"
#include "krave_dict/tables/SMOTRAO.h"
#include "krave/shows/kraveshowwindows.h"
#include "common/shows/showprints.h"
#include "krave_dict/tables/EIKZKRAVE_KOD.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/SMOTRAN.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/report/page.h"
#include "krave/codelists/kravecodelistvalues.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QLineEdit>

namespace {

using namespace krave;

class CommissionPrintTest : public kravetest::EngineTest, protected cattletest::RecordedCommissionPrint
{
protected:
    const qint32 visit = core::dayNumber(2025, 5, 15);

    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS Čačak"));
        state->setSetting(QStringLiteral("Adresa"), QStringLiteral("Glavna 1"));
        state->setSetting(QStringLiteral("Mesto"), QStringLiteral("Čačak"));
        state->setSetting(QStringLiteral("MaticniBrojOOO"), QStringLiteral("0812345"));
        kravetest::Herd herd(*session);
        herd.office(1, QStringLiteral("ROO Čačak"), [](Sluzbe &s) { s.MATBROJ = QStringLiteral("M1"); })
            .office(2, QStringLiteral("ROO Kraljevo"))
            .place(QStringLiteral("P1"), QStringLiteral("Preljina"), [](MESTA &m) { m.SH_SLUZBE = 1; })
            .place(QStringLiteral("P2"), QStringLiteral("Ratina"), [](MESTA &m) { m.SH_SLUZBE = 2; })
            .owner(QStringLiteral("0012"), QStringLiteral("Bora"), QStringLiteral("P1"), [](VLASNICI &v) { v.BPG = QStringLiteral("BPG12"); })
            .owner(QStringLiteral("0020"), QStringLiteral("Ceca"), QStringLiteral("P2"));
        for (int i = 1; i <= 6; ++i)
            herd.animal(QStringLiteral("RS%1").arg(i), QStringLiteral("0012"), [i](GRLA &g) {
                g.RASA = QStringLiteral("HF");
                g.DATUM = core::dayNumber(2018 + i % 3, i, 1);
                g.HB = i == 2 ? QString() : QStringLiteral("HB%1").arg(i);
                g.RB = QStringLiteral("RB%1").arg(i);
                g.IDM = i == 3 ? QStringLiteral("EXP") : QStringLiteral("M%1").arg(i);
                g.IDM2 = QStringLiteral("MM%1").arg(i);
                g.JUNICA = i == 6 ? 1 : 0;
            });
        herd.animal(QStringLiteral("SIM1"), QStringLiteral("0012"), [](GRLA &g) { g.RASA = QStringLiteral("SIM"); })
            .animal(QStringLiteral("OTHER"), QStringLiteral("0020"), [](GRLA &g) { g.RASA = QStringLiteral("HF"); });
        common::shows::ShowEngine engine(*session, krave::showProfile());
        ASSERT_TRUE(engine.open());
        ASSERT_TRUE(engine.takeOver({2025, 0, QStringLiteral("0012")}, visit, common::shows::TakeOverScope::AllAnimals).ok());
        ASSERT_TRUE(engine.takeOver({2025, 0, QStringLiteral("0020")}, visit, common::shows::TakeOverScope::AllAnimals).ok());
        exec(QStringLiteral("UPDATE {SMOTRAS} SET OKVIR = 8.5, VIME = 7, KLASA = 'I'"));
        ASSERT_TRUE(engine.number({2025, 0}, 1, {}).ok());
        ASSERT_TRUE(engine.number({2025, 0}, 2, {}).ok());
        ASSERT_TRUE(session->access<EIKZKRAVE_KOD>().open());
        session->record<Sluzbe>().NAZIV1 = QStringLiteral("ROO Čačak");
        selection = {2025, QStringLiteral("HF"), 1, QString(), core::dayNumber(2025, 10, 5)};

        setCommissionPrintIo(&io);
    }
    void TearDown() override
    {
        setCommissionPrintIo(nullptr);
        state.reset();
        EngineTest::TearDown();
    }

    // Prints the regional HF record answering the send question with `answer`;
    // the messages shown.
    QStringList print(int answer, const QString &query = QString())
    {
        ui::MessageRecorder messages(answer);
        printCommissionRecord(*session, *commissionVariant(CommissionScope::Regional, QStringLiteral("HF")), selection, query,
                              nullptr);
        QStringList texts;
        for (const ui::MessageRequest &m : messages.messages())
            texts << m.text;
        return texts;
    }
    QStringList central(const QString &code = QString())
    {
        return rows(QStringLiteral("SELECT IDG, REDBR, KOD_OZNAKA, IDOOO, IDROO, VLASNIK, IDVLASNIKA, IDM FROM {EIKZKRAVE_KOD} ")
                        + (code.isEmpty() ? QString() : QStringLiteral("WHERE KOD_OZNAKA = :c "))
                        + QStringLiteral("ORDER BY KOD_OZNAKA, REDBR"),
                    code.isEmpty() ? QVariantMap{} : QVariantMap{{QStringLiteral("c"), code}});
    }

    std::unique_ptr<ui::AppState> state;
    CommissionSelection selection;
};

TEST_P(CommissionPrintTest, PrintedRowsAreTheRowsSentUnderTheFooterCode)
{
    const QStringList messages = print(1);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], QStringLiteral("Uspešno je poslan i komisijski zapsinik pod oznakom: 2025-10-05-143005"));
    const QStringList sent = central();
    ASSERT_EQ(sent.size(), 6);
    EXPECT_EQ(sent[0], QStringLiteral("RS3|1|2025-10-05-143005|0812345|M1|Bora|BPG12|MM3"));   // "EXP" gives the second dam id
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(printedText.contains(QStringLiteral("RS%1").arg(i))) << i;
    EXPECT_FALSE(printedText.contains(QStringLiteral("OTHER")));
    EXPECT_FALSE(printedText.contains(QStringLiteral("SIM1")));
    EXPECT_TRUE(printedText.contains(QStringLiteral("2025-10-05-143005")));
    EXPECT_TRUE(printedText.contains(QStringLiteral("КОМИСИЈСКИ ЗАПИСНИК")));
    EXPECT_TRUE(printedText.contains(QStringLiteral("Датум смотре")));   // the heading over the show date
    EXPECT_TRUE(printedText.contains(QStringLiteral("RB:RB2")));   // no herd-book number: the register's
    EXPECT_TRUE(printedText.contains(QStringLiteral("Junica")));
    EXPECT_TRUE(printedText.contains(QStringLiteral("Укупно грла: | 6"))) << printedText.toStdString();
}

TEST_P(CommissionPrintTest, QueryNarrowsPrintAndSendAlike)
{
    print(1, QStringLiteral("SS:JUNICA = 1"));
    EXPECT_EQ(central().size(), 1);
    EXPECT_TRUE(central().value(0).startsWith(QStringLiteral("RS6|")));
}

TEST_P(CommissionPrintTest, FailureOnTheFifthRowSendsNothingAndKeepsAnEarlierSend)
{
    print(1);
    ASSERT_EQ(central().size(), 6);
    failAt = 5;
    const QStringList messages = print(1);
    ASSERT_EQ(messages.size(), 2);
    // What to do, then the engine's words of the row that failed.
    EXPECT_EQ(messages[1], QStringLiteral("Došlo je do greške prilikom slanja komisijskog zapisnika\nNijedno grlo nije "
                                          "poslato u GOO, pa zapisnik nema kod i ne može se overiti. Proverite vezu sa "
                                          "serverom GOO i odštampajte zapisnik ponovo sa slanjem.\nthe fifth row refused # 90"));
    EXPECT_EQ(central().size(), 6);
    EXPECT_EQ(central(QStringLiteral("2025-10-05-143005")).size(), 6);
    EXPECT_FALSE(printedText.contains(QStringLiteral("2025-10-05-14300"))) << "the footer carries \".\"";
}

TEST_P(CommissionPrintTest, SecondSendInTheSameSecondTakesTheNextFreeCode)
{
    print(1);
    const QStringList messages = print(1);
    EXPECT_EQ(messages.value(1), QStringLiteral("Uspešno je poslan i komisijski zapsinik pod oznakom: 2025-10-05-143006"));
    EXPECT_EQ(central(QStringLiteral("2025-10-05-143005")).size(), 6);
    EXPECT_EQ(central(QStringLiteral("2025-10-05-143006")).size(), 6);
    EXPECT_TRUE(printedText.contains(QStringLiteral("2025-10-05-143006")));
}

TEST_P(CommissionPrintTest, CancelledOutputOrPassSendsNothing)
{
    const QString notSent = QStringLiteral("Ovaj komisijski zapisnik nije poslat u GOO nema kod i ne moze se overiti!");
    cancelOutput = true;
    EXPECT_EQ(print(1).value(1), notSent);
    cancelOutput = false;
    cancelPass = true;
    EXPECT_EQ(print(1).value(1), notSent);
    EXPECT_TRUE(central().isEmpty());
    cancelPass = false;
    EXPECT_EQ(print(2).value(1), notSent);   // "Ne": printed, not sent
    EXPECT_TRUE(central().isEmpty());
    EXPECT_FALSE(printedText.isEmpty());
}

// A pass the program could not give, or the second pass under the code the
// send left (here ".": the send failed) that fails, is told with what to do
// (a query of the list that was not accepted: to mend it), and no page is
// shown, printed or written: never a part of the record, nor its pages
// under a code the rows did not go under.
TEST_P(CommissionPrintTest, APassMissingOrFailingIsToldAndShowsNoPage)
{
    int passes = 0;
    bool givesNone = false;
    // The record's lines, each printed line a central row to send; the pass
    // after the send reads under a query that is no query.
    const auto linesPass = [&](const QString &, QList<QVariantMap> *sent) -> std::unique_ptr<report::ViewReport> {
        if (givesNone)
            return nullptr;
        report::ReportDefinition def(QStringLiteral("Zapisnik"));
        def.addBand(report::Band::detail(5)).add(report::Item::field(0, 0, QStringLiteral("SS:IDG"), QStringLiteral("@s20")));
        auto pass = std::make_unique<report::ViewReport>(*session, SMOTRAS::def(), def);
        if (++passes > 1)
            pass->request().pendingFilter = QStringLiteral("(((");
        pass->onRecord([sent](report::ReportEngine &, const report::Row &) {
            if (sent)
                sent->append(QVariantMap{});
        });
        return pass;
    };
    common::shows::CommissionPrintRun run;
    run.central = &EIKZKRAVE_KOD::def();
    run.codeColumn = QStringLiteral("KOD_OZNAKA");
    run.pass = linesPass;
    const QString failed = QStringLiteral("Ispis nije uspeo: zapisnik nije prikazan, odštampan ni upisan u datoteku.");
    const struct
    {
        const char *name;
        bool none;
        QString toDo, closing;
    } cases[] = {
        {"no pass", true, QStringLiteral(" Pokušajte ponovo; ako se greška ponovi, javite je podršci."),
         common::shows::commissionClosingMessage(QString(), false)},
        {"the second pass fails", false, QStringLiteral(" Ispravite upit (ili ga obrišite) u listi, pa pokušajte ponovo.\n"),
         common::shows::commissionClosingMessage(QStringLiteral("."), true, QStringLiteral("the fifth row refused # 90"))},
    };
    for (const auto &c : cases) {
        givesNone = c.none;
        passes = 0;
        failAt = 1;
        printedText.clear();
        pageCount = 0;
        ui::MessageRecorder messages(1);
        EXPECT_EQ(common::shows::runCommissionPrint(*session, run, nullptr), ui::ResponseCode::Cancelled) << c.name;
        QStringList texts;
        for (const ui::MessageRequest &m : messages.messages())
            texts << m.text;
        ASSERT_EQ(texts.size(), 3) << c.name << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts[1].startsWith(failed + c.toDo)) << c.name << texts[1].toStdString();
        EXPECT_EQ(texts[2], c.closing) << c.name;
        EXPECT_EQ(pageCount, 0) << c.name;
        EXPECT_TRUE(printedText.isEmpty()) << c.name;
        EXPECT_TRUE(central().isEmpty()) << c.name;
    }
}

TEST_P(CommissionPrintTest, PerHoldingPrintAsksNothingAndSendsNothing)
{
    selection.owner = QStringLiteral("0012");
    ui::MessageRecorder messages(1);
    printCommissionRecord(*session, *commissionVariant(CommissionScope::Holding, QStringLiteral("HF")), selection, QString(),
                          nullptr);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(central().isEmpty());
    EXPECT_TRUE(printedText.contains(QStringLiteral("RS1")));
    EXPECT_TRUE(printedText.contains(QStringLiteral("ХФ")));
}

// The certificates of the record's animals from one ordinal number to
// another, in ordinal order, through the list's query; an animal no longer in
// the register gets none.
TEST_P(CommissionPrintTest, CertificateRunWritesTheRangeInOrdinalOrder)
{
    auto run = [this](const QString &from, const QString &to, const QString &query) {
        ShowPdfRunWindow window(CommissionScope::Regional, selection, *session, query);
        QStringList written;
        window.setWriter([&](common::StopRequest &, QString *path, QString *) {
            written << session->record<GRLA>().IDG.trimmed();
            *path = written.last();
            return true;
        });
        if (!from.isEmpty())
            window.fromField()->setText(from);
        if (!to.isEmpty())
            window.toField()->setText(to);
        EXPECT_TRUE(window.start());
        return written;
    };
    EXPECT_EQ(run(QStringLiteral("2"), QStringLiteral("4"), QString()), (QStringList{"RS6", "RS1", "RS4"}));
    EXPECT_EQ(run(QStringLiteral("0"), QStringLiteral("999999"), QStringLiteral("SS:JUNICA = 1")), QStringList{"RS6"});
    {
        // The window proposes the whole record: from 1 to 99999.
        ShowPdfRunWindow window(CommissionScope::Regional, selection, *session, QString());
        EXPECT_EQ(window.fromField()->text(), QStringLiteral("1"));
        EXPECT_EQ(window.toField()->text(), QStringLiteral("99999"));
    }
    EXPECT_EQ(run(QString(), QString(), QStringLiteral("SS:JUNICA = 1")), QStringList{"RS6"});
    EXPECT_TRUE(run(QStringLiteral("5"), QStringLiteral("2"), QString()).isEmpty());
    exec(QStringLiteral("DELETE FROM {GRLA} WHERE IDG = 'RS1'"));
    EXPECT_EQ(run(QStringLiteral("2"), QStringLiteral("4"), QString()), (QStringList{"RS6", "RS4"}));
}

// While a certificate is made the window shows the line in work: its
// ordinal number and the first 12 characters of the animal's identifier.
TEST_P(CommissionPrintTest, CertificateRunShowsTheLineInWork)
{
    exec(QStringLiteral("UPDATE {SMOTRAS} SET IDG = 'RS1234567890X' WHERE IDG = 'RS1'"));
    exec(QStringLiteral("UPDATE {GRLA} SET IDG = 'RS1234567890X' WHERE IDG = 'RS1'"));
    ShowPdfRunWindow window(CommissionScope::Regional, selection, *session, QString());
    QStringList shown;
    window.setWriter([&](common::StopRequest &, QString *path, QString *) {
        shown << window.findChild<QLabel *>(QStringLiteral("REDBR"))->text()
              << window.findChild<QLabel *>(QStringLiteral("RSKRAVE"))->text();
        *path = QStringLiteral("x");
        return true;
    });
    window.fromField()->setText(QStringLiteral("3"));
    window.toField()->setText(QStringLiteral("3"));
    EXPECT_TRUE(window.start());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("3"), QStringLiteral("RS1234567890")}));
}

// The record's rows not read make no certificate: the run tells what was not
// made and what to do in Serbian, the engine's words after, not the driver's
// text alone.
TEST_P(CommissionPrintTest, CertificateRunTellsARecordNotRead)
{
    // The statement over the record no longer reads: its column is gone.
    exec(QStringLiteral("ALTER TABLE {SMOTRAS} RENAME COLUMN IDG TO IDG_GONE"));
    ShowPdfRunWindow window(CommissionScope::Regional, selection, *session, QString());
    int written = 0;
    window.setWriter([&](common::StopRequest &, QString *, QString *) { return ++written, true; });
    EXPECT_TRUE(window.start());
    EXPECT_EQ(written, 0);
    const QString told = window.run().readError();
    EXPECT_EQ(told.section(u'\n', 0, 0),
              QStringLiteral("grla zapisnika smotre nisu pročitana iz baze, pa nijedan matični list nije napravljen. "
                             "Proverite vezu sa bazom, zatvorite ovaj prozor i pokrenite kreiranje ponovo."))
        << told.toStdString();
    EXPECT_FALSE(told.section(u'\n', 1).trimmed().isEmpty()) << "the engine's words after";
}

// A bound that does not read is refused naming its entry, and no certificate
// is written: it was read as 0, so none at all or every one from the first.
TEST_P(CommissionPrintTest, CertificateRunRefusesABoundThatDoesNotRead)
{
    const struct { const char *from, *to, *refusal; } cases[] = {
        {"2", "1O0", "do rednog broja: „1O0“ nije ispravan broj."},
        {"x", "4", "Od rednog broja: „x“ nije ispravan broj."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusal);
        ui::MessageRecorder messages(1);
        ShowPdfRunWindow window(CommissionScope::Regional, selection, *session, QString());
        int written = 0;
        window.setWriter([&](common::StopRequest &, QString *, QString *) { return ++written, true; });
        window.fromField()->setText(QString::fromLatin1(c.from));
        window.toField()->setText(QString::fromLatin1(c.to));
        EXPECT_FALSE(window.start());
        EXPECT_EQ(written, 0);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages().first().text.startsWith(QString::fromUtf8(c.refusal)))
            << messages.messages().first().text.toStdString();
    }
}

// Enter moves from the first bound to the second, and from there not onto
// OK or Cancel; the bound with the focus is highlighted.
TEST_P(CommissionPrintTest, CertificateRunMovesOnWithEnter)
{
    ShowPdfRunWindow window(CommissionScope::Regional, selection, *session, QString());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.fromField()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.fromField()->hasFocus(); }));
    EXPECT_EQ(window.fromField()->font().bold(), true) << "the bound with the focus is highlighted";
    QTest::keyClick(window.fromField(), Qt::Key_Return);
    EXPECT_TRUE(window.toField()->hasFocus());
    auto *navigator = window.findChild<ui::EnterKeyNavigator *>();
    ASSERT_TRUE(navigator);
    for (QPushButton *b : window.findChildren<QPushButton *>())
        EXPECT_TRUE(navigator->isExcluded(b)) << b->text().toStdString();
}

// Both certificate runs open where the user left them, each kept under its
// own procedure's name, whether closed by Cancel or after the run.
TEST_P(CommissionPrintTest, CertificateRunOpensWhereItWasLeft)
{
    ui::IniManager ini;
    const QRect left(QPoint(131, 83), QSize(540, 250));
    {
        ShowPdfRunWindow window(CommissionScope::Regional, selection, *session, QString());
        window.show();
        window.move(left.topLeft());
        window.resize(left.size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == left.size(); }));
        for (QPushButton *b : window.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("&Cancel"))
                b->click();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(ini.fetchInt(QStringLiteral("SmotraML2PDF"), QStringLiteral("Width")), left.width());
    ShowPdfRunWindow again(CommissionScope::Regional, selection, *session, QString());
    EXPECT_EQ(QRect(again.pos(), again.size()), left);
    ShowPdfRunWindow perHolding(CommissionScope::Holding, selection, *session, QString());
    EXPECT_NE(perHolding.pos(), left.topLeft());
}

// The working version of an order's record: one group per breed, each closed
// by its count; "EXP" gives the second dam identifier; the line's own
// herd-book number under the name (none on RS2's line, whatever the register
// holds), and the linear-evaluation mark in the first column's third line.
TEST_P(CommissionPrintTest, WorkingRecordPerBreedAsText)
{
    SMOTRAN &order = session->record<SMOTRAN>();
    order.GODINA = 2025;
    order.OZNAKA = 0;
    order.SH_VLASNIKA = QStringLiteral("0012");
    exec(QStringLiteral("UPDATE {SMOTRAS} SET IME = 'LO:4711 AB' WHERE IDG = 'RS4'"));
    exec(QStringLiteral("UPDATE {SMOTRAS} SET HB = 'HB-S5' WHERE IDG = 'RS5'"));
    report::TextRenderer text;
    ASSERT_TRUE(renderWorkingRecord(*session, QStringLiteral("PO ID4"), QString(), text));
    const QString printed = text.text();
    EXPECT_TRUE(printed.contains(QStringLiteral("SMOTRA - RADNA VERZIJA")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Укупно грла: | 6")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Укупно грла: | 1")));   // the SIM line
    EXPECT_TRUE(printed.contains(QStringLiteral("MM3")));
    EXPECT_FALSE(printed.contains(QStringLiteral("| EXP")));
    EXPECT_FALSE(printed.contains(QStringLiteral("RB:RB2")));
    EXPECT_TRUE(printed.contains(QStringLiteral("| HB-S5 |")));
    EXPECT_TRUE(printed.contains(QStringLiteral("LO:4711")));
    EXPECT_FALSE(printed.contains(QStringLiteral("LO:4711 AB")));   // eight characters of it
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/workingrecord.txt"));
    EXPECT_EQ(workingRecord(*session, QStringLiteral("PO ID4"), QString())->controller().progressTitle(),
              QStringLiteral("Report GRLA"));
    {
        // With the recorded scores on the record the mark is left out.
        const bool kept = codeListValues().scoresOnBlankRecord;
        codeListValues().scoresOnBlankRecord = true;
        report::TextRenderer scored;
        ASSERT_TRUE(renderWorkingRecord(*session, QStringLiteral("PO ID4"), QString(), scored));
        codeListValues().scoresOnBlankRecord = kept;
        EXPECT_FALSE(scored.text().contains(QStringLiteral("LO:4711")));
        EXPECT_TRUE(scored.text().contains(QStringLiteral("| HB-S5 |")));
    }
    report::TextRenderer narrowed;
    ASSERT_TRUE(renderWorkingRecord(*session, QStringLiteral("PO ID4"), QStringLiteral("SS:RASA = 'SIM'"), narrowed));
    EXPECT_FALSE(narrowed.text().contains(QStringLiteral("RS1")));
    EXPECT_TRUE(narrowed.text().contains(QStringLiteral("SIM1")));
}

// The whole page of each layout: the regional records (HF with its two scores
// and the hid column, SIM with four, BS with "М" and "МК" over one cell), the per-holding ones (the owner and the
// place on their own lines, the linear-evaluation mark under the number, the
// real breed where the HF line has no remark), each against its checked-in
// rendering.
TEST_P(CommissionPrintTest, EachLayoutPrintsItsWholePage)
{
    exec(QStringLiteral("UPDATE {SMOTRAS} SET IME = 'LO: 123', PRAVARASA = 'RHF', NAPOMENA = '' WHERE IDG = 'RS1'"));
    exec(QStringLiteral("UPDATE {SMOTRAS} SET NAPOMENA = 'mirna', HID = 'RS0012', HIDADRESA = 'Put 3', HIDMESTO = 'Preljina', "
                        "OTAC = 'HB77', IME_BIKA = 'Ras' WHERE IDG = 'RS2'"));
    exec(QStringLiteral("INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, SH_SLUZBE, IDG, RASA, REDBR, OKVIR, MUSKULOZ, "
                        "FORMA, VIME, KLASA) VALUES (2025, 0, '0012', 1, 'BS1', 'BS', 1, 6, 7.5, 8, 9, 'II')"));
    datatest::insertRow<SMOTRAN>(*session, [this](SMOTRAN &n) {   // the visit's day on every line
        n.GODINA = 2025;
        n.SH_VLASNIKA = QStringLiteral("0012");
        n.DATUM = visit;
    });
    const struct
    {
        CommissionScope scope;
        const char *group;
        const char *owner;
        const char *golden;
    } prints[] = {
        {CommissionScope::Regional, "HF", "", "/commission_hf.txt"},
        {CommissionScope::Regional, "SIM", "", "/commission_sim.txt"},
        {CommissionScope::Regional, "BS", "", "/commission_bs.txt"},
        {CommissionScope::Holding, "HF", "0012", "/commission_hf_v.txt"},
        {CommissionScope::Holding, "SIM", "0012", "/commission_sim_v.txt"},
    };
    for (const auto &p : prints) {
        SCOPED_TRACE(p.golden);
        CommissionSelection sel = selection;
        sel.breed = QString::fromLatin1(p.group);
        sel.owner = QString::fromLatin1(p.owner);
        printedText.clear();
        ui::MessageRecorder messages(2);   // not sent
        printCommissionRecord(*session, *commissionVariant(p.scope, QString::fromLatin1(p.group)), sel, QString(), nullptr);
        EXPECT_TRUE(printedFaults.isEmpty()) << printedFaults.join(QLatin1Char('\n')).toStdString();
        report::testing::expectMatchesGolden(printedText, QStringLiteral(HERDBOOK_TEST_DATA) + QString::fromLatin1(p.golden));
    }
}

// An owner without a place, a holding without address and place and a cow
// without a sire print no lone comma on the record, on every layout.
TEST_P(CommissionPrintTest, EmptyPartsPrintNoLoneComma)
{
    exec(QStringLiteral("UPDATE {SMOTRAS} SET HID = 'RS0012', HIDADRESA = '', HIDMESTO = '', OTAC = '', IME_BIKA = ''"));
    exec(QStringLiteral("UPDATE {VLASNICI} SET SH_MESTA = ''"));
    datatest::insertRow<SMOTRAN>(*session, [this](SMOTRAN &n) {
        n.GODINA = 2025;
        n.SH_VLASNIKA = QStringLiteral("0012");
        n.DATUM = visit;
    });
    const struct { CommissionScope scope; const char *group, *owner; } prints[] = {
        {CommissionScope::Regional, "HF", ""}, {CommissionScope::Holding, "HF", "0012"}, {CommissionScope::Holding, "SIM", "0012"}};
    for (const auto &p : prints) {
        SCOPED_TRACE(std::string(p.group) + "/" + p.owner);
        CommissionSelection sel = selection;
        sel.breed = QString::fromLatin1(p.group);
        sel.owner = QString::fromLatin1(p.owner);
        printedText.clear();
        ui::MessageRecorder messages(2);   // not sent
        printCommissionRecord(*session, *commissionVariant(p.scope, QString::fromLatin1(p.group)), sel, QString(), nullptr);
        ASSERT_FALSE(printedText.isEmpty());
        for (const QString &line : printedText.split(QLatin1Char('\n')))
            for (const QString &cell : line.split(QLatin1Char('|'))) {
                // The heading's own text goes on after the day with ", одабрана, ...".
                const QString c = cell.trimmed();
                const bool heading = c.startsWith(QString::fromUtf8(", одабрана"));
                EXPECT_FALSE(c == QLatin1String(",") || (c.startsWith(QLatin1String(", ")) && !heading)
                             || c.endsWith(QLatin1Char(',')) || c.contains(QLatin1String(", ,")))
                    << line.toStdString();
            }
    }
}

// The orders of the show for one regional organisation: only the owners
// whose place belongs to it, with their address and place, the visit day and
// the animals, counted and summed; the day and time of printing in the
// desktop's short formats, "Page" before the page number.
TEST_P(CommissionPrintTest, ShowOrdersOfTheOfficeAsText)
{
    core::FixedClock clock(QDateTime(QDate(2025, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    session->record<SMOTRAO>().GODINA = 2025;
    session->record<SMOTRAO>().OZNAKA = 0;
    session->record<Sluzbe>().SH_SLUZBE = 1;
    exec(QStringLiteral("UPDATE {VLASNICI} SET ADRESA = 'Glavna 7', TELEFON1 = '032111' WHERE SH_VLASNIKA = '0012'"));
    for (const auto &[owner, animals] : {std::pair{"0012", 7}, {"0020", 3}})
        datatest::insertRow<SMOTRAN>(*session, [&](SMOTRAN &n) {
            n.GODINA = 2025;
            n.OZNAKA = 0;
            n.SH_VLASNIKA = QString::fromLatin1(owner);
            n.DATUM = visit;
            n.UKGRLA = animals;
        });
    report::TextRenderer text;
    ASSERT_EQ(showOrdersReport(*session)->runTo(text),
              report::ReportOutcome::Completed);
    const QString printed = text.text();
    EXPECT_TRUE(printed.contains(QStringLiteral("Bora")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Ceca")));   // the other office's owner
    EXPECT_TRUE(printed.contains(QStringLiteral("Preljina, Glavna 7")));
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/showorders.txt"));
}

TEST(CommissionGroups, BreedsRouteToTheirLists)
{
    const struct { const char *breed; const char *group; } cases[] = {
        {"HF", "HF"}, {"RHF", "HF"}, {"SIM", "SIM"}, {"B", "BS"}, {"BROWN", "BS"}, {"BRO", "BS"},
        {"MELEZ", "MEL"}, {"JER", ""}, {"SIMHF", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(commissionGroup(QString::fromLatin1(c.breed)), QString::fromLatin1(c.group)) << c.breed;
    EXPECT_EQ(storedBreed(QStringLiteral("BROWN")), QStringLiteral("BRO"));
    EXPECT_EQ(storedBreed(QStringLiteral("MELEZ")), QStringLiteral("MEL"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CommissionPrintTest, KRAVE_ENGINES);

} // namespace
