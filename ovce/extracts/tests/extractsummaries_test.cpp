// The summaries of an order's extracts: the central rows under the lines' codes by
// herd-book part (A, B, C, "RB", the rest), a row of an unknown owner or of another
// holding number left out, two codes of one owner apart, another organisation's rows
// never; the subsidy list of the coded lines; the lines by regional office, numbered
// again in each.

#include "tools/testmain/qstringprinter.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "families/flock/tests/extracts/flockstatefixture.h"
#include "families/flock/tests/extracts/sumsundercolumns.h"
#include "ovce/extracts/extractsummaries.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/core/clock.h"
#include "platform/data/exec.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/progresswindows.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "platform/data/tests/support/tableaway.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;
namespace ov = ovce::extracts;

class OvceExtractSummaries : public flockextracttest::StateFixture<ovcetest::EngineTest>
{
protected:
    OvceExtractSummaries() : StateFixture(u"Ovce"_s, QDateTime(QDate(2025, 8, 20), QTime(10, 30))) {}

    void addRows(data::Session &s) override
    {
        state->setSetting(u"MATICNIBROJ"_s, u"08123456"_s);
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Sombor"_s);
        state->setSetting(u"GODINA"_s, u"2025"_s);
        // The agrarian-payments authority's place and address, under its name on the subsidy list.
        state->setSetting(u"UAPMesto"_s, u"Beograd"_s);
        state->setSetting(u"UAPAdresa"_s, u"Bulevar umetnosti 10"_s);
        datatest::insertRow<Sluzbe>(s, [](Sluzbe &o) { o.SH_SLUZBE = 3; o.NAZIV1 = u"ROO Kula"_s; });
        datatest::insertRow<Sluzbe>(s, [](Sluzbe &o) { o.SH_SLUZBE = 7; o.NAZIV1 = u"ROO Sombor"_s; });
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Sombor"_s; m.SH_SLUZBE = 7; });
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P2"_s; m.NAZIV = u"Kula"_s; m.SH_SLUZBE = 3; });
        const struct { const char16_t *code, *name, *place; } owners[] = {
            {u"0001", u"Petrović Petar", u"P1"}, {u"0002", u"Jović Jovan", u"P2"}, {u"0003", u"Antić Ana", u"P1"}};
        for (const auto &o : owners)
            datatest::insertRow<VLASNICI>(s, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromUtf16(o.code);
                v.IME = QString::fromUtf16(o.name);
                v.SH_MESTA = QString::fromUtf16(o.place);
                v.BPG = u"BPG"_s + QString::fromUtf16(o.code);
            });
        datatest::insertRow<IZVNAL>(s, [](IZVNAL &o) { o.BROJ = 31; o.OPIS = u"Izvodi jesen"_s; o.VRSTA = u"Izvod"_s; });
        const struct { const char16_t *owner, *code; int b, c, all; } lines[] = {
            {u"0001", u"00031-A", 2, 1, 6}, {u"0002", u"00031-B", 1, 0, 1}, {u"0003", u"", 0, 0, 0}};
        for (const auto &l : lines)
            datatest::insertRow<IZVSTAV>(s, [&](IZVSTAV &z) {
                z.BROJ = 31;
                z.SH_VLASNIKA = QString::fromUtf16(l.owner);
                z.KOD = QString::fromUtf16(l.code);
                z.UKUPNO_B = qint16(l.b);
                z.UKUPNO_C = qint16(l.c);
                z.BROJ_GRLA = qint16(l.all);
            });
        int n = 0;
        const auto sent = [&](const QString &org, const QString &owner, const QString &bpg, const QString &code,
                              const QString &part, const QString &number, const QString &breed = u"PRAMENKA"_s) {
            ASSERT_TRUE(datatest::insertRow<EIZVODO>(s, [&](EIZVODO &e) {
                e.IDOOO = org;
                e.SH_VLASNIKA = owner;
                e.ID_VLASNIKA = bpg;
                e.IME_VLASNIKA = u"Vlasnik "_s + owner;
                e.MESTO_VLASNIKA = u"Sombor"_s;
                e.HID = u"H"_s + owner;
                e.RASA = breed;
                e.OZNAKA = code;
                e.DEO = part;
                e.BROJGME = number;
                e.REDBR = ++n;
                e.ID = u"RS%1"_s.arg(n);
            }));
        };
        sent(u"08123456"_s, u"0001"_s, u"BPG0001"_s, u"00031-A"_s, u"A"_s, u"HB:1"_s);
        sent(u"08123456"_s, u"0001"_s, u"BPG0001"_s, u"00031-A"_s, u"B"_s, u"HB:2"_s);
        sent(u"08123456"_s, u"0001"_s, u"BPG0001"_s, u"00031-A"_s, u"b"_s, u"HB:3"_s);
        sent(u"08123456"_s, u"0001"_s, u"BPG0001"_s, u"00031-A"_s, u"C"_s, u"HB:4"_s);
        sent(u"08123456"_s, u"0001"_s, u"BPG0001"_s, u"00031-A"_s, QString(), u"rb-5"_s);
        sent(u"08123456"_s, u"0001"_s, u"BPG0001"_s, u"00031-A"_s, QString(), u"HB:6"_s);
        sent(u"08123456"_s, u"0001"_s, u"BPG0001"_s, u"00031-A"_s, u"D"_s, u"HB:7"_s, u"SOLCANKA"_s);
        sent(u"08123456"_s, u"0002"_s, u"BPG0002"_s, u"00031-B"_s, u"B"_s, u"HB:8"_s);
        sent(u"08123456"_s, u"0002"_s, u"BPG9999"_s, u"00031-B"_s, u"B"_s, u"HB:9"_s);   // another holding number
        sent(u"08123456"_s, u"0009"_s, u"BPG0009"_s, u"00031-B"_s, u"B"_s, u"HB:10"_s);  // no such owner
        sent(u"08999999"_s, u"0001"_s, u"BPG0001"_s, u"00031-A"_s, u"A"_s, u"HB:11"_s);  // another organisation
        sent(u"08123456"_s, u"0001"_s, u"BPG0001"_s, u"00030-X"_s, u"A"_s, u"HB:12"_s);  // another order's code
    }

    // The print against its file, and its closing line's `sums` (the counts
    // right of `fromX`) each under its column.
    void expectPrint(report::ReportController &controller, report::ReportRequest &request, const char *golden,
                     double fromX, int sums)
    {
        flocktest::KeptPages text;
        controller.setFixedOutput(&text);
        EXPECT_EQ(controller.run(request), report::ReportOutcome::Completed);
        flocktest::expectSumsUnderTheirColumns(text.pages, fromX, sums);
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(golden));
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, OvceExtractSummaries, HB_ENGINES);

TEST_P(OvceExtractSummaries, TheCentralRowsByPartOwnerHoldingBreedAndCode)
{
    data::Result r;
    std::unique_ptr<ov::ExtractSummaryReport> pages = ov::extractSummaryPrint(*session, 31, u"Izvodi jesen"_s, false, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    // Its PDF named "IspisSpiskaZaIzvod" (subject and producer), made by "Grla".
    const std::optional<report::PdfDocumentInfo> document = pages->controller.documentInfo();
    ASSERT_TRUE(document);
    EXPECT_EQ(document->subject, u"IspisSpiskaZaIzvod"_s);
    EXPECT_EQ(document->producer, u"IspisSpiskaZaIzvod"_s);
    EXPECT_EQ(document->creator, u"Grla"_s);
    report::ReportRequest request;
    expectPrint(pages->controller, request, "extract_summary.txt", 110, 6);
}

TEST_P(OvceExtractSummaries, TheSubsidyListAndTheListByOffice)
{
    session->record<IZVNAL>().BROJ = 31;
    session->record<IZVNAL>().OPIS = u"Izvodi jesen"_s;
    for (const bool byCode : {false, true}) {
        auto subsidy = ov::subsidyPrint(*session, byCode);
        EXPECT_TRUE(subsidy->scanned.isScanCopy());   // its PDF as page images
        EXPECT_EQ(subsidy->controller().progressTitle(), u"Report QIZVOD"_s);
        // Its PDF named "IspisSpiskaZaIzvod".
        const std::optional<report::PdfDocumentInfo> document = subsidy->controller().documentInfo();
        ASSERT_TRUE(document);
        EXPECT_EQ(document->subject, u"IspisSpiskaZaIzvod"_s);
        expectPrint(subsidy->controller(), subsidy->request(),
                    byCode ? "extract_summary_subsidy_by_code.txt" : "extract_summary_subsidy.txt", 150, 1);
    }
    // A second coded line in office 7: numbered 1 and 2 there, 1 again in office 3.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {IZVSTAV} SET KOD = '00031-C', BROJ_GRLA = 3 WHERE SH_VLASNIKA = '0003'"_s));
    auto offices = ov::officesPrint(*session, false);
    EXPECT_TRUE(offices->scanned.isScanCopy());
    EXPECT_EQ(offices->controller().progressTitle(), u"Report QIZVOD"_s);
    expectPrint(offices->controller(), offices->request(), "extract_summary_by_office.txt", 140, 3);
    // Each column heading at its own place on the line, whatever the values' columns under it.
    auto placed = ov::officesPrint(*session, false);
    flocktest::KeptPages kept;
    placed->controller().setFixedOutput(&kept);
    ASSERT_EQ(placed->controller().run(placed->request()), report::ReportOutcome::Completed);
    ASSERT_FALSE(kept.pages.isEmpty());
    const struct { const char16_t *heading; double x; } headings[] = {
        {u"R. br.", 3}, {u"Odgajivač", 26}, {u"Prezime i ime", 26}, {u"Mesto", 78}, {u"KOD", 117},
        {u"B deo", 144}, {u"C deo", 163}, {u"Ukupno", 184}};
    for (const auto &h : headings) {
        QList<double> at;
        for (const report::PlacedItem &i : kept.pages.first().items)
            if (i.kind == report::PlacedItem::Kind::Text && i.text == QString::fromUtf16(h.heading))
                at << i.rect.x() - 6;   // the page's left margin
        EXPECT_EQ(at, QList<double>{h.x}) << QString::fromUtf16(h.heading).toStdString();
    }
}

// The order's counts are gathered under "OBRADA U TOKU...", its bar gone through its three
// steps, closed before the output is chosen.
TEST_P(OvceExtractSummaries, TheCountsAreGatheredUnderTheirProgressWindow)
{
    ui::ProcedureRegistry registry;
    ov::registerExtractSummaries(registry);
    session->record<IZVNAL>().BROJ = 31;
    session->record<IZVNAL>().OPIS = u"Izvodi jesen"_s;
    ui::ProcedureCall caller;
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    uitest::ProgressWindows progress;
    QStringList closedAtChoice;
    bool chosen = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(top);
            if (!dialog || !dialog->isVisible() || dialog->objectName() == u"processWindow"_s)
                continue;
            if (dialog->objectName() == u"selectOrder"_s) {
                dialog->findChild<QPushButton *>(u"ok"_s)->click();
            } else {
                // The output's choice: the counts are in by now.
                closedAtChoice = uitest::ProgressWindows::lines(progress.closed);
                chosen = true;
                dialog->reject();
            }
        }
    });
    answer.start(10);
    ui::MessageRecorder told(1);
    registry.call(u"SpecifikacijaIzvod"_s, ui::RequestCode::None, caller, nullptr);
    answer.stop();
    EXPECT_TRUE(chosen);
    ASSERT_FALSE(closedAtChoice.isEmpty());
    EXPECT_EQ(closedAtChoice.first(), u"OBRADA U TOKU...|"_s);
    ASSERT_FALSE(progress.closed.isEmpty());
    EXPECT_EQ(progress.closed.first().progress, 3);
    EXPECT_TRUE(uitest::messageTexts(told).isEmpty()) << uitest::messageTexts(told).join(u" | "_s).toStdString();
}

// A summary whose rows cannot be read tells so with what to do and prints nothing (it
// is not shown as an order without extracts); the order owners' XML file the same.
TEST_P(OvceExtractSummaries, AnUnreadSummaryIsToldAndPrintsNothing)
{
    ui::ProcedureRegistry registry;
    ov::registerExtractSummaries(registry);
    session->record<IZVNAL>().BROJ = 31;
    session->record<IZVNAL>().OPIS = u"Izvodi jesen"_s;
    ui::ProcedureCall caller;
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    // "Select the Order" answered with its first order; any other dialog (the output's
    // choice, which must not come) given up.
    int others = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&others] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(top);
            // A run's progress window, which a slow machine shows, belongs to the run.
            if (!dialog || !dialog->isVisible() || dialog->objectName() == u"processWindow"_s)
                continue;
            if (dialog->objectName() == u"selectOrder"_s) {
                dialog->findChild<QPushButton *>(u"ok"_s)->click();
            } else {
                ++others;
                dialog->reject();
            }
        }
    });
    answer.start(10);
    const struct { const char *procedure; const data::TableDef &away; QString told; } cases[] = {
        {"SpecifikacijaIzvod", EIZVODO::def(),
         u"Poslati izvodi naloga nisu pročitani, specifikacija nije odštampana. Pokušajte ponovo; ako se greška ponovi, "
         "javite je podršci.\n"_s},
        {"ExportSpecifikacijaOdgajivacaXML", IZVSTAV::def(),
         u"XML datoteka nije napravljena: vlasnici naloga nisu pročitani. Pokušajte ponovo; ako se greška ponovi, javite je "
         "podršci.\n"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        ui::MessageRecorder told(1);
        datatest::TableAway away(*session, c.away);
        EXPECT_EQ(registry.call(QString::fromLatin1(c.procedure), ui::RequestCode::None, caller, nullptr),
                  ui::ResponseCode::Cancelled);
        const QStringList texts = uitest::messageTexts(told);
        ASSERT_EQ(texts.size(), 1) << texts.join(u" | "_s).toStdString();
        EXPECT_TRUE(texts.at(0).startsWith(c.told)) << texts.at(0).toStdString();
        EXPECT_FALSE(texts.at(0).mid(c.told.size()).trimmed().isEmpty()) << "the engine's words";
    }
    answer.stop();
    EXPECT_EQ(others, 0);
}
