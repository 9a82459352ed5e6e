// The two runs of many sheets on each engine: which sheep each takes (the
// tattoo range, the culled, the yearlings and the three conditions), the
// list's query ("", "1", "0", another value, a broken text refused), the
// stop question answered both ways, the printer box of the owner's run, two
// windows that do not steer each other, the tattoo each run shows, the
// extract switches kept from one window to the next, a ram of a
// second-layout office counted as not made, the owner's run without its
// Cancel while it runs, and a second-layout ewe's sheet cancelled at its
// choice of target left out unasked (a second one in a row asks).

#include "sheetfixture.h"

#include "ovce/pedigree-sheets/batchwindows.h"

#include "platform/core/dataroot.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

class RunsTest : public ovcetest::SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        animal("A1", "T1", [](Ovce &o) {
            o.HB = u"H1"_s;
            o.FLAG1 = 1;
        });
        animal("A2", "T2", [](Ovce &o) { o.POL = u"M"_s; });
        animal("A3", "T3", [&](Ovce &o) {
            o.HB = u"H3"_s;
            o.DATUMIZL = day(2024, 1, 5);
            o.FLAG1 = 1;
        });
        animal("A4", "T4", [](Ovce &o) { o.SILJEZE = 1; });
        animal("A5", "T5", [](Ovce &o) {
            o.HB = u"H5"_s;
            o.IZBACISAIZVODA = 1;
        });
        animal("B1", "T0", [](Ovce &o) { o.SH_VLASNIKA = u"0002"_s; });
        animal("Z9", "ZZZZZZZ");
        session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    }

    struct Written
    {
        QString id;
        bool printer;
    };

    // Runs `kind` with the boxes ticked and answers the sheep whose sheets were made.
    QStringList run(SheetRun kind, const QStringList &ticked = {}, const QString &query = QString(),
                    const QString &from = QString(), const QString &to = QString(), const QString &stopAt = QString())
    {
        written.clear();
        SheetRunWindow window(kind, *session, query, nullptr,
                              [&](bool printer, common::StopRequest &stop, QString *path, QString *) {
                                  const QString id = session->record<Ovce>().ACS.trimmed();
                                  written.append({id, printer});
                                  *path = id;
                                  if (id == stopAt)
                                      stop.raise();   // cancelled on its progress window: not written
                                  return id != stopAt;
                              });
        for (QCheckBox *box : window.findChildren<QCheckBox *>())
            box->setChecked(ticked.contains(box->objectName()));
        if (!from.isEmpty())
            window.fromField()->setText(from);
        if (!to.isEmpty())
            window.toField()->setText(to);
        refused = !window.start();
        closed = window.result() == QDialog::Accepted;
        shown = window.findChild<QLabel *>(u"SAV_TET"_s)->text().trimmed();
        QStringList ids;
        for (const Written &w : written)
            ids << w.id;
        return ids;
    }
    static QStringList list(std::initializer_list<const char *> ids)
    {
        QStringList out;
        for (const char *id : ids)
            out << QString::fromLatin1(id);
        return out;
    }
    bool asked() const
    {
        for (const ui::MessageRequest &m : messages->messages())
            if (m.text == u"Zaustavi kreiranje maticnih listova?"_s && m.caption == u"KREIRAJ PDF"_s)
                return true;
        return false;
    }

    QList<Written> written;
    QString shown;   // SAV_TET when the run ended
    bool refused = false;
    bool closed = false;
};

TEST_P(RunsTest, TheOwnersFlockByRangeAndBoxes)
{
    const struct { QStringList ticked; const char *from, *to; QStringList ids; } cases[] = {
        {{}, "", "", list({"A1", "A2", "A5"})},
        {{u"SVE"_s}, "", "", list({"A1"})},
        {{u"SVE"_s, u"ZAHB_BROJEVE"_s}, "", "", {}},
        {{u"IDU_IZLUCENA"_s}, "", "", list({"A1", "A2", "A3", "A5"})},
        {{u"IDU_IZLUCENA"_s, u"SVE"_s}, "", "", list({"A1"})},
        {{u"IDU_IZLUCENA"_s, u"AUTOM"_s}, "", "", list({"A1"})},
        {{u"IDU_SILJEZE"_s}, "", "", list({"A1", "A2", "A4", "A5"})},
        {{u"ZAHB_BROJEVE"_s}, "", "", list({"A2"})},
        {{u"IDU_IZLUCENA"_s}, "T2", "T3", list({"A2", "A3"})},
        {{}, "T5", "T1", {}}};
    int n = 0;
    for (const auto &c : cases) {
        EXPECT_EQ(run(SheetRun::Owner, c.ticked, QString(), s(c.from), s(c.to)), c.ids) << n;
        EXPECT_TRUE(closed) << n++;
    }
}

TEST_P(RunsTest, TheWholeRegisterInTattooOrder)
{
    EXPECT_EQ(run(SheetRun::Register), list({"B1", "A1", "A2", "A5"}));
    EXPECT_EQ(run(SheetRun::Register, {}, QString(), QString(), u"ZZZZZZZ"_s), list({"B1", "A1", "A2", "A5", "Z9"}));
}

// The owner's run shows the sheep it takes, the whole register's every sheep it reads.
TEST_P(RunsTest, TheTattooShownDuringTheRun)
{
    EXPECT_EQ(run(SheetRun::Owner, {}, QString(), QString(), u"T4"_s), list({"A1", "A2"}));
    EXPECT_EQ(shown, u"T2"_s);
    EXPECT_EQ(run(SheetRun::Register, {}, QString(), QString(), u"T4"_s), list({"B1", "A1", "A2"}));
    EXPECT_EQ(shown, u"T4"_s);
}

TEST_P(RunsTest, TheListsQuery)
{
    const struct { const char *query; QStringList ids; bool refused; } cases[] = {
        {"", list({"A1", "A2", "A5"}), false},
        {"1", list({"A1", "A2", "A5"}), false},
        {"0", {}, false},
        {"OVC:POL = 'M'", list({"A2"}), false},
        {"OVC:TETOVIR", {}, false},
        {"OVC:NOSUCH = ((", {}, true}};
    for (const auto &c : cases) {
        EXPECT_EQ(run(SheetRun::Owner, {}, s(c.query)), c.ids) << c.query;
        EXPECT_EQ(refused, c.refused) << c.query;
    }
}

TEST_P(RunsTest, ASheetsCancelAsksNeGoesOnDaStops)
{
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(2);
    EXPECT_EQ(run(SheetRun::Owner, {}, QString(), QString(), QString(), u"A1"_s), list({"A1", "A2", "A5"}));
    EXPECT_TRUE(asked());
    messages->setAnswer(1);
    EXPECT_EQ(run(SheetRun::Register, {}, QString(), QString(), QString(), u"A1"_s), list({"B1", "A1"}));
}

TEST_P(RunsTest, EachWindowOwnsItsOutput)
{
    SheetRunWindow owner(SheetRun::Owner, *session, QString());
    owner.box(u"STAMPAC"_s)->setChecked(true);
    // Another window meanwhile: PDF files, and no printer box at all.
    run(SheetRun::Register);
    ASSERT_FALSE(written.isEmpty());
    for (const Written &w : written)
        EXPECT_FALSE(w.printer) << w.id.toStdString();
    EXPECT_EQ(SheetRunWindow(SheetRun::Register, *session, QString()).box(u"STAMPAC"_s), nullptr);
    run(SheetRun::Owner, {u"STAMPAC"_s});
    ASSERT_FALSE(written.isEmpty());
    for (const Written &w : written)
        EXPECT_TRUE(w.printer) << w.id.toStdString();
}

TEST_P(RunsTest, BothWindowsOpenWithTheExtractSwitchesAsLastLeft)
{
    const auto ticked = [](const SheetRunWindow &w) {
        QStringList on;
        for (const char *name : {"SVE", "AUTOM", "ZAHB_BROJEVE", "IDU_IZLUCENA", "IDU_SILJEZE"})
            if (w.box(QString::fromLatin1(name))->isChecked())
                on << QString::fromLatin1(name);
        return on;
    };
    {
        SheetRunWindow owner(SheetRun::Owner, *session, QString());
        EXPECT_EQ(owner.windowTitle(), u"Ispis matičnih listova u PDF formatu"_s);
        EXPECT_EQ(ticked(owner), QStringList());
        for (const char *name : {"SVE", "AUTOM", "ZAHB_BROJEVE", "IDU_IZLUCENA", "IDU_SILJEZE", "STAMPAC"})
            owner.box(QString::fromLatin1(name))->setChecked(true);
    }
    SheetRunWindow all(SheetRun::Register, *session, QString());
    EXPECT_EQ(all.windowTitle(), u"Ispis matičnih listova u PDF formatu"_s);
    EXPECT_EQ(ticked(all), list({"SVE", "AUTOM"}));
    all.box(u"SVE"_s)->setChecked(false);
    SheetRunWindow owner(SheetRun::Owner, *session, QString());
    EXPECT_EQ(ticked(owner), list({"AUTOM"}));
    EXPECT_FALSE(owner.box(u"STAMPAC"_s)->isChecked());
}

TEST_P(RunsTest, ARamOfASecondLayoutOfficeIsNotMade)
{
    ASSERT_TRUE(QDir().mkpath(core::DataRoot::mlistFolder(u"OVCE"_s)));
    animal("B2", "T00", [](Ovce &o) {
        o.SH_VLASNIKA = u"0002"_s;
        o.POL = u"M"_s;
    });
    SheetRunWindow window(SheetRun::Register, *session, QString());
    window.fromField()->setText(u"T00"_s);   // past the second layout's ewe B1, whose PDF output asks
    window.toField()->setText(u"T1"_s);
    ASSERT_TRUE(window.start());
    EXPECT_EQ(window.run().written(), 1);   // A1, of the first layout
    ASSERT_EQ(window.run().failures().size(), 1);
    EXPECT_EQ(window.run().failures()[0].path, u"B2"_s);
    EXPECT_EQ(window.run().failures()[0].error, u"The Procedure MlistOvnaBG2PDF has not been defined."_s);
    EXPECT_TRUE(window.run().summaryText().contains(u"B2"_s));
}

// Over an owner's flock the window hides "&OK" and "&Cancel" while it runs,
// over the whole register only "&OK"; a stop raised by a sheet still asks.
TEST_P(RunsTest, TheOwnersRunHidesItsCancelWhileItRuns)
{
    for (SheetRun kind : {SheetRun::Owner, SheetRun::Register}) {
        SCOPED_TRACE(kind == SheetRun::Owner ? "Ovce2PDF" : "OvceSve2PDF");
        std::optional<bool> okHidden, cancelHidden;
        SheetRunWindow *running = nullptr;
        SheetRunWindow window(kind, *session, QString(), nullptr,
                              [&](bool, common::StopRequest &stop, QString *path, QString *) {
                                  okHidden = running->okButton()->isHidden();
                                  cancelHidden = running->cancelButton()->isHidden();
                                  *path = session->record<Ovce>().ACS.trimmed();
                                  stop.raise();   // cancelled on its progress window: not written
                                  return false;
                              });
        running = &window;
        EXPECT_FALSE(window.cancelButton()->isHidden());
        messages.reset();   // the one recording now goes before the next begins
        messages = std::make_unique<ui::MessageRecorder>(1);
        ASSERT_TRUE(window.start());
        EXPECT_TRUE(asked());
        ASSERT_TRUE(okHidden && cancelHidden);
        EXPECT_TRUE(*okHidden);
        EXPECT_EQ(*cancelHidden, kind == SheetRun::Owner);
        // "Da" ended the run after the first sheet, which was cancelled: none made, none failed.
        EXPECT_EQ(window.run().written(), 0);
        EXPECT_TRUE(window.run().failures().isEmpty());
    }
}

// Second-layout ewes (owner 0002's office is "BG"): their PDF output asks for
// the target. Cancelled there, a sheet is left out with no question and the
// run goes on; a second one cancelled straight after asks, and after "Ne"
// the next one is left out unasked again. None counts as a failure.
TEST_P(RunsTest, ASecondLayoutEwesCancelledSheetIsLeftOutUnasked)
{
    ASSERT_TRUE(QDir().mkpath(core::DataRoot::mlistFolder(u"OVCE"_s)));
    for (const char *id : {"B3", "B4"})
        animal(id, id == std::string("B3") ? "T01" : "T02", [](Ovce &o) { o.SH_VLASNIKA = u"0002"_s; });
    int choices = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
            ++choices;
            chooser->reject();
        }
    });
    answer.start(20);
    const struct
    {
        const char *to;
        int choices;
        int questions;
    } cases[] = {{"T0", 1, 0}, {"T01", 2, 1}, {"T02", 3, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.to);
        choices = 0;
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(2);   // "Ne": go on
        SheetRunWindow window(SheetRun::Register, *session, QString());
        window.fromField()->setText(u"T0"_s);
        window.toField()->setText(QString::fromLatin1(c.to));
        ASSERT_TRUE(window.start());
        EXPECT_EQ(choices, c.choices);
        int questions = 0;
        for (const ui::MessageRequest &m : messages->messages())
            questions += m.text == u"Zaustavi kreiranje maticnih listova?"_s ? 1 : 0;
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(window.run().written(), 0);
        EXPECT_TRUE(window.run().failures().isEmpty());
        EXPECT_FALSE(window.run().stopped());
    }
    answer.stop();
}

INSTANTIATE_TEST_SUITE_P(Engines, RunsTest, HB_ENGINES);

} // namespace
