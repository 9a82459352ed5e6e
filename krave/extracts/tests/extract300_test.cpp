// The 300 extract over Krave's tables: the youngest cows that calved at most
// 210 days before the period's end (or were inseminated after it) numbered
// first up to the limit, the cows calved in the period numbered on, a calving
// that does not count in the second pass, the prefixes of each pass, and the
// work table's extract lines and subsidy rows, both prints page by page, and the
// subsidy list's PDF document.

#include "kravetestsupport.h"
#include "platform/core/tests/qtprint.h"

#include "families/cattle/extracts/extractfills.h"
#include "families/cattle/tests/extracts/printedtext.h"
#include "krave/extracts/certificaterun.h"
#include "krave/extracts/extractprocedures.h"
#include "krave/extracts/kraveorderwindows.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"

#include <QtPrintSupport/QPrintDialog>
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/rowsource.h"
#include "reportgolden.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "families/cattle/extracts/extract300.h"
#include "krave/extracts/extract300windows.h"
#include "krave/herdbook/kraveextractprofile.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZZIZVOD.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

const ex::ExtractProfile &extract300Profile() { return krave::herdbook::extractProfile(); }

namespace {

const qint32 kPeriodEnd = core::dayNumber(2025, 6, 30);
const qint32 kPeriodStart = kPeriodEnd - 365;

class Extract300Test : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"B1"_s;
            b.IME_BIKA = u"Bor"_s;
            b.ID = u"BID"_s;
            b.KLJUC = 9;
        });
        herdOf = std::make_unique<kravetest::Herd>(*session);
        kravetest::Herd &herd = *herdOf;
        herd.office(2, u"ROO"_s, [](krave::Sluzbe &s) { s.MATBROJ = u"ROO2"_s; })
            .place(u"P1"_s, u"Bogatić"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 2; })
            .owner(u"0001"_s, u"Petrović Marko"_s, u"P1"_s, [](krave::VLASNICI &v) { v.ADRESA = u"Glavna 1"_s; });
        // Born one day apart: A1 youngest.
        cow(u"A1"_s, 1, u"1001"_s).calving(u"A1"_s, kPeriodEnd - 210, 1);               // recent: first pass
        cow(u"A2"_s, 2, u"RB-7"_s).calving(u"A2"_s, kPeriodEnd - 211, 2);               // not recent, not inseminated
        cow(u"A3"_s, 3, u"1003"_s).calving(u"A3"_s, kPeriodEnd - 400, 1)
            .insemination(u"A3"_s, kPeriodEnd - 300);                                     // inseminated after: first pass
        cow(u"A4"_s, 4, u"1004"_s, [](krave::GRLA &g) {
            g.HID = u"HID4"_s;
            g.CS4 = u"0004"_s;
        }).calving(u"A4"_s, kPeriodEnd + 5, 3);                                           // after the end: recent
        cow(u"A5"_s, 5, u"1005"_s);                                                      // no calving
        // A stillbirth in the period: the earlier calving decides the second pass.
        cow(u"A6"_s, 6, u"1006"_s).calving(u"A6"_s, kPeriodStart - 300, 1)
            .calving(u"A6"_s, kPeriodEnd - 215, 2, [](krave::Promene &p) { p.STATUS_T = u"M"_s; });
        cow(u"A7"_s, 7, u"1007"_s, [](krave::GRLA &g) { g.JUNICA = 1; }).calving(u"A7"_s, kPeriodEnd - 10, 1);
        cow(u"A8"_s, 8, u"1008"_s).calving(u"A8"_s, kPeriodEnd - 250, 1);
    }

    kravetest::Herd &cow(const QString &id, int olderBy, const QString &hb, const std::function<void(krave::GRLA &)> &more = {})
    {
        return herdOf->animal(id, u"0001"_s, [&](krave::GRLA &g) {
            g.HB = hb;
            g.DATUM = core::dayNumber(2020, 1, 31) - olderBy;
            g.TETOVIR_GR = u"T"_s + id;
            g.OTAC = u"B1"_s;
            g.IDM = u"A5"_s;
            if (more)
                more(g);
        });
    }

    QStringList summary(const QList<cattle::extracts::Extract300Row> &rows)
    {
        QStringList out;
        for (const cattle::extracts::Extract300Row &w : rows)
            out << u"%1 %2 %3"_s.arg(w.number).arg(w.id, w.herdBook);
        return out;
    }

    std::unique_ptr<kravetest::Herd> herdOf;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, Extract300Test, KRAVE_ENGINES);

TEST_P(Extract300Test, RecentCowsComeFirstAndTheCowsCalvedInThePeriodAreNumberedOn)
{
    data::Result r;
    const QList<cattle::extracts::Extract300Row> rows = cattle::extracts::build300(*session, extract300Profile(), {kPeriodStart, kPeriodEnd}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    // First pass (recent or inseminated after the calving), youngest first; then the
    // period's calvings, "HB:" instead of "HB-". A6's stillbirth does not count in the
    // period, and at 215 days it is not recent.
    EXPECT_EQ(summary(rows), (QStringList{u"1 A1 HB-1001"_s, u"2 A3 HB-1003"_s, u"3 A4 HB-1004"_s,
                                          u"4 A2 RB-7"_s, u"5 A8 HB:1008"_s}));
    EXPECT_EQ(rows[0].sire, u"B1"_s);
    EXPECT_EQ(rows[0].sireKey, 9);
    EXPECT_EQ(rows[0].office, u"ROO2"_s);
    EXPECT_EQ(rows[0].damHerdBook, u"HB-1005"_s);   // the dam's number with its prefix in the first pass
    EXPECT_EQ(rows[3].damHerdBook, u"1005"_s);      // as it is in the second
    EXPECT_EQ(rows[1].lastInsemination, kPeriodEnd - 300);
    EXPECT_EQ(rows[0].lastInsemination, 0);

    // The register text without its own entry: the book, the year in four places (blank
    // without one, as the other extracts print it), the number in five.
    exec(u"UPDATE {GRLA} SET KNJIGA = 'K', GODREG = 0, REGBR = 42, REGISTAR2 = '' WHERE IDG = 'A1'"_s);
    exec(u"UPDATE {GRLA} SET KNJIGA = 'K_1', GODREG = 2019, REGBR = 42, REGISTAR2 = '' WHERE IDG = 'A3'"_s);
    const QList<cattle::extracts::Extract300Row> registered =
        cattle::extracts::build300(*session, extract300Profile(), {kPeriodStart, kPeriodEnd}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    ASSERT_GE(registered.size(), 2);
    EXPECT_EQ(registered[0].calfRegister, u"K         42"_s);
    EXPECT_EQ(registered[1].calfRegister, u"K_1 2019    42"_s);

    // Past the limit the first pass stops; the second pass numbers on from there.
    cattle::extracts::Extract300Period small{kPeriodStart, kPeriodEnd};
    small.limit = 1;
    EXPECT_EQ(summary(cattle::extracts::build300(*session, extract300Profile(), small, &r)),
              (QStringList{u"1 A1 HB-1001"_s, u"2 A2 RB-7"_s, u"3 A8 HB:1008"_s}));
}

TEST_P(Extract300Test, TheWorkTableGivesTheExtractLinesAndTheSubsidyRows)
{
    data::Result r;
    QList<cattle::extracts::Extract300Row> rows = cattle::extracts::build300(*session, extract300Profile(), {kPeriodStart, kPeriodEnd}, &r);
    ASSERT_TRUE(r);
    rows[3].number = 301;
    rows[3].calf = u"TELE1"_s;
    rows[4].number = 302;
    ASSERT_TRUE(krave::extracts::fill300(*session, rows));
    const QList<ex::ExtractLine> lines = krave::extracts::lines300(*session, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    QStringList ids;
    for (const ex::ExtractLine &l : lines)
        ids << l.id;
    // Rows 1 to 300 by birth date (oldest first).
    EXPECT_EQ(ids, (QStringList{u"A4"_s, u"A3"_s, u"A1"_s}));
    EXPECT_EQ(lines[2].sire, u"B1,Bor,ID:BID"_s);
    EXPECT_EQ(lines[2].sireKey, 9);
    EXPECT_EQ(lines[2].office, u"ROO2"_s);
    EXPECT_EQ(this->rows(u"SELECT RB, IDG, ID_TELETA FROM {ZZIZVOD} WHERE RB > 300 ORDER BY RB"_s),
              (QStringList{u"301|A2|TELE1"_s, u"302|A8|"_s}));

    // Sent with the sire's central key and the holding; no short number, address or parity.
    const ex::ExtractSendOutcome sent = ex::sendExtract(*session, extract300Profile(), lines, {u"1234"_s, u"PSS"_s, 2025}, kPeriodEnd,
                                                        QDateTime(QDate(2025, 8, 1), QTime(9, 0)),
                                                        krave::extracts::send300Options());
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    EXPECT_EQ(this->rows(u"SELECT ID, DOPUNA, KLJUC_BIKA, HID, ID4, ADRESA, PARITET FROM {EIIZVODKRAVE} ORDER BY REDBR"_s),
              (QStringList{u"A4|0|9|HID4|||0"_s, u"A3|0|9||||0"_s, u"A1|0|9||||0"_s}));

    // The printed extract of the rows 1 to 300, numbered, the sire with its identifier.
    const qint32 day = kPeriodEnd;
    krave::extracts::OrderPrint print(lines, u"2025-08-01-093015"_s, day, krave::extracts::layout300(day));
    report::testing::expectMatchesGolden(cattletest::printedText(*print.controller),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/extract300.txt"));
    // The list IV: only the row past 300 that names a calf.
    report::MemoryRowSource subsidy;
    ASSERT_TRUE(cattle::extracts::subsidyRows(*session, extract300Profile(), subsidy));
    const report::ReportDefinition def =
        cattle::extracts::subsidyList(extract300Profile(), krave::extracts::subsidyTexts(), u"PSS Mačva"_s, u"Šabac"_s);
    // The cow's identifier in its thirteen places, as the calf's.
    const report::Band *detail = def.find(report::BandKind::Detail);
    ASSERT_TRUE(detail);
    QStringList pictures;
    for (const report::Item &item : detail->items)
        if (!item.picture.isEmpty())
            pictures << item.picture;
    EXPECT_EQ(pictures, (QStringList{u"@N6"_s, u"@s13"_s, u"@d5b"_s, u"@s13"_s}));
    report::RecordProcessor processor(subsidy);
    report::ReportController controller(def, processor);
    report::testing::expectMatchesGolden(cattletest::printedText(controller),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/subsidy300.txt"));
}

TEST_P(Extract300Test, AnEmptyPartOfTheSireLeavesNoLoneComma)
{
    data::Result r;
    const QList<cattle::extracts::Extract300Row> rows =
        cattle::extracts::build300(*session, extract300Profile(), {kPeriodStart, kPeriodEnd}, &r);
    ASSERT_TRUE(r);
    ASSERT_TRUE(krave::extracts::fill300(*session, rows));
    const auto sireOfA1 = [&] {
        const QList<ex::ExtractLine> lines = krave::extracts::lines300(*session, &r);
        EXPECT_TRUE(r) << r.text().toStdString();
        for (const ex::ExtractLine &l : lines)
            if (l.id == u"A1"_s)
                return l.sire;
        return u"(none)"_s;
    };
    const struct
    {
        const char16_t *name, *id, *sire;
    } cases[] = {{u"", u"BID", u"B1,ID:BID"}, {u"Bor", u"", u"B1,Bor"}, {u"", u"", u"B1"}};
    for (const auto &c : cases) {
        exec(u"UPDATE {ZZIZVOD} SET IME_BIKA = '%1', IDBIKA = '%2' WHERE IDG = 'A1'"_s.arg(QString::fromUtf16(c.name),
                                                                                         QString::fromUtf16(c.id)));
        EXPECT_EQ(sireOfA1(), QString::fromUtf16(c.sire));
    }
}

// The certificates of a range of the work table's rows, one per animal in the order of
// identifiers; the range 0 to 0 writes none, and the window stays until it is closed.
TEST_P(Extract300Test, TheCertificatesOfARangeOfRowsAreWrittenOneByOne)
{
    data::Result r;
    ASSERT_TRUE(krave::extracts::fill300(*session, cattle::extracts::build300(*session, extract300Profile(), {kPeriodStart, kPeriodEnd}, &r)));
    ui::ProcedureRegistry registry;
    krave::registerExtractProcedures(registry);
    const struct { const char *from, *to; QStringList written; } cases[] = {
        {"0", "0", {}},
        {"2", "4", {u"A2"_s, u"A3"_s, u"A4"_s}},
        {"5", "1", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + "-" + c.to);
        QStringList written, text;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *window = dynamic_cast<krave::extracts::CertificateRunWindow *>(top);
                if (!window || !window->isVisible())
                    continue;
                shown = true;
                for (const QLabel *label : window->findChildren<QLabel *>())
                    text << label->text();
                window->setWriter([&](common::StopRequest &, QString *, QString *) {
                    written << session->record<krave::GRLA>().IDG.trimmed();
                    return true;
                });
                window->fromField()->setText(QString::fromLatin1(c.from));
                window->toField()->setText(QString::fromLatin1(c.to));
                window->start();
                window->close();
                return;
            }
        });
        ui::ProcedureCall call;
        call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
        registry.find(u"IspisMLooo300_pdf"_s)->entry(call);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(text.contains(u"OD  broja:"_s));
        EXPECT_TRUE(text.contains(u"U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI ZA IZABRANOG VLASNIKA."_s));
        EXPECT_EQ(written, c.written);
    }
}

// An animal whose owner cannot be read gets no certificate (not one without its owner's name
// and place): the run names it and goes on; an animal the register no longer holds is
// skipped without a word.
TEST_P(Extract300Test, AnAnimalThatCannotBeReadIsNamedAndGetsNoCertificate)
{
    exec(u"DELETE FROM {GRLA} WHERE IDG = 'A3'"_s);
    exec(u"ALTER TABLE {VLASNICI} RENAME TO VLASNICI_GONE"_s);
    QStringList written;
    krave::extracts::CertificateRunWindow window(
        *session, u"IspisMLooo300_pdf"_s, QString(),
        [](int, int, QStringList *ids) {
            *ids = {u"A2"_s, u"A3"_s, u"A4"_s};
            return data::Result();
        },
        false);
    window.setWriter([&](common::StopRequest &, QString *, QString *) {
        written << session->record<krave::GRLA>().IDG.trimmed();
        return true;
    });
    window.start();
    EXPECT_TRUE(written.isEmpty()) << written.join(u',').toStdString();
    EXPECT_EQ(window.run().written(), 0);
    const QList<common::PdfRun::Failure> failures = window.run().failures();
    ASSERT_EQ(failures.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString id = i == 0 ? u"A2"_s : u"A4"_s;
        EXPECT_EQ(failures[i].path, id);
        EXPECT_TRUE(failures[i].error.startsWith(u"Matični list grla "_s + id
                                                 + u" nije napravljen: iz baze nisu pročitani podaci o vlasniku i mestu"_s))
            << failures[i].error.toStdString();
    }
    const QString summary = window.findChild<QLabel *>(u"summary"_s)->text();
    EXPECT_TRUE(summary.startsWith(u"Kreirano PDF datoteka: 0, neuspelo: 2"_s)) << summary.toStdString();
}

// The list of the animals not read makes no certificate: the summary tells what
// was not made and what to do in Serbian, the engine's words after, not the
// driver's text alone.
TEST_P(Extract300Test, AListOfAnimalsNotReadIsToldWithWhatToDo)
{
    const data::Result failed(data::Error(data::BackEndError, u"veza prekinuta"_s, u"08006"_s));
    QStringList written;
    krave::extracts::CertificateRunWindow window(
        *session, u"IspisMLooo300_pdf"_s, QString(),
        [&](int, int, QStringList *ids) {
            *ids = {u"A2"_s};   // cut short by the failure: not the run's animals
            return failed;
        },
        false);
    window.setWriter([&](common::StopRequest &, QString *, QString *) {
        written << session->record<krave::GRLA>().IDG.trimmed();
        return true;
    });
    window.start();
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(window.run().readError(), krave::extracts::CertificateRunWindow::unreadAnimalsText(failed));
    const QString summary = window.findChild<QLabel *>(u"summary"_s)->text();
    EXPECT_TRUE(summary.contains(u"Čitanje podataka je prekinuto: spisak grla nije pročitan iz baze, pa nijedan "
                                 "matični list nije napravljen. Proverite vezu sa bazom"_s))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(u'\n' + failed.error().engineWords())) << summary.toStdString();
}

// A range number that does not read is refused at OK naming its entry: the
// text stays as typed, no animal is listed and the window can run again; a
// blank number is 0.
TEST_P(Extract300Test, ARangeNumberThatDoesNotReadIsRefused)
{
    const struct Case {
        const char *from, *to, *told;
    } cases[] = {
        {"1x", "4", "OD  broja: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"x", "4", "OD  broja: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"2", "-5", "DO broja: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"2", "4 5", "DO broja: „4 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {"", "3", ""},
        {"2", "4", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.from) + "-" + c.to);
        ui::MessageRecorder recorder;
        QList<QPair<int, int>> asked;
        krave::extracts::CertificateRunWindow window(
            *session, u"IspisMLooo300_pdf"_s, QString(),
            [&](int from, int to, QStringList *) {
                asked.append({from, to});
                return data::Result();
            },
            true);
        window.setWriter([](common::StopRequest &, QString *, QString *) { return true; });
        window.fromField()->setText(QString::fromUtf8(c.from));
        window.toField()->setText(QString::fromUtf8(c.to));
        window.start();
        QStringList told;
        for (const ui::MessageRequest &m : recorder.messages())
            told << m.text;
        EXPECT_EQ(window.fromField()->text(), QString::fromUtf8(c.from));
        EXPECT_EQ(window.toField()->text(), QString::fromUtf8(c.to));
        if (*c.told) {
            EXPECT_EQ(told, QStringList{QString::fromUtf8(c.told)});
            EXPECT_TRUE(asked.isEmpty());
            EXPECT_TRUE(window.findChild<QPushButton *>(u"ok"_s)->isEnabled());
        } else {
            EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
            const int from = QString::fromUtf8(c.from).toInt();
            // Both of the run's passes ask for the range typed.
            ASSERT_FALSE(asked.isEmpty());
            for (const QPair<int, int> &range : std::as_const(asked))
                EXPECT_EQ(range, (QPair<int, int>{from, QString::fromUtf8(c.to).toInt()}));
        }
    }
}

// The subsidy list's report window is named after its work table, as its
// print is ("ZZIZVOD Report"); cancelled there, it prints nothing.
TEST_P(Extract300Test, TheSubsidyListsReportWindowIsNamedAfterItsWorkTable)
{
    data::Result r;
    QList<cattle::extracts::Extract300Row> rows = cattle::extracts::build300(*session, extract300Profile(), {kPeriodStart, kPeriodEnd}, &r);
    ASSERT_TRUE(r);
    rows[3].number = 301;
    rows[3].calf = u"TELE1"_s;
    ASSERT_TRUE(krave::extracts::fill300(*session, rows));
    ui::ProcedureRegistry registry;
    krave::registerExtractProcedures(registry);
    QString title;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (dynamic_cast<reportui::OutputTargetDialog *>(top) || dynamic_cast<QPrintDialog *>(top)) {
                static_cast<QDialog *>(top)->accept();   // the printer: nothing goes to it before the preview
            } else if (auto *progress = dynamic_cast<reportui::ReportProgressWindow *>(top); progress && title.isEmpty()) {
                title = progress->windowTitle();
                progress->pressCancel();
            } else if (auto *dialog = qobject_cast<QDialog *>(top)) {
                dialog->reject();   // the preview, should the run get so far
            }
        }
    });
    poll.start();
    ui::ProcedureCall call;
    call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    (void)registry.find(u"IzvodTov"_s)->entry(call);
    poll.stop();
    EXPECT_EQ(title, u"Report ZZIZVOD"_s);
}

// The subsidy list written to a PDF file names its document "IzvodTov" (subject
// and producer) by "Grla", as pdfinfo reads it.
TEST_P(Extract300Test, TheSubsidyListsPdfNamesItsDocument)
{
    if (!report::testing::toolAvailable(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo is not installed";
    data::Result r;
    QList<cattle::extracts::Extract300Row> rows = cattle::extracts::build300(*session, extract300Profile(), {kPeriodStart, kPeriodEnd}, &r);
    ASSERT_TRUE(r);
    rows[3].number = 301;
    rows[3].calf = u"TELE1"_s;
    ASSERT_TRUE(krave::extracts::fill300(*session, rows));
    ui::ProcedureRegistry registry;
    krave::registerExtractProcedures(registry);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"IzvodTov.pdf"_s);
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *chooser = dynamic_cast<reportui::OutputTargetDialog *>(top); chooser && chooser->isVisible()) {
                chooser->setPdfFileAsker([file](const QString &) { return file; });
                chooser->pdfButton()->setChecked(true);
                chooser->accept();
            }
        }
    });
    answer.start();
    ui::ProcedureCall call;
    call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    EXPECT_EQ(registry.find(u"IzvodTov"_s)->entry(call), ui::ResponseCode::Completed);
    answer.stop();
    ASSERT_TRUE(QFile::exists(file));
    const QString info = report::testing::runTool(u"pdfinfo"_s, {file});
    for (const QString &line : {u"Subject: +IzvodTov"_s, u"Producer: +IzvodTov"_s, u"Creator: +Grla"_s})
        EXPECT_TRUE(info.contains(QRegularExpression(u"(^|\\n)"_s + line + u"\\s*(\\n|$)"_s)))
            << line.toStdString() << "\n" << info.toStdString();
}
