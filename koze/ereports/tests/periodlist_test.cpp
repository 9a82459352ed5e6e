// The goats' request periods as the user drives them, on every engine: only
// the organisation's current periods of the goats are listed, "POŠALJI" sends
// the selected period after the question, "VIDI STAVKE" of the lactations
// opens the milk recording's view with the period, and a view of the rows
// sent counts them and narrows them by its query; a culled buck's last
// kidding, sent as day 0, is blank in the culled goats' view.

#include "koze/ereports/builders.h"
#include "koze/ereports/ereportprocedures.h"

#include "families/flock/ereports/itemview.h"
#include "families/flock/ereports/requestwindow.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/EIIZLUCEN_O.h"
#include "koze_dict/tables/EIOKP.h"
#include "koze_dict/tables/EISPAR_O.h"
#include "koze_dict/tables/EIZAHTEVOOO.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"
#include "families/flock/tests/ereports/flockperiodlistfixture.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>


using namespace Qt::StringLiterals;
using namespace koze;

namespace {

struct PeriodListTraits
    : flocksendtest::EReportTables<kozetest::EngineTest, Sluzbe, MESTA, VLASNICI, Rase, Ovce, PJAG, EIZAHTEVOOO>
{
    static inline const QString name = u"Koze"_s;
    static inline const QString organisation = u"OOO Kozar"_s;
    static inline const QString breed = u"SANSKA"_s;
    static inline const QString female = u"D1"_s;
    static inline const QString young = u"K1"_s;
    static inline const qint32 femaleCulled = core::dayNumber(2024, 4, 1);

    static constexpr flocksendtest::ListPeriod periods[] = {{"M12", "Koze", "1", 1}, {"M12", "Koze", "I", 1}, {"M12", "Koze", "L", 1},
                                                            {"M12", "Koze", "2", 0}, {"M99", "Koze", "1", 1}, {"M12", "Ovce", "1", 1}};

    static void registerProcedures(ui::ProcedureRegistry &registry) { registerEReportProcedures(registry); }
    static const flock::ereports::RequestProfile &profile() { return ereports::requestProfile(); }
};

class PeriodList : public flocksendtest::PeriodListFixture<PeriodListTraits>
{
protected:
    // What the send's progress window shows after each step of the send of
    // `kind`: the step, the bar's position (in thousandths of its range), the
    // text line and the caption.
    QStringList sendProgress(const QString &kind)
    {
        QStringList seen;
        flock::ereports::setSendStepHookForTests([&seen](common::ereports::SendStep step) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<ui::ProcessWindow *>(w); p && p->isVisible())
                    seen << u"%1 %2 %3 | %4"_s.arg(int(step))
                                .arg(p->findChild<QProgressBar *>(u"progressBar"_s)->value())
                                .arg(p->findChild<QLabel *>(u"textLabel"_s)->text(), p->windowTitle());
            return data::Result();
        });
        windows->setAnswer(1);
        onPeriod(kind, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
        flock::ereports::setSendStepHookForTests({});
        return seen;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, PeriodList, HB_ENGINES);

TEST_P(PeriodList, TheCurrentGoatPeriodsAreSentAndTheirRowsViewed)
{
    onPeriod(u"1"_s, [](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->totalRows(), 3);
        // "VRSTA" shows the period's kind beside the kind's name.
        QStringList shown;
        list.list()->first();
        for (int i = 0; i < 3; ++i, list.list()->nextRecord())
            shown << list.list()->columnValue(1, list.list()->current()->values()).toString().trimmed() + u'|'
                         + list.list()->columnValue(2, list.list()->current()->values()).toString().trimmed();
        EXPECT_EQ(shown, (QStringList{u"1|Kontrola pruduktivnosti"_s, u"I|Izlucena grla"_s, u"L|Laktacije"_s}));
    });
    windows->setAnswer(1);
    onPeriod(u"I"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    EXPECT_TRUE(windows->texts().contains(u"Slanje izvestaja?"_s));
    EXPECT_EQ(rows(u"SELECT IDOOO, ID, RB_JAG FROM {EIIZLUCEN_O}"_s), QStringList{u"M12|D1|1"_s});
    EXPECT_EQ(rows(u"SELECT GRLA, VRSTA FROM {EIZAHTEVOOO} WHERE VREME <> 0"_s), QStringList{u"Koze|I"_s});

    // The view counts the period's rows; a query narrows the list, the count and the print buttons.
    flock::ereports::RequestPeriod period;
    ASSERT_NO_FATAL_FAILURE(viewPeriod(u"I"_s, &period));
    expectTheViewCountsItsRowAndAQueryNarrowsIt(u"VidiEIIzl_O"_s, u"EIZL:ID = 'D9'"_s);
    // Its query compares a text in capitals, whatever the case typed.
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"VidiEIIzl_O"_s, ui::RequestCode::None, shared, [&](ui::ListWindow &v) {
        ASSERT_GT(v.list()->rowCount(), 0);
        QString title, typed;
        for (const auto &[header, item] : {std::pair{u"VLASNIK"_s, u"VLASNIK"_s}, std::pair{u"RAZLOG I"_s, u"RAZLOG_I"_s},
                                           std::pair{u"POL"_s, u"POL"_s}})
            for (int c = 0; c < v.declaration().columns.size() && typed.isEmpty(); ++c) {
                const QString shown = v.list()->row(0)->texts.value(c).trimmed();
                if (v.declaration().columns[c].header == header && shown.toLower() != shown) {
                    title = item;
                    typed = shown.toLower();
                }
            }
        ASSERT_FALSE(typed.isEmpty());
        ui::QueryByExample *q = v.queryByExample();
        ASSERT_TRUE(q);
        int field = -1;
        for (int i = 0; i < q->fields().size(); ++i)
            if (q->fields()[i].title == title)
                field = i;
        ASSERT_GE(field, 0);
        QString error;
        const QString text = q->textOf({{field, ui::QueryByExample::Operator::Equal, typed}}, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_TRUE(v.setQuery(text)) << text.toStdString();
        QApplication::processEvents();
        EXPECT_GT(v.list()->rowCount(), 0) << text.toStdString();
    }));
}

// The send's window has the kind's caption and its bar the kind's steps:
// seven for the productivity control, fourteen for the culled goats, four for
// the others; it moves at each step the send takes, and each of the culled
// goats' twelve work-table statements starts under "Obrada u toku..." and the
// time of day.
TEST_P(PeriodList, TheSendsBarHasTheKindsStepsAndTheCulledGoatsWorkShowsTheTime)
{
    using Step = common::ereports::SendStep;
    core::FixedClock clock(QDateTime(QDate(2025, 1, 15), QTime(10, 20, 30)));
    core::ClockOverride over(clock);
    // The steps a send takes and the bar's position after each, up to its range.
    const auto expected = [](int range, const QList<Step> &steps, const QString &title, const QString &working) {
        QStringList shown;
        QString text = title;
        int done = 0;
        for (const Step s : steps) {
            if (s == Step::Preparing)
                text = working;
            done = qMin(done + 1, range);
            shown << u"%1 %2 %3 | %4"_s.arg(int(s)).arg(done * 1000 / range).arg(text, title);
        }
        return shown;
    };
    const QList<Step> plain = {Step::Named, Step::Begun, Step::Deleted, Step::Inserted, Step::Stamped, Step::Committing};
    QList<Step> culled = {Step::Named, Step::Begun};
    for (int i = 0; i < 12; ++i)
        culled << Step::Preparing;
    culled << Step::Deleted << Step::Inserted << Step::Stamped << Step::Committing;
    EXPECT_EQ(sendProgress(u"1"_s), expected(7, plain, u"e-Izvestaj (kontrola produktivnosti koze)"_s, {}));
    EXPECT_EQ(sendProgress(u"I"_s), expected(14, culled, u"Executing query..."_s, u"Obrada u toku... 10:20:30"_s));
    EXPECT_EQ(sendProgress(u"L"_s), expected(4, plain, u"e-Izvestaj (laktacije koze)"_s, {}));
    EXPECT_EQ(rows(u"SELECT VRSTA FROM {EIZAHTEVOOO} WHERE VREME <> 0 ORDER BY VRSTA"_s),
              (QStringList{u"1"_s, u"I"_s, u"L"_s}));
}

// Typing in a view moves to the first row whose identifier is at or after
// the text, every row of the period still listed.
// The box "IZVEŠTAJ JE POSLAT" records a period as sent once it was sent; on a
// period never sent it is refused and cleared, and nothing is written.
TEST_P(PeriodList, OnlyASentPeriodIsRecordedAsSent)
{
    ASSERT_TRUE(shared->access<EIZAHTEVOOO>().open());
    const auto tick = [&](bool saved) {
        ASSERT_TRUE(datatest::fetchRow<EIZAHTEVOOO>(*shared, EIZAHTEVOOO::Key::PO_VRSTI, [](EIZAHTEVOOO &r) {
            r.IDOOO = u"M12"_s;
            r.GRLA = u"Koze"_s;
            r.VRSTA = u"1"_s;
            r.OZNAKAPERIODA = u"2024"_s;
        }));
        EXPECT_TRUE(windows->call<ui::FormWindow>(u"UpdateZahtevOOO"_s, ui::RequestCode::Change, shared, [&](ui::FormWindow &form) {
            auto *box = qobject_cast<QCheckBox *>(form.field(EIZAHTEVOOO::F::POSLANO.index)->widget());
            ASSERT_TRUE(box);
            box->setChecked(true);
            EXPECT_EQ(form.pressOk(), saved);
            if (!saved) {
                EXPECT_FALSE(box->isChecked());
                form.pressCancel();
            }
        }));
    };
    tick(false);
    EXPECT_TRUE(windows->texts().contains(u"Izveštaj nije poslat!"_s));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIZAHTEVOOO} WHERE POSLANO <> 0"_s), QStringList{u"0"_s});

    exec(u"UPDATE {EIZAHTEVOOO} SET VREME = 3600000 WHERE IDOOO = 'M12' AND GRLA = 'Koze' AND VRSTA = '1'"_s);
    tick(true);
    EXPECT_EQ(rows(u"SELECT IDOOO, GRLA, VRSTA FROM {EIZAHTEVOOO} WHERE POSLANO <> 0"_s), QStringList{u"M12|Koze|1"_s});
}

// Each view of the rows sent as the goats see it: its title, tab, columns
// (heading, picture, alignment) and query items (title, expression, picture).
TEST_P(PeriodList, EachViewDeclaresTheGoatsColumnsAndQueryItems)
{
    struct View
    {
        const char *name, *title, *tab;
        QStringList columns, query;
    };
    const View views[] = {
        {"VidiEIKP_O", "Kontrola produktivnosti koze", "&1) ID",
         {"ID @s19 L", "VL. @s4 L", "TETOVIR @s19 L", "HB @s19 L", "DATUM R @d17 R", "DATUM PJ @D17 R", "MASA @n10.2 R",
          "MLEKO @n10.2 R", "BROJ J @n-7 R", "PROS. BROJ JARADI/RODJ. @n10.2 R", "PROS. BROJ JARADI/ZAL. @n10.2 R",
          "PROS. MASA/RODJ. @n10.2 R", "PROS. MASA/ZAL. @n10.2 R"},
         {"IDROO UPPER(EOK:IDROO) @n-7", "SH_VLASNIKA UPPER(EOK:SH_VLASNIKA) @s4", "IDRASE UPPER(EOK:IDRASE) @n02",
          "SIFRA ROO UPPER(EOK:SH_SLUZBE) @n-7"}},
        {"VidiEIKZ_O", "KOMISIJSKI ZAPISNIK KOZE", "&1) VLASNIK",
         {"VLASNIK @s4 R", "RBSMOTRA @n13 R", "TETOVIR @s19 L", "ID @s19 L", "HB @s19 L", "POL @s1 C", "KL. @s3 C",
          "DATUM @d5 R", "TETOVIR O @s19 L", "TETOVIR M @s19 L"},
         {"IDROO UPPER(EOZ:IDROO) @n-7", "SH_VLASNIKA UPPER(EOZ:SH_VLASNIKA) @s4", "IDRASE UPPER(EOZ:IDRASE) @n02"}},
        {"VidiEIReg_O", "Registar jarenja", "&1) GODINA",
         {"BROJ @s6 L", "GODINA @n04 R", "RASA @n02 C", "ODG. @s4 L", "DATUM @d17 R", "TETOVIR @s14 L", "ID @s20 L",
          "TETOVIR O @s14 L", "TETOVIR M @s14 L", "TIP @s1 C", "OCENA @n1 C", "NAPOMENA @s15 L"},
         {"IDROO UPPER(ERO:IDROO) @n-7", "SH_VLASNIKA UPPER(ERO:SH_VLASNIKA) @s4", "IDRASE UPPER(ERO:IDRASE) @n02"}},
        {"VidiEISpar_O", "SPARENA GRLA", "&1) ID_OVNA",
         {"VLASNIK JARCA @s4 L", "ID JARCA @s19 L", "TETOVIR JARAC @s19 L", "HB JARACA @s19 L", "VLASNIK KOZA @s4 L",
          "ID_KOZA @s19 L", "TETOVIR KOZA @s19 L", "ODDANA @d6. C", "DODANA @d6. C"},
         {}},
        {"VidiEIIzl_O", "IZLUCENA GRLA", "&1) ID",
         {"ID GRLA @s20 L", "TETOVIR @s12 L", "POL @s1 C", "DATUM R @d10- C", "DATUM I @D10- C", "RAZLOG I @s29 L",
          "DATUM PJ @D10-B C", "RB JAR @n2 R", "UBJ @n5 R", "UBZ @n5 R", "BMJ @n5 R", "BJA @n5 R", "ROO @n02B C",
          "VLASNIK @s25 L"},
         {"SIFRA ROO UPPER(EIZL:SH_SLUZBE) @n-7", "SIFRA VLASNIKA UPPER(EIZL:SH_VLASNIKA) @s4", "MESTO UPPER(EIZL:MESTO) @s25",
          "RAZLOG_I UPPER(EIZL:RAZLOG_I) @s29", "POL UPPER(EIZL:POL) @s1", "VLASNIK UPPER(EIZL:VLASNIK) @s25"}},
    };
    const auto lines = [](const QStringList &l) { return l.join(u'\n').toStdString(); };
    // The alignment a column shows: its own, else numbers and dates right and texts left.
    const auto aligned = [](const ui::ListColumn &c) {
        const Qt::Alignment a = c.alignment & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            return u"C"_s;
        if (a & Qt::AlignRight)
            return u"R"_s;
        if (a & Qt::AlignLeft)
            return u"L"_s;
        return c.picture.startsWith(u"@s"_s, Qt::CaseInsensitive) ? u"L"_s : u"R"_s;
    };
    for (const View &view : views) {
        SCOPED_TRACE(view.name);
        EXPECT_TRUE(windows->call<ui::ListWindow>(QString::fromLatin1(view.name), ui::RequestCode::None, shared, [&](ui::ListWindow &v) {
            const ui::ListDeclaration &d = v.declaration();
            EXPECT_EQ(d.title, QString::fromUtf8(view.title));
            ASSERT_EQ(d.orders.size(), 1);
            EXPECT_EQ(d.orders.front().tab, QString::fromUtf8(view.tab));
            QStringList columns;
            for (const ui::ListColumn &c : d.columns)
                columns << (c.group.isEmpty() ? QString() : c.group + u'/') + c.header + u' ' + c.picture + u' ' + aligned(c);
            EXPECT_EQ(lines(columns), lines(view.columns));
            QStringList query;
            ui::QueryByExample *q = v.queryByExample();
            ASSERT_TRUE(q);
            for (const ui::QueryField &f : q->fields())
                query << f.title + u' ' + f.field + u' ' + f.picture;
            // No items of its own: the query offers every column.
            if (!view.query.isEmpty())
                EXPECT_EQ(lines(query), lines(view.query));
            else
                EXPECT_EQ(query.size(), columns.size());
        }));
    }
}

TEST_P(PeriodList, TypingInAViewMovesToTheRowAtOrAfterTheText)
{
    expectTypingInTheCulledView({{"B", "B2", 3}, {"B3", "C3", 3}, {"A1", "A1", 3}});
}

TEST_P(PeriodList, TheLactationsPeriodOpensTheMilkRecordingsView)
{
    std::optional<flock::ereports::RequestPeriod> viewed;
    ui::ProcedureRegistry::program().add(u"VidiEILakt"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                                         [&viewed](const ui::ProcedureCall &) {
                                             viewed = flock::ereports::viewedPeriod();
                                             return ui::ResponseCode::Completed;
                                         });
    onPeriod(u"L"_s, [](ui::ListWindow &list) { list.button(u"items"_s)->click(); });
    ui::ProcedureRegistry::program().remove(u"VidiEILakt"_s);
    ASSERT_TRUE(viewed);
    EXPECT_EQ(viewed->kind, u"L"_s);
    EXPECT_EQ(viewed->period.mark, u"2024"_s);
}

} // namespace

// A buck culled in the period has no last kidding: the culled goats' view
// leaves his "DATUM PJ" blank, the doe's shows her kidding.
TEST_P(PeriodList, TheCulledViewLeavesABucksLastKiddingBlank)
{
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &r) {
        r.ACS = u"B1"_s;
        r.SH_VLASNIKA = u"0001"_s;
        r.POL = u"M"_s;
        r.RASA = PeriodListTraits::breed;
        r.DATUMIZL = core::dayNumber(2024, 5, 1);
    }));
    windows->setAnswer(1);
    onPeriod(u"I"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    ASSERT_EQ(rows(u"SELECT ID FROM {EIIZLUCEN_O} ORDER BY ID"_s), (QStringList{u"B1"_s, u"D1"_s}));
    flock::ereports::RequestPeriod period;
    ASSERT_NO_FATAL_FAILURE(viewPeriod(u"I"_s, &period));
    QStringList lastKidding;
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"VidiEIIzl_O"_s, ui::RequestCode::None, shared, [&](ui::ListWindow &v) {
        for (int i = 0; i < v.list()->rowCount(); ++i)
            lastKidding << v.list()->row(i)->texts.value(0).trimmed() + u'|' + v.list()->row(i)->texts.value(6).trimmed();
    }));
    EXPECT_EQ(lastKidding, (QStringList{u"B1|"_s, u"D1|2024-03-01"_s}));
}

// The rows of one goat are listed by holding, and those of one buck and doe
// by their mating days, whatever order they were sent in.
TEST_P(PeriodList, OneAnimalsRowsAreListedByHoldingAndAPairsByTheirDays)
{
    flock::ereports::RequestPeriod period;
    period.organisationId = u"M12"_s;
    period.period.mark = u"2024"_s;
    const auto listed = [&](const QString &kind, const QString &view, const QString &table, const QStringList &fields) {
        period.kind = kind;
        flock::ereports::setViewedPeriod(period);
        QStringList shown;
        EXPECT_TRUE(windows->call<ui::ListWindow>(view, ui::RequestCode::None, shared, [&](ui::ListWindow &v) {
            const data::TableDef *t = session->dictionary().table(table.toLatin1().constData());
            v.list()->first();
            for (int i = 0; i < v.list()->totalRows(); ++i, v.list()->nextRecord()) {
                QStringList row;
                for (const QString &f : fields)
                    row << v.list()->view().value(v.list()->current()->values(), 0, t->fieldIndex(f.toLatin1())).toString().trimmed();
                shown << row.join(u'|');
            }
        }));
        return shown;
    };
    for (const auto &[holding, tattoo] : {std::pair{3, "T1"}, std::pair{1, "T3"}, std::pair{2, "T2"}})
        ASSERT_TRUE(datatest::insertRow<EIOKP>(*session, [&](EIOKP &r) {
            r.IDOOO = u"M12"_s;
            r.OZNAKAPERIODA = u"2024"_s;
            r.ACS = u"RS1"_s;
            r.IDPKPO = holding;
            r.TETOVIR = QString::fromLatin1(tattoo);
        }));
    EXPECT_EQ(listed(u"1"_s, u"VidiEIKP_O"_s, u"EIOKP"_s, {u"ACS"_s, u"TETOVIR"_s}),
              (QStringList{u"RS1|T3"_s, u"RS1|T2"_s, u"RS1|T1"_s}));

    struct Mating { int from, to; const char *mark; };
    for (const Mating m : {Mating{30, 40, "a"}, Mating{10, 25, "b"}, Mating{10, 20, "c"}})
        ASSERT_TRUE(datatest::insertRow<EISPAR_O>(*session, [&](EISPAR_O &r) {
            r.IDOOO = u"M12"_s;
            r.OZNAKAPERIODA = u"2024"_s;
            r.ID_OVNA = u"B1"_s;
            r.ID_OVCE = u"D1"_s;
            r.ODDANA = core::dayNumber(2024, 9, m.from);
            r.DODANA = core::dayNumber(2024, 10, m.to);
            r.SH_VLASNIKA_O = QString::fromLatin1(m.mark);
        }));
    EXPECT_EQ(listed(u"S"_s, u"VidiEISpar_O"_s, u"EISPAR_O"_s, {u"SH_VLASNIKA_O"_s}),
              (QStringList{u"c"_s, u"b"_s, u"a"_s}));
}
