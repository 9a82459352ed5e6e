// The calving register of book H05 on each engine: the export file byte for
// byte, the three register prints as text and the e-register's rows in the
// central database. The herd: Ana's cow Cvetka (two calvings in the book,
// one numbered in 2024, one not yet numbered), a cow now of the pseudo-owner
// 999 calved under Ana, a cow of Bora whose place belongs to a service
// marked "BG", a calving of another book, one before the period and one of an
// owner the register does not know.

#include "krave/frame/tests/kravewindowtest.h"
#include <QtCore/QRegularExpression>
#include "windowdriver.h"

#include "krave/calvingregister/calvingregister.h"
#include "krave/registers/reviewprints.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EIRKRAVE_KOD.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/OOOSIFRE.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/calvingregister/registerexport.h"
#include "families/cattle/calvingregister/registerprints.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"
#include "krave/calvingregister/calvingregisterprocedures.h"
#include "krave/frame/kraveprofile.h"
#include "platform/core/clock.h"
#include "platform/data/statement.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "common/frame/copiesdialog.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace {

using namespace krave;
using RKind = cattle::RegisterPrint::Kind;

class CalvingRegisterTest : public kravetest::WindowTest
{
protected:
    void prepare() override
    {
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS Čačak"));
        state->setSetting(QStringLiteral("Adresa"), QStringLiteral("Glavna 1"));
        state->setSetting(QStringLiteral("Mesto"), QStringLiteral("Čačak"));
        state->setSetting(QStringLiteral("MaticniBrojOOO"), QStringLiteral("0812345"));
        state->setSetting(QStringLiteral("Kadar2"), QStringLiteral("Petar Petrović"));
        state->setSetting(QStringLiteral("Kadar3"), QStringLiteral("Marko Marković"));
        ui::Period period;
        period.from = core::dayNumber(2024, 10, 1);
        period.to = core::dayNumber(2025, 9, 30);
        period.reportDate = core::dayNumber(2025, 10, 5);
        state->setPeriod(period);

        kravetest::Herd herd(*session);
        herd.office(1, QStringLiteral("ROO Čačak"), [](Sluzbe &s) {
                s.MATBROJ = QStringLiteral("M1");
                s.OLICE = QStringLiteral("Direktor Jovan");
            })
            .office(2, QStringLiteral("ROO Beograd"), [](Sluzbe &s) { s.NS_BG = QStringLiteral("BG"); })
            .place(QStringLiteral("P1"), QStringLiteral("Preljina"), [](MESTA &m) { m.SH_SLUZBE = 1; })
            .place(QStringLiteral("P2"), QStringLiteral("Zemun"), [](MESTA &m) { m.SH_SLUZBE = 2; })
            .owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("P1"), [](VLASNICI &v) { v.BPG = QStringLiteral("123"); })
            .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("P2"))
            .owner(QStringLiteral("999"), QStringLiteral("Pseudo"), QStringLiteral("P1"))
            .animal(QStringLiteral("COW1"), QStringLiteral("0001"), [](GRLA &g) {
                g.IME_GRLA = QStringLiteral("Cvetka");
                g.TETOVIR_GR = QStringLiteral("T1");
                g.HB = QStringLiteral("HB7");
                g.DEOGME = QStringLiteral("A");
                g.RASA = QStringLiteral("HF");
                g.OTAC = QStringLiteral("OT1");
                g.IDM = QStringLiteral("M1");
                g.TM = QStringLiteral("TM1");
            })
            .animal(QStringLiteral("COW2"), QStringLiteral("999"), [](GRLA &g) {
                g.IME_GRLA = QStringLiteral("Mila");
                g.TETOVIR_GR = QStringLiteral("T2");
            })
            .animal(QStringLiteral("COW3"), QStringLiteral("0002"), [](GRLA &g) { g.HB = QStringLiteral("HB3"); });
        ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = QStringLiteral("HB1");
            b.IME_BIKA = QStringLiteral("Zvezdan");
            b.ID = QStringLiteral("BULLID1");
        }));
        ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [](Knjige &k) {
            k.KNJIGA = QStringLiteral("H05");
            k.NAZIV1 = QStringLiteral("Knjiga H05");
        }));
        auto numbered = [](const char *owner, int year, int number) {
            return [=](Promene &p) {
                p.SH_VLASNIKA = QString::fromLatin1(owner);
                p.KNJIGA = QStringLiteral("H05");
                p.GODREG = qint16(year);
                p.REGBR = number;
                p.POL = QStringLiteral("Ž");
                p.STATUS_T = QStringLiteral("Ž");
            };
        };
        herd.calving(QStringLiteral("COW1"), core::dayNumber(2025, 3, 10), 1, [&](Promene &p) {
                numbered("0001", 2024, 37)(p);
                p.BIK_OS = QStringLiteral("HB1");
                p.TTT = 7;
                p.ID_TELETA = QStringLiteral("CALF1");
                p.TOK = QStringLiteral("N");
                p.RASA = QStringLiteral("HF");
                p.DATUM_O = core::dayNumber(2024, 6, 1);
            })
            .calving(QStringLiteral("COW2"), core::dayNumber(2025, 4, 1), 2, [&](Promene &p) {
                numbered("0001", 2025, 1)(p);
                p.BIK_OS = QStringLiteral("HBX");   // not among the bulls
            })
            .calving(QStringLiteral("COW3"), core::dayNumber(2025, 5, 1), 1, [&](Promene &p) {
                numbered("0002", 2025, 2)(p);
                p.POL = QStringLiteral("M");        // live, male, no ID
            })
            .calving(QStringLiteral("COW1"), core::dayNumber(2025, 6, 1), 2, [&](Promene &p) {
                numbered("0001", 0, 0)(p);
                p.IME_GRLA = QStringLiteral("Prodato\tna\r\nsajmu");
            })
            .calving(QStringLiteral("COW1"), core::dayNumber(2025, 7, 1), 3, [&](Promene &p) {
                numbered("0001", 2025, 3)(p);
                p.KNJIGA = QStringLiteral("K01");
            })
            .calving(QStringLiteral("COW1"), core::dayNumber(2024, 1, 1), 0, numbered("0001", 2024, 4))
            .calving(QStringLiteral("COW1"), core::dayNumber(2025, 8, 1), 4, numbered("0404", 2025, 5));
        session->record<Knjige>().KNJIGA = QStringLiteral("H05");
        session->record<Knjige>().NAZIV1 = QStringLiteral("Knjiga H05");
    }

    QByteArray exported(const QString &query, qint32 from, qint32 to)
    {
        const QString path = folder.filePath(QStringLiteral("register.txt"));
        common::RegisterExportRequest request{QStringLiteral("PSS Čačak"), QStringLiteral("Knjiga H05"), from, to, query};
        EXPECT_TRUE(common::RegisterExport::write(*session, kraveRegister().tables, path, request));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    cattle::RegisterPrintValues values()
    {
        cattle::RegisterPrintValues v = registerPrintValues(*session);
        v.code = QStringLiteral("2025-10-05-101500");
        return v;
    }

    QString printed(RKind kind, const QString &query = QString(), int *pages = nullptr)
    {
        cattle::RegisterPrint print(*session, kraveRegister().tables, kind, values(), query);
        report::TextRenderer text;
        print.controller().setFixedOutput(&text);
        EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(print.request().pendingFilter.isEmpty());   // the query is used once
        if (pages)
            *pages = text.pageCount();
        return text.text();
    }

};

INSTANTIATE_TEST_SUITE_P(Engines, CalvingRegisterTest, KRAVE_ENGINES);

QByteArray cp1250(const QString &text)
{
    return core::encodeText(text, core::CodePage::Cp1250);
}

TEST_P(CalvingRegisterTest, ExportByteForByte)
{
    const QByteArray file = exported(QString(), core::dayNumber(2024, 10, 1), core::dayNumber(2025, 9, 30));
    const QList<QByteArray> lines = file.split('\n');
    ASSERT_TRUE(file.endsWith("\r\n"));
    // Title, header, the six calvings of the period in calving-date order (every book), the end.
    ASSERT_EQ(lines.size(), 2 + 6 + 1) << file.constData();
    EXPECT_EQ(lines[0], cp1250(QStringLiteral("PSS Čačak\tKnjiga H05\t01.10.2024-30.09.2025\r")));
    EXPECT_EQ(lines[1], cp1250(kraveRegister().tables.exportHeader + QLatin1Char('\r')));
    EXPECT_EQ(lines[2], QByteArray("COW1\tT1\tHB7\tA\tCvetka\tHF\tOT1\tM1\tTM1\tHB1\t10/03/25\tN\t\xC5\xBD\tCALF1\t\t07\tH05\t   37\t2024\t"
                                   "\xC5\xBD\t\t123\tAna\r")
                             .replace("\xC5\xBD", cp1250(QStringLiteral("Ž"))));
    // Unnumbered: year 0000, number four blanks and 0; the remark's TAB, CR and LF as blanks.
    const QList<QByteArray> unnumbered = lines[5].split('\t');
    ASSERT_EQ(unnumbered.size(), 23);
    EXPECT_EQ(unnumbered[17], QByteArray("    0"));
    EXPECT_EQ(unnumbered[18], QByteArray("0000"));
    EXPECT_EQ(unnumbered[20], QByteArray("Prodato na  sajmu"));
    EXPECT_TRUE(lines[6].startsWith("COW1\t")) ;
    EXPECT_EQ(lines[6].split('\t')[16], QByteArray("K01"));   // not limited to the book

    // The list's query narrows; a period without calvings gives the title and the header only.
    const QByteArray narrowed = exported(QStringLiteral("UPPER(VLA:Ime) = 'BORA'"), core::dayNumber(2024, 10, 1),
                                         core::dayNumber(2025, 9, 30));
    EXPECT_EQ(narrowed.count('\n'), 3);
    EXPECT_TRUE(narrowed.contains("COW3\t"));
    // Read through the list's view, the line is the same as read straight.
    EXPECT_EQ(narrowed.split('\n').value(2), lines[4]);
    EXPECT_EQ(exported(QString(), core::dayNumber(2020, 1, 1), core::dayNumber(2020, 12, 31)).count('\n'), 2);
}

TEST_P(CalvingRegisterTest, RegisterOfMatingsInCyrillicGroupedByYear)
{
    int pages = 0;
    const QString text = printed(RKind::Breeding, QString(), &pages);
    EXPECT_TRUE(text.contains(QStringLiteral("Регистар приплођавања и оцене телади")));
    // The unnumbered calving (year 0), 2024, 2025: a page each.
    EXPECT_EQ(pages, 3) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("0000")), text.indexOf(QStringLiteral("2024")));
    EXPECT_TRUE(text.contains(QStringLiteral("Cvetka, T1, HB7")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zvezdan,HB1")));
    EXPECT_TRUE(text.contains(QStringLiteral("BULLID1")));
    EXPECT_TRUE(text.contains(QStringLiteral("TOV")));                 // Bora's live male calf without ID
    EXPECT_TRUE(text.contains(QStringLiteral("Prodato")));
    EXPECT_FALSE(text.contains(QStringLiteral("Mila")));               // her present owner is 999
    EXPECT_FALSE(text.contains(QStringLiteral("K01")));
    EXPECT_TRUE(text.contains(QStringLiteral("Petar Petrović")));
    EXPECT_TRUE(text.contains(QStringLiteral("Marko Marković")));
    EXPECT_TRUE(text.contains(QStringLiteral("Direktor Jovan")));
    EXPECT_TRUE(text.contains(QStringLiteral("2025-10-05-101500")));   // the e-register's code at the foot
    EXPECT_TRUE(text.contains(QStringLiteral("05/10/25, Čačak")));
    EXPECT_TRUE(text.contains(QStringLiteral("Регионална организација")));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/register_breeding.txt"));
}

// The print of the calvings still without a register number, over the
// period: the unnumbered calving and one with a book and year but no number
// (its register text shows the book and the year), none with a hand-typed
// designation, none of a cow the pseudo-owner 999 holds; the running number
// in four digits; the list's query limits the print once.
TEST_P(CalvingRegisterTest, CalvingsWithoutANumberPrintTheirPageWhole)
{
    kravetest::Herd herd(*session);
    herd.calving(QStringLiteral("COW3"), core::dayNumber(2025, 2, 1), 2, [](Promene &p) {
            p.RECID = QStringLiteral("W1");
            p.SH_VLASNIKA = QStringLiteral("0002");
            p.KNJIGA = QStringLiteral("H05");
            p.GODREG = 2025;
            p.ID_TELETA = QStringLiteral("CALF3");
            p.TBRT = QStringLiteral("T33");
            p.POL = QStringLiteral("M");
            p.TTT = 38;
        })
        .calving(QStringLiteral("COW1"), core::dayNumber(2025, 2, 2), 5, [](Promene &p) {
            p.RECID = QStringLiteral("W2");
            p.SH_VLASNIKA = QStringLiteral("0001");
            p.REGISTAR2 = QStringLiteral("RUČNI 12");
        });
    state->setSetting(QStringLiteral("Telefoni"), QStringLiteral("032 111 222"));
    const auto print = [this](const QString &query) {
        auto run = registers::withoutNumberPrint(*session);
        run->request().pendingFilter = query;
        report::TextRenderer text;
        run->controller().setFixedOutput(&text);
        EXPECT_EQ(run->controller().run(run->request()), report::ReportOutcome::Completed);
        return text.text();
    };
    const QString whole = print(QString());
    EXPECT_FALSE(whole.contains(QStringLiteral("RUČNI"))) << whole.toStdString();
    EXPECT_FALSE(whole.contains(QStringLiteral("Mila")));
    report::testing::expectMatchesGolden(whole, QStringLiteral(HERDBOOK_TEST_DATA "/calvings_without_number.txt"));
    const QString bora = print(QStringLiteral("UPPER(VLA:IME) = 'BORA'"));
    EXPECT_TRUE(bora.contains(QStringLiteral("CALF3")));
    EXPECT_FALSE(bora.contains(QStringLiteral("Ana")));
}

TEST_P(CalvingRegisterTest, LatinRegisterAndByDateKeepThePseudoOwnersDams)
{
    int pages = 0;
    const QString bg = printed(RKind::Book, QString(), &pages);
    EXPECT_TRUE(bg.contains(QStringLiteral("Registar priplođavanja i ocene teladi")));
    EXPECT_EQ(pages, 3);
    EXPECT_TRUE(bg.contains(QStringLiteral("Mila, T2, -----")));
    report::testing::expectMatchesGolden(bg, QStringLiteral(HERDBOOK_TEST_DATA "/register_book.txt"));
    EXPECT_TRUE(bg.contains(QStringLiteral("| HBX |")));   // a sire not among the bulls: no comma before him
    EXPECT_FALSE(bg.contains(QStringLiteral(",HBX")));
    EXPECT_FALSE(bg.contains(QStringLiteral("TOV")));
    EXPECT_FALSE(bg.contains(QStringLiteral("2025-10-05-101500")));

    const QString byDate = printed(RKind::ByDate, QString(), &pages);
    EXPECT_TRUE(byDate.contains(QStringLiteral("| Mila, T2 |")));   // no herd-book number, no comma after her
    report::testing::expectMatchesGolden(byDate, QStringLiteral(HERDBOOK_TEST_DATA "/register_by_date.txt"));
    EXPECT_FALSE(byDate.contains(QStringLiteral("-----")));
    EXPECT_FALSE(byDate.contains(QStringLiteral("Zvezdan")));          // the sire's herd-book number only
    EXPECT_TRUE(byDate.contains(QStringLiteral("M.P.")));
    EXPECT_LT(byDate.indexOf(QStringLiteral("10/03/25")), byDate.indexOf(QStringLiteral("01/04/25")));
    EXPECT_LT(byDate.indexOf(QStringLiteral("01/04/25")), byDate.indexOf(QStringLiteral("01/05/25")));

    // The register's query, once, in every member.
    for (RKind kind : {RKind::ByDate, RKind::Breeding, RKind::Book}) {
        const QString narrowed = printed(kind, QStringLiteral("UPPER(VLA:Ime) = 'BORA'"));
        EXPECT_TRUE(narrowed.contains(QStringLiteral("HB3"))) << int(kind);
        EXPECT_FALSE(narrowed.contains(QStringLiteral("Cvetka"))) << int(kind);
    }
}

// A rule that runs past the right margin is cut off by the printer: every
// line of the three prints ends inside the printable width of the sheet.
TEST_P(CalvingRegisterTest, EveryRuleEndsInsideTheRightMargin)
{
    const QRegularExpression line(QStringLiteral(R"(\[line ([0-9.]+),[0-9.]+-([0-9.]+),[0-9.]+\])"));
    for (RKind kind : {RKind::ByDate, RKind::Breeding, RKind::Book}) {
        cattle::RegisterPrint print(*session, kraveRegister().tables, kind, values());
        const double right = print.controller().definition().page.contentMm().right();
        const QString text = printed(kind);
        int lines = 0;
        for (auto it = line.globalMatch(text); it.hasNext(); ++lines) {
            const QRegularExpressionMatch m = it.next();
            EXPECT_LE(std::max(m.captured(1).toDouble(), m.captured(2).toDouble()), right)
                << int(kind) << " " << m.captured(0).toStdString();
        }
        EXPECT_GT(lines, 0) << int(kind);
    }
}

TEST_P(CalvingRegisterTest, CopiesOfTheGroupedMembers)
{
    cattle::RegisterPrintValues v = values();
    v.copies = 3;
    EXPECT_EQ(cattle::RegisterPrint(*session, kraveRegister().tables, RKind::Book, v).request().copies, 3);
    EXPECT_EQ(cattle::RegisterPrint(*session, kraveRegister().tables, RKind::Breeding, v).request().copies, 3);
    EXPECT_EQ(cattle::RegisterPrint(*session, kraveRegister().tables, RKind::ByDate, v).request().copies, 1);
}

TEST_P(CalvingRegisterTest, ERegisterSendsTheNumberedJoinedCalvingsOfTheBook)
{
    const common::ereports::Organisation org{QStringLiteral("PSS Čačak"), QStringLiteral("0812345")};
    const common::ereports::Period period{0, core::dayNumber(2024, 10, 1), core::dayNumber(2025, 9, 30)};
    const QString code = QStringLiteral("2025-10-05-101500");
    const cattle::ERegisterOutcome out =
        cattle::sendERegister(*session, eRegisterRow(), QStringLiteral("p.KNJIGA"), org, period, code, QStringLiteral("H05"));
    ASSERT_TRUE(out.sent) << out.error.toStdString();
    EXPECT_EQ(out.rows, 2);
    // The unknown owner's is told as left out; Bora's stays home on purpose and is not.
    EXPECT_EQ(out.leftOut, 1);
    EXPECT_EQ(cattle::eRegisterClosingMessage(out.code, true, out.leftOut),
              QStringLiteral("Uspešno je poslan i eRegistar pod oznakom: %1\nNije poslato telenja: 1 (bez majke, vlasnika u"
                             " registru, mesta ili službe u evidenciji).").arg(code));
    // Not sent: Bora's ("BG"), the unnumbered one, another book's, one before the period, an unknown owner's.
    EXPECT_EQ(rows(QStringLiteral("SELECT M_ID, REGBR, COALESCE(O_IME, ''), O_HB, KOD_OZNAKA, IDOOO, ODGAJIVAC, DATUM_VINTREL"
                                  " FROM {EIRKRAVE_KOD} ORDER BY REGBR")),
              (QStringList{QStringLiteral("COW2|1||HBX|%1|0812345|Ana|%2").arg(code).arg(core::dayNumber(2025, 4, 1)),
                           QStringLiteral("COW1|37|Zvezdan|HB1|%1|0812345|Ana|%2").arg(code).arg(core::dayNumber(2025, 3, 10))}));

    // A send that fails leaves nothing and tells the engine's words.
    common::ereports::CentralReport broken = eRegisterRow();
    broken.columns.append({QStringLiteral("NEMA_KOLONE"), common::ereports::CentralColumn::Source, QStringLiteral("p.IDG")});
    const cattle::ERegisterOutcome failed = cattle::sendERegister(*session, broken, QStringLiteral("p.KNJIGA"), org, period,
                                                                  QStringLiteral("2025-10-05-101501"), QStringLiteral("H05"));
    EXPECT_FALSE(failed.sent);
    EXPECT_TRUE(failed.error.contains(QStringLiteral(" # "))) << failed.error.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIRKRAVE_KOD}")), QStringList{QStringLiteral("2")});

    // The calvings a printed register lists: the same two go, the same one is told.
    const QStringList listed = rows(QStringLiteral("SELECT RECID FROM {Promene} WHERE KNJIGA = 'H05'"));
    const cattle::ERegisterOutcome again =
        cattle::sendERegister(*session, eRegisterRow(), QStringLiteral("p.KNJIGA"), org, period,
                              QStringLiteral("2025-10-05-101502"), QStringLiteral("H05"), listed, QStringLiteral("p.RECID"));
    ASSERT_TRUE(again.sent) << again.error.toStdString();
    EXPECT_EQ(again.rows, 2);
    EXPECT_EQ(again.leftOut, 1);
}

TEST_P(CalvingRegisterTest, ERegisterOnlyWithThePermissionByte)
{
    const QString org = QStringLiteral(" 0812345 ");
    const cattle::RegisterProgram &program = kraveRegister();
    const auto allowed = [&](const QString &id) {
        return cattle::eRegisterAllowed(*session, id, program.switchTable, program.switchFlag);
    };
    EXPECT_FALSE(allowed(org));   // no row
    ASSERT_TRUE(datatest::insertRow<OOOSIFRE>(*session, [](OOOSIFRE &o) {
        o.IDOOO = QStringLiteral("0812345");
        o.KRAVE_IZVOD = 0;
    }));
    EXPECT_FALSE(allowed(org));
    ASSERT_TRUE(datatest::insertRow<OOOSIFRE>(*session, [](OOOSIFRE &o) {
        o.IDOOO = QStringLiteral("0812346");
        o.KRAVE_IZVOD = 1;
    }));
    EXPECT_TRUE(allowed(QStringLiteral("0812346")));
}

// ---- the windows ----

// The register's windows on a session of their own, the period dialog and the
// copies dialog answering at once, the messages recorded.
class CalvingRegisterWindowsTest : public CalvingRegisterTest
{
protected:
    void prepare() override
    {
        CalvingRegisterTest::prepare();
        if (HasFatalFailure())
            return;
        windows->record<Knjige>().KNJIGA = QStringLiteral("H05");
        windows->record<Knjige>().NAZIV1 = QStringLiteral("Knjiga H05");
        ownWithCompletedForms(&registerCalvingRegisterProcedures, {QStringLiteral("UnosPerioda"), QStringLiteral("IzborBrojaKopija")});
    }

    // Opens the register and acts on its window.
    void openRegister(const std::function<void(ui::ListWindow &)> &act)
    {
        open<ui::ListWindow>(QStringLiteral("KnjigaRegistra"), act);
    }

    // Prints the register of matings, cancelling the output when it is asked
    // for, or choosing the PDF file `pdf` when one is given.
    void printMatings(const QString &pdf = QString())
    {
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *output = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget());
            if (output && !pdf.isEmpty()) {
                output->pdfButton()->setChecked(true);
                output->setPdfFileAsker([pdf](const QString &) { return pdf; });
                output->accept();
                return;
            }
            if (QWidget *modal = QApplication::activeModalWidget())
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
        });
        poll.start();
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Test");
        caller.session = windows;
        ui::ProcedureRegistry::program().call(QStringLiteral("IspisRegistraPriplodjavanja"), ui::RequestCode::None, caller,
                                              nullptr);
        poll.stop();
        QApplication::processEvents();
    }

    void allowSending(int flag)
    {
        ASSERT_TRUE(datatest::insertRow<OOOSIFRE>(*session, [&](OOOSIFRE &o) {
            o.IDOOO = QStringLiteral("0812345");
            o.KRAVE_IZVOD = quint8(flag);
        }));
    }

    int sent()
    {
        EXPECT_TRUE(session->access<EIRKRAVE_KOD>().open());
        return rows(QStringLiteral("SELECT COUNT(*) FROM {EIRKRAVE_KOD}")).value(0).toInt();
    }

};

INSTANTIATE_TEST_SUITE_P(Engines, CalvingRegisterWindowsTest, KRAVE_ENGINES);

// The grid's column under `heading`; -1 when there is none.
int headedColumn(ui::RecordListView &grid, const QString &heading)
{
    for (int i = 0; i < grid.model()->columnCount(); ++i)
        if (grid.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString() == heading)
            return i;
    return -1;
}

QString countLabel(ui::ListWindow &list)
{
    const QLabel *count = list.window() ? list.window()->findChild<QLabel *>(QStringLiteral("count")) : nullptr;
    return count ? count->text() : QStringLiteral("(none)");
}

TEST_P(CalvingRegisterWindowsTest, RegisterOfTheBookInThePeriodWithItsCount)
{
    openRegister([](ui::ListWindow &list) {
        // The book's calvings of the period, every owner (also one the register does not know).
        EXPECT_EQ(list.list()->rowCount(), 5);
        EXPECT_EQ(countLabel(list).trimmed(), QStringLiteral("5"));
        EXPECT_TRUE(list.button(QStringLiteral("register"))->isEnabled());
        const ui::ListRow *first = list.list()->row(0);   // register order: the unnumbered one first
        ASSERT_TRUE(first);
        EXPECT_TRUE(std::any_of(first->texts.cbegin(), first->texts.cend(),
                                [](const QString &t) { return t.trimmed() == QStringLiteral("H05"); }))
            << first->texts.join(QLatin1Char('|')).toStdString();
        const ui::ListRow *numbered = list.list()->row(1);
        ASSERT_TRUE(numbered);
        EXPECT_TRUE(numbered->texts.contains(QStringLiteral("H05 2024    37")));
    });
    ui::Period empty = state->period();
    empty.from = core::dayNumber(2020, 1, 1);
    empty.to = core::dayNumber(2020, 12, 31);
    state->setPeriod(empty);
    openRegister([](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->rowCount(), 0);
        EXPECT_EQ(countLabel(list).trimmed(), QStringLiteral("0"));
        for (const char *b : {"register", "byDate", "export"})
            EXPECT_FALSE(list.button(QString::fromLatin1(b))->isEnabled()) << b;
    });
}

// Insert works on the grid itself: the new row's calf columns are typed in,
// Tab going from one to the next past the columns that are only shown, and the
// dam's columns stay as they are; the row takes the book the list shows.
TEST_P(CalvingRegisterWindowsTest, InsertInPlaceTypesTheCalfsColumns)
{
    openRegister([&](ui::ListWindow &list) {
        QPushButton *insert = list.button(QStringLiteral("insert"));
        ASSERT_TRUE(insert);
        EXPECT_TRUE(insert->isVisibleTo(list.widget()));
        ASSERT_TRUE(insert->isEnabled());
        ui::RecordListView &grid = *list.list();
        QTableView *table = grid.table();
        ASSERT_TRUE(QTest::qWaitForWindowActive(list.window(), 120000));
        insert->click();
        ASSERT_TRUE(grid.isEditing());
        const int at = grid.currentIndex();
        const QAbstractItemModel *model = grid.model();
        const auto header = [model](int column) { return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(); };
        QStringList editable;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->flags(model->index(at, c)) & Qt::ItemIsEditable)
                editable << header(c);
        EXPECT_EQ(editable, (QStringList{QStringLiteral("DATUM"), QStringLiteral("OTAC"), QStringLiteral("TBRT"),
                                         QStringLiteral("ID Teleta"), QStringLiteral("P"), QStringLiteral("TTT"),
                                         QStringLiteral("OT"), QStringLiteral("OTT"), QStringLiteral("TOK")}));
        // Tab from cell to cell: every calf column is reached.
        QStringList reached{header(table->currentIndex().column())};
        for (int i = 0; i < 8; ++i) {
            QWidget *editor = QApplication::focusWidget();
            ASSERT_TRUE(editor && table->viewport()->isAncestorOf(editor)) << reached.join(u'|').toStdString();
            QTest::keyClick(editor, Qt::Key_Tab);
            reached << header(table->currentIndex().column());
        }
        EXPECT_EQ(reached, editable);
        grid.cancelEdit();
    });
}

TEST_P(CalvingRegisterWindowsTest, ERegisterAskedOnlyWithThePermissionByte)
{
    allowSending(0);
    state->printer().setCopyCount(3);
    printMatings();
    EXPECT_EQ(state->printer().copyCount(), 1);   // the copies back to 1
    EXPECT_EQ(sent(), 0);
    // No question without the byte, and no closing word for a print whose output was cancelled.
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'\n').toStdString();
}

// The send waits for the output: "Ne" sends nothing, and neither does "Da"
// with the output cancelled (no paper, no code, no word of a send).
TEST_P(CalvingRegisterWindowsTest, ERegisterNoneOnNeNorWhenTheOutputIsCancelled)
{
    allowSending(1);
    core::FixedClock clock(QDateTime(QDate(2025, 10, 5), QTime(10, 15, 0)));
    core::ClockOverride fixed(clock);
    for (const int answer : {2, 1}) {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(answer);
        printMatings();
        EXPECT_EQ(sent(), 0) << answer;
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Konacna vrezija registra, zelite li je automatski poslati i u GOO?")})
            << answer;
    }
}

// Sent on "Da" to a chosen output, the closing word tells the calvings left
// out (the unknown owner's) with the warning icon; when they cannot be
// counted once the rows are sent, it says the register went under its code,
// that it is not known whether it went whole and what to do, then the
// engine's words. The rows stay and the register is printed either way.
TEST_P(CalvingRegisterWindowsTest, ERegisterClosingWordTellsTheLeftOutCalvingsOrThatTheyWereNotCounted)
{
    allowSending(1);
    core::FixedClock clock(QDateTime(QDate(2025, 10, 5), QTime(10, 15, 0)));
    core::ClockOverride fixed(clock);
    const data::Error broken(data::BackEndError, QStringLiteral("no such table: Sluzbe"), QStringLiteral("42P01"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct Case {
        const char *name;
        bool countFails;
        QString code;
        QString closing;
    } cases[] = {
        {"counted", false, QStringLiteral("2025-10-05-101500"),
         QStringLiteral("Uspešno je poslan i eRegistar pod oznakom: 2025-10-05-101500\nNije poslato telenja: 1 (bez majke, "
                        "vlasnika u registru, mesta ili službe u evidenciji).")},
        {"uncounted", true, QStringLiteral("2025-10-05-101501"),
         cattle::eRegisterClosingMessage(QStringLiteral("2025-10-05-101501"), true, 0, broken.engineWords())},
    };
    int sentBefore = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.countFails)
            cattle::setERegisterCountHookForTests([broken]() -> data::Result { return broken; });
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);   // "Da"
        const QString pdf = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        printMatings(pdf);
        cattle::setERegisterCountHookForTests({});
        // The one calving the print lists and the joins find (the pseudo-owner's dam's is not printed).
        EXPECT_EQ(sent(), sentBefore + 1);
        sentBefore = sent();
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIRKRAVE_KOD} WHERE KOD_OZNAKA = '%1'").arg(c.code)),
                  QStringList{QStringLiteral("1")});
        ASSERT_EQ(messages->messages().size(), 2) << messageTexts().join(u'\n').toStdString();
        const ui::MessageRequest &closing = messages->messages().last();
        EXPECT_EQ(closing.text, c.closing);
        EXPECT_EQ(closing.icon, ui::MessageIcon::Exclamation);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
    }
    const QString told = messages->messages().last().text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("eRegistar je poslat u GOO pod oznakom: 2025-10-05-101501, ali nije prebrojano")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("\nno such table: Sluzbe # 42P01"))) << told.toStdString();
}

} // namespace

// The register's grid writes through the calving-save service: a calving on or
// before the register's lock date, or another assistant's, stays as it was,
// in a change and in a delete alike.
TEST_P(CalvingRegisterWindowsTest, GridEditsGoThroughTheCalvingSave)
{
    const qint32 calved = core::dayNumber(2025, 3, 10);
    const auto ttt = [this, calved] {
        return rows(QStringLiteral("SELECT TTT FROM {Promene} WHERE IDG = 'COW1' AND DATUM_T = %1").arg(calved)).value(0).toInt();
    };
    const auto calvings = [this] { return rows(QStringLiteral("SELECT COUNT(*) FROM {Promene}")).value(0).toInt(); };
    const struct Case {
        const char *name;
        qint32 lock;
        bool admin;
        QString refusal;
    } cases[] = {
        {"on the lock date", calved, true, QStringLiteral("Registar telenja je zaključan do ")},
        {"another assistant", 0, false, QStringLiteral("Nemate pravo pristupa podacima!")},
        {"the day after the lock date", calved - 1, true, QString()},
    };
    int weight = 7;
    for (const Case &c : cases) {
        state->setLockDate(QString::fromLatin1(settings::kRegisterLockedTo), c.lock);
        state->setLogin({c.admin ? QStringLiteral("1") : QStringLiteral("9"), QStringLiteral("U"), c.admin, true, false});
        const int before = int(messages->messages().size());
        const int count = calvings();
        openRegister([&](ui::ListWindow &list) {
            ui::RecordListView &grid = *list.list();
            const int column = headedColumn(grid, QStringLiteral("TTT"));
            ASSERT_GE(column, 0);
            ASSERT_TRUE(grid.row(1)->texts.contains(QStringLiteral("H05 2024    37")));
            ASSERT_TRUE(grid.setCellText(1, column, QString::number(weight + 1)));
            EXPECT_EQ(grid.commitEdit(), c.refusal.isEmpty()) << c.name;
            if (!c.refusal.isEmpty()) {
                grid.cancelEdit();
                ASSERT_GT(int(messages->messages().size()), before) << c.name;
                EXPECT_TRUE(messages->messages().last().text.startsWith(c.refusal)) << c.name;
                grid.setCurrentIndex(1);
                list.button(QStringLiteral("delete"))->click();
                EXPECT_EQ(calvings(), count) << c.name;
                EXPECT_TRUE(messages->messages().last().text.startsWith(c.refusal)) << c.name;
            } else {
                ++weight;
            }
        });
        EXPECT_EQ(ttt(), weight) << c.name;
    }
}

namespace {

// A row of the register the database refuses to write or delete in the grid
// is told in Serbian (what was not done, what to do), then the engine's
// words; the calving stays as stored.
TEST_P(CalvingRegisterWindowsTest, AFailedGridWriteIsToldInSerbian)
{
    const auto calvings = [this] { return rows(QStringLiteral("SELECT COUNT(*), SUM(TTT) FROM {Promene}")).join(u'|'); };
    const QString before = calvings();
    const QString retry = QStringLiteral(" Proverite vezu sa bazom i pokušajte ponovo.\n");
    state->setLogin({QStringLiteral("1"), QStringLiteral("Admin"), true, true, false});
    openRegister([&](ui::ListWindow &list) {
        ui::RecordListView &grid = *list.list();
        const int column = headedColumn(grid, QStringLiteral("TTT"));
        ASSERT_GE(column, 0);
        ASSERT_GT(grid.rowCount(), 1);
        refuseStatements(QStringLiteral("Promene"), QStringLiteral("UPDATE"));
        refuseStatements(QStringLiteral("Promene"), QStringLiteral("DELETE"));
        ASSERT_TRUE(grid.setCellText(1, column, QStringLiteral("44")));
        EXPECT_FALSE(grid.commitEdit());
        ASSERT_FALSE(messages->messages().isEmpty());
        const QString written = messages->messages().last().text;
        EXPECT_TRUE(written.startsWith(QStringLiteral("Telenje nije upisano: baza podataka nije prihvatila upis. Ono što "
                                                      "ste uneli ostalo je u redu.")
                                       + retry))
            << written.toStdString();
        grid.cancelEdit();
        grid.setCurrentIndex(1);
        const int told = int(messages->messages().size());
        list.button(QStringLiteral("delete"))->click();
        ASSERT_GT(int(messages->messages().size()), told);
        const QString deleted = messages->messages().last().text;
        EXPECT_TRUE(deleted.startsWith(QStringLiteral("Telenje nije obrisano: baza podataka nije prihvatila brisanje.") + retry))
            << deleted.toStdString();
        EXPECT_TRUE(deleted.contains(QStringLiteral("refused"))) << "the engine's words";
        EXPECT_TRUE(written.contains(QStringLiteral("refused"))) << "the engine's words";
    });
    EXPECT_EQ(calvings(), before);
}

} // namespace
