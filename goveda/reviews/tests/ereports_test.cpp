// Goveda's e-reports against a central database that already holds rows of
// another organisation bearing the sender's name, of an earlier period and of
// the sender's earlier send: each send replaces only the sender's rows of its
// period, in one transaction. Then the windows: no period, no window; a failed
// culled selection refuses "POŠALJI"; the send on "Da" lists what was sent.
// Last, the culled animals' list of a breed and office: its print numbered on
// from the last serial number, its marked send of every row but "BG" ones.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/reviews/ereports.h"
#include "common/frame/workingyear.h"
#include "goveda/reviews/reviewprocedures.h"
#include "families/cattle/tests/extracts/cattleframefixture.h"
#include "families/cattle/tests/reviews/ereportwindowcases.h"
#include "goveda/reviews/reviewprocedures.h"
#include "families/cattle/tests/reviews/ereportcentralrows.h"
#include "families/cattle/tests/reviews/ereportregisterrows.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/EIIZLUCEN.h"
#include "goveda_dict/tables/EIIZLUCEN_KOD.h"
#include "goveda_dict/tables/EIPERIODI.h"
#include "goveda_dict/tables/EIRKRAVE.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/RIZL.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/ZLaktac.h"

#include "common/ereports/centralsend.h"
#include "common/frame/perioddialogs.h"
#include "families/cattle/herdcounts/culledlist.h"
#include "families/cattle/herdcounts/culledprint.h"
#include "families/cattle/reviews/herdcountfills.h"
#include "platform/report/pagecheck.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDate>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>

#include <algorithm>

using namespace common::ereports;
using namespace cattle::ereports;

#include "families/cattle/tests/extracts/printedtext.h"
#include "reportgolden.h"

namespace {

const QString kName = QStringLiteral("PSS Mačva");
const QString kId = QStringLiteral("0812345");

class GovedaEReportsTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        office(1, "M1", "");
        office(2, "M2", "BG");
        place("P1", 1);
        place("P2", 2);
        place("P3", 7);   // its regional organisation is not in the list
        owner("0001", "Petrović Marko", "P1", "B1");
        owner("0002", "Jović Ana", "P1", "B2");
        owner("0003", "Beogradski Pera", "P2", "B3");
        owner("0004", "Bez službe", "P3", "B4");
        animal("RS1", "0001", [](goveda::GRLA &g) {
            g.IME_GRLA = QStringLiteral("Cvetka");
            g.DEOGME = QStringLiteral("A");
        });
        animal("RS2", "0003");
        animal("RS3", "0004");
    }

    void office(int code, const char *number, const char *mark)
    {
        datatest::insertRow<goveda::Sluzbe>(*session, [&](goveda::Sluzbe &s) {
            s.SH_SLUZBE = qint16(code);
            s.NAZIV1 = QStringLiteral("ROO %1").arg(code);
            s.MATBROJ = QString::fromLatin1(number);
            s.NS_BG = QString::fromLatin1(mark);
        });
    }
    void place(const char *code, int office)
    {
        datatest::insertRow<goveda::MESTA>(*session, [&](goveda::MESTA &m) {
            m.SH_MESTA = QString::fromLatin1(code);
            m.NAZIV = QStringLiteral("Mesto %1").arg(QString::fromLatin1(code));
            m.SH_SLUZBE = qint16(office);
        });
    }
    void owner(const char *code, const char *name, const char *place, const char *holding)
    {
        datatest::insertRow<goveda::VLASNICI>(*session, [&](goveda::VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(code);
            v.IME = QString::fromUtf8(name);
            v.SH_MESTA = QString::fromLatin1(place);
            v.BPG = QString::fromLatin1(holding);
        });
    }
    void animal(const char *id, const char *owner, const std::function<void(goveda::GRLA &)> &more = {})
    {
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = QString::fromLatin1(id);
            g.SH_VLASNIKA = QString::fromLatin1(owner);
            g.DATUM = core::dayNumber(2020, 3, 1);
            g.RASA = QStringLiteral("ANGUS");
            if (more)
                more(g);
        });
    }
    void calving(const char *id, qint32 day, int parity, const std::function<void(goveda::Promene &)> &more = {})
    {
        datatest::insertRow<goveda::Promene>(*session, [&](goveda::Promene &p) {
            p.IDG = QString::fromLatin1(id);
            p.DATUM_T = day;
            p.PARITET = qint16(parity);
            p.SH_VLASNIKA = QStringLiteral("0001");
            p.RECID = QStringLiteral("R%1").arg(++events, 6, 10, QLatin1Char('0'));
            if (more)
                more(p);
        });
    }
    void culled(const char *id, const char *owner, qint32 day, int reason)
    {
        animal(id, owner, [=](goveda::GRLA &g) {
            g.STATUS = QStringLiteral("I");
            g.DATIM_IZLUCENJA = day;
            g.SIFRA_RIZL = quint8(reason);
            g.NACINIZLUCENJA = QStringLiteral("Klanje");
        });
    }
    void definePeriod(const char *kind)
    {
        cattletest::insertEReportPeriod<goveda::EIPERIODI>(*session, QString::fromLatin1(kind), from, to);
    }

    Organisation sender() const { return {kName, kId}; }
    Period period() const { return {2025, from, to}; }

    // Another organisation under the same name, the sender's earlier period and its earlier send.
    template<class Row>
    void seedCentral(const std::function<void(Row &, int)> &key)
    {
        cattletest::seedCentralRows<Row>(
            *session, {{kName, QStringLiteral("0999999"), from}, {kName, kId, from - 365}, {kName, kId, from}}, from, to, key);
    }

    int events = 0;
    const qint32 from = core::dayNumber(2024, 10, 1);
    const qint32 to = core::dayNumber(2025, 9, 30);
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, GovedaEReportsTest, HB_ENGINES);

// Numbered calvings of the period with the calving's owner; a bull or book not
// in the lists leaves their columns without a value; "BG" and unnumbered ones stay home.
TEST_P(GovedaEReportsTest, RegisterSendsTheNumberedCalvingsOfThePeriod)
{
    seedCentral<goveda::EIRKRAVE>([](goveda::EIRKRAVE &r, int n) { r.ID_TELETA = QStringLiteral("OLD%1").arg(n); });
    cattletest::insertRegisterSireAndBook<goveda::BIKOVI, goveda::Knjige>(*session);
    auto registered = [](int number, const char *book, const char *sire) {
        return cattletest::registeredCalving<goveda::Promene>(number, book, sire, QStringLiteral("ŠAROLE"));
    };
    calving("RS1", from, 1, registered(5, "K1", "HB1"));
    calving("RS1", to, 2, registered(6, "K9", "HB9"));
    calving("RS1", from + 5, 3, registered(0, "K1", "HB1"));     // not numbered
    calving("RS1", to + 1, 4, registered(7, "K1", "HB1"));       // after the period
    calving("RS1", from - 1, 4, registered(8, "K1", "HB1"));     // before it
    calving("RS2", from + 9, 1, [](goveda::Promene &p) {         // a "BG" organisation's
        p.REGBR = 9;
        p.SH_VLASNIKA = QStringLiteral("0003");
    });
    calving("RS3", from + 9, 1, [](goveda::Promene &p) {         // a place without its organisation
        p.REGBR = 10;
        p.SH_VLASNIKA = QStringLiteral("0004");
    });

    for (int send = 0; send < 2; ++send) {
        const SendOutcome out = replacePeriod(*session, goveda::ereports::registerReport(), sender(), period());
        ASSERT_TRUE(out.sent) << out.message.toStdString();
        EXPECT_EQ(out.rows, 2);
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_TELETA, REGBR, M_ID, M_IME, ODGAJIVAC, BPG, O_HB, RASA,"
                                  " COALESCE(O_IME, 'NULL'), COALESCE(O_ID, 'NULL'), COALESCE(NAZIVKNJIGE, 'NULL'),"
                                  " COALESCE(KOD_OZNAKA, ''), DATUM_T, DATUM_VINTREL, IDROO, MDEOGME, NAZIVOOO"
                                  " FROM {EIRKRAVE} WHERE IDOOO = :id AND ODDATUMA = :f AND SUBSTR(ID_TELETA, 1, 1) = 'T'"
                                  " ORDER BY ID_TELETA"),
                   {{QStringLiteral("id"), kId}, {QStringLiteral("f"), from}}),
              (QStringList{QStringLiteral("T5|5|RS1|Cvetka|Jović Ana|B2|HB1|ŠAROLE|Bik|ID-HB1|Glavna knjiga||2024-10-01|%1|M1|A|%2")
                               .arg(from).arg(kName),
                           QStringLiteral("T6|6|RS1|Cvetka|Jović Ana|B2|HB9|ŠAROLE|NULL|NULL|NULL||2025-09-30|%1|M1|A|%2")
                               .arg(to).arg(kName)}));
    // The other organisation's and the earlier period's rows stay; the earlier send's is gone.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_TELETA, IDOOO FROM {EIRKRAVE} WHERE SUBSTR(ID_TELETA, 1, 3) = 'OLD'"
                                  " ORDER BY ID_TELETA")),
              (QStringList{QStringLiteral("OLD1|0999999"), QStringLiteral("OLD2|0812345")}));
}

// Culled on the first and on the last day, not a day outside; a reason code not
// in the list leaves the reason empty; an animal that never calved has no calving values.
TEST_P(GovedaEReportsTest, CulledAnimalsOfThePeriodWithTheirSums)
{
    datatest::insertRow<goveda::RIZL>(*session, [](goveda::RIZL &r) {
        r.SIFRA = 3;
        r.RAZLOG = QStringLiteral("Sterilitet");
    });
    culled("RS5", "0001", from, 3);
    culled("RS6", "0002", to, 9);           // reason not in the list, never calved
    culled("RS7", "0001", to + 1, 3);       // the day after
    culled("RS8", "0001", from - 1, 3);     // the day before
    culled("RS9", "0003", to, 3);           // a "BG" organisation
    calving("RS5", from - 300, 1, [](goveda::Promene &p) { p.STATUS_T = QStringLiteral("M"); });
    calving("RS5", from - 30, 2);
    datatest::insertRow<goveda::ZLaktac>(*session, [](goveda::ZLaktac &z) {
        z.IDG = QStringLiteral("RS5");
        z.RBR = 1;
        z.LIT = 3000;
        z.KGMM = 120;
        z.KGPRO = 100;
    });
    int filled = 0;
    ASSERT_TRUE(goveda::ereports::fillCulledWorkTable(*session, period(), &filled));
    EXPECT_EQ(filled, 3);
    seedCentral<goveda::EIIZLUCEN>([](goveda::EIIZLUCEN &r, int n) { r.ID = QStringLiteral("OLD%1").arg(n); });
    const SendOutcome out = replacePeriod(*session, goveda::ereports::culledReport(), sender(), period());
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.rows, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, GODINA, ODDO, DATUM_I, DATUM_IX, COALESCE(DATUM_T, -1), COALESCE(PARITET, -1),"
                                  " COALESCE(UBZL, -1), COALESCE(UZPM, -1), COALESCE(UZPT, -1), COALESCE(BZT, -1),"
                                  " COALESCE(BMRT, -1), COALESCE(RAZLOG, ''), NACIN, RASA, NAZIVVLASNIKA, IDVLASNIKA, IDROO"
                                  " FROM {EIIZLUCEN} WHERE SUBSTR(ID, 1, 2) = 'RS' ORDER BY ID")),
              (QStringList{QStringLiteral("RS5|2025|01.10.2024-30.09.2025|%1|2024-10-01|%2|2|1|3000|2|1|1|Sterilitet|Klanje|"
                                          "ANGUS|Petrović Marko|B1|M1")
                               .arg(from).arg(from - 30),
                           QStringLiteral("RS6|2025|01.10.2024-30.09.2025|%1|2025-09-30|-1|-1|-1|-1|-1|-1|-1||Klanje|"
                                          "ANGUS|Jović Ana|B2|M1")
                               .arg(to)}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID FROM {EIIZLUCEN} WHERE SUBSTR(ID, 1, 3) = 'OLD' ORDER BY ID")),
              (QStringList{QStringLiteral("OLD1"), QStringLiteral("OLD2")}));
}

// A failure at the delete, the insert or the commit leaves the central rows as they were.
TEST_P(GovedaEReportsTest, AFailedStepLeavesTheCentralRows)
{
    seedCentral<goveda::EIRKRAVE>([](goveda::EIRKRAVE &r, int n) { r.ID_TELETA = QStringLiteral("OLD%1").arg(n); });
    calving("RS1", from, 1, [](goveda::Promene &p) { p.REGBR = 1; });
    const QString all = QStringLiteral("SELECT ID_TELETA, IDOOO, ODDATUMA FROM {EIRKRAVE} ORDER BY ID_TELETA");
    const QStringList before = rows(all);
    for (const SendStep at : {SendStep::Deleted, SendStep::Inserted, SendStep::Committing}) {
        const SendOutcome out = replacePeriod(*session, goveda::ereports::registerReport(), sender(), period(), {},
                                              [&](SendStep s) -> data::Result {
                                                  if (s == at)
                                                      return data::Error(data::BackEndError, QStringLiteral("pad veze"));
                                                  return {};
                                              });
        EXPECT_FALSE(out.sent);
        EXPECT_TRUE(out.message.startsWith(u"Transaction Error - ")) << out.message.toStdString();
        EXPECT_EQ(rows(all), before);
    }
}

namespace {

class GovedaEReportWindowTest : public cattletest::FrameFixture<GovedaEReportsTest>
{
protected:
    void SetUp() override
    {
        GovedaEReportsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openFrame(QStringLiteral("Goveda"), {{QStringLiteral("NAZIVFIRME"), kName}, {QStringLiteral("MATICNIBROJ"), kId}},
                  std::nullopt, &goveda::registerReviewProcedures);
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, GovedaEReportWindowTest, HB_ENGINES);

TEST_P(GovedaEReportWindowTest, NoWindowWithoutThePeriodRow)
{
    cattletest::expectNoEReportWindowWithoutItsPeriod([this](const QString &name) { return start(name); },
                                                      {"EIIzlucena", "EIRegistri"});
}

// The culled animals are selected when the window opens; "Da" sends them under
// the organisation's number from Goveda's settings, and the list shows them.
TEST_P(GovedaEReportWindowTest, CulledWindowSendsItsSelection)
{
    definePeriod("Izlucena");
    culled("RS5", "0001", from, 3);
    culled("RS6", "0002", to, 3);
    ui::MessageRecorder messages(1);   // "Da"
    ui::ListWindow *w = start(QStringLiteral("EIIzlucena"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->widget()->window()->findChild<QLabel *>(QStringLiteral("period"))->text(),
              QStringLiteral("ZA PERIOD OD 01/10/2024 DO 30/09/2025"));
    EXPECT_EQ(w->list()->totalRows(), 0);
    QPushButton *send = w->button(QStringLiteral("send"));
    ASSERT_TRUE(send);
    EXPECT_EQ(send->text(), QStringLiteral("POŠALJI"));
    send->click();
    QApplication::processEvents();
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().first().text, QStringLiteral("Slanje svih izlucenih grla u GOO?"));
    EXPECT_EQ(w->list()->totalRows(), 2);
    // The window with its sixteen columns fits the screen.
    const QImage shot = w->window()->grab().toImage();
    EXPECT_LE(shot.width(), 1366);
    EXPECT_LE(shot.height(), 768);
    EXPECT_EQ(w->list()->current()->texts.value(3), QStringLiteral("1675"));   // the age at culling in days
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, IDOOO, NAZIVOOO FROM {EIIZLUCEN} ORDER BY ID")),
              (QStringList{QStringLiteral("RS5|%1|%2").arg(kId, kName), QStringLiteral("RS6|%1|%2").arg(kId, kName)}));
}

// A period sent before the organisation's number was set, then sent again
// under it: the rows of the empty number are the organisation's once the user
// says so and are replaced, where before the send failed on the central key.
// A number the user disowns ("Ne") stops the send before anything is written:
// sent beside those rows, the same calving would stand twice (or the central
// key would refuse it with the driver's raw text). Owned, they are replaced.
// "POSLATO:" writes the sending day with dashes.
TEST_P(GovedaEReportWindowTest, ResendReplacesTheRowsOfAnEarlierNumberTheUserOwns)
{
    definePeriod("REG");
    calving("RS1", from, 1, [](goveda::Promene &p) {
        p.REGBR = 5;
        p.KNJIGA = QStringLiteral("K1");
        p.ID_TELETA = QStringLiteral("T5");
    });
    const SendOutcome before = replacePeriod(*session, goveda::ereports::registerReport(), {kName, QString()}, period());
    ASSERT_TRUE(before.sent) << before.message.toStdString();
    datatest::insertRow<goveda::EIRKRAVE>(*session, [&](goveda::EIRKRAVE &r) {
        r.NAZIVOOO = kName;
        r.IDOOO = QStringLiteral("0999999");
        r.ODDATUMA = from;
        r.DODATUMA = to;
        r.ID_TELETA = QStringLiteral("DRUGA");
    });
    const QString all = QStringLiteral("SELECT ID_TELETA, COALESCE(IDOOO, '') FROM {EIRKRAVE} ORDER BY ID_TELETA");
    const QStringList sentBefore = rows(all);
    ASSERT_EQ(sentBefore, (QStringList{QStringLiteral("DRUGA|0999999"), QStringLiteral("T5|")}));
    const QString question = QStringLiteral("U GOO za ovaj period postoje slogovi pod nazivom \"%1\" poslati %2.\n"
                                            "Da li su to ranija slanja ove organizacije? Ako jesu, zamenjuju se novim.");
    const QStringList questions{QStringLiteral("Slanje svih registara telenja u GOO?"),
                                question.arg(kName, QStringLiteral("bez matičnog broja")),
                                question.arg(kName, QStringLiteral("pod matičnim brojem 0999999"))};
    QStringList asked;
    bool ownAll = false;
    ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
        asked << m.text;
        return !ownAll && m.text.contains(QStringLiteral("0999999")) ? 2 : 1;
    });
    ui::ListWindow *w = start(QStringLiteral("EIRegistri"));
    ASSERT_TRUE(w);
    w->button(QStringLiteral("send"))->click();
    QApplication::processEvents();
    ASSERT_EQ(asked.size(), 4) << asked.join(u'\n').toStdString();
    EXPECT_EQ(asked.mid(0, 3), questions);
    EXPECT_TRUE(asked.last().startsWith(QStringLiteral("Izveštaj nije poslat: ")));
    EXPECT_TRUE(asked.last().contains(QStringLiteral("pod matičnim brojem 0999999")));
    EXPECT_FALSE(asked.last().contains(QStringLiteral("Transaction Error")));
    EXPECT_EQ(rows(all), sentBefore);

    asked.clear();
    ownAll = true;
    w->button(QStringLiteral("send"))->click();
    QApplication::processEvents();
    ui::MessageBox::setResponder({});
    EXPECT_EQ(asked, questions);
    EXPECT_EQ(rows(all), (QStringList{QStringLiteral("T5|%1").arg(kId)}));
    ASSERT_EQ(w->list()->totalRows(), 1);
    const QLabel *status = w->widget()->window()->findChild<QLabel *>(QStringLiteral("status"));
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("POSLATO: ") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))))
        << status->text().toStdString();
}

// A culled cow whose owner has no place is not sent (the send needs the
// place's regional organisation): after the send the user hears how many
// were left out and why, here one of two.
TEST_P(GovedaEReportWindowTest, CulledSendTellsTheCowsItLeftOut)
{
    definePeriod("Izlucena");
    owner("0005", "Bez mesta", "", "B5");
    culled("RS5", "0001", from, 3);
    culled("RS7", "0005", from + 10, 3);
    culled("RS8", "0003", from + 20, 3);   // "BG": stays home on purpose, not counted
    QStringList asked;
    ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
        asked << m.text;
        return 1;
    });
    ui::ListWindow *w = start(QStringLiteral("EIIzlucena"));
    ASSERT_TRUE(w);
    w->button(QStringLiteral("send"))->click();
    QApplication::processEvents();
    ui::MessageBox::setResponder({});
    EXPECT_EQ(rows(QStringLiteral("SELECT ID FROM {EIIZLUCEN} ORDER BY ID")), QStringList{QStringLiteral("RS5")});
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Slanje svih izlucenih grla u GOO?"),
                                  QStringLiteral("Izostavljeno slogova: 1 (bez vlasnika, mesta, službe, rase, oca ili majke).")}));
}

// A period another window left in the shared state.
static ui::Period leftByAnotherWindow(ui::AppState &state)
{
    ui::Period other = state.period();
    other.from = core::dayNumber(2026, 1, 1);
    other.to = core::dayNumber(2026, 3, 31);
    state.setPeriod(other);
    return other;
}

// Opening the culled animals' window sets the shared period to the working
// year's production year, whatever another window left there.
TEST_P(GovedaEReportWindowTest, CulledWindowSetsTheWorkingYearsPeriod)
{
    definePeriod("Izlucena");
    state->setSetting(QStringLiteral("GODINA"), QStringLiteral("2024"));
    leftByAnotherWindow(*state);
    ui::MessageRecorder messages(2);
    ASSERT_TRUE(start(QStringLiteral("EIIzlucena")));
    EXPECT_EQ(state->period().from, core::dayNumber(2023, 10, 1));
    EXPECT_EQ(state->period().to, core::dayNumber(2024, 9, 30));
}

// A working year left empty is the current one; one mistyped is told, with the
// row to mend, and the period stays as another window left it.
TEST_P(GovedaEReportWindowTest, CulledWindowWithoutAWorkingYear)
{
    definePeriod("Izlucena");
    const int today = core::yearOf(state->today());
    const struct
    {
        const char *setting;
        int year;   // 0: the period stays
    } cases[] = {{"", today}, {"2O25", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        state->setSetting(QStringLiteral("GODINA"), QString::fromLatin1(c.setting));
        const ui::Period other = leftByAnotherWindow(*state);
        ui::MessageRecorder messages(2);
        ASSERT_TRUE(start(QStringLiteral("EIIzlucena")));
        EXPECT_EQ(state->period().from, c.year ? core::dayNumber(c.year - 1, 10, 1) : other.from);
        EXPECT_EQ(state->period().to, c.year ? core::dayNumber(c.year, 9, 30) : other.to);
        const QString refusal = common::workingYearRefusal(QString::fromLatin1(c.setting));
        EXPECT_EQ(std::count_if(messages.messages().cbegin(), messages.messages().cend(),
                                [&](const ui::MessageRequest &m) { return m.text == refusal; }),
                  c.year ? 0 : 1);
    }
}

// A selection that fails is shown; the window opens and refuses to send.
TEST_P(GovedaEReportWindowTest, CulledSendIsRefusedAfterAFailedSelection)
{
    definePeriod("Izlucena");
    seedCentral<goveda::EIIZLUCEN>([](goveda::EIIZLUCEN &r, int n) { r.ID = QStringLiteral("OLD%1").arg(n); });
    cattletest::expectCulledSendRefusedAfterAFailedFill(
        [this](const QString &name) { return start(name); }, [this](const QString &sql) { exec(sql); },
        [this] { return rows(QStringLiteral("SELECT ID FROM {EIIZLUCEN} ORDER BY ID")); });
}

namespace {

// SpisakIzlucenih with the period dialog and the copies dialog answered by
// the test; the print goes to text.
class GovedaCulledListTest : public GovedaEReportWindowTest
{
protected:
    void SetUp() override
    {
        GovedaEReportWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *name : {"UnosPeriodaIns", "IzborBrojaKopija"})
            registry.remove(QString::fromLatin1(name));
        registry.add(QStringLiteral("UnosPeriodaIns"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &) {
                         ui::Period p = ui::AppState::instance().period();
                         p.from = from;
                         p.to = to;
                         p.breed = QStringLiteral("ANGUS");
                         p.regionalOffice = QString::number(office);
                         ui::AppState::instance().setPeriod(p);
                         common::setLastSerialNumber(17);
                         return ui::ResponseCode::Completed;
                     });
        registry.add(QStringLiteral("IzborBrojaKopija"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &) { return copies; });
        cattle::herdcounts::setCulledPrintOutput(&text);
        ASSERT_TRUE(session->access<goveda::EIIZLUCEN_KOD>().open());
        culled("RS5", "0001", from, 3);           // the first day
        culled("RS6", "0002", to, 4);             // the last day
        culled("RS7", "0001", to + 1, 4);         // a day outside
        culled("RS8", "0003", from + 3, 4);       // a "BG" office's
        animal("RS9", "0001", [this](goveda::GRLA &g) {   // another breed
            g.STATUS = QStringLiteral("I");
            g.DATIM_IZLUCENJA = from + 5;
            g.RASA = QStringLiteral("ŠAROLE");
        });
        calving("RS5", from - 400, 1);
        calving("RS5", from - 30, 2, [](goveda::Promene &p) { p.STATUS_T = QStringLiteral("M"); });
    }
    void TearDown() override
    {
        cattle::herdcounts::setCulledPrintOutput(nullptr);
        GovedaEReportWindowTest::TearDown();
    }

    int office = 1;
    ui::ResponseCode copies = ui::ResponseCode::Completed;
    // Every printed page is looked at as a reader would: a value running
    // into its neighbour fails the test.
    cattletest::CheckedText text;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, GovedaCulledListTest, HB_ENGINES);

// The period in the culled list's heading reads "ЗА ПЕРИОД ОД 01.10.2024 ДО
// 30.09.2025": each text ends a blank (at least a millimetre) before the next
// begins, the label before its date too.
TEST(GovedaCulledPrint, ThePeriodsLabelsAndDatesStandApart)
{
    const report::ReportDefinition def = cattle::herdcounts::culledPrintDefinition(cattle::culledPrintLayout());
    const report::Band *header = nullptr;
    for (const report::Band &b : def.bands)
        if (b.kind == report::BandKind::PageHeader)
            header = &b;
    ASSERT_TRUE(header);
    // The heading's line of the period, left to right, each with what it prints at its longest.
    QList<std::pair<const report::Item *, QString>> line;
    for (const report::Item &i : header->items) {
        if (i.textOrField == QStringLiteral("ЗА ПЕРИОД ОД") || i.textOrField == QStringLiteral("ДО"))
            line.append({&i, i.textOrField});
        else if (i.textOrField == QStringLiteral("ODDATUMA") || i.textOrField == QStringLiteral("DODATUMA"))
            line.append({&i, QStringLiteral("30.09.2025")});
    }
    ASSERT_EQ(line.size(), 4);
    std::sort(line.begin(), line.end(), [](const auto &a, const auto &b) { return a.first->rect.x() < b.first->rect.x(); });
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const double end = line[i].first->rect.x() + report::textWidthMm(line[i].second, line[i].first->font_);
        EXPECT_LE(end + 1, line[i + 1].first->rect.x())
            << line[i].second.toStdString() << " runs up to " << line[i + 1].second.toStdString();
    }
}

TEST_P(GovedaCulledListTest, PrintNumbersOnAndTheSendTakesEveryRowButBGOnes)
{
    definePeriod("Izlucena");
    ui::ListWindow *w = start(QStringLiteral("SpisakIzlucenih"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->list()->rowCount(), 2);
    EXPECT_EQ(w->widget()->window()->findChild<QLabel *>(QStringLiteral("count"))->text(), QStringLiteral("Ukupno grla: 2"));
    EXPECT_EQ(w->widget()->window()->findChild<QLabel *>(QStringLiteral("period"))->text(),
              QStringLiteral("ZA PERIOD OD 01.10.2024 DO 30.09.2025     RASE ANGUS"));
    EXPECT_EQ(w->list()->row(0)->texts.value(1).trimmed(), QStringLiteral("RS5"));
    const QImage shot = w->window()->grab().toImage();
    EXPECT_LE(shot.width(), 1366);
    EXPECT_LE(shot.height(), 768);
    // A query narrows the print to RS6; the send takes both rows.
    w->list()->setQuery(data::FilterExpression::parse(QStringLiteral("SPE:IDG = 'RS6'"), w->list()->scope()));
    ui::MessageRecorder messages(1);   // "Da"
    w->button(QStringLiteral("print"))->click();
    QApplication::processEvents();
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().first().caption, QStringLiteral("eIzlucena"));
    const QStringList sent = rows(QStringLiteral("SELECT ID, IDOOO, COALESCE(UZPT, 0), COALESCE(BZT, 0),"
                                                  " COALESCE(BMRT, 0), KOD_OZNAKA FROM {EIIZLUCEN_KOD} ORDER BY ID"));
    ASSERT_EQ(sent.size(), 2) << sent.join(u';').toStdString();
    const QString mark = sent.first().section(QLatin1Char('|'), 5);
    EXPECT_EQ(sent, (QStringList{QStringLiteral("RS5|%1|2|1|1|%2").arg(kId, mark), QStringLiteral("RS6|%1|0|0|0|%2").arg(kId, mark)}))
        << sent.join(u';').toStdString();
    const QString out = text.text();
    EXPECT_TRUE(out.contains(QStringLiteral("СПИСАК ИЗЛУЧЕНИХ ГРЛА РАСЕ"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("| 18 | RS6"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("RS5")));
    EXPECT_TRUE(out.contains(mark)) << out.toStdString();
    // The whole print, the send's mark (made of the moment of the send) aside.
    report::testing::expectMatchesGolden(QString(out).replace(mark, QStringLiteral("<mark>")),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/culled.txt"));
}

TEST_P(GovedaCulledListTest, NoSendOnNoOrWithoutCopies)
{
    definePeriod("Izlucena");
    ui::ListWindow *w = start(QStringLiteral("SpisakIzlucenih"));
    ASSERT_TRUE(w);
    {
        ui::MessageRecorder messages(2);   // "Ne"
        w->button(QStringLiteral("print"))->click();
        QApplication::processEvents();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIIZLUCEN_KOD}")), QStringList{"0"});
    EXPECT_TRUE(text.text().contains(QStringLiteral("| 18 | RS5"))) << text.text().toStdString();
    copies = ui::ResponseCode::Cancelled;
    ui::MessageRecorder messages(1);
    w->button(QStringLiteral("print"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIIZLUCEN_KOD}")), QStringList{"0"});
}

// The list refuses a profile that leaves a role empty only in a log: Goveda's
// names every role, over tables its dictionary holds.
TEST(GovedaCulledListProfile, NamesEveryRoleTheListNeeds)
{
    EXPECT_EQ(cattle::herdcounts::missingCulledListRole(goveda::ereports::culledListProfile(), goveda::dictionary()),
              QString());
}

// Two sends within one second: the second keeps a mark of its own.
TEST_P(GovedaCulledListTest, TwoSendsInOneSecondGetTwoMarks)
{
    office = 1;
    cattle::ereports::CulledSelection selection = goveda::ereports::culledSelection();
    selection.breed = QStringLiteral("ANGUS");
    selection.office = 1;
    selection.lactations = false;
    ASSERT_TRUE(fillCulledWorkTable(*session, selection, period()));
    const data::TableDef &central = goveda::EIIZLUCEN_KOD::def();
    const QString mark = cattle::herdcounts::culledMark(from, 3600001);
    EXPECT_EQ(mark, QStringLiteral("2024-10-01-100000"));
    const auto first = cattle::herdcounts::sendCulledList(*session, selection.tables, central, sender(), period(), mark);
    const auto second = cattle::herdcounts::sendCulledList(*session, selection.tables, central, sender(), period(), mark);
    ASSERT_TRUE(first.sent && second.sent) << first.message.toStdString() << second.message.toStdString();
    EXPECT_EQ(first.mark, mark);
    EXPECT_EQ(second.mark, mark + QStringLiteral("-2"));
    EXPECT_EQ(rows(QStringLiteral("SELECT KOD_OZNAKA, COUNT(*) FROM {EIIZLUCEN_KOD} GROUP BY KOD_OZNAKA ORDER BY KOD_OZNAKA")),
              (QStringList{mark + QStringLiteral("|2"), mark + QStringLiteral("-2|2")}));
}

// Goveda's identifiers run to 14 characters: the list and the print show them
// whole, beside a herd-book number of 10 and its part, none running into another.
TEST_P(GovedaCulledListTest, AFourteenCharacterIdentifierIsListedAndPrintedWhole)
{
    const char *id = "RS123456789012";
    culled(id, "0001", from + 1, 4);
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {GRLA} SET HB = '1234567890', DEOGME = 'A' WHERE IDG = '%1'")
                                              .arg(QLatin1String(id)))
                    .exec());
    ui::ListWindow *w = start(QStringLiteral("SpisakIzlucenih"));
    ASSERT_TRUE(w);
    QStringList listed;
    for (int r = 0; r < w->list()->rowCount(); ++r)
        listed << w->list()->row(r)->texts.value(1).trimmed();
    EXPECT_TRUE(listed.contains(QString::fromLatin1(id))) << listed.join(u',').toStdString();
    ui::MessageRecorder messages(2);   // "Ne": printed, not sent
    w->button(QStringLiteral("print"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(text.text().contains(QStringLiteral(" | %1 | 1234567890 | ").arg(QString::fromLatin1(id)))) << text.text().toStdString();
}

// A "BG" office's list is printed, and nothing of it is sent.
TEST_P(GovedaCulledListTest, ABGOfficesListIsNotSent)
{
    definePeriod("Izlucena");
    office = 2;
    ui::ListWindow *w = start(QStringLiteral("SpisakIzlucenih"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->list()->rowCount(), 1);
    ui::MessageRecorder messages(1);
    w->button(QStringLiteral("print"))->click();
    QApplication::processEvents();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIIZLUCEN_KOD}")), QStringList{"0"});
    EXPECT_TRUE(text.text().contains(QStringLiteral("| 18 | RS8"))) << text.text().toStdString();
}

// The office that heads the print does not read: told in Serbian with the
// engine's words, and the list is neither sent nor printed (a print without
// its office would pass for the whole one, a send without it for a printed one).
TEST_P(GovedaCulledListTest, AnOfficeThatDoesNotReadIsToldAndNothingIsSentOrPrinted)
{
    definePeriod("Izlucena");
    ui::ListWindow *w = start(QStringLiteral("SpisakIzlucenih"));
    ASSERT_TRUE(w);
    // A table in place of which another object stands cannot be read.
    exec(QStringLiteral("DROP TABLE {Sluzbe}"));
    exec(QStringLiteral("CREATE VIEW {Sluzbe} AS SELECT 1 AS A"));
    ui::MessageRecorder messages(1);   // "Da" to any question
    w->button(QStringLiteral("print"))->click();
    QApplication::processEvents();
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = messages.messages().first().text;
    EXPECT_TRUE(told.startsWith(cattle::herdcounts::culledOfficeUnread(data::Error(data::NoError, QString())).section(u'\n', 0, 0)))
        << told.toStdString();
    EXPECT_FALSE(told.section(u'\n', 1).trimmed().isEmpty()) << told.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIIZLUCEN_KOD}")), QStringList{"0"});
    EXPECT_TRUE(text.text().trimmed().isEmpty()) << text.text().toStdString();
}

// The central period does not read: told as a read that failed (not as a
// period the central database left undefined), nothing sent, and the list
// prints with the mark of a failed send.
TEST_P(GovedaCulledListTest, APeriodThatDoesNotReadIsToldAsAFailedSend)
{
    definePeriod("Izlucena");
    ui::ListWindow *w = start(QStringLiteral("SpisakIzlucenih"));
    ASSERT_TRUE(w);
    // A table in place of which another object stands cannot be read.
    exec(QStringLiteral("DROP TABLE {EIPERIODI}"));
    exec(QStringLiteral("CREATE VIEW {EIPERIODI} AS SELECT 1 AS A"));
    ui::MessageRecorder messages(1);   // "Da": send
    w->button(QStringLiteral("print"))->click();
    QApplication::processEvents();
    QStringList told;
    for (const ui::MessageRequest &m : messages.messages())
        told << m.text;
    ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
    EXPECT_TRUE(told.at(1).startsWith(QStringLiteral("Spisak izlučenih nije poslat u GOO: period za e-izveštaj nije pročitan.")))
        << told.at(1).toStdString();
    EXPECT_FALSE(told.at(1).section(u'\n', 1).trimmed().isEmpty()) << told.at(1).toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIIZLUCEN_KOD}")), QStringList{"0"});
    const QString out = text.text();
    EXPECT_TRUE(out.contains(QStringLiteral("| 18 | RS5"))) << out.toStdString();
    // The mark "." stands after the rows, under the signature.
    EXPECT_TRUE(out.contains(QStringLiteral(" 107.0 | .\n"))) << out.toStdString();
}

// The work table cannot be filled (the calvings do not read): told in Serbian
// with what to do, then "#A " and the engine's words; the list opens on what
// the work table holds.
TEST_P(GovedaCulledListTest, AFailedFillIsToldWithWhatToDoAndTheEnginesWords)
{
    exec(QStringLiteral("DROP TABLE {Promene}"));
    exec(QStringLiteral("CREATE VIEW {Promene} AS SELECT 1 AS A"));
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(QStringLiteral("SpisakIzlucenih"));
    ASSERT_TRUE(w);
    ASSERT_FALSE(messages.messages().isEmpty());
    const QString told = messages.messages().first().text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Izlučena grla perioda nisu pročitana, pa je spisak prazan ili nepotpun")))
        << told.toStdString();
    EXPECT_FALSE(told.section(QStringLiteral("\n#A "), 1).trimmed().isEmpty()) << told.toStdString();
    EXPECT_EQ(w->list()->rowCount(), 0);
}

// A listed animal whose owner is gone by the time of the send is left out of
// it, and the user is told how many were.
TEST_P(GovedaCulledListTest, TheSendTellsTheRowsItLeftOut)
{
    definePeriod("Izlucena");
    ui::ListWindow *w = start(QStringLiteral("SpisakIzlucenih"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 2);
    exec(QStringLiteral("DELETE FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"));   // RS5's
    ui::MessageRecorder messages(1);   // "Da"
    w->button(QStringLiteral("print"))->click();
    QApplication::processEvents();
    QStringList told;
    for (const ui::MessageRequest &m : messages.messages())
        told << m.text;
    EXPECT_TRUE(told.contains(common::ereports::SendTexts().leftOut.arg(1))) << told.join(u'|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT ID FROM {EIIZLUCEN_KOD}")), QStringList{"RS6"});
}

// The animals the send leaves out cannot be counted once the rows are sent
// (the regional organisations' table gone as the send commits): told in
// Serbian with the mark the list went under, that it is not known whether the
// whole list went and what to do, then the engine's words; the rows sent stay
// and the list prints with the mark.
TEST_P(GovedaCulledListTest, TheSendTellsLeftOutRowsThatCannotBeCounted)
{
    definePeriod("Izlucena");
    ui::ListWindow *w = start(QStringLiteral("SpisakIzlucenih"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 2);
    ASSERT_TRUE(shared->access<goveda::Sluzbe>().open());
    cattle::herdcounts::setCulledSendStepHookForTests([this](common::ereports::SendStep step) -> data::Result {
        if (step != common::ereports::SendStep::Committing)
            return {};
        return data::Statement(*shared, QStringLiteral("DROP TABLE {Sluzbe}")).exec();
    });
    QStringList told;
    {
        ui::MessageRecorder messages(1);   // "Da"
        w->button(QStringLiteral("print"))->click();
        QApplication::processEvents();
        for (const ui::MessageRequest &m : messages.messages())
            told << m.text;
    }
    cattle::herdcounts::setCulledSendStepHookForTests({});
    shared->access<goveda::Sluzbe>().close();
    const QStringList sent = rows(QStringLiteral("SELECT ID, KOD_OZNAKA FROM {EIIZLUCEN_KOD} ORDER BY ID"));
    ASSERT_EQ(sent.size(), 2) << sent.join(u';').toStdString();
    const QString mark = sent.first().section(QLatin1Char('|'), 1);
    EXPECT_EQ(sent, (QStringList{QStringLiteral("RS5|") + mark, QStringLiteral("RS6|") + mark}));
    ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
    const QString lead = cattle::herdcounts::culledLeftOutUncounted(mark, QString());
    EXPECT_TRUE(told.at(1).startsWith(lead)) << told.at(1).toStdString();
    EXPECT_FALSE(told.at(1).mid(lead.size()).trimmed().isEmpty()) << told.at(1).toStdString();
    EXPECT_FALSE(told.contains(common::ereports::SendTexts().leftOut.arg(0)));
    const QString out = text.text();
    EXPECT_TRUE(out.contains(QStringLiteral("| 18 | RS5"))) << out.toStdString();
    EXPECT_TRUE(out.contains(mark)) << out.toStdString();
}
