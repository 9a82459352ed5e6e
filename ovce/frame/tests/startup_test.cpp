// Ovce's start on the embedded database: a first start on an empty data
// folder, the registration with the main organisation, the view mark of the
// title, the settings rows, the version check at start and on demand, the day
// shift, the schema step at opening and the keys that show hidden entries.

#include "ovce/frame/ovcemenu.h"
#include "ovce/frame/ovceprocedures.h"
#include "ovce/frame/ovceprofile.h"
#include "ovce/frame/ovceschemasteps.h"
#include "ovce/frame/ovceshellrecords.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/CHKVER.h"
#include "ovce_dict/tables/GOOLOG.h"
#include "ovce_dict/tables/LVER.h"
#include "ovce_dict/tables/OOOSIFRE.h"
#include "ovce_dict/tables/Paramet.h"

#include "families/flock/tests/frame/flockstartfixture.h"
#include "families/flock/frame/registration.h"
#include "common/frame/versioncheck.h"
#include "common/frame/versionstore.h"

#include "platform/core/dataroot.h"
#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>

namespace {

const QString kVersion = QStringLiteral("2.0.1");
const QString kProgramCode = QStringLiteral("ovcesql");

struct StartTraits
{
    HERDBOOK_FLOCK_START_PARTS(ovce);
    // Row 2 of the registration file counts from 1 to 9998.
    static constexpr flockframetest::RegistrationCase registrationCases[] = {
        {.number = 0, .registered = false}, {.number = 1, .registered = true}, {.number = 9998, .registered = true},
        {.number = 9999, .registered = false}, {.number = -4, .registered = false}};
    static inline const QString organisation = QStringLiteral("OVČARI SOMBOR");
    static inline const QString titlePrefix = QStringLiteral("OVCE 2.0.1 - ");
    static constexpr const char *helpItem = ovce::menus::kHelpOvce;
    static constexpr flockframetest::HiddenItem hiddenItems[] = {{.item = ovce::kLinkWithCorrectionItem, .key = Qt::Key_S}};
    static constexpr const char *firstStartLog = "1|ovce|2.0.1|2026-12-17 09:05:31";
    static constexpr int schemaVersion = 1;
    static constexpr const char *viewBox = "DOZVOLI_O";
};

class OvceStart : public flockframetest::StartFixture<StartTraits>
{
protected:
    void prepareStart() override { setVersionSettings(kVersion, kProgramCode, QStringLiteral("3")); }

    // Writes the installation's version settings (an empty one is left out).
    static void setVersionSettings(const QString &version, const QString &code, const QString &row)
    {
        core::IniFile ini(core::DataRoot::installationSettingsPath(), core::CodePage::Utf8);
        ini.load();
        const QString section = QString::fromLatin1(ovce::installation::kSection);
        const std::pair<const char *, QString> values[] = {{ovce::installation::kVersion, version},
                                                           {ovce::installation::kProgramCode, code},
                                                           {ovce::installation::kCheckRow, row}};
        for (const auto &[key, value] : values) {
            if (!value.isEmpty())
                ini.setValue(section, QString::fromLatin1(key), value);
        }
        ASSERT_TRUE(ini.save());
    }

    // The sheep's MLIST folder only and the XML folder; no registration is
    // kept; row 27's caption is kept without its trailing blank.
    void firstStartMakesItsOwn() override
    {
        EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(QStringLiteral("OVCE"))).exists());
        EXPECT_FALSE(QDir(core::DataRoot::mlistFolder(QStringLiteral("KRAVE"))).exists());
        EXPECT_TRUE(QDir(core::DataRoot::xml()).exists());
        EXPECT_EQ(state->setting(QStringLiteral("IDOOO")), QStringLiteral("0"));
        EXPECT_EQ(shell.settingRows()[26], (std::pair{27, QStringLiteral("Smotra br.")}));
    }

    void addCentralRow(const QString &registrationNumber, int allowed)
    {
        StartFixture::addCentralRow(registrationNumber,
                                    [&](ovce::OOOSIFRE &r) { r.DOZVOLI_O = quint8(allowed); });
    }

    int centralSwitch(const QString &registrationNumber)
    {
        return centralRow(registrationNumber, [](const ovce::OOOSIFRE &r) { return int(r.DOZVOLI_O); });
    }
};

FLOCK_START_TESTS(OvceStart)

// The view mark follows the central switch; DozvoliUvid stores 1 for a
// ticked box and 0 for a clear one, and the next start's title says so.
// Without the central row the write fails and is told.
// The organisation's database damaged in the middle of its file: the frame
// opens, the damage is told naming the file, and no write reaches it.
TEST_F(OvceStart, DamagedOrganisationDatabaseIsToldAndKeptFromWrites)
{
    expectDamagedOrganisationDatabaseToldAndKeptFromWrites([this] { return start(); }, [this] { return main && main->frame(); });
}

TEST_F(OvceStart, ViewMarkAndItsSwitch)
{
    setVersionSettings(kVersion, kProgramCode, QStringLiteral("3"));
    shell.registerWith(812, QStringLiteral("PSS Sombor"));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    shell.setSetting(1, QStringLiteral("0812"));
    viewMarkFollowsItsSwitch({
        .session = [this] { return std::shared_ptr<data::Session>(shell.session()); },
        .addCentralRow = [this] { addCentralRow(QStringLiteral("0812"), 0); },
        .expectStored = [this](int allowed) { EXPECT_EQ(centralSwitch(QStringLiteral("0812")), allowed); },
    });
}

// A newer version listed for the program's code: its notes, the question, a
// request row and the updater; the start then ends. The day is kept in the
// check file's row the installation names, so the next start asks nothing.
TEST_F(OvceStart, NewerVersionAtTheStart)
{
    setVersionSettings(kVersion, kProgramCode, QStringLiteral("3"));
    // The version database lists only the next version.
    {
        ASSERT_TRUE(QDir().mkpath(common::dataFolder()));
        common::Profile later = ovce::profile();
        later.version = QStringLiteral("2.0.2");
        common::setProfile(later);
        core::InstallationSettings installation;
        installation.load();
        ASSERT_TRUE(common::registerCurrentVersion(installation, common::dataFolder()));
    }
    bool notesShown = false;
    onWindow(QStringLiteral("PokaziVer"), [&notesShown](QWidget *w) {
        notesShown = true;
        w->close();
    });
    messages.setAnswer(1);
    EXPECT_EQ(start(), common::Main::Outcome::Halted);
    EXPECT_TRUE(notesShown);
    EXPECT_EQ(shown(common::kUpdateQuestion).size(), 1);
    EXPECT_EQ(updaterRuns, 1);
    EXPECT_EQ(shell.updateRequests(), QStringList{QStringLiteral("marko-PC7-|ovcesql|2.0.1")});

    data::ConnectionSettings local;
    local.dataFolder = common::dataFolder();
    data::Session session(ovce::dictionary(), local);
    data::TableAccess &file = session.access<ovce::CHKVER>();
    ASSERT_TRUE(file.open());
    session.record<ovce::CHKVER>().REDBR = 3;
    ASSERT_TRUE(file.fetch(ovce::CHKVER::Key::PO_RB));
    EXPECT_EQ(session.record<ovce::CHKVER>().DATUMPROVERE, state->today());
    file.close();

    messages.setAnswer(2);
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(shown(common::kUpdateQuestion).size(), 1);
    EXPECT_EQ(updaterRuns, 1);
}

// A fresh installation names no version settings: the program checks its own
// version under its own code and check file row, lists them in the version
// database it makes, and asks nothing before the frame opens.
TEST_F(OvceStart, AFreshInstallationChecksItsOwnVersion)
{
    ASSERT_FALSE(QFileInfo::exists(core::DataRoot::installationSettingsPath()));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(messageTexts(), QStringList{u8(flock::kRegisterMessage)});
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("OVCE %1 - ").arg(QLatin1String(ovce::kVersion)));

    data::Session session(ovce::dictionary(), shell.versions());
    data::TableAccess &listed = session.access<ovce::LVER>();
    ASSERT_TRUE(listed.open());
    ASSERT_TRUE(listed.first(ovce::LVER::Key::PO_PROGRAMU));
    EXPECT_EQ(session.record<ovce::LVER>().SH_PROG.trimmed(), QLatin1String(ovce::kProgramCode));
    EXPECT_EQ(session.record<ovce::LVER>().VERZIJA.trimmed(), QLatin1String(ovce::kVersion));
    EXPECT_FALSE(listed.next());
    listed.close();

    // The day's check is kept in the program's own row of the check file.
    data::ConnectionSettings local;
    local.dataFolder = common::dataFolder();
    data::Session files(ovce::dictionary(), local);
    data::TableAccess &file = files.access<ovce::CHKVER>();
    ASSERT_TRUE(file.open());
    files.record<ovce::CHKVER>().REDBR = ovce::kCheckRow;
    EXPECT_TRUE(file.fetch(ovce::CHKVER::Key::PO_RB));
    file.close();

    // The menu's check finds the version current, opens its notes window
    // although the listed row holds no notes, and offers the download anyway.
    bool notesShown = false;
    onWindow(QStringLiteral("PokaziVer"), [&notesShown](QWidget *w) {
        notesShown = true;
        w->close();
    });
    messages.setAnswer(2);
    ui::ProcedureCall call;
    registry.call(QStringLiteral("ProveraVerzije"), ui::RequestCode::None, call, main->frame());
    EXPECT_TRUE(notesShown);
    EXPECT_TRUE(messageTexts().filter(u8(common::kCannotCheck)).isEmpty());
    EXPECT_EQ(shown(common::kUpdateQuestion).size(), 1);
    EXPECT_EQ(updaterRuns, 0);
}

// A version setting left empty, or a row outside 1-255, is the program's own.
TEST_F(OvceStart, AVersionSettingNotNamedIsTheProgramsOwn)
{
    const struct
    {
        const char *version;
        const char *code;
        const char *row;
        const char *wanted;   // program|version|row
    } cases[] = {{"", "", "", "ovcesql|4.2.40|7"},
                 {"2.0.1", "", "3", "ovcesql|2.0.1|3"},
                 {"", "ovce2", "3", "ovce2|4.2.40|3"},
                 {"2.0.1", "ovce2", "0", "ovce2|2.0.1|7"},
                 {"2.0.1", "ovce2", "256", "ovce2|2.0.1|7"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.version) + "|" + c.code + "|" + c.row);
        {
            core::IniFile ini(core::DataRoot::installationSettingsPath(), core::CodePage::Utf8);
            ini.load();
            ini.removeSection(QString::fromLatin1(ovce::installation::kSection));
            ASSERT_TRUE(ini.save());
        }
        setVersionSettings(QString::fromLatin1(c.version), QString::fromLatin1(c.code), QString::fromLatin1(c.row));
        const common::Profile p = ovce::profile();
        data::ConnectionSettings local;
        local.dataFolder = scratch.filePath(QString::number(qHash(QByteArray(c.wanted))));
        ASSERT_TRUE(QDir().mkpath(local.dataFolder));
        std::unique_ptr<common::VersionCheckFile> file = p.tables.checkFile(local);
        ASSERT_TRUE(file->lastOffered().has_value());
        data::Session session(ovce::dictionary(), local);
        data::TableAccess &rows = session.access<ovce::CHKVER>();
        ASSERT_TRUE(rows.open());
        ASSERT_TRUE(rows.first(ovce::CHKVER::Key::PO_RB));
        EXPECT_EQ(QStringList({p.programCode, p.version, QString::number(session.record<ovce::CHKVER>().REDBR)})
                      .join(u'|'),
                  QLatin1String(c.wanted));
        rows.close();
    }
}

// The schema step at opening; the conversion window finds nothing left for
// whatever version is typed.
TEST_F(OvceStart, SchemaStepAtOpeningAndTheConversionWindow)
{
    schemaStepsAtOpeningAndTheConversionWindow(
        [](QLineEdit *version) { version->setText(QStringLiteral("4.2.40")); });
}

// Esc closes File / "Errorcode 47", opened from the menu, as Cancel does: no
// step is run.
TEST_F(OvceStart, EscClosesTheConversionWindowAsCancel)
{
    setVersionSettings(kVersion, kProgramCode, QStringLiteral("3"));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    ui::Frame *frame = main->frame();
    activate(frame);
    const qsizetype before = messages.messages().size();
    frame->startProcedure(QStringLiteral("ZZZErrorcode47"));
    QApplication::processEvents();
    QPointer<QWidget> window = frame->findChild<QWidget *>(QStringLiteral("ZZZErrorcode47Window"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->isVisible());
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
    QTest::keyClick(focus, Qt::Key_Escape);
    QApplication::processEvents();
    const bool closed = !window || !window->isVisible();
    if (!closed)
        window->close();
    EXPECT_TRUE(closed);
    EXPECT_EQ(messages.messages().size(), before);
}

} // namespace
