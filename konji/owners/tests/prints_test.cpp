// Rudiv's owner prints on every engine: the contract merged whole, the
// application form chosen by person and breed, the registers and the data
// sheet against their renderings, a list's query for one print only, and the
// inactive breeders of a period.

#include "ownersfixture.h"

#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"
#include "common/owners/inactivebreeders.h"
#include "common/owners/inactivebreederswindow.h"
#include "konji/owners/rudivownercontract.h"
#include "konji/owners/ownerlist.h"
#include "konji/owners/ownerprints.h"
#include "konji/owners/rudivofficialforms.h"
#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/METODE.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/RIZL.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/Ugovori.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "konji/frame/rudivprofile.h"
#include "reportgolden.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace rudiv_owners_test {

namespace {

using namespace rudiv;
using ui::RequestCode;
using ui::ResponseCode;

QByteArray rtfOf(const QString &text)
{
    QTextDocument doc;
    doc.setPlainText(text);
    return exchange::RtfWriter::write(&doc);
}

QString plainOf(const QByteArray &rtf)
{
    QTextDocument doc;
    exchange::RtfReader::read(rtf, &doc);
    return doc.toPlainText();
}

class RudivOwnerPrints : public OwnersFixture
{
protected:
    void SetUp() override
    {
        OwnersFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Ljubičevo"_s);
        state->setSetting(u"ADRESA"_s, u"Ergela 1"_s);
        state->setSetting(u"MESTO"_s, u"Požarevac"_s);
        state->setSetting(u"KADAR1"_s, u"Petar Perić"_s);
        exec(u"UPDATE {Sluzbe} SET ADRESA = 'Trg 3', MESTO = 'Požarevac', OLICE = 'Jovan Jović' WHERE SH_SLUZBE = 1"_s);
        exec(u"UPDATE {VLASNICI} SET ADRESA = 'Selo 7', JMBG = '0123456789012', BPG = '12345', TELEFON1 = '012111', "
             u"TELEFON2 = '064222', EMAIL = 'marko@example.rs', PIB = '100200300', LK = '123', SUP = 'PU Požarevac', "
             u"IMEOCA = 'Jovan', RACUN = '160-1-11', BANKA = 'Banka', BROJUGOVORA = '17/24', SH_UGOVORA = 'K1', "
             u"DATUMUGOVORA = :day, SHMETODE = 1 WHERE SH_VLASNIKA = '0007'"_s,
             {{u"day"_s, core::dayNumber(2024, 3, 5)}});
        // Owner 0007: three holdings, given out of order.
        for (const char *hid : {"RS0003", "RS0001", "RS0002"})
            ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
                h.SH_VLASNIKA = u"0007"_s;
                h.HID = QString::fromLatin1(hid);
                h.HIDADRESA = u"Salaš %1"_s.arg(QString::fromLatin1(hid).right(1));
                h.HIDMESTO = u"Kostolac"_s;
            }));
        ASSERT_TRUE(datatest::insertRow<METODE>(*session, [](METODE &m) {
            m.SHMETODE = 1;
            m.OPISMETODE = u"Čista rasa"_s;
        }));
    }

    void contractType(const QString &code, const QByteArray &text)
    {
        ASSERT_TRUE(datatest::insertRow<Ugovori>(*session, [&](Ugovori &u) {
            u.SH_UGOVORA = code;
            u.NAZIVUGOVORA = u"Odgajivački"_s;
            u.TEKSTUGOVORA = text;
        }));
    }

    VLASNICI owner(const QString &code)
    {
        VLASNICI &v = windows->record<VLASNICI>();
        v.SH_VLASNIKA = code;
        (void)windows->access<VLASNICI>().open();
        EXPECT_TRUE(windows->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
        return v;
    }
};

// Every placeholder is replaced wherever it stands, case distinguished, the
// longer before the one it begins; the personal number zero-filled to 13;
// the text survives the RTF round trip. No contract type: an empty document.
TEST_P(RudivOwnerPrints, ContractReplacesEveryPlaceholder)
{
    contractType(u"K1"_s, rtfOf(u"U.IME|U.ADRESA|U.MESTO|U.BPG|U.PIB|U.RACUN|U.SLUZBA|U.SADRESA|U.DIREKTOR|U.SMESTO|"
                                u"U.BROJ|U.JMBG|U.DATUM|U.JMBG|U.OOOMESTO|U.OOOADR|U.OOOZAST|U.OOO|u.ime|U.IME"_s));
    (void)owner(u"0007"_s);
    VLASNICI &v = windows->record<VLASNICI>();
    EXPECT_EQ(plainOf(mergeOwnerContract(*windows)),
              u"Petrović Marko Jovan|Selo 7|Kostolac|12345|100200300|160-1-11|RO Požarevac|Trg 3|Jovan Jović|Požarevac|"
              u"17/24|0123456789012|05.03.2024|0123456789012|Požarevac|Ergela 1|Petar Perić|OOO Ljubičevo|u.ime|"
              u"Petrović Marko Jovan"_s);
    v.JMBG = QString();
    EXPECT_TRUE(plainOf(mergeOwnerContract(*windows)).contains(u"|0000000000000|"_s));
    v.SH_UGOVORA = QString();
    EXPECT_TRUE(plainOf(mergeOwnerContract(*windows)).isEmpty());
}

// A contract type that cannot be read prints no empty contract: "&UGOVOR"
// tells what was not read, that nothing was printed, what to do, then the
// engine's words.
TEST_P(RudivOwnerPrints, AContractTypeThatCannotBeReadIsToldAndNothingPrinted)
{
    bool printed = false;
    registry.remove(u"IspisUgovora"_s);
    registry.add(u"IspisUgovora"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &) {
        printed = true;
        return ResponseCode::Completed;
    });
    contractType(u"K1"_s, rtfOf(u"U.IME"_s));
    ASSERT_TRUE(windows->access<Ugovori>().open());
    callWindow(u"BrowseVlasnici"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = asList(c);
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0007"_s));
        // With the register open, the contract types become a view whose
        // template the engine fails to compute.
        exec(u"DROP TABLE {Ugovori}"_s);
        exec(isPostgres() ? u"CREATE VIEW {Ugovori} AS SELECT CAST('K1' AS varchar(5)) AS SH_UGOVORA, "
                            "CAST('Odgajivački' AS varchar(30)) AS NAZIVUGOVORA, CAST(0 AS float8) AS CENA, "
                            "CAST(0 AS float8) AS OBELEZAVANJE, "
                            "convert_to(CAST(1 / (length(current_user) - length(current_user)) AS text), 'UTF8') "
                            "AS TEKSTUGOVORA"_s
                          : u"CREATE VIEW {Ugovori} AS SELECT 'K1' AS SH_UGOVORA, 'Odgajivački' AS NAZIVUGOVORA, "
                            "0.0 AS CENA, 0.0 AS OBELEZAVANJE, abs(-9223372036854775807 - 1) AS TEKSTUGOVORA"_s);
        w.runAction(u"contract"_s);
        EXPECT_TRUE(w.call().session->attachment<common::LetterQueue>().isEmpty());
    });
    EXPECT_FALSE(printed);
    // (The list's refresh afterwards may tell its own failure over the same view.)
    const QString said = u": Vrsta ugovora vlasnika nije pročitana, pa ugovor nije odštampan. Proverite vezu sa bazom i "
                         "pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s;
    const QStringList all = shown();
    const auto told = std::find_if(all.begin(), all.end(), [&](const QString &m) { return m.startsWith(said); });
    ASSERT_NE(told, all.end()) << all.join(u'\n').toStdString();
    EXPECT_GT(told->size(), said.size()) << "the engine's words follow";
}

// A contract of 70,000 characters is printed whole over its pages, and the
// list's "&UGOVOR" hands it to IspisUgovora.
TEST_P(RudivOwnerPrints, LongContractPrintsWhole)
{
    QString text;
    for (int i = 0; text.size() < 70000; ++i)
        text += u"Clan %1 ugovora sa U.IME vazi u celosti za obe ugovorne strane.\n"_s.arg(i, 5, 10, QLatin1Char('0'));
    contractType(u"K1"_s, rtfOf(text));
    QList<common::LetterDocument> printed;
    registry.remove(u"IspisUgovora"_s);
    registry.add(u"IspisUgovora"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &c) {
        printed = c.session->attachment<common::LetterQueue>().documents();
        return ResponseCode::Completed;
    });
    callWindow(u"BrowseVlasnici"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = asList(c);
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0007"_s));
        w.runAction(u"contract"_s);
        EXPECT_TRUE(w.call().session->attachment<common::LetterQueue>().isEmpty());
    });
    ASSERT_EQ(printed.size(), 1);
    common::LetterPrint print(u"IspisUgovora"_s, printed);
    report::TextRenderer rendered;
    print.controller().setFixedOutput(&rendered);
    ASSERT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
    const int lines = int(text.count(u'\n'));
    EXPECT_TRUE(rendered.text().contains(u"Clan 00000 ugovora sa Petrović Marko Jovan"_s));
    EXPECT_TRUE(rendered.text().contains(u"Clan %1 ugovora"_s.arg(lines - 1, 5, 10, QLatin1Char('0'))));
    EXPECT_GT(rendered.pageCount(), 5);
}

// The contract's text stands where the contract's page places it: 18.2 mm
// from the sheet's left edge and 17.7 mm from its top, as its PDF file shows.
TEST_P(RudivOwnerPrints, TheContractStandsInItsPlaceOnTheSheet)
{
    if (!report::testing::toolAvailable(u"pdftotext"_s))
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"IspisUgovora.pdf"_s);
    windows->attachment<common::LetterQueue>().add(rtfOf(u"Ugovor o odgajivanju"_s));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [file] {
        if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
            chooser->setPdfFileAsker([file](const QString &) { return file; });
            chooser->pdfButton()->setChecked(true);
            chooser->accept();
        }
    });
    answer.start(20);
    EXPECT_EQ(callWindow(u"IspisUgovora"_s, RequestCode::None), ResponseCode::Completed);
    answer.stop();
    windows->attachment<common::LetterQueue>().clear();
    ASSERT_TRUE(QFile::exists(file));
    const QString boxes = report::testing::runTool(u"pdftotext"_s, {u"-bbox"_s, file, u"-"_s});
    const QRegularExpressionMatch first =
        QRegularExpression(u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Ugovor</word>"_s).match(boxes);
    ASSERT_TRUE(first.hasMatch()) << boxes.toStdString();
    const double left = first.captured(1).toDouble() * 25.4 / 72, top = first.captured(2).toDouble() * 25.4 / 72;
    EXPECT_NEAR(left, 18.2, 0.3) << boxes.toStdString();
    EXPECT_NEAR(top, 17.7, 0.5) << boxes.toStdString();
}

// "IZBOR PRIJAVE" starts the form of the person and of the breed's show form
// code, read at OK: a typed breed, one picked for a missing one, and the
// breed it opened with.
TEST_P(RudivOwnerPrints, ApplicationChoiceStartsTheFormOfPersonAndBreed)
{
    QStringList started;
    for (const char *form : {"IspisPrijaveF", "IspisPrijaveP", "IspisPrijaveFL", "IspisPrijavePL"}) {
        registry.remove(QString::fromLatin1(form));
        registry.add(QString::fromLatin1(form), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&started, name = QString::fromLatin1(form)](const ui::ProcedureCall &) {
                         started << name;
                         return ResponseCode::Completed;
                     });
    }
    registry.remove(u"BrowseRase"_s);
    registry.add(u"BrowseRase"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &c) {
        c.session->record<RASE>().RASA = u"LIPICANER"_s;
        return ResponseCode::Completed;
    });
    const auto choose = [&](bool legal, const std::optional<QString> &breed) {
        return callWindow(u"IzborPrijave"_s, RequestCode::None, [&](ui::WindowController &c) {
            c.window()->findChild<QRadioButton *>(legal ? u"legal"_s : u"natural"_s)->setChecked(true);
            if (breed) {
                auto *entry = c.window()->findChild<QLineEdit *>(u"RASA"_s);
                entry->setText(*breed);
            }
            c.window()->findChild<QPushButton *>(u"ok"_s)->click();
        });
    };
    EXPECT_EQ(choose(false, u"nonius"_s), ResponseCode::Completed);
    EXPECT_EQ(choose(true, u"NONIUS"_s), ResponseCode::Completed);
    EXPECT_EQ(choose(true, u"Lipicaner"_s), ResponseCode::Completed);
    EXPECT_EQ(choose(false, u"ARAPSKI"_s), ResponseCode::Completed);   // missing: the pick gives LIPICANER
    EXPECT_EQ(state->period().breed, u"LIPICANER"_s);
    EXPECT_EQ(choose(false, std::nullopt), ResponseCode::Completed);   // untouched
    EXPECT_EQ(choose(false, QString()), ResponseCode::Completed);
    EXPECT_EQ(started, (QStringList{u"IspisPrijaveF"_s, u"IspisPrijaveP"_s, u"IspisPrijavePL"_s, u"IspisPrijaveFL"_s,
                                    u"IspisPrijaveFL"_s, u"IspisPrijaveF"_s}));

    // The breeds cannot be read: told (what to do, the engine's words), no picker and no form, which
    // could be the wrong one; the dialog stays open with the breed as typed.
    started.clear();
    answerMessages();
    ASSERT_TRUE(windows->access<RASE>().open());
    exec(u"ALTER TABLE {RASE} RENAME TO RASE_PRIJE"_s);
    QString kept;
    EXPECT_EQ(callWindow(u"IzborPrijave"_s, RequestCode::None, [&](ui::WindowController &c) {
                  c.window()->findChild<QLineEdit *>(u"RASA"_s)->setText(u"Lipicaner"_s);
                  c.window()->findChild<QPushButton *>(u"ok"_s)->click();
                  kept = c.window()->findChild<QLineEdit *>(u"RASA"_s)->text();
              }),
              ResponseCode::Cancelled);
    EXPECT_EQ(started, QStringList());
    EXPECT_EQ(kept, u"Lipicaner"_s);
    const QString said = u": Rasa nije pročitana iz šifarnika rasa, pa prijava nije odštampana. Proverite vezu sa bazom "
                         "i pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s;
    ASSERT_EQ(shown().size(), 1) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().first().startsWith(said)) << shown().first().toStdString();
    EXPECT_GT(shown().first().size(), said.size()) << "the engine's words follow";
}

// The registers: the program's active owners but 999, each with his first
// two holdings, "Ukupno:"; by name, by code and of one place; the data sheet
// with three holdings, its contract type and method.
TEST_P(RudivOwnerPrints, RegistersAndDataSheetAsRendered)
{
    expectPrint(*ownerRegisterPrint(*windows, OwnerRegister::ByName, QString()), u"register_by_name.txt"_s);
    expectPrint(*ownerRegisterPrint(*windows, OwnerRegister::ByCode, u"UPPER(MES:NAZIV) = 'KOSTOLAC'"_s),
                u"register_by_code_kostolac.txt"_s);
    expectPrint(*ownerRegisterPrint(*windows, OwnerRegister::OfPlace, QString(), u"30"_s), u"register_of_sombor.txt"_s);
    contractType(u"K1"_s, QByteArray());
    expectPrint(*ownerDataSheet(*windows, u"0007"_s), u"data_sheet_0007.txt"_s);
}

// A print that fails before its first page, telling `told`, then the engine's words.
void expectFailed(report::ViewReport &print, const QString &told)
{
    report::TextRenderer text;
    print.controller().setFixedOutput(&text);
    EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Failed);
    const QString error = print.controller().errorString();
    EXPECT_TRUE(error.startsWith(told)) << error.toStdString();
    EXPECT_GT(error.indexOf(u'\n'), 0) << "the engine's words follow";
    EXPECT_EQ(text.pageCount(), 0);
}

// Holdings that cannot be read stop the prints that show them, told, rather
// than print the owners as owners without a holding.
TEST_P(RudivOwnerPrints, HoldingsThatCannotBeReadPrintNothing)
{
    ASSERT_TRUE(windows->access<HIDOVI>().open());
    exec(u"ALTER TABLE {HIDOVI} RENAME TO HIDOVI_PRIJE"_s);
    const struct
    {
        const char *name;
        std::function<std::unique_ptr<report::ViewReport>()> print;
    } cases[] = {
        {"register", [&] { return ownerRegisterPrint(*windows, OwnerRegister::ByCode, QString()); }},
        {"data sheet", [&] { return ownerDataSheet(*windows, u"0007"_s); }},
        {"land request", [&] { return landRequestPrint(*windows, u"0007"_s, u"KONJI"_s); }},
    };
    const QString told = u"Gazdinstva (HID) vlasnika nisu pročitana, pa ispis nije napravljen"_s;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectFailed(*c.print(), told);
    }
    // Nor is the register of a place whose name cannot be read.
    ASSERT_TRUE(windows->access<MESTA>().open());
    exec(u"ALTER TABLE {MESTA} RENAME COLUMN NAZIV TO NAZIV_PRIJE"_s);
    expectFailed(*ownerRegisterPrint(*windows, OwnerRegister::OfPlace, QString(), u"30"_s),
                 u"Mesto nije pročitano, pa spisak vlasnika mesta nije napravljen."_s);
}


// The owner prints and the code lists' prints name no document of their own:
// their PDF file names the procedure as producer and subject and the program
// as creator, as the program's profile has it.
TEST_P(RudivOwnerPrints, PdfFilesNameTheirProcedure)
{
    if (!report::testing::toolAvailable(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo is not installed";
    reportui::setProcedureDocuments(rudiv::profile().reportDocumentsCreator);
    const auto restore = qScopeGuard([] { reportui::setProcedureDocuments(QString()); });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    (void)owner(u"0007"_s);
    ASSERT_TRUE(datatest::insertRow<RIZL>(*session, [](RIZL &r) {
        r.SH_RAZLOGA = u"01"_s;
        r.RAZLOG = u"Prodat"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<Asist>(*session, [](Asist &a) {
        a.SHASIST = 7;
        a.NAZIV = u"Perić Petar"_s;
    }));
    for (const char *procedure : {"IspisVlasnikaIme", "IspisVlasnikaSifra", "IspisVlasnikaMesto", "IspisPodatakaV",
                                  "IspisMesta", "IspisRIZL", "IspisAsist"}) {
        SCOPED_TRACE(procedure);
        const QString name = QString::fromLatin1(procedure);
        const QString file = dir.filePath(name + u".pdf"_s);
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [file] {
            if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
                chooser->setPdfFileAsker([file](const QString &) { return file; });
                chooser->pdfButton()->setChecked(true);
                chooser->accept();
            } else if (auto *order = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                       order && order->objectName() == u"selectOrder"_s) {
                order->accept();
            }
        });
        answer.start(20);
        // The code lists' prints ask for their order first.
        EXPECT_EQ(callWindow(name, RequestCode::None), ResponseCode::Completed);
        answer.stop();
        ASSERT_TRUE(QFile::exists(file));
        const QString info = report::testing::runTool(u"pdfinfo"_s, {file});
        for (const QString &line : {u"Producer: +"_s + name, u"Subject: +"_s + name, u"Creator: +Rudiv"_s})
            EXPECT_TRUE(info.contains(QRegularExpression(u"(^|\\n)"_s + line + u"\\s*(\\n|$)"_s)))
                << line.toStdString() << "\n"
                << info.toStdString();
    }
}

// A list's query reaches the print it starts and no later one.
TEST_P(RudivOwnerPrints, ListQueryServesOnePrint)
{
    QStringList queries;
    for (const char *print : {"IspisVlasnikaIme", "IspisVlasnikaSifra"}) {
        registry.remove(QString::fromLatin1(print));
        registry.add(QString::fromLatin1(print), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&queries](const ui::ProcedureCall &c) {
                         queries << c.handed.query;
                         return ResponseCode::Completed;
                     });
    }
    callWindow(u"BrowseVlasnici"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = asList(c);
        w.list()->setOrder(0);
        ASSERT_TRUE(w.setQuery(u"UPPER(MES:NAZIV) = 'SOMBOR'"_s));
        w.runAction(u"printName"_s);
        EXPECT_TRUE(uitest::handedToNextCall(w.call()).query.isEmpty());
    });
    callWindow(u"IspisVlasnikaSifra"_s, RequestCode::None);
    ASSERT_EQ(queries.size(), 2);
    EXPECT_TRUE(queries.at(0).contains(u"SOMBOR"_s)) << queries.at(0).toStdString();
    EXPECT_EQ(queries.at(1), QString());
}

// The inactive breeders: contracts ended on either end of the period are in,
// no date or the inactive flag alone are not, the day it ended centred; the
// print as rendered, each owner numbered by his code.
TEST_P(RudivOwnerPrints, InactiveBreedersOfThePeriod)
{
    registry.add(u"OdDoDatuma"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ResponseCode::Completed; });
    const qint32 from = core::dayNumber(2024, 1, 1);
    const qint32 to = core::dayNumber(2024, 6, 30);
    state->setPeriod(ui::Period{.from = from, .to = to, .reportDate = 0, .workingDate = core::dayNumber(2024, 7, 5),
                                .breed = {}, .regionalOffice = {}});
    for (auto [code, ended] : {std::pair{"0002", from}, std::pair{"0005", to}, std::pair{"0003", from - 1},
                               std::pair{"0006", to + 1}, std::pair{"0009", 0}})
        exec(u"UPDATE {VLASNICI} SET DATUMRASKIDA = :ended, RAZLOGRASKIDA = 'Prodao konje' WHERE SH_VLASNIKA = :code"_s,
             {{u"ended"_s, ended}, {u"code"_s, QString::fromLatin1(code)}});
    // 0004 and 0008 are inactive without a date.
    callWindow(u"BrowseNeaktivnihO"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<common::InactiveBreedersWindow &>(asList(c));
        EXPECT_EQ(column(w, 0), (QStringList{u"Vlasnik 0002"_s, u"Vlasnik 0005"_s}));
        EXPECT_EQ(w.count()->text(), u"2"_s);
        // The day the contract ended stands centred.
        ASSERT_GE(w.declaration().columns.size(), 4);
        EXPECT_EQ(w.declaration().columns.at(3).header, u"DATUM RASKIDA"_s);
        EXPECT_EQ(w.declaration().columns.at(3).alignment, Qt::AlignHCenter);
        EXPECT_TRUE(w.button(u"print"_s)->isEnabled());
        EXPECT_TRUE(w.sortHeader());   // a click on a column's heading sorts by it
    });
    // A period whose start lies after its end lists nobody, and "&ISPIS" is off.
    state->setPeriod(ui::Period{.from = to, .to = from, .reportDate = 0, .workingDate = 0, .breed = {}, .regionalOffice = {}});
    callWindow(u"BrowseNeaktivnihO"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<common::InactiveBreedersWindow &>(asList(c));
        EXPECT_EQ(w.count()->text(), u"0"_s);
        EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
    });
    state->setPeriod(ui::Period{.from = from, .to = to, .reportDate = 0, .workingDate = core::dayNumber(2024, 7, 5),
                                .breed = {}, .regionalOffice = {}});
    core::FixedClock clock(QDateTime(QDate(2024, 7, 5), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    const auto print = inactiveBreedersPrint(*windows, QString());
    expectPrint(*print, u"inactive_breeders.txt"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivOwnerPrints, HB_ENGINES);

} // namespace

} // namespace rudiv_owners_test
