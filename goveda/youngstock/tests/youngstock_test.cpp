// Goveda's young stock on each engine: the transfer into the animal register
// with the calf's row marked in the same transaction, the owner's list that
// loses a transferred calf at once or tells a refused transfer, and the form's
// days carried and its reads before the save.

#include "windowdriver.h"

#include "goveda/calvings/calvingprocedures.h"
#include "goveda/frame/tests/govedawindowtest.h"
#include "goveda/youngstock/duecalving.h"
#include "goveda/youngstock/govedayoungstockprocedures.h"
#include "goveda/youngstock/serviceperiods.h"
#include "goveda/youngstock/tattoolist.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Podmlad.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/tests/youngstock/cattlecalfbuffer.h"
#include "families/cattle/tests/youngstock/cattleyoungstockcases.h"
#include "common/youngstock/animalfrombirth.h"
#include "families/cattle/youngstock/youngstockform.h"
#include "families/cattle/youngstock/youngstockprints.h"
#include "families/cattle/youngstock/youngstocklist.h"
#include "families/cattle/youngstock/youngstockprocedures.h"
#include "families/cattle/youngstock/youngstockfills.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/readcut.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/tests/support/checkedpages.h"
#include "reportgolden.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/codelistdriver.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using cattle::birthTables;
using cattle::youngStockTables;
using ui::RequestCode;
using ui::ResponseCode;

const qint32 kYoungstockDay = core::dayNumber(2025, 6, 15);

class GovedaYoungStockTest : public govedatest::WindowTest
{
protected:
    void prepare() override
    {
        own(&registerYoungStockProcedures);
        for (const char *table : {"GRLA", "Podmlad", "VLASNICI", "MESTA", "Knjige", "Sluzbe"})
            ASSERT_TRUE(session->access(*session->dictionary().table(table)).open());
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Ana Anić"_s;
            v.SH_MESTA = u"00001"_s;
        });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"00001"_s;
            m.NAZIV = u"Čačak"_s;
        });
        datatest::insertRow<GRLA>(*session, [](GRLA &g) {
            g.IDG = u"DAM"_s;
            g.RASA = u"SIMENTALAC"_s;
            g.HB = u"HB-DAM"_s;
            g.SH_SLUZBE = 3;
            g.TETOVIR_GR = u"T-DAM"_s;
            g.STATUS = u"Ž"_s;
        });
    }

    void calf(const QString &tattoo, const QString &id, int number, const std::function<void(Podmlad &)> &more = {})
    {
        cattletest::insertCalf<Podmlad>(
            *session, {.born = kYoungstockDay - 30, .book = u"A05"_s, .breed = u"ANGUS"_s, .sire = u"SIRE-1234567890-XYZ"_s}, tattoo,
            id, number, more);
    }

    // The calf of `tattoo` into the windows' young-stock buffer, as a list leaves it.
    void current(const QString &tattoo) { cattletest::currentCalf<Podmlad>(*windows, tattoo); }

    QString row(const QString &sql, int columns)
    {
        data::Statement st(*session, sql);
        EXPECT_TRUE(st.exec());
        if (!st.next())
            return QString();
        QStringList out;
        for (int i = 0; i < columns; ++i)
            out << st.value(i).toString().trimmed();
        return out.join(u'|');
    }

    // The new animal's breed|sire|CS4|herd-book of the dam|office|status|MATBR.
    QString animal(const QString &id)
    {
        return row(u"SELECT RASA, OTAC, CS4, HBMAJKE, SH_SLUZBE, STATUS, MATBR FROM {GRLA} WHERE IDG = '%1'"_s.arg(id), 7);
    }
    QString transferred(const QString &tattoo)
    {
        return row(u"SELECT PRENETO FROM {Podmlad} WHERE TETOVIR_GR = '%1'"_s.arg(tattoo), 1);
    }

    void setPeriod(qint32 from, qint32 to)
    {
        ui::Period p = state->period();
        p.from = from;
        p.to = to;
        state->setPeriod(p);
    }
    // A live cow of the owner "0001" that calved on `calving` in her parity
    // `parity`; `more` fills her further.
    void calvedCow(const QString &id, qint32 calving, int parity, const std::function<void(GRLA &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            g.STATUS = u"Ž"_s;
            g.SH_VLASNIKA = u"0001"_s;
            g.CS4 = id.right(4);
            if (more)
                more(g);
        }));
        ASSERT_TRUE(datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = u"C"_s + id;
            p.IDG = id;
            p.DATUM_T = calving;
            p.PARITET = decltype(p.PARITET)(parity);
        }));
    }
    // The period window `name` answers completed at once, after it set the
    // period `from`..`to` (when given), as the user's OK would.
    void periodAnswered(const QString &name, qint32 from = 0, qint32 to = 0)
    {
        ui::ProcedureRegistry::program().add(name, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                                             [this, from, to](const ui::ProcedureCall &) {
                                                 if (from != 0 || to != 0)
                                                     setPeriod(from, to);
                                                 return ResponseCode::Completed;
                                             });
        names << name;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaYoungStockTest, HB_ENGINES);

// Each case from the owner's list: what the register holds afterwards and
// whether the calf's row is marked transferred.
TEST_P(GovedaYoungStockTest, TransferCases)
{
    const common::AnimalFromBirthRules rules = youngStockProgram().ownerTransfer;
    calf(u"THERE"_s, u"DAM"_s, 90);   // a calf whose identifier is already an animal
    const struct Case {
        const char *tattoo;
        const char *id;
        const char *dam;
        bool culled;
        common::TransferOutcome outcome;
        const char *animal;   // breed|sire|CS4|dam's herd-book|office|status|MATBR; empty: none written
        const char *mark;     // PRENETO afterwards
    } cases[] = {
        {"NOID", "", "DAM", false, common::TransferOutcome::NoIdentifier, "", "0"},
        {"THERE", "DAM", "DAM", false, common::TransferOutcome::AlreadyThere, "SIMENTALAC||||3|Ž|0", "0"},
        {"TWELVE", "RS1234567890", "DAM", false, common::TransferOutcome::Transferred,
         "SIMENTALAC|SIRE-1234567890|7890|HB-DAM|3|Ž|0", "1"},
        {"CULLED", "RSCULLED", "DAM", true, common::TransferOutcome::Transferred, "SIMENTALAC|SIRE-1234567890|LLED|HB-DAM|3|I|0", "1"},
        {"NODAM", "RSNODAM", "MISSING", false, common::TransferOutcome::Transferred, "|SIRE-1234567890|ODAM||0|Ž|0", "1"},
    };
    int number = 10;
    for (const Case &c : cases) {
        if (QString::fromLatin1(c.tattoo) != u"THERE"_s)
            calf(QString::fromLatin1(c.tattoo), QString::fromLatin1(c.id), number++, [&](Podmlad &p) {
                p.IDM = QString::fromLatin1(c.dam);
                p.IZLUCEN = c.culled ? 1 : 0;
            });
        current(QString::fromLatin1(c.tattoo));
        const common::TransferResult r = common::transferCalf(*windows, rules, kYoungstockDay, birthTables());
        EXPECT_EQ(r.outcome, c.outcome) << c.tattoo << " " << r.result.text().toStdString();
        EXPECT_EQ(animal(QString::fromLatin1(c.id)), QString::fromUtf8(c.animal)) << c.tattoo;
        EXPECT_EQ(transferred(QString::fromLatin1(c.tattoo)), QString::fromLatin1(c.mark)) << c.tattoo;
    }
    EXPECT_EQ(common::kNoIdentifierMessage, u"Nema ID broja, prenos nije dozvoljen!"_s);
    EXPECT_EQ(row(u"SELECT COUNT(*) FROM {GRLA}"_s, 1), u"4"_s);
}

// A refused insert, or a refused transfer mark after the insert, leaves both
// tables as they were.
TEST_P(GovedaYoungStockTest, FailedTransferChangesNeitherTable)
{
    const struct { const char *table; const char *event; const char *tattoo; int number; } cases[] = {
        {"GRLA", "INSERT", "T1", 1}, {"Podmlad", "UPDATE", "T2", 2}};
    for (const auto &c : cases) {
        const QString table = QString::fromLatin1(c.table);
        refuseStatements(table, QString::fromLatin1(c.event));
        const QString tattoo = QString::fromLatin1(c.tattoo);
        const QString id = u"RSFAIL"_s + tattoo;
        calf(tattoo, id, c.number);
        current(tattoo);
        const common::TransferResult r = common::transferCalf(*windows, youngStockProgram().damTransfer, kYoungstockDay, birthTables());
        EXPECT_EQ(r.outcome, common::TransferOutcome::Failed) << c.event;
        EXPECT_EQ(r.message, common::kTransferFailedMessage);
        EXPECT_EQ(animal(id), QString()) << c.event;
        EXPECT_EQ(transferred(tattoo), u"0"_s) << c.event;
        allowStatements(table);
    }
}

// The owner's list: the transfer from it tells the user, closes the list, and
// the calf is gone from the list opened again.
TEST_P(GovedaYoungStockTest, OwnerListLosesTheTransferredCalfAtOnce)
{
    calf(u"A"_s, u"RSA"_s, 1);
    calf(u"B"_s, u"RSB"_s, 2);
    calf(u"DEAD"_s, u"RSD"_s, 3, [](Podmlad &p) { p.STATUS_T = u"M"_s; });
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<VLASNICI>().IME = u"Ana Anić"_s;
    const auto rows = [](cattle::YoungStockList &w) { return cattletest::firstColumn(w); };
    const auto open = [&](const std::function<void(cattle::YoungStockList &)> &act) {
        run<cattle::YoungStockList>(u"BrowsePodmladV"_s, RequestCode::None, act);
    };
    open([&](cattle::YoungStockList &w) {
        EXPECT_EQ(rows(w), (QStringList{u"A"_s, u"B"_s}));
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"count"_s)->text().trimmed(), u"2"_s);
        w.button(u"transfer"_s)->click();
    });
    EXPECT_EQ(messages->messages().value(0).text, common::kTransferredMessage);
    open([&](cattle::YoungStockList &w) {
        EXPECT_EQ(rows(w), QStringList{u"B"_s});
    });
}

// A calf added from the owner's or the dam's list is that owner's or that
// dam's: the form opens with the list's range, so the saved calf stays in the
// list it was added to.
TEST_P(GovedaYoungStockTest, ACalfAddedFromAListTakesItsRange)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<VLASNICI>().IME = u"Ana Anić"_s;
    windows->record<GRLA>().IDG = u"DAM"_s;
    const struct
    {
        QString list, form, prompt, range;
    } cases[] = {{u"BrowsePodmladV"_s, u"UpdatePodmladV"_s, u"Šifra vlasnika"_s, u"0001"_s},
                 {u"BrowsePodmladG"_s, u"UpdatePodmladG"_s, u"IDM:"_s, u"DAM"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        QString shown = u"(the form did not open)"_s;
        run<cattle::YoungStockList>(c.list, RequestCode::None, [&](cattle::YoungStockList &w) {
            uitest::callAndAct<cattle::YoungStockForm>(
                c.form,
                [&](cattle::YoungStockForm &form) {
                    ui::FormField *field = form.fieldByPrompt(c.prompt);
                    ASSERT_TRUE(field);
                    shown = field->displayText().trimmed();
                },
                [&] {
                    w.button(u"insert"_s)->click();
                    return ResponseCode::Completed;
                });
        });
        EXPECT_EQ(shown, c.range);
    }
}

// A transfer the database refuses, started from the owner's list, is told
// with what to do and the engine's words after; the calf stays in the list.
TEST_P(GovedaYoungStockTest, RefusedTransferFromTheListIsToldWithTheEnginesWords)
{
    calf(u"A"_s, u"RSA"_s, 1);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    ASSERT_TRUE(session->access<GRLA>().open());
    refuseStatements(u"GRLA"_s, u"INSERT"_s, {}, u"forced"_s);
    const auto open = [&](const std::function<void(cattle::YoungStockList &)> &act) {
        run<cattle::YoungStockList>(u"BrowsePodmladV"_s, RequestCode::None, act);
    };
    open([&](cattle::YoungStockList &w) { w.button(u"transfer"_s)->click(); });
    const QString told = messages->messages().value(0).text;
    EXPECT_TRUE(told.startsWith(common::kTransferFailedMessage + u"\nPokušajte ponovo.\n"_s)) << told.toStdString();
    // The engine's words: its text, then its code.
    EXPECT_TRUE(told.contains(u"forced"_s)) << told.toStdString();
    EXPECT_TRUE(QRegularExpression(u" # \\S+$"_s).match(told).hasMatch()) << told.toStdString();
    open([&](cattle::YoungStockList &w) { EXPECT_EQ(cattletest::firstColumn(w), QStringList{u"A"_s}); });
}

// The form's OK reads the owner's place and whether the calf is in the animal
// register before it saves; a read the engine cuts short saves nothing (the
// calf stays marked transferred), is told with what to do and the engine's
// words, and keeps the form open.
TEST_P(GovedaYoungStockTest, FormSavesNothingWhenItsReadsFail)
{
    if (isPostgres())
        GTEST_SKIP() << "PostgreSQL takes a run's whole result at once";
    datatest::insertRow<Knjige>(*session, [](Knjige &k) { k.KNJIGA = u"A05"_s; });
    datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"ANGUS"_s; });
    datatest::insertRow<GRLA>(*session, [](GRLA &g) { g.IDG = u"RSA"_s; });
    calf(u"T1"_s, u"RSA"_s, 1, [](Podmlad &p) { p.PRENETO = 1; });
    current(u"T1"_s);
    bool saved = true;
    bool open = false;
    {
        datatest::ReadCut cut(*windows, u"SELECT 1 FROM"_s, 1);
        run<cattle::YoungStockForm>(u"UpdatePodmladV"_s, RequestCode::Change, [&](cattle::YoungStockForm &form) {
            saved = form.pressOk();
            open = form.isOpen();
        });
        EXPECT_GE(cut.cuts(), 1);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(open);
    EXPECT_EQ(transferred(u"T1"_s), u"1"_s);
    const QStringList told = messageTexts();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.last().startsWith(u"Podmladak nije sačuvan: "_s)) << told.last().toStdString();
    EXPECT_TRUE(told.last().contains(u"interrupted"_s)) << told.last().toStdString();
}

// The owner's form refuses a male as the calf's dam, at the dam's field and at
// OK, naming the animal and what to do; the typed values stay, and a cow as
// the dam saves.
TEST_P(GovedaYoungStockTest, TheFormRefusesAMaleAsTheCalfsDam)
{
    datatest::insertRow<Knjige>(*session, [](Knjige &k) { k.KNJIGA = u"A05"_s; });
    datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"ANGUS"_s; });
    datatest::insertRow<GRLA>(*session, [](GRLA &g) {
        g.IDG = u"BULL"_s;
        g.POL = u"M"_s;
    });
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<Podmlad>() = Podmlad();
    bool refusedAtField = false, savedWithBull = true, savedWithCow = false;
    QString typed;
    run<cattle::YoungStockForm>(u"UpdatePodmladV"_s, RequestCode::Insert, [&](cattle::YoungStockForm &form) {
        const auto enter = [&form](const QString &prompt, const QString &text) {
            ui::FormField *f = form.fieldByPrompt(prompt);
            EXPECT_TRUE(f) << prompt.toStdString();
            if (!f)
                return false;
            f->typeText(text);
            return f->accept();
        };
        EXPECT_TRUE(enter(u"TETOVIR"_s, u"T9"_s));
        EXPECT_TRUE(enter(u"Rasa"_s, u"ANGUS"_s));
        EXPECT_TRUE(enter(u"Knjiga"_s, u"A05"_s));
        EXPECT_TRUE(enter(u"REG. BR."_s, u"2025"_s));
        EXPECT_TRUE(enter(u"Broj"_s, u"9"_s));
        refusedAtField = !enter(u"IDM:"_s, u"BULL"_s);
        savedWithBull = form.pressOk();
        typed = form.fieldByPrompt(u"IDM:"_s)->displayText().trimmed();
        EXPECT_TRUE(enter(u"IDM:"_s, u"DAM"_s));
        savedWithCow = form.pressOk();
    });
    EXPECT_TRUE(refusedAtField);
    EXPECT_FALSE(savedWithBull);
    EXPECT_TRUE(savedWithCow);
    EXPECT_EQ(typed, u"BULL"_s);
    EXPECT_TRUE(messageTexts().contains(u"IDM: grlo BULL je muško i ne može biti majka teleta. Upišite ID majke ili je "
                                        "izaberite iz spiska (dugme pored polja)."_s))
        << messageTexts().join(u" / "_s).toStdString();
    EXPECT_EQ(row(u"SELECT IDM, TM FROM {Podmlad} WHERE TETOVIR_GR = 'T9'"_s, 2), u"DAM|T-DAM"_s);
}

// Each variant shows the register reference on one row under "REG. BR.":
// the book, the year, the number and the book's name; a "..." stands only
// beside the codes it has a picker for.
TEST_P(GovedaYoungStockTest, RegisterReferenceOnOneRowAndPickerButtons)
{
    calf(u"T1"_s, u"C1"_s, 1);
    cattletest::expectEachVariantsRowAndPickers<Podmlad>([&](const QString &variant, const std::function<void(ui::FormWindow &)> &check) {
        current(u"T1"_s);
        run<cattle::YoungStockForm>(variant, RequestCode::Change, [&](cattle::YoungStockForm &form) { check(form); });
    });
}

// The dam's list shows the dead calf in dark red.
// The dam's list: a dead calf in dark red; below the list the owner and the
// owner's place of the highlighted calf, whatever place the calf's row kept.
TEST_P(GovedaYoungStockTest, DamListColoursTheDeadCalf)
{
    datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"00009"_s;
        m.NAZIV = u"Staro mesto"_s;
    });
    calf(u"A"_s, u"RSA"_s, 1, [](Podmlad &p) { p.SH_MESTA = u"00009"_s; });
    calf(u"DEAD"_s, u"RSD"_s, 2, [](Podmlad &p) { p.STATUS_T = u"M"_s; });
    windows->record<GRLA>().IDG = u"DAM"_s;
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    uitest::callAndAct<cattle::YoungStockList>(u"BrowsePodmladG"_s, [&](cattle::YoungStockList &w) {
        ASSERT_EQ(w.list()->rowCount(), 2);
        EXPECT_FALSE(w.list()->row(0)->colours.text.isValid());
        EXPECT_EQ(w.list()->row(1)->colours.text, QColor(128, 0, 0));
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"owner"_s)->text().trimmed(), u"Ana Anić"_s);
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"place"_s)->text().trimmed(), u"Čačak"_s);
    }, [&] { return ui::ProcedureRegistry::program().call(u"BrowsePodmladG"_s, RequestCode::None, caller, nullptr); });
}

// Calves to tattoo: the owner's own calvings of the period, both ends
// included, whose calf lives and is not male.
TEST_P(GovedaYoungStockTest, TattooListAsText)
{
    ASSERT_TRUE(session->access<Promene>().open());
    const qint32 from = core::dayNumber(2025, 1, 1), to = core::dayNumber(2025, 3, 31);
    const struct { const char *calf; qint32 day; const char *sex; const char *status; const char *owner; } calvings[] = {
        {"RS1234567FIRST", from, "Ž", "Ž", "0001"}, {"LAST", to, "", "Ž", "0001"}, {"BEFORE", from - 1, "Ž", "Ž", "0001"},
        {"AFTER", to + 1, "Ž", "Ž", "0001"}, {"MALE", from + 5, "M", "Ž", "0001"}, {"DEAD", from + 6, "Ž", "M", "0001"},
        {"OTHER", from + 7, "Ž", "Ž", "0002"}};
    int n = 0;
    for (const auto &c : calvings)
        ASSERT_TRUE(datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = u"R%1"_s.arg(++n);
            p.IDG = u"DAM"_s;
            p.ID_TELETA = QString::fromLatin1(c.calf);
            p.DATUM_T = c.day;
            p.POL = QString::fromUtf8(c.sex);
            p.STATUS_T = QString::fromUtf8(c.status);
            p.SH_VLASNIKA = QString::fromLatin1(c.owner);
            p.TBRT = u"T%1"_s.arg(n);
        }));
    setPeriod(from, to);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<VLASNICI>().IME = u"Ana Anić"_s;
    windows->record<VLASNICI>().ADRESA = u"Glavna 5"_s;
    windows->record<VLASNICI>().TELEFON1 = u"015/111"_s;
    windows->record<MESTA>().NAZIV = u"Bogatić"_s;
    auto print = tattooListPrint(*windows);
    report::TextRenderer text;
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    const QString t = text.text();
    EXPECT_TRUE(t.contains(u"SPISAK TELADI ZA TETOVIRANJE"_s));
    EXPECT_TRUE(t.contains(u"Ana Anić"_s));
    // A calf's identifier stands whole, in its 14 characters.
    for (const char *listed : {"RS1234567FIRST", "LAST"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(listed))) << listed;
    for (const char *left : {"BEFORE", "AFTER", "MALE", "DEAD", "OTHER"})
        EXPECT_FALSE(t.contains(QString::fromLatin1(left))) << left;
    EXPECT_LT(t.indexOf(u"FIRST"_s), t.indexOf(u"LAST"_s));
    // The owner's name, his place, his telephone and his address, in that order.
    EXPECT_LT(t.indexOf(u"Ana Anić"_s), t.indexOf(u"Bogatić"_s));
    EXPECT_LT(t.indexOf(u"Bogatić"_s), t.indexOf(u"Telefon: 015/111"_s));
    EXPECT_LT(t.indexOf(u"Telefon: 015/111"_s), t.indexOf(u"Glavna 5"_s));
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/tattoo_list.txt"));
}

// The institute's review: the book's calves of the period with a running number.
TEST_P(GovedaYoungStockTest, InstitutePrintNumbersItsRows)
{
    calf(u"A"_s, u"RS000000000A"_s, 7);
    calf(u"B"_s, u"RS00000000012B"_s, 8);
    calf(u"OUT"_s, u"RS00000000OUT"_s, 9, [](Podmlad &p) { p.DATUM = kYoungstockDay + 5; });
    windows->record<Knjige>().KNJIGA = u"A05"_s;
    setPeriod(kYoungstockDay - 30, kYoungstockDay);
    ui::Period reported = state->period();
    reported.reportDate = kYoungstockDay;   // the page's "Datum:"
    state->setPeriod(reported);
    auto print = cattle::institutePrint(*windows, {u"Institut"_s}, youngStockProgram().youngStockTables);
    report::testing::CheckedPages text;
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    const QString t = text.text();
    EXPECT_TRUE(t.contains(u"RS000000000A"_s));
    // Goveda's 14-character identifier whole.
    EXPECT_TRUE(t.contains(u"RS00000000012B"_s)) << t.toStdString();
    EXPECT_FALSE(t.contains(u"OUT"_s));
    // The first line of each calf starts with its running number, not its identifier.
    const QString born = core::Picture::cached(u"@d5"_s).format(kYoungstockDay - 30);
    EXPECT_TRUE(t.contains(u"| 1 | "_s + born)) << t.toStdString();
    EXPECT_TRUE(t.contains(u"| 2 | "_s + born)) << t.toStdString();
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/institute_review.txt"));
}

// The owner's young stock on paper: every calf of the owner, transferred,
// culled and dead-born too, narrowed only by the list's query.
TEST_P(GovedaYoungStockTest, OwnerPrintListsEveryCalfOfTheOwnerAndFollowsTheQuery)
{
    calf(u"A"_s, u"RS000000000A"_s, 1);
    calf(u"DEAD"_s, u"RS00000DEAD"_s, 2, [](Podmlad &p) { p.STATUS_T = u"M"_s; });
    calf(u"SOLD"_s, u"RS00000SOLD"_s, 3, [](Podmlad &p) {
        p.IZLUCEN = 1;
        p.PRENETO = 1;
        p.POL = u"M"_s;
    });
    calf(u"OTHER"_s, u"RS0000OTHER"_s, 4, [](Podmlad &p) { p.SH_VLASNIKA = u"0002"_s; });
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<VLASNICI>().IME = u"Ana Anić"_s;
    const auto print = [&](const QString &query) {
        auto report = cattle::ownerYoungStockPrint(*windows, youngStockTables());
        report::ReportRequest request = report->request();
        request.pendingFilter = query;
        report::TextRenderer text;
        EXPECT_EQ(report->runTo(text, request), report::ReportOutcome::Completed)
            << report->controller().errorString().toStdString();
        return text.text();
    };
    const QString all = print(QString());
    for (const char *listed : {"RS000000000A", "RS00000DEAD", "RS00000SOLD", "Ana Anić", "Strana"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(listed))) << listed << all.toStdString();
    EXPECT_FALSE(all.contains(u"OTHER"_s));
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/owner_young_stock.txt"));
    const QString males = print(u"POD:POL = 'M'"_s);
    EXPECT_TRUE(males.contains(u"RS00000SOLD"_s));
    EXPECT_FALSE(males.contains(u"RS000000000A"_s));
}

// Cows due to calve: the list shows the calving 280 days after the
// insemination (1 March + 280 = 6 December), the print 270 days after it
// (26 November), in each of the print's orders; the negative findings and the
// inseminations whose calving falls outside the period are left out.
TEST_P(GovedaYoungStockTest, DueToCalveListAndPrint)
{
    core::FixedClock clock(QDateTime(QDate(2025, 11, 20), QTime(9, 0)));
    core::ClockOverride fixed(clock);
    ASSERT_TRUE(session->access<Osemen>().open());
    const qint32 march1 = core::dayNumber(2025, 3, 1);
    const struct { const char *cow; qint32 day; const char *finding; } inseminations[] = {
        {"DAM", march1, "+"}, {"NEGCOW", march1, "NEG"}, {"MINUS", march1, "-"}, {"EARLY", march1 - 60, ""}};
    for (const auto &i : inseminations) {
        if (QString::fromLatin1(i.cow) != u"DAM"_s)
            datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
                g.IDG = QString::fromLatin1(i.cow);
                g.STATUS = u"Ž"_s;
            });
        ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
            o.IDG = QString::fromLatin1(i.cow);
            o.DATUM_O = i.day;
            o.NALAZ = QString::fromLatin1(i.finding);
        }));
    }
    setPeriod(core::dayNumber(2025, 12, 1), core::dayNumber(2025, 12, 31));
    const QString december6 = core::Picture::cached(u"@d5"_s).format(core::dayNumber(2025, 12, 6));
    const QString november26 = core::Picture::cached(u"@d5"_s).format(core::dayNumber(2025, 11, 26));
    EXPECT_EQ(cattle::breeding::expectedCalving(march1, dueWindows()), core::dayNumber(2025, 12, 6));
    for (const QString &order : dueOrders()) {
        auto print = dueCalvingPrint(*windows, order);
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
        const QString t = text.text();
        EXPECT_TRUE(t.contains(november26)) << order.toStdString() << t.toStdString();
        EXPECT_FALSE(t.contains(december6)) << order.toStdString() << t.toStdString();
        EXPECT_TRUE(t.contains(u"DAM"_s)) << order.toStdString();
        for (const char *left : {"NEGCOW", "MINUS", "EARLY"})
            EXPECT_FALSE(t.contains(QString::fromLatin1(left))) << left << " " << order.toStdString();
        if (order == dueOrders().first())
            report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/duecalving.txt"));
    }
    periodAnswered(u"OdrediPeriod"_s);
    run<ui::ListWindow>(u"PredTelenje"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 1);
        EXPECT_EQ(w.list()->row(0)->texts.value(0).trimmed(), u"DAM"_s);
        EXPECT_TRUE(w.list()->row(0)->texts.contains(december6)) << w.list()->row(0)->texts.join(u'|').toStdString();
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"count"_s)->text().trimmed(), u"1"_s);
    });
}

// A cow's identifier of 14 characters stands whole on the cows due to calve,
// on the list and on the print.
TEST_P(GovedaYoungStockTest, DueToCalveShowsTheWholeIdentifier)
{
    core::FixedClock clock(QDateTime(QDate(2025, 11, 20), QTime(9, 0)));
    core::ClockOverride fixed(clock);
    ASSERT_TRUE(session->access<Osemen>().open());
    const QString id = u"RS12345678901A"_s;
    ASSERT_TRUE(datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
        g.IDG = id;
        g.STATUS = u"Ž"_s;
        g.SH_VLASNIKA = u"0001"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
        o.IDG = id;
        o.DATUM_O = core::dayNumber(2025, 3, 1);
        o.NALAZ = u"+"_s;
    }));
    setPeriod(core::dayNumber(2025, 12, 1), core::dayNumber(2025, 12, 31));
    auto print = dueCalvingPrint(*windows, dueOrders().first());
    report::testing::CheckedPages text;
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    EXPECT_TRUE(text.text().contains(id)) << text.text().toStdString();
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    periodAnswered(u"OdrediPeriod"_s);
    run<ui::ListWindow>(u"PredTelenje"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 1);
        EXPECT_EQ(w.list()->row(0)->texts.value(0).trimmed(), id);
    });
}

// Service periods of pregnant cows: 30, 31 and 32 days average 31; with 30
// and 31 the list's average is whole (30) and the print's has two decimals
// (30.50); a cow conceiving more than 1500 days after her calving is left out.
TEST_P(GovedaYoungStockTest, ServicePeriodsAverages)
{
    ASSERT_TRUE(session->access<Osemen>().open());
    ASSERT_TRUE(session->access<Promene>().open());
    const qint32 calved = core::dayNumber(2025, 1, 10);
    const auto cow = [&](const QString &id, qint32 calving, int days) {
        calvedCow(id, calving, 1);
        ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
            o.IDG = id;
            o.DATUM_O = calving + days;
            o.NALAZ = u"+"_s;
        }));
    };
    cow(u"CA30"_s, calved, 30);
    cow(u"CB31"_s, calved, 31);
    cow(u"LATE"_s, core::dayNumber(2021, 1, 1), 1501);
    const qint32 from = core::dayNumber(2021, 1, 1), to = core::dayNumber(2025, 12, 31);
    const common::breeding::StatementsOutcome out =
        fillServicePeriods(*windows, cattle::breeding::Pregnancy::Pregnant, from, to);
    ASSERT_TRUE(out.ok()) << out.message.toStdString();
    EXPECT_EQ(out.rows, 2);
    // The regional organisation chosen in the period's window heads the print: its name, address and place.
    Sluzbe &office = windows->record<Sluzbe>();
    office.SH_SLUZBE = 7;
    office.NAZIV1 = u"PSS Kraljevo"_s;
    office.ADRESA = u"Cara Lazara 12"_s;
    office.MESTO = u"Vrnjačka Banja"_s;
    auto print = servicePeriodPrint(*windows, cattle::breeding::Pregnancy::Pregnant);
    report::TextRenderer text;
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    for (const QString &line : {u"PSS Kraljevo"_s, u"Cara Lazara 12"_s, u"Vrnjačka Banja"_s})
        EXPECT_TRUE(text.text().contains(line)) << line.toStdString();
    office = Sluzbe();
    EXPECT_TRUE(text.text().contains(u"30.50"_s)) << text.text().toStdString();
    EXPECT_FALSE(text.text().contains(u"LATE"_s));
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/serviceperiods.txt"));
    // On the sheet no heading runs into the next one.
    report::testing::CheckedPages sheet;
    ASSERT_EQ(servicePeriodPrint(*windows, cattle::breeding::Pregnancy::Pregnant)->runTo(sheet), report::ReportOutcome::Completed);
    EXPECT_TRUE(sheet.faults.isEmpty()) << sheet.faults.join(u'\n').toStdString();

    periodAnswered(u"SetSP"_s, from, to);
    QStringList queried;
    const auto listed = [&] {
        QString totals;
        run<ui::ListWindow>(u"SPSteone"_s, RequestCode::None, [&](ui::ListWindow &w) {
            totals = w.widget()->findChild<QLabel *>(u"totals"_s)->text().simplified();
            queried.clear();
            for (const ui::QueryField &f : w.declaration().queryFields)
                queried << f.title + u' ' + f.picture;
        });
        return totals;
    };
    EXPECT_EQ(listed(), u"Ukupno grla: 2 Prosek: 30 Ukupno: 61"_s);
    // The pregnant cows' query asks the days first and names neither the owner nor the place;
    // the identifiers are typed whole, in 14 characters.
    EXPECT_EQ(queried, (QStringList{u"DANA SP @n-7B"_s, u"DATUM T @D5B"_s, u"DATUM O @D5B"_s, u"DATUM @D5"_s,
                                    u"IDG @s14"_s, u"IDM @s14"_s, u"HB OTAC @s15"_s, u"SH VLASNIKA @s4"_s,
                                    u"SH MESTA @s5"_s, u"RASA @s25"_s, u"SH SLUZBE @n02"_s}));
    cow(u"CC32"_s, calved, 32);
    EXPECT_EQ(listed(), u"Ukupno grla: 3 Prosek: 31 Ukupno: 93"_s);
}

// Open cows: the first service after the last calving decides. Found "-" or
// "NEG" she is listed up to the period's end, whatever came later; found "+"
// she is not. The identifiers (14 characters) stand whole on the list and the
// print.
TEST_P(GovedaYoungStockTest, OpenCowsGoByTheirFirstServiceAfterCalving)
{
    ASSERT_TRUE(session->access<Osemen>().open());
    ASSERT_TRUE(session->access<Promene>().open());
    const qint32 calved = core::dayNumber(2025, 3, 1);
    const qint32 from = core::dayNumber(2025, 1, 1), to = core::dayNumber(2025, 12, 31);
    const auto cow = [&](const QString &id, const QStringList &findings) {
        calvedCow(id, calved, 2, [](GRLA &g) {
            g.IDM = u"RS98765432109M"_s;
            g.OTAC = u"HB-123456789012"_s;
        });
        int day = 10;
        for (const QString &finding : findings)
            ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
                o.IDG = id;
                o.DATUM_O = calved + day;
                o.NALAZ = finding;
                day += 30;
            }));
    };
    // The longest names the print takes, in capitals.
    for (const QString &sql : {u"UPDATE {VLASNICI} SET IME = 'ĐORĐEVIĆ-MILOVANOVIĆ ŠĆEP'"_s,
                               u"UPDATE {MESTA} SET NAZIV = 'GORNJI MILANOVAC ŽABLJAKŠ'"_s}) {
        data::Statement st(*session, sql);
        ASSERT_TRUE(st.exec()) << sql.toStdString();
    }
    cow(u"RS12345678901A"_s, {u"-"_s, u"+"_s});
    cow(u"RS12345678902B"_s, {u"NEG"_s});
    cow(u"RS12345678903C"_s, {u"+"_s, u"-"_s});
    const common::breeding::StatementsOutcome out =
        fillServicePeriods(*windows, cattle::breeding::Pregnancy::NotPregnant, from, to);
    ASSERT_TRUE(out.ok()) << out.message.toStdString();
    const QString days = QString::number(to - calved);
    // The work table is the windows' session's own.
    QStringList listed;
    data::Statement st(*windows, u"SELECT IDG, DATUMO - DATUMT, OSEM, DATUMSP - DATUMT, DANASP FROM {SPERIOD} ORDER BY IDG"_s);
    ASSERT_TRUE(st.exec());
    while (st.next())
        listed << u"%1|%2|%3|%4|%5"_s.arg(st.value(0).toString().trimmed(), st.value(1).toString(), st.value(2).toString(),
                                          st.value(3).toString(), st.value(4).toString());
    EXPECT_EQ(listed, (QStringList{u"RS12345678901A|10|2|"_s + days + u'|' + days, u"RS12345678902B|10|1|"_s + days + u'|' + days}));

    auto print = servicePeriodPrint(*windows, cattle::breeding::Pregnancy::NotPregnant);
    report::testing::CheckedPages text;
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    EXPECT_TRUE(text.text().contains(u"RS12345678901A"_s)) << text.text().toStdString();
    EXPECT_TRUE(text.text().contains(u"RS98765432109M"_s)) << text.text().toStdString();

    periodAnswered(u"SetSP"_s, from, to);
    run<ui::ListWindow>(u"SPNesteone"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 2);
        EXPECT_EQ(w.list()->row(0)->texts.value(0).trimmed(), u"RS12345678901A"_s);
        EXPECT_TRUE(w.list()->row(0)->texts.contains(u"RS98765432109M"_s)) << w.list()->row(0)->texts.join(u'|').toStdString();
        for (const ui::QueryField &f : w.declaration().queryFields)
            if (f.title == u"IDG"_s || f.title == u"IDM"_s)
                EXPECT_EQ(f.picture, u"@s14"_s) << f.title.toStdString();
        // The query compares the owner's name in capitals, whatever the case typed.
        int owner = -1;
        for (int c = 0; c < w.declaration().columns.size(); ++c)
            if (w.declaration().columns[c].header == u"VLASNIK"_s)
                owner = c;
        ASSERT_GE(owner, 0);
        const QString name = w.list()->row(0)->texts.value(owner).trimmed();
        ASSERT_FALSE(name.isEmpty());
        ui::QueryByExample *q = w.queryByExample();
        ASSERT_TRUE(q);
        int field = -1;
        for (int i = 0; i < q->fields().size(); ++i)
            if (q->fields()[i].title == u"VLASNIK"_s)
                field = i;
        ASSERT_GE(field, 0);
        QString error;
        const QString text = q->textOf({{field, ui::QueryByExample::Operator::Equal, name.toLower()}}, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_TRUE(w.setQuery(text)) << text.toStdString();
        QApplication::processEvents();
        EXPECT_EQ(w.list()->rowCount(), 2);
    });
}

// A service-period statement that fails is told in Serbian, then its code,
// its mark and the engine's words; the list opens empty.
TEST_P(GovedaYoungStockTest, ServicePeriodsThatFailAreTold)
{
    ASSERT_TRUE(session->access<Promene>().open());
    calvedCow(u"CA30"_s, core::dayNumber(2025, 1, 10), 1);
    periodAnswered(u"SetSP"_s, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31));
    datatest::TableAway away(*windows, Osemen::def());
    run<ui::ListWindow>(u"SPSteone"_s, RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 0);
    });
    const QStringList told = messageTexts();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().startsWith(u"Servis periodi nisu izračunati, pa je spisak prazan."_s))
        << told.front().toStdString();
    EXPECT_TRUE(told.front().contains(u"#A "_s)) << told.front().toStdString();
}

TEST(GovedaYoungStockDays, DaysCarried)
{
    cattletest::expectDaysCarried();
}

// Ctrl+H puts back the owner's form's last saved row; the calf review's form
// keeps none.
TEST_P(GovedaYoungStockTest, OnlyTheOwnersFormPutsBackTheLastSavedRow)
{
    datatest::insertRow<Knjige>(*session, [](Knjige &k) { k.KNJIGA = u"A05"_s; });
    datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"ANGUS"_s; });
    calf(u"T1"_s, u"C1"_s, 1, [](Podmlad &p) {
        p.SH_VLASNIKA = u"0001"_s;
        p.IDM = u"DAM"_s;
    });
    const struct
    {
        QString form;
        QString putBack;
    } cases[] = {{u"UpdatePodmladV"_s, u"ZVEZDA"_s}, {u"UpdatePodmladK"_s, QString()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        current(u"T1"_s);
        bool saved = false;
        run<cattle::YoungStockForm>(c.form, RequestCode::Change, [&](cattle::YoungStockForm &form) {
            ui::FormField *name = form.fieldByPrompt(u"IME GRLA"_s);
            ASSERT_TRUE(name);
            name->setEditValue(u"ZVEZDA"_s);
            name->commit();
            saved = form.pressOk();
        });
        ASSERT_TRUE(saved) << messageTexts().join(u" / "_s).toStdString();
        windows->record<Podmlad>() = Podmlad();
        run<cattle::YoungStockForm>(c.form, RequestCode::Insert, [&](cattle::YoungStockForm &form) {
            ui::FormField *name = form.fieldByPrompt(u"IME GRLA"_s);
            ASSERT_TRUE(name);
            form.restoreHistory(name);
            EXPECT_EQ(name->displayText().trimmed(), c.putBack);
        });
    }
}

// The books' lists (the calves' book picker and the register books' own
// lists) show each heading whole, "Datum zaključenja" over its short date
// among them: no heading is narrower than its text and the sort mark.
TEST_P(GovedaYoungStockTest, TheBooksListsShowTheirHeadingsWhole)
{
    own(&registerBookProcedures);
    for (const QString &name : {u"IzborKnjigePod"_s, u"BrowseKnjige"_s, u"IzaberiKnjigu"_s}) {
        SCOPED_TRACE(name.toStdString());
        open<ui::ListWindow>(name, [](ui::ListWindow &list) {
            QTableView *table = list.list()->table();
            QHeaderView *header = table->horizontalHeader();
            EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), u"Datum zaključenja"_s);
            for (int c = 0; c < header->count(); ++c) {
                QStyleOptionHeader option;
                option.initFrom(header);
                option.text = table->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                option.section = c;
                // These lists sort by a click on a heading: the mark's room counts before any click.
                if (list.declaration().headerSorting)
                    option.sortIndicator = QStyleOptionHeader::SortDown;
                const int needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
                EXPECT_GE(header->sectionSize(c), needed) << option.text.toStdString();
            }
            EXPECT_LE(list.window()->frameGeometry().width(), 1366);
        });
    }
}

// The chooser of a book's register opens on the tab it was left on, a
// second opening too: the tab is kept in the program's INI file.
TEST_P(GovedaYoungStockTest, TheBookChooserOpensOnTheTabLeft)
{
    own(&registerBookProcedures);
    datatest::insertRow<Knjige>(*session, [](Knjige &k) { k.KNJIGA = u"B02"_s; k.NAZIV1 = u"Angus"_s; });
    datatest::insertRow<Knjige>(*session, [](Knjige &k) { k.KNJIGA = u"A05"_s; k.NAZIV1 = u"Simentalac"_s; });
    open<ui::ListWindow>(u"IzaberiKnjigu"_s, [](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->order(), 0);
        list.list()->setOrder(1);
    });
    open<ui::ListWindow>(u"IzaberiKnjigu"_s, [](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->order(), 1);
        EXPECT_EQ(uitest::column(list, 0), (QStringList{u"B02"_s, u"A05"_s}));
    });
}

// The register books' list shows a book never closed with its closing date
// and last year blank, where the book choice of the calf review shows them
// as numbers (the year in four zeros); a book without a code stands in neither.
TEST_P(GovedaYoungStockTest, TheRegisterBooksShowAnUnclosedBookBlank)
{
    own(&registerBookProcedures);
    const qint32 closed = core::dayNumber(2025, 3, 4);
    datatest::insertRow<Knjige>(*session, [](Knjige &k) { k.KNJIGA = u"A05"_s; k.NAZIV1 = u"Nova"_s; });
    datatest::insertRow<Knjige>(*session, [closed](Knjige &k) {
        k.KNJIGA = u"B02"_s;
        k.NAZIV1 = u"Zatvorena"_s;
        k.DATUM = closed;
        k.GODREG = 2025;
        k.REGBR = 12;
    });
    datatest::insertRow<Knjige>(*session, [](Knjige &k) { k.NAZIV1 = u"Bez šifre"_s; });
    const struct
    {
        const char *list;
        QStringList closedDays, years;
    } cases[] = {{"BrowseKnjige", {u""_s, u"04/03/25"_s}, {u""_s, u"2025"_s}},
                 {"IzborKnjigePod", {u""_s, u"04/03/25"_s}, {u"0000"_s, u"2025"_s}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        open<ui::ListWindow>(QString::fromLatin1(c.list), [&](ui::ListWindow &list) {
            EXPECT_EQ(uitest::column(list, 0), (QStringList{u"A05"_s, u"B02"_s}));
            EXPECT_EQ(uitest::column(list, 2), c.closedDays);
            EXPECT_EQ(uitest::column(list, 3), c.years);
            EXPECT_EQ(uitest::column(list, 4), (QStringList{u""_s, u"12"_s}));
        });
    }
}

} // namespace

namespace {

// The book's calf review: the period asked first (a cancel opens nothing),
// the calves of the book born in it, both ends included, with Goveda's
// columns, the count below, the dead calf in maroon; a query narrows the
// list and the count and goes to the institute's print with the highlighted
// calf in the buffer; a period without births leaves both prints disabled.
TEST_P(GovedaYoungStockTest, TheBooksCalfReviewFollowsThePeriodAndHandsItsQueryToThePrints)
{
    const qint32 from = kYoungstockDay - 60, to = kYoungstockDay - 30;
    calf(u"FIRST"_s, u"RSF"_s, 1, [&](Podmlad &p) { p.DATUM = from; p.POL = u"M"_s; });
    calf(u"LAST"_s, u"RSL"_s, 2, [&](Podmlad &p) { p.DATUM = to; p.POL = u"Ž"_s; p.STATUS_T = u"M"_s; });
    calf(u"LATE"_s, u"RSO"_s, 3, [&](Podmlad &p) { p.DATUM = to + 1; p.POL = u"M"_s; });
    calf(u"OTHER"_s, u"RSX"_s, 4, [&](Podmlad &p) { p.DATUM = from; p.KNJIGA = u"B01"_s; });
    Knjige &book = windows->record<Knjige>();
    book = Knjige();
    book.KNJIGA = u"A05"_s;
    book.NAZIV1 = u"Knjiga A05"_s;
    QString handedQuery, bufferedCalf;
    ui::ProcedureRegistry::program().remove(u"IspisProizIns"_s);
    ui::ProcedureRegistry::program().add(u"IspisProizIns"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                                         [&](const ui::ProcedureCall &call) {
                                             handedQuery = call.handed.query;
                                             bufferedCalf = call.session->record<Podmlad>().TETOVIR_GR.trimmed();
                                             return ResponseCode::Completed;
                                         });
    names << u"IspisProizIns"_s;

    ui::ProcedureRegistry::program().add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                                         [](const ui::ProcedureCall &) { return ResponseCode::Cancelled; });
    names << u"OdrediPeriod"_s;
    bool opened = false;
    run<cattle::YoungStockList>(u"BrowseProizvodnja"_s, RequestCode::None, [&](cattle::YoungStockList &) { opened = true; });
    EXPECT_FALSE(opened);

    ui::ProcedureRegistry::program().remove(u"OdrediPeriod"_s);
    periodAnswered(u"OdrediPeriod"_s, from, to);
    open<cattle::YoungStockList>(u"BrowseProizvodnja"_s, [&](cattle::YoungStockList &w) {
        QStringList shown;
        const QList<ui::ListColumn> &columns = w.declaration().columns;
        for (int i = 0; i < columns.size(); ++i)
            shown << w.list()->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString() + u" "_s
                         + columns[i].picture;
        EXPECT_EQ(shown.join(u'|'), u"TETOVIR broj @s13|ID @s12|SH VL. @s4|IME GRLA @s20|Datum @d5|POL @s1|OTAC @s15|"
                                    "TM @s13|IDM @s12|TOK @s1|T @n2|T120 @n3B|Knjiga @s3|God. @n04b|Br. @n_5b|"
                                    "An. @s2|RASA @s25|Datum @d5B|TG @n3.1B|Ocena @s10|Ime vlasnika @s25"_s);
        EXPECT_EQ(cattletest::firstColumn(w), (QStringList{u"FIRST"_s, u"LAST"_s}));
        EXPECT_EQ(w.list()->row(1)->colours.text, QColor(128, 0, 0));
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"count"_s)->text(), u"      2"_s);
        EXPECT_TRUE(w.widget()->findChild<QLabel *>(u"heading"_s)->text().startsWith(u"Knjiga A05"_s));
        const ui::QueryByExample &q = *w.queryByExample();
        int sex = -1;
        for (qsizetype i = 0; i < q.fields().size(); ++i)
            if (q.fields()[i].title == u"POL"_s)
                sex = int(i);
        ASSERT_GE(sex, 0);
        const QString query = q.textOf({{sex, ui::QueryByExample::Operator::Equal, u"M"_s}});
        ASSERT_TRUE(w.setQuery(query));
        EXPECT_EQ(cattletest::firstColumn(w), QStringList{u"FIRST"_s});
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"count"_s)->text(), u"      1"_s);
        w.list()->setCurrentIndex(0);
        w.runAction(u"institute"_s);
        EXPECT_EQ(handedQuery, query);
        EXPECT_EQ(bufferedCalf, u"FIRST"_s);
    });

    ui::ProcedureRegistry::program().remove(u"OdrediPeriod"_s);
    periodAnswered(u"OdrediPeriod"_s, to + 10, to + 20);
    open<cattle::YoungStockList>(u"BrowseProizvodnja"_s, [&](cattle::YoungStockList &w) {
        EXPECT_TRUE(w.list()->isEmpty());
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"count"_s)->text(), u"      0"_s);
        EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
        EXPECT_FALSE(w.button(u"institute"_s)->isEnabled());
    });
}

} // namespace
