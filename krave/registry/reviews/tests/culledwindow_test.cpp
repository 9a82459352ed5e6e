// The culled list window numbers its print on from "Poslednji red. br." typed
// in the period dialog it opens with, sends the list under the mark it prints
// and tells a send whose left-out cows cannot be counted.

#include "reviewwindowsfixture.h"

#include "families/cattle/herdcounts/culledlist.h"
#include "krave/frame/kraveperioddialogs.h"
#include "krave/registry/reviews/kraveculledprint.h"
#include "krave/registry/reviews/reviewwindows.h"
#include "krave_dict/tables/EIPERIODI.h"
#include "krave_dict/tables/Sluzbe.h"
#include "platform/core/clock.h"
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
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>

#include <functional>

using namespace krave::reviews;

namespace {

// The window in a frame of its own, with the real period dialog; every message
// box is answered "2" (the list is not sent) and the print goes to text.
class CulledWindowTest : public reviewstest::HerdWindowsTest
{
protected:
    void SetUp() override
    {
        HerdTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openManagers();
        ui::MessageBox::setResponder([](const ui::MessageRequest &) { return 2; });
        krave::PeriodLookups lookups;
        lookups.breedExists = [](const QString &breed) { return breed == u"HF"; };
        lookups.organisationName = [](int code) -> std::optional<QString> {
            if (code == 1)
                return QStringLiteral("ПСС Шабац");
            return std::nullopt;
        };
        krave::setPeriodLookups(lookups);
        krave::registerPeriodDialogs(registry);
        setCulledPrintOutput(&text);
        openFrame();
    }
    void TearDown() override
    {
        setCulledPrintOutput(nullptr);
        closeWindows();
        krave::setPeriodLookups({});
        krave::setLastSerialNumber(0);
        HerdTest::TearDown();
    }

    // Works in the first visible top-level widget that `match` takes, once it is open.
    static void whenOpen(const std::function<QWidget *(QWidget *)> &match, const std::function<void(QWidget *)> &work)
    {
        auto *timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, match, work] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (QWidget *w = top->isVisible() ? match(top) : nullptr) {
                    timer->stop();
                    timer->deleteLater();
                    work(w);
                    return;
                }
            }
        });
        timer->start(10);
    }

    // Opens the list through the period dialog, with `serial` as the last number given.
    ui::ListWindow *start(const QString &serial)
    {
        whenOpen(
            [](QWidget *w) { return w->objectName() == u"UnosPeriodaInsWindow" ? w : nullptr; },
            [serial](QWidget *w) {
                w->findChild<QLineEdit *>(QStringLiteral("IzabranaRasa"))->setText(QStringLiteral("HF"));
                w->findChild<QLineEdit *>(QStringLiteral("SH_SLUZBE"))->setText(QStringLiteral("1"));
                w->findChild<QLineEdit *>(QStringLiteral("RB_BS"))->setText(serial);
                w->findChild<QPushButton *>(QStringLiteral("ok"))->click();
            });
        ui::ProcedureCall c;
        c.name = QStringLiteral("SpisakIzlucenih");
        c.session = shared;
        c.frame = frame.get();
        culledList(c);
        return uitest::lastListInFrame(*frame);
    }

    // Presses "&ISPIS" and answers one copy.
    void print(ui::ListWindow *w)
    {
        whenOpen([](QWidget *top) { return top->objectName() == u"IzborBrojaKopijaWindow" ? top : nullptr; },
                 [](QWidget *d) { d->findChild<QPushButton *>(QStringLiteral("ok"))->click(); });
        w->button(QStringLiteral("print"))->click();
        QApplication::processEvents();
    }

    // The central period of 2025 the send takes its year from, and the organisation it sends for.
    void defineSend()
    {
        auto &period = session->record<krave::EIPERIODI>();
        period.IZVESTAJ = QStringLiteral("Izlucena");
        period.GODINA = 2025;
        ASSERT_TRUE(session->access<krave::EIPERIODI>().insert());
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("ООО Мачва"));
        state->setSetting(QStringLiteral("MaticniBrojOOO"), QStringLiteral("0812345"));
    }

    // The number and identifier of each printed row.
    static QStringList printedRows(const report::TextRenderer &text)
    {
        QStringList rows;
        for (const QString &line : text.text().split(QLatin1Char('\n'))) {
            const QStringList cells = line.split(QStringLiteral(" | "));
            if (cells.size() > 2 && cells.at(2).startsWith(u"RS"))
                rows << cells.at(1) + QLatin1Char(' ') + cells.at(2);
        }
        return rows;
    }

    report::TextRenderer text;
};

} // namespace

REVIEWS_ENGINES(CulledWindowTest);

TEST_P(CulledWindowTest, PrintNumbersOnFromTheLastNumberOfThePeriodDialog)
{
    ui::ListWindow *w = start(QStringLiteral("120"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 2);
    print(w);
    EXPECT_EQ(printedRows(text), (QStringList{QStringLiteral("121 RS0000000002"), QStringLiteral("122 RS0000000007")}))
        << text.text().toStdString();

    // Typed as 0 (nothing given yet), the rows start at 1.
    report::TextRenderer again;
    setCulledPrintOutput(&again);
    frame->mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    w = start(QStringLiteral("0"));
    ASSERT_TRUE(w);
    print(w);
    EXPECT_EQ(printedRows(again), (QStringList{QStringLiteral("1 RS0000000002"), QStringLiteral("2 RS0000000007")}));
}

// "Da" to the print's question sends every listed cow under the mark of the
// moment, the one printed on the pages, with the organisation's settings.
TEST_P(CulledWindowTest, PrintSendsTheListUnderTheMarkItPrints)
{
    ASSERT_NO_FATAL_FAILURE(defineSend());
    core::FixedClock clock(QDateTime(QDate(2025, 10, 15), QTime(15, 30, 12)));
    const core::ClockOverride fixed(clock);
    ui::ListWindow *w = start(QStringLiteral("0"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 2);
    QStringList told;
    ui::MessageBox::setResponder([&told](const ui::MessageRequest &m) {
        told << m.text;
        return 1;   // "Da"
    });
    print(w);
    EXPECT_EQ(told, QStringList{QStringLiteral("Konacna vrezija spiska izlucenih, zelite li je automatski poslati i u GOO?")});
    EXPECT_EQ(rows(QStringLiteral("SELECT KOD_OZNAKA, NAZIVOOO, IDOOO, GODINA, ID FROM {EIIZLUCEN_KOD} ORDER BY ID")),
              (QStringList{QStringLiteral("2025-10-15-153012|ООО Мачва|0812345|2025|RS0000000002"),
                           QStringLiteral("2025-10-15-153012|ООО Мачва|0812345|2025|RS0000000007")}));
    EXPECT_TRUE(text.text().contains(QStringLiteral("2025-10-15-153012"))) << text.text().toStdString();
    EXPECT_EQ(printedRows(text), (QStringList{QStringLiteral("1 RS0000000002"), QStringLiteral("2 RS0000000007")}));
}

// The regional organisation heads the print: one whose name cannot be read
// stops the print before anything is sent, and the user is told what happened
// and what to do, then the engine's words.
TEST_P(CulledWindowTest, PrintWhoseOfficeCannotBeReadIsNeitherSentNorPrinted)
{
    ui::ListWindow *w = start(QStringLiteral("0"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 2);
    // Checked against its declaration on the windows' connection first, so
    // that the print's open does not put the column back.
    ASSERT_TRUE(shared->access<krave::Sluzbe>().open());
    shared->access<krave::Sluzbe>().close();
    exec(QStringLiteral("ALTER TABLE {Sluzbe} RENAME COLUMN NAZIV1 TO NEDOSTUPNA"));
    QStringList told;
    ui::MessageBox::setResponder([&told](const ui::MessageRequest &m) {
        told << m.text;
        return 2;
    });
    print(w);
    exec(QStringLiteral("ALTER TABLE {Sluzbe} RENAME COLUMN NEDOSTUPNA TO NAZIV1"));
    EXPECT_TRUE(printedRows(text).isEmpty()) << text.text().toStdString();
    // Told once: the question whether to send is not asked.
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("Spisak izlučenih nije ni poslat ni odštampan"))) << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("NAZIV1"), Qt::CaseInsensitive))
        << told.first().toStdString();
}

// The cows the send leaves out cannot be counted once the rows are sent (the
// regional organisations' table gone as the send commits): the print says in
// Serbian that the list went under its mark, that it is not known whether
// the whole list went and what to do, then the engine's words; the rows sent
// stay and the list prints with the mark.
TEST_P(CulledWindowTest, PrintTellsASendWhoseLeftOutCowsCannotBeCounted)
{
    ASSERT_NO_FATAL_FAILURE(defineSend());
    core::FixedClock clock(QDateTime(QDate(2025, 10, 15), QTime(15, 30, 12)));
    const core::ClockOverride fixed(clock);
    ui::ListWindow *w = start(QStringLiteral("0"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 2);
    ASSERT_TRUE(shared->access<krave::Sluzbe>().open());
    cattle::herdcounts::setCulledSendStepHookForTests([this](common::ereports::SendStep step) -> data::Result {
        if (step != common::ereports::SendStep::Committing)
            return {};
        return data::Statement(*shared, QStringLiteral("DROP TABLE {Sluzbe}")).exec();
    });
    QStringList told;
    ui::MessageBox::setResponder([&told](const ui::MessageRequest &m) {
        told << m.text;
        return 1;   // "Da"
    });
    print(w);
    cattle::herdcounts::setCulledSendStepHookForTests({});
    shared->access<krave::Sluzbe>().close();
    EXPECT_EQ(rows(QStringLiteral("SELECT KOD_OZNAKA, ID FROM {EIIZLUCEN_KOD} ORDER BY ID")),
              (QStringList{QStringLiteral("2025-10-15-153012|RS0000000002"), QStringLiteral("2025-10-15-153012|RS0000000007")}));
    ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
    const QString lead = cattle::herdcounts::culledLeftOutUncounted(QStringLiteral("2025-10-15-153012"), QString());
    EXPECT_TRUE(told.at(1).startsWith(lead)) << told.at(1).toStdString();
    EXPECT_TRUE(lead.startsWith(QStringLiteral("Spisak izlučenih je poslat u GOO pod oznakom 2025-10-15-153012, ali nije "
                                               "prebrojano")))
        << lead.toStdString();
    EXPECT_FALSE(told.at(1).mid(lead.size()).trimmed().isEmpty()) << told.at(1).toStdString();
    EXPECT_TRUE(text.text().contains(QStringLiteral("2025-10-15-153012"))) << text.text().toStdString();
    EXPECT_EQ(printedRows(text), (QStringList{QStringLiteral("1 RS0000000002"), QStringLiteral("2 RS0000000007")}));
}

// The list declares its tab, its columns with their groups and pictures, its
// query items with their expressions and pictures, and its two actions, each
// as the list is specified; a query item that compares in capitals where the
// list compares as typed (or the reverse) finds other rows.
TEST_P(CulledWindowTest, DeclaresItsTabColumnsQueryItemsAndActions)
{
    ui::ListWindow *w = start(QStringLiteral("0"));
    ASSERT_TRUE(w);
    const ui::ListDeclaration &d = w->declaration();
    ASSERT_EQ(d.orders.size(), 1);
    EXPECT_EQ(d.orders.first().tab, QStringLiteral("&1) ID"));
    EXPECT_TRUE(d.headerSorting);
    EXPECT_EQ(d.title, QStringLiteral("SPISAK IZLUČENIH KRAVA"));

    QStringList columns;
    for (const ui::ListColumn &c : d.columns) {
        const QString source = c.field >= 0 ? QString::fromLatin1(d.primary->fields[c.field].name) : c.expression;
        columns << QStringLiteral("%1/%2/%3/%4").arg(c.group, c.header, source, c.picture);
    }
    EXPECT_EQ(columns, (QStringList{
                           QStringLiteral("/ID 4/ID4/@s4"),
                           QStringLiteral("/IDG/IDG/@s13"),
                           QStringLiteral("/DATUM R/DATUM/@d5"),
                           QStringLiteral("/DATUM I/DATUMI/@d5"),
                           QStringLiteral("/DANA/ukdana/@n_4b"),
                           QStringLiteral("POSLEDNJE TELENJE/DATUM/DATUMT/@d5b"),
                           QStringLiteral("POSLEDNJE TELENJE/RBR/TEL/@n2b"),
                           QStringLiteral("LAKTACIJE/UBZL/UBZL/@n2"),
                           QStringLiteral("LAKTACIJE/UZPM/UKML/@n7"),
                           QStringLiteral("LAKTACIJE/MM/UKMM/@n7"),
                           QStringLiteral("LAKTACIJE/MP/UKPROT/@n7"),
                           QStringLiteral("TELENJA/UZPT/UKTEL/@n2"),
                           QStringLiteral("TELENJA/BZT/UKZIV/@n2"),
                           QStringLiteral("TELENJA/BMRT/UKMRT/@n2"),
                           QStringLiteral("/VLASNIK/VLASNIK/@s25"),
                           QStringLiteral("/MESTO/MESTO/@s25"),
                       }))
        << columns.join(u'\n').toStdString();

    QStringList query;
    for (const ui::QueryField &q : d.queryFields)
        query << QStringLiteral("%1/%2/%3").arg(q.title, q.field, q.picture);
    EXPECT_EQ(d.queryFamily, QStringLiteral("BrowseGrla"));
    EXPECT_EQ(query, (QStringList{
                         QStringLiteral("DATUM T/SPE:DATUMT/@d5b"),
                         QStringLiteral("DATUM R/SPE:DATUM/@d5"),
                         QStringLiteral("IDG/SPE:IDG/@s12"),
                         QStringLiteral("IDM/SPE:IDM/@s12"),
                         QStringLiteral("HB OTAC/SPE:HBOTAC/@s15"),
                         QStringLiteral("SH VLASNIKA/SPE:SH_VLASNIKA/@s4"),
                         QStringLiteral("SH MESTA/SPE:SH_MESTA/@s5"),
                         QStringLiteral("RASA/SPE:RASA/@s25"),
                         QStringLiteral("SIFRA ROO/SPE:SH_SLUZBE/@n02"),
                         QStringLiteral("DATUM I/SPE:DATUMI/@d5"),
                         QStringLiteral("NACIN IZL./SPE:NACINIZLUCENJA/@s15"),
                         QStringLiteral("SIFRA RAZLOGA IZL./SPE:SIFRA_RIZL/@n02"),
                         QStringLiteral("RAZLOG IZL./SPE:RAZLOG_IZL/@s60"),
                         QStringLiteral("DEO GME/GRL:DEOGME/@s1"),
                     }))
        << query.join(u'\n').toStdString();

    QStringList actions;
    for (const ui::ListAction &a : d.actions)
        actions << QStringLiteral("%1/%2/%3").arg(a.text).arg(a.needsRows).arg(a.inMenu);
    EXPECT_EQ(actions, (QStringList{QStringLiteral("&ISPIS/1/1"), QStringLiteral("IZVOZ .txt/1/1")}));
}
