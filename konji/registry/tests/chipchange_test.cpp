// The microchip change driven as a user drives it, on every engine: a horse
// named by its chip in every catalogued column carries the new chip
// everywhere (the origin records' older ancestors too) with one log row;
// a chip another horse has, a log row the log refuses and "NE" each leave
// every row as it was. The re-marked horses' print as text in its three
// orders over a period (both days in, "UKUPNO:"), narrowed by a query the
// list hands to it once.

#include "horsefixture.h"

#include "konji/registry/chipchange.h"
#include "konji/registry/registryprocedures.h"

#include "rudiv_dict/tables/REMARK.h"


#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/report/tests/support/checkedpages.h"
#include "reportgolden.h"

#include "platform/ui/processwindow.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

#include <set>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;

const QString oldChip = u"688000000777000"_s;
const QString newChip = u"941000000999000"_s;

class RudivChipChange : public HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerRegistryProcedures(r); }

    void SetUp() override
    {
        HorseFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2026, 3, 14), QTime(10, 30)));
        core::Clock::setCurrent(clock.get());
        state->setLoginName(u"drvk_unos"_s);
        state->setWorkstationName(u"KANCELARIJA-2"_s);
        addNamedEverywhere();
    }
    void TearDown() override
    {
        core::Clock::setCurrent(nullptr);
        HorseFixture::TearDown();
    }

    // The horse, a horse it sired and mothered, and one row of every other
    // catalogued table naming it in each of its catalogued columns.
    void addNamedEverywhere()
    {
        ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [](KONJI &k) {
            k.MIKROCIP = oldChip;
            k.IME_GRLA = u"Remark"_s;
            k.SH_VLASNIKA = u"00021"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [](KONJI &k) {
            k.MIKROCIP = u"688000000777001"_s;
            k.OTAC_CIP = oldChip;
            k.MAJKA_CIP = oldChip;
        }));
        std::set<const data::TableDef *> tables;
        for (const auto &c : horseChipProfile().renamedColumns)
            if (c.table != &KONJI::def())
                tables.insert(c.table);
        for (const data::TableDef *t : tables) {
            data::TableAccess &a = session->access(*t);
            ASSERT_TRUE(a.open());
            a.clearBuffer();
            for (const auto &c : horseChipProfile().renamedColumns) {
                if (c.table == t) {
                    ASSERT_TRUE(a.setSqlValue(c.field, oldChip));
                }
            }
            ASSERT_TRUE(a.insert()) << t->label;
        }
    }

    // How many rows each catalogued column has with `chip`, and the log's rows.
    QStringList where(const QString &chip)
    {
        QStringList out;
        for (const auto &c : horseChipProfile().renamedColumns)
            out << u"%1.%2=%3"_s.arg(QString::fromLatin1(c.table->label), QString::fromLatin1(c.table->fields[c.field].column))
                       .arg(rows(u"SELECT COUNT(*) FROM {%1} WHERE %2 = :c"_s.arg(QString::fromLatin1(c.table->label),
                                                                                   QString::fromLatin1(c.table->fields[c.field].column)),
                                 {{u"c"_s, chip}})
                                .value(0));
        out << u"REMARK=%1"_s.arg(rows(u"SELECT COUNT(*) FROM {REMARK}"_s).value(0));
        return out;
    }

    // The change as the user makes it: the horse highlighted (by the chip it
    // carries), its button, the new chip, OK.
    void change(const QString &to, const QString &from = oldChip)
    {
        callWindow(u"RemarkiranjeIzbor"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = uitest::asList(c);
            ASSERT_TRUE(uitest::moveTo(w, from, 0));
            uitest::actOn(u"PromeniMikrocip"_s, [&](ui::WindowController &window) {
                auto &dialog = dynamic_cast<PromeniMikrocip &>(window);
                EXPECT_EQ(dialog.copyEntry()->text(), from);
                dialog.newChip()->setText(to);
                dialog.copyEntry()->setFocus();
                dialog.accept();
                stayedOpen = dialog.isOpen() && dialog.newChip()->text() == to;
                if (to.trimmed().isEmpty()) {   // refused: the cursor back in the new chip
                    EXPECT_EQ(dialog.widget()->window()->focusWidget(), dialog.newChip());
                }
            }, [&] { uitest::click(w, u"change"_s); });
        });
    }

    std::unique_ptr<core::FixedClock> clock;
    bool stayedOpen = false;   // the change's window, after its OK
};

// What each progress window showed as it closed: its title, the steps done
// and whether its bar stood at its end.
class ProgressSeen : public QObject
{
public:
    ProgressSeen() { qApp->installEventFilter(this); }
    ~ProgressSeen() override { qApp->removeEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            if (auto *w = qobject_cast<ui::ProcessWindow *>(watched))
                if (const QProgressBar *bar = w->findChild<QProgressBar *>())
                    seen << u"%1 %2 %3"_s.arg(w->windowTitle()).arg(w->progress())
                                .arg(bar->maximum() > 0 && bar->value() == bar->maximum() ? u"full"_s : u"short"_s);
        return false;
    }
};

TEST_P(RudivChipChange, EveryCataloguedColumnTakesTheNewChipAndOneLogRowIsWritten)
{
    ProgressSeen progress;
    change(newChip);
    // The bar went a step for each column's statement, to its end.
    const qsizetype columns = qsizetype(horseChipProfile().renamedColumns.size());
    EXPECT_EQ(progress.seen, QStringList{u"Obrada u toku... %1 full"_s.arg(columns)});
    EXPECT_EQ(shown(), QStringList{u"Promena mikročipa: Promena mikročipa: %1 >>> %2?"_s.arg(oldChip, newChip)});
    for (const QString &column : where(oldChip))
        EXPECT_TRUE(column.endsWith(u"=0"_s) || column.startsWith(u"REMARK="_s)) << column.toStdString();
    for (const QString &column : where(newChip))
        EXPECT_TRUE(column.endsWith(u"=1"_s)) << column.toStdString();
    // The origin record's grandparents and older ancestors carry the new chip too.
    EXPECT_EQ(rows(u"SELECT MO_CIP, OOO_CIP, MMMM_CIP, M_CIP FROM {POREKLO} WHERE MIKROCIP = :c"_s, {{u"c"_s, newChip}}),
              QStringList{QStringList(4, newChip).join(u'|')});
    EXPECT_EQ(rows(u"SELECT STARI_CIP, NOVI_CIP, DATUM, KORISNIK, IME_RACUNARA, SH_VLASNIKA FROM {REMARK}"_s),
              QStringList{u"%1|%2|%3|drvk_unos|KANCELARIJA-2|0002"_s.arg(oldChip, newChip).arg(clock->today())});
}

// A chip another horse has (refused at step 01), a log row the log holds
// already for this moment (refused after the catalogue's last step) and "NE"
// each leave every row as it was.
TEST_P(RudivChipChange, ARefusedStepOrNoLeavesEveryRowAsItWas)
{
    const QString taken = fortyHorses()[0].chip;
    const int logStep = int(horseChipProfile().renamedColumns.size()) + 1;
    struct Case { const char *what; QString to; int answer; QString message; QString told; };
    const Case cases[] = {
        {"taken", taken, 1, u"#01-"_s,
         u"Mikročip %1 već ima drugo grlo, pa mikročip nije promenjen: nijedan zapis nije izmenjen. Upišite drugi "
         "mikročip ili odustanite.\nTransaction Error - "_s.arg(taken)},
        {"log refused", newChip, 1, u"#%1-"_s.arg(logStep, 2, 10, QLatin1Char('0')),
         u"Spisak remarkiranih grla već ima promenu mikročipa %1 u istom trenutku, pa mikročip nije promenjen: "
         "nijedan zapis nije izmenjen. Pokušajte ponovo za koji trenutak.\nTransaction Error - "_s.arg(oldChip)},
        {"NE", newChip, 2, QString(), QString()},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        if (QByteArray(k.what) == "log refused") {
            ASSERT_TRUE(datatest::insertRow<REMARK>(*session, [&](REMARK &r) {
                r.STARI_CIP = oldChip;
                r.NOVI_CIP = u"X"_s;
                r.DATUM = clock->today();
                r.VREME = clock->clockNow();
            }));
        }
        const QStringList before = where(oldChip) + where(k.to);
        answerMessages(k.answer);
        change(k.to);
        EXPECT_EQ(where(oldChip) + where(k.to), before);
        const QStringList messages = shown();
        if (k.message.isEmpty()) {
            EXPECT_EQ(messages.size(), 1);
        } else {
            ASSERT_EQ(messages.size(), 2);
            EXPECT_TRUE(messages[1].startsWith(u": "_s + k.told)) << messages[1].toStdString();
            EXPECT_TRUE(messages[1].contains(k.message)) << messages[1].toStdString();
            // The window stays with the chip typed, to be mended or given up.
            EXPECT_TRUE(stayedOpen) << k.what;
        }
    }
}

TEST_P(RudivChipChange, AnEmptyNewChipIsRefused)
{
    const QStringList before = where(oldChip);
    change(QString());
    EXPECT_EQ(shown(), QStringList{u": Mikročip mora da bude popunjen."_s});
    EXPECT_EQ(where(oldChip), before);
}

// The chip the horse carries typed again is a change as any: every row
// keeps the chip, one log row with equal chips is written, and the horse
// can still be re-marked later (the log keys its rows by the old chip and
// the moment of the change).
TEST_P(RudivChipChange, TheSameChipAgainChangesNothingAndTheHorseCanStillBeReMarked)
{
    QStringList before = where(oldChip);
    before.last() = u"REMARK=1"_s;
    answerMessages(1);
    change(oldChip);
    EXPECT_EQ(shown(), QStringList{u"Promena mikročipa: Promena mikročipa: %1 >>> %1?"_s.arg(oldChip)});
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(where(oldChip), before);
    clock->setNow(clock->now().addSecs(60));
    answerMessages(1);
    change(newChip);
    for (const QString &column : where(newChip))
        EXPECT_TRUE(column.endsWith(u"=1"_s) || column.startsWith(u"REMARK="_s)) << column.toStdString();
    EXPECT_EQ(rows(u"SELECT STARI_CIP, NOVI_CIP FROM {REMARK} ORDER BY VREME"_s),
              (QStringList{u"%1|%1"_s.arg(oldChip), u"%1|%2"_s.arg(oldChip, newChip)}));
}

// A horse marked back to a chip it carried before can be re-marked again
// later: every change is its own log row, keyed by the old chip and the
// moment of the change, so the log keeps both changes away from that chip.
TEST_P(RudivChipChange, AHorseMarkedBackToAnEarlierChipCanBeReMarkedAgain)
{
    const QString third = u"941000000999003"_s;
    const struct { QString from, to; QTime at; } steps[] = {
        {oldChip, newChip, QTime(10, 30)},
        {newChip, oldChip, QTime(11, 0)},
        {oldChip, third, QTime(11, 30)},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.to.toStdString());
        clock->setNow(QDateTime(QDate(2026, 3, 14), s.at));
        answerMessages(1);
        change(s.to, s.from);
        EXPECT_EQ(shown(), QStringList{u"Promena mikročipa: Promena mikročipa: %1 >>> %2?"_s.arg(s.from, s.to)});
        EXPECT_FALSE(stayedOpen);
    }
    for (const QString &column : where(third))
        EXPECT_TRUE(column.endsWith(u"=1"_s) || column.startsWith(u"REMARK="_s)) << column.toStdString();
    EXPECT_EQ(rows(u"SELECT STARI_CIP, NOVI_CIP, VREME FROM {REMARK} ORDER BY VREME"_s),
              (QStringList{u"%1|%2|%3"_s.arg(oldChip, newChip).arg(core::clockValue(10, 30)),
                           u"%1|%2|%3"_s.arg(newChip, oldChip).arg(core::clockValue(11, 0)),
                           u"%1|%2|%3"_s.arg(oldChip, third).arg(core::clockValue(11, 30))}));
}

// A chip that holds a blank is refused before anything is written, with
// its reason, the window kept with the chip typed.
TEST_P(RudivChipChange, AChipWithABlankIsRefusedWithItsReason)
{
    const QStringList before = where(oldChip);
    answerMessages(1);
    change(u"941 000"_s);
    const QStringList messages = shown();
    ASSERT_EQ(messages.size(), 2) << messages.join(u'\n').toStdString();
    EXPECT_FALSE(messages[1].contains(u"Transaction Error"_s)) << messages[1].toStdString();
    EXPECT_TRUE(messages[1].contains(u"941 000"_s) || messages[1].contains(u"razmak"_s)) << messages[1].toStdString();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(where(oldChip), before);
}

// The print over a period, both days in, in its three orders; a query narrows it.
TEST_P(RudivChipChange, TheRemarkedHorsesPrint)
{
    state->setSetting(u"NAZIVFIRME"_s, u"OOO Ljubičevo"_s);
    const struct { const char *from, *to; qint32 day; qint32 time; } log[] = {
        {"688000000000300", "941000000000001", 90010, 3600001}, {"688000000000100", "941000000000003", 90010, 100},
        {"688000000000200", "941000000000002", 90012, 500},     {"688000000000400", "941000000000004", 90020, 1},
    };
    for (const auto &l : log)
        ASSERT_TRUE(datatest::insertRow<REMARK>(*session, [&](REMARK &r) {
            r.STARI_CIP = QString::fromLatin1(l.from);
            r.NOVI_CIP = QString::fromLatin1(l.to);
            r.DATUM = l.day;
            r.VREME = l.time;
            r.KORISNIK = u"drvk_unos"_s;
            r.IME_RACUNARA = u"KANCELARIJA-2"_s;
        }));
    ASSERT_EQ(RemarkedPrint::orders(), (QStringList{u"PO STAROM CIPU"_s, u"PO NOVOM CIPU"_s, u"PO DATUMU"_s}));
    const QString queried = u"REM:NOVI_CIP = '941000000000002'"_s;
    for (const auto &[order, query, golden] : {std::tuple{"PO STAROM CIPU", QString(), "remarked_po_starom.txt"},
                                               std::tuple{"PO NOVOM CIPU", QString(), "remarked_po_novom.txt"},
                                               std::tuple{"PO DATUMU", QString(), "remarked_po_datumu.txt"},
                                               std::tuple{"PO DATUMU", queried, "remarked_query.txt"}}) {
        RemarkedPrint print(*windows, QString::fromLatin1(order), 90010, 90012, query);
        // Its PDF names the print and the program.
        const std::optional<report::PdfDocumentInfo> info = print.controller().documentInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(QStringList({info->subject, info->creator, info->producer}),
                  QStringList({u"IspisRemarkiranihGrla"_s, u"Rudiv"_s, u"IspisRemarkiranihGrla"_s}));
        report::testing::CheckedPages text;
        ASSERT_EQ(print.runTo(text), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(golden));
    }
}

// The list hands its query to the print it starts, for that one call.
TEST_P(RudivChipChange, TheListHandsItsQueryToThePrintOnce)
{
    ASSERT_TRUE(datatest::insertRow<REMARK>(*session, [](REMARK &r) {
        r.STARI_CIP = oldChip;
        r.NOVI_CIP = newChip;
    }));
    QStringList taken;
    stubOut(u"IspisRemarkiranihGrla"_s);
    stubOut(u"DrugiIspis"_s);
    stub = [&](const QString &name, const ui::ProcedureCall &call) {
        taken << call.handed.query;
        // What the print calls in turn is handed nothing.
        if (name == u"IspisRemarkiranihGrla"_s)
            (void)registry.call(u"DrugiIspis"_s, RequestCode::None, call, call.caller);
        return ResponseCode::Completed;
    };
    callWindow(u"SpisakRemarkGrla"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        ASSERT_TRUE(w.setQuery(u"REM:NOVI_CIP = '%1'"_s.arg(newChip)));
        uitest::click(w, u"print"_s);
        ASSERT_TRUE(w.setQuery(QString()));
        uitest::click(w, u"print"_s);
    });
    ASSERT_EQ(taken.size(), 4);
    EXPECT_FALSE(taken[0].isEmpty());
    EXPECT_TRUE(taken[1].isEmpty());
    EXPECT_TRUE(taken[2].isEmpty());
    EXPECT_TRUE(taken[3].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivChipChange, HB_ENGINES);

} // namespace
