// The engines' shared list buttons on a highlighted row that cannot be read
// again: another workstation deleted the owner after the list read him, or
// his table is out of reach. Each button tells it as Change does (gone: the
// list is read again; unread: what to do, then the engine's words) and starts
// nothing on the row read before; over an empty list the buttons that work
// on no row still start their procedure.

#include "common/codelists/codelistprofile.h"
#include "common/finance/invoicewindows.h"
#include "common/owners/queryaction.h"

#include "common/smallherd/support/flockmilk.h"
#include "enginetest.h"
#include "tableaway.h"
#include "windowdriver.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/VLASNICI.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace {

using smallherd::VLASNICI;

const QString kStarted = u"HighlightedRowStarted"_s;
const QString kOwners = u"HighlightedRowOwners"_s;

class HighlightedRowButtons : public datatest::DatabaseTest
{
protected:
    HighlightedRowButtons() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        smallherd::testing::addOwners(*session, {{u"001"_s, u"Ilić Jovan"_s}, {u"002"_s, u"Rakić Ana"_s},
                                                 {u"003"_s, u"Petrović Ana"_s}});
    }

    // The owners' list with the shared buttons: a print with the list's query,
    // an owner button that needs no row, a code list's work button and the
    // invoices' posting (which numbers the invoice it posts in `numbered`).
    ui::ListDeclaration owners()
    {
        ui::ListDeclaration d;
        d.title = u"VLASNICI"_s;
        d.table<VLASNICI>();
        d.order(u"&1) Šifra"_s, VLASNICI::Key::PO_SHVLASNIKA);
        d.column(u"Šifra"_s, VLASNICI::Field::SH_VLASNIKA, u"@s5"_s);
        d.column(u"Ime"_s, VLASNICI::Field::NAZIV, u"@s40"_s);
        d.action(common::startWithListQuery(u"&ISPIS"_s, kStarted)).name = u"print"_s;
        d.action(common::ownerButton({.name = "help", .text = "!", .procedure = "HighlightedRowStarted", .needsRows = false}));
        ui::ListAction &work = d.action(u"RAD"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
            common::callOnCurrent(list, kStarted, true);
        });
        work.name = u"work"_s;
        work.needsRows = false;
        d.action(u"KNJIŽENJE"_s, [this](ui::ListWindow &list, const data::FilterExpression &) {
             common::Internal::togglePosting(list, finance, [this](data::Session &) {
                 ++numbered;
                 return qint32(1);
             });
         }).name = u"posting"_s;
        return d;
    }

    // Opens the owners' list on the test's databases and acts on it.
    void open(const std::function<void(ui::ListWindow &)> &act)
    {
        ui::ErrorManager errors;
        ui::AppState state;
        ui::IniManager ini(folder.filePath(u"Ovce.INI"_s));
        std::shared_ptr<data::Session> shared(newSession().release());
        ASSERT_TRUE(shared->connect());
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        const ui::ListDeclaration declaration = owners();
        registry.add(kOwners, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [declaration](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, declaration); });
        registry.add(kStarted, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [this](const ui::ProcedureCall &) {
            ++started;
            return ui::ResponseCode::Completed;
        });
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = shared;
        uitest::callAndAct<ui::ListWindow>(kOwners, act, [&] {
            return registry.call(kOwners, ui::RequestCode::None, caller, nullptr);
        });
        registry.remove(kStarted);
        registry.remove(kOwners);
    }

    static QStringList codes(const ui::RecordListView &list)
    {
        QStringList c;
        for (int r = 0; r < list.rowCount(); ++r)
            c << list.row(r)->texts.value(0);
        return c;
    }

    common::FinanceProfile finance;
    ui::MessageRecorder messages;
    int started = 0;
    int numbered = 0;
};

INSTANTIATE_TEST_SUITE_P(Engines, HighlightedRowButtons, HB_ENGINES);

TEST_P(HighlightedRowButtons, ARowThatCannotBeReadAgainIsToldAndNothingStarts)
{
    const QString gone = u"Izabrani zapis više ne postoji: u međuvremenu ga je obrisao drugi korisnik. Spisak je osvežen."_s;
    const QString unread =
        u"Izabrani zapis nije pročitan. Pokušajte ponovo; ako se greška ponovi, javite je administratoru.\n\n"_s;
    for (const char *button : {"print", "help", "work", "posting"}) {
        for (const bool deletedElsewhere : {true, false}) {
            SCOPED_TRACE(std::string(button) + (deletedElsewhere ? ", deleted by another station" : ", table out of reach"));
            started = numbered = 0;
            const qsizetype told = messages.messages().size();
            QStringList listed;
            open([&](ui::ListWindow &list) {
                list.list()->setCurrentIndex(1);
                if (deletedElsewhere) {
                    exec(u"DELETE FROM {VLASNICI} WHERE SH_VLASNIKA = :v"_s, {{u"v"_s, u"002"_s}});
                    list.runAction(QString::fromLatin1(button));
                    listed = codes(*list.list());
                } else {
                    datatest::TableAway away(*list.session(), VLASNICI::def());
                    list.runAction(QString::fromLatin1(button));
                }
            });
            EXPECT_EQ(started, 0);
            EXPECT_EQ(numbered, 0);
            ASSERT_GT(messages.messages().size(), told);
            const ui::MessageRequest &m = messages.messages().at(told);
            EXPECT_EQ(m.caption, u"Zapis nije pročitan"_s);
            if (deletedElsewhere) {
                EXPECT_EQ(messages.messages().size(), told + 1);
                EXPECT_EQ(m.text, gone);
                EXPECT_EQ(listed, (QStringList{u"001"_s, u"003"_s}));
                exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, NAZIV) VALUES (:v, :n)"_s,
                     {{u"v"_s, u"002"_s}, {u"n"_s, u"Rakić Ana"_s}});
            } else {
                ASSERT_TRUE(m.text.startsWith(unread)) << m.text.toStdString();
                EXPECT_FALSE(m.text.mid(unread.size()).trimmed().isEmpty()) << m.text.toStdString();
            }
        }
    }
}

// A print or a button that works on no row starts over an empty list, as it did.
TEST_P(HighlightedRowButtons, ButtonsThatNeedNoRowStillStartOverAnEmptyList)
{
    exec(u"DELETE FROM {VLASNICI}"_s);
    for (const char *button : {"help", "work"}) {
        SCOPED_TRACE(button);
        started = 0;
        const qsizetype told = messages.messages().size();
        open([&](ui::ListWindow &list) { list.runAction(QString::fromLatin1(button)); });
        EXPECT_EQ(started, 1);
        EXPECT_EQ(messages.messages().size(), told);
    }
}

} // namespace
