// Goveda's calving register on each engine: the register of a book for a
// period with its count and its in-place edit through the calving-save
// service, the three prints as text, the e-register sent under its code,
// the export file byte for byte, and the first tattoo number of the tattoo
// windows shown with its leading zeros.

#include "windowdriver.h"

#include "goveda/calvings/calvingregister.h"
#include "goveda/calvings/calvingprocedures.h"
#include "goveda/calvings/registerprofile.h"
#include "goveda/frame/tests/govedawindowtest.h"
#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/EIRKRAVE_KOD.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/OOOSIFRE.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewreport.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using Kind = cattle::RegisterPrint::Kind;

class GovedaRegisterTest : public govedatest::WindowTest
{
protected:
    void prepare() override
    {
        state->setSetting(u"NAZIVFIRME"_s, u"PSS Šabac"_s);
        state->setSetting(u"ADRESA"_s, u"Glavna 1"_s);
        state->setSetting(u"MESTO"_s, u"Šabac"_s);
        state->setSetting(u"MATICNIBROJ"_s, u"0812345"_s);
        state->setSetting(u"KADAR2"_s, u"Petar Petrović"_s);
        state->setSetting(u"KADAR3"_s, u"Marko Marković"_s);
        ui::Period period;
        period.from = core::dayNumber(2024, 1, 1);
        period.to = core::dayNumber(2024, 12, 31);
        period.reportDate = core::dayNumber(2025, 1, 5);
        state->setPeriod(period);

        ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
            s.SH_SLUZBE = 1;
            s.NAZIV1 = u"ROO Šabac"_s;
            s.MATBROJ = u"M1"_s;
            s.OLICE = u"Direktor Jovan"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
            s.SH_SLUZBE = 2;
            s.NS_BG = u"BG"_s;
        }));
        place(u"P1"_s, u"Bogatić"_s, 1);
        place(u"P2"_s, u"Zemun"_s, 2);
        owner(u"0001"_s, u"Ana"_s, u"P1"_s, u"123"_s);
        owner(u"0002"_s, u"Bora"_s, u"P2"_s);
        owner(u"999"_s, u"Pseudo"_s, u"P1"_s);
        animal(u"COW1"_s, u"0001"_s, [](GRLA &g) {
            g.IME_GRLA = u"Cvetka"_s;
            g.TETOVIR_GR = u"T1"_s;
            g.HB = u"HB7"_s;
            g.DEOGME = u"A"_s;
            g.RASA = u"SIMENTALAC"_s;
            g.OTAC = u"OT1"_s;
            g.IDM = u"M1"_s;
            g.TM = u"TM1"_s;
        });
        animal(u"COW2"_s, u"999"_s, [](GRLA &g) { g.IME_GRLA = u"Mila"_s; });
        animal(u"COW3"_s, u"0002"_s, [](GRLA &g) { g.RB = u"RB3"_s; });
        ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = u"HB1"_s;
            b.IME_BIKA = u"Zvezdan"_s;
            b.ID = u"BULLID1"_s;
        }));
        book(u"A05"_s, u"Simentalac A"_s);
        book(u"B_1"_s, u"Knjiga_B"_s);
        calving(u"R1"_s, u"COW1"_s, core::dayNumber(2024, 3, 10), u"A05"_s, 2024, 37, [](Promene &p) {
            p.BIK_OS = u"HB1"_s;
            p.TTT = 7;
            p.ID_TELETA = u"CALF1"_s;
            p.TOK = u"N"_s;
            p.DATUM_O = core::dayNumber(2023, 6, 1);
        });
        calving(u"R2"_s, u"COW2"_s, core::dayNumber(2024, 2, 1), u"A05"_s, 2024, 1, [](Promene &p) {
            p.BIK_OS = u"HBX"_s;
        });
        calving(u"R3"_s, u"COW3"_s, core::dayNumber(2024, 5, 1), u"A05"_s, 2024, 2, [](Promene &p) {
            p.SH_VLASNIKA = u"0002"_s;
            p.POL = u"M"_s;
        });
        calving(u"R4"_s, u"COW1"_s, core::dayNumber(2024, 6, 1), u"A05"_s, 0, 0, [](Promene &p) {
            p.IME_GRLA = u"Prodato\tna\r\nsajmu"_s;
            p.STATUS_T = u"M"_s;
        });
        calving(u"R5"_s, u"COW1"_s, core::dayNumber(2024, 7, 1), u"B_1"_s, 2024, 3);
        calving(u"R6"_s, u"COW1"_s, core::dayNumber(2023, 1, 1), u"A05"_s, 2023, 4);
        calving(u"R7"_s, u"COW1"_s, core::dayNumber(2024, 8, 1), u"A05"_s, 2024, 5, [](Promene &p) {
            p.SH_VLASNIKA = u"0404"_s;   // an owner nobody knows
        });
        setBook(*session, u"A05"_s, u"Simentalac A"_s);

        setBook(*windows, u"A05"_s, u"Simentalac A"_s);
        ownWithCompletedForms(&registerCalvingRegisterProcedures, {u"UnosPerioda"_s, u"IzborBrojaKopija"_s});
    }

    void place(const QString &code, const QString &name, int service)
    {
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
            m.SH_MESTA = code;
            m.NAZIV = name;
            m.SH_SLUZBE = qint16(service);
        }));
    }
    void owner(const QString &code, const QString &name, const QString &placeCode, const QString &bpg = {})
    {
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = name;
            v.SH_MESTA = placeCode;
            v.BPG = bpg;
        }));
    }
    void animal(const QString &id, const QString &ownerCode, const std::function<void(GRLA &)> &fill)
    {
        ASSERT_TRUE(datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            g.SH_VLASNIKA = ownerCode;
            fill(g);
        }));
    }
    void book(const QString &code, const QString &name)
    {
        ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [&](Knjige &k) {
            k.KNJIGA = code;
            k.NAZIV1 = name;
        }));
    }
    static void setBook(data::Session &s, const QString &code, const QString &name)
    {
        s.record<Knjige>().KNJIGA = code;
        s.record<Knjige>().NAZIV1 = name;
    }
    void calving(const QString &recid, const QString &cow, qint32 day, const QString &bookCode, int year, int number,
                 const std::function<void(Promene &)> &fill = {})
    {
        ASSERT_TRUE(datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = recid;
            p.IDG = cow;
            p.DATUM_T = day;
            p.SH_VLASNIKA = u"0001"_s;
            p.KNJIGA = bookCode;
            p.GODREG = qint16(year);
            p.REGBR = number;
            p.POL = u"Ž"_s;
            p.STATUS_T = u"Ž"_s;
            if (fill)
                fill(p);
        }));
    }
    QStringList rows(const QString &sql)
    {
        data::Statement st(*session, sql);
        EXPECT_TRUE(st.exec());
        QStringList out;
        while (st.next())
            out << st.value(0).toString().trimmed();
        return out;
    }
    QString printed(Kind kind, const QString &code = {}, int *pages = nullptr)
    {
        cattle::RegisterPrintValues v = cattle::registerPrintValues(govedaRegister(), registerBook(*session));
        v.code = code;
        cattle::RegisterPrint print(*session, govedaRegister().tables, kind, v);
        report::TextRenderer text;
        print.controller().setFixedOutput(&text);
        EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
        if (pages)
            *pages = text.pageCount();
        return text.text();
    }
    void openRegister(const std::function<void(ui::ListWindow &)> &act) { open<ui::ListWindow>(u"KnjigaRegistra"_s, act); }
    // Runs a procedure by name; its output choice is cancelled, or answered
    // with a PDF file of the test's folder.
    void runToPdf(const QString &name, bool cancel = false)
    {
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *output = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget());
            if (!output)
                return;
            if (cancel) {
                output->reject();
                return;
            }
            const QString file = folder.filePath(u"register%1.pdf"_s.arg(++printedFiles));
            output->pdfButton()->setChecked(true);
            output->setPdfFileAsker([file](const QString &) { return file; });
            output->accept();
        });
        poll.start();
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = windows;
        ui::ProcedureRegistry::program().call(name, ui::RequestCode::None, caller, nullptr);
        poll.stop();
        QApplication::processEvents();
    }
    int printedFiles = 0;
    void allowSending(int flag)
    {
        ASSERT_TRUE(datatest::insertRow<OOOSIFRE>(*session, [&](OOOSIFRE &o) {
            o.IDOOO = u"0812345"_s;
            o.TOV_IZVOD = quint8(flag);
            o.KRAVE_IZVOD = quint8(1 - flag);   // the dairy switch is not Goveda's
        }));
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaRegisterTest, HB_ENGINES);

QString countOf(ui::ListWindow &list)
{
    const QLabel *count = list.window() ? list.window()->findChild<QLabel *>(u"count"_s) : nullptr;
    return count ? count->text().trimmed() : u"(none)"_s;
}

TEST_P(GovedaRegisterTest, TheRegisterOfABookForAPeriod)
{
    openRegister([](ui::ListWindow &list) {
        // The book's calvings of 2024 in register order: the unnumbered one first.
        ui::RecordListView &grid = *list.list();
        ASSERT_EQ(grid.rowCount(), 5);
        EXPECT_EQ(countOf(list), u"5"_s);
        EXPECT_TRUE(grid.row(0)->texts.contains(u"A05"_s)) << grid.row(0)->texts.join(u'|').toStdString();
        EXPECT_EQ(grid.model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
        EXPECT_TRUE(grid.row(4)->texts.contains(u"A05 2024    37"_s));
        EXPECT_NE(grid.model()->index(4, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
        EXPECT_TRUE(list.button(u"export"_s)->isEnabled());
        EXPECT_LE(list.window()->frameGeometry().height(), 768);
        EXPECT_LE(list.window()->frameGeometry().width(), 1366);
        if (qEnvironmentVariableIsSet("HERDBOOK_SHOTS"))
            list.window()->grab().save(qEnvironmentVariable("HERDBOOK_SHOTS") + u"/knjigaregistra.png"_s);
    });
}

// A calving on the register's lock date stays as it was; the day after, the grid writes it.
TEST_P(GovedaRegisterTest, TheInPlaceEditGoesThroughTheLock)
{
    const qint32 calved = core::dayNumber(2024, 3, 10);
    const auto ttt = [this] { return rows(u"SELECT TTT FROM {Promene} WHERE RECID = 'R1'"_s).value(0); };
    for (const qint32 lock : {calved, calved - 1}) {
        state->setLockDate(QString::fromLatin1(settings::kRegisterLockedTo), lock);
        openRegister([&](ui::ListWindow &list) {
            ui::RecordListView &grid = *list.list();
            int column = -1;
            for (int i = 0; i < grid.model()->columnCount(); ++i)
                if (grid.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString() == u"TTT"_s)
                    column = i;
            ASSERT_GE(column, 0);
            ASSERT_TRUE(grid.row(4)->texts.contains(u"A05 2024    37"_s));
            ASSERT_TRUE(grid.setCellText(4, column, u"9"_s));
            EXPECT_EQ(grid.commitEdit(), lock != calved);
            if (lock == calved) {
                grid.cancelEdit();
                EXPECT_TRUE(messages->messages().last().text.startsWith(u"Registar telenja je zaključan do "_s));
            }
        });
        EXPECT_EQ(ttt(), lock == calved ? u"7"_s : u"9"_s);
    }
}

TEST_P(GovedaRegisterTest, TheThreePrintsAsText)
{
    // The pages' date and time in a fixed moment.
    core::FixedClock clock{QDateTime(QDate(2025, 1, 5), QTime(10, 15))};
    const core::ClockOverride fixed(clock);
    int pages = 0;
    const QString cyrillic = printed(Kind::Breeding, u"2025-01-05-101500"_s, &pages);
    EXPECT_TRUE(cyrillic.contains(u"Регистар приплођавања и оцене телади"_s));
    EXPECT_EQ(pages, 2);   // the unnumbered calving (year 0), then 2024
    EXPECT_EQ(cyrillic.count(u"2025-01-05-101500"_s), pages);   // the send's code on every page
    EXPECT_TRUE(cyrillic.contains(u"Cvetka, T1, HB7"_s));
    EXPECT_TRUE(cyrillic.contains(u"| RB:RB3 |"_s));   // a dam without name and tattoo: no commas before it
    EXPECT_TRUE(cyrillic.contains(u"Zvezdan,HB1"_s));
    EXPECT_TRUE(cyrillic.contains(u"TOV"_s));                     // Bora's live male calf without ID
    EXPECT_FALSE(cyrillic.contains(u"Mila"_s));                   // her present owner is 999
    EXPECT_TRUE(cyrillic.contains(u"Petar Petrović"_s));
    EXPECT_TRUE(cyrillic.contains(u"Direktor Jovan"_s));
    EXPECT_TRUE(cyrillic.contains(u"05/01/25, Šabac"_s));
    report::testing::expectMatchesGolden(cyrillic, QStringLiteral(HERDBOOK_TEST_DATA "/register_breeding.txt"));

    const QString latin = printed(Kind::Book);
    EXPECT_TRUE(latin.contains(u"Registar priplođavanja i ocene teladi"_s));
    EXPECT_TRUE(latin.contains(u"Mila"_s));
    report::testing::expectMatchesGolden(latin, QStringLiteral(HERDBOOK_TEST_DATA "/register_book.txt"));

    const QString byDate = printed(Kind::ByDate);
    EXPECT_TRUE(byDate.contains(u"Mila"_s));
    // In calving-date order: February's before March's.
    EXPECT_LT(byDate.indexOf(u"Mila"_s), byDate.indexOf(u"Cvetka"_s));
    report::testing::expectMatchesGolden(byDate, QStringLiteral(HERDBOOK_TEST_DATA "/register_by_date.txt"));
}

// Goveda's identifiers are fourteen characters: the calf's and the dam's are
// printed whole, and so is the sire's herd-book number of twenty in the print
// by date; the organisation's name, address and place in thirty, and so the
// date and place above the signatures.
TEST_P(GovedaRegisterTest, ThePrintsShowWholeIdentifiersUnderAHeaderOfThirtyCharacters)
{
    const QString calf = u"RS000000000014"_s, dam = u"RS000000000077"_s, sire = u"HB-SIM-2024-00012345"_s;
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Promene} SET ID_TELETA = :id, BIK_OS = :sire WHERE RECID = 'R1'"_s,
                           {{u"id"_s, calf}, {u"sire"_s, sire}}));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {GRLA} SET IDG = :id WHERE IDG = 'COW1'"_s, {{u"id"_s, dam}}));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Promene} SET IDG = :id WHERE IDG = 'COW1'"_s, {{u"id"_s, dam}}));
    const QString firm = u"Poljoprivredna stručna služba iz Šapca"_s;
    const QString address = u"Vojvode Stepe Stepanovića 123, ulaz 2"_s;
    const QString place = u"Šabac, Mačvanski upravni okrug"_s;
    state->setSetting(u"NAZIVFIRME"_s, firm);
    state->setSetting(u"ADRESA"_s, address);
    state->setSetting(u"MESTO"_s, place);
    for (const Kind kind : {Kind::Breeding, Kind::Book, Kind::ByDate}) {
        SCOPED_TRACE(int(kind));
        const QString text = printed(kind);
        // The date and place above the signatures in thirty characters.
        if (kind != Kind::ByDate) {
            EXPECT_TRUE(text.contains(u"| 05/01/25, Šabac, Mačvanski upr\n"_s));
        }
        EXPECT_TRUE(text.contains(calf));
        EXPECT_TRUE(text.contains(dam));
        if (kind == Kind::ByDate)
            EXPECT_TRUE(text.contains(u"| "_s + sire + u" |"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"| "_s + firm.left(30).trimmed() + u" |"_s));
        EXPECT_FALSE(text.contains(firm));
        // The address's line ends with it, or goes on with the register year at the right.
        EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(u"| "_s + address.left(30).trimmed())
                                                     + u"( \\||\\n)"_s)));
        EXPECT_FALSE(text.contains(address));
    }
}

// The e-register goes on "Da" once the output is chosen, with exactly the
// calvings the register lists (not the pseudo-owner's dam's); "Ne" or a
// cancelled output sends nothing; a second print in the same second sends
// under the next second's code.
// The two refresh batches ask their question first; "Ne" (the default, and a
// closed box) changes nothing, "Da" runs them.
// A correction's bar has the steps its window was made with (five, two and
// seven) and has gone one of them when its first statement fails.
TEST_P(GovedaRegisterTest, CorrectionWindowsHaveTheirOwnSteps)
{
    own(&registerCalvingProcedures);
    exec(u"UPDATE {GRLA} SET IDM = '', IDM2 = 'COW3' WHERE IDG = 'COW1'"_s);
    refuseStatements(u"GRLA"_s, u"UPDATE"_s);
    QString shown;
    ui::MessageBox::setResponder([&shown](const ui::MessageRequest &m) {
        if (m.buttons.size() == 1)   // the failure, while its window stands
            for (QWidget *w : QApplication::allWidgets())
                if (auto *p = qobject_cast<ui::ProcessWindow *>(w))
                    shown = p->percentText();
        return 1;   // "Da" to the question
    });
    const struct { const char *name, *percent; } batches[] = {
        {"KorekcijaMesta", "20% Completed"}, {"UpisIDMajki", "50% Completed"},
        {"UpisPoslednjih", "14% Completed"}};
    for (const auto &b : batches) {
        shown.clear();
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = windows;
        EXPECT_EQ(ui::ProcedureRegistry::program().call(QString::fromLatin1(b.name), ui::RequestCode::None, caller,
                                                        nullptr),
                  ui::ResponseCode::Cancelled);
        EXPECT_EQ(shown, QString::fromLatin1(b.percent)) << b.name;
    }
    ui::MessageBox::setResponder({});
}

TEST_P(GovedaRegisterTest, RefreshBatchesAskFirstAndOnlyDaRunsThem)
{
    own(&registerCalvingProcedures);
    auto write = [&](const QString &sql) {
        data::Statement st(*session, sql);
        ASSERT_TRUE(st.exec()) << sql.toStdString();
    };
    write(u"UPDATE {GRLA} SET DATUM_T = 7, STATUS = '%1', IDM = '', IDM2 = 'COW3' WHERE IDG = 'COW1'"_s.arg(u"Ž"_s));
    const struct { const char *name, *question, *caption; } batches[] = {
        {"UpisPoslednjih", "Upis poslednjih podataka telenja,osemenjavanja i laktacija u maticnu evidenciju?",
         "UPIS PODATAKA"},
        {"UpisIDMajki", "Upis IDa majke kod grla za grla čije su majke u bazi?", "UPIS IDa MAJKE"},
    };
    auto call = [&](const char *name) {
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = windows;
        return ui::ProcedureRegistry::program().call(QString::fromLatin1(name), ui::RequestCode::None, caller, nullptr);
    };
    auto cow = [&] {
        QStringList out;
        for (const char *column : {"DATUM_T", "IDM", "IDM2"})
            out << rows(u"SELECT %1 FROM {GRLA} WHERE IDG = 'COW1'"_s.arg(QLatin1String(column))).value(0);
        return out.join(u'|');
    };
    messages->setAnswer(2);   // "Ne"
    for (const auto &b : batches) {
        EXPECT_EQ(call(b.name), ui::ResponseCode::Cancelled) << b.name;
        ASSERT_FALSE(messages->messages().isEmpty());
        const ui::MessageRequest &asked = messages->messages().last();
        EXPECT_EQ(asked.text, QString::fromUtf8(b.question));
        EXPECT_EQ(asked.caption, QString::fromLatin1(b.caption));
        EXPECT_EQ(asked.icon, ui::MessageIcon::Exclamation) << b.name;
        EXPECT_EQ(asked.buttons, (QStringList{u"Da"_s, u"Ne"_s}));
        EXPECT_EQ(asked.defaultButton, 2);
    }
    EXPECT_EQ(cow(), u"7||COW3"_s);
    const QString last = rows(u"SELECT MAX(DATUM_T) FROM {Promene} WHERE IDG = 'COW1'"_s).value(0);
    ASSERT_NE(last, u"7"_s);
    messages->setAnswer(1);   // "Da"
    for (const auto &b : batches)
        call(b.name);
    // Her last calving, and her dam held aside is in the register now.
    EXPECT_EQ(cow(), last + u"|COW3|"_s);
}

TEST_P(GovedaRegisterTest, TheERegisterIsSentOnlyAfterDaAndTheChosenOutput)
{
    allowSending(1);
    ASSERT_TRUE(session->access<EIRKRAVE_KOD>().open());
    core::FixedClock clock(QDateTime(QDate(2025, 1, 5), QTime(10, 15, 0)));
    core::ClockOverride fixed(clock);
    messages->setAnswer(2);   // "Ne"
    runToPdf(u"IspisRegistraPriplodjavanja"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIRKRAVE_KOD}"_s), QStringList{u"0"_s});
    EXPECT_EQ(messageTexts().value(1), u"Ovaj registar nije poslat u GOO nema kod i ne moze se overiti!"_s);

    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);   // "Da", then the output cancelled
    runToPdf(u"IspisRegistraPriplodjavanja"_s, true);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIRKRAVE_KOD}"_s), QStringList{u"0"_s});
    EXPECT_EQ(messageTexts(), QStringList{u"Konacna vrezija registra, zelite li je automatski poslati i u GOO?"_s});

    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);   // "Da", to a PDF file
    runToPdf(u"IspisRegistraPriplodjavanja"_s);
    // Numbered, joined, not of a "BG" service, of the book and printed: R1 alone (R2's dam is
    // the pseudo-owner's, R3's service is "BG", R4 has no number, R5 is another book's, R7's
    // owner is unknown).
    EXPECT_EQ(rows(u"SELECT M_ID FROM {EIRKRAVE_KOD} ORDER BY REGBR"_s), QStringList{u"COW1"_s});
    EXPECT_EQ(rows(u"SELECT DISTINCT KOD_OZNAKA FROM {EIRKRAVE_KOD}"_s), QStringList{u"2025-01-05-101500"_s});
    EXPECT_EQ(rows(u"SELECT O_ID FROM {EIRKRAVE_KOD} WHERE REGBR = 37"_s), QStringList{u"BULLID1"_s});
    EXPECT_EQ(rows(u"SELECT NAZIVKNJIGE FROM {EIRKRAVE_KOD} WHERE REGBR = 37"_s), QStringList{u"Simentalac A"_s});
    // R7, printed without its owner, is told as not sent.
    EXPECT_EQ(messageTexts().value(1), u"Uspešno je poslan i eRegistar pod oznakom: 2025-01-05-101500\nNije poslato "
                                       "telenja: 1 (bez majke, vlasnika u registru, mesta ili službe u evidenciji)."_s);
    EXPECT_TRUE(QFileInfo(folder.filePath(u"register1.pdf"_s)).size() > 0);

    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);   // the same register again, in the same second
    runToPdf(u"IspisRegistraPriplodjavanja"_s);
    EXPECT_TRUE(messageTexts().value(1).startsWith(u"Uspešno je poslan i eRegistar pod oznakom: 2025-01-05-101501\n"_s));
    EXPECT_EQ(rows(u"SELECT KOD_OZNAKA FROM {EIRKRAVE_KOD} ORDER BY KOD_OZNAKA"_s),
              (QStringList{u"2025-01-05-101500"_s, u"2025-01-05-101501"_s}));
}

// The send's "Executing query..." bar has four steps and has gone three of
// them (before and after the transaction is begun, after the statement) by the
// time the rows are committed.
TEST_P(GovedaRegisterTest, TheSendWindowAdvancesThroughItsFourSteps)
{
    allowSending(1);
    ASSERT_TRUE(session->access<EIRKRAVE_KOD>().open());
    QStringList seen;
    cattle::setERegisterCountHookForTests([&seen]() -> data::Result {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<ui::ProcessWindow *>(w); p && p->isVisible())
                seen << p->windowTitle() + u' ' + QString::number(p->progress()) + u' ' + p->percentText();
        return {};
    });
    messages->setAnswer(1);   // "Da", to a PDF file
    runToPdf(u"IspisRegistraPriplodjavanja"_s);
    cattle::setERegisterCountHookForTests({});
    EXPECT_EQ(seen, QStringList{u"Executing query... 3 75% Completed"_s});
    EXPECT_EQ(rows(u"SELECT M_ID FROM {EIRKRAVE_KOD}"_s), QStringList{u"COW1"_s});
}

TEST_P(GovedaRegisterTest, TheExportByteForByte)
{
    const QString path = folder.filePath(u"register.txt"_s);
    common::RegisterExportRequest request{u"PSS Šabac"_s, u"Simentalac A"_s, core::dayNumber(2024, 1, 1),
                                          core::dayNumber(2024, 12, 31), QString()};
    request.book = u"A05"_s;
    request.registerOrder = true;
    ASSERT_TRUE(common::RegisterExport::write(*session, govedaRegister().tables, path, request));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 2 + 5 + 1) << bytes.constData();
    EXPECT_EQ(lines[0], core::encodeText(u"PSS Šabac\tSimentalac A\t01.01.2024-31.12.2024\r"_s, core::CodePage::Cp1250));
    // Register order: the unnumbered (its remark's TAB, CR and LF as blanks), then 1, 2, 5, 37.
    const QList<QByteArray> unnumbered = lines[2].split('\t');
    ASSERT_EQ(unnumbered.size(), 23);
    EXPECT_EQ(unnumbered[17], QByteArray("    0"));
    EXPECT_EQ(unnumbered[18], QByteArray("0000"));
    EXPECT_EQ(unnumbered[20], QByteArray("Prodato na  sajmu"));
    EXPECT_EQ(lines[6], core::encodeText(u"COW1\tT1\tHB7\tA\tCvetka\tSIMENTALAC\tOT1\tM1\tTM1\tHB1\t10/03/24\tN\tŽ\tCALF1\t\t07\t"
                                         "A05\t   37\t2024\tŽ\t\t123\tAna\r"_s,
                                         core::CodePage::Cp1250));
    for (const QByteArray &line : lines.mid(2, 5))
        EXPECT_EQ(line.split('\t').value(16), QByteArray("A05"));

    // A file that cannot be written is reported.
    EXPECT_FALSE(common::RegisterExport::write(*session, govedaRegister().tables,
                                               folder.filePath(u"no-such-folder/register.txt"_s), request));
}

} // namespace

namespace {

TEST_P(GovedaRegisterTest, TheProductionSheetAsText)
{
    // The pages' date and time in a fixed moment.
    core::FixedClock clock{QDateTime(QDate(2025, 1, 5), QTime(10, 15))};
    const core::ClockOverride fixed(clock);
    state->setSetting(u"TELEFONI"_s, u"015/123-456, 015/123-457, 015/123-458"_s);
    // The calf of R1 bears an identifier of the register's full 14 characters.
    data::Statement st(*session, u"UPDATE {Promene} SET DATUM_K = :k, NALAZ_K = '+', TBRT = 'T9', "
                                 u"ID_TELETA = 'RS123456789012' WHERE RECID = 'R1'"_s);
    st.bind(u"k"_s, core::dayNumber(2023, 7, 15));
    ASSERT_TRUE(st.exec());
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {Promene} SET NALAZ_K = '?' WHERE RECID = 'R4'"_s).exec());
    GRLA cow;
    cow.IDG = u"COW1"_s;
    cow.IME_GRLA = u"Cvetka"_s;
    cow.SH_VLASNIKA = u"0001"_s;
    // The header carries "logo.jpg" of the working folder, nothing where it has none.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Home
    {
        QString path = QDir::currentPath();
        ~Home() { QDir::setCurrent(path); }
    } home;
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const auto render = [&] {
        auto sheet = cattle::productionSheet(*session, productionSheetProfile(), productionSheetAnimal(cow));
        report::TextRenderer out;
        sheet->controller().setFixedOutput(&out);
        EXPECT_EQ(sheet->controller().run(sheet->request()), report::ReportOutcome::Completed);
        return out.text();
    };
    const QString bare = render();
    EXPECT_FALSE(bare.contains(u"[image"_s) || bare.contains(u"[drawing"_s)) << bare.toStdString();
    QImage logo(192, 144, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(u"logo.jpg"_s));
    auto sheet = cattle::productionSheet(*session, productionSheetProfile(), productionSheetAnimal(cow));
    report::TextRenderer text;
    sheet->controller().setFixedOutput(&text);
    ASSERT_EQ(sheet->controller().run(sheet->request()), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.text().section(u'\n', 2, 2).contains(u"[image 8.0,8.0 30.0x22.0]"_s)) << text.text().toStdString();
    const QStringList lines = text.text().split(u'\n');
    const auto lineOf = [&lines](const QString &day) {
        for (const QString &l : lines)
            if (l.contains(day))
                return l;
        return QString();
    };
    // R1: the check date stored, "poz"; R4: a finding "?" without a date,
    // "neg" and the calving date less 230 days; a calving without any check
    // shows that day too, and "neg".
    EXPECT_TRUE(lineOf(u"10/03/24"_s).contains(u"15/07/23"_s));
    EXPECT_TRUE(lineOf(u"10/03/24"_s).contains(u"poz"_s));
    EXPECT_TRUE(lineOf(u"10/03/24"_s).contains(u"T9"_s));
    EXPECT_TRUE(lineOf(u"10/03/24"_s).endsWith(u"| RS123456789012"_s)) << lineOf(u"10/03/24"_s).toStdString();
    const auto lessDays = [](qint32 day) { return core::Picture::cached(u"@d5"_s).format(day - 230); };
    EXPECT_TRUE(lineOf(u"01/06/24"_s).contains(lessDays(core::dayNumber(2024, 6, 1))));
    EXPECT_TRUE(lineOf(u"01/06/24"_s).contains(u"neg"_s));
    EXPECT_TRUE(lineOf(u"01/01/23"_s).contains(lessDays(core::dayNumber(2023, 1, 1))));
    EXPECT_TRUE(lineOf(u"01/01/23"_s).contains(u"neg"_s));
    EXPECT_LT(text.text().indexOf(u"01/01/23"_s), text.text().indexOf(u"10/03/24"_s));   // the oldest first
    EXPECT_TRUE(text.text().contains(u"Ana"_s));
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/production_sheet.txt"));
    const QString organisation = cattle::sheetOrganisationLine(
        {u"PSS Šabac"_s, u"Šabac"_s, u"Glavna 1"_s, u"015/123-456, 015/123-457, 015/123-458"_s});
    EXPECT_EQ(organisation.size(), 60);
    EXPECT_TRUE(text.text().contains(organisation));
    EXPECT_FALSE(text.text().contains(organisation + u","_s));

    // The ruled grid: 22 lines across.
    int across = 0;
    for (const report::Band &band : sheet->definition().bands)
        if (band.kind == report::BandKind::ReportFooter)
            for (const report::Item &item : band.items)
                across += item.kind == report::ItemKind::Line && item.line_.dy() == 0 ? 1 : 0;
    EXPECT_EQ(across, 22);
    EXPECT_EQ(cattle::sheetFinding(QString(), true), u"neg"_s);
}

// The owner's data cannot be read (the owners' table gone while open): the
// sheet fails, worded for the user, with or without calvings, and never
// prints as if the owner had no data.
TEST_P(GovedaRegisterTest, AProductionSheetWhoseOwnerCannotBeReadSaysSoAndPrintsNothing)
{
    ASSERT_TRUE(session->access<VLASNICI>().open());
    ASSERT_TRUE(data::Statement(*session, u"DROP TABLE {VLASNICI}"_s).exec());
    for (const char *id : {"COW1", "NO_CALVINGS"}) {
        SCOPED_TRACE(id);
        GRLA cow;
        cow.IDG = QString::fromLatin1(id);
        cow.SH_VLASNIKA = u"0001"_s;
        auto sheet = cattle::productionSheet(*session, productionSheetProfile(), productionSheetAnimal(cow));
        report::TextRenderer text;
        EXPECT_EQ(sheet->runTo(text), report::ReportOutcome::Failed);
        EXPECT_TRUE(sheet->controller().errorWorded());
        const QString told = sheet->controller().errorString();
        EXPECT_TRUE(told.startsWith(u"Podaci vlasnika grla (šifra 0001) nisu pročitani, pa proizvodni list nije "
                                    "prikazan, odštampan ni upisan u datoteku."_s))
            << told.toStdString();
        EXPECT_TRUE(told.section(u'\n', -1).contains(u" # "_s)) << told.toStdString();
    }
    session->access<VLASNICI>().close();
}

} // namespace

namespace {

// A send that fails leaves nothing behind and tells the engine's words (the
// driver's text and the engine's code).
TEST_P(GovedaRegisterTest, AFailedSendLeavesNoRow)
{
    ASSERT_TRUE(session->access<EIRKRAVE_KOD>().open());
    common::ereports::CentralReport broken = govedaRegister().eRegisterRow();
    broken.where += u" AND p.NO_SUCH_COLUMN = 1"_s;
    const cattle::ERegisterOutcome out = cattle::sendERegister(
        *session, broken, u"p.KNJIGA"_s, {u"PSS Šabac"_s, u"0812345"_s},
        {0, core::dayNumber(2024, 1, 1), core::dayNumber(2024, 12, 31)}, u"2025-01-05-101500"_s, u"A05"_s);
    EXPECT_FALSE(out.sent);
    EXPECT_TRUE(out.error.contains(u" # "_s)) << out.error.toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIRKRAVE_KOD}"_s), QStringList{u"0"_s});
    // The same row as it stands sends the book's two numbered, joined calvings.
    const cattle::ERegisterOutcome sent = cattle::sendERegister(
        *session, govedaRegister().eRegisterRow(), u"p.KNJIGA"_s, {u"PSS Šabac"_s, u"0812345"_s},
        {0, core::dayNumber(2024, 1, 1), core::dayNumber(2024, 12, 31)}, u"2025-01-05-101500"_s, u"A05"_s);
    EXPECT_TRUE(sent.sent) << sent.error.toStdString();
    EXPECT_EQ(sent.rows, 2);
}

// Goveda's own row tells the numbered calvings of the book its joins leave
// out: an owner nobody knows (R7), a dam not in the register, an owner whose
// place is not found; a "BG" service's calving (R3) stays home and does not
// count. A count that fails once the rows are sent is told apart with the
// engine's words, never taken for none left out, and the closing word warns;
// the rows stay.
TEST_P(GovedaRegisterTest, TheSendTellsTheCalvingsItsJoinsLeaveOut)
{
    ASSERT_TRUE(session->access<EIRKRAVE_KOD>().open());
    owner(u"0005"_s, u"Ceca"_s, u"NO_PLACE"_s);
    calving(u"R8"_s, u"NO_COW"_s, core::dayNumber(2024, 9, 1), u"A05"_s, 2024, 6);
    calving(u"R9"_s, u"COW1"_s, core::dayNumber(2024, 10, 1), u"A05"_s, 2024, 7,
            [](Promene &p) { p.SH_VLASNIKA = u"0005"_s; });
    const auto send = [&](const QString &code) {
        return cattle::sendERegister(*session, govedaRegister().eRegisterRow(), u"p.KNJIGA"_s,
                                     {u"PSS Šabac"_s, u"0812345"_s},
                                     {0, core::dayNumber(2024, 1, 1), core::dayNumber(2024, 12, 31)}, code, u"A05"_s);
    };
    const cattle::ERegisterOutcome counted = send(u"2025-01-05-101500"_s);
    ASSERT_TRUE(counted.sent) << counted.error.toStdString();
    EXPECT_EQ(counted.rows, 2);   // R1, R2
    EXPECT_EQ(counted.leftOut, 3) << counted.leftOutUncounted.toStdString();
    EXPECT_TRUE(counted.leftOutUncounted.isEmpty()) << counted.leftOutUncounted.toStdString();
    EXPECT_EQ(cattle::eRegisterClosingMessage(counted.code, true, counted.leftOut, counted.leftOutUncounted),
              u"Uspešno je poslan i eRegistar pod oznakom: 2025-01-05-101500\nNije poslato telenja: 3 (bez majke, "
              "vlasnika u registru, mesta ili službe u evidenciji)."_s);

    const data::Error broken(data::BackEndError, u"database disk image is malformed"_s, u"11"_s);
    cattle::setERegisterCountHookForTests([broken]() -> data::Result { return broken; });
    const cattle::ERegisterOutcome out = send(u"2025-01-05-101501"_s);
    cattle::setERegisterCountHookForTests({});
    ASSERT_TRUE(out.sent) << out.error.toStdString();
    EXPECT_EQ(out.rows, 2);
    EXPECT_EQ(out.leftOut, 0);
    EXPECT_EQ(out.leftOutUncounted, broken.engineWords());
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIRKRAVE_KOD} WHERE KOD_OZNAKA = '2025-01-05-101501'"_s), QStringList{u"2"_s});
    EXPECT_TRUE(cattle::eRegisterClosingWarns(out.code, true, out.leftOut, out.leftOutUncounted));
    const QString told = cattle::eRegisterClosingMessage(out.code, true, out.leftOut, out.leftOutUncounted);
    EXPECT_TRUE(told.startsWith(u"eRegistar je poslat u GOO pod oznakom: 2025-01-05-101501, ali nije prebrojano"_s));
    EXPECT_TRUE(told.endsWith(u"\ndatabase disk image is malformed # 11"_s)) << told.toStdString();
}

// The closing window names the period's two dates "OD" and "DO" beside
// their entries, and fits the screen.
TEST_P(GovedaRegisterTest, TheClosingWindowNamesThePeriodsDates)
{
    own(&registerRegisterWindows);
    open<ui::WindowController>(u"ZakljuciRegistar"_s, [&](ui::WindowController &w) {
        auto *from = w.widget()->findChild<QLineEdit *>(u"from"_s);
        auto *to = w.widget()->findChild<QLineEdit *>(u"to"_s);
        ASSERT_TRUE(from && to);
        const auto labelBefore = [&](QWidget *entry) {
            // The nearest label left of the entry on its row.
            const QLabel *nearest = nullptr;
            for (const QLabel *l : entry->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                if (l->isVisibleTo(w.widget()) && qAbs(l->geometry().center().y() - entry->geometry().center().y()) < 8
                    && l->geometry().right() <= entry->geometry().left()
                    && (!nearest || l->geometry().right() > nearest->geometry().right()))
                    nearest = l;
            return nearest ? nearest->text() : QString();
        };
        w.widget()->show();
        QApplication::processEvents();
        EXPECT_EQ(labelBefore(from), u"OD"_s);
        EXPECT_EQ(labelBefore(to), u"DO"_s);
        EXPECT_LE(w.widget()->window()->frameGeometry().width(), 1366);
        EXPECT_LE(w.widget()->window()->frameGeometry().height(), 768);
        if (qEnvironmentVariableIsSet("HERDBOOK_SHOTS"))
            w.widget()->window()->grab().save(qEnvironmentVariable("HERDBOOK_SHOTS") + u"/zakljuciregistar.png"_s);
        w.finish(ui::ResponseCode::Cancelled);
    });
}

// Choosing a book proposes the register's last number; a book whose own last
// number disagrees is pointed out, a book without numbered calvings is not.
TEST_P(GovedaRegisterTest, TheClosingWindowPointsOutABookThatDisagreesWithItsRegister)
{
    own(&registerRegisterWindows);
    book(u"Z01"_s, u"PROBNA - 01"_s);
    book(u"Z02"_s, u"PROBNA - 02"_s);
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Knjige} SET GODREG = 2024, REGBR = 3 WHERE KNJIGA = 'Z01'"_s));
    calving(u"N1"_s, u"COW"_s, core::dayNumber(2024, 2, 1), u"Z01"_s, 2024, 5);
    const struct
    {
        const char *book;
        const char *bookShown;   // the book's own last number
        const char *proposed;    // the register's, offered to number on from
        bool warned;
    } cases[] = {{"Z01", "2024|3", "2024|5", true}, {"Z02", "0000|", "|", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.book);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        open<ui::WindowController>(u"ZakljuciRegistar"_s, [&](ui::WindowController &w) {
            QWidget *page = w.widget();
            auto *entry = page->findChild<QLineEdit *>(u"book"_s);
            ASSERT_TRUE(entry);
            entry->setText(QString::fromLatin1(c.book));
            Q_EMIT entry->editingFinished();
            const auto text = [&](const char *name) {
                if (auto *l = page->findChild<QLabel *>(QString::fromLatin1(name)))
                    return l->text().trimmed();
                return page->findChild<QLineEdit *>(QString::fromLatin1(name))->text().trimmed();
            };
            EXPECT_EQ(text("bookYear") + u'|' + text("bookNumber"), QString::fromLatin1(c.bookShown));
            EXPECT_EQ(text("year") + u'|' + text("number"), QString::fromLatin1(c.proposed));
            EXPECT_EQ(!page->findChild<QLabel *>(u"warning"_s)->isHidden(), c.warned);
            EXPECT_EQ(messageTexts().contains(u"Proveri poslednji zakljuceni broj u podacima za izabranu knjigu!"_s),
                      c.warned)
                << messageTexts().join(u'|').toStdString();
            w.finish(ui::ResponseCode::Cancelled);
        });
    }
}

// The first tattoo number shows as the tattoo is written, five digits with
// leading zeros, in the window that gives tattoos and, after the run, in the
// one that clears them; a number typed without its zeros shows with them.
TEST_P(GovedaRegisterTest, TheFirstTattooNumberShowsWithItsLeadingZeros)
{
    own(&registerRegisterWindows);
    open<ui::WindowController>(u"SetDodelaTetovira"_s, [&](ui::WindowController &w) {
        auto *first = w.widget()->findChild<QLineEdit *>(u"first"_s);
        auto *ok = w.widget()->findChild<QPushButton *>(u"ok"_s);
        ASSERT_TRUE(first && ok);
        EXPECT_EQ(first->text(), u"00001"_s);
        first->selectAll();
        first->insert(u"7"_s);
        Q_EMIT first->editingFinished();
        EXPECT_EQ(first->text(), u"00007"_s);
        ok->click();
    });
    // The calvings of 2024 in date order, the dead calf (R4) left out.
    data::Statement st(*session, u"SELECT RECID, TBRT FROM {Promene} WHERE TBRT <> '' ORDER BY TBRT"_s);
    ASSERT_TRUE(st.exec());
    QStringList given;
    while (st.next())
        given << st.value(0).toString().trimmed() + u'|' + st.value(1).toString().trimmed();
    EXPECT_EQ(given, (QStringList{u"R2|00007"_s, u"R1|00008"_s, u"R3|00009"_s, u"R5|00010"_s, u"R7|00011"_s}));
    open<ui::WindowController>(u"ObrisiTetovireIzRegistra"_s, [&](ui::WindowController &w) {
        auto *first = w.widget()->findChild<QLineEdit *>(u"first"_s);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->text(), u"00012"_s);
        w.finish(ui::ResponseCode::Cancelled);
    });
}

} // namespace
