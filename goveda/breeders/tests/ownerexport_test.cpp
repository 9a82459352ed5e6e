// Goveda's owners export byte for byte: the active cattle owners by name in
// code page 1250 with CR LF, a line with a comma quoted, the contract date and
// the laboratory code through their pictures, the register's query; a cancel
// or a second run leaves no partial file.

#include "goveda/breeders/breederprocedures.h"
#include "goveda/breeders/govedaownerexport.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

// The four owners differ in what the export looks at: 0001 and 0002 are active and keep cattle,
// while 0003 and 0004 each fail one of the two conditions.
class GovedaOwnerExportTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"00001"_s;
            m.NAZIV = u"Čačak"_s;
        });
        owner(u"0001"_s, u"Žarić Ana"_s, 1, 0, u"00001"_s);
        owner(u"0002"_s, u"Bora, Petrović"_s, 1, 0, u"00009"_s);   // no such place
        owner(u"0003"_s, u"Ceca"_s, 1, 1, u"00001"_s);             // inactive
        owner(u"0004"_s, u"Dara"_s, 0, 0, u"00001"_s);             // keeps no cattle
    }
    void owner(const QString &code, const QString &name, int cattle, int inactive, const QString &place)
    {
        datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = name;
            v.GOVEDA = quint8(cattle);
            v.NEAKTIVAN = quint8(inactive);
            v.SH_MESTA = place;
            v.JMBG = u"0101970"_s;
            // Only 0001 has a date and a number, so the expected file shows both cases: a date of
            // 0 comes out as ten blanks, and the number is set right in six places, "  4711"
            // against "     0".
            v.DATUMUGOVORA = code == u"0001"_s ? core::dayNumber(2021, 3, 5) : 0;
            v.SHKVIRN = code == u"0001"_s ? 4711 : 0;
        });
    }
    // A file that cannot be opened gives an empty array, so the comparison fails instead of the
    // test stopping. Without QIODevice::Text the CR LF pairs reach the comparison unchanged.
    QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaOwnerExportTest, HB_ENGINES);

TEST_P(GovedaOwnerExportTest, WritesTheActiveCattleOwnersByName)
{
    EXPECT_EQ(ownerExportFileName(u"PSS Čačak  "_s), u"Grla_Vlasnici_PSS Čačak.txt"_s);
    EXPECT_FALSE(ownerExportFileName(u"A/B"_s).contains(u'/'));
    const QString path = QDir(dir.path()).filePath(u"out.txt"_s);
    bool cancelled = false;
    ASSERT_TRUE(exportOwners(*session, path, QString(), {}, &cancelled));
    const QString header = u"IME\tMESTO\tADRESA\tJMBG\tBPG\tPIB\tHID\tBANKA\tRACUN\tBR. UGOVORA\tDATUM UGOVORA\t"
                           "TELEFON\tTELEFON\tID_KVIRN\r\n"_s;
    // Bora comes first by name although Žarić was inserted first. The comma in the name puts the
    // quotes around the whole line, not the one field, and the unknown place 00009 leaves MESTO
    // empty without losing the owner.
    const QString expected = header
                             + u"\"Bora, Petrović\t\t\t0101970\t\t\t\t\t\t\t          \t\t\t     0\"\r\n"_s
                             + u"Žarić Ana\tČačak\t\t0101970\t\t\t\t\t\t\t05.03.2021\t\t\t  4711\r\n"_s;
    EXPECT_EQ(bytes(path), core::encodeText(expected, core::CodePage::Cp1250)) << bytes(path).constData();
    EXPECT_FALSE(QFile::exists(path + u".part"_s));
    // The register's query; a second run replaces the file.
    ASSERT_TRUE(exportOwners(*session, path, u"MES:NAZIV = 'Čačak'"_s, {}, &cancelled));
    // The query on the place's name drops 0002, whose place 00009 has no row, so only the header
    // and 0001's line remain.
    EXPECT_EQ(bytes(path), core::encodeText(header + u"Žarić Ana\tČačak\t\t0101970\t\t\t\t\t\t\t05.03.2021\t\t\t  4711\r\n"_s,
                                            core::CodePage::Cp1250));
}

TEST_P(GovedaOwnerExportTest, ACancelLeavesNoFile)
{
    const QString path = QDir(dir.path()).filePath(u"out.txt"_s);
    bool cancelled = false;
    // Here the progress function takes one int; false from it cancels, and the call still succeeds
    // with the flag set.
    ASSERT_TRUE(exportOwners(*session, path, QString(), [](int) { return false; }, &cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + u".part"_s));
}

// Started as the owner register starts it: its progress window with its own
// title and Cancel's tip, the file in the program's folder under the
// organisation's name, and the closing message naming it.
TEST_P(GovedaOwnerExportTest, RunsInItsProgressWindowAndNamesTheFile)
{
    ui::AppState state;
    // The blanks at the end of the name must not reach the file name, which is expected to end in
    // "PSS Morava.txt".
    state.setSetting(u"NAZIVFIRME"_s, u"PSS Morava  "_s);
    const QString folder = QDir::currentPath();
    // The procedure writes to the current directory, so the test moves it to its own temporary
    // folder. Nothing between here and the restoring call may leave the test early, or later tests
    // would run in a folder that is already deleted.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ui::ProcedureRegistry registry;
    registerBreedersProcedures(registry);
    QString title, tip, text;
    QTimer poll;
    poll.setInterval(0); // at the run's first pass of events, however quick the run is
    // The procedure call below returns only when its run is over, so the window has to be read
    // from a timer that fires while the run handles events. The first sight of a running window is
    // enough and stops the timer.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *run = qobject_cast<ui::ProcessWindow *>(top); run && run->isRunning()) {
                title = run->windowTitle();
                tip = run->findChild<QPushButton *>(u"cancelButton"_s)->toolTip();
                if (const auto *line = run->findChild<QLabel *>(u"textLabel"_s); line && !line->isHidden())
                    text = line->text();
                poll.stop();
            }
    });
    poll.start();
    ui::MessageRecorder recorder;
    ui::ProcedureCall caller;
    caller.name = u"BrowseVlasnici"_s;
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    const ui::ResponseCode response = registry.call(u"ExportVlasnici"_s, ui::RequestCode::None, caller, nullptr);
    // Looked up by its full path and kept in a variable, so that the current directory is put back
    // before the first check.
    const bool made = QFile::exists(QDir(dir.path()).filePath(u"Grla_Vlasnici_PSS Morava.txt"_s));
    QDir::setCurrent(folder);
    EXPECT_EQ(response, ui::ResponseCode::Completed);
    EXPECT_TRUE(made);
    EXPECT_EQ(title, u"Process Promene"_s);
    EXPECT_EQ(text, u"Processing Records"_s);
    EXPECT_EQ(tip, u"Cancel Process"_s);
    // A fatal check, because front() below needs a message to be there.
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages().front().text, u"Kreirana je datoteka Grla_Vlasnici_PSS Morava.txt"_s);
    EXPECT_EQ(recorder.messages().front().caption, QString());
}

} // namespace
