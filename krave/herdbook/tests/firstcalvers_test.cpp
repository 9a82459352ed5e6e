// First-calvers: the list leaves out the sire "V-1", the owner "999" and the
// animals taken off the lists, and marks those without a linear evaluation;
// the two requests into the work table take what their switches say (RHF as
// HF only from first-calvers), a refused fill step told in Serbian before the
// engine's words; the request letter and the first-calver prints.

#include "kravetestsupport.h"
#include "platform/core/tests/qtprint.h"

#include "families/cattle/tests/extracts/cattleframefixture.h"
#include "families/cattle/tests/support/standinprocedures.h"

#include "krave/herdbook/kravefirstcalvers.h"
#include "krave/herdbook/herdbookprocedures.h"
#include "krave/herdbook/kraverequestprints.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAHB.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/textrenderer.h"
#include "checkedpages.h"
#include "reportgolden.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/toolbardispatcher.h"
#include "progresswindows.h"
#include "windowdriver.h"
#include "programprocedures.h"

#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;
using krave::herdbook::NumberRequest;

namespace {

class FirstCalversTest : public cattletest::FrameFixture<kravetest::EngineTest>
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
        datatest::insertRow<krave::BIKOVI>(*shared, [](krave::BIKOVI &b) {
            b.HB = u"HB1"_s;
            b.IME_BIKA = u"Bor"_s;
        });
        kravetest::Herd herd(*shared);
        herd.animalDefaults = [this](krave::GRLA &g) {
            g.RASA = u"HF"_s;
            g.DATUMLO = from + 1;
        };
        herd.office(1, u"ROO Šabac"_s)
            .office(2, u"ROO Beograd"_s)
            .place(u"P1"_s, u"Bogatić"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .place(u"P2"_s, u"Zemun"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 2; })
            .owner(u"0001"_s, u"Petrović Marko"_s, u"P1"_s)
            .owner(u"999"_s, u"Pseudo"_s, u"P1"_s)
            .owner(u"0003"_s, u"Beograđanin"_s, u"P2"_s)
            .owner(u"0004"_s, u"Neaktivan"_s, u"P1"_s, [](krave::VLASNICI &v) { v.NEAKTIVAN = 1; })
            .animal(u"A1"_s, u"0001"_s, [](krave::GRLA &g) {
                g.RASA = u"RHF"_s;
                g.IDM = u"M1"_s;
                g.IDM2 = u"M1B"_s;
                g.OTAC = u"HB1"_s;
                g.KNJIGA = u"H12"_s;
                g.GODREG = 2024;
                g.REGBR = 7;
            })
            .calving(u"A1"_s, from + 5, 1)
            .animal(u"A2"_s, u"0001"_s, [](krave::GRLA &g) {
                g.DATUMLO = 0;
                g.OTAC = u"NN"_s;
                g.REGISTAR2 = u"R-2"_s;
            })
            .calving(u"A2"_s, from + 6, 1, [](krave::Promene &p) { p.BIK_OS = u"V-1"_s; })
            .animal(u"A3"_s, u"999"_s)
            .calving(u"A3"_s, to, 1)
            .animal(u"A4"_s, u"0001"_s, [](krave::GRLA &g) { g.FLAG2 = 1; })
            .calving(u"A4"_s, from, 1)
            .animal(u"A5"_s, u"0001"_s)                       // parity 2 only in the period
            .calving(u"A5"_s, from + 9, 2)
            .animal(u"A6"_s, u"0001"_s)                       // never calved
            .animal(u"A7"_s, u"0003"_s)                       // another organisation's place
            .calving(u"A7"_s, from + 9, 1)
            .animal(u"A8"_s, u"0004"_s)                       // an inactive owner
            .calving(u"A8"_s, from + 9, 1)
            .animal(u"A9"_s, u"0001"_s)                       // first calving before the period
            .calving(u"A9"_s, from - 1, 1)
            .calving(u"A9"_s, from + 20, 2);
    }
    QStringList requestRows()
    {
        QStringList out;
        data::Statement s(*shared, u"SELECT ID, RASA, O_IME FROM {#ZAHB} ORDER BY ID"_s);
        EXPECT_TRUE(s.exec());
        while (s.next())
            out << s.value(0).toString() + u'|' + s.value(1).toString() + u'|' + s.value(2).toString();
        return out;
    }
    void emptyRequest() { ASSERT_TRUE(data::Statement(*shared, u"DELETE FROM {#ZAHB}"_s).exec()); }
    // Opens SpisakPrvotelki as the menu does (the period asked through the
    // program's registry and confirmed) and acts on it; no message may show.
    void openList(const std::function<void(ui::ListWindow &)> &act)
    {
        const uitest::ProgramProcedures procedures(&krave::registerHerdBookProcedures);
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        struct Unregister
        {
            ~Unregister() { ui::ProcedureRegistry::program().remove(u"UnosPerioda"_s); }
        } unregister;
        registry.add(u"UnosPerioda"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = shared;
        ui::MessageRecorder messages;
        bool acted = false;
        uitest::callAndAct<ui::ListWindow>(u"SpisakPrvotelki"_s, [&](ui::ListWindow &w) {
            act(w);
            acted = true;
        }, [&] { return registry.call(u"SpisakPrvotelki"_s, ui::RequestCode::None, caller, nullptr); });
        for (const ui::MessageRequest &m : messages.messages())
            ADD_FAILURE() << m.text.toStdString();
        EXPECT_TRUE(acted);
    }
    // The cows of the list's rows, sorted.
    static QStringList listedIds(ui::ListWindow &w)
    {
        QStringList ids;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            ids << w.list()->view().value(w.list()->row(i)->values(), 0, krave::Promene::F::IDG.index).toString();
        ids.sort();
        return ids;
    }

    const qint32 from = core::dayNumber(2025, 1, 1);
    const qint32 to = core::dayNumber(2025, 6, 30);
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, FirstCalversTest, KRAVE_ENGINES);

TEST_P(FirstCalversTest, RequestFromFirstCalversTakesTheFirstCalvingsOfThePeriod)
{
    NumberRequest request{1, from, to, false, false, 0};
    common::requests::StepResult r = krave::herdbook::fillFromFirstCalvers(*shared, request);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(r.tag, u"#C "_s);
    // "V-1" and "999" leave the list only; RHF stands as HF.
    EXPECT_EQ(requestRows(), (QStringList{u"A1|HF|Bor"_s, u"A3|HF|"_s, u"A7|HF|"_s, u"A8|HF|"_s}));
    emptyRequest();
    request.withoutLinear = true;
    ASSERT_TRUE(krave::herdbook::fillFromFirstCalvers(*shared, request).ok());
    EXPECT_EQ(requestRows(), (QStringList{u"A1|HF|Bor"_s, u"A2|HF|"_s, u"A3|HF|"_s, u"A7|HF|"_s, u"A8|HF|"_s}));
}

TEST_P(FirstCalversTest, RequestFromTheRegisterFollowsItsTwoSwitches)
{
    struct Case { bool withoutLinear, firstCalvers; const char *tag; QStringList ids; };
    const Case cases[] = {
        {false, false, "#B ", {u"A1|RHF|Bor"_s, u"A3|HF|"_s, u"A5|HF|"_s, u"A6|HF|"_s, u"A9|HF|"_s}},
        {false, true, "#B1 ", {u"A1|RHF|Bor"_s, u"A3|HF|"_s}},
        {true, false, "#A1 ", {u"A1|RHF|Bor"_s, u"A2|HF|"_s, u"A3|HF|"_s, u"A5|HF|"_s, u"A6|HF|"_s, u"A9|HF|"_s}},
        {true, true, "#A ", {u"A1|RHF|Bor"_s, u"A2|HF|"_s, u"A3|HF|"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        const common::requests::StepResult r =
            krave::herdbook::fillFromRegister(*shared, {1, from, to, c.withoutLinear, c.firstCalvers, 1});
        ASSERT_TRUE(r.ok()) << r.message().toStdString();
        EXPECT_EQ(r.tag, QString::fromLatin1(c.tag));
        EXPECT_EQ(requestRows(), c.ids);
        emptyRequest();
    }
}

TEST_P(FirstCalversTest, ListLeavesOutSireV1Owner999AndMarkedAnimals)
{
    openList([](ui::ListWindow &w) {
        EXPECT_EQ(listedIds(w), (QStringList{u"A1"_s, u"A7"_s, u"A8"_s}));
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"count"_s)->text(), u"Ukupno prvotelki: 3"_s);
        // Krave's list sorts by its one tab only.
        EXPECT_FALSE(w.declaration().headerSorting);
        // The calvings are corrected in place only: the frame's insert and
        // delete neither add nor remove one here.
        EXPECT_TRUE(w.toolbar().handles(ui::ToolbarAction::Change));
        for (const ui::ToolbarAction a : {ui::ToolbarAction::Insert, ui::ToolbarAction::Delete})
            EXPECT_FALSE(w.toolbar().dispatch(a)) << int(a);
        EXPECT_EQ(w.list()->rowCount(), 3);
    });
}

// The query compares the list's texts in capitals: an owner's name or a place
// typed in capitals finds the rows stored in any letter case.
TEST_P(FirstCalversTest, ListQueryComparesTextsInCapitals)
{
    openList([](ui::ListWindow &w) {
        const QList<ui::QueryField> fields = w.queryByExample()->fields();
        auto fieldOf = [&](const QString &title) {
            for (int i = 0; i < fields.size(); ++i)
                if (fields[i].title == title)
                    return i;
            return -1;
        };
        const struct { const char *field, *value; QStringList ids; } cases[] = {
            {"VLASNIK", "NEAKTIVAN", {u"A8"_s}},
            {"MESTO", "ZEMUN", {u"A7"_s}},
            {"ŠIFRA SLUŽBE", "2", {u"A7"_s}},   // a numeric code stands under UPPER too
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.value);
            ASSERT_GE(fieldOf(QString::fromUtf8(c.field)), 0);
            w.queryByExample()->setEntries({{.field = fieldOf(QString::fromUtf8(c.field)),
                                             .value = QString::fromUtf8(c.value)}});
            ASSERT_TRUE(w.setQuery(w.queryByExample()->text()));
            EXPECT_EQ(listedIds(w), c.ids);
        }
    });
}

// "MATIČNI LISTOVI" hands the run the list's whole filter, the query
// narrowing it to one owner among it: the certificates cover the rows shown.
TEST_P(FirstCalversTest, CertificatesTakeTheListsQuery)
{
    cattletest::StandInProcedures standIns;
    QStringList handed;
    standIns.add(u"PrvoTMlistPDF"_s, [&](const ui::ProcedureCall &call) {
        handed << call.handed.query;
        return ui::ResponseCode::Completed;
    });
    openList([&](ui::ListWindow &w) {
        const QList<ui::QueryField> fields = w.queryByExample()->fields();
        int owner = -1;
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].title == u"VLASNIK"_s)
                owner = i;
        ASSERT_GE(owner, 0);
        w.queryByExample()->setEntries({{.field = owner, .value = u"NEAKTIVAN"_s}});
        const QString query = w.queryByExample()->text();
        ASSERT_TRUE(w.setQuery(query));
        ASSERT_EQ(listedIds(w), QStringList{u"A8"_s});
        w.runAction(u"certificates"_s);
        ASSERT_EQ(handed.size(), 1);
        EXPECT_TRUE(handed[0].contains(query)) << handed[0].toStdString();
        EXPECT_TRUE(handed[0].contains(u"GRL:FLAG2 <> 1"_s)) << handed[0].toStdString();
    });
}

// The register's request list hands "MATIČNI LISTOVI" its query: narrowed to
// one owner, the run is told to write only that owner's animals.
TEST_P(FirstCalversTest, RegisterRequestCertificatesTakeTheListsQuery)
{
    const uitest::ProgramProcedures procedures(&krave::registerHerdBookProcedures);
    cattletest::StandInProcedures standIns;
    standIns.add(u"SetHBbroja"_s, [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    QStringList handed;
    standIns.add(u"IspisMLHB_pdf"_s, [&](const ui::ProcedureCall &call) {
        handed << call.handed.query;
        return ui::ResponseCode::Completed;
    });
    shared->record<krave::Sluzbe>().SH_SLUZBE = 1;
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    ui::MessageRecorder messages;
    bool acted = false;
    uitest::callAndAct<ui::ListWindow>(u"BrowseHBizGrla"_s, [&](ui::ListWindow &w) {
        const QList<ui::QueryField> fields = w.queryByExample()->fields();
        int owner = -1;
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].title == u"SIFRA VLASNIKA"_s)
                owner = i;
        ASSERT_GE(owner, 0);
        const int all = w.list()->rowCount();
        w.queryByExample()->setEntries({{.field = owner, .value = u"999"_s}});
        const QString query = w.queryByExample()->text();
        ASSERT_FALSE(query.isEmpty());
        ASSERT_TRUE(w.setQuery(query));
        ASSERT_GT(w.list()->rowCount(), 0);
        ASSERT_LT(w.list()->rowCount(), all);
        w.runAction(u"certificates"_s);
        ASSERT_EQ(handed.size(), 1);
        EXPECT_EQ(handed[0], query);
        acted = true;
    }, [&] { return ui::ProcedureRegistry::program().call(u"BrowseHBizGrla"_s, ui::RequestCode::None, caller, nullptr); });
    EXPECT_TRUE(acted);
    for (const ui::MessageRequest &m : messages.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// The two request lists fill their work table under a small window: the one
// from first-calvers "OBRADA U TOKU...", the one from the register "Executing
// query..." past "Open Files..." to "Obrada u toku..."; both show the birth
// date as dd/mm/yy.
TEST_P(FirstCalversTest, RequestListsFillUnderAProgressWindow)
{
    const uitest::ProgramProcedures procedures(&krave::registerHerdBookProcedures);
    cattletest::StandInProcedures standIns;
    standIns.add(u"SetHBbroja"_s, [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    shared->record<krave::Sluzbe>().SH_SLUZBE = 1;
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
        QString birthPicture;
        uitest::callAndAct<ui::ListWindow>(name, [&](ui::ListWindow &w) {
            rows = w.list()->rowCount();
            for (const ui::ListColumn &column : w.declaration().columns)
                if (column.header == u"DATUM"_s)
                    birthPicture = column.picture;
        },
                                           [&] { return ui::ProcedureRegistry::program().call(name, ui::RequestCode::None, caller, nullptr); });
        EXPECT_GT(rows, 0);
        EXPECT_EQ(birthPicture, u"@d5"_s);   // the birth date as dd/mm/yy
        EXPECT_EQ(uitest::ProgressWindows::lines(progress.shown), c.shown);
        EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), c.closed);
    }
    for (const ui::MessageRequest &m : messages.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// A fill step the engine refuses is told: what became of the list and what
// to do first, then the code, the step's mark and the engine's words; the
// list opens all the same over what the work table received (nothing when
// the fill itself was refused, the rows with "RHF" left when the breed was).
TEST_P(FirstCalversTest, ARefusedFillIsToldAndTheListOpensOverWhatTheTableHolds)
{
    const uitest::ProgramProcedures procedures(&krave::registerHerdBookProcedures);
    cattletest::StandInProcedures standIns;
    standIns.add(u"SetHBbroja"_s, [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    // The lists work on the data session, where the work table refuses the step.
    const std::shared_ptr<data::Session> own(session.get(), [](data::Session *) {});
    own->record<krave::Sluzbe>().SH_SLUZBE = 1;
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = own;
    const struct
    {
        const char *name, *event, *mark;
        bool rows;
    } cases[] = {
        {"ZahtevZaHBizPrvo", "INSERT", "#B ", false},
        {"ZahtevZaHBizPrvo", "UPDATE", "#C ", true},
        {"BrowseHBizGrla", "INSERT", "#B ", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.event);
        const QString name = QString::fromLatin1(c.name);
        krave::herdbook::nameRequestTable(*own);
        ASSERT_TRUE(own->access(krave::ZAHB::def()).open());
        refuseStatements(u"#ZAHB"_s, QString::fromLatin1(c.event), {}, u"forced"_s);
        ui::MessageRecorder messages;
        int rows = -1;
        bool rhf = false;
        uitest::callAndAct<ui::ListWindow>(name, [&](ui::ListWindow &w) {
            rows = w.list()->rowCount();
            for (int i = 0; i < rows; ++i)
                rhf = rhf || w.list()->row(i)->texts.contains(u"RHF"_s);
        }, [&] { return ui::ProcedureRegistry::program().call(name, ui::RequestCode::None, caller, nullptr); });
        EXPECT_EQ(rows > 0, c.rows);
        EXPECT_EQ(rhf, c.rows);
        ASSERT_EQ(messages.messages().size(), 1);
        // The engine's words stand after the first line break (they may hold more).
        const QString text = messages.messages().first().text;
        const QStringList told{text.section(u'\n', 0, 0), text.section(u'\n', 1)};
        EXPECT_EQ(told[0], u"Spisak grla za zahtev nije potpuno pripremljen i pokazuje samo ono što je radna tabela "
                            "primila. Proverite vezu sa bazom, pa zatvorite spisak i otvorite ga ponovo: radna tabela "
                            "se puni iznova pri svakom otvaranju."_s);
        EXPECT_TRUE(told[1].contains(QString::fromLatin1(c.mark)) && told[1].contains(u"forced"_s))
            << told[1].toStdString();
    }
}

TEST_P(FirstCalversTest, RequestLetterAndFirstCalverPrints)
{
    ASSERT_TRUE(krave::herdbook::fillFromFirstCalvers(*shared, {1, from, to, true, false, 0}).ok());
    // A holding whose place and address fill the whole 60 characters of the letter's column.
    const QString holding = u"Glušci Donji, Vojvode Stepe Stepanovića 128, Gornje Polje 17"_s;
    ASSERT_EQ(holding.size(), 60);
    data::Statement address(*shared, u"UPDATE {#ZAHB} SET HIDMESTO = :p, HIDADRESA = :a WHERE ID = 'A1'"_s);
    address.bind(u":p"_s, u"Glušci Donji"_s);
    address.bind(u":a"_s, u"Vojvode Stepe Stepanovića 128, Gornje Polje 17"_s);
    ASSERT_TRUE(address.exec());
    auto text = [](report::ViewReport &print) {
        report::testing::CheckedPages out;
        EXPECT_EQ(print.runTo(out), report::ReportOutcome::Completed);
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join(u'\n').toStdString();
        return out.text();
    };
    auto letter = krave::herdbook::requestLetter(*shared, false, 0, u"PO ID4"_s);
    const QString l = text(*letter);
    EXPECT_TRUE(l.contains(u"M1B"_s)) << l.toStdString();        // the dam's second identifier first
    EXPECT_TRUE(l.contains(u"[rich "_s + holding + u']')) << l.toStdString(); // the holding's 60 characters whole
    EXPECT_TRUE(l.contains(u"H12 2024 7"_s));
    EXPECT_TRUE(l.contains(u"HB1,Bor"_s));
    EXPECT_TRUE(l.contains(u"| NN\n"_s)) << l.toStdString();   // a sire without a name: no comma after him
    EXPECT_FALSE(l.contains(u"NN,"_s));
    EXPECT_TRUE(l.contains(u"R-2"_s));
    EXPECT_EQ(l.count(u"МолимоВас да"_s), 1);

    ui::Period period = state->period();
    period.reportDate = to;
    state->setPeriod(period);
    auto list = krave::herdbook::firstCalverPrint(*shared, false);
    list->request().pendingFilter = u"GRL:FLAG2 <> 1"_s;
    const QString printed = text(*list);
    for (const char *id : {"A1", "A7", "A8"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(id))) << id;
    for (const char *id : {"A2", "A3", "A4"})
        EXPECT_FALSE(printed.contains(QString::fromLatin1(id) + u' ')) << id;
    EXPECT_TRUE(printed.contains(u"M1 "_s));                     // the first-calver prints prefer the first dam ID
    report::testing::expectMatchesGolden(l, QStringLiteral(HERDBOOK_TEST_DATA "/request_letter.txt"));
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/first_calvers.txt"));

    // The extract from the calving register: one block a producer, with its certification.
    auto extract = krave::herdbook::firstCalverPrint(*shared, true);
    extract->request().pendingFilter = u"GRL:FLAG2 <> 1"_s;
    report::testing::expectMatchesGolden(text(*extract), QStringLiteral(HERDBOOK_TEST_DATA "/first_calvers_extract.txt"));
}

// The extract from the calving register takes its producer from the owner
// at calving: each producer's first-calvers stand under his own name, each
// followed by its certification.
TEST_P(FirstCalversTest, TheExtractNamesEachProducerOverHisOwnFirstCalvers)
{
    for (const auto &[id, owner] : {std::pair{"A1", "0001"}, {"A7", "0003"}, {"A8", "0004"}}) {
        data::Statement st(*shared, u"UPDATE {Promene} SET SH_VLASNIKA = :o WHERE IDG = :id"_s);
        st.bind(u"o"_s, QString::fromLatin1(owner));
        st.bind(u"id"_s, QString::fromLatin1(id));
        ASSERT_TRUE(st.exec());
    }
    auto extract = krave::herdbook::firstCalverPrint(*shared, true);
    extract->request().pendingFilter = u"GRL:FLAG2 <> 1"_s;
    report::testing::CheckedPages out;
    ASSERT_EQ(extract->runTo(out), report::ReportOutcome::Completed);
    const QString printed = out.text();
    EXPECT_EQ(printed.count(u"Poljoprivredna stručna služba potvrđuje podatke"_s), 3) << printed.toStdString();
    // Each first-calver stands after its own producer's name and before the next one's.
    const QStringList order{u"Petrović Marko,  Bogatić"_s, u"| 1 | A1 |"_s, u"Beograđanin,  Zemun"_s, u"| A7 |"_s,
                            u"Neaktivan,  Bogatić"_s, u"| A8 |"_s};
    qsizetype at = 0;
    for (const QString &item : order) {
        const qsizetype found = printed.indexOf(item, at);
        ASSERT_GE(found, 0) << item.toStdString() << "\n" << printed.toStdString();
        at = found + item.size();
    }
}
