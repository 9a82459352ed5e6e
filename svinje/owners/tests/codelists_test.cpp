// Svinje's code lists of the owners driven as a user drives them, on every
// engine: each list opens with its rows, adds, changes and deletes through
// its form and refuses a code it has (a breed in any letter case, Serbian
// letters too); a place with owners and an organisation with places are kept,
// a breed that pigs carry may go; the organisations grey until linked
// centrally, the central list writing nothing; the pickers; the places'
// print in its three orders and the assistants' print not defined.

#include "codelistfixture.h"

#include "svinje_dict/tables/Asist.h"
#include "svinje_dict/tables/METODE.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ROO.h"
#include "svinje_dict/tables/Rase.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/owners/ownerprocedures.h"

#include "common/codelists/placesprint.h"

#include "common/codelists/tests/codelistformrounds.h"

#include "platform/data/statement.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;

class SvinjeCodeLists : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override { registerOwnersProcedures(r); }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        for (auto [code, name, central] : {std::tuple{1, "PSS Požarevac", 7}, std::tuple{2, "PSS Smederevo", 0}})
            ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [&](Sluzbe &r) {
                r.SH_SLUZBE = qint16(code);
                r.NAZIV1 = QString::fromUtf8(name);
                r.IDROO = qint16(central);
            }));
        for (auto [code, name, office] : {std::tuple{"12", "Požarevac", 1}, std::tuple{"20", "Kostolac", 1}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &r) {
                r.SH_MESTA = QString::fromLatin1(code);
                r.NAZIV = QString::fromUtf8(name);
                r.SH_SLUZBE = qint16(office);
            }));
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [](VLASNICI &r) {
            r.SH_VLASNIKA = u"0001"_s;
            r.IME = u"Ilić Jovan"_s;
            r.SH_MESTA = u"12"_s;
        }));
        for (const char *breed : {"LANDRAS", "ŠVEDSKI"})
            ASSERT_TRUE(datatest::insertRow<Rase>(s, [&](Rase &r) { r.RASA = QString::fromUtf8(breed); }));
        for (auto [id, name] : {std::pair{7, "ROO Braničevo"}, std::pair{9, "ROO Podunavlje"}})
            ASSERT_TRUE(datatest::insertRow<ROO>(s, [&](ROO &r) {
                r.IDROO = qint16(id);
                r.NAZIV = QString::fromUtf8(name);
            }));
        for (auto [code, name] : {std::pair{1, "Petrović Petar"}, std::pair{2, "Anić Ana"}})
            ASSERT_TRUE(datatest::insertRow<Asist>(s, [&](Asist &r) {
                r.SHASIST = qint16(code);
                r.NAZIV = QString::fromUtf8(name);
            }));
        ASSERT_TRUE(datatest::insertRow<METODE>(s, [](METODE &r) {
            r.SHMETODE = 1;
            r.OPISMETODE = u"Čista rasa"_s;
        }));
    }
};

TEST_P(SvinjeCodeLists, EveryListOpensWithItsRows)
{
    const struct { const char *list; int column; QStringList shown; } cases[] = {
        {"BrowseSluzbe", 2, {u"PSS Požarevac"_s, u"PSS Smederevo"_s}},
        {"BrowseROO", 1, {u"ROO Braničevo"_s, u"ROO Podunavlje"_s}},
        {"BrowseMetode", 1, {u"Čista rasa"_s}},
        {"BrowseRase", 0, {u"LANDRAS"_s, u"ŠVEDSKI"_s}},
        {"BrowseMesta", 1, {u"Požarevac"_s, u"Kostolac"_s}},
        {"BrowseAsist", 1, {u"Petrović Petar"_s, u"Anić Ana"_s}},
    };
    for (const auto &c : cases) {
        bool opened = false;
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            opened = true;
            EXPECT_EQ(column(asList(w), c.column), c.shown) << c.list;
        });
        EXPECT_TRUE(opened) << c.list;
    }
    // The places list shows each place's organisation.
    callWindow(u"BrowseMesta"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(asList(w).list()->row(1)->texts.mid(0, 5),
                  (QStringList{u"20"_s, u"Kostolac"_s, QString(), QString(), u"PSS Požarevac"_s}));
    });
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'\n').toStdString();
}

// Each code list adds a row through its form, refuses the same code again,
// changes the row and deletes it.
TEST_P(SvinjeCodeLists, FormsAddChangeAndDeleteAndRefuseACodeTheListHas)
{
    const codelisttest::FormRound cases[] = {
        {"BrowseSluzbe", "UpdateSluzbe", "Sluzbe", {{Sluzbe::F::SH_SLUZBE, u"3"_s}, {Sluzbe::F::NAZIV1, u"PSS Kučevo"_s}},
         2, u"PSS Kučevo"_s, Sluzbe::F::NAZIV1, u"PSS Golubac"_s},
        {"BrowseMetode", "UpdateMETODE", "METODE",
         {{METODE::F::SHMETODE, u"2"_s}, {METODE::F::OPISMETODE, u"Ukrštanje"_s}}, 1, u"Ukrštanje"_s,
         METODE::F::OPISMETODE, u"Oplemenjivanje"_s},
        {"BrowseRase", "UpdateRase", "Rase", {{Rase::F::RASA, u"DUROK"_s}}, 0, u"DUROK"_s, Rase::F::RASA,
         u"PIETREN"_s},
        {"BrowseMesta", "UpdateMesta", "MESTA",
         {{MESTA::F::SH_MESTA, u"13"_s}, {MESTA::F::NAZIV, u"Veliko Gradište"_s}, {MESTA::F::SH_SLUZBE, u"2"_s}},
         1, u"Veliko Gradište"_s, MESTA::F::NAZIV, u"Gradište"_s},
        {"BrowseAsist", "UpdateAsist", "Asist", {{Asist::F::SHASIST, u"3"_s}, {Asist::F::NAZIV, u"Jović Jana"_s}},
         1, u"Jović Jana"_s, Asist::F::NAZIV, u"Jović Jelena"_s},
    };
    codelisttest::runFormRounds(
        cases, {.count = [this](const char *table) { return count(table); },
                .open = [this](const QString &name, const auto &act) { callWindow(name, RequestCode::None, act); },
                .shown = [this] { return shown(); },
                .forget = [this] { answerMessages(1); }});
}

// The place's office is a looked-up code: its two name lines beside it, the
// offices' list for a code no office has (its cancel keeps the cursor there),
// no office for 0.
TEST_P(SvinjeCodeLists, ThePlacesOfficeIsLookedUpWithItsNames)
{
    data::Statement named(*session, u"UPDATE {Sluzbe} SET NAZIV2 = :n WHERE SH_SLUZBE = 2"_s);
    named.bind(u"n"_s, u"Podunavski okrug"_s);
    ASSERT_TRUE(named.exec());
    const struct { const char *code; bool found; QStringList names; } cases[] = {
        {"2", true, {u"PSS Smederevo"_s, u"Podunavski okrug"_s}},
        {"0", true, {QString(), QString()}},
        {"99", false, {QString(), QString()}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        int picks = 0;
        callWindow(u"UpdateMesta"_s, RequestCode::Insert, [&](ui::WindowController &w) {
            ui::FormWindow &form = asForm(w);
            ui::FormField *office = form.field(MESTA::F::SH_SLUZBE);
            ASSERT_TRUE(office);
            EXPECT_TRUE(office->lookupButton());
            ASSERT_EQ(office->shownBeside().size(), 2);
            enter(form, MESTA::F::SH_MESTA, u"14"_s);
            office->typeText(QString::fromLatin1(c.code));
            actOn(
                u"BrowseSluzbe"_s, [&](ui::WindowController &) { ++picks; },
                [&] { EXPECT_EQ(office->accept(), c.found); });
            EXPECT_EQ(picks, c.found ? 0 : 1);
            EXPECT_EQ(office->shownBeside().value(0)->text(), c.names.value(0));
            EXPECT_EQ(office->shownBeside().value(1)->text(), c.names.value(1));
            if (c.found)
                EXPECT_TRUE(form.pressOk());
            else
                form.pressCancel();
        });
        EXPECT_EQ(count("MESTA"), c.found ? 3 : 2);
        ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {MESTA} WHERE SH_MESTA = '14'"_s).exec());
        answerMessages(1);
    }
}

// The organisation's button to its central organisation shows what it is.
TEST_P(SvinjeCodeLists, TheCentralLinksButtonHasItsText)
{
    callWindow(u"UpdateSluzbe"_s, RequestCode::Insert, [&](ui::WindowController &w) {
        auto *link = w.widget()->window()->findChild<QPushButton *>(u"chooseRoo"_s);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->text(), u"..."_s);
        EXPECT_FALSE(link->toolTip().isEmpty());
        QApplication::processEvents();
        EXPECT_GE(link->width(), link->fontMetrics().horizontalAdvance(link->text()));
    });
}

// Enter goes on from "IDROO:" to the name: the "..." beside it is the
// mouse's way to the central list, never a stop (there the next letters
// typed were lost and a space opened the list).
TEST_P(SvinjeCodeLists, EnterGoesFromTheCentralIdentifierPastItsButton)
{
    QString reached;
    callWindow(u"UpdateSluzbe"_s, RequestCode::Insert, [&](ui::WindowController &w) {
        ui::FormWindow &form = asForm(w);
        ASSERT_TRUE(form.field(Sluzbe::F::IDROO.index));
        QWidget *id = form.field(Sluzbe::F::IDROO.index)->widget();
        ASSERT_TRUE(id);
        w.widget()->window()->activateWindow();
        id->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == id; }, 120000));
        QTest::keyClick(id, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != id; }, 120000));
        reached = QApplication::focusWidget()->objectName();
        EXPECT_EQ(QApplication::focusWidget(), form.field(Sluzbe::F::NAZIV1.index)->widget()) << reached.toStdString();
    });
    EXPECT_NE(reached, u"chooseRoo"_s);
}

// A breed's name is its key in any letter case, the Serbian letters folded too.
TEST_P(SvinjeCodeLists, ABreedInOtherLettersIsRefused)
{
    for (const QString &breed : {u"landras"_s, u"švedski"_s, u"Švedski"_s}) {
        answerMessages(1);
        callWindow(u"UpdateRase"_s, RequestCode::Insert, [&](ui::WindowController &w) {
            ui::FormWindow &form = asForm(w);
            enter(form, Rase::F::RASA, breed);
            EXPECT_FALSE(form.pressOk()) << breed.toStdString();
        });
        EXPECT_TRUE(shown().join(u'\n').contains(u"duplicate entry"_s, Qt::CaseInsensitive)) << breed.toStdString();
    }
    EXPECT_EQ(count("Rase"), 2);
}

// A place with owners and an organisation with places stay; a breed that a
// pig carries may go (the pig keeps its text).
TEST_P(SvinjeCodeLists, ARowInUseIsKeptUnlessOnlyLookedUp)
{
    ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [](SVINJE &p) {
        p.SH_VLASNIKA = u"0001"_s;
        p.ID = u"RS100"_s;
        p.TETOVIR = u"100"_s;
        p.RASA = u"LANDRAS"_s;
    }));
    const struct { const char *list; int column; const char *row; const char *table; int after; } cases[] = {
        {"BrowseMesta", 1, "Požarevac", "MESTA", 2},
        {"BrowseSluzbe", 2, "PSS Požarevac", "Sluzbe", 2},
        {"BrowseMesta", 1, "Kostolac", "MESTA", 1},
        {"BrowseSluzbe", 2, "PSS Smederevo", "Sluzbe", 1},
        {"BrowseRase", 0, "LANDRAS", "Rase", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            ui::ListWindow &list = asList(w);
            ASSERT_TRUE(moveTo(list, QString::fromUtf8(c.row), c.column));
            click(list, u"delete"_s);
        });
        EXPECT_EQ(count(c.table), c.after);
    }
    EXPECT_EQ(rows(u"SELECT RASA FROM {SVINJE}"_s), QStringList{u"LANDRAS"_s});
}

// Opened to pick, a list answers completed with the chosen row in its
// table's buffer; Close answers cancelled.
TEST_P(SvinjeCodeLists, PickersHandTheChosenRowBackAndCloseCancels)
{
    data::Session &s = *windows;
    const struct { const char *list; int column; const char *row; std::function<QString()> chosen; } cases[] = {
        {"BrowseSluzbe", 2, "PSS Smederevo", [&] { return QString::number(s.record<Sluzbe>().SH_SLUZBE); }},
        {"BrowseROO", 1, "ROO Podunavlje", [&] { return QString::number(s.record<ROO>().IDROO); }},
        {"BrowseMetode", 1, "Čista rasa", [&] { return QString::number(s.record<METODE>().SHMETODE); }},
        {"BrowseRase", 0, "ŠVEDSKI", [&] { return s.record<Rase>().RASA; }},
        {"BrowseMesta", 1, "Kostolac", [&] { return s.record<MESTA>().SH_MESTA; }},
        {"BrowseAsist", 1, "Anić Ana", [&] { return QString::number(s.record<Asist>().SHASIST); }},
    };
    const QStringList expected{u"2"_s, u"9"_s, u"1"_s, u"ŠVEDSKI"_s, u"20"_s, u"2"_s};
    int i = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        const ResponseCode picked = callWindow(QString::fromLatin1(c.list), RequestCode::Select, [&](ui::WindowController &w) {
            ASSERT_TRUE(moveTo(asList(w), QString::fromUtf8(c.row), c.column));
            click(asList(w), u"select"_s);
        });
        EXPECT_EQ(picked, ResponseCode::Completed);
        EXPECT_EQ(c.chosen(), expected.value(i++));
        const ResponseCode closed = callWindow(QString::fromLatin1(c.list), RequestCode::Select,
                                               [&](ui::WindowController &w) { click(asList(w), u"close"_s); });
        EXPECT_EQ(closed, ResponseCode::Cancelled);
    }
}

// An organisation is grey until linked, on a grey ground when highlighted: a closed central list keeps its
// link, a pick writes the central identifier; the central list itself has no
// buttons that write and changes nothing.
TEST_P(SvinjeCodeLists, AnOrganisationIsLinkedToTheCentralListByItsPick)
{
    callWindow(u"BrowseROO"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        for (const char *b : {"insert", "change", "delete"})
            EXPECT_TRUE(!list.button(QString::fromLatin1(b)) || !list.button(QString::fromLatin1(b))->isVisible()) << b;
    });
    EXPECT_EQ(rows(u"SELECT IDROO, NAZIV FROM {ROO} ORDER BY IDROO"_s),
              (QStringList{u"7|ROO Braničevo"_s, u"9|ROO Podunavlje"_s}));
    callWindow(u"BrowseSluzbe"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        ASSERT_TRUE(moveTo(list, u"PSS Smederevo"_s, 2));
        EXPECT_EQ(list.list()->current()->colours.text, QColor(0x80, 0x80, 0x80));
        EXPECT_EQ(list.list()->current()->colours.selectedBackground, QColor(0x80, 0x80, 0x80));
        ASSERT_TRUE(moveTo(list, u"PSS Požarevac"_s, 2));
        EXPECT_FALSE(list.list()->current()->colours.text.isValid());
        ASSERT_TRUE(moveTo(list, u"PSS Smederevo"_s, 2));
        withForm(list, u"change"_s, u"UpdateSluzbe"_s, [&](ui::FormWindow &form) {
            withPicker(form, u"chooseRoo"_s, u"BrowseROO"_s, [&](ui::ListWindow &picker) { click(picker, u"close"_s); });
            EXPECT_EQ(form.record<Sluzbe>().IDROO, 0);
            withPicker(form, u"chooseRoo"_s, u"BrowseROO"_s, [&](ui::ListWindow &picker) {
                ASSERT_TRUE(moveTo(picker, u"ROO Podunavlje"_s, 1));
                click(picker, u"select"_s);
            });
            EXPECT_EQ(form.record<Sluzbe>().IDROO, 9);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"PSS Smederevo"_s, 2));
        EXPECT_FALSE(list.list()->current()->colours.text.isValid());
    });
    EXPECT_EQ(rows(u"SELECT IDROO FROM {Sluzbe} WHERE SH_SLUZBE = 2"_s), QStringList{u"9"_s});
    EXPECT_EQ(count("ROO"), 2);
}

// The assistants' print is not defined: the platform's message and nothing
// else. "&ISPIS" stands after "&View", before "&Insert", where Tab reaches it too.
TEST_P(SvinjeCodeLists, TheAssistantsPrintStandsAfterViewAndIsNotDefined)
{
    callWindow(u"BrowseAsist"_s, RequestCode::None, [&](ui::WindowController &w) {
        const QStringList order{u"view"_s, u"print"_s, u"insert"_s, u"change"_s, u"delete"_s, u"close"_s, u"help"_s};
        EXPECT_EQ(buttonsAsTheyStand(w.window()), order);
        EXPECT_EQ(buttonsInTabOrder(w.window()), order);
        click(asList(w), u"print"_s);
    });
    EXPECT_EQ(shown(), QStringList{u"Procedure not defined: The Procedure IspisAsist has not been defined."_s});
}

// "SPISAK MESTA" by code, by name and by organisation then code, a place
// without an organisation too.
TEST_P(SvinjeCodeLists, ThePlacesPrintInItsThreeOrders)
{
    ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"05"_s;
        m.NAZIV = u"Žagubica"_s;
        m.PTT = u"12320"_s;
        m.SH_SLUZBE = 4;
    }));
    ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"30"_s;
        m.NAZIV = u"Smederevo"_s;
        m.SH_SLUZBE = 2;
    }));
    for (const char *order : {"PO_SIFRI", "PO_NAZIVU", "Po_Sluzbi"}) {
        common::PlacesPrint<MESTA, Sluzbe> print(*windows, QString::fromLatin1(order));
        report::TextRenderer text;
        ASSERT_EQ(print.print.runTo(text, print.print.request()), report::ReportOutcome::Completed)
            << print.print.controller().errorString().toStdString();
        report::testing::expectMatchesGolden(
            text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/places_%1.txt").arg(QString::fromLatin1(order).toLower()));
    }
}

// The organisations' code and central id, the central organisations' id and
// the methods' code stand centred; the organisations', the places' and the
// assistants' lists open on the order last chosen.
TEST_P(SvinjeCodeLists, CodesStandCentredAndTheListsKeepTheirOrder)
{
    const struct { const char *list; const char *header; bool centred; } cases[] = {
        {"BrowseSluzbe", "Sifra", true}, {"BrowseSluzbe", "IDROO", true},  {"BrowseSluzbe", "Naziv", false},
        {"BrowseROO", "ID ROO", true},   {"BrowseMetode", "SIFRA", true}, {"BrowseMetode", "OPIS", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.header);
        bool found = false;
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            for (const ui::ListColumn &column : asList(w).declaration().columns)
                if (column.header == QString::fromUtf8(c.header)) {
                    found = true;
                    EXPECT_EQ(column.alignment == Qt::AlignHCenter, c.centred);
                }
        });
        EXPECT_TRUE(found);
    }
    for (const QString &list : {u"BrowseSluzbe"_s, u"BrowseMesta"_s, u"BrowseAsist"_s}) {
        SCOPED_TRACE(list.toStdString());
        callWindow(list, RequestCode::None, [&](ui::WindowController &w) {
            EXPECT_EQ(asList(w).tabs()->currentIndex(), 0);
            asList(w).tabs()->setCurrentIndex(1);
        });
        callWindow(list, RequestCode::None, [&](ui::WindowController &w) {
            EXPECT_EQ(asList(w).tabs()->currentIndex(), 1);
            EXPECT_EQ(asList(w).list()->order(), 1);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeCodeLists, HB_ENGINES);

} // namespace
