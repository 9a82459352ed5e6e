// Goveda's first-calvers: the list's rows (the sire "V-1" exactly and a
// longer code, the owner "999", the mark 1 and 2, both ends of the period),
// its red rows, count and buttons, the calf's data refused on a locked
// calving; the two prints as text, from the list with its query and alone
// with their own filter, the extract numbering each owner from 1; both with
// every value at its full length, no text over another.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/frame/govedaprofile.h"
#include "common/frame/dateentry.h"
#include "goveda/herdbook/govedafirstcalvers.h"
#include "families/cattle/requests/firstcalvers.h"
#include "goveda/certificates/sheetruns.h"
#include "families/cattle/tests/support/standinprocedures.h"
#include "platform/ui/list/querybyexample.h"
#include "goveda/herdbook/govedanumberrequests.h"
#include "goveda/herdbook/herdbookprocedures.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/tests/extracts/cattleframefixture.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/toolbardispatcher.h"
#include "platform/ui/windowcontroller.h"
#include "windowdriver.h"
#include "programprocedures.h"
#include "progresswindows.h"

#include <QtWidgets/QCheckBox>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

class GovedaFirstCalversTest : public cattletest::FrameFixture<govedatest::EngineTest>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openSession({{u"NAZIVFIRME"_s, u"PSS Mačva"_s}}, from, to);
        if (HasFatalFailure())
            return;
        datatest::insertRow<Sluzbe>(*shared, [](Sluzbe &s) { s.SH_SLUZBE = 1; s.NAZIV1 = u"ROO Šabac"_s; s.MESTO = u"Šabac"_s; });
        datatest::insertRow<MESTA>(*shared, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Bogatić"_s; m.SH_SLUZBE = 1; });
        owner(u"0001"_s, u"Petrović Marko"_s);
        owner(u"0002"_s, u"Jovanović Ana"_s);
        owner(u"999"_s, u"Pseudo"_s);
    }

    void owner(const QString &code, const QString &name)
    {
        datatest::insertRow<VLASNICI>(*shared, [&](VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = name;
            v.SH_MESTA = u"P1"_s;
        });
    }
    void cow(const QString &id, const QString &ownerCode, int flag2 = 0, qint32 linear = 1)
    {
        datatest::insertRow<GRLA>(*shared, [&](GRLA &g) {
            g.IDG = id;
            g.SH_VLASNIKA = ownerCode;
            g.FLAG2 = quint8(flag2);
            g.DATUMLO = linear;
            g.IDM2 = id + u"-M2"_s;
            g.MATBR = ++matbr;
        });
    }
    void calving(const QString &id, qint32 day, int parity = 1, const QString &sire = u"B1"_s)
    {
        datatest::insertRow<Promene>(*shared, [&](Promene &p) {
            p.RECID = QString::number(++recid);
            p.IDG = id;
            p.DATUM_T = day;
            p.PARITET = qint16(parity);
            p.BIK_OS = sire;
            p.SH_VLASNIKA = [&] {
                data::Statement s(*shared, u"SELECT SH_VLASNIKA FROM {GRLA} WHERE IDG = :id"_s);
                s.bind(u"id"_s, id);
                return s.exec() && s.next() ? s.value(0).toString() : QString();
            }();
        });
    }
    void herd()
    {
        cow(u"C1"_s, u"0001"_s);
        calving(u"C1"_s, from);                    // the period's first day
        cow(u"C2"_s, u"0001"_s, 0, 0);             // no linear evaluation: red
        calving(u"C2"_s, to);                      // its last day
        cow(u"C3"_s, u"0001"_s);
        calving(u"C3"_s, from + 3, 1, u"V-1"_s);   // exactly "V-1": out
        cow(u"C4"_s, u"0002"_s);
        calving(u"C4"_s, from + 4, 1, u"V-11"_s);  // longer: in
        cow(u"C5"_s, u"999"_s);
        calving(u"C5"_s, from + 5);
        cow(u"C6"_s, u"0002"_s, 1);                // taken off the list
        calving(u"C6"_s, from + 6);
        cow(u"C7"_s, u"0002"_s, 2);                // another mark: in
        calving(u"C7"_s, from + 7);
        cow(u"C8"_s, u"0002"_s);
        calving(u"C8"_s, from + 8, 2);             // not the first
        calving(u"C8"_s, to + 1);                  // after the period
    }

    // Opens the list and hands it to `act`.
    void openList(const std::function<void(ui::ListWindow &)> &act)
    {
        const uitest::ProgramProcedures procedures(&registerHerdBookProcedures);
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        registry.add(u"UnosPerioda"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = shared;
        bool acted = false;
        uitest::callAndAct<ui::ListWindow>(u"SpisakPrvotelki"_s, [&](ui::ListWindow &w) {
            act(w);
            acted = true;
        }, [&] { return registry.call(u"SpisakPrvotelki"_s, ui::RequestCode::None, caller, nullptr); });
        registry.remove(u"UnosPerioda"_s);
        EXPECT_TRUE(acted);
    }
    static QStringList ids(ui::ListWindow &w)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->view().value(w.list()->row(i)->values(), 0, Promene::F::IDG.index).toString().trimmed();
        return out;
    }
    QString printed(bool extract, const QString &filter)
    {
        auto print = govedaFirstCalverPrint(*shared, extract);
        print->request().pendingFilter = filter;
        report::testing::CheckedPages out;
        EXPECT_EQ(print->runTo(out), report::ReportOutcome::Completed);
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join(u'\n').toStdString();
        pages = out.pageCount();
        return out.text();
    }

    const qint32 from = core::dayNumber(2025, 1, 1);
    const qint32 to = core::dayNumber(2025, 6, 30);
    qint32 matbr = 0;
    int recid = 0;
    int pages = 0;
};

TEST_P(GovedaFirstCalversTest, ListRowsCountColoursAndButtons)
{
    herd();
    ui::MessageRecorder messages;
    openList([](ui::ListWindow &w) {
        EXPECT_EQ(ids(w), (QStringList{u"C1"_s, u"C2"_s, u"C4"_s, u"C7"_s}));
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"count"_s)->text(), u"Ukupno prvotelki: 4"_s);
        // The period above the list, the legend of the red rows below it.
        QStringList labels;
        for (const QLabel *label : w.widget()->findChildren<QLabel *>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(u"PERIOD: 01/01/25 - 30/06/25"_s)) << labels.join(u" | "_s).toStdString();
        EXPECT_TRUE(labels.contains(u"Bez LO"_s));
        const ui::ListDeclaration &d = w.declaration();
        // A click on a heading sorts; the sort order is kept for the next opening.
        EXPECT_TRUE(d.headerSorting);
        EXPECT_TRUE(d.storeSortOrder);
        for (int i = 0; i < w.list()->rowCount(); ++i) {
            const data::ViewRow &row = w.list()->row(i)->values();
            const bool red = d.rowColours(*w.list(), row).text == QColor(255, 0, 0);
            EXPECT_EQ(red, w.list()->view().value(row, 0, Promene::F::IDG.index).toString().trimmed() == u"C2"_s);
        }
        // The rows are corrected in place; the frame's insert and delete do nothing here.
        EXPECT_TRUE(w.toolbar().handles(ui::ToolbarAction::Change));
        for (const char *name : {"insert", "change", "delete"})
            EXPECT_FALSE(w.button(QString::fromLatin1(name))->isVisibleTo(w.widget())) << name;
        for (const ui::ToolbarAction a : {ui::ToolbarAction::Insert, ui::ToolbarAction::Delete})
            EXPECT_FALSE(w.toolbar().dispatch(a)) << int(a);
        EXPECT_EQ(w.list()->rowCount(), 4);
        // The calf's and the dams' identifiers whole, in 14 characters, in the list and its query.
        for (const ui::ListColumn &c : d.columns)
            if (c.header == u"ID Teleta"_s)
                EXPECT_EQ(c.picture, u"@s14"_s);
        for (const ui::QueryField &f : d.queryFields)
            if (f.title == u"ID MAJKE"_s || f.title == u"ID2 MAJKE"_s)
                EXPECT_EQ(f.picture, u"@s14"_s) << f.title.toStdString();
        // The pop-up menu: the request first, then the list and the sheets.
        QStringList menu;
        for (const int i : w.menuActions())
            menu << d.actions.at(i).text;
        EXPECT_EQ(menu, (QStringList{u"ZAHTEV ZA HB BROJ"_s, u"SPISAK PRVOTELKI"_s, u"MATIČNI LISTOVI"_s}));
        const QPushButton *request = w.button(u"request"_s);
        ASSERT_TRUE(request);
        EXPECT_TRUE(request->font().bold());
        EXPECT_EQ(request->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 255));
        EXPECT_NE(request->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0, 0, 255));
        // Every query item is named in capitals, the days and numbers too,
        // which are still compared as what they are.
        QStringList capitals;
        for (const ui::QueryField &f : d.queryFields)
            if (!f.field.startsWith(u"UPPER("_s))
                capitals << f.title;
        EXPECT_TRUE(capitals.isEmpty()) << capitals.join(u", "_s).toStdString();
        const int calving = int(std::find_if(d.queryFields.begin(), d.queryFields.end(),
                                             [](const ui::QueryField &f) { return f.title == u"DATUM TELENJA"_s; })
                                - d.queryFields.begin());
        QString error;
        EXPECT_EQ(w.queryByExample()->textOf({{calving, ui::QueryByExample::Operator::GreaterOrEqual, u"01/03/21"_s}}, &error),
                  u"PRO:DATUM_T >= %1"_s.arg(core::dayNumber(2021, 3, 1)))
            << error.toStdString();
    });
    for (const ui::MessageRequest &m : messages.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// "MATIČNI LISTOVI" hands the run the list's whole filter: narrowed to one
// owner, the run writes that owner's first-calvers' sheets only; narrowed by
// the regional office (a table the list joins through the place), it runs
// over the same rows the list shows.
// The count below the list through @n13: thousands grouped, no blanks before it.
TEST(FirstCalverCount, ShowsTheCountThroughItsPicture)
{
    const QList<std::pair<qint64, QString>> cases = {
        {0, u"0"_s}, {7, u"7"_s}, {999, u"999"_s}, {1000, u"1,000"_s}, {1234567, u"1,234,567"_s}, {-3, u"0"_s}};
    for (const auto &[count, shown] : cases)
        EXPECT_EQ(cattle::firstCalverCountText(count), u"Ukupno prvotelki: "_s + shown) << count;
}

TEST_P(GovedaFirstCalversTest, CertificatesCoverTheRowsTheListShows)
{
    herd();
    cattletest::StandInProcedures standIns;
    QStringList handed;
    standIns.add(u"PrvoTMlistPDF"_s, [&](const ui::ProcedureCall &call) {
        handed << call.handed.query;
        return ui::ResponseCode::Completed;
    });
    const struct
    {
        const char *item, *value;
        QStringList listed;
    } cases[] = {
        {"ŠIFRA VLASNIKA", "0002", {u"C4"_s, u"C7"_s}},
        {"ŠIFRA SLUŽBE", "1", {u"C1"_s, u"C2"_s, u"C4"_s, u"C7"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        handed.clear();
        QStringList listed;
        openList([&](ui::ListWindow &w) {
            const QList<ui::QueryField> fields = w.queryByExample()->fields();
            int item = -1;
            for (int i = 0; i < fields.size(); ++i)
                if (fields[i].title == QString::fromUtf8(c.item))
                    item = i;
            ASSERT_GE(item, 0);
            w.queryByExample()->setEntries({{.field = item, .value = QString::fromUtf8(c.value)}});
            ASSERT_TRUE(w.setQuery(w.queryByExample()->text()));
            listed = ids(w);
            w.runAction(u"certificates"_s);
        });
        EXPECT_EQ(listed, c.listed);
        ASSERT_EQ(handed.size(), 1);
        ui::MessageRecorder messages;
        common::PdfRunWindow window(goveda::sheetRunMember(goveda::SheetRun::FirstCalvers));
        QStringList written;
        window.setWork(goveda::sheetRunWork(goveda::SheetRun::FirstCalvers, window, *shared, handed[0],
                                            [&](common::StopRequest &, QString *path, QString *) {
                                                written << shared->record<GRLA>().IDG.trimmed();
                                                *path = written.last();
                                                return true;
                                            }));
        ASSERT_TRUE(window.start()) << window.run().errorText().toStdString();
        written.sort();
        listed.sort();
        EXPECT_EQ(written, listed);
    }
}

TEST_P(GovedaFirstCalversTest, AnEmptyPeriodTurnsTheButtonsOffButTheExtract)
{
    ui::MessageRecorder messages;
    openList([](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"count"_s)->text(), u"Ukupno prvotelki: 0"_s);
        for (const char *name : {"list", "certificates", "request"})
            EXPECT_FALSE(w.button(QString::fromLatin1(name))->isEnabled()) << name;
        EXPECT_TRUE(w.button(u"extract"_s)->isEnabled());
    });
}

TEST_P(GovedaFirstCalversTest, ALockedCalvingsEditIsRefused)
{
    herd();
    state->setLockDate(QString::fromLatin1(settings::kRegisterLockedTo), from + 1);
    // The list makes its row current through the table, as here.
    const auto current = [this](const char *recid) {
        shared->record<Promene>().RECID = QString::fromLatin1(recid);
        const data::Result r = shared->access<Promene>().fetch(Promene::Key::Po_RecID);
        EXPECT_TRUE(r) << r.text().toStdString();
        shared->record<Promene>().TBRT = u"77"_s;
    };
    current("1");   // C1, calved on the lock's day before it
    const data::Result refused = writeFirstCalverRow(*shared, from);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.text().isEmpty());
    // A calving after the lock is written.
    current("7");   // C7
    const data::Result written = writeFirstCalverRow(*shared, from + 7);
    EXPECT_TRUE(written) << written.text().toStdString();
    data::Statement check(*shared, u"SELECT IDG FROM {Promene} WHERE TBRT = '77'"_s);
    ASSERT_TRUE(check.exec());
    QStringList changed;
    while (check.next())
        changed << check.value(0).toString().trimmed();
    EXPECT_EQ(changed, QStringList{u"C7"_s});
    // A write the database does not take is told in Serbian, what to do, then the engine's words.
    current("7");
    shared->record<Promene>().TBRT = u"88"_s;
    data::Result failed;
    {
        datatest::TableAway away(*shared, Promene::def());
        failed = writeFirstCalverRow(*shared, from + 7);
    }
    ASSERT_FALSE(failed);
    const QString told = u"Telenje nije upisano: baza podataka nije prihvatila upis. Ono što ste uneli ostalo je u "
                         u"redu. Proverite vezu sa bazom i pokušajte ponovo.\n"_s;
    EXPECT_TRUE(failed.error().message().text.startsWith(told)) << failed.error().message().text.toStdString();
    EXPECT_GT(failed.error().message().text.size(), told.size()) << "the engine's words";
}

TEST_P(GovedaFirstCalversTest, ThePrintsFromTheListAndAlone)
{
    core::FixedClock clock(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    core::ClockOverride fixed(clock);
    herd();
    // From the list: its mark and the user's query.
    QString list = printed(false, u"GRL:FLAG2 <> 1 AND (GRL:SH_VLASNIKA = '0002')"_s);
    EXPECT_TRUE(list.contains(u"C4"_s)) << list.toStdString();
    EXPECT_TRUE(list.contains(u"C7"_s));
    EXPECT_FALSE(list.contains(u"C1 "_s));
    EXPECT_FALSE(list.contains(u"C6 "_s));
    EXPECT_TRUE(list.contains(u"C4-M2"_s));   // the dam's second identifier when the first is blank
    report::testing::expectMatchesGolden(list, QStringLiteral(HERDBOOK_TEST_DATA "/firstcalverslist.txt"));
    // Alone: the prints' own filter, with the cows taken off the list.
    list = printed(false, QString());
    for (const char *id : {"C1 ", "C2 ", "C4 ", "C6 ", "C7 "})
        EXPECT_TRUE(list.contains(QString::fromLatin1(id))) << id << list.toStdString();
    for (const char *id : {"C3 ", "C5 ", "C8 "})
        EXPECT_FALSE(list.contains(QString::fromLatin1(id))) << id;

    // The extract: one group per owner on pages of its own, rows from 1 again.
    const QString extract = printed(true, u"GRL:FLAG2 <> 1"_s);
    EXPECT_EQ(pages, 2) << extract.toStdString();
    report::testing::expectMatchesGolden(extract, QStringLiteral(HERDBOOK_TEST_DATA "/firstcalversextract.txt"));
    EXPECT_EQ(extract.count(u"Podatke overava poljoprivredna"_s), 2);
    EXPECT_TRUE(extract.contains(u"Petrović Marko,  Bogatić"_s)) << extract.toStdString();
    EXPECT_TRUE(extract.contains(u"Jovanović Ana,  Bogatić"_s));
    EXPECT_TRUE(extract.contains(u"Potvrđuje da je PSS Mačva iz  registrovan kao proizvođač kvalitetne"_s))
        << extract.toStdString();
    EXPECT_TRUE(extract.contains(u"ROO Šabac"_s));
    const QStringList lines = extract.split(u'\n');
    // A detail line: "y | RB | ID | ...".
    const auto numbered = [&](const char *id) {
        for (const QString &line : lines) {
            const QStringList cells = line.split(u" | "_s);
            if (cells.size() > 2 && cells[2].trimmed() == QString::fromLatin1(id))
                return cells[1].trimmed();
        }
        return QString();
    };
    EXPECT_EQ(numbered("C1"), u"1"_s);
    EXPECT_EQ(numbered("C2"), u"2"_s);
    EXPECT_EQ(numbered("C4"), u"1"_s);
    EXPECT_EQ(numbered("C7"), u"2"_s);
}

// Both prints with every value of a first-calver, her calf and her owner at
// its full length: each stands whole in its column, none over another.
TEST_P(GovedaFirstCalversTest, ThePrintsKeepValuesAtTheirFullWidthsApart)
{
    state->setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba Mačva"_s);
    datatest::insertRow<MESTA>(*shared, [](MESTA &m) { m.SH_MESTA = u"P2"_s; m.NAZIV = u"Bačka Palanka Gornja Mala"_s; m.SH_SLUZBE = 1; });
    datatest::insertRow<VLASNICI>(*shared, [](VLASNICI &v) {
        v.SH_VLASNIKA = u"0003"_s;
        v.IME = u"Stojanović-Đorđević Mila."_s;
        v.SH_MESTA = u"P2"_s;
    });
    ASSERT_TRUE(datatest::insertRow<GRLA>(*shared, [](GRLA &g) {
        g.IDG = u"RS123456789012"_s;
        g.SH_VLASNIKA = u"0003"_s;
        g.DATUMLO = 1;
        g.HB = u"HB12345678"_s;
        g.TETOVIR_GR = u"TT12345678901"_s;
        g.RASA = u"HOLŠTAJN FRIZIJSKA1"_s;
        g.KNJIGA = u"MKG"_s;
        g.GODREG = 2024;
        g.REGBR = 12345;
        g.DATUM = core::dayNumber(2022, 12, 28);
        g.OTAC = u"HB-123456789012"_s;
        g.IDM = u"RS987654321098"_s;
        g.TM = u"TM98765432109"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<Promene>(*shared, [this](Promene &p) {
        p.RECID = u"1"_s;
        p.IDG = u"RS123456789012"_s;
        p.SH_VLASNIKA = u"0003"_s;
        p.DATUM_T = from + 10;
        p.PARITET = 1;
        p.BIK_OS = u"HB-1234567890-123456"_s;
        p.KNJIGA = u"MKG"_s;
        p.GODREG = 2025;
        p.REGBR = 54321;
        p.TBRT = u"T1234"_s;
        p.ID_TELETA = u"RS556677889900"_s;
        p.POL = u"M"_s;
        p.TTT = 48;
    }));
    for (const bool extract : {false, true}) {
        SCOPED_TRACE(extract ? "IspisPrvotelki" : "IspisSpiskaPrvotel");
        const QString text = printed(extract, QString());   // the page check is printed()'s
        EXPECT_TRUE(text.contains(u"TM98765432109"_s)) << text.toStdString();
    }
}

// The request windows Goveda shares with Krave: the dialog keeps the switch and
// the typed period even when cancelled, the switch enabling the dates; neither
// list has buttons of its own to add, change or delete; the first-calvers'
// request list takes no row out, the register's takes one out through the
// frame's delete and carries the title switch "A"; both count their rows.
TEST_P(GovedaFirstCalversTest, TheRequestDialogAndListsAsGovedaDeclaresThem)
{
    herd();
    const uitest::ProgramProcedures procedures(&registerHerdBookProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    state->setKeptSwitch(QLatin1StringView(kFirstCalversOnlySwitch), false);
    bool acted = false;
    uitest::callAndAct<ui::WindowController>(u"SetHBbroja"_s, [&](ui::WindowController &w) {
        acted = true;
        auto *first = w.widget()->findChild<QCheckBox *>(u"AUTOM"_s);
        auto *fromEntry = w.widget()->findChild<common::DateEntry *>(u"ODDATUMA"_s);
        ASSERT_TRUE(first && fromEntry);
        EXPECT_FALSE(w.widget()->findChild<QCheckBox *>(u"UPISI_V"_s));   // Krave's switch alone
        EXPECT_FALSE(fromEntry->isEnabled());
        first->setChecked(true);
        EXPECT_TRUE(fromEntry->isEnabled());
        fromEntry->setDay(from + 10);
        w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
    }, [&] { return registry.call(u"SetHBbroja"_s, ui::RequestCode::None, caller, nullptr); });
    EXPECT_TRUE(acted);
    EXPECT_TRUE(state->keptSwitch(QLatin1StringView(kFirstCalversOnlySwitch)));
    EXPECT_EQ(state->period().from, from + 10);
    state->setKeptSwitch(QLatin1StringView(kFirstCalversOnlySwitch), false);

    // The lists open over the fill alone.
    registry.remove(u"SetHBbroja"_s);
    registry.add(u"SetHBbroja"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    ui::MessageRecorder confirmed;   // the delete's question answered with its first button
    ASSERT_TRUE(data::Statement(*shared, u"UPDATE {GRLA} SET RASA = CASE WHEN IDG = 'C1' THEN 'ANGUS' ELSE 'LIMUZIN' END"_s).exec());
    for (const bool fromRegister : {false, true}) {
        const QString name = fromRegister ? u"BrowseHBizGrla"_s : u"ZahtevZaHBizPrvo"_s;
        acted = false;
        uitest::callAndAct<ui::ListWindow>(name, [&](ui::ListWindow &w) {
            acted = true;
            QStringList items;
            for (const ui::QueryField &f : w.declaration().queryFields)
                items << f.title + u" | "_s + f.field + u" | "_s + f.picture;
            if (fromRegister) {
                EXPECT_EQ(items, (QStringList{u"RASA | UPPER(ZHB:RASA) | @s19"_s,
                                              u"SIFRA VLASNIKA | UPPER(ZHB:SH_VLASNIKA) | @s4"_s,
                                              u"RB. SMOTRA | UPPER(ZHB:RBSMOTRA) | @n-7"_s,
                                              u"SIFRA MESTA | UPPER(VLA:SH_MESTA) | @s5"_s,
                                              u"VLASNIK | UPPER(VLA:IME) | @s25"_s,
                                              u"ID4 | UPPER(ZHB:ID4) | @s4"_s,
                                              u"TETOVIR | UPPER(ZHB:TETOVIR) | @s19"_s,
                                              u"SIFRA ASISTENTA | UPPER(VLA:SHASIST) | @n03"_s}));
                QString error;
                EXPECT_EQ(w.queryByExample()->textOf({{7, ui::QueryByExample::Operator::Equal, u"7"_s}}, &error),
                          u"VLA:SHASIST = 7"_s)
                    << error.toStdString();
            } else {
                // The organisation's number is still compared as a number.
                EXPECT_EQ(items, (QStringList{u"SIFRA SLUZBE | UPPER(SLU:SH_SLUZBE) | @n02"_s,
                                              u"RASA | UPPER(ZHB:RASA) | @s19"_s,
                                              u"SIFRA VLASNIKA | UPPER(ZHB:SH_VLASNIKA) | @s4"_s}));
                QString error;
                EXPECT_EQ(w.queryByExample()->textOf({{0, ui::QueryByExample::Operator::Equal, u"5"_s}}, &error),
                          u"SLU:SH_SLUZBE = 5"_s)
                    << error.toStdString();
            }
            // The locator narrows the list to the breeds that contain what is typed.
            auto *locator = w.widget()->findChild<QLineEdit *>(u"locator"_s);
            ASSERT_TRUE(locator);
            const int all = w.list()->rowCount();
            int angus = 0;   // C1 alone, and only from the register: the dialog above moved the period past her calving
            for (int i = 0; i < all; ++i)
                angus += w.list()->row(i)->texts.contains(u"ANGUS"_s) ? 1 : 0;
            EXPECT_EQ(angus, fromRegister ? 1 : 0);
            QTest::keyClicks(locator, u"NGU"_s);
            EXPECT_EQ(w.list()->rowCount(), angus);
            EXPECT_LT(w.list()->rowCount(), all);
            QTest::keyClick(locator, Qt::Key_Escape);
            EXPECT_EQ(w.list()->rowCount(), all);
            EXPECT_EQ(w.widget()->findChild<QLabel *>(u"count"_s)->text(),
                      u"Ukupno grla: %1"_s.arg(w.list()->rowCount()));
            EXPECT_EQ(bool(w.widget()->findChild<QCheckBox *>(u"IDUOCENE"_s)), fromRegister);
            EXPECT_TRUE(w.sortHeader());   // a click on a column's heading sorts by it
            for (const char *button : {"insert", "change", "delete"}) {
                const QPushButton *b = w.button(QString::fromLatin1(button));
                EXPECT_TRUE(!b || b->isHidden()) << button;
            }
            EXPECT_EQ(bool(w.button(u"printByOwner"_s)), fromRegister);
            if (fromRegister) {
                // The register's pop-up menu carries the two outputs of its own, not the letter.
                QStringList menu;
                for (const int i : w.menuActions())
                    menu.append(w.declaration().actions.at(i).text);
                EXPECT_EQ(menu, (QStringList{u"ISPIS PO &VLASNICIMA"_s, u"MATIČNI LISTOVI"_s}));
            }
            // From the register a row is taken out through the frame's delete, never added.
            EXPECT_FALSE(w.toolbar().handles(ui::ToolbarAction::Insert));
            const int rows = w.list()->rowCount();
            ASSERT_GT(rows, 0);
            // Neither key inserts, changes or deletes a row of the request.
            for (const auto &key : {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Return)}) {
                QTest::keySequence(w.list()->table(), key);
                EXPECT_EQ(w.list()->rowCount(), rows) << key.toString().toStdString();
                EXPECT_TRUE(confirmed.messages().isEmpty()) << key.toString().toStdString();
            }
            EXPECT_EQ(w.toolbar().dispatch(ui::ToolbarAction::Delete), fromRegister);
            EXPECT_EQ(w.list()->rowCount(), fromRegister ? rows - 1 : rows);
        }, [&] { return registry.call(name, ui::RequestCode::None, caller, nullptr); });
        EXPECT_TRUE(acted) << name.toStdString();
    }
    registry.remove(u"SetHBbroja"_s);
}

// The request's count stands after "Ukupno grla:" through its picture @n-7:
// thousands grouped with a comma, no blanks before it.
TEST_P(GovedaFirstCalversTest, TheRequestCountsItsRowsThroughItsPicture)
{
    {
        data::Transaction tx(*shared);
        for (int i = 1; i <= 1001; ++i) {
            const QString id = u"K%1"_s.arg(i, 4, 10, QLatin1Char('0'));
            cow(id, u"0001"_s);
            calving(id, from + i % 20);
        }
        ASSERT_TRUE(tx.commit());
    }
    const uitest::ProgramProcedures procedures(&registerHerdBookProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.remove(u"SetHBbroja"_s);
    registry.add(u"SetHBbroja"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    QString count;
    uitest::callAndAct<ui::ListWindow>(u"ZahtevZaHBizPrvo"_s, [&](ui::ListWindow &w) {
        count = w.widget()->findChild<QLabel *>(u"count"_s)->text();
    }, [&] { return registry.call(u"ZahtevZaHBizPrvo"_s, ui::RequestCode::None, caller, nullptr); });
    EXPECT_EQ(count, u"Ukupno grla: 1,001"_s);
    registry.remove(u"SetHBbroja"_s);
}

// The two request lists fill their work table under a small window: the one
// from first-calvers "OBRADA U TOKU...", the one from the register "Executing
// query..." past "Open Files..." to "Obrada u toku...".
TEST_P(GovedaFirstCalversTest, TheRequestListsFillUnderAProgressWindow)
{
    herd();
    const uitest::ProgramProcedures procedures(&registerHerdBookProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.remove(u"SetHBbroja"_s);   // the dialog answers at once
    registry.add(u"SetHBbroja"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    shared->record<Sluzbe>().SH_SLUZBE = 1;
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    ui::MessageRecorder messages;
    const struct
    {
        const char *name;
        QStringList shown, closed;
    } cases[] = {
        {"ZahtevZaHBizPrvo", {u"OBRADA U TOKU...|"_s}, {u"OBRADA U TOKU...|"_s}},
        {"BrowseHBizGrla", {u"Executing query...|Open Files..."_s}, {u"Executing query...|Obrada u toku..."_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        uitest::ProgressWindows progress;
        int rows = -1;
        uitest::callAndAct<ui::ListWindow>(name, [&](ui::ListWindow &w) { rows = w.list()->rowCount(); },
                                           [&] { return registry.call(name, ui::RequestCode::None, caller, nullptr); });
        EXPECT_GT(rows, 0);
        EXPECT_EQ(uitest::ProgressWindows::lines(progress.shown), c.shown);
        EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), c.closed);
    }
    registry.remove(u"SetHBbroja"_s);
    for (const ui::MessageRequest &m : messages.messages())
        ADD_FAILURE() << m.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaFirstCalversTest, HB_ENGINES);

} // namespace
