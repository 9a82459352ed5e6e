// Goveda's lists of calvings of a period on each engine: every calving, an
// owner's, those whose sire is kept with an animal ID and those without a
// register number, their prints as text, and the calving form of the list of
// every calving.

#include "windowdriver.h"

#include "families/cattle/tests/calvings/cattlecalvingreads.h"
#include "families/cattle/tests/frame/formrows.h"

#include "goveda/calvings/allcalvings.h"
#include "goveda/calvings/calvingprocedures.h"
#include "goveda/calvings/calvingregister.h"
#include "common/calvingregister/filenamedialog.h"
#include "programprocedures.h"
#include "goveda/frame/tests/govedawindowtest.h"
#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Podmlad.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/processwindow.h"
#include "reportgolden.h"
#include "tools/testmain/workingfolderhere.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QFile>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using cattle::CalvingListKind;
using ui::RequestCode;

class GovedaAllCalvingsTest : public govedatest::WindowTest
{
protected:
    void prepare() override
    {
        state->setSetting(u"NAZIVFIRME"_s, u"PSS Šabac"_s);
        state->setSetting(u"ADRESA"_s, u"Glavna 1"_s);
        state->setSetting(u"MESTO"_s, u"Šabac"_s);
        ui::Period period;
        period.from = core::dayNumber(2024, 1, 1);
        period.to = core::dayNumber(2024, 12, 31);
        period.reportDate = core::dayNumber(2025, 1, 5);
        state->setPeriod(period);

        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"P1"_s;
            m.NAZIV = u"Bogatić"_s;
        }));
        owner(u"0001"_s, u"Ana"_s);
        owner(u"0002"_s, u"Bora"_s);
        owner(u"999"_s, u"Pseudo"_s);
        animal(u"COW1"_s, u"0001"_s, [](GRLA &g) {
            g.HB = u"HB7"_s;
            g.RASA = u"SIMENTALAC"_s;
            g.OTAC = u"DAMSIRE"_s;
            g.IDM = u"M1"_s;
            g.RBR = 3;
            g.SH_MESTA = u"P1"_s;
        });
        animal(u"COW2"_s, u"999"_s, {});
        animal(u"COW3"_s, u"0002"_s, {});
        ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = u"HB1"_s;
            b.IME_BIKA = u"Zvezdan"_s;
            b.RASA = u"SIMENTALAC"_s;
            b.GR1 = u"SIM"_s;
            b.G1PR = 100;
        }));
        ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [](Knjige &k) {
            k.KNJIGA = u"A05"_s;
            k.NAZIV1 = u"Simentalac A"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"SIMENTALAC"_s; }));
        // The period's ends, a numbered calving with a hand-typed designation,
        // one of a cow not in the register, one the year before.
        calving(u"R1"_s, u"COW1"_s, core::dayNumber(2024, 1, 1), [](Promene &p) {
            p.BIK_OS = u"HB1"_s;
            p.KNJIGA = u"A1"_s;
            p.GODREG = 2023;
            p.REGBR = 45;
            p.ID_BIKA = u"BULLID1"_s;
        });
        calving(u"R2"_s, u"COW2"_s, core::dayNumber(2024, 12, 31), [](Promene &p) {
            p.STATUS_T = u"M"_s;
            p.KNJIGA = u"A1"_s;
        });
        calving(u"R3"_s, u"COW3"_s, core::dayNumber(2024, 5, 1), [](Promene &p) {
            p.SH_VLASNIKA = u"0002"_s;
            p.REGISTAR2 = u"RUČNO 7"_s;
            p.BIK_OS = u"HB1"_s;
        });
        calving(u"R4"_s, u"NOBODY"_s, core::dayNumber(2024, 6, 1), [](Promene &p) { p.BIK_OS = u"UNKNOWN"_s; });
        calving(u"R5"_s, u"COW1"_s, core::dayNumber(2023, 12, 31));

        ownWithCompletedForms(&registerAllCalvingsProcedures, {u"UnosPerioda"_s, u"OdrediPeriod"_s});
    }

    void owner(const QString &code, const QString &name)
    {
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = name;
            v.SH_MESTA = u"P1"_s;
        }));
    }
    void animal(const QString &id, const QString &ownerCode, const std::function<void(GRLA &)> &fill)
    {
        ASSERT_TRUE(datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            g.SH_VLASNIKA = ownerCode;
            if (fill)
                fill(g);
        }));
    }
    void calving(const QString &recid, const QString &cow, qint32 day, const std::function<void(Promene &)> &fill = {})
    {
        ASSERT_TRUE(datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = recid;
            p.IDG = cow;
            p.DATUM_T = day;
            p.SH_VLASNIKA = u"0001"_s;
            p.SH_MESTA = u"P1"_s;
            p.PARITET = 1;
            p.POL = u"Ž"_s;
            p.STATUS_T = u"Ž"_s;
            if (fill)
                fill(p);
        }));
    }
    QStringList row(const QString &sql, int columns) { return cattletest::firstRow(*session, sql, columns); }
    // The list `name` on the windows' session; `act` runs on it while open.
    void openList(const QString &name, const std::function<void(ui::ListWindow &)> &act)
    {
        bool acted = false;
        uitest::callAndAct<ui::ListWindow>(
            name,
            [&](ui::ListWindow &w) {
                acted = true;
                act(w);
            },
            [&] {
                ui::ProcedureCall caller;
                caller.name = u"Test"_s;
                caller.session = windows;
                return ui::ProcedureRegistry::program().call(name, RequestCode::None, caller, nullptr);
            });
        EXPECT_TRUE(acted) << name.toStdString();
    }
    static QStringList recids(ui::ListWindow &list)
    {
        QStringList out;
        ui::RecordListView &grid = *list.list();
        for (int i = 0; i < grid.rowCount(); ++i)
            out << grid.view().value(grid.row(i)->values(), 0, Promene::F::RECID).toString().trimmed();
        return out;
    }
    static QString countOf(ui::ListWindow &list)
    {
        const QLabel *count = list.window() ? list.window()->findChild<QLabel *>(u"count"_s) : nullptr;
        return count ? count->text() : u"(none)"_s;
    }
    static int columnOf(ui::RecordListView &grid, const QString &header, int from = 0)
    {
        for (int i = from; i < grid.model()->columnCount(); ++i)
            if (grid.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString() == header)
                return i;
        return -1;
    }
    QString printed(CalvingListKind kind, const QString &query = {})
    {
        auto print = calvingListPrint(*session, kind, query);
        report::TextRenderer text;
        print->controller().setFixedOutput(&text);
        EXPECT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed);
        return text.text();
    }
    // The calving form on the row of `recid` of the list of every calving.
    void onForm(const QString &recid, const std::function<void(UpdateSvaTelenja &)> &act)
    {
        openList(u"SvaTelenja"_s, [&](ui::ListWindow &list) {
            const int at = recids(list).indexOf(recid);
            ASSERT_GE(at, 0);
            list.list()->setCurrentIndex(at);
            uitest::callAndAct<UpdateSvaTelenja>(u"UpdateSvaTelenja"_s, act,
                                                 [&] { return list.callUpdate(RequestCode::Change); });
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaAllCalvingsTest, HB_ENGINES);

TEST_P(GovedaAllCalvingsTest, EveryCalvingOfThePeriodWithItsCountColoursAndRegisterText)
{
    openList(u"SvaTelenja"_s, [](ui::ListWindow &list) {
        ui::RecordListView &grid = *list.list();
        // Both ends of the period, a dam not in the register too; not the year before.
        EXPECT_EQ(recids(list), (QStringList{u"R1"_s, u"R3"_s, u"R4"_s, u"R2"_s}));
        EXPECT_EQ(countOf(list), u"Ukupno telenja: 4"_s);
        const int reg = columnOf(grid, u"Registar"_s);
        ASSERT_GE(reg, 0);
        EXPECT_EQ(grid.model()->index(0, reg).data().toString(), u"A1 2023    45"_s);
        EXPECT_EQ(grid.model()->index(1, reg).data().toString(), u"RUČNO 7"_s);
        EXPECT_EQ(grid.model()->index(3, reg).data().toString().trimmed(), u"A1"_s);
        // The dead calf in maroon; the others in the default colour.
        EXPECT_EQ(grid.model()->index(3, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
        EXPECT_NE(grid.model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
        // The sire without a breed (not in the bull list) has the mark.
        const int mark = columnOf(grid, QString());
        ASSERT_GE(mark, 0);
        EXPECT_TRUE(grid.model()->index(0, mark).data(Qt::DecorationRole).value<QIcon>().isNull());
        EXPECT_FALSE(grid.model()->index(2, mark).data(Qt::DecorationRole).value<QIcon>().isNull());
        // The dam not in the register: her columns empty.
        EXPECT_TRUE(grid.model()->index(2, columnOf(grid, u"HB BROJ"_s)).data().toString().trimmed().isEmpty());
        EXPECT_EQ(grid.model()->index(0, columnOf(grid, u"VLASNIK"_s)).data().toString().trimmed(), u"Ana"_s);
        // Changed in its form, neither added nor deleted here.
        EXPECT_TRUE(list.button(u"change"_s)->isVisibleTo(list.window()));
        EXPECT_FALSE(list.button(u"insert"_s)->isVisibleTo(list.window()));
        EXPECT_FALSE(list.button(u"delete"_s)->isVisibleTo(list.window()));
        EXPECT_TRUE(list.button(u"export"_s)->isEnabled());
        EXPECT_LE(list.window()->frameGeometry().height(), 768);
        EXPECT_LE(list.window()->frameGeometry().width(), 1366);
        if (qEnvironmentVariableIsSet("HERDBOOK_SHOTS"))
            list.window()->grab().save(qEnvironmentVariable("HERDBOOK_SHOTS") + u"/svatelenja.png"_s);
    });
    // A period without calvings: nothing to export, the print still offered.
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {Promene}"_s));
    openList(u"SvaTelenja"_s, [](ui::ListWindow &list) {
        EXPECT_TRUE(recids(list).isEmpty());
        EXPECT_EQ(countOf(list), u"Ukupno telenja: 0"_s);
        EXPECT_FALSE(list.button(u"export"_s)->isEnabled());
        EXPECT_TRUE(list.button(u"print"_s)->isEnabled());
    });
}

// A count the database does not give is told, in Serbian with the engine's
// words, and leaves the last count standing instead of showing 0 calvings.
TEST_P(GovedaAllCalvingsTest, ACountTheDatabaseDoesNotGiveIsToldAndKeepsTheLastOne)
{
    openList(u"SvaTelenja"_s, [&](ui::ListWindow &list) {
        EXPECT_EQ(countOf(list), u"Ukupno telenja: 4"_s);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        {
            datatest::TableAway away(*windows, Promene::def());
            list.list()->refresh();
        }
        EXPECT_EQ(countOf(list), u"Ukupno telenja: 4"_s);
        QStringList captions;
        QString told;
        for (const ui::MessageRequest &m : messages->messages()) {
            captions << m.caption;
            if (m.caption == u"Telenja nisu prebrojana"_s)
                told = m.text;
        }
        EXPECT_TRUE(told.startsWith(u"Telenja nisu prebrojana, pa \"Ukupno telenja:\" nije tačno. Osvežite spisak"_s))
            << captions.join(u" | "_s).toStdString();
        EXPECT_TRUE(told.contains(u" # "_s)) << told.toStdString();
    });
}

TEST_P(GovedaAllCalvingsTest, AnOwnersCalvingsAreThoseRecordedUnderHim)
{
    // Bora keeps COW3; R3 is recorded under him, R1 under Ana.
    windows->record<VLASNICI>().SH_VLASNIKA = u"0002"_s;
    windows->record<VLASNICI>().IME = u"Bora"_s;
    openList(u"TelenjaPoVlasnicima"_s, [](ui::ListWindow &list) {
        EXPECT_EQ(recids(list), QStringList{u"R3"_s});
        EXPECT_EQ(countOf(list), u"Ukupno telenja: 1"_s);
        EXPECT_TRUE(list.window()->findChild<QLabel *>(u"owner"_s)->text() == u"Bora"_s);
        EXPECT_EQ(columnOf(*list.list(), u"VLASNIK"_s), -1);
    });
    windows->record<VLASNICI>().SH_VLASNIKA = u"0404"_s;
    openList(u"TelenjaPoVlasnicima"_s, [](ui::ListWindow &list) {
        EXPECT_TRUE(recids(list).isEmpty());
        EXPECT_EQ(countOf(list), u"Ukupno telenja: 0"_s);
        // The owner's print runs on an empty list too.
        EXPECT_TRUE(list.button(u"print"_s)->isEnabled());
    });
}

// The pop-up menu of each calving list offers what its buttons offer there:
// "&XML" on the list of every calving, nothing on an owner's, "&ISPIS" on the
// calvings whose sire is kept with an ID; the prints of the first two stand
// as buttons only.
TEST_P(GovedaAllCalvingsTest, EachCalvingListsPopUpMenuHoldsItsOwnEntries)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0002"_s;
    const struct { const char *list; QStringList menu; } cases[] = {
        {"SvaTelenja", {u"&XML"_s}},
        {"TelenjaPoVlasnicima", {}},
        {"TelenjaOtacUooo", {u"&ISPIS"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        openList(QString::fromLatin1(c.list), [&](ui::ListWindow &list) {
            QStringList menu;
            for (const int i : list.menuActions())
                menu << list.declaration().actions[i].text;
            EXPECT_EQ(menu, c.menu);
            EXPECT_TRUE(list.button(u"print"_s)->isVisibleTo(list.window()));
        });
    }
}

TEST_P(GovedaAllCalvingsTest, TheCalvingsWhoseSireIsKeptWithAnId)
{
    openList(u"TelenjaOtacUooo"_s, [](ui::ListWindow &list) {
        // R3 has a sire's herd-book number but no ID.
        EXPECT_EQ(recids(list), QStringList{u"R1"_s});
        EXPECT_EQ(list.window()->findChild<QLabel *>(u"count"_s), nullptr);
        EXPECT_GE(columnOf(*list.list(), u"ID OCA"_s), 0);
        EXPECT_TRUE(list.button(u"print"_s)->isEnabled());
    });
    data::Statement none(*session, u"UPDATE {Promene} SET ID_BIKA = ''"_s);
    ASSERT_TRUE(none.exec());
    openList(u"TelenjaOtacUooo"_s, [](ui::ListWindow &list) {
        EXPECT_TRUE(recids(list).isEmpty());
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
    });
}

TEST_P(GovedaAllCalvingsTest, TheThreePrintsAsText)
{
    // The pages' date and time in a fixed moment.
    core::FixedClock clock{QDateTime(QDate(2025, 1, 5), QTime(10, 15))};
    const core::ClockOverride fixed(clock);
    const QString all = printed(CalvingListKind::All);
    EXPECT_TRUE(all.contains(u"SPISAK TELENJA"_s));
    EXPECT_TRUE(all.contains(u"A1 2023    45"_s));
    EXPECT_TRUE(all.contains(u"RUČNO 7"_s));
    EXPECT_TRUE(all.contains(u"UKUPNO TELENJA:"_s));
    EXPECT_TRUE(all.contains(u"NOBODY"_s));
    EXPECT_FALSE(all.contains(u"R5"_s));
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/all_calvings.txt"));
    // A query narrows the print; the next print without one has the whole period.
    const QString queried = printed(CalvingListKind::All, u"VLA:IME = 'Bora'"_s);
    EXPECT_TRUE(queried.contains(u"COW3"_s));
    EXPECT_FALSE(queried.contains(u"COW1"_s));

    session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    session->record<VLASNICI>().IME = u"Ana"_s;
    session->record<MESTA>().NAZIV = u"Bogatić"_s;
    const QString owner = printed(CalvingListKind::Owner);
    EXPECT_TRUE(owner.contains(u"Ana"_s));
    EXPECT_TRUE(owner.contains(u"Bogatić"_s));
    EXPECT_TRUE(owner.contains(u"NAPOMENA"_s));
    EXPECT_TRUE(owner.contains(u"COW1"_s));
    EXPECT_FALSE(owner.contains(u"COW3"_s));
    EXPECT_FALSE(owner.contains(u"UKUPNO TELENJA:"_s));
    report::testing::expectMatchesGolden(owner, QStringLiteral(HERDBOOK_TEST_DATA "/owner_calvings.txt"));

    const QString sire = printed(CalvingListKind::SireInRecords);
    EXPECT_TRUE(sire.contains(u"TELENJA (OTAC U EVIDENCIJI OOO)"_s));
    EXPECT_TRUE(sire.contains(u"ID OCA"_s));
    EXPECT_TRUE(sire.contains(u"BULLID1"_s));
    EXPECT_TRUE(sire.contains(u"datum: 05/01/25"_s)) << sire.toStdString();
    EXPECT_FALSE(sire.contains(u"COW3"_s));
    report::testing::expectMatchesGolden(sire, QStringLiteral(HERDBOOK_TEST_DATA "/calvings_sire_in_records.txt"));
}

// No text of the three prints runs into another one or off the sheet: not
// the column headings, nor the values of calvings whose every field is as
// long as the print shows it (IDs of 14 characters, a sire's herd-book number
// of 15, a name and a place of 25 capitals), the register text computed or
// typed.
TEST_P(GovedaAllCalvingsTest, TheThreePrintsLayNoTextOverAnother)
{
    ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"P2"_s;
        m.NAZIV = u"BAČKA PALANKA - NOVO SELO"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
        v.SH_VLASNIKA = u"0003"_s;
        v.IME = u"STANKOVIĆ-PETROVIĆ MILICA"_s;
        v.SH_MESTA = u"P2"_s;
    }));
    animal(u"RS200000000001"_s, u"0003"_s, [](GRLA &g) {
        g.HB = u"HB12345678"_s;
        g.TETOVIR_GR = u"1234567890123"_s;
        g.DATUM = core::dayNumber(2020, 12, 31);
        g.OTAC = u"HB1234567890123"_s;
        g.TM = u"9876543210987"_s;
        g.SH_MESTA = u"P2"_s;
    });
    const auto full = [](Promene &p) {
        p.SH_VLASNIKA = u"0003"_s;
        p.SH_MESTA = u"P2"_s;
        p.BIK_OS = u"HB1234567890123"_s;
        p.ID_BIKA = u"RS200000000002"_s;
        p.ID_TELETA = u"RS200000000003"_s;
        p.TBRT = u"12345"_s;
        p.TTT = 99;
        p.OT = 9;
        p.OTT = 9;
        p.OZNAKA = u"X"_s;
    };
    calving(u"R8"_s, u"RS200000000001"_s, core::dayNumber(2024, 11, 30), [&](Promene &p) {
        full(p);
        p.KNJIGA = u"A05"_s;
        p.GODREG = 2023;
        p.REGBR = 12345;
    });
    calving(u"R9"_s, u"RS200000000001"_s, core::dayNumber(2024, 12, 1), [&](Promene &p) {
        full(p);
        p.ID_TELETA = u"RS200000000004"_s;
        p.REGISTAR2 = u"UPISANO RUČNO1"_s;
    });
    session->record<VLASNICI>().SH_VLASNIKA = u"0003"_s;
    session->record<VLASNICI>().IME = u"STANKOVIĆ-PETROVIĆ MILICA"_s;
    session->record<MESTA>().NAZIV = u"BAČKA PALANKA - NOVO SELO"_s;
    for (CalvingListKind kind : {CalvingListKind::All, CalvingListKind::Owner, CalvingListKind::SireInRecords}) {
        auto print = calvingListPrint(*session, kind, QString());
        report::testing::CheckedPages pages;
        print->controller().setFixedOutput(&pages);
        EXPECT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.faults.isEmpty()) << int(kind) << ": " << pages.faults.join(u'\n').toStdString();
        // The long rows are printed, whole as far as their pictures go.
        const QString text = pages.text();
        QStringList whole{u"RS200000000001"_s, u"HB1234567890123"_s, u"STANKOVIĆ-PETROVIĆ MILICA"_s,
                          u"BAČKA PALANKA - NOVO SELO"_s, u"RS200000000003"_s};
        if (kind == CalvingListKind::SireInRecords)
            whole << u"RS200000000002"_s;   // the sire's ID where the others have the register text
        else
            whole << u"A05 2023 12345"_s << u"UPISANO RUČNO1"_s;
        for (const QString &value : whole)
            EXPECT_TRUE(text.contains(value)) << int(kind) << ": " << value.toStdString();
    }
}

// The queries of every calving, an owner's and those whose sire is kept
// compare their texts in capitals: a sire typed "Nepoznat" on the calving is
// found as the staff type it, "NEPOZNAT", also where no key of its column
// compares without case.
TEST_P(GovedaAllCalvingsTest, TheCalvingListsQueriesCompareTextsInCapitals)
{
    const cattle::CalvingListPeriod period{[] { return qint32(0); }, [] { return qint32(0); }, [] { return QString(); }};
    for (const CalvingListKind kind : {CalvingListKind::All, CalvingListKind::Owner, CalvingListKind::SireInRecords}) {
        const ui::ListDeclaration list = calvingListDeclaration(kind, period);
        ASSERT_FALSE(list.queryFields.isEmpty());
        for (const ui::QueryField &f : list.queryFields) {
            if (f.picture.startsWith(u"@s"_s))
                EXPECT_TRUE(f.field.startsWith(u"UPPER("_s))
                    << int(kind) << " " << f.title.toStdString() << ": " << f.field.toStdString();
        }
    }
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Promene} SET BIK_OS = 'Nepoznat' WHERE RECID = 'R4'"_s));
    const ui::ListDeclaration all = calvingListDeclaration(CalvingListKind::All, period);
    const ui::QueryByExample query(u"SpisakPrvotelki"_s, all.queryFields, data::FilterScope());
    int bull = -1;
    for (int i = 0; i < all.queryFields.size(); ++i)
        if (all.queryFields.at(i).title == u"BIK"_s)
            bull = i;
    ASSERT_GE(bull, 0);
    const QString text = query.textOf({{bull, ui::QueryByExample::Operator::Equal, u"NEPOZNAT"_s}});
    const QString rows = printed(CalvingListKind::All, text);
    EXPECT_TRUE(rows.contains(u"Nepoznat"_s)) << text.toStdString();
    EXPECT_FALSE(rows.contains(u"COW1"_s)) << text.toStdString();
}

TEST_P(GovedaAllCalvingsTest, TheCalvingsWithoutARegisterNumber)
{
    // The pages' date and time in a fixed moment.
    core::FixedClock clock{QDateTime(QDate(2025, 1, 5), QTime(10, 15))};
    const core::ClockOverride fixed(clock);
    // A book with number 0 is listed; numbered, hand-designated, "999"'s cow not.
    calving(u"R6"_s, u"COW1"_s, core::dayNumber(2024, 3, 1), [](Promene &p) {
        p.KNJIGA = u"A05"_s;
        p.GODREG = 2024;
        p.REGBR = 3;
    });
    calving(u"R7"_s, u"COW1"_s, core::dayNumber(2024, 4, 1), [](Promene &p) {
        p.KNJIGA = u"A05"_s;
        p.GODREG = 2024;
        p.TTT = 30;
    });
    openList(u"TelenjaBez"_s, [&](ui::ListWindow &list) {
        ui::RecordListView &grid = *list.list();
        EXPECT_EQ(recids(list), (QStringList{u"R7"_s, u"R4"_s}));
        // The period above the list on a two-digit year, as the lists of a period show it.
        const QLabel *period = list.window()->findChild<QLabel *>(u"period"_s);
        ASSERT_TRUE(period);
        EXPECT_EQ(period->text(), u"PERIOD: 01/01/24 - 31/12/24"_s);
        const int reg = columnOf(grid, u"Registar"_s);
        EXPECT_EQ(grid.model()->index(0, reg).data().toString().trimmed(), u"A05 2024"_s);
        EXPECT_TRUE(list.button(u"print"_s)->isEnabled());
        // "&UPIT" before "&ISPIS", in the row and in the focus order.
        ASSERT_TRUE(list.button(u"query"_s));
        EXPECT_LT(list.button(u"query"_s)->x(), list.button(u"print"_s)->x());
        EXPECT_EQ(list.button(u"query"_s)->nextInFocusChain(), list.button(u"print"_s));
        // The edit in place goes through the calving service: refused in the locked register.
        state->setLockDate(QString::fromLatin1(settings::kRegisterLockedTo), core::dayNumber(2024, 4, 1));
        const int ttt = columnOf(grid, u"TTT"_s);
        ASSERT_TRUE(grid.setCellText(0, ttt, u"41"_s));
        EXPECT_FALSE(grid.commitEdit());
        grid.cancelEdit();
        state->setLockDate(QString::fromLatin1(settings::kRegisterLockedTo), core::dayNumber(2024, 3, 31));
        ASSERT_TRUE(grid.setCellText(0, ttt, u"42"_s));
        EXPECT_TRUE(grid.commitEdit());
    });
    EXPECT_EQ(row(u"SELECT TTT FROM {Promene} WHERE RECID = 'R7'"_s, 1), QStringList{u"42"_s});

    // The calf's fourteen-character identifier whole, the organisation's name in forty.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Promene} SET ID_TELETA = 'RS000000000014' WHERE IDG = 'NOBODY'"_s));
    state->setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba Šabac, Mačvanski okrug"_s);
    auto print = withoutNumberPrint(*session, u"UPPER(PRO:IDG) <> 'COW1'"_s);
    report::TextRenderer text;
    print->controller().setFixedOutput(&text);
    ASSERT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.text().contains(u"TELENJA KOJA NISU ZAVEDENA U REGISTAR"_s));
    EXPECT_TRUE(text.text().contains(u"NOBODY"_s));
    EXPECT_TRUE(text.text().contains(u"| RS000000000014 |"_s));
    EXPECT_TRUE(text.text().contains(u"| Poljoprivredna stručna služba Šabac, Mač\n"_s));
    EXPECT_FALSE(text.text().contains(u"COW1"_s));
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/calvings_without_number.txt"));
    {
        auto again = withoutNumberPrint(*session, u"UPPER(PRO:IDG) <> 'COW1'"_s);
        report::testing::CheckedPages pages;
        again->controller().setFixedOutput(&pages);
        ASSERT_EQ(again->controller().run(again->request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
    }

    // A period without such calvings: nothing to print, the print is off.
    ui::Period empty;
    empty.from = empty.to = core::dayNumber(2030, 1, 1);
    state->setPeriod(empty);
    openList(u"TelenjaBez"_s, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->rowCount(), 0);
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
    });
}

// The insemination that led to the calving: the latest's date, the
// earliest's bull and check date; 315 and 225 days before count, a finding
// beginning with "-" never.
TEST_P(GovedaAllCalvingsTest, TheFormFillsTheInseminationFromTheCowsInseminations)
{
    const qint32 calved = core::dayNumber(2025, 6, 1);
    calving(u"R9"_s, u"COW1"_s, core::dayNumber(2024, 11, 1));
    ui::Period november;
    november.from = november.to = core::dayNumber(2024, 11, 1);
    state->setPeriod(november);
    const auto insemination = [&](qint32 day, const QString &bull, const QString &finding) {
        ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
            o.IDG = u"COW1"_s;
            o.DATUM_O = day;
            o.BIK_OS = bull;
            o.DATUM_K = day + 30;
            o.NALAZ = finding;
        }));
    };
    insemination(calved - 316, u"TOOEARLY"_s, QString());
    insemination(calved - 285, u"FIRST"_s, QString());
    insemination(calved - 264, u"SECOND"_s, QString());
    insemination(calved - 230, u"NEGATIVE"_s, u"-NEG"_s);
    insemination(calved - 182, u"TOOLATE"_s, QString());
    onForm(u"R9"_s, [&](UpdateSvaTelenja &form) {
        enter(form, Promene::F::DATUM_T, core::Picture::cached(u"@d5"_s).format(calved));
        const Promene &p = form.record<Promene>();
        EXPECT_EQ(p.DAT_OS, calved - 264);
        EXPECT_EQ(p.BIK_OS.trimmed(), u"FIRST"_s);
        EXPECT_EQ(p.DATUM_K, calved - 285 + 30);
        form.pressCancel();
    });
}

// OK does not look for the insemination: a calving stored without one and
// saved with its date untouched keeps it empty; leaving the date fills it.
TEST_P(GovedaAllCalvingsTest, OkLeavesAnEmptyInseminationAsStored)
{
    const qint32 calved = core::dayNumber(2024, 11, 1);
    calving(u"R9"_s, u"COW1"_s, calved, [](Promene &p) { p.PREKNJIGA = u"A05"_s; });
    ui::Period november;
    november.from = november.to = calved;
    state->setPeriod(november);
    ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
        o.IDG = u"COW1"_s;
        o.DATUM_O = calved - 280;
        o.BIK_OS = u"B1"_s;
        o.DATUM_K = calved - 250;
    }));
    bool saved = false;
    onForm(u"R9"_s, [&](UpdateSvaTelenja &form) {
        saved = form.pressOk();
        if (!saved)
            form.pressCancel();
    });
    ASSERT_TRUE(saved) << messageTexts().join(u" / "_s).toStdString();
    EXPECT_EQ(row(u"SELECT DAT_OS, DATUM_O, BIK_OS, DATUM_K FROM {Promene} WHERE RECID = 'R9'"_s, 4),
              (QStringList{u"0"_s, u"0"_s, QString(), u"0"_s}));
    onForm(u"R9"_s, [&](UpdateSvaTelenja &form) {
        enter(form, Promene::F::DATUM_T, core::Picture::cached(u"@d5"_s).format(calved));
        EXPECT_EQ(form.record<Promene>().DAT_OS, calved - 280);
        form.pressCancel();
    });
}

// The cow's inseminations that cannot be read are told when the calving date
// is left, in Serbian and with the engine's words; nothing is filled and the
// form stays open for the date to be typed.
TEST_P(GovedaAllCalvingsTest, TheFormTellsInseminationsItCannotRead)
{
    calving(u"R9"_s, u"COW1"_s, core::dayNumber(2024, 11, 1));
    ui::Period november;
    november.from = november.to = core::dayNumber(2024, 11, 1);
    state->setPeriod(november);
    onForm(u"R9"_s, [&](UpdateSvaTelenja &form) {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        datatest::TableAway away(*session, Osemen::def());
        enter(form, Promene::F::DATUM_T, core::Picture::cached(u"@d5"_s).format(core::dayNumber(2025, 6, 1)));
        EXPECT_EQ(form.record<Promene>().DAT_OS, 0);
        ASSERT_EQ(messages->messages().size(), 1);
        const QString told = messages->messages().front().text;
        EXPECT_TRUE(told.startsWith(u"Osemenjavanja krave nisu pročitana, pa datum osemenjavanja nije popunjen. "
                                    u"Unesite ga sami ili pokušajte ponovo.\n"_s))
            << told.toStdString();
        EXPECT_TRUE(told.contains(u"_AWAY"_s) || told.contains(u"OSEMEN"_s, Qt::CaseInsensitive)) << told.toStdString();
        away.putBack();
        form.pressCancel();
    });
}

// A calf identifier whose other calvings cannot be read is told as not
// checked, with the engine's words, before the save goes on (here refused in
// its turn, the calvings being out of reach).
TEST_P(GovedaAllCalvingsTest, TheFormTellsACalfIdentifierItCouldNotCheck)
{
    bool saved = true;
    onForm(u"R1"_s, [&](UpdateSvaTelenja &form) {
        enter(form, Promene::F::PREKNJIGA, u"A05"_s);
        enter(form, Promene::F::ID_TELETA, u"CALFX"_s);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        {
            datatest::TableAway away(*windows, Promene::def());
            saved = form.pressOk();
        }
        if (!saved)
            form.pressCancel();
    });
    EXPECT_FALSE(saved);
    QStringList told;
    for (const ui::MessageRequest &m : messages->messages())
        told << m.text;
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.first().startsWith(u"Nije provereno da li drugo telenje već ima ovaj ID teleta; telenje se ipak "
                                        u"čuva. Proverite ID teleta kasnije u spisku telenja.\n"_s))
        << told.join(u" | "_s).toStdString();
    EXPECT_TRUE(told.first().contains(u" # "_s)) << told.first().toStdString();
}

// The calf's shares whose parents cannot be read are told and the change is
// not saved: blank shares are never stored as if read.
TEST_P(GovedaAllCalvingsTest, TheFormTellsACalfsSharesItCannotRead)
{
    bool saved = true;
    QString told;
    onForm(u"R1"_s, [&](UpdateSvaTelenja &form) {
        enter(form, Promene::F::PREKNJIGA, u"A05"_s);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        {
            datatest::TableAway away(*windows, GRLA::def());
            saved = form.pressOk();
        }
        for (const ui::MessageRequest &m : messages->messages())
            told += m.text + u" | "_s;
        if (!saved)
            form.pressCancel();
    });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(told.contains(u"Rase bika i krave nisu pročitane, pa rase teleta nisu izračunate. Telenje nije "
                              u"sačuvano; pokušajte ponovo.\n"_s))
        << told.toStdString();
    EXPECT_EQ(told.count(u"Rase bika i krave"_s), 1) << told.toStdString();
}

// OK: the register book follows the numbers, a year without a number is
// refused, the cow's parity only grows, the calf takes the register data
// only when it has none, the stored place stays, the shares follow the sire.
TEST_P(GovedaAllCalvingsTest, TheFormSavesWithTheRegistersPolicy)
{
    animal(u"CALF1"_s, u"0001"_s, {});
    animal(u"CALF2"_s, u"0001"_s, [](GRLA &g) {
        g.GODREG = 2020;
        g.REGBR = 9;
    });
    const struct Case {
        const char *name;
        QString calf, year, number;
        int parity;
        bool saved;
        QString book, calfRegister, cowParity;
    } cases[] = {
        {"year without a number", u"CALF1"_s, u"2024"_s, u"0"_s, 5, false, u"A1"_s, u"0 0"_s, u"3"_s},
        {"numbered: book taken, calf registered", u"CALF1"_s, u"2024"_s, u"12"_s, 5, true, u"A05"_s, u"2024 12"_s, u"5"_s},
        {"calf already registered", u"CALF2"_s, u"2024"_s, u"13"_s, 2, true, u"A05"_s, u"2020 9"_s, u"5"_s},
        {"no numbers: no book", u"CALF1"_s, u"0"_s, u"0"_s, 1, true, QString(), u"2024 12"_s, u"5"_s},
    };
    for (const Case &c : cases) {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        bool saved = false;
        onForm(u"R1"_s, [&](UpdateSvaTelenja &form) {
            EXPECT_LE(form.window()->frameGeometry().height(), 768);
            EXPECT_LE(form.window()->frameGeometry().width(), 1366);
            if (qEnvironmentVariableIsSet("HERDBOOK_SHOTS"))
                form.window()->grab().save(qEnvironmentVariable("HERDBOOK_SHOTS") + u"/updatesvatelenja.png"_s);
            enter(form, Promene::F::PARITET, QString::number(c.parity));
            enter(form, Promene::F::PREKNJIGA, u"A05"_s);
            enter(form, Promene::F::GODREG, c.year);
            enter(form, Promene::F::REGBR, c.number);
            enter(form, Promene::F::ID_TELETA, c.calf);
            saved = form.pressOk();
            if (!saved)
                form.pressCancel();
        });
        EXPECT_EQ(saved, c.saved) << c.name;
        EXPECT_EQ(messageTexts().contains(u"Niste uneli broj registra, a uneli ste godinu !"_s), !c.saved) << c.name;
        EXPECT_EQ(row(u"SELECT KNJIGA, SH_MESTA FROM {Promene} WHERE RECID = 'R1'"_s, 2),
                  (QStringList{c.book, u"P1"_s}))
            << c.name;
        const QStringList calf = row(u"SELECT GODREG, REGBR FROM {GRLA} WHERE IDG = '%1'"_s.arg(c.calf), 2);
        EXPECT_EQ(calf.join(u' '), c.calfRegister) << c.name;
        EXPECT_EQ(row(u"SELECT RBR FROM {GRLA} WHERE IDG = 'COW1'"_s, 1), QStringList{c.cowParity}) << c.name;
    }
    // The sire's composition halved with the dam's (none: her breed at 100).
    EXPECT_EQ(row(u"SELECT GR1, GPR1 FROM {Promene} WHERE RECID = 'R1'"_s, 2), (QStringList{u"SIM"_s, u"100"_s}));
}

// A calving not after the cow's own birth is refused when its date is left
// and again at OK, naming both dates, with the typed date left in its field;
// a cow whose birth is not known compares nothing. The list leaves no birth
// date in the cow's buffer: the form reads it.
TEST_P(GovedaAllCalvingsTest, TheFormRefusesACalvingNotAfterTheCowsBirth)
{
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Promene} SET PREKNJIGA = 'A05' WHERE RECID = 'R1'"_s));
    const core::Picture &d5 = core::Picture::cached(u"@d5"_s);
    const qint32 birth = core::dayNumber(2024, 3, 1);
    const struct Case {
        const char *name;
        qint32 birth, day;
        bool saved;
    } cases[] = {
        {"before the birth", birth, core::dayNumber(2024, 2, 1), false},
        {"on the birth day", birth, birth, false},
        {"birth not known", 0, core::dayNumber(2024, 2, 1), true},
        {"after the birth", birth, core::dayNumber(2024, 12, 1), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        data::Statement st(*session, u"UPDATE {GRLA} SET DATUM = :d WHERE IDG = 'COW1'"_s);
        st.bind(u"d"_s, c.birth);
        ASSERT_TRUE(st.exec());
        const QString stored = row(u"SELECT DATUM_T FROM {Promene} WHERE RECID = 'R1'"_s, 1).value(0);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        bool left = !c.saved, saved = !c.saved;
        QString typed;
        onForm(u"R1"_s, [&](UpdateSvaTelenja &form) {
            left = enter(form, Promene::F::DATUM_T, d5.format(c.day));
            saved = form.pressOk();
            typed = form.field(Promene::F::DATUM_T)->displayText();
            if (!saved)
                form.pressCancel();
        });
        EXPECT_EQ(left, c.saved);
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(typed, d5.format(c.day));
        const QString told = u"DATUM: telenje %1 nije posle rođenja krave (%2). Upišite datum telenja posle datuma "
                             "rođenja krave ili ispravite datum rođenja u evidenciji grla."_s.arg(d5.format(c.day),
                                                                                                 d5.format(c.birth));
        // Told when the date is left and again in OK's pass.
        EXPECT_EQ(messageTexts().count(told), c.saved ? 0 : 2) << messageTexts().join(u" / "_s).toStdString();
        EXPECT_EQ(row(u"SELECT DATUM_T FROM {Promene} WHERE RECID = 'R1'"_s, 1).value(0),
                  c.saved ? QString::number(c.day) : stored);
    }
}

// A cow whose birth cannot be read is told as not checked when the date is
// left, in Serbian and with the engine's words; the date is not refused.
TEST_P(GovedaAllCalvingsTest, TheFormTellsACowsBirthItCannotRead)
{
    onForm(u"R1"_s, [&](UpdateSvaTelenja &form) {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        datatest::TableAway away(*windows, GRLA::def());
        EXPECT_TRUE(enter(form, Promene::F::DATUM_T, core::Picture::cached(u"@d5"_s).format(core::dayNumber(2024, 2, 1))));
        away.putBack();
        const QStringList told = messageTexts();
        ASSERT_EQ(told.size(), 1) << told.join(u" / "_s).toStdString();
        EXPECT_TRUE(told.first().startsWith(u"Datum rođenja krave nije pročitan, pa nije provereno da li je telenje "
                                            u"posle njenog rođenja; telenje se ipak prihvata. Proverite datum telenja "
                                            u"kasnije.\n"_s))
            << told.first().toStdString();
        form.pressCancel();
    });
}

// The form's two warnings with a beep, the dam's sire as the calf's and a
// register year without its number, each sound one beep.
TEST_P(GovedaAllCalvingsTest, EachWarningBeepsOnce)
{
    ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = u"DAMSIRE"_s; }));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Promene} SET PREKNJIGA = 'A05' WHERE RECID = 'R1'"_s));
    onForm(u"R1"_s, [&](UpdateSvaTelenja &form) {
        int before = ui::MessageBox::beepCount();
        ui::FormField *bull = form.field(Promene::F::BIK_OS);
        bull->typeText(u"DAMSIRE"_s);
        bull->accept();
        ASSERT_TRUE(messageTexts().contains(u"Bik je isti kao kod majke !"_s));
        EXPECT_EQ(ui::MessageBox::beepCount() - before, 1);
        enter(form, Promene::F::GODREG, u"2024"_s);
        enter(form, Promene::F::REGBR, u"0"_s);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        before = ui::MessageBox::beepCount();
        EXPECT_FALSE(form.pressOk());
        ASSERT_TRUE(messageTexts().contains(u"Niste uneli broj registra, a uneli ste godinu !"_s))
            << messageTexts().join(u'/').toStdString();
        // The bull's warning again in OK's pass, then the year's refusal.
        EXPECT_EQ(ui::MessageBox::beepCount() - before, 2);
        form.pressCancel();
    });
}

TEST_P(GovedaAllCalvingsTest, TheDamsSireAsTheCalfsIsToldAndKept)
{
    ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = u"DAMSIRE"_s; }));
    data::Statement book(*session, u"UPDATE {Promene} SET PREKNJIGA = 'A05' WHERE RECID = 'R1'"_s);
    ASSERT_TRUE(book.exec());
    for (const QString &bull : {u"DAMSIRE"_s, QString()}) {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        bool saved = false;
        onForm(u"R1"_s, [&](UpdateSvaTelenja &form) {
            ui::FormField *f = form.field(Promene::F::BIK_OS);
            f->typeText(bull);
            f->accept();
            saved = form.pressOk();
        });
        EXPECT_TRUE(saved) << messageTexts().join(u'/').toStdString();
        EXPECT_EQ(messageTexts().contains(u"Bik je isti kao kod majke !"_s), !bull.isEmpty());
        EXPECT_EQ(row(u"SELECT BIK_OS FROM {Promene} WHERE RECID = 'R1'"_s, 1), QStringList{bull});
    }
}

// The four shares are all "%:" on the form: a share refused names the breed
// it belongs to, the cursor stays in it and nothing is saved.
TEST_P(GovedaAllCalvingsTest, ARefusedShareIsToldByItsBreed)
{
    const struct
    {
        int field;
        const char *typed;
        const char *named;
    } cases[] = {
        {Promene::F::GPR1, "12a", "% RASE 1"},
        {Promene::F::GPR2, "1000", "% RASE 2"},
        {Promene::F::GPR3, "x", "% RASE 3"},
        {Promene::F::GPR4, "abc", "% RASE 4"},
    };
    bool opened = false;
    onForm(u"R1"_s, [&](UpdateSvaTelenja &form) {
        opened = true;
        for (const auto &c : cases) {
            SCOPED_TRACE(c.named);
            ui::FormField *share = form.field(c.field);
            ASSERT_TRUE(share);
            EXPECT_EQ(share->prompt(), u"%:"_s);
            messages.reset();
            messages = std::make_unique<ui::MessageRecorder>(1);
            share->typeText(QString::fromLatin1(c.typed));
            EXPECT_FALSE(share->accept());
            QStringList told;
            for (const ui::MessageRequest &m : messages->messages())
                told << m.text;
            ASSERT_EQ(told.size(), 1) << told.join(u" | "_s).toStdString();
            EXPECT_TRUE(told.first().startsWith(QString::fromUtf8(c.named))) << told.first().toStdString();
            share->typeText(QString());
        }
        form.pressCancel();
    });
    EXPECT_TRUE(opened);
}

// Only the bull and the book have a picker's button; the breed and the owner
// open theirs when a typed code is not found. Nothing stands beside the bull.
TEST_P(GovedaAllCalvingsTest, TheFormsButtonsAndValuesBesideItsFields)
{
    using F = Promene::F;
    bool opened = false;
    onForm(u"R1"_s, [&](UpdateSvaTelenja &form) {
        opened = true;
        const struct
        {
            int field;
            bool button;
            int shown;
        } cases[] = {{F::BIK_OS, true, 0}, {F::RASA, false, 0}, {F::PREKNJIGA, true, 1}, {F::SH_VLASNIKA, false, 0}};
        for (const auto &c : cases) {
            ui::FormField *f = form.field(c.field);
            ASSERT_TRUE(f) << c.field;
            EXPECT_TRUE(f->hasLookup()) << c.field;
            EXPECT_EQ(f->lookupButton() && !f->lookupButton()->isHidden(), c.button) << c.field;
            EXPECT_EQ(f->shownBeside().size(), c.shown) << c.field;
        }
        form.pressCancel();
    });
    EXPECT_TRUE(opened);
}

// A book left empty is looked up as a typed one, so the books' list opens:
// a choice there fills the field, a cancelled one keeps the cursor in it.
TEST_P(GovedaAllCalvingsTest, AnEmptyBookOpensTheBooksList)
{
    int asked = 0;
    bool choose = false;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.remove(u"BrowseKnjige"_s);
    registry.add(u"BrowseKnjige"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     ++asked;
                     if (!choose)
                         return ui::ResponseCode::Cancelled;
                     call.session->record<Knjige>().KNJIGA = u"A05"_s;
                     return ui::ResponseCode::Completed;
                 });
    onForm(u"R1"_s, [&](UpdateSvaTelenja &form) {
        EXPECT_FALSE(enter(form, Promene::F::PREKNJIGA, QString()));
        EXPECT_EQ(asked, 1);
        choose = true;
        EXPECT_TRUE(enter(form, Promene::F::PREKNJIGA, QString()));
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(form.record<Promene>().PREKNJIGA.trimmed(), u"A05"_s);
        form.pressCancel();
    });
    registry.remove(u"BrowseKnjige"_s);
}

// The second register reference, which has no prompt, stands beside the
// number it goes with, in its row.
TEST_P(GovedaAllCalvingsTest, TheSecondRegisterReferenceStandsBesideTheNumber)
{
    bool opened = false;
    onForm(u"R1"_s, [&](UpdateSvaTelenja &form) {
        opened = true;
        cattletest::expectInOneRow(form.window(), {form.field(Promene::F::REGBR)->widget(),
                                                   form.field(Promene::F::REGISTAR2)->widget()});
        form.pressCancel();
    });
    EXPECT_TRUE(opened);
}

} // namespace

namespace {

// "&XML" of the list of every calving writes what the list holds: the
// period's calvings of every book under the list's query, whatever book a
// calving form left in the buffer.
TEST_P(GovedaAllCalvingsTest, TheExportWritesWhatTheListHolds)
{
    const uitest::ProgramProcedures exports(&goveda::registerCalvingRegisterProcedures);
    windows->record<Knjige>().KNJIGA = u"A05"_s;       // as a calving form leaves it
    windows->record<Knjige>().NAZIV1 = u"Simentalac A"_s;
    const herdbooktest::WorkingFolderHere working;
    ASSERT_TRUE(working.entered());
    // A name without a folder is a file of the working folder.
    const QString name = u"sva_telenja.txt"_s;
    const QString path = working.filePath(name);
    int named = 0;
    QStringList asked, progress;
    uitest::WindowEvents answer([&] {
        for (QWidget *top : uitest::visibleTopLevels()) {
            if (auto *dialog = qobject_cast<common::FileNameDialog *>(top); dialog && dialog->isVisible()) {
                ++named;
                // The file dialog left without a choice keeps the proposed name.
                const QString proposed = dialog->nameEntry()->text();
                ui::FileDialogs::setAnswerer([](ui::FileDialogs::Kind, const QString &, const QString &) {
                    return QString();
                });
                dialog->browse();
                ui::FileDialogs::setAnswerer({});
                asked << dialog->windowTitle() + u" | "_s + dialog->filter() + u" | "_s
                             + QString::number(dialog->nameEntry()->text() == proposed && !proposed.isEmpty());
                dialog->nameEntry()->setText(name);
                dialog->accept();
            }
            if (auto *p = qobject_cast<ui::ProcessWindow *>(top); p && p->isVisible() && !progress.contains(p->windowTitle()))
                progress << p->windowTitle();
        }
    });
    const auto lines = [&path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QList<QByteArray>();
        QList<QByteArray> out = file.readAll().split('\n');
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    };
    const auto firstColumn = [](const QList<QByteArray> &rows) {
        QStringList out;
        for (const QByteArray &r : rows.mid(2))
            out << QString::fromLatin1(r.split('\t').value(0));
        return out;
    };
    openList(u"SvaTelenja"_s, [&](ui::ListWindow &list) {
        list.button(u"export"_s)->click();
        QList<QByteArray> written = lines();
        ASSERT_EQ(written.size(), 2 + 4);
        // In register order: the unnumbered first.
        EXPECT_EQ(firstColumn(written), (QStringList{u"COW3"_s, u"NOBODY"_s, u"COW2"_s, u"COW1"_s}));
        // No book: the title names none.
        EXPECT_EQ(written[0].split('\t').value(1), QByteArray());
        // Under the list's query, its rows only.
        ASSERT_TRUE(list.setQuery(u"PRO:IDG = 'COW3'"_s));
        ASSERT_EQ(recids(list), QStringList{u"R3"_s});
        list.button(u"export"_s)->click();
        written = lines();
        ASSERT_EQ(written.size(), 2 + 1);
        EXPECT_EQ(firstColumn(written), QStringList{u"COW3"_s});
    });
    answer.stop();
    EXPECT_EQ(named, 2);
    EXPECT_EQ(asked, QStringList(2, u"Odredi naziv datoteke za eksport u excel | All Files (*.txt) | 1"_s));
    EXPECT_EQ(progress, QStringList{u"Process Promene"_s});
    // The name's window keeps its place in the INI file.
    common::FileNameDialog placed{QString()};
    EXPECT_TRUE(ui::IniManager::instance().fetchWindow(u"IzaberiDatoteku"_s, &placed));
}

} // namespace
