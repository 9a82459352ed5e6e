// The licence lists and the list of sheep not shown as windows on each
// engine: their rows, their count, the print's state and the question asked;
// the owner's show runs that refuse to start without a working year.

#include "ovce/licensing/licensingprocedures.h"
#include "ovce/shows/showprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "progresswindows.h"
#include "windowdriver.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

class OvceLicensingWindows : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"GODINA"_s, u"2024"_s);
        ini = std::make_unique<ui::IniManager>(folder.filePath(u"Ovce.INI"_s));
        messages = std::make_unique<ui::MessageRecorder>(1);
        registerLicensingProcedures(registry);
        registerShowProcedures(registry);
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"V1"_s;
            v.IME = u"Vlasnik V1"_s;
        }));
    }
    void TearDown() override
    {
        uitest::settle();
        frame.reset();
        uitest::settle();
        messages.reset();
        ini.reset();
        state.reset();
        windows.reset();
        EngineTest::TearDown();
    }

    void sheep(const QString &tattoo, const QString &sex, qint32 validUntil, const QString &licence)
    {
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = u"RS-"_s + tattoo;
            o.TETOVIR = tattoo;
            o.SH_VLASNIKA = u"V1"_s;
            o.POL = sex;
            o.DATUM = core::dayNumber(2020, 1, 1);
            o.DATUMVAZENJAD = validUntil;
            o.BROJDOZVOLE = licence;
        }));
    }

    void callList(const QString &name, const std::function<void(ui::ListWindow &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = u"Frame"_s;
        caller.session = windows;
        caller.frame = frame.get();
        uitest::callAndAct<ui::WindowController>(
            name, [&](ui::WindowController &c) { act(*qobject_cast<ui::ListWindow *>(&c)); },
            [&] { return registry.call(name, ui::RequestCode::None, caller, frame.get()); });
    }

    static QStringList column(const ui::ListWindow &w, int c)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(c).trimmed();
        return out;
    }

    QTemporaryDir folder;
    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

TEST_P(OvceLicensingWindows, TheActiveRamsAreListedAndCounted)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    core::ClockOverride fixed(clock);
    const qint32 today = core::dayNumber(2024, 6, 1);
    sheep(u"A120"_s, u"M"_s, today + 100, u"D1"_s);
    sheep(u"0012B"_s, u"M"_s, today + 100, u"D2"_s);
    sheep(u"B7"_s, u"M"_s, today, u"D3"_s);    // valid until today: not active
    sheep(u"C9"_s, u"Ž"_s, today + 100, u"D4"_s);
    bool opened = false;
    callList(u"OvnoviAktivni"_s, [&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.window()->windowTitle(), u"SPISAK AKTIVNIH OVNOVA"_s);
        EXPECT_EQ(column(w, 0), (QStringList{u"0012B"_s, u"A120"_s}));
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"UK"_s)->text().trimmed(), u"2"_s);
        EXPECT_TRUE(w.button(u"print"_s)->isEnabled());
    });
    EXPECT_TRUE(opened) << messages->messages().value(0).text.toStdString();
}

TEST_P(OvceLicensingWindows, TheSheepNotShownAreListedByIdentifierUnderTheRuleChosen)
{
    sheep(u"T2"_s, u"M"_s, 0, QString());
    sheep(u"T1"_s, u"Ž"_s, 0, QString());
    session->record<VLASNICI>().SH_VLASNIKA = u"V1"_s;
    windows->record<VLASNICI>().SH_VLASNIKA = u"V1"_s;
    bool opened = false;
    callList(u"NijeNaSmotri"_s, [&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(column(w, 0), (QStringList{u"RS-T1"_s, u"RS-T2"_s}));
        EXPECT_EQ(column(w, 2), (QStringList{u"Ž"_s, u"M"_s}));
        EXPECT_TRUE(w.button(u"print"_s)->isEnabled());
        // "&UPIT" narrows the list and its count.
        ASSERT_NE(w.button(u"query"_s), nullptr);
        EXPECT_EQ(w.button(u"query"_s)->text(), u"&UPIT"_s);
        ASSERT_TRUE(w.setQuery(u"T1:ID = 'RS-T2'"_s));
        EXPECT_EQ(column(w, 0), QStringList{u"RS-T2"_s});
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"UK"_s)->text().trimmed(), u"1"_s);
    });
    ASSERT_TRUE(opened);
    ASSERT_FALSE(messages->messages().isEmpty());
    EXPECT_EQ(messages->messages().first().text, u"Spisak grla koja nisu bila na smotri?"_s);
    EXPECT_EQ(messages->messages().first().buttons, (QStringList{u"OOO"_s, u"ROO"_s}));
}

// The owners cannot be read when the list is filled: under either rule the
// user is told in Serbian that the list to come is empty or short and what to
// do, then the engine's code, the rule's mark and the engine's words; the
// list still opens, empty, its print disabled.
TEST_P(OvceLicensingWindows, TheSheepNotShownWhoseOwnersCannotBeReadAreToldBeforeTheirEmptyList)
{
    sheep(u"T1"_s, u"Ž"_s, 0, QString());
    windows->record<VLASNICI>().SH_VLASNIKA = u"V1"_s;
    ASSERT_TRUE(windows->access<VLASNICI>().open());   // held open: not made again when the window opens it
    ASSERT_TRUE(data::Statement(*windows, u"DROP TABLE {VLASNICI}"_s).exec());
    const struct
    {
        int answer;
        const char *mark;
    } rules[] = {{1, " #A "}, {2, " #B "}};   // OOO, ROO
    for (const auto &rule : rules) {
        SCOPED_TRACE(rule.mark);
        messages->setAnswer(rule.answer);
        const qsizetype before = messages->messages().size();
        bool opened = false;
        callList(u"NijeNaSmotri"_s, [&](ui::ListWindow &w) {
            opened = true;
            EXPECT_EQ(w.list()->rowCount(), 0);
            EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
        });
        EXPECT_TRUE(opened);
        const QStringList told = uitest::messageTexts(*messages).mid(before);
        ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
        EXPECT_TRUE(told[1].startsWith(u"Grla koja nisu bila na smotri nisu pročitana, pa je spisak koji sledi prazan "
                                       "ili nepotpun; podaci grla nisu menjani. Zatvorite spisak i otvorite ga ponovo; "
                                       "ako se greška ponovi, javite je podršci.\n"_s))
            << told[1].toStdString();
        // The code and the mark, then the engine's words ending in its code.
        const QRegularExpression marks(u"^\\d+"_s + QRegularExpression::escape(QString::fromLatin1(rule.mark))
                                       + u".+ # \\S+$"_s,
                                       QRegularExpression::DotMatchesEverythingOption);
        EXPECT_TRUE(marks.match(told[1].section(u'\n', 1)).hasMatch()) << told[1].toStdString();
    }
    windows->access<VLASNICI>().close();
}

// The text blocks of the two ram reports: listed by number ("RB", two digits)
// with the assessment's first 255 characters, and their form's number and
// four texts; a new block saved from the form stands in the list.
TEST_P(OvceLicensingWindows, TheTextBlocksAreListedByNumberAndKeptThroughTheirForm)
{
    ASSERT_TRUE(data::exec(*windows, u"INSERT INTO {PIZVEST} (RBI, TEKSTOCENA, TEKSTPREPORUKA, TEKSTOBRAZLOZ, TEKSTZDRAV) "
                                     u"VALUES (3, :long, 'P3', 'O3', 'Z3'), (1, 'Dobri uslovi', 'P1', 'O1', 'Z1')"_s,
                           {{u"long"_s, QString(300, u'x')}}));
    bool opened = false;
    callList(u"BrowsePIzvest"_s, [&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.window()->windowTitle(), u"PODACI ZA IZVESTAJE O ODABIRU I LICENCIRANJU OVNOVA"_s);
        EXPECT_EQ(uitest::listHeadings(w), (QStringList{u"RB"_s, u"Tekst ocena"_s}));
        EXPECT_EQ(column(w, 0), (QStringList{u"01"_s, u"03"_s}));
        EXPECT_EQ(column(w, 1), (QStringList{u"Dobri uslovi"_s, QString(255, u'x')}));
        ASSERT_EQ(w.declaration().orders.size(), 1);
        EXPECT_EQ(w.declaration().orders[0].tab, u"&1) RB"_s);
        EXPECT_EQ(w.declaration().form, u"UpdatePIZVEST"_s);
    });
    EXPECT_TRUE(opened) << messages->messages().value(0).text.toStdString();
    ui::ProcedureCall caller;
    caller.name = u"BrowsePIzvest"_s;
    caller.session = windows;
    caller.frame = frame.get();
    bool formed = false;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdatePIZVEST"_s,
        [&](ui::FormWindow &f) {
            formed = true;
            EXPECT_EQ(f.window()->windowTitle(), u"Record Will Be Added"_s);
            QStringList prompts;
            for (const ui::FormField *field : f.fields())
                prompts << field->prompt();
            EXPECT_EQ(prompts, (QStringList{u"RB:"_s, u"Zdravstveno"_s, u"Ocena"_s, u"Preporuka"_s, u"Obrazlozenje"_s}));
            f.field(PIZVEST::Field::RBI)->setEditValue(7);
            f.field(PIZVEST::Field::TEKSTOCENA)->setEditValue(u"Nova ocena"_s);
            EXPECT_TRUE(f.pressOk()) << messages->messages().value(0).text.toStdString();
        },
        [&] { return registry.call(u"UpdatePIZVEST"_s, ui::RequestCode::Insert, caller, frame.get()); });
    EXPECT_TRUE(formed);
    data::Statement read(*windows, u"SELECT RBI, TEKSTOCENA FROM {PIZVEST} WHERE RBI = 7"_s);
    ASSERT_TRUE(read.exec());
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(1).toString().trimmed(), u"Nova ocena"_s);
}

TEST_P(OvceLicensingWindows, AMissingTextBlockIsRefusedAndTheQueryIsUsedUp)
{
    sheep(u"T1"_s, u"M"_s, 0, QString());
    windows->record<Ovce>().ACS = u"RS-T1"_s;
    windows->record<PIZVEST>().RBI = 9;
    ui::ProcedureCall caller;
    caller.name = u"Frame"_s;
    caller.session = windows;
    caller.frame = frame.get();
    EXPECT_EQ(registry.call(u"IzvestajOdabir"_s, ui::RequestCode::None, caller, frame.get(),
                            {.query = u"OVC:POL = 'M'"_s}),
              ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages().first().text,
              u"Ne postoji tekst za izveštaj broj 9.\nUpišite ga u Matični podaci / „Podaci za izveštaje“ ili izaberite "
              u"broj teksta koji postoji."_s);
    EXPECT_TRUE(uitest::handedToNextCall(caller).query.isEmpty());
}

// The supplements of the owner's show list, the sheep not shown and the
// commission sheet work in the working year: while the settings hold none, or
// a mistyped one, each is refused with what the settings hold and where to
// write the year, and no window, dialog or print opens (never a run over the
// year 0).
TEST_P(OvceLicensingWindows, TheOwnersShowRunsRefuseToStartWithoutAWorkingYear)
{
    sheep(u"T1"_s, u"Ž"_s, 0, QString());
    windows->record<VLASNICI>().SH_VLASNIKA = u"V1"_s;
    ASSERT_TRUE(windows->access<VLASNICI>().open());
    ASSERT_TRUE(windows->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    const struct
    {
        const char *setting, *told;
    } settings[] = {
        {"", "Radna godina nije upisana.\nUpišite godinu sa četiri cifre (npr. 2025) "},
        {" 2O25", "Radna godina „2O25“ nije godina.\nUpišite godinu sa četiri cifre (npr. 2025) "},
    };
    // The supplement, the regional supplement, the sheep not shown, the sheet.
    const char *const runs[] = {"SmotraVD", "SmotraVDroo", "NijeNaSmotri", "ZapisnikV"};
    ui::ProcedureCall caller;
    caller.name = u"Frame"_s;
    caller.session = windows;
    caller.frame = frame.get();
    for (const auto &s : settings) {
        state->setSetting(u"GODINA"_s, QString::fromUtf8(s.setting));
        for (const char *run : runs) {
            SCOPED_TRACE(std::string(run) + " with GODINA \"" + s.setting + "\"");
            const qsizetype before = messages->messages().size();
            // Whatever would open is noted and closed, so a run that starts does not wait for a hand.
            QStringList opened;
            uitest::WindowEvents closer([&] {
                for (QWidget *top : uitest::visibleTopLevels()) {
                    for (ui::WindowController *w : top->findChildren<ui::WindowController *>()) {
                        if (w->isOpen()) {
                            opened << w->procedureName();
                            w->finish(ui::ResponseCode::Cancelled);
                        }
                    }
                    if (auto *dialog = qobject_cast<QDialog *>(top)) {
                        opened << QString::fromLatin1(dialog->metaObject()->className());
                        dialog->reject();
                    }
                }
            });
            EXPECT_EQ(registry.call(QString::fromLatin1(run), ui::RequestCode::None, caller, frame.get()),
                      ui::ResponseCode::Cancelled);
            closer.stop();
            uitest::settle();
            EXPECT_TRUE(opened.isEmpty()) << opened.join(u' ').toStdString();
            const QStringList told = uitest::messageTexts(*messages).mid(before);
            EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
            if (told.isEmpty())
                continue;
            EXPECT_TRUE(told.first().startsWith(QString::fromUtf8(s.told))) << told.first().toStdString();
            EXPECT_TRUE(told.first().endsWith(u"u File / „Postavke programa“ i pokrenite program ponovo."_s))
                << told.first().toStdString();
        }
    }
}

// The commission items cannot be read when a supplement fills its list: it
// says in Serbian that the list to come may be short and what to do, the
// code, the mark and the driver's text after; the list still goes to its
// print, as the user then decides.
TEST_P(OvceLicensingWindows, ASupplementWhoseItemsCannotBeReadSaysSoBeforeItsList)
{
    sheep(u"T1"_s, u"Ž"_s, 0, QString());
    windows->record<VLASNICI>().SH_VLASNIKA = u"V1"_s;
    ASSERT_TRUE(windows->access<VLASNICI>().open());
    ASSERT_TRUE(windows->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    ASSERT_TRUE(windows->access<KZAPO_NS>().open());
    windows->access<KZAPO_NS>().close();
    ASSERT_TRUE(data::Statement(*windows, u"DROP TABLE {KZAPO_NS}"_s).exec());
    ui::ProcedureCall caller;
    caller.name = u"OvceVlasnika"_s;
    caller.session = windows;
    caller.frame = frame.get();
    const qsizetype before = messages->messages().size();
    uitest::WindowEvents closer([&] {
        for (QWidget *top : uitest::visibleTopLevels())
            if (auto *dialog = qobject_cast<QDialog *>(top))
                dialog->reject();
    });
    (void)registry.call(u"SmotraVD"_s, ui::RequestCode::None, caller, frame.get());
    closer.stop();
    uitest::settle();
    const QStringList told = uitest::messageTexts(*messages).mid(before);
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told[0].startsWith(u"Dopuna smotre nije potpuna: grla koja nisu bila na smotri nisu pročitana"_s))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].section(u'\n', 1).contains(u" #A "_s)) << told[0].toStdString();
}

// The supplement is filled under "Executing query...", its bar going a step
// before the work list is made, one once it is open and one before its statement.
TEST_P(OvceLicensingWindows, TheSupplementFillsUnderItsBarOfThreeSteps)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"V1"_s;
    ASSERT_TRUE(windows->access<VLASNICI>().open());
    ASSERT_TRUE(windows->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    ui::ProcedureCall caller;
    caller.name = u"OvceVlasnika"_s;
    caller.session = windows;
    caller.frame = frame.get();
    uitest::ProgressWindows progress;
    // The output's choice is cancelled once the supplement is filled.
    uitest::WindowEvents closer([&] {
        for (QWidget *top : uitest::visibleTopLevels())
            if (auto *dialog = qobject_cast<QDialog *>(top); dialog && !qobject_cast<ui::ProcessWindow *>(top))
                dialog->reject();
    });
    (void)registry.call(u"SmotraVD"_s, ui::RequestCode::None, caller, frame.get());
    closer.stop();
    uitest::settle();
    ASSERT_FALSE(progress.closed.isEmpty());
    EXPECT_EQ(progress.closed.first().title, u"Executing query..."_s);
    EXPECT_EQ(progress.closed.first().progress, 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceLicensingWindows, HB_ENGINES);

} // namespace
