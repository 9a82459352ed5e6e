// Goveda's farm list file: every place's living animals in place, owner and
// identifier order, a ";" or a line break inside a value written as a blank,
// and a cancel that leaves no file.

#include "goveda/breeders/govedafarmlist.h"
#include "windowdriver.h"

#include "common/calvingregister/filenamedialog.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/codepage.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

// Runs each test once per engine in HB_ENGINES over one small register: two places, one owner, and
// three animals of which two belong in the file.
class GovedaFarmListTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it is
        // asked for here; without this the inserts would go on with a session that may not be
        // ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *place : {"00001", "00002"})
            datatest::insertRow<MESTA>(*session, [place](MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(place);
                m.NAZIV = u"Mesto "_s + QString::fromLatin1(place);
            });
        // The owner belongs to place 00002 but has animals in both places, so the file's order has
        // to follow the animal's own place. The ";" in the name would add a field if it were
        // written as it stands.
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Ana; Đokić"_s;
            v.SH_MESTA = u"00002"_s;
        });
        // B1 is inserted before A1, so the expected order, A1 of place 00001 and then B1 of 00002,
        // cannot come from the order of insertion. C1 has status "I" and must be left out.
        const struct { const char *id, *place, *status, *name; } animals[] = {
            {"B1", "00002", "", "Bela\nZvezda"}, {"A1", "00001", "", "Aja"}, {"C1", "00001", "I", "Culled"}};
        for (const auto &a : animals)
            datatest::insertRow<GRLA>(*session, [&a](GRLA &g) {
                g.IDG = QString::fromLatin1(a.id);
                g.TETOVIR_GR = g.IDG;
                g.SH_VLASNIKA = u"0001"_s;
                g.SH_MESTA = QString::fromLatin1(a.place);
                g.STATUS = QString::fromLatin1(a.status);
                g.IME_GRLA = QString::fromLatin1(a.name);
            });
    }
    QTemporaryDir dir;
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaFarmListTest, HB_ENGINES);

TEST_P(GovedaFarmListTest, EveryPlacesLivingAnimalsWithSafeValues)
{
    const QString path = QDir(dir.path()).filePath(u"farm.txt"_s);
    bool cancelled = false;
    ASSERT_TRUE(exportFarmList(*session, path, {}, &cancelled));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = core::decodeText(f.readAll(), core::CodePage::Cp1250);
    const QStringList lines = text.split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << qPrintable(text);
    // "Ana; Đokić" becomes "Ana  Đokić" with two blanks: the semicolon turns into one and the
    // blank after it stays.
    EXPECT_TRUE(lines[0].startsWith(u"0001;Ana  Đokić;A1;A1;;Aja;"_s)) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[1].contains(u";Bela Zvezda;"_s)) << qPrintable(lines[1]);
    // Fourteen separators on each line: a semicolon let through from the owner's name would make
    // it fifteen.
    for (const QString &l : lines)
        EXPECT_EQ(l.count(u';'), 14) << qPrintable(l);
    EXPECT_FALSE(text.contains(u"Culled"_s));
    EXPECT_FALSE(QFile::exists(path + u".part"_s));
}

// "EXPORT FARM LISTA" as the places list starts it: the file named in its
// window, written under "Process Promene" with "Processing Records" above the
// bar, and nothing said once it is written.
TEST_P(GovedaFarmListTest, TheExportRunsUnderItsProgressWindowAndSaysNothing)
{
    ui::ProcedureRegistry registry;
    Internal::registerFarmList(registry);
    const QString path = QDir(dir.path()).filePath(u"farm.txt"_s);
    QStringList shown;
    uitest::WindowEvents answer([&] {
        for (QWidget *top : uitest::visibleTopLevels()) {
            if (auto *dialog = qobject_cast<common::FileNameDialog *>(top)) {
                dialog->nameEntry()->setText(path);
                dialog->accept();
            }
            if (auto *run = qobject_cast<ui::ProcessWindow *>(top)) {
                const auto *line = run->findChild<QLabel *>(u"textLabel"_s);
                // Title and text are taken together, a hidden or missing label counting as empty
                // text, and each different pair is kept once. The single pair expected below
                // therefore also says that neither was seen to change during the run.
                const QString seen = run->windowTitle() + u" | "_s + (line && !line->isHidden() ? line->text() : QString());
                if (!shown.contains(seen))
                    shown << seen;
            }
        }
    });
    ui::MessageRecorder messages;
    ui::ProcedureCall caller;
    caller.name = u"BrowseMesta"_s;
    // The fixture still owns the session, so the shared pointer gets a deleter that does nothing;
    // the usual one would delete the session a second time.
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    EXPECT_EQ(registry.call(u"ExportFarmLista"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
    answer.stop();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(shown, QStringList{u"Process Promene | Processing Records"_s});
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_P(GovedaFarmListTest, ACancelLeavesNoFile)
{
    const QString path = QDir(dir.path()).filePath(u"farm.txt"_s);
    bool cancelled = false;
    // Returning false from the progress function asks for the cancel. The export still returns
    // true, because a cancel is no failure; the flag tells it from a finished run.
    ASSERT_TRUE(exportFarmList(*session, path, [](qint64, qint64) { return false; }, &cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
