// Goveda's breeders list on each engine: the counts per owner and breed, for
// every breed together ("SVE" in any letter case) or one breed; the list from
// the minimum with its totals and the prints with the list's query (rows below
// the minimum printed too); the XML file byte for byte with bulls counted, the
// age classes consecutive, the housing elements by word and one record per owner.

#include "platform/core/atomicfile.h"
#include "windowdriver.h"
#include "platform/ui/tests/support/codelistdriver.h"

#include "families/cattle/tests/breeders/cattlebreederslistrun.h"
#include "families/cattle/tests/breeders/cattlebreedersxml.h"
#include "families/cattle/breeders/breedersxml.h"
#include "goveda/breeders/breedersexport.h"
#include "goveda/breeders/govedabreederslist.h"
#include "goveda/breeders/breedersprints.h"
#include "goveda/breeders/breederprocedures.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/METODE.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"
#include "platform/ui/appstate.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using cattle::breeders::BreedCounts;

// Report day of the fixture and of the expected numbers; birth, calving and insemination dates are
// counted back from it.
constexpr qint32 kReport = 50000;

// Two active owners and an inactive one, with animals placed on the age limits. The same rows
// serve the list, the prints and the XML file, so a changed row moves expected values in all three
// and in the golden texts.
class GovedaBreedersTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The base may have skipped the test or failed; its early end does not end this function,
        // and the inserts below need the session.
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
            s.SH_SLUZBE = 1;
            s.NAZIV1 = u"ROO Kraljevo"_s;
        });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"00001"_s;
            m.NAZIV = u"Čačak"_s;
            m.OPSTINA = u"Čačak"_s;
            m.SH_SLUZBE = 1;
        });
        // The id is the breed's number in the XML file, where Angus is 252. "Nepoznata", used by
        // A9 below, is left out of this table on purpose, to have a breed without a number.
        const struct { const char *name; int id; } breeds[] = {{"Angus", 252}, {"Hereford", 310}, {"Buša", 7447}};
        for (const auto &b : breeds)
            datatest::insertRow<Rase>(*session, [&](Rase &r) {
                r.RASA = QString::fromUtf8(b.name);
                r.IDRASE = b.id;
            });
        // The name holds the characters that XML must escape. The way of keeping is in mixed case
        // and still has to be recognised as loose with a run.
        owner(u"0001"_s, u"Ana & <Đokić>"_s, u"Slobodno sa ispustima"_s, u"064111"_s, u"011222"_s);
        // No way of keeping is entered here: the list counts such an owner's animals as loose,
        // while the XML file puts them under "ostalo".
        owner(u"0002"_s, u"Bora"_s, QString(), u"064333"_s, QString());
        owner(u"0003"_s, u"Ceca"_s, u"VEZANO BEZ ISPUSTA"_s, QString(), QString(), 1);   // inactive
        // 0001: Angus in every class, a culled Hereford, a breed of no central number.
        animal(u"A1"_s, u"0001"_s, u"Angus"_s, 0, 2000, u"Ž"_s, u"H1"_s);
        // With JUNICA 0 this male stands among the cows in the list too: the Angus row shows two
        // cows, A1 with a herd-book number and A2 without one.
        animal(u"A2"_s, u"0001"_s, u"Angus"_s, 0, 2000, u"M"_s);            // a bull: 01 and 02
        animal(u"A3"_s, u"0001"_s, u"Angus"_s, 1, 183);                      // 06
        // One day younger than A3 and in no XML class, but the list sets no age limit and counts
        // it among the five Angus heifers.
        animal(u"A4"_s, u"0001"_s, u"Angus"_s, 1, 182);                      // none
        // The age limits compare strictly: exactly 365 or 730 days old is in no class.
        animal(u"A5"_s, u"0001"_s, u"Angus"_s, 1, 365, u"Ž"_s, u"H5"_s);     // none
        // Has a number in RB and none in HB, which makes it the one animal in the list's
        // register-only column.
        animal(u"A6"_s, u"0001"_s, u"Angus"_s, 1, 730, u"Ž"_s, QString(), u"R6"_s);   // none
        animal(u"A7"_s, u"0001"_s, u"Angus"_s, 1, 366);                      // 05 and, pregnant, 03
        // Culled, so owner 0001 gets no Hereford row at all, not even one of zeros.
        animal(u"A8"_s, u"0001"_s, u"Hereford"_s, 0, 2000, u"Ž"_s, QString(), QString(), u"I"_s);
        // This cow appears in the list and in the owner's total, but in no breed column of the XML
        // file.
        animal(u"A9"_s, u"0001"_s, u"Nepoznata"_s, 0, 2000);
        // The finding "+" makes A7 pregnant, so she is in two classes at once. The "-" of A5 must
        // not do the same.
        insemination(u"A7"_s, kReport - 40, u"+"_s);
        insemination(u"A5"_s, kReport - 40, u"-"_s);
        // Calves are kept in another table than the animals and enter only the XML classes. The
        // list's totals leave them out, which is why the Angus row stays at 7.
        calf(1, u"0001"_s, u"Angus"_s, u"Ž"_s, 182);                         // 07
        calf(2, u"0001"_s, u"Angus"_s, u"Ž"_s, 183);                         // none
        calf(3, u"0001"_s, u"Angus"_s, u"M"_s, 183);                         // none
        calf(4, u"0001"_s, u"Angus"_s, u"M"_s, 182);                         // 10
        calf(5, u"0001"_s, u"Angus"_s, u"M"_s, 365);                         // none
        calf(6, u"0001"_s, u"Angus"_s, u"M"_s, 100, u"M"_s);                 // dead: none
        // At 100 days this calf and the one before it would both fall in class 10 with calf 4.
        // Only the status and the mark keep them out.
        calf(7, u"0001"_s, u"Angus"_s, u"M"_s, 100, QString(), u"U"_s);      // gone: none
        // 0002: one Hereford cow; 0003 is inactive.
        animal(u"B1"_s, u"0002"_s, u"Hereford"_s, 0, 2000, u"Ž"_s, u"H9"_s);
        // Her owner is inactive, so this cow must appear in no list, total or file.
        animal(u"C1"_s, u"0003"_s, u"Angus"_s, 0, 2000);
    }

    // Adds an owner at the one place of the fixture, which leads on to the service's name. GOVEDA
    // is set for each owner, so inactivity is what sets 0003 apart.
    void owner(const QString &code, const QString &name, const QString &keeping, const QString &phone1,
               const QString &phone2, int inactive = 0)
    {
        datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = name;
            v.SH_MESTA = u"00001"_s;
            v.NACINDRZANJA = keeping;
            v.TELEFON1 = phone1;
            v.TELEFON2 = phone2;
            v.NEAKTIVAN = quint8(inactive);
            v.GOVEDA = 1;
        });
    }
    // Adds one animal; the age turns into a birth date, so 366 gives 50000 - 366 = 49634.
    // Herd-book number, register number and status are empty unless a case needs them.
    void animal(const QString &id, const QString &owner, const QString &breed, int heifer, int age,
                const QString &sex = u"Ž"_s, const QString &hb = QString(), const QString &rb = QString(),
                const QString &status = QString())
    {
        datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            g.TETOVIR_GR = id;
            g.SH_VLASNIKA = owner;
            g.RASA = breed;
            g.JUNICA = quint8(heifer);
            g.DATUM = kReport - age;
            g.POL = sex;
            g.HB = hb;
            g.RB = rb;
            g.STATUS = status;
        });
    }
    void insemination(const QString &id, qint32 day, const QString &finding)
    {
        datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
            o.IDG = id;
            o.DATUM_O = day;
            o.NALAZ = finding;
        });
    }
    // Adds a calf as a row of changes. Owner, breed and sex are written on the row itself, and
    // each calf has A1 as its mother whatever its number; the number must be unique because the
    // record key is made from it.
    void calf(int number, const QString &owner, const QString &breed, const QString &sex, int age,
              const QString &status = QString(), const QString &mark = QString())
    {
        datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = u"R%1"_s.arg(number);
            p.IDG = u"A1"_s;
            p.SH_VLASNIKA = owner;
            p.RASA = breed;
            p.POL = sex;
            p.DATUM_T = kReport - age;
            p.STATUS_T = status;
            p.OZNAKA = mark;
            p.ID_TELETA = u"T%1"_s.arg(number);
        });
    }
    // Reads the work table that fillBreedersList leaves behind, one text per row with "|" between
    // the columns. The order is fixed by owner and breed so that engines can be compared.
    QStringList counts()
    {
        return rows(u"SELECT SH_VLASNIKA, RASA, RBR, KSAHB, KBEZHB, JSAHB, JBEZHB, UKUPNO, HFKRAVA, SIMKRAVA, "
                    "BSKRAVA, BSJUNICA, SLOBODNO, VEZANO, UKGOVEDA, SARB, UKLAKTACIJA FROM {QSpisak} "
                    "ORDER BY SH_VLASNIKA, RASA"_s);
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaBreedersTest, HB_ENGINES);

TEST_P(GovedaBreedersTest, CountsPerOwnerAndBreedAllTogetherOrOneBreed)
{
    // Owner, breed, 1, cows with/without HB, heifers with/without HB, total,
    // 0, 0, cows, heifers, loose, tied, total, register-only, 0.
    ASSERT_TRUE(fillBreedersList(*session, kReport, QString()));
    EXPECT_EQ(counts(), (QStringList{u"0001|Angus|1|1|1|1|4|7|0|0|2|5|7|0|7|1|0"_s,
                                     u"0001|Nepoznata|1|0|1|0|0|1|0|0|1|0|1|0|1|0|0"_s,
                                     u"0002|Hereford|1|1|0|0|0|1|0|0|1|0|1|0|1|0|0"_s}));
    // The three spellings, one with a blank at the end, must give the same result. Owner 0001 then
    // has a single row with an empty breed: 7 Angus and 1 Nepoznata make 8.
    for (const char *all : {"SVE", "sve", "Sve "}) {
        ASSERT_TRUE(fillBreedersList(*session, kReport, QString::fromLatin1(all)));
        EXPECT_EQ(counts(), (QStringList{u"0001||1|1|2|1|4|8|0|0|3|5|8|0|8|1|0"_s,
                                         u"0002||1|1|0|0|0|1|0|0|1|0|1|0|1|0|0"_s}))
            << all;
    }
    // The blank at the end is ignored. Owner 0001 is missing because his only Hereford is culled.
    ASSERT_TRUE(fillBreedersList(*session, kReport, u"Hereford "_s));
    EXPECT_EQ(counts(), (QStringList{u"0002|Hereford|1|1|0|0|0|1|0|0|1|0|1|0|1|0|0"_s}));
    // Tied housing begins with "VEZ".
    ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET NACINDRZANJA = 'vezano' WHERE SH_VLASNIKA = '0002'"_s));
    // The work table keeps the result of the last filling, so the changed way of keeping shows
    // only after it is filled again.
    ASSERT_TRUE(fillBreedersList(*session, kReport, u"Hereford"_s));
    // The same cow has moved from the loose column to the tied one; before the change the row read
    // 1 and 0.
    EXPECT_EQ(rows(u"SELECT SLOBODNO, VEZANO FROM {QSpisak}"_s), (QStringList{u"0|1"_s}));
}

TEST_P(GovedaBreedersTest, ListFromTheMinimumPrintsAndWritesEveryRowWithTheQuery)
{
    // The list window and its calls share the session, so ownership passes from the unique pointer
    // to a shared one.
    const std::shared_ptr<data::Session> shared(newSession().release());
    // The shared run takes what is particular to this list as data. The totals read: 1 breeder,
    // cows with and without a herd-book number 1 and 1, heifers 1 and 4, 7 animals. They are sums
    // of the rows shown, while the file still holds both breeders.
    cattletest::expectBreedersListFromMinimum(shared, {
        .organisation = u"OOO Kraljevo"_s,
        .reportDay = kReport,
        .registerProcedures = &registerBreedersProcedures,
        .registered = {u"SpisakOdgajivaca"_s, u"ExportOdgajivaciXML"_s, u"SpisakOdgNovi"_s, u"OdgajivackiProgram"_s},
        .minimumOfTwo = [] { setBreedersMinimum(2); },
        .noMinimum = [] { setBreedersMinimum(0); },
        // Only 0001's Angus row reaches 2 animals.
        .rows = 1,
        .totals = u"Ukupno odgajivača: 1   1   1   1   4   7"_s,
        .alsoInList =
            [&shared](ui::ListWindow &w) {
                // The buttons as they stand: "UPIT" (no accelerator) after
                // "VIDI GRLA"; the pop-up menu holds the four actions alone.
                QStringList texts;
                // The names come in the order the buttons stand in the window, so the texts test
                // the layout as well as the wording. A name for which the window gives no button
                // is passed over.
                for (const QString &name : uitest::buttonsAsTheyStand(w.window()))
                    if (const QPushButton *b = w.button(name))
                        texts << b->text();
                EXPECT_EQ(texts.mid(0, 5), (QStringList{u"SPISAK"_s, u"VIDI GRLA"_s, u"UPIT"_s, u"ZA ODG. PROGRAM"_s,
                                                        u"&XML"_s}))
                    << texts.join(u'|').toStdString();
                EXPECT_FALSE(w.declaration().queryInMenu);
                // The prints read the list's work table: the rows below the minimum too.
                // The lines with the phones ("064111, 011222", the second only
                // when there), the programme with the breeding goal; both with
                // the sums and the organisation at the end.
                // The breeding goal is the first text of the owner's method.
                datatest::insertRow<METODE>(*shared, [](METODE &m) {
                    m.SHMETODE = 3;
                    m.OPISHF = u"Proizvodnja priplodnih junica za tov"_s;
                });
                // Only owner 0001 gets the method; the programme print must also manage an owner
                // who has none.
                ASSERT_TRUE(data::exec(*shared, u"UPDATE {VLASNICI} SET SHMETODE = 3 WHERE SH_VLASNIKA = '0001'"_s));
                const struct { BreedersPrint kind; const char *expected; } prints[] = {
                    {BreedersPrint::Lines, "/breeders_lines.txt"}, {BreedersPrint::Programme, "/breeders_programme.txt"}};
                for (const auto &p : prints) {
                    // An empty query means all rows of the work table, so Bora with one animal is
                    // printed although the list hides her row.
                    auto print = breedersPrint(*shared, p.kind, QString());
                    report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
                    EXPECT_EQ(print->runTo(text), report::ReportOutcome::Completed);
                    report::testing::expectMatchesGolden(text.text(),
                                                         QStringLiteral(HERDBOOK_TEST_DATA) + QString::fromLatin1(p.expected));
                }
                // With the list's query only the matching rows.
                auto print = breedersPrint(*shared, BreedersPrint::Lines, u"QSP:ukupno >= 2"_s);
                report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
                EXPECT_EQ(print->runTo(text), report::ReportOutcome::Completed);
                // Bora's row has 1 animal and fails the query. Ana is kept by her Angus row of 7,
                // though her Nepoznata row of 1 fails it too.
                EXPECT_FALSE(text.text().contains(u"Bora"_s));
                EXPECT_TRUE(text.text().contains(u"Ana"_s));
            },
        .xmlPath = &breedersXmlPath,
        .xmlBreeders = 2});
    EXPECT_TRUE(breedersXmlPath().endsWith(u"tov_spisak_odgajivaca.XML"_s));
}

// The first number comes with blanks at its end, which must go before the comma. A second number
// of blanks alone counts as missing and leaves no comma behind.
TEST(GovedaBreedersPhones, SecondOnlyWhenThere)
{
    EXPECT_EQ(phoneText(u"064111    "_s, u"011222"_s), u"064111, 011222"_s);
    EXPECT_EQ(phoneText(u"064111"_s, u"   "_s), u"064111"_s);
    EXPECT_EQ(phoneText(QString(), QString()), QString());
}

// "PODACI ZA PREGLED" opens where it was last left, at the size it was left with.
TEST(GovedaBreedersReviewDialog, OpensWhereItWasLeft)
{
    ui::AppState state;
    ui::ProcedureRegistry registry;
    registerBreedersProcedures(registry);
    // Opens the dialog and lets act work on it. The registry call returns only when the dialog
    // closes, so a timer started beforehand looks for the visible dialog from within the dialog's
    // own event loop.
    const auto open = [&](const std::function<void(QDialog &)> &act) {
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QDialog *>(top);
                    dialog && dialog->isVisible() && dialog->objectName() == u"UnosBrojaGrla"_s) {
                    // Stopped before acting, so that a later tick cannot run act a second time.
                    poll.stop();
                    act(*dialog);
                    // act may have closed the dialog, and the rest of the widget list is not to be
                    // touched after that.
                    return;
                }
        });
        poll.start();
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        return registry.call(u"UnosBrojaGrla"_s, ui::RequestCode::None, caller, nullptr);
    };
    const QRect left(60, 40, 500, 240);
    // The dialog is left with Cancel: its size and place have to be kept even when the entry is
    // refused.
    EXPECT_EQ(open([&](QDialog &d) {
                  d.resize(left.size());
                  d.move(left.topLeft());
                  d.findChild<QPushButton *>(u"cancel"_s)->click();
              }),
              ui::ResponseCode::Cancelled);
    // What was kept is in the ini settings under the dialog's name, here the width 500.
    EXPECT_EQ(ui::IniManager::instance().fetchInt(u"UnosBrojaGrla"_s, u"Width"_s), left.width());
    QSize opened;
    EXPECT_EQ(open([&](QDialog &d) {
                  // Read before the click, as the dialog opened and before anything changed it.
                  opened = d.size();
                  d.findChild<QPushButton *>(u"ok"_s)->click();
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(opened, left.size());
}

// "BROJ GRLA" refuses what is no whole number of animals, naming the field:
// the dialog stays open with the text as typed, and the least number the list
// shows stays as it was until a number that reads is confirmed.
TEST(GovedaBreedersReviewDialog, RefusesANumberOfAnimalsThatDoesNotRead)
{
    ui::AppState state;
    ui::ProcedureRegistry registry;
    registerBreedersProcedures(registry);
    ui::MessageRecorder messages;
    // A known value to start from, different from the 12 that is confirmed at the end.
    setBreedersMinimum(3);
    struct Case
    {
        const char *typed;
        const char *refusal;
    };
    // The first two texts fail on a character the field does not take, and the message names it.
    // 40000 is made of digits only and is refused all the same; its message is compared only by
    // its beginning, so it has no full text here.
    const Case cases[] = {
        {"1x", "BROJ GRLA: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"-5", "BROJ GRLA: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"40000", nullptr},
    };
    QStringList kept;
    bool stayedOpen = true;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(top);
                dialog && dialog->isVisible() && dialog->objectName() == u"UnosBrojaGrla"_s) {
                // The timer must not fire again while the cases below are being typed.
                poll.stop();
                auto *entry = dialog->findChild<QLineEdit *>(u"BROJGRLA"_s);
                // The three refusals follow one another in the same open dialog, so each also
                // shows that the one before left it usable.
                for (const Case &c : cases) {
                    entry->setText(QString::fromUtf8(c.typed));
                    dialog->findChild<QPushButton *>(u"ok"_s)->click();
                    // Once false it stays false, so a dialog that closed after any of the cases is
                    // noticed at the end.
                    stayedOpen = stayedOpen && dialog->isVisible();
                    kept << entry->text();
                }
                // A number that reads finally closes the dialog; without it the registry call
                // below would not return.
                entry->setText(u"12"_s);
                dialog->findChild<QPushButton *>(u"ok"_s)->click();
                return;
            }
    });
    poll.start();
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    EXPECT_EQ(registry.call(u"UnosBrojaGrla"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(kept, (QStringList{u"1x"_s, u"-5"_s, u"40000"_s}));
    // One message for each refused text and none for 12. The check is fatal because the elements
    // are taken by index below.
    ASSERT_EQ(messages.messages().size(), 3);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(messages.messages()[i].text, QString::fromUtf8(cases[i].refusal));
    EXPECT_TRUE(messages.messages()[2].text.startsWith(u"BROJ GRLA: „40000“"_s))
        << messages.messages()[2].text.toStdString();
    // The confirmed 12 has replaced the 3 set at the start.
    EXPECT_EQ(breedersMinimum(), 12);
}

// One record: the identity texts, the counts by key ("01-252") and the
// housing values 11 to 17 (17 is "ostalo") with the total.
QString breeder(int ordinal, const QStringList &identity, const QHash<QString, int> &counts,
                const QList<int> &housing, int total)
{
    // Breed elements in the order of the file. The numbers below run in parallel, so a breed added
    // to one must be added to the other at the same place.
    const QStringList breeds{u"hereford"_s, u"angus"_s,  u"sarole"_s,  u"limuzin"_s, u"blondakiten"_s, u"bplavo"_s,
                             u"tovsim"_s,   u"salers"_s, u"podolac"_s, u"busa"_s,    u"dbivo"_s};
    const int ids[] = {310, 252, 274, 343, 309, 315, 6442, 327, 241, 7447, 360};
    // The key joins the class, counted from 1 and written with two digits, and the breed's number:
    // k = 0 with b = 1 gives "01-252". A key that is not in the hash counts as 0, so a caller
    // lists only what is there.
    return cattletest::xmlBreeder(
        ordinal, identity, breeds,
        [&](int b, int k) { return counts.value(u"%1-%2"_s.arg(k + 1, 2, 10, QChar(u'0')).arg(ids[b])); }, housing, total);
}

TEST_P(GovedaBreedersTest, WritesTheXmlFileByteForByte)
{
    // Per breed: 0001 has two rows (Angus and a breed without a number), written once.
    ASSERT_TRUE(fillBreedersList(*session, kReport, QString()));
    cattle::breeders::StockCounts counts;
    // The classes are counted directly first, so a wrong count is told apart from a fault in
    // writing the file.
    ASSERT_TRUE(cattle::breeders::countStock(*session, breedersXmlProfile(), kReport, counts));
    //                 cows bulls pregnant 24 12-24 6-12 calves_f m12 m6-12 calves_m
    EXPECT_EQ(counts[u"0001"_s][252], (BreedCounts{2, 1, 1, 0, 1, 1, 1, 0, 0, 1}));
    QByteArray bytes;
    // The period runs from 49636 to 50000, which is 365 days with both ends included.
    ASSERT_TRUE(cattle::breeders::breedersXml(*session, breedersXmlProfile(),
                                              {u"OOO \"Kraljevo\""_s, kReport - 364, kReport}, bytes));
    // Classes 04, 08 and 09 are left out and so expected as 0. A2 stands in both 01 and 02, and A7
    // in both 03 and 05.
    const QHash<QString, int> angus{{u"01-252"_s, 2}, {u"02-252"_s, 1}, {u"03-252"_s, 1}, {u"05-252"_s, 1},
                                    {u"06-252"_s, 1}, {u"07-252"_s, 1}, {u"10-252"_s, 1}};
    // Owner 0001 has the total 8: 7 Angus and the cow of the breed without a number, who shows
    // nowhere else. The calves are not in it. The total stands under the first housing element for
    // 0001 and under the last for 0002, whose way of keeping is empty.
    const QString expected = cattletest::xmlBreedersFile(
        kReport - 364, kReport,
        breeder(1,
                  {u"ROO Kraljevo"_s, u"OOO &quot;Kraljevo&quot;"_s, u"BPG:"_s, u"HID:"_s, u"JMBG:"_s, u"MB:"_s,
                   u"PIB:"_s, u"Ana &amp; &lt;Đokić&gt;"_s, QString(), u"Čačak"_s, u"Čačak"_s, u"064111"_s,
                   u"011222"_s, QString()},
                  angus, {8, 0, 0, 0, 0, 0, 0}, 8)
        + breeder(2,
                  {u"ROO Kraljevo"_s, u"OOO &quot;Kraljevo&quot;"_s, u"BPG:"_s, u"HID:"_s, u"JMBG:"_s, u"MB:"_s,
                   u"PIB:"_s, u"Bora"_s, QString(), u"Čačak"_s, u"Čačak"_s, u"064333"_s, QString(), QString()},
                  {{u"01-310"_s, 1}}, {0, 0, 0, 0, 0, 0, 1}, 1));
    // The file is written in windows-1250, so the bytes must be decoded as such before letters
    // like Č and Đ can be compared.
    QStringDecoder decode("windows-1250");
    const QString got = decode(bytes);
    EXPECT_EQ(got, expected) << qPrintable(got);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tov_spisak_odgajivaca.XML"_s);
    // Saving must write the same bytes as were made in memory, with nothing added or converted on
    // the way to the disk.
    ASSERT_TRUE(cattle::breeders::saveBreedersXml(*session, breedersXmlProfile(),
                                                  {u"OOO \"Kraljevo\""_s, kReport - 364, kReport}, path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), bytes);
    // Closed so that the path can be written again below and the same QFile opened afresh for the
    // second reading.
    saved.close();
    cattletest::expectWellFormedXml(path);
    {
        // A disk that fills midway: the earlier file stays whole and the user is told why.
        const core::testing::WriteLimit full(100);
        // Writes to the path that already holds a good file, because the test is about what
        // becomes of that file. The limit ends with the block, before the file is read again.
        const data::Result failed = cattle::breeders::saveBreedersXml(*session, breedersXmlProfile(),
                                                                      {u"OOO \"Kraljevo\""_s, kReport - 364, kReport}, path);
        ASSERT_FALSE(failed);
        EXPECT_TRUE(failed.text().contains(u"nema dovoljno mesta"_s)) << failed.text().toStdString();
    }
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Equal to the first saving to the last byte: the failed one neither shortened nor replaced
    // it.
    EXPECT_EQ(saved.readAll(), bytes);
}

// Each housing element has its own bit, and the letter case of the text does not matter. "SLOBODNO
// I VEZANO SA ISPUSTIMA" holds the words of two elements, 0x01 and 0x08, and gives 0x09. An empty
// text gives 0 here; that such an owner's animals go under "ostalo" in the file is decided outside
// this function.
TEST(GovedaBreedersHousing, EveryElementWhoseWordsTheWayOfKeepingHolds)
{
    using cattle::breeders::housingKeys;
    const struct { const char *keeping; unsigned keys; } cases[] = {
        {"SLOBODNO SA ISPUSTIMA", 0x01}, {"slobodno bez ispusta", 0x02}, {"Slobodno pašnjački", 0x04},
        {"VEZANO SA ISPUSTIMA", 0x08},   {"VEZANO BEZ ISPUSTA", 0x10},   {"KOMBINOVANO", 0x20},
        {"OSTALO", 0x40},                {"", 0},                         {"Pašnjak", 0},
        // Several at once: each takes the total.
        {"SLOBODNO I VEZANO SA ISPUSTIMA", 0x09}};
    for (const auto &c : cases)
        EXPECT_EQ(housingKeys(QString::fromUtf8(c.keeping)), c.keys) << c.keeping;
}

} // namespace
