// The request periods' list of the sheep as the user drives it, on every
// engine: only the organisation's current periods of the sheep are listed,
// "POŠALJI" sends the selected period after the question and refuses a
// locked one, and the form refuses to confirm a period never sent. The views
// show a period's rows in their order and hand their period, office and breed
// to the summaries they start.

#include "ovce/ereports/builders.h"
#include "ovce/ereports/ereportprocedures.h"

#include "families/flock/ereports/itemview.h"
#include "families/flock/ereports/requestwindow.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIREGO.h"
#include "ovce_dict/tables/EIZAHTEVOOO.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "families/flock/tests/ereports/flockperiodlistfixture.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>


using namespace Qt::StringLiterals;
using namespace ovce;

namespace {

// What the shared list fixture needs to know about the sheep. Its one ewe, E1, and one lamb, L1,
// are why the tests below expect a single row after a send of kind "1".
struct PeriodListTraits
    : flocksendtest::EReportTables<ovcetest::EngineTest, Sluzbe, MESTA, VLASNICI, Rase, Ovce, PJAG, EIZAHTEVOOO>
{
    static inline const QString name = u"Ovce"_s;
    static inline const QString organisation = u"OOO Ovčar"_s;
    static inline const QString breed = u"PRAMENKA"_s;
    static inline const QString female = u"E1"_s;
    static inline const QString young = u"L1"_s;
    static constexpr qint32 femaleCulled = 0;

    // The fields are organisation, species, kind, current and locked. Only the first three periods
    // belong to M12's sheep and are current, so the list shows three rows; kind "3" among them is
    // locked. The other three each fail one condition: not current, another organisation, another
    // species.
    static constexpr flocksendtest::ListPeriod periods[] = {{"M12", "Ovce", "1", 1, 0}, {"M12", "Ovce", "3", 1, 1}, {"M12", "Ovce", "7", 1, 0},
                                                            {"M12", "Ovce", "2", 0, 0}, {"M99", "Ovce", "1", 1, 0}, {"M12", "Koze", "1", 1, 0}};

    // The real registration is used, so the tests open the list, form and views by the names the
    // program itself uses.
    static void registerProcedures(ui::ProcedureRegistry &registry) { registerEReportProcedures(registry); }
    static const flock::ereports::RequestProfile &profile() { return ereports::requestProfile(); }
};

class PeriodList : public flocksendtest::PeriodListFixture<PeriodListTraits>
{
};

// All the cases below, and those the fixture offers, are run once for each engine.
INSTANTIATE_TEST_SUITE_P(Engines, PeriodList, HB_ENGINES);

TEST_P(PeriodList, OnlyTheOrganisationsCurrentSheepPeriodsAreListed)
{
    onPeriod(u"1"_s, [](ui::ListWindow &list) {
        // Three of the six periods seeded remain: kinds "1", "3" and "7".
        EXPECT_EQ(list.list()->totalRows(), 3);
        // The period and the deadline on a two-digit year, no deadline blank.
        const QAbstractItemModel *model = list.list()->model();
        // Columns 3 and 4 hold the first and last day of the period and column 5 the deadline. The
        // texts are read from the model, so they are compared as the list displays them.
        EXPECT_EQ(model->index(0, 3).data().toString().trimmed(), u"01/01/24"_s);
        EXPECT_EQ(model->index(0, 4).data().toString().trimmed(), u"31/12/24"_s);
        EXPECT_EQ(model->index(0, 5).data().toString().trimmed(), QString());
        EXPECT_TRUE(list.button(u"send"_s)->isEnabled());
        EXPECT_TRUE(list.button(u"items"_s)->isEnabled());
    });
}

TEST_P(PeriodList, SendAsksAndSendsTheSelectedPeriodAndRefusesALockedOne)
{
    // Answer 2 declines the question and answer 1 accepts it. The windows object answers without a
    // user and keeps the texts shown, which is how the test can look for the question afterwards.
    windows->setAnswer(2);
    onPeriod(u"1"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    EXPECT_TRUE(windows->texts().contains(u"Slanje izvestaja?"_s));
    // The question was asked but declined, so the central table must still be empty.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIOKP}"_s), QStringList{u"0"_s});
    windows->setAnswer(1);
    onPeriod(u"1"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    EXPECT_EQ(rows(u"SELECT IDOOO, ACS, BROJJ FROM {EIOKP}"_s), QStringList{u"M12|E1|1"_s});
    // Counted over the whole period table, one stamp means that sending this period touched none
    // of the others.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIZAHTEVOOO} WHERE VREME <> 0"_s), QStringList{u"1"_s});
    // The answer is still 1, so it is the lock that stops this send and not a declined question.
    onPeriod(u"3"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    EXPECT_TRUE(windows->texts().contains(u"Izvestaj je zakljucan od stane GOO!!!"_s));
    // A kind without a report asks and sends nothing.
    onPeriod(u"7"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    // The count has not moved since the first send: neither the locked period nor kind "7"
    // received a stamp.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIZAHTEVOOO} WHERE VREME <> 0"_s), QStringList{u"1"_s});
}

// The owners check cannot be read (the owners' table gone while open): the
// user is told in Serbian what that means for the send and what to do, then
// the code, "#R " and the engine's words, and the send is still offered.
TEST_P(PeriodList, AnOwnersCheckThatFailsIsToldAndTheSendStillOffered)
{
    // The question is to be reached but declined, so that the check on the table at the end can
    // expect no rows.
    windows->setAnswer(2);
    // The owners' table is opened before it is dropped, so the list finds it open and fails only
    // when the check tries to read it.
    ASSERT_TRUE(shared->access<VLASNICI>().open());
    ASSERT_TRUE(data::Statement(*shared, u"DROP TABLE {VLASNICI}"_s).exec());
    onPeriod(u"1"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    // Closed by hand, because the table behind it is gone and this test was the one that opened
    // it.
    shared->access<VLASNICI>().close();
    const QStringList texts = windows->texts();
    const QString lead = u"Provera odgajivača bez BPG-a nije urađena, pa izveštaj može otići i sa odgajivačima bez "
                         "upisanog BPG-a; ništa još nije poslato. Pre slanja proverite BPG aktivnih odgajivača; ako se "
                         "greška ponovi, javite je podršci.\n"_s;
    // Other texts are shown as well, so the message is looked for by its beginning. The iterator
    // is checked against the end before it is used.
    const auto told = std::find_if(texts.cbegin(), texts.cend(), [&](const QString &t) { return t.startsWith(lead); });
    ASSERT_NE(told, texts.cend()) << texts.join(u'|').toStdString();
    // What follows the lead must be a numeric code, "#R ", the engine's words, " # " and a last
    // part without spaces. The dot is allowed to match line breaks because an engine's message can
    // run over several lines.
    EXPECT_TRUE(QRegularExpression(u"^\\d+#R .+ # \\S+$"_s, QRegularExpression::DotMatchesEverythingOption).match(told->mid(lead.size())).hasMatch()) << told->toStdString();
    EXPECT_TRUE(texts.contains(u"Slanje izvestaja?"_s));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIOKP}"_s), QStringList{u"0"_s});
}

// The selected period cannot be read again when it is sent (its table gone
// under the open list): told in Serbian that nothing was done and what to do,
// then the code, "#A " and the engine's words; nothing is asked or sent.
TEST_P(PeriodList, APeriodThatCannotBeReadAgainIsToldAndNothingSent)
{
    // The answer would accept a send, so an empty table at the end shows that the failed read
    // stopped it, not the user.
    windows->setAnswer(1);
    onPeriod(u"1"_s, [this](ui::ListWindow &list) {
        // The table is dropped only once the list is open with its row selected. Dropped earlier,
        // it would stop the list itself from loading. A failing ASSERT inside this lambda leaves
        // the lambda only, not the test.
        ASSERT_TRUE(data::Statement(*shared, u"DROP TABLE {EIZAHTEVOOO}"_s).exec());
        list.button(u"send"_s)->click();
    });
    const QStringList texts = windows->texts();
    const QString lead = u"Izabrani period e-izveštaja nije pročitan iz GOO, pa ništa nije urađeno: izveštaj nije "
                         "poslat, a redovi u GOO ostaju kakvi su bili. Proverite vezu sa bazom GOO i pokušajte ponovo; "
                         "ako se greška ponovi, javite je podršci.\n"_s;
    const auto told = std::find_if(texts.cbegin(), texts.cend(), [&](const QString &t) { return t.startsWith(lead); });
    ASSERT_NE(told, texts.cend()) << texts.join(u'|').toStdString();
    EXPECT_TRUE(QRegularExpression(u"^\\d+#A .+ # \\S+$"_s, QRegularExpression::DotMatchesEverythingOption)
                    .match(told->mid(lead.size()))
                    .hasMatch())
        << told->toStdString();
    // The question must not appear at all: the period is read again before the user is asked.
    EXPECT_FALSE(texts.contains(u"Slanje izvestaja?"_s));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIOKP}"_s), QStringList{u"0"_s});
}

TEST_P(PeriodList, APeriodNeverSentCannotBeConfirmed)
{
    ASSERT_TRUE(shared->access<EIZAHTEVOOO>().open());
    // Makes the period of kind "1" the current record by filling in the four fields of the key it
    // is fetched by; the form is then called to change that record.
    ASSERT_TRUE(datatest::fetchRow<EIZAHTEVOOO>(*shared, EIZAHTEVOOO::Key::PO_VRSTI, [](EIZAHTEVOOO &r) {
        r.IDOOO = u"M12"_s;
        r.GRLA = u"Ovce"_s;
        r.VRSTA = u"1"_s;
        r.OZNAKAPERIODA = u"2024"_s;
    }));
    EXPECT_TRUE(windows->call<ui::FormWindow>(u"UpdateZahtevOOO"_s, ui::RequestCode::Change, shared, [&](ui::FormWindow &form) {
        // The cast gives null if the field is not a check box, so it is asserted before the box is
        // used.
        auto *box = qobject_cast<QCheckBox *>(form.field(EIZAHTEVOOO::F::POSLANO.index)->widget());
        ASSERT_TRUE(box);
        box->setChecked(true);
        // OK is refused and the tick is taken back, so a second press would not confirm the period
        // either.
        EXPECT_FALSE(form.pressOk());
        EXPECT_FALSE(box->isChecked());
        // A refused OK leaves the form open, so it has to be closed by cancelling.
        form.pressCancel();
    }));
    EXPECT_TRUE(windows->texts().contains(u"Izveštaj nije poslat!"_s));
    // The refusal must also hold in the database: no period there is marked as confirmed.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIZAHTEVOOO} WHERE POSLANO <> 0"_s), QStringList{u"0"_s});
}

TEST_P(PeriodList, TheViewShowsThePeriodsRowsAndAQueryNarrowsThem)
{
    // A period has to be sent first, otherwise its view would have no row to show or to narrow.
    windows->setAnswer(1);
    onPeriod(u"1"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    flock::ereports::RequestPeriod period;
    // A fatal failure inside the helper ends only the helper, so this wrapper is needed to stop
    // the test before it uses a period that was not filled in.
    ASSERT_NO_FATAL_FAILURE(viewPeriod(u"1"_s, &period));
    // The only ewe sent is E1, so asking for E9 must leave the view empty.
    expectTheViewCountsItsRowAndAQueryNarrowsIt(u"VidiEIKP_O"_s, u"EOK:ACS = 'E9'"_s);
    // Another period's view is empty.
    period.period.mark = u"2023"_s;
    // The view is not passed its period as an argument. It takes the one set here, so this call
    // has to come before the window is opened.
    flock::ereports::setViewedPeriod(period);
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"VidiEIKP_O"_s, ui::RequestCode::None, shared, [](ui::ListWindow &view) {
        EXPECT_EQ(view.list()->totalRows(), 0);
    }));
}

// Typing in a view narrows it to the rows whose identifier holds the text;
// a text none holds leaves it empty.
TEST_P(PeriodList, TypingInAViewNarrowsItToTheRowsThatHoldTheText)
{
    // Each entry gives the text typed, the identifier it should find and the number of rows left.
    // "3" finds C3, which shows that the text may stand anywhere in the identifier and not only at
    // its start.
    expectTypingInTheCulledView({{"B", "B2", 1}, {"3", "C3", 1}, {"X", "", 0}});
}

// The register's view lists the period's lambs breed by breed, then by
// register year and number.
TEST_P(PeriodList, TheRegistersViewListsByBreedYearAndNumber)
{
    struct Lamb { const char *acs; int breed, year; const char *number; };
    // The lambs are inserted in an order that differs from the expected one, so the result cannot
    // come from the order of insertion.
    for (const Lamb l : {Lamb{"L1", 7, 2024, "2"}, Lamb{"L2", 5, 2024, "3"}, Lamb{"L3", 5, 2023, "9"}, Lamb{"L4", 5, 2024, "1"}})
        ASSERT_TRUE(datatest::insertRow<EIREGO>(*session, [&](EIREGO &r) {
            r.IDOOO = u"M12"_s;
            r.OZNAKAPERIODA = u"2024"_s;
            r.ACS = QString::fromLatin1(l.acs);
            r.IDRASE = l.breed;
            r.GODREG = qint16(l.year);
            // The register number is stored as text. The numbers here have one digit each, so
            // sorting them as text or as numbers gives the same order.
            r.BROJ_REGISTRA = QString::fromLatin1(l.number);
        }));
    flock::ereports::RequestPeriod period;
    // Organisation and mark are all this view is given here; the kind is left unset.
    period.organisationId = u"M12"_s;
    period.period.mark = u"2024"_s;
    flock::ereports::setViewedPeriod(period);
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"VidiEIReg_O"_s, ui::RequestCode::None, shared, [](ui::ListWindow &view) {
        QStringList lambs;
        view.list()->first();
        // Walks the records of the list itself and reads ACS from the values of the current one,
        // so the order seen is that in which the view reads its rows.
        for (int i = 0; i < 4; ++i, view.list()->nextRecord())
            lambs << view.list()->view().value(view.list()->current()->values(), 0, EIREGO::F::ACS.index).toString();
        // Breed 5 comes before breed 7. Within breed 5 the year 2023 puts L3 first, then numbers 1
        // and 3 of 2024 give L4 and L2; L1 of breed 7 is last.
        EXPECT_EQ(lambs, QStringList({u"L3"_s, u"L4"_s, u"L2"_s, u"L1"_s}));
    }));
}

// The office and breed typed in a view go with the view's period to the
// summary it starts, and are the next view's office and breed.
TEST_P(PeriodList, TheViewsOfficeAndBreedGoToTheSummaryItStarts)
{
    windows->setAnswer(1);
    onPeriod(u"1"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    flock::ereports::RequestPeriod period;
    ASSERT_NO_FATAL_FAILURE(viewPeriod(u"1"_s, &period));
    // Stays empty until the summary is started, so it also shows whether the button started
    // anything.
    std::optional<flock::ereports::ViewChoice> handed;
    // The program's registry holds one report under this name. It is taken out and replaced by one
    // that only records what it is called with, so nothing is printed.
    ui::ProcedureRegistry::program().remove(u"Ispis_EI_KP_Spec"_s);
    ui::ProcedureRegistry::program().add(u"Ispis_EI_KP_Spec"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                            [&handed](const ui::ProcedureCall &call) {
                                handed = flock::ereports::viewChoiceOf(call);
                                // The view has a query set when the button is pressed, yet the
                                // call must arrive without it.
                                EXPECT_EQ(call.handed.query, QString());
                                return ui::ResponseCode::Completed;
                            });
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"VidiEIKP_O"_s, ui::RequestCode::None, shared, [](ui::ListWindow &view) {
        view.widget()->findChild<QLineEdit *>(u"office"_s)->setText(u"05"_s);
        view.widget()->findChild<QLineEdit *>(u"breed"_s)->setText(u"PRAMENKA"_s);
        // A query narrows the print, never the summary.
        ASSERT_TRUE(view.setQuery(u"EOK:ACS = 'E1'"_s));
        // The second button is the one that starts the plain summary; the first one prints the
        // rows.
        view.button(u"print2"_s)->click();
    }));
    // Asserted before the value is read, since an optional must not be dereferenced while empty.
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->period.period.mark, u"2024"_s);
    // The office changes form on its way: "05" is typed, the summary gets the number 5, the
    // application state keeps "5", and the next view shows "05" again.
    EXPECT_EQ(handed->choice.office, 5);
    EXPECT_EQ(handed->choice.breed, u"PRAMENKA"_s);
    EXPECT_EQ(ui::AppState::instance().period().regionalOffice, u"5"_s);
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"VidiEIIzl_O"_s, ui::RequestCode::None, shared, [](ui::ListWindow &view) {
        EXPECT_EQ(view.widget()->findChild<QLineEdit *>(u"office"_s)->text(), u"05"_s);
        // The view of culled animals has no breed field, so the search for one must give null.
        EXPECT_EQ(view.widget()->findChild<QLineEdit *>(u"breed"_s), nullptr);
    }));
}

// The office typed from the keyboard stays as typed: what is no office of two
// digits is refused when a print starts, naming the field, and nothing is
// printed; a blank is every office.
TEST_P(PeriodList, AViewsOfficeThatDoesNotReadIsRefusedAndPrintsNothing)
{
    windows->setAnswer(1);
    onPeriod(u"1"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    flock::ereports::RequestPeriod period;
    ASSERT_NO_FATAL_FAILURE(viewPeriod(u"1"_s, &period));
    std::optional<flock::ereports::ViewChoice> handed;
    ui::ProcedureRegistry::program().remove(u"Ispis_EI_KP_Spec"_s);
    ui::ProcedureRegistry::program().add(u"Ispis_EI_KP_Spec"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                            [&handed](const ui::ProcedureCall &call) {
                                handed = flock::ereports::viewChoiceOf(call);
                                return ui::ResponseCode::Completed;
                            });
    // A null in told marks an entry that must be accepted, and office is then the number the
    // summary should get. The refused ones never reach the summary, so their 0 is not compared.
    const struct
    {
        const char *typed, *told;
        int office;
    } cases[] = {
        {"1x", "ROO: „1x“ nije ispravan broj: znak „x“ polje ne prima.", 0},
        {"x", "ROO: „x“ nije ispravan broj: znak „x“ polje ne prima.", 0},
        {"-5", "ROO: „-5“ nije ispravan broj: znak „-“ polje ne prima.", 0},
        {"07", nullptr, 7},
        {"", nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this, the choice recorded for an earlier entry would look like the result of the
        // present one.
        handed.reset();
        // The texts pile up over the whole test, so the position is noted here and only what comes
        // after it is compared.
        const qsizetype before = windows->texts().size();
        QString kept;
        EXPECT_TRUE(windows->call<ui::ListWindow>(u"VidiEIKP_O"_s, ui::RequestCode::None, shared, [&](ui::ListWindow &view) {
            auto *office = view.widget()->findChild<QLineEdit *>(u"office"_s);
            // The office typed in one view is offered again by the next, so the field is emptied
            // before each entry.
            office->clear();
            // Real key strokes are sent, which pass through the field's handling of input; setText
            // would go round it.
            QTest::keyClicks(office, QString::fromUtf8(c.typed));
            view.button(u"print2"_s)->click();
            // Read after the button is pressed, to show that a refusal neither corrects nor clears
            // what the user typed.
            kept = office->text();
        }));
        EXPECT_EQ(kept, QString::fromUtf8(c.typed));
        EXPECT_EQ(windows->texts().mid(before), c.told ? QStringList{QString::fromUtf8(c.told)} : QStringList{});
        // The summary starts exactly when no message is expected, so "1x" must give a message and
        // no call, and "07" a call and no message.
        EXPECT_EQ(handed.has_value(), !c.told);
        if (handed)
            EXPECT_EQ(handed->choice.office, c.office);
    }
}

// Each view of the rows sent as the sheep see it: its title, tab, columns
// (heading and picture), query items (title, expression, picture), each
// comparing its field in capitals, and its buttons.
TEST_P(PeriodList, EachViewDeclaresTheSheepColumnsQueryItemsAndButtons)
{
    // One view as the user meets it. The lists hold plain strings, each joining the parts of a
    // column or query item with spaces, so that a whole view can be compared at once.
    struct View
    {
        const char *name, *title, *tab;
        QStringList columns, query, buttons;
    };
    // The order inside the lists matters: columns, query items and buttons are compared in the
    // order in which they are declared.
    const View views[] = {
        {"VidiEIKP_O", "Kontrola produktivnosti ovce", "&1) ID",
         {"ID @s19", "VL. @s4", "TETOVIR @s19", "HB @s19", "DATUM R @d17", "DATUM PJ @D17", "MASA @n10.2", "VUNA @n10.2",
          "BROJ J @n-7", "PROS. BROJ JAGNJADI/RODJ. @n10.2", "PROS. BROJ JAGNJADI/ZAL. @n10.2", "PROS. MASA/RODJ. @n10.2",
          "PROS. MASA/ZAL. @n10.2"},
         {"IDROO UPPER(EOK:IDROO) @n-7", "SH_VLASNIKA UPPER(EOK:SH_VLASNIKA) @s4", "IDRASE UPPER(EOK:IDRASE) @n02",
          "SIFRA ROO UPPER(EOK:SH_SLUZBE) @n-7", "RASA UPPER(EOK:RASA) @s25"},
         {"&ISPIS", "&SPECIFIKACIJA", "SPECIFIKACIJA &DETALJNA"}},
        {"VidiEIReg_O", "Registar jagnjenja", "&1) GODINA",
         {"BROJ @s6", "GODINA @n04", "RASA @n02", "ODG. @s4", "DATUM @d17", "TETOVIR @s14", "ID @s20", "TETOVIR O @s14",
          "TETOVIR M @s14", "TIP @s1", "OCENA @n1", "NAPOMENA @s15"},
         {"IDROO UPPER(ERO:IDROO) @n-7", "SH_VLASNIKA UPPER(ERO:SH_VLASNIKA) @s4", "IDRASE UPPER(ERO:IDRASE) @n02"},
         {"&ISPIS", "&SPECIFIKACIJA"}},
        {"VidiEIKZ_O", "KOMISIJSKI ZAPISNIK OVCE", "&1) VLASNIK",
         {"VLASNIK @s4", "RBSMOTRA @n13", "TETOVIR @s19", "ID @s19", "HB @s19", "POL @s1", "KL. @s3", "DATUM @d5",
          "TETOVIR O @s19", "TETOVIR M @s19", "VUNA @n10.2", "MASA @n10.2"},
         {"IDROO UPPER(EOZ:IDROO) @n-7", "SH_VLASNIKA UPPER(EOZ:SH_VLASNIKA) @s4", "IDRASE UPPER(EOZ:IDRASE) @n02"},
         {}},
        {"VidiEIIzl_O", "IZLUCENA GRLA", "&1) ID",
         {"ID GRLA @s20", "TETOVIR @s12", "POL @s1", "DATUM R @d10-", "DATUM I @D10-", "RAZLOG I @s29", "DATUM PJ @D10-B",
          "RB JAG @n2", "UBJ @n5", "UBZ @n5", "BMJ @n5", "BJA @n5", "ROO @n02B", "VLASNIK @s25"},
         {"SIFRA ROO UPPER(EIZL:SH_SLUZBE) @n-7", "SIFRA VLASNIKA UPPER(EIZL:SH_VLASNIKA) @s4", "MESTO UPPER(EIZL:MESTO) @s25",
          "RAZLOG_I UPPER(EIZL:RAZLOG_I) @s29", "POL UPPER(EIZL:POL) @s1", "VLASNIK UPPER(EIZL:VLASNIK) @s25"},
         {"&ISPIS", "&SPECIFIKACIJA PO VLASNICIMA"}},
        {"VidiEISpar_O", "SPARENA GRLA", "&1) ID_OVNA",
         {"VLASNIK OVNA @s4", "ID OVNA @s19", "TETOVIR OVNA @s19", "HB OVNA @s19", "VLASNIK OVCE @s4", "ID_OVCE @s19",
          "TETOVIR OVCE @s19", "ODDANA @d6.", "DODANA @d6."},
         // Every column, each in capitals.
         {"VLASNIK OVNA UPPER(ESO:SH_VLASNIKA_O) @s4", "ID OVNA UPPER(ESO:ID_OVNA) @s19",
          "TETOVIR OVNA UPPER(ESO:TETOVIR_OVNA) @s19", "HB OVNA UPPER(ESO:HB_OVNA) @s19",
          "VLASNIK OVCE UPPER(ESO:SH_VLASNIKA) @s4", "ID_OVCE UPPER(ESO:ID_OVCE) @s19",
          "TETOVIR OVCE UPPER(ESO:TETOVIR_OVCE) @s19", "ODDANA UPPER(ESO:ODDANA) @d6.", "DODANA UPPER(ESO:DODANA) @d6."},
         {}},
    };
    // Joining the items with line breaks makes two texts of several lines, for which GoogleTest
    // prints a difference line by line.
    const auto lines = [](const QStringList &l) { return l.join(u'\n').toStdString(); };
    for (const View &view : views) {
        SCOPED_TRACE(view.name);
        EXPECT_TRUE(windows->call<ui::ListWindow>(QString::fromLatin1(view.name), ui::RequestCode::None, shared, [&](ui::ListWindow &v) {
            const ui::ListDeclaration &d = v.declaration();
            EXPECT_EQ(d.title, QString::fromUtf8(view.title));
            // The lists are expected to have a single order, and front() may only be called once
            // that is certain.
            ASSERT_EQ(d.orders.size(), 1);
            EXPECT_EQ(d.orders.front().tab, QString::fromUtf8(view.tab));
            QStringList columns;
            // A column that belongs to a group is written as group, slash, heading; one without a
            // group is written as its heading alone. A column moved to another group therefore
            // fails the comparison too.
            for (const ui::ListColumn &c : d.columns)
                columns << (c.group.isEmpty() ? QString() : c.group + u'/') + c.header + u' ' + c.picture;
            EXPECT_EQ(lines(columns), lines(view.columns));
            QStringList query;
            ui::QueryByExample *q = v.queryByExample();
            ASSERT_TRUE(q);
            // The expression is part of the text compared, so a query item that lost its UPPER
            // would be noticed here.
            for (const ui::QueryField &f : q->fields())
                query << f.title + u' ' + f.field + u' ' + f.picture;
            EXPECT_EQ(lines(query), lines(view.query));
            QStringList buttons;
            for (const ui::ListAction &a : d.actions)
                buttons << a.text;
            EXPECT_EQ(lines(buttons), lines(view.buttons));
        }));
    }
}

// A text typed into the query in small letters finds the rows that hold it
// in capitals.
TEST_P(PeriodList, AViewsQueryFindsATextWhateverItsCase)
{
    for (const char *owner : {"PETROVIĆ ANA", "ILIĆ JOVAN"})
        ASSERT_TRUE(datatest::insertRow<EIIZLUCEN_O>(*session, [&](EIIZLUCEN_O &r) {
            r.IDOOO = u"M12"_s;
            r.OZNAKAPERIODA = u"2024"_s;
            r.VLASNIK = QString::fromUtf8(owner);
            // The first three letters of the name serve as the identifier, which gives the two
            // rows different ones, "PET" and "ILI".
            r.ID = r.VLASNIK.left(3);
        }));
    flock::ereports::RequestPeriod period;
    period.organisationId = u"M12"_s;
    // The view opened below shows culled animals, so the period is given kind "I".
    period.kind = u"I"_s;
    period.period.mark = u"2024"_s;
    flock::ereports::setViewedPeriod(period);
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"VidiEIIzl_O"_s, ui::RequestCode::None, shared, [](ui::ListWindow &v) {
        ASSERT_EQ(v.list()->totalRows(), 2);
        ui::QueryByExample *q = v.queryByExample();
        ASSERT_TRUE(q);
        QString error;
        // Item 5, counting from 0, is VLASNIK in the query items of this view. The name is typed
        // in small letters and ends its surname with a letter outside ASCII, so that letter has to
        // be turned into a capital as well.
        const QString text = q->textOf({{5, ui::QueryByExample::Operator::Equal, u"petrović ana"_s}}, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_TRUE(v.setQuery(text)) << text.toStdString();
        // Both owners were listed before; equality with the name in capitals leaves only the first
        // of them.
        EXPECT_EQ(v.list()->totalRows(), 1);
    }));
}

// A count the rows that cannot be read stop keeps the count shown before.
TEST_P(PeriodList, AViewsCountStaysWhenItsRowsCannotBeRead)
{
    windows->setAnswer(1);
    onPeriod(u"1"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    flock::ereports::RequestPeriod period;
    ASSERT_NO_FATAL_FAILURE(viewPeriod(u"1"_s, &period));
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"VidiEIKP_O"_s, ui::RequestCode::None, shared, [this](ui::ListWindow &v) {
        const QLabel *count = v.widget()->findChild<QLabel *>(u"count"_s);
        ASSERT_TRUE(count);
        // The count before anything goes wrong; the last check expects this same text.
        EXPECT_EQ(count->text(), u"Ukupno: 1"_s);
        // The table disappears while the view is open, so the next count has no rows it can read.
        exec(u"DROP TABLE {EIOKP}"_s);
        // Setting a query makes the view count again. Its result is not checked, because the test
        // is about the label and not about whether the query was taken.
        v.setQuery(u"EOK:ACS <> 'E9'"_s);
        EXPECT_EQ(count->text(), u"Ukupno: 1"_s);
    }));
}

} // namespace
