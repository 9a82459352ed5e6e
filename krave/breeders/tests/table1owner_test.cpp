// Table 1 of one owner, both rule sets, on each engine: the age boundaries
// (182/183/366/367 days), pregnancy with and without entered checks, "_"
// bulls, the calves of the last 366 days, a young cow that is a calf only for
// a change of owner, the animals marked out of that list, the chosen order,
// the first three of the owner's holdings in the print, the calves booked to
// the owner, and a table that cannot be read told rather than printed.

#include "kravetestsupport.h"

#include "krave/breeders/table1owner.h"
#include "krave/shows/table1print.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave/breeders/procedures_p.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "reportgolden.h"
#include "windowdriver.h"
#include "programprocedures.h"

#include <QtCore/QTimer>
#include <QtPrintSupport/QPrintDialog>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using common::shows::Table1;

constexpr qint32 kTable1Day = 50000;

class OwnerTable1Test : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd = kravetest::Herd(*session);
        herd.place(u"00001"_s, u"Čačak"_s);
        herd.owner(u"0001"_s, u"Ana"_s, u"00001"_s, [](VLASNICI &v) { v.ADRESA = u"Put 1"_s; });
        herd.owner(u"0002"_s, u"Bora"_s, u"00001"_s);
        animal(u"C100"_s, 0, 100, 7);
        animal(u"H182"_s, 1, 182, 6);
        animal(u"H183"_s, 1, 183, 5);
        animal(u"H366"_s, 1, 366, 4);
        animal(u"H367"_s, 1, 367, 3);
        animal(u"P100"_s, 1, 100, 2);
        animal(u"E400"_s, 1, 400, 1);
        animal(u"B400"_s, 1, 400, 8, [](GRLA &g) { g.IME_GRLA = u"_Bik"_s; });
        animal(u"F900"_s, 0, 900, 9, [](GRLA &g) { g.FLAG_PROMENA = 1; });
        animal(u"I900"_s, 0, 900, 10, [](GRLA &g) { g.STATUS = u"I"_s; });
        herd.animal(u"O1"_s, u"0002"_s, [](GRLA &g) { g.DATUM = kTable1Day - 900; });
        herd.insemination(u"P100"_s, kTable1Day - 60, [](Osemen &o) { o.NALAZ = u"+"_s; });
        herd.insemination(u"E400"_s, kTable1Day - 60);   // no finding, no check
        herd.insemination(u"H367"_s, kTable1Day - 60, [](Osemen &o) { o.NALAZ = u"N"_s; });
        calf(u"T366"_s, 366);
        calf(u"T367"_s, 367);
        calf(u"M10"_s, 10, u"M"_s);
        calf(u"H183"_s, 183);   // registered already
        session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        session->record<VLASNICI>().IME = u"Ana"_s;
        session->record<VLASNICI>().ADRESA = u"Put 1"_s;
        session->record<MESTA>().NAZIV = u"Čačak"_s;
    }
    void animal(const QString &id, int heifer, int age, int show, const kravetest::Herd::More<GRLA> &more = {})
    {
        herd.animal(id, u"0001"_s, [&](GRLA &g) {
            g.JUNICA = quint8(heifer);
            g.DATUM = kTable1Day - age;
            g.RBNASMOTRI = quint16(show);
            g.CS4 = id.right(4);
            g.STATUS = u"Ž"_s;
            if (more)
                more(g);
        });
    }
    void calf(const QString &id, int age, const QString &sex = u"Ž"_s)
    {
        herd.calving(u"C100"_s, kTable1Day - age, 1, [&](Promene &p) {
            p.ID_TELETA = id;
            p.POL = sex;
            p.SH_VLASNIKA = u"0001"_s;
        });
    }
    Table1 land(bool checks, bool calves, const QString &query = QString())
    {
        QString error;
        const Table1 t = readTable1(*session, u"0001"_s, query,
                                    {.today = kTable1Day, .checksEntered = checks, .youngStock = calves}, &error);
        EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
        return t;
    }
    static QStringList lines(const Table1 &t)
    {
        QStringList out;
        for (const common::shows::Table1Line &l : t.lines)
            out << l.id + u'=' + l.category.trimmed();
        return out;
    }
    QHash<QString, ChangeOfOwnerAnimal> registered()
    {
        QHash<QString, ChangeOfOwnerAnimal> out;
        for (const QString &row : rows(u"SELECT IDG, DATUM, RBNASMOTRI, CS4, FLAG_PROMENA FROM {GRLA}"_s)) {
            const QStringList v = row.split(u'|');
            out.insert(v[0].toUpper(), {v[1].toInt(), v[2].toInt(), v[3], v[4].toInt() == 1});
        }
        return out;
    }

    kravetest::Herd herd;
};

INSTANTIATE_TEST_SUITE_P(Engines, OwnerTable1Test, KRAVE_ENGINES);

TEST_P(OwnerTable1Test, LandTableListsTheOwnersAnimalsAndRecentCalvesByCategory)
{
    const Table1 withoutChecks = land(false, true);
    EXPECT_EQ(lines(withoutChecks),
              (QStringList{u"C100=krava"_s, u"F900=krava"_s, u"H367=junica 12-24 meseci"_s,
                           u"H183=junica 6-12 meseci"_s, u"H366=junica 6-12 meseci"_s, u"T366=junica 6-12 meseci"_s,
                           u"B400=priplodni bik"_s, u"E400=steona junica"_s, u"P100=steona junica"_s,
                           u"H182=tele (žensko)"_s}));
    EXPECT_EQ(withoutChecks.counts.value(u" krava"_s), 2);
    EXPECT_EQ(withoutChecks.counts.value(u"junica 6-12 meseci"_s), 3);
    // With the checks entered, an insemination without a finding or check proves nothing.
    const Table1 withChecks = land(true, false);
    EXPECT_EQ(withChecks.counts.value(u"steona junica"_s), 1);
    EXPECT_EQ(withChecks.counts.value(u"junica 12-24 meseci"_s), 2);
    // The owner list's query is applied while the animals are read: the totals count the lines.
    const Table1 heifers = land(false, false, u"GRL:JUNICA = 1"_s);
    EXPECT_EQ(heifers.counts.value(u" krava"_s), 0);
    EXPECT_EQ(heifers.lines.size(), 7);
}

// The register's calves of an owner are the calvings booked to him, from a
// dam in the register wherever she is now; a calving booked to another owner
// is his, even when the dam is this owner's now.
TEST_P(OwnerTable1Test, CalvesAreTheCalvingsBookedToTheOwner)
{
    herd.calving(u"O1"_s, kTable1Day - 20, 1, [](Promene &p) {
        p.ID_TELETA = u"SOLD1"_s;   // the dam went to 0002 after the calving
        p.SH_VLASNIKA = u"0001"_s;
    });
    herd.calving(u"C100"_s, kTable1Day - 30, 2, [](Promene &p) {
        p.ID_TELETA = u"OTHER1"_s;   // booked to the dam's former owner
        p.SH_VLASNIKA = u"0002"_s;
    });
    const QStringList listed = lines(land(false, true));
    EXPECT_TRUE(listed.contains(u"SOLD1=tele (žensko)"_s)) << qPrintable(listed.join(u' '));
    EXPECT_FALSE(listed.join(u' ').contains(u"OTHER1"_s)) << qPrintable(listed.join(u' '));
}

TEST_P(OwnerTable1Test, ChangeOfOwnerMakesEveryYoungAnimalACalfAndLeavesMarkedOnesOut)
{
    const Table1 table = changeOfOwnerTable1(land(false, false), registered(), kTable1Day, ChangeOfOwnerOrder::ShowNumber);
    EXPECT_EQ(lines(table),
              (QStringList{u"E400=steona junica"_s, u"P100=tele (žensko)"_s, u"H367=junica 12-24 meseci"_s,
                           u"H366=junica 6-12 meseci"_s, u"H183=junica 6-12 meseci"_s, u"H182=tele (žensko)"_s,
                           u"C100=tele (žensko)"_s, u"B400=priplodni bik"_s}));
    EXPECT_EQ(table.counts.value(u"tele (žensko)"_s), 3);
    EXPECT_EQ(table.counts.value(u"krava"_s), 0);
    const Table1 byCs4 = changeOfOwnerTable1(land(false, false), registered(), kTable1Day, ChangeOfOwnerOrder::Cs4);
    EXPECT_EQ(byCs4.lines.first().id, u"B400"_s);
    EXPECT_EQ(byCs4.lines.last().id, u"P100"_s);
}

TEST_P(OwnerTable1Test, PrintsTheFirstThreeOfSixHoldings)
{
    for (int i = 1; i <= 6; ++i)
        datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
            h.SH_VLASNIKA = u"0001"_s;
            h.HID = u"RS00000000%1"_s.arg(i);
        });
    const QStringList holdings = ownerHoldings(*session, u"0001"_s);
    EXPECT_EQ(holdings.size(), 5);
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
    for (bool change : {false, true}) {
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        if (change) {
            const Table1 table =
                changeOfOwnerTable1(land(false, false), registered(), kTable1Day, ChangeOfOwnerOrder::ShowNumber);
            ASSERT_TRUE(renderChangeOfOwnerTable1(*session, table, holdings, text));
        } else {
            ASSERT_EQ(printOwnerTable1(*session, land(false, true), holdings, nullptr, &text),
                      ui::ResponseCode::Completed);
        }
        const QString printed = text.text();
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(printed.contains(u"RS00000000%1"_s.arg(i))) << qPrintable(printed);
        EXPECT_FALSE(printed.contains(u"RS000000004"_s));
        EXPECT_TRUE(printed.contains(u"Čačak,Put 1"_s));
        EXPECT_EQ(printed.contains(u"Списак грла говеда на газдинству"_s), change);
        EXPECT_EQ(printed.contains(u"PSS Mačva"_s), change);
        report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA) +
                                                          (change ? u"/table1_change_of_owner.txt"_s : u"/table1_land.txt"_s));
    }
}

// ---- the windows, as the owner's animal list starts them ----

class OwnerTable1WindowTest : public OwnerTable1Test
{
protected:
    void SetUp() override
    {
        OwnerTable1Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(core::dateOf(kTable1Day), QTime(8, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
        ini = std::make_unique<ui::IniManager>(folder.filePath(u"Krave.INI"_s));
        messages = std::make_unique<ui::MessageRecorder>(2);   // "Ne" to every question
        table1Procedures = std::make_unique<uitest::ProgramProcedures>(&krave::Internal::registerTable1Procedures);
        shared = std::shared_ptr<data::Session>(newSession().release());
        ASSERT_TRUE(shared->connect());
        shared->record<VLASNICI>() = session->record<VLASNICI>();
        shared->record<MESTA>() = session->record<MESTA>();
    }
    void TearDown() override
    {
        table1Procedures.reset();
        QApplication::processEvents();
        shared.reset();
        messages.reset();
        ini.reset();
        state.reset();
        clockGuard.reset();
        clock.reset();
        OwnerTable1Test::TearDown();
    }

    // Starts IzborTabele1 with `query` handed over, answers its dialogs
    // (the table, the order of a change-of-owner table, the printer) and
    // answers the printed pages' text (empty when nothing was printed).
    QString run(const QString &query, const char *table, int order = 0, bool cancel = false)
    {
        QString printed;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *top : uitest::visibleTopLevels()) {
                auto *dialog = qobject_cast<QDialog *>(top);
                if (!dialog)
                    continue;
                if (auto *preview = dynamic_cast<reportui::PrintPreviewDialog *>(dialog)) {
                    for (int i = 1; i <= preview->model().pageCount(); ++i) {
                        preview->pageBox()->setValue(i);
                        printed += report::TextRenderer::renderPage(*preview->model().currentPage(), {.graphics = false});
                    }
                    preview->reject();
                } else if (dynamic_cast<reportui::OutputTargetDialog *>(dialog)
                           || dynamic_cast<QPrintDialog *>(dialog)) {
                    dialog->accept();   // the printer: the preview comes first, nothing is printed
                } else if (dialog->objectName() == u"IzborTabele1"_s) {
                    if (cancel) {
                        dialog->reject();
                        continue;
                    }
                    dialog->findChild<QRadioButton *>(QString::fromLatin1(table))->setChecked(true);
                    dialog->findChild<QPushButton *>(u"ok"_s)->click();
                } else if (dialog->objectName() == u"SelectOrder"_s) {
                    dialog->findChild<QListWidget *>(u"orders"_s)->setCurrentRow(order);
                    dialog->findChild<QPushButton *>(u"ok"_s)->click();
                }
            }
        });
        poll.start();
        ui::ProcedureCall caller;
        caller.name = u"BrowseGRLAByGRL:Po_Vlasniku"_s;
        caller.session = shared;
        (void)ui::ProcedureRegistry::program().call(u"IzborTabele1"_s, ui::RequestCode::None, caller, nullptr,
                                                    {.query = query});
        poll.stop();
        uitest::settle();
        return printed;
    }

    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    std::shared_ptr<data::Session> shared;
    std::unique_ptr<uitest::ProgramProcedures> table1Procedures;
};

INSTANTIATE_TEST_SUITE_P(Engines, OwnerTable1WindowTest, KRAVE_ENGINES);

TEST_P(OwnerTable1WindowTest, LandTableAppliesTheHandedOverQueryOnce)
{
    const QString printed = run(u"GRL:JUNICA = 1"_s, "land");
    // The heifers only, counted in the totals; the cows and calves of the owner are not printed.
    for (const char *id : {"H182", "H183", "H366", "H367", "P100", "E400", "B400"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(id))) << id << qPrintable(printed);
    for (const char *id : {"C100", "F900", "T366"})
        EXPECT_FALSE(printed.contains(QString::fromLatin1(id))) << id << qPrintable(printed);
    // The query was taken: the next print has the owner's every animal.
    EXPECT_TRUE(uitest::handedToNextCall(shared).query.isEmpty());
    const QString whole = run(QString(), "land");
    EXPECT_TRUE(whole.contains(u"C100"_s)) << qPrintable(whole);
}

TEST_P(OwnerTable1WindowTest, ChangeOfOwnerTableAppliesTheQueryInTheChosenOrder)
{
    // By show number E400 (1) comes before B400 (8); by the identifier's last
    // four characters B400 comes first.
    for (const auto &[order, first, second] : {std::tuple{0, "E400", "B400"}, std::tuple{1, "B400", "E400"}}) {
        SCOPED_TRACE(order);
        const QString printed = run(u"GRL:JUNICA = 1"_s, "change", order);
        EXPECT_TRUE(printed.contains(u"Списак грла говеда на газдинству"_s)) << qPrintable(printed);
        EXPECT_FALSE(printed.contains(u"C100"_s)) << qPrintable(printed);
        const qsizetype a = printed.indexOf(QString::fromLatin1(first)), b = printed.indexOf(QString::fromLatin1(second));
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        EXPECT_LT(a, b) << qPrintable(printed);
        EXPECT_TRUE(uitest::handedToNextCall(shared).query.isEmpty());
    }
}

// An owner without an address heads both tables with his place alone, no lone comma.
TEST_P(OwnerTable1WindowTest, AnOwnerWithoutAnAddressLeavesNoLoneComma)
{
    shared->record<VLASNICI>().ADRESA.clear();
    for (const char *table : {"land", "change"}) {
        SCOPED_TRACE(table);
        const QString printed = run(QString(), table);
        EXPECT_TRUE(printed.contains(u"Čačak"_s)) << qPrintable(printed);
        EXPECT_FALSE(printed.contains(u"Čačak,"_s)) << qPrintable(printed);
    }
}

// "IZBOR TABELE 1": Enter on the choice moves on (to the other choice or to
// OK, as the focus chain has it), as in every window, rather than pressing OK.
TEST_P(OwnerTable1WindowTest, TheTableChoiceMovesOnWithEnter)
{
    bool stayed = false;
    QString focused;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : uitest::visibleTopLevels()) {
            auto *dialog = qobject_cast<QDialog *>(top);
            if (!dialog || dialog->objectName() != u"IzborTabele1"_s || !focused.isEmpty())
                continue;
            auto *land = dialog->findChild<QRadioButton *>(u"land"_s);
            ASSERT_TRUE(land);
            land->setFocus();
            QTest::keyClick(land, Qt::Key_Return);
            stayed = dialog->isVisible();
            focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : u"(none)"_s;
            dialog->reject();
        }
    });
    poll.start();
    ui::ProcedureCall caller;
    caller.name = u"BrowseGRLAByGRL:Po_Vlasniku"_s;
    caller.session = shared;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"IzborTabele1"_s, ui::RequestCode::None, caller, nullptr),
              ui::ResponseCode::Cancelled);
    poll.stop();
    EXPECT_TRUE(stayed) << "Enter pressed OK";
    EXPECT_TRUE(focused == u"change"_s || focused == u"ok"_s) << focused.toStdString();
}

TEST_P(OwnerTable1WindowTest, ACancelledChoiceLeavesNoQueryForTheNextPrint)
{
    EXPECT_TRUE(run(u"GRL:JUNICA = 1"_s, "land", 0, true).isEmpty());
    EXPECT_TRUE(uitest::handedToNextCall(shared).query.isEmpty());
}

// A table whose animals, inseminations, calves or holdings cannot be read is
// told (what was not read and what to do, the engine's words under it) and
// nothing is printed: its lines and totals would not be the owner's.
TEST_P(OwnerTable1WindowTest, ATableThatCannotBeReadIsToldAndNotPrinted)
{
    const struct { const data::TableDef *table; const char *choice; int answer; const char *told; } cases[] = {
        {&Osemen::def(), "land", 2, "Osemenjavanja junica nisu pročitana"},
        {&Promene::def(), "land", 1, "Telad iz registra teladi nisu pročitana"},   // "Da": the calves asked for
        {&HIDOVI::def(), "land", 2, "Identifikacioni brojevi gazdinstava vlasnika nisu pročitani"},
        {&GRLA::def(), "change", 2, "Grla vlasnika nisu pročitana"},
        {&HIDOVI::def(), "change", 2, "Identifikacioni brojevi gazdinstava vlasnika nisu pročitani"},
    };
    const auto renamed = [&](const QString &from, const QString &to) {
        data::Statement st(*shared, u"ALTER TABLE %1 RENAME TO %2"_s.arg(from, to));
        const data::Result r = st.exec();
        ASSERT_TRUE(r) << r.text().toStdString();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        // Opened once, so that the session reads it as there; then taken away.
        data::TableAccess &access = shared->access(*c.table);
        ASSERT_TRUE(access.open());
        access.close();
        const QString table = access.sqlName();
        const QString schema = table.contains(u'.') ? table.section(u'.', 0, 0) + u'.' : QString();
        renamed(table, u"T1_AWAY"_s);
        messages->setAnswer(c.answer);
        const QString printed = run(QString(), c.choice);
        renamed(schema + u"T1_AWAY"_s, table.section(u'.', -1));
        EXPECT_TRUE(printed.isEmpty()) << qPrintable(printed);
        ASSERT_FALSE(messages->messages().isEmpty());
        const QString told = messages->messages().last().text;
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.told)
                                    + u", pa tabela 1 nije ispisana. Pokušajte ponovo; ako se greška ponovi, "
                                      "javite je podršci.\n"_s))
            << qPrintable(told);
        EXPECT_FALSE(told.section(u'\n', 1).trimmed().isEmpty()) << qPrintable(told);
    }
    // Read again, the table prints.
    messages->setAnswer(2);
    EXPECT_TRUE(run(QString(), "land").contains(u"C100"_s));
}

} // namespace
