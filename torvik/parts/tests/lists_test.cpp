// The farm's lists on each engine: only the farm's cows, with their colours
// and counts, whatever the query; each cow's test days, closed lactations,
// calvings, treatments and inseminations; the forms that only view; and a
// commit of the cows' program shown on refresh while the lists are open.

#include "torviktest.h"

#include "torvik/parts/forms.h"
#include "torvik/parts/lists.h"

#include "common/frame/services.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

#include "platform/data/connection.h"
#include "platform/data/schemaupgrade.h"
#include "refusedcatalogue.h"
#include "tableaway.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <algorithm>

#include <QtCore/QTimer>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>

#include <sqlite3.h>

namespace {

using namespace torviktest;
using krave::GRLA;
using krave::Promene;
using ui::RequestCode;
using ui::ResponseCode;

// The radio button of an option field by its text.
QRadioButton *option(const ui::FormField *field, const char *text)
{
    for (QRadioButton *r : field->widget()->findChildren<QRadioButton *>())
        if (r->text() == QString::fromUtf8(text))
            return r;
    return nullptr;
}

// The values of one column of the list's rows, in order.
QStringList column(const ui::ListWindow &w, int field, int table = 0)
{
    QStringList out;
    for (int i = 0; i < w.list()->rowCount(); ++i)
        out << w.list()->view().value(w.list()->row(i)->values(), table, field).toString().trimmed();
    return out;
}

// The texts of the list's column headed `heading`, as its rows show them.
QStringList shownColumn(const ui::ListWindow &w, const QString &heading)
{
    QAbstractItemModel *m = w.list()->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == heading) {
            QStringList out;
            for (int r = 0; r < m->rowCount(); ++r)
                out << m->data(m->index(r, c)).toString().trimmed();
            return out;
        }
    return {QStringLiteral("<no column %1>").arg(heading)};
}

QString label(const ui::WindowController &w, const char *name)
{
    const QLabel *l = w.window()->findChild<QLabel *>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<none>");
}

// A morning sample of cow RS0000001201's second lactation: 10 kg, milk
// factor 2, covariance 0.01, 4 % fat with fat factor 1, on `day` with the
// stored day of the control `days`.
void morningSample(Promene &p, qint32 day, qint16 days)
{
    p = Promene();
    p.IDG = QStringLiteral("RS0000001201");
    p.DATUM_L = day;
    p.RBR = 2;
    p.JV = QStringLiteral("Jutro");
    p.JUTRO = 10;
    p.FAKTOR = 2;
    p.KOVARIJANSA = 0.01;
    p.UKDANA = days;
    p.MM = 4;
    p.FAKTORMAST = 1;
}

class ListsTest : public TorvikTest
{
protected:
    void SetUp() override
    {
        TorvikTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint32 today = core::Clock::current().today();
        auto cow = [](const char *cs4, int parity, int lastClosed) {
            return [=](GRLA &g) {
                g.CS4 = QString::fromLatin1(cs4);
                g.RBR = qint16(parity);
                g.ZADNJALAKT = qint16(lastClosed);
                g.STATUS = u8("Ž");
                g.DATUMLO = 1;
            };
        };
        herd.animal(QStringLiteral("RS0000001201"), QStringLiteral("0012"), cow("1201", 2, 1))
            .animal(QStringLiteral("RS0000003412"), QStringLiteral("0012"), cow("3412", 3, 3))
            .animal(QStringLiteral("RS0000005555"), QStringLiteral("0012"), [&](GRLA &g) {
                cow("5555", 0, 0)(g);
                g.JUNICA = 1;
                g.DATUM = today - 731;
            })
            .animal(QStringLiteral("RS0000006666"), QStringLiteral("0012"), [&](GRLA &g) {
                cow("6666", 0, 0)(g);
                g.JUNICA = 1;
                g.STATUS = QStringLiteral("I");
            })
            .animal(QStringLiteral("RS0000009912"), QStringLiteral("0099"), cow("9912", 1, 0));
    }

    // A morning sample stored for cow RS0000001201 and highlighted as the
    // test-day list leaves it.
    void highlightSample(qint32 day, qint16 days)
    {
        Promene stored;
        herd.event(QStringLiteral("RS0000001201"), [&](Promene &p) {
            morningSample(p, day, days);
            p.RECID = QStringLiteral("T%1").arg(day);
            stored = p;
        });
        lists->record<Promene>() = stored;
    }

    // Opens the cows list and acts on it.
    void cows(const std::function<void(ui::ListWindow &)> &act)
    {
        run<ui::ListWindow>(QStringLiteral("BrowseKrave"), RequestCode::None, act);
    }
};

// The cows list is asked by the fields of the organisation's list of an
// owner's animals, each as its upper-cased value, the dates shown as dates.
TEST(CowsQuery, AsksByTheOwnerAnimalsFieldsUpperCased)
{
    const ui::ListDeclaration d = torvik::cowsDeclaration([] { return 1; });
    EXPECT_EQ(d.queryFamily, QStringLiteral("BrowseGRLAByGRL:Po_Vlasniku"));
    EXPECT_EQ(d.queryButton, QStringLiteral("&UPIT"));
    const struct { const char *title, *field; bool date; } want[] = {
        {"DATUM", "DATUM", true}, {"RASA", "RASA", false}, {"HB", "HB", false}, {"RB", "RB", false},
        {"IME_GRLA", "IME_GRLA", false}, {"KLASA", "KLASA", false}, {"STATUS", "STATUS", false},
        {"OTAC", "OTAC", false}, {"PARITET", "RBR", false}, {"JUNICA (1/0)", "JUNICA", false},
        {"DATUM SMOTRE", "DATUMOCENE", true}, {"RB na smotri", "RBNASMOTRI", false},
        {"Datum lin. ocene", "DATUMLO", true}, {"Promena vlasnika (1/0)", "FLAG_PROMENA", false},
        {"IZBACI SA IZVODA (1/0)", "FLAG2", false}, {"Datum izlucenja", "DATIM_IZLUCENJA", true},
        {"DEO GME", "DEOGME", false}, {"IDM", "IDM", false}, {"IDM2", "IDM2", false}};
    ASSERT_EQ(d.queryFields.size(), qsizetype(std::size(want)));
    for (qsizetype i = 0; i < d.queryFields.size(); ++i) {
        const ui::QueryField &f = d.queryFields[i];
        EXPECT_EQ(f.title, QString::fromLatin1(want[i].title));
        EXPECT_EQ(f.field.toUpper(), QStringLiteral("UPPER(GRL:%1)").arg(QString::fromLatin1(want[i].field)));
        EXPECT_EQ(f.picture.startsWith(u"@d"), want[i].date) << want[i].title;
    }
}

TEST_P(ListsTest, CowsListHoldsTheFarmsCowsWithColoursAndCounts)
{
    cows([&](ui::ListWindow &w) {
        // Active ones: the culled heifer is out; the neighbour's cow never in.
        EXPECT_EQ(column(w, GRLA::F::IDG),
                  (QStringList{QStringLiteral("RS0000001201"), QStringLiteral("RS0000003412"),
                               QStringLiteral("RS0000005555")}));
        EXPECT_EQ(label(w, "UKUPNO"), QStringLiteral("3"));
        EXPECT_EQ(label(w, "AKTIVNIH"), QStringLiteral("3"));
        EXPECT_EQ(label(w, "IZLUCENIH"), QStringLiteral("0"));
        EXPECT_EQ(label(w, "UKKRAVA"), QStringLiteral("2"));
        EXPECT_EQ(label(w, "UKJUNICA"), QStringLiteral("1"));
        w.window()->findChild<QCheckBox *>(QStringLiteral("AKTIVNA"))->setChecked(false);
        EXPECT_EQ(w.list()->rowCount(), 4);
        EXPECT_EQ(label(w, "UKUPNO"), QStringLiteral("4"));
        EXPECT_EQ(label(w, "IZLUCENIH"), QStringLiteral("1"));
        // A query naming the neighbour reaches nothing.
        EXPECT_TRUE(w.setQuery(QStringLiteral("GRL:SH_VLASNIKA = '0099'")));
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_EQ(label(w, "UKUPNO"), QStringLiteral("0"));
        EXPECT_FALSE(w.button(QStringLiteral("milk"))->isEnabled());
        EXPECT_TRUE(w.setQuery(QString()));
        // The locator keeps the cows whose ID part contains what is typed,
        // and takes no more than the part's four characters.
        EXPECT_EQ(w.locator()->maxLength(), 4);
        w.locator()->setText(QStringLiteral("12"));
        emit w.locator()->textEdited(QStringLiteral("12"));
        EXPECT_EQ(column(w, GRLA::F::IDG),
                  (QStringList{QStringLiteral("RS0000001201"), QStringLiteral("RS0000003412")}));
        EXPECT_EQ(label(w, "UKUPNO"), QStringLiteral("2"));
    });
}

TEST_P(ListsTest, RefusedOwnerSeesAnEmptyList)
{
    torvik::setFarm({1, QStringLiteral("0012"), QString(), false});
    cows([&](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_EQ(label(w, "UKUPNO"), QStringLiteral("0"));
    });
}

TEST_P(ListsTest, CowsListRowsAreColouredByTheirState)
{
    cows([&](ui::ListWindow &w) {
        w.window()->findChild<QCheckBox *>(QStringLiteral("AKTIVNA"))->setChecked(false);
        QStringList colours;
        for (int i = 0; i < w.list()->rowCount(); ++i) {
            const ui::RowColours c = w.declaration().rowColours(*w.list(), w.list()->row(i)->values());
            colours << (c.text.isValid() ? c.text.name() : QStringLiteral("-"));
        }
        // 1201 parity 2 not dry; 3412 dry; 5555 heifer past 730 days; 6666 culled.
        EXPECT_EQ(colours, (QStringList{QStringLiteral("-"), QStringLiteral("#008000"), QStringLiteral("#008080"),
                                        QStringLiteral("#c0c0c0")}));
        // The legend below the list names each state in the colour of its rows.
        const auto legend = [&](const char *text) {
            for (const QLabel *l : w.window()->findChildren<QLabel *>())
                if (l->text() == u8(text))
                    return l->styleSheet();
            return QString();
        };
        EXPECT_EQ(legend("Zasusena"), colours[1].prepend(QStringLiteral("color: ")));
        EXPECT_EQ(legend("Junica 2god+"), colours[2].prepend(QStringLiteral("color: ")));
        EXPECT_EQ(legend("Izlučena grla"), colours[3].prepend(QStringLiteral("color: ")));
        EXPECT_EQ(legend("Junice"), QStringLiteral("color: #0000ff"));
        EXPECT_EQ(legend("Neocenjene prvotelke"), QStringLiteral("color: #ff0000"));
    });
}

TEST_P(ListsTest, TestDaysOfTheLactationInProgressOrAll)
{
    for (const auto &[day, number] : {std::pair{45000, 1}, {45100, 2}, {45040, 2}})
        herd.event(QStringLiteral("RS0000001201"), [day, number](Promene &p) {
            p.DATUM_L = day;
            p.RBR = qint16(number);
            p.JUTRO = 12.5;
            p.VECE = 11.25;
        });
    herd.calving(QStringLiteral("RS0000001201"), 44900, 2);   // not a test day
    highlight(QStringLiteral("RS0000001201"));
    run<ui::ListWindow>(QStringLiteral("Laktacija"), RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(column(w, Promene::F::DATUM_L), (QStringList{QStringLiteral("45040"), QStringLiteral("45100")}));
        // The day's milk: morning 12.5, midday 0 and evening 11.25.
        EXPECT_EQ(shownColumn(w, QStringLiteral("UKUPNO")), (QStringList{QStringLiteral("23.75"), QStringLiteral("23.75")}));
        w.window()->findChild<QCheckBox *>(QStringLiteral("SAMOAKTIVNA"))->setChecked(false);
        EXPECT_EQ(column(w, Promene::F::DATUM_L),
                  (QStringList{QStringLiteral("45000"), QStringLiteral("45040"), QStringLiteral("45100")}));
        EXPECT_EQ(w.button(QStringLiteral("view"))->text(), QStringLiteral("&VIDI"));
        EXPECT_FALSE(w.button(QStringLiteral("insert"))->isEnabled());
    });
}

// On a remote screen the list of the lactation in progress is repainted on a
// timer as the cows list is; a closed lactation's test days and a local
// screen have no timer.
TEST_P(ListsTest, TestDaysInProgressAreRepaintedForARemoteScreen)
{
    herd.lactation(QStringLiteral("RS0000001201"), 1);
    highlight(QStringLiteral("RS0000001201"));
    lists->record<krave::ZLaktac>().IDG = QStringLiteral("RS0000001201");
    lists->record<krave::ZLaktac>().RBR = 1;
    const bool kept = common::services().remoteDisplay;
    for (const bool remote : {true, false}) {
        common::services().remoteDisplay = remote;
        for (const auto &[list, repainted] : {std::pair{"Laktacija", remote}, {"LaktacijaZak", false}})
            run<ui::ListWindow>(QString::fromLatin1(list), RequestCode::None, [&](ui::ListWindow &w) {
                const QTimer *timer = w.findChild<QTimer *>(QStringLiteral("forcedtimerrefresh"));
                EXPECT_EQ(timer && timer->isActive(), repainted) << list << remote;
            });
    }
    common::services().remoteDisplay = kept;
}

TEST_P(ListsTest, ClosedLactationListsItsOwnTestDaysFromTheSecondDay)
{
    herd.lactation(QStringLiteral("RS0000001201"), 1).lactation(QStringLiteral("RS0000001201"), 2);
    for (const auto &[day, number] : {std::pair{1, 2}, {45000, 1}, {45200, 2}, {45100, 2}})
        herd.event(QStringLiteral("RS0000001201"), [day, number](Promene &p) {
            p.DATUM_L = day;
            p.RBR = qint16(number);
        });
    highlight(QStringLiteral("RS0000001201"));
    run<ui::ListWindow>(QStringLiteral("BrowseZakLakG"), RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(column(w, krave::ZLaktac::F::RBR), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        lists->record<krave::ZLaktac>().IDG = QStringLiteral("RS0000001201");
        lists->record<krave::ZLaktac>().RBR = 2;
        run<ui::ListWindow>(QStringLiteral("LaktacijaZak"), RequestCode::None, [&](ui::ListWindow &days) {
            EXPECT_EQ(column(days, Promene::F::DATUM_L),
                      (QStringList{QStringLiteral("45100"), QStringLiteral("45200")}));
        });
    });
}

TEST_P(ListsTest, CalvingsOnlyWithTheirColourAndBullMark)
{
    datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
        b.HB = QStringLiteral("HB-77");
        b.RASA = QStringLiteral("HF");
    });
    herd.calving(QStringLiteral("RS0000003412"), 45000, 1, [](Promene &p) {
            p.STATUS_T = QStringLiteral("M");
            p.BIK_OS = QStringLiteral("HB-77");
        })
        .calving(QStringLiteral("RS0000003412"), 45400, 2, [](Promene &p) {
            p.STATUS_T = u8("Ž");
            p.BIK_OS = QStringLiteral("NEMA");
        })
        .event(QStringLiteral("RS0000003412"), [](Promene &p) { p.DATUM_L = 45050; });
    highlight(QStringLiteral("RS0000003412"));
    run<ui::ListWindow>(QStringLiteral("Telenja"), RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(column(w, Promene::F::DATUM_T), (QStringList{QStringLiteral("45000"), QStringLiteral("45400")}));
        const ui::RowColours male = w.declaration().rowColours(*w.list(), w.list()->row(0)->values());
        const ui::RowColours female = w.declaration().rowColours(*w.list(), w.list()->row(1)->values());
        EXPECT_EQ(male.text, QColor(128, 0, 0));
        EXPECT_EQ(male.selectedBackground, QColor(128, 0, 0));
        EXPECT_FALSE(female.text.isValid());
        // The column after the bull marks a bull of no known breed, here one not in BIKOVI.
        const int mark = 3;
        ASSERT_TRUE(w.declaration().columns[mark].header.isEmpty());
        EXPECT_EQ(w.list()->columnValue(mark, w.list()->row(0)->values()).toInt(), 0);
        EXPECT_EQ(w.list()->columnValue(mark, w.list()->row(1)->values()).toInt(), 1);
        const QAbstractItemModel *model = w.list()->table()->model();
        EXPECT_TRUE(model->data(model->index(0, mark), Qt::DecorationRole).value<QIcon>().isNull());
        EXPECT_FALSE(model->data(model->index(1, mark), Qt::DecorationRole).value<QIcon>().isNull());
    });
}

TEST_P(ListsTest, TreatmentsByNumberInseminationsByDate)
{
    for (const auto &[number, day] : {std::pair{2, 45000}, {1, 45100}})
        datatest::insertRow<krave::LECENJE>(*session, [number, day](krave::LECENJE &l) {
            l.IDG = QStringLiteral("RS0000001201");
            l.RB = quint16(number);
            l.DATUM = day;
        });
    herd.insemination(QStringLiteral("RS0000001201"), 45200).insemination(QStringLiteral("RS0000001201"), 45100);
    highlight(QStringLiteral("RS0000001201"));
    run<ui::ListWindow>(QStringLiteral("BrowseLecenje"), RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(column(w, krave::LECENJE::F::RB), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    });
    run<ui::ListWindow>(QStringLiteral("BrowseOsemen"), RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(column(w, krave::Osemen::F::DATUM_O), (QStringList{QStringLiteral("45100"), QStringLiteral("45200")}));
        // Change reaches the form, which refuses it; nothing changes.
        w.list()->table()->setFocus();
        EXPECT_EQ(w.callUpdate(RequestCode::Change), ResponseCode::Cancelled);
        EXPECT_TRUE(messageTexts().contains(QStringLiteral("This form cannot be used to update a record")));
        EXPECT_EQ(w.list()->rowCount(), 2);
    });
}

// The lists that open a form offer "&Change" and "&Delete" while they have
// rows, as every list does; the form refuses both and the rows stay. Insert
// is never offered; an empty list offers neither viewing nor either request.
TEST_P(ListsTest, ChangeAndDeleteReachTheFormWhichRefusesThem)
{
    herd.event(QStringLiteral("RS0000001201"), [](Promene &p) {
        p.DATUM_L = 45100;
        p.RBR = 2;
    });
    herd.calving(QStringLiteral("RS0000001201"), 44900, 2);
    herd.insemination(QStringLiteral("RS0000001201"), 45000);
    for (const char *cow : {"RS0000001201", "RS0000005555"}) {
        const bool rows = QLatin1String(cow) == QLatin1String("RS0000001201");
        highlight(QString::fromLatin1(cow));
        for (const char *name : {"Laktacija", "Telenja", "BrowseOsemen"})
            run<ui::ListWindow>(QString::fromLatin1(name), RequestCode::None, [&](ui::ListWindow &w) {
                ASSERT_EQ(w.list()->rowCount(), rows ? 1 : 0) << name;
                ASSERT_NE(w.button(QStringLiteral("insert")), nullptr) << name;
                EXPECT_FALSE(w.button(QStringLiteral("insert"))->isEnabled()) << name;
                for (const char *b : {"view", "change", "delete"}) {
                    ASSERT_NE(w.button(QString::fromLatin1(b)), nullptr) << name << " " << b;
                    EXPECT_EQ(w.button(QString::fromLatin1(b))->isEnabled(), rows) << name << " " << b;
                }
                if (!rows)
                    return;
                for (const auto &[b, text] : {std::pair{"change", "This form cannot be used to update a record"},
                                              {"delete", "This form cannot be used to delete a record"}}) {
                    const qsizetype before = messages->messages().size();
                    w.list()->table()->setFocus();
                    w.button(QString::fromLatin1(b))->click();
                    ASSERT_GT(messages->messages().size(), before) << name << " " << b;
                    EXPECT_EQ(messages->messages().last().text, QString::fromLatin1(text)) << name << " " << b;
                    EXPECT_EQ(w.list()->rowCount(), 1) << name << " " << b;
                }
            });
    }
    // A closed lactation's test days reach the same form the same way.
    lists->record<krave::ZLaktac>().IDG = QStringLiteral("RS0000001201");
    lists->record<krave::ZLaktac>().RBR = 2;
    run<ui::ListWindow>(QStringLiteral("LaktacijaZak"), RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 1);
        EXPECT_FALSE(w.button(QStringLiteral("insert"))->isEnabled());
        EXPECT_EQ(w.button(QStringLiteral("view"))->text(), QStringLiteral("&VIDI"));
        const qsizetype before = messages->messages().size();
        w.list()->table()->setFocus();
        w.button(QStringLiteral("delete"))->click();
        ASSERT_GT(messages->messages().size(), before);
        EXPECT_EQ(messages->messages().last().text, QStringLiteral("This form cannot be used to delete a record"));
        EXPECT_EQ(w.list()->rowCount(), 1);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {Osemen}")), QStringList{QStringLiteral("1")});
}

// Above its rows each list of a cow shows what its window names: the test days
// of the lactation in progress her identifier, tattoo and parity, those of a
// closed lactation her name too, the calvings her name without the parity,
// the treatments and inseminations her identifier alone.
TEST_P(ListsTest, EachCowListHeadsItsRowsWithWhatItsWindowNames)
{
    exec(QStringLiteral("UPDATE {GRLA} SET IME_GRLA = 'Milka', TETOVIR_GR = 'T1201' WHERE IDG = 'RS0000001201'"));
    highlight(QStringLiteral("RS0000001201"));
    lists->record<krave::ZLaktac>().IDG = QStringLiteral("RS0000001201");
    lists->record<krave::ZLaktac>().RBR = 1;
    const struct { const char *list; bool tattoo, name, parity; } cases[] = {
        {"Laktacija", true, false, true},      {"LaktacijaZak", true, true, true}, {"Telenja", true, true, false},
        {"BrowseLecenje", false, false, false}, {"BrowseOsemen", false, false, false}};
    for (const auto &c : cases)
        run<ui::ListWindow>(QString::fromLatin1(c.list), RequestCode::None, [&](ui::ListWindow &w) {
            QStringList texts;
            for (const QLabel *l : w.window()->findChildren<QLabel *>())
                texts << l->text();
            EXPECT_TRUE(texts.contains(QStringLiteral("IDG: RS0000001201"))) << c.list;
            EXPECT_EQ(texts.contains(QStringLiteral("TETOVIR: T1201")), c.tattoo) << c.list;
            EXPECT_EQ(texts.contains(QStringLiteral("Milka")), c.name) << c.list;
            EXPECT_EQ(texts.contains(QStringLiteral("P: 2")), c.parity) << c.list;
        });
}

// The work order of the highlighted row stands above the test days after
// "NALOG", above the calvings alone; the closed lactations name the cow in
// their rows and nothing of her above them.
TEST_P(ListsTest, WorkOrderAndCowAboveTheRowsAsEachListGivesThem)
{
    herd.event(QStringLiteral("RS0000001201"), [](Promene &p) {
        p.DATUM_L = 45100;
        p.RBR = 2;
        p.NALOG = QStringLiteral("N-17");
    });
    herd.calving(QStringLiteral("RS0000001201"), 44900, 2, [](Promene &p) { p.NALOG = QStringLiteral("N-18"); });
    herd.lactation(QStringLiteral("RS0000001201"), 1);
    highlight(QStringLiteral("RS0000001201"));
    const struct { const char *list; const char *order; } cases[] = {{"Laktacija", "NALOG: N-17"},
                                                                     {"Telenja", "N-18"}};
    for (const auto &c : cases)
        run<ui::ListWindow>(QString::fromLatin1(c.list), RequestCode::None, [&](ui::ListWindow &w) {
            ASSERT_EQ(w.list()->rowCount(), 1) << c.list;
            EXPECT_EQ(label(w, "NALOG").trimmed(), QString::fromLatin1(c.order)) << c.list;
        });
    run<ui::ListWindow>(QStringLiteral("BrowseZakLakG"), RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 1);
        EXPECT_EQ(w.window()->findChild<QLabel *>(QStringLiteral("cowId")), nullptr);
        for (const QLabel *l : w.window()->findChildren<QLabel *>())
            EXPECT_FALSE(l->text().contains(QStringLiteral("RS0000001201"))) << l->text().toStdString();
    });
}

// The entries of a list's pop-up menu ahead of its saved layouts.
QStringList popUpEntries(ui::ListWindow &w)
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *a : menu->actions()) {
            if (a->isSeparator())
                break;
            texts << a->text();
        }
        menu->close();
    });
    emit w.list()->table()->customContextMenuRequested(QPoint(1, 1));
    return texts;
}

// The cows list's pop-up menu repeats its five record buttons in its own
// order (the query is its button alone), the closed lactations' its two
// production buttons; a cow's other lists offer only their layouts. With no
// closed lactation both production buttons are off.
TEST_P(ListsTest, PopUpMenusRepeatTheirListsRecordButtons)
{
    herd.lactation(QStringLiteral("RS0000001201"), 1);
    cows([&](ui::ListWindow &w) {
        EXPECT_EQ(popUpEntries(w),
                  (QStringList{QStringLiteral("PROIZVODNJA &MLEKA"), QStringLiteral("PROIZVODNJA &TELADI"),
                               u8("ZAKLJUČENE LAKTACIJE"), QStringLiteral("&OSEMENJEVANJE"), u8("&LEČENJE")}));
    });
    highlight(QStringLiteral("RS0000001201"));
    run<ui::ListWindow>(QStringLiteral("BrowseZakLakG"), RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 1);
        EXPECT_EQ(popUpEntries(w), (QStringList{QStringLiteral("PROIZVODNJA MLEKA"), QStringLiteral("PROIZVODNJA TELADI")}));
        EXPECT_TRUE(w.button(QStringLiteral("milk"))->isEnabled());
        EXPECT_TRUE(w.button(QStringLiteral("calves"))->isEnabled());
    });
    lists->record<krave::ZLaktac>().IDG = QStringLiteral("RS0000001201");
    lists->record<krave::ZLaktac>().RBR = 1;
    for (const char *name : {"LaktacijaZak", "Telenja"})
        run<ui::ListWindow>(QString::fromLatin1(name), RequestCode::None, [&](ui::ListWindow &w) {
            EXPECT_EQ(popUpEntries(w).value(0), QStringLiteral("Save Format...")) << name;
        });
    highlight(QStringLiteral("RS0000005555"));
    run<ui::ListWindow>(QStringLiteral("BrowseZakLakG"), RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 0);
        EXPECT_FALSE(w.button(QStringLiteral("milk"))->isEnabled());
        EXPECT_FALSE(w.button(QStringLiteral("calves"))->isEnabled());
    });
}

// The calvings list heads the register book the calf went into with nothing,
// as it does its bull mark.
TEST_P(ListsTest, CalvingsShowTheCalfsBookWithoutAHeading)
{
    highlight(QStringLiteral("RS0000001201"));
    run<ui::ListWindow>(QStringLiteral("Telenja"), RequestCode::None, [&](ui::ListWindow &w) {
        int books = 0;
        for (const ui::ListColumn &c : w.declaration().columns)
            if (c.table == 0 && c.field == Promene::F::PREKNJIGA) {
                ++books;
                EXPECT_EQ(c.header, QString());
            }
        EXPECT_EQ(books, 1);
    });
}

// The inseminations list shows the bull by his number alone, and neither the
// print nor the insemination cards of the cattle programs' list; the
// treatments list opens no form, prints nothing and locates as typed.
TEST_P(ListsTest, InseminationsAndTreatmentsLeaveOutTheCattleListsPrints)
{
    highlight(QStringLiteral("RS0000001201"));
    run<ui::ListWindow>(QStringLiteral("BrowseLecenje"), RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_TRUE(w.declaration().form.isEmpty());
        EXPECT_TRUE(w.declaration().actions.isEmpty());
        EXPECT_EQ(w.declaration().orders.first().locator, ui::LocatorKind::Incremental);
        EXPECT_EQ(w.button(QStringLiteral("print")), nullptr);
    });
    run<ui::ListWindow>(QStringLiteral("BrowseOsemen"), RequestCode::None, [&](ui::ListWindow &w) {
        QStringList headers;
        for (const ui::ListColumn &c : w.declaration().columns)
            headers << c.header;
        EXPECT_EQ(headers, (QStringList{QStringLiteral("BIK OSEMENITELJ"), QStringLiteral("DATUM OSEMENJAVANJA"),
                                        QStringLiteral("DATUM KONTROLE"), QStringLiteral("NALAZ"),
                                        QStringLiteral("POTVRDA"), QStringLiteral("IME LICA")}));
        EXPECT_TRUE(w.declaration().actions.isEmpty());
        for (const char *print : {"print", "card", "calvingCard"})
            EXPECT_EQ(w.button(QString::fromLatin1(print)), nullptr) << print;
    });
}

TEST_P(ListsTest, AnotherOwnersCowShowsNoRowsInTheCowsLists)
{
    herd.event(QStringLiteral("RS0000009912"), [](Promene &p) {
        p.DATUM_L = 45000;
        p.RBR = 1;
    });
    herd.insemination(QStringLiteral("RS0000009912"), 45100);
    highlight(QStringLiteral("RS0000009912"));
    for (const char *name : {"Laktacija", "BrowseOsemen", "Telenja", "BrowseZakLakG", "BrowseLecenje"})
        run<ui::ListWindow>(QString::fromLatin1(name), RequestCode::None,
                            [&](ui::ListWindow &w) { EXPECT_EQ(w.list()->rowCount(), 0) << name; });
}

TEST_P(ListsTest, FormsRefuseEveryRequestButView)
{
    herd.insemination(QStringLiteral("RS0000001201"), 45100);
    for (const auto &[request, text] :
         {std::pair{RequestCode::Insert, "This form cannot be used to insert a record"},
          {RequestCode::Change, "This form cannot be used to update a record"},
          {RequestCode::Delete, "This form cannot be used to delete a record"}}) {
        for (const char *form : {"UpdateGRLA_M", "UpdateLaktacija", "UpdateTelenja", "UpdateOsemen"}) {
            const qsizetype before = messages->messages().size();
            EXPECT_EQ(run<ui::FormWindow>(QString::fromLatin1(form), request, {}), ResponseCode::Cancelled) << form;
            ASSERT_GT(messages->messages().size(), before) << form;
            EXPECT_EQ(messages->messages().last().text, QString::fromLatin1(text)) << form;
            EXPECT_EQ(messages->messages().last().caption, QStringLiteral("Invalid Request")) << form;
        }
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {Osemen}")), QStringList{QStringLiteral("1")});
}

TEST_P(ListsTest, CowFormShowsTheBreedsTabsAndCullingControls)
{
    highlight(QStringLiteral("RS0000001201"));
    const struct { const char *breed; const char *status; bool hf, sim, bs, culledTab, reason; } cases[] = {
        {"SIM", "Ž", false, true, false, false, false},
        {"BS", "I", false, false, true, true, true},
        {"HF", "", true, false, false, false, true},
        {"XY", "Ž", true, true, true, false, false},
    };
    for (const auto &c : cases) {
        exec(QStringLiteral("UPDATE {GRLA} SET RASA = :rasa, STATUS = :status WHERE IDG = 'RS0000001201'"),
             {{QStringLiteral("rasa"), QString::fromLatin1(c.breed)}, {QStringLiteral("status"), u8(c.status)}});
        highlight(QStringLiteral("RS0000001201"));
        run<torvik::UpdateGRLA_M>(QStringLiteral("UpdateGRLA_M"), RequestCode::View, [&](torvik::UpdateGRLA_M &f) {
            EXPECT_EQ(f.window()->windowTitle(), QStringLiteral("View Record"));
            EXPECT_EQ(f.isTabVisible(torvik::UpdateGRLA_M::LinearHolstein), c.hf) << c.breed;
            EXPECT_EQ(f.isTabVisible(torvik::UpdateGRLA_M::LinearSimmental), c.sim) << c.breed;
            EXPECT_EQ(f.isTabVisible(torvik::UpdateGRLA_M::LinearBrownSwiss), c.bs) << c.breed;
            EXPECT_EQ(f.isTabVisible(torvik::UpdateGRLA_M::Culled), c.culledTab) << c.status;
            EXPECT_EQ(f.field(GRLA::F::SIFRA_RIZL)->isVisible(), c.reason) << c.status;
        });
    }
}

// Above the sheet the cow form shows the owner's place, the calving form its
// register book's code (at the right), each without a prompt; the cow form's
// dam's rows show her own herd-book and register numbers first, then ">>" and
// the cow's copies.
TEST_P(ListsTest, FormsShowWhatStandsAboveTheSheetAndTheDamsNumbersBeforeTheCowsCopies)
{
    const auto above = [](const ui::FormWindow &f, const ui::FormField &field) {
        EXPECT_FALSE(f.tabs()->isAncestorOf(field.row()));
        EXPECT_TRUE(f.window()->isAncestorOf(field.row()));
        EXPECT_LT(field.row()->mapTo(f.window(), QPoint()).y(), f.tabs()->mapTo(f.window(), QPoint()).y());
        for (const QLabel *l : f.window()->findChildren<QLabel *>())
            EXPECT_NE(l->buddy(), field.widget()) << l->text().toStdString();
    };

    exec(QStringLiteral("UPDATE {GRLA} SET HBMAJKE = 'HB-COPY', RBMAJKE = 'RB-COPY', MDEOGME = 'A' "
                        "WHERE IDG = 'RS0000001201'"));
    highlight(QStringLiteral("RS0000001201"));
    run<torvik::UpdateGRLA_M>(QStringLiteral("UpdateGRLA_M"), RequestCode::View, [&](torvik::UpdateGRLA_M &f) {
        using F = GRLA::F;
        const ui::FormField *place = nullptr;
        for (const ui::FormField *field : f.fields())
            if (field->ref().table == &krave::MESTA::def())
                place = field;
        ASSERT_NE(place, nullptr);
        above(f, *place);
        // The owner's name beside his code, his place above the sheet.
        EXPECT_EQ(place->displayText().trimmed(), QStringLiteral("Novi Sad"));
        const QLabel *name = f.field(F::SH_VLASNIKA)->shownBeside().value(0);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text().trimmed(), u8("Farma Jovanović"));
        const struct { int copy; int part; } rows[] = {{F::HBMAJKE, F::MDEOGME}, {F::RBMAJKE, -1}};
        for (const auto &r : rows) {
            const ui::FormField *copy = f.field(r.copy);
            const QLayout *row = copy->row()->layout();
            const QLabel *dams = copy->shownBeside().value(0);
            const QLabel *mark = copy->row()->findChild<QLabel *>(QStringLiteral("damCopy"));
            ASSERT_TRUE(row && dams && mark) << r.copy;
            EXPECT_EQ(mark->text(), QStringLiteral(">>"));
            // In the row's order: the dam's value, ">>", the copy's part, the copy.
            QList<int> order{row->indexOf(dams), row->indexOf(mark)};
            if (r.part >= 0)
                order << row->indexOf(f.field(r.part)->row());
            order << row->indexOf(copy->widget());
            EXPECT_FALSE(order.contains(-1)) << r.copy;
            EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << r.copy;
        }
        // The second identifier and mother number by the first, before the dam's name.
        for (const auto &[first, second] : {std::pair{F::IDM, F::IDM2}, {F::MATBR, F::MATBR2}}) {
            const QLayout *row = f.field(first)->row()->layout();
            const int at = row->indexOf(f.field(second)->row());
            EXPECT_GT(at, row->indexOf(f.field(first)->widget())) << second;
            if (const QLabel *name = f.field(first)->shownBeside().value(0)) {
                EXPECT_LT(at, row->indexOf(name)) << second;
            }
            for (int i = 0; i < at; ++i)
                EXPECT_EQ(row->itemAt(i)->spacerItem(), nullptr) << second;   // not pushed to the far end
        }
    });
    lists->record<Promene>() = Promene();
    lists->record<Promene>().IDG = QStringLiteral("RS0000001201");
    lists->record<Promene>().DATUM_T = 44900;
    lists->record<Promene>().KNJIGA = QStringLiteral("A1");
    run<torvik::UpdateTelenja>(QStringLiteral("UpdateTelenja"), RequestCode::View, [&](torvik::UpdateTelenja &f) {
        const ui::FormField *book = f.field(Promene::F::KNJIGA);
        ASSERT_NE(book, nullptr);
        above(f, *book);
        EXPECT_EQ(book->displayText().trimmed(), QStringLiteral("A1"));
        EXPECT_GT(book->row()->mapTo(f.window(), QPoint()).x(), f.window()->width() / 2);
    });
}

// The cow form's first tab and the calving form share rows as their sheets
// show them: each guest after its host in the host's row, in order, without a
// prompt (the check's day with its own); the cow's second register number,
// picture file and note keep their places without prompts, the register
// number directly above the book, and the picture's box is left empty; the
// scores tab shows its two sets of measures side by side.
TEST_P(ListsTest, FormsShareRowsAndLeaveOutPromptsAsTheirSheetsShowThem)
{
    const auto promptOf = [](const ui::FormWindow &f, const ui::FormField &field) -> const QLabel * {
        for (const QLabel *l : f.window()->findChildren<QLabel *>())
            if (l->buddy() == field.widget())
                return l;
        return nullptr;
    };
    struct Shared { int host; QList<int> guests; const char *prompt; };
    const auto shared = [&](const ui::FormWindow &f, const Shared &s) {
        const QLayout *row = f.field(s.host)->row()->layout();
        int last = row->indexOf(f.field(s.host)->widget());
        for (const int guest : s.guests) {
            const int at = row->indexOf(f.field(guest)->row());
            EXPECT_GT(at, last) << guest;
            last = at;
            const QLabel *prompt = promptOf(f, *f.field(guest));
            EXPECT_EQ(prompt ? prompt->text() : QString(), u8(s.prompt)) << guest;
            if (prompt) {
                EXPECT_EQ(row->indexOf(const_cast<QLabel *>(prompt)), at - 1) << guest;
            }
        }
    };
    // Under the breed, its four breeds with their shares, a pair to a row.
    const auto shares = [&](const ui::FormWindow &f, int breedField, const QList<std::pair<int, int>> &pairs) {
        int above = f.field(breedField)->row()->mapTo(f.window(), QPoint()).y();
        for (const auto &[breed, share] : pairs) {
            shared(f, {breed, {share}, ""});
            EXPECT_EQ(promptOf(f, *f.field(breed)), nullptr) << breed;
            const int y = f.field(breed)->row()->mapTo(f.window(), QPoint()).y();
            EXPECT_GT(y, above) << breed;
            above = y;
        }
    };

    highlight(QStringLiteral("RS0000001201"));
    run<torvik::UpdateGRLA_M>(QStringLiteral("UpdateGRLA_M"), RequestCode::View, [&](torvik::UpdateGRLA_M &f) {
        using F = GRLA::F;
        shared(f, {F::RASA, {F::NAPOMRASA}, ""});
        shares(f, F::RASA, {{F::GR1, F::GPR1}, {F::GR2, F::GPR2}, {F::GR3, F::GPR3}, {F::GR4, F::GPR4}});
        const QWidget *first = f.tabs()->widget(torvik::UpdateGRLA_M::General);
        for (const int bare : {F::REGISTAR2, F::PICTUREFILE, F::NAPOMENA}) {
            EXPECT_TRUE(first->isAncestorOf(f.field(bare)->row())) << bare;
            EXPECT_EQ(promptOf(f, *f.field(bare)), nullptr) << bare;
        }
        const QWidget *book = f.field(F::KNJIGA)->row();
        const QWidget *entry = f.field(F::REGISTAR2)->row();
        EXPECT_EQ(entry->parentWidget(), book->parentWidget());
        EXPECT_LT(entry->mapTo(f.window(), QPoint()).y(), book->mapTo(f.window(), QPoint()).y());
        for (const QLabel *l : first->findChildren<QLabel *>())
            for (const char *gone : {"REGISTAR", "Napomena rase", "Rasa 1", "Rasa 4", "%", "Slika", "Napomena"})
                EXPECT_NE(l->text(), u8(gone));
        const QLabel *box = f.window()->findChild<QLabel *>(QStringLiteral("picture"));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->pixmap().isNull());
        EXPECT_TRUE(first->isAncestorOf(box));
        // "Ocene": the review's day, the scores and "NOS" in one row under
        // "Linearna ocena", each score after its prompt and the second beside
        // the first (the windows' test sees the tab whole on the screen).
        shared(f, {F::O1, {F::O2}, ""});
        {
            const QLayout *row = f.field(F::DATUMOCENE)->row()->layout();
            int last = row->indexOf(f.field(F::DATUMOCENE)->widget());
            for (const auto &[score, prompt] : {std::pair{F::OKVIR, "Okvir"}, {F::FORMA, "Forma"},
                                                {F::MUSKULOZ, "Muskuloz"}, {F::VIME, "Vime"}, {F::O1, "TG"},
                                                {F::NOS, ""}}) {
                shared(f, {F::DATUMOCENE, {score}, prompt});
                const int at = row->indexOf(f.field(score)->row());
                EXPECT_GT(at, last) << prompt;
                last = at;
            }
        }
        const struct { int one, two; const char *prompt; } sets[] = {
            {F::DATUM1, F::DATUM2, "Datum"},           {F::VGREBENA1, F::VGREBENA2, "Visina grebena"},
            {F::TMASA1, F::TMASA2, "Telesna masa"},    {F::DATUMM1, F::DATUMM2, "Datum"},
            {F::TMIN1, F::TMIN2, "Trajanje min"},      {F::TSEC1, F::TSEC2, "sec"},
            {F::PRED1, F::PRED2, "Pred. četv. %"},
        };
        for (const auto &m : sets) {
            shared(f, {m.one, {m.two}, ""});
            const QLabel *prompt = promptOf(f, *f.field(m.one));
            ASSERT_NE(prompt, nullptr) << m.prompt;
            EXPECT_EQ(prompt->text(), u8(m.prompt));
        }
    });
    lists->record<Promene>() = Promene();
    lists->record<Promene>().IDG = QStringLiteral("RS0000001201");
    lists->record<Promene>().DATUM_T = 44900;
    run<torvik::UpdateTelenja>(QStringLiteral("UpdateTelenja"), RequestCode::View, [&](torvik::UpdateTelenja &f) {
        using F = Promene::F;
        shared(f, {F::DAT_OS, {F::DATUM_K}, "DATUM KONTROLE:"});
        shared(f, {F::REGBR, {F::REGISTAR2}, ""});
        shares(f, F::RASA, {{F::GR1, F::GPR1}, {F::GR2, F::GPR2}, {F::GR3, F::GPR3}, {F::GR4, F::GPR4}});
    });
    // The test-day form names the cow's owner without a prompt.
    run<torvik::UpdateLaktacija>(QStringLiteral("UpdateLaktacija"), RequestCode::View, [&](torvik::UpdateLaktacija &f) {
        const ui::FormField *owner = nullptr;
        for (const ui::FormField *field : f.fields())
            if (field->ref().table == &krave::VLASNICI::def() && field->fieldIndex() == krave::VLASNICI::F::IME)
                owner = field;
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(promptOf(f, *owner), nullptr);
        EXPECT_EQ(owner->displayText().trimmed(), u8("Farma Jovanović"));
    });
}

// The linear-score tabs in the farm's words and order, every score one digit:
// the same column under the name each tab gives it (polymastia on the SIM tab
// is the back line on the BS tab), a defect shown as the digit stored.
TEST_P(ListsTest, CowFormLinearTabsNameAndPlaceEveryScoreAsTheFarmsFormDoes)
{
    exec(QStringLiteral("UPDATE {GRLA} SET POLIMASTIJA = 1, PLITKAIZA = 1, DEFEKTNAVILICA = 2, DEBLJINASISA = 7 "
                        "WHERE IDG = 'RS0000001201'"));
    highlight(QStringLiteral("RS0000001201"));
    run<torvik::UpdateGRLA_M>(QStringLiteral("UpdateGRLA_M"), RequestCode::View, [&](torvik::UpdateGRLA_M &f) {
        // The prompts of one tab's fields in their order, with the text each shows.
        auto tab = [&](int index) {
            QList<std::pair<QString, QString>> out;
            const QWidget *page = f.tabs()->widget(index);
            for (const ui::FormField *field : f.fields())
                if (field->widget() && page->isAncestorOf(field->widget()) && !field->prompt().isEmpty())
                    out.append({field->prompt(), field->displayText().trimmed()});
            return out;
        };
        auto position = [](const QList<std::pair<QString, QString>> &fields, const char *prompt) {
            for (int i = 0; i < fields.size(); ++i)
                if (fields[i].first == u8(prompt))
                    return i;
            return -1;
        };
        const struct { int tab; const char *prompt; const char *after; const char *shown; } cases[] = {
            {torvik::UpdateGRLA_M::LinearHolstein, "Plitka iza plećke", "Iskrivljeno lice", "1"},
            {torvik::UpdateGRLA_M::LinearHolstein, "Defektna vilica", "Nedostatak balansa", "2"},
            {torvik::UpdateGRLA_M::LinearHolstein, "Upao anus", "Defektna vilica", ""},
            {torvik::UpdateGRLA_M::LinearSimmental, "Polimastija", "Debljina sisa", "1"},
            {torvik::UpdateGRLA_M::LinearBrownSwiss, "Linija ledja", "Visina krsta", "1"},
            {torvik::UpdateGRLA_M::LinearBrownSwiss, "Širina zadnjeg vimena", "Veza prednjeg vimena", "7"},
        };
        for (const auto &c : cases) {
            const QList<std::pair<QString, QString>> fields = tab(c.tab);
            const int at = position(fields, c.prompt);
            ASSERT_GE(at, 0) << c.prompt;
            EXPECT_EQ(at, position(fields, c.after) + 1) << c.prompt;
            EXPECT_EQ(fields[at].second, u8(c.shown)) << c.prompt;
        }
        EXPECT_EQ(position(tab(torvik::UpdateGRLA_M::LinearHolstein), "Plitka iza plećaka"), -1);
        EXPECT_EQ(tab(torvik::UpdateGRLA_M::LinearSimmental).size(), 20 + 25 + 2);
        EXPECT_EQ(tab(torvik::UpdateGRLA_M::LinearHolstein).size(), 18 + 32 + 2);
    });
}

// The views keep their options and check boxes clickable: what is clicked
// shows at once and nothing of it is stored; the test-day, calving and
// insemination views are left with Cancel alone.
TEST_P(ListsTest, ViewsShowWhatIsClickedAndStoreNothing)
{
    highlight(QStringLiteral("RS0000001201"));
    run<torvik::UpdateGRLA_M>(QStringLiteral("UpdateGRLA_M"), RequestCode::View, [&](torvik::UpdateGRLA_M &f) {
        using F = GRLA::F;
        EXPECT_TRUE(f.okButton()->isEnabled());
        EXPECT_FALSE(f.isTabVisible(torvik::UpdateGRLA_M::Culled));
        QRadioButton *culled = option(f.field(F::STATUS), "I");
        ASSERT_TRUE(culled && culled->isEnabled());
        culled->click();
        EXPECT_TRUE(f.isTabVisible(torvik::UpdateGRLA_M::Culled));
        EXPECT_TRUE(f.field(F::SIFRA_RIZL)->isVisible());
        EXPECT_TRUE(f.field(F::DATIM_IZLUCENJA)->isVisible());
        EXPECT_TRUE(f.field(F::NACINIZLUCENJA)->row()->isEnabled());
        option(f.field(F::NACINIZLUCENJA), "Uginula")->click();
        option(f.field(F::STATUS), "Ž")->click();
        EXPECT_FALSE(f.isTabVisible(torvik::UpdateGRLA_M::Culled));
        EXPECT_FALSE(f.field(F::SIFRA_RIZL)->isVisible());
        EXPECT_FALSE(f.field(F::DATIM_IZLUCENJA)->isVisible());
        EXPECT_FALSE(f.field(F::NACINIZLUCENJA)->row()->isEnabled());
        EXPECT_EQ(f.field(F::NACINIZLUCENJA)->displayText(), QString());
        auto *nos = qobject_cast<QCheckBox *>(f.field(F::NOS)->widget());
        ASSERT_TRUE(nos && nos->isEnabled());
        nos->click();
        EXPECT_FALSE(f.field(F::O1)->row()->isEnabled());
        EXPECT_FALSE(f.field(F::O2)->row()->isEnabled());
        nos->click();
        EXPECT_TRUE(f.field(F::O1)->row()->isEnabled());
        culled->click();
        f.okButton()->click();
    });
    EXPECT_EQ(lists->record<GRLA>().STATUS.trimmed(), u8("Ž"));
    EXPECT_EQ(rows(QStringLiteral("SELECT STATUS FROM {GRLA} WHERE IDG = 'RS0000001201'")), QStringList{u8("Ž")});

    const qint32 day = core::dayNumber(2011, 10, 1);
    exec(QStringLiteral("UPDATE {GRLA} SET DATUM_T = :t WHERE IDG = 'RS0000001201'"), {{QStringLiteral("t"), day - 158}});
    highlight(QStringLiteral("RS0000001201"));
    highlightSample(day, 158);
    run<torvik::UpdateLaktacija>(QStringLiteral("UpdateLaktacija"), RequestCode::View, [&](torvik::UpdateLaktacija &f) {
        using F = Promene::F;
        EXPECT_FALSE(f.okButton()->isEnabled());
        EXPECT_TRUE(option(f.field(F::STATUS_L), "Z")->isEnabled());
        EXPECT_TRUE(f.field(F::JUTRO)->row()->isEnabled());
        EXPECT_FALSE(f.field(F::VECE)->row()->isEnabled());
        QRadioButton *evening = option(f.field(F::JV), "Veče");
        ASSERT_TRUE(evening && evening->isEnabled());
        evening->click();
        EXPECT_FALSE(f.field(F::JUTRO)->row()->isEnabled());
        EXPECT_TRUE(f.field(F::VECE)->row()->isEnabled());
        // The evening sample is the one derived from now: 0.01 x 0 + 0 x 2.
        f.rederive();
        EXPECT_DOUBLE_EQ(f.record<Promene>().MLEKAKG24, 0);
        EXPECT_DOUBLE_EQ(f.record<Promene>().JUTRO, 0);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT JV FROM {Promene} WHERE IDG = 'RS0000001201'")), QStringList{u8("Jutro")});

    run<torvik::UpdateTelenja>(QStringLiteral("UpdateTelenja"), RequestCode::View, [&](torvik::UpdateTelenja &f) {
        EXPECT_FALSE(f.okButton()->isEnabled());
        EXPECT_TRUE(option(f.field(Promene::F::TOK), "P")->isEnabled());
        EXPECT_TRUE(option(f.field(Promene::F::POL), "M")->isEnabled());
        EXPECT_FALSE(option(f.field(Promene::F::STATUS_T), "M")->isEnabled());
    });
    run<torvik::UpdateOsemen>(QStringLiteral("UpdateOsemen"), RequestCode::View,
                              [&](torvik::UpdateOsemen &f) { EXPECT_FALSE(f.okButton()->isEnabled()); });
}

TEST_P(ListsTest, TestDayFormDerivesTheDaysFiguresFromTheStoredFactors)
{
    const qint32 first = core::dayNumber(2011, 10, 1);
    const qint32 before = core::dayNumber(2011, 9, 30);
    for (const qint32 day : {first, before}) {
        // Calved 158 days before the control, as the stored day says.
        exec(QStringLiteral("UPDATE {GRLA} SET DATUM_T = :t WHERE IDG = 'RS0000001201'"), {{QStringLiteral("t"), day - 158}});
        highlightSample(day, 158);
        bool opened = false;
        run<torvik::UpdateLaktacija>(QStringLiteral("UpdateLaktacija"), RequestCode::View, [&](torvik::UpdateLaktacija &f) {
            opened = true;
            EXPECT_EQ(f.field(Promene::F::JV)->widget()->isEnabled(), day == first);
            f.rederive();
            const Promene &r = f.record<Promene>();
            if (day == first) {
                EXPECT_DOUBLE_EQ(r.MLEKAKG24, 20);
                EXPECT_DOUBLE_EQ(r.MMKOR, 4);
                EXPECT_DOUBLE_EQ(r.MMKG24, 0.8);
                EXPECT_DOUBLE_EQ(r.VECE, 10);
            } else {
                EXPECT_DOUBLE_EQ(r.MLEKAKG24, 0);
                EXPECT_DOUBLE_EQ(r.VECE, 0);
            }
            EXPECT_FALSE(f.stopShown());   // lactation 2 is not the last closed one (1)
        });
        EXPECT_TRUE(opened) << messageTexts().join(u'\n').toStdString();
    }
    // Nothing of it was stored: the rows keep no 24-hour figures and the other milking.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {Promene} WHERE MLEKAKG24 = 0 AND VECE = 0")),
              QStringList{QStringLiteral("2")});
}

// A test day of the cow's last closed lactation (her first here) opens with a
// beep and the stop sign; one of her lactation in progress opens without them.
TEST_P(ListsTest, TestDayOfTheLastClosedLactationOpensWithTheStopSign)
{
    const qint32 day = core::dayNumber(2012, 3, 1);
    exec(QStringLiteral("UPDATE {GRLA} SET DATUM_T = :t WHERE IDG = 'RS0000001201'"), {{QStringLiteral("t"), day - 158}});
    for (const qint16 lactation : {qint16(1), qint16(2)}) {
        Promene stored;
        herd.event(QStringLiteral("RS0000001201"), [&](Promene &p) {
            morningSample(p, day + lactation, 158);
            p.RBR = lactation;
            p.RECID = QStringLiteral("L%1").arg(lactation);
            stored = p;
        });
        lists->record<Promene>() = stored;
        const int beeps = ui::MessageBox::beepCount();
        bool opened = false;
        run<torvik::UpdateLaktacija>(QStringLiteral("UpdateLaktacija"), RequestCode::View, [&](torvik::UpdateLaktacija &f) {
            opened = true;
            EXPECT_EQ(f.stopShown(), lactation == 1) << lactation;
        });
        EXPECT_TRUE(opened) << messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(ui::MessageBox::beepCount() - beeps, lactation == 1 ? 1 : 0) << lactation;
    }
}

// A cow that never calved is in no lactation: the day an older test day holds
// for her (counted from day 0) is neither shown nor derived with, and the form
// says once why, however often it derives.
TEST_P(ListsTest, TestDayOfACowThatNeverCalvedCountsNoDay)
{
    // As an older test day of hers holds it.
    highlightSample(core::dayNumber(2025, 6, 3), 16387);
    bool opened = false;
    const ui::ResponseCode response = run<torvik::UpdateLaktacija>(QStringLiteral("UpdateLaktacija"), RequestCode::View, [&](torvik::UpdateLaktacija &f) {
        opened = true;
        EXPECT_EQ(f.record<Promene>().UKDANA, 0);
        EXPECT_EQ(f.fieldByPrompt(QStringLiteral("Dan kontrole:"))->displayText().trimmed(), QStringLiteral("0"));
        f.rederive();
        f.rederive();
        // 0.01 x (0 - 158) + 10 x 2
        EXPECT_DOUBLE_EQ(f.record<Promene>().MLEKAKG24, 18.42);
    });
    EXPECT_TRUE(opened) << int(response) << " " << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(messageTexts().filter(QStringLiteral("nema datum teljenja")).size(), 1) << messageTexts().join(u'\n').toStdString();
}

// A row the form reads beside its own that the engine cannot give is said
// once (what is left blank, what to do, the engine's words), never taken for
// a row that is not there: a test day's cow unread is no cow without a
// calving, and the day the test day holds is kept for its figures.
TEST_P(ListsTest, FormsTellOnceTheRowsBesideTheirsThatCannotBeRead)
{
    const auto told = [&](const char *what) {
        return messageTexts().filter(QString::fromUtf8(what)).size();
    };
    highlightSample(core::dayNumber(2025, 6, 3), 158);
    {
        datatest::TableAway away(*lists, GRLA::def());
        run<torvik::UpdateLaktacija>(QStringLiteral("UpdateLaktacija"), RequestCode::View,
                                     [&](torvik::UpdateLaktacija &f) {
                                         EXPECT_EQ(f.record<Promene>().UKDANA, 158);
                                         f.refresh();
                                         f.rederive();
                                         // 0.01 x (158 - 158) + 10 x 2
                                         EXPECT_DOUBLE_EQ(f.record<Promene>().MLEKAKG24, 20);
                                     });
    }
    EXPECT_EQ(told("nema datum teljenja"), 0) << messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(told("Podaci o kravi RS0000001201 i njenom vlasniku nisu pročitani"), 1)
        << messageTexts().join(u'\n').toStdString();
    const QString cow = messageTexts().filter(QStringLiteral("Podaci o kravi")).constFirst();
    EXPECT_FALSE(cow.section(u'\n', 1).trimmed().isEmpty()) << cow.toStdString();   // the engine's words

    highlight(QStringLiteral("RS0000001201"));
    {
        datatest::TableAway away(*lists, krave::MESTA::def());
        run<torvik::UpdateGRLA_M>(QStringLiteral("UpdateGRLA_M"), RequestCode::View, [&](torvik::UpdateGRLA_M &f) {
            f.refresh();
            for (const ui::FormField *field : f.fields())
                if (field->ref().table == &krave::MESTA::def())
                    EXPECT_EQ(field->displayText().trimmed(), QString());
        });
    }
    EXPECT_EQ(told("Naziv mesta vlasnika"), 1) << messageTexts().join(u'\n').toStdString();
    // Read again, the place is there and nothing more is said.
    run<torvik::UpdateGRLA_M>(QStringLiteral("UpdateGRLA_M"), RequestCode::View, [&](torvik::UpdateGRLA_M &) {});
    EXPECT_EQ(told("Naziv mesta vlasnika"), 1);
}

TEST_P(ListsTest, KravesCommitShowsOnRefreshWhileTheListsAreOpen)
{
    highlight(QStringLiteral("RS0000001201"));
    run<ui::ListWindow>(QStringLiteral("Laktacija"), RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 0);
        // The cows' program writes a test day of the lactation in progress and commits.
        std::unique_ptr<data::Session> krave = newSession();
        ASSERT_TRUE(krave->begin());
        kravetest::Herd(*krave).event(QStringLiteral("RS0000001201"), [](Promene &p) {
            p.DATUM_L = 45300;
            p.RBR = 2;
        });
        ASSERT_TRUE(krave->commit());
        w.list()->refresh();
        EXPECT_EQ(column(w, Promene::F::DATUM_L), QStringList{QStringLiteral("45300")});
    });
}

// Help > "Korisnička podrška": on "Da" the tool starts; a start that failed
// is told, not taken for a started one.
TEST_P(ListsTest, RemoteHelpThatDoesNotStartIsTold)
{
    const auto kept = common::services().startRemoteHelp;
    for (const bool starts : {true, false}) {
        common::services().startRemoteHelp = [starts] { return starts; };
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Test");
        const qsizetype before = messages->messages().size();
        const ui::ResponseCode r =
            ui::ProcedureRegistry::program().call(QStringLiteral("PomocNaDaljinu"), RequestCode::None, caller, nullptr);
        EXPECT_EQ(r, starts ? ResponseCode::Completed : ResponseCode::Cancelled);
        EXPECT_EQ(messages->messages().size() - before, starts ? 1 : 2);
        EXPECT_EQ(messageTexts().last().contains(QStringLiteral("AnyDesk nije pokrenut")), !starts);
    }
    common::services().startRemoteHelp = kept;
}

TEST_P(ListsTest, OrganisationDatabaseIsCheckedAsItIsOnEachEngine)
{
    // As Krave leaves it: it serves, and the farm's owner is a cattle owner.
    torvik::setFarm({1, QStringLiteral("0012"), QString(), false});
    std::unique_ptr<data::Session> farm = newSession();
    EXPECT_EQ(torvik::checkOrganisationDatabase(*farm), QString());
    EXPECT_TRUE(torvik::farm().ownerAccepted);
    // A neighbour's code that keeps no cattle: said, and the farm is not accepted.
    exec(QStringLiteral("UPDATE {VLASNICI} SET GOVEDA = 0 WHERE SH_VLASNIKA = '0012'"));
    farm = newSession();
    EXPECT_EQ(torvik::checkOrganisationDatabase(*farm), QString());
    EXPECT_FALSE(torvik::farm().ownerAccepted);
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_TRUE(messageTexts().last().contains(QStringLiteral("0012")));
    // A schema Krave has moved on from (a newer step recorded) stops the start.
    data::SchemaUpgrade newer;
    ASSERT_TRUE(newer.addStep({krave::schemaUpgrade().programVersion() + 1, QStringLiteral("later"),
                               [](data::UpgradeContext &) { return data::Result(); }}));
    ASSERT_TRUE(newer.run(*session).result);
    farm = newSession();
    EXPECT_TRUE(torvik::checkOrganisationDatabase(*farm).contains(QStringLiteral("verzije")));
    int recorded = 0;
    ASSERT_TRUE(newer.recordedVersion(*session, &recorded));
    EXPECT_EQ(recorded, krave::schemaUpgrade().programVersion() + 1);
    // A missing table stops it too, and is not made.
    exec(QStringLiteral("DROP TABLE {LECENJE}"));
    farm = newSession();
    EXPECT_TRUE(torvik::checkOrganisationDatabase(*farm).contains(QStringLiteral("LECENJE")));
    farm = newSession();
    data::UpgradeContext catalogue(*farm, QStringLiteral("VezaSQL"));
    ASSERT_TRUE(farm->connect());
    EXPECT_FALSE(catalogue.exists(krave::LECENJE::def()));
}

// A catalogue the database refuses to read says nothing of the tables: the
// start stops, told as a read that failed (what to do, the engine's words),
// never as a table missing from Krave's database.
TEST_P(ListsTest, OrganisationDatabaseWhoseCatalogueCannotBeReadIsToldNotRead)
{
    if (isPostgres())
        GTEST_SKIP() << "the server's catalogue is not refused to one session";
    torvik::setFarm({1, QStringLiteral("0012"), QString(), false});
    std::unique_ptr<data::Session> farm = newSession();
    ASSERT_TRUE(farm->connect());
    datatest::RefusedCatalogue refused(*farm, QStringLiteral("VezaSQL"));
    const QString told = torvik::checkOrganisationDatabase(*farm);
    EXPECT_GT(refused.refusals(), 0);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Program za farmu nije mogao da pročita tabelu GRLA u bazi ")))
        << told.toStdString();
    // The engine's words follow on a line of their own.
    const qsizetype line = told.indexOf(QStringLiteral("javite je administratoru baze.\n"));
    ASSERT_GT(line, 0) << told.toStdString();
    EXPECT_FALSE(told.mid(line).section(u'\n', 1).trimmed().isEmpty()) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("nema tabele"))) << told.toStdString();
}

// The farm's owner the owners' table cannot give says nothing of the owner:
// the read comes back failed (the start stops and tells it as a read that
// failed, with the engine's words), never as an owner who keeps no cattle.
TEST_P(ListsTest, FarmsOwnerWhoseRowCannotBeReadIsToldNotRead)
{
    torvik::setFarm({1, QStringLiteral("0012"), QString(), false});
    std::unique_ptr<data::Session> farm = newSession();
    ASSERT_TRUE(farm->connect());
    {
        datatest::TableAway away(*farm, krave::VLASNICI::def());
        bool cattle = true;
        const data::Result read = torvik::readCattleOwner(*farm, QStringLiteral("0012"), &cattle);
        EXPECT_FALSE(read);
        EXPECT_NE(read.code(), data::RecordNotFound);
        EXPECT_FALSE(cattle);
    }
    // An owner of no row is an answer: no cattle owner, no failure.
    bool cattle = true;
    EXPECT_TRUE(torvik::readCattleOwner(*farm, QStringLiteral("0777"), &cattle));
    EXPECT_FALSE(cattle);
    if (isPostgres())
        return;   // the rows refused while the catalogue answers: SQLite's authorizer
    // The start's check: the tables are all there, their rows are refused.
    const qsizetype before = messages->messages().size();
    farm = newSession();
    ASSERT_TRUE(farm->connect());
    const QVariant handle = farm->connection().query().driver()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    sqlite3_set_authorizer(
        db,
        [](void *, int action, const char *table, const char *, const char *, const char *) {
            return action == SQLITE_READ && table && qstricmp(table, "VLASNICI") == 0 ? SQLITE_DENY : SQLITE_OK;
        },
        nullptr);
    const QString told = torvik::checkOrganisationDatabase(*farm);
    sqlite3_set_authorizer(db, nullptr, nullptr);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Program za farmu nije mogao da pročita vlasnika 0012 iz "
                                               "registracionog fajla u bazi ")))
        << told.toStdString();
    const qsizetype line = told.indexOf(QStringLiteral("javite je administratoru baze.\n"));
    ASSERT_GT(line, 0) << told.toStdString();
    EXPECT_FALSE(told.mid(line).section(u'\n', 1).trimmed().isEmpty()) << told.toStdString();
    EXPECT_EQ(messages->messages().size(), before);   // nothing said of an owner keeping no cattle
    EXPECT_FALSE(torvik::farm().ownerAccepted);
}

INSTANTIATE_TEST_SUITE_P(Engines, ListsTest, TORVIK_ENGINES);

} // namespace
