// Goveda's official forms as text over their drawings: the land-lease request
// and the herd-check note, the subsidy requests with three holdings and the
// year, the priced row (37 x 25,000.00), the suckler request's one address
// line; the suckler cows' list with the list's query; the dispatchers by the
// owner list's "Dojilje" box and "PODSTICAJ" by "Tip obrasca".

#include "windowdriver.h"
#include "programprocedures.h"

#include "goveda/breeders/breederprocedures.h"
#include "goveda/breeders/subsidies.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/IZVSTAV.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/frame/workingyear.h"

#include "platform/report/pdfreportwriter.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "reportgolden.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using OF = common::OfficialForm;

// Prints the forms for the owner set in the session's VLASNICI record. The rows are chosen so that
// the owner's values, the order of the holdings and each condition of the suckler list can be
// checked on the text; the firm's name and the working year come from the settings in state.
class GovedaSubsidiesTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"00001"_s;
            m.NAZIV = u"Preljina"_s;
            m.OPSTINA = u"Čačak"_s;
        });
        for (const char *code : {"0001", "0002"})
            datatest::insertRow<VLASNICI>(*session, [code](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = u"Petrović Ana "_s + QString::fromLatin1(code);
                v.SH_MESTA = u"00001"_s;
                v.ADRESA = u"Glavna 1"_s;
                // Shorter than the forms' fields: the land request prints 123 as 13 digits,
                // 0000000000123, and 45 as 12, 000000000045.
                v.JMBG = u"123"_s;
                v.BPG = u"45"_s;
                v.HID = u"RS111"_s;
                v.TELEFON1 = u"064111"_s;
            });
        // Five holdings out of order: the subsidy request prints the first three in order, RS1,
        // RS2 and RS3, so RS4 and RS5 must stay out. RS111 above is the owner's own holding, kept
        // in VLASNICI.
        for (const char *hid : {"RS5", "RS1", "RS4", "RS2", "RS3"})
            datatest::insertRow<HIDOVI>(*session, [hid](HIDOVI &h) {
                h.SH_VLASNIKA = u"0001"_s;
                h.HID = QString::fromLatin1(hid);
            });
        // Only A1 and A2 belong on the suckler list. The others each miss one condition: A3 is
        // male, A4 a heifer, A5 has status "I", A6 and A7 are of another kind. A2 stands before A1
        // so that the list's order cannot come from insertion.
        const struct { const char *id, *cs4, *kind, *sex; int heifer; const char *status; } animals[] = {
            {"A2", "0002", "Dojilje", "Ž", 0, ""},  {"A1", "0001", "Dojilje", "Ž", 0, ""},
            {"A3", "0003", "Dojilje", "M", 0, ""},  {"A4", "0004", "Dojilje", "Ž", 1, ""},
            {"A5", "0005", "Dojilje", "Ž", 0, "I"}, {"A6", "0006", "Tovne", "Ž", 0, ""},
            {"A7", "0007", "Autohtone", "Ž", 0, ""}};
        for (const auto &a : animals)
            datatest::insertRow<GRLA>(*session, [&a](GRLA &g) {
                g.IDG = QString::fromLatin1(a.id);
                g.TETOVIR_GR = g.IDG;
                g.CS4 = QString::fromLatin1(a.cs4);
                g.SH_VLASNIKA = u"0001"_s;
                g.RASA = u"Angus"_s;
                g.VRSTA = QString::fromLatin1(a.kind);
                g.POL = QString::fromUtf8(a.sex);
                g.JUNICA = quint8(a.heifer);
                g.STATUS = QString::fromLatin1(a.status);
                g.BRPASOSA = u"P"_s + g.IDG;
            });
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Čačak"_s);
        state->setSetting(u"GODINA"_s, u"2024"_s);
        // Only the key is set. The reports take the owner from this record, so it chooses whom the
        // forms are for; a test that wants another owner changes it in the session before
        // printing.
        session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    }

    QString text(report::ViewReport &print)
    {
        report::TextRenderer text;
        EXPECT_EQ(print.runTo(text), report::ReportOutcome::Completed);
        return text.text();
    }
    // Builds the report anew on each call, so a changed setting, owner or calculation shows in the
    // next text.
    QString form(OF which, const common::SubsidyCalculation &calculation = {})
    {
        auto print = officialFormReport(*session, which, calculation);
        return text(*print);
    }

    std::unique_ptr<ui::AppState> state;
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaSubsidiesTest, HB_ENGINES);

TEST_P(GovedaSubsidiesTest, FormsOverTheirDrawings)
{
    QString t = form(OF::LandRequest);
    EXPECT_TRUE(t.contains(u"[drawing zahtevzem"_s)) << qPrintable(t);
    // The object is the owner's own holding, not the holdings of the register.
    for (const char *want : {"OOO Čačak", "Petrović Ana 0001", "0000000000123", "000000000045", "GOVEDA", "Čačak/Preljina",
                             "RS111", "064111"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(want))) << want << "\n" << qPrintable(t);
    EXPECT_FALSE(t.contains(u"RS2"_s)) << qPrintable(t);
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/land_request.txt"));
    t = form(OF::Coordination);
    EXPECT_TRUE(t.contains(u"[drawing koogoveda"_s));
    EXPECT_TRUE(t.contains(u"Glavna 1"_s));
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/coordination.txt"));
    t = form(OF::Subsidy);
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/subsidy.txt"));
    EXPECT_TRUE(t.contains(u"[drawing Podsticaj2023"_s));
    EXPECT_EQ(t.count(u"2024"_s), 2);
    EXPECT_TRUE(t.contains(u"Čačak, Preljina"_s)) << qPrintable(t);
    EXPECT_TRUE(t.contains(u"| RS1 | RS2 | RS3"_s));
    EXPECT_FALSE(t.contains(u"RS4"_s));
    // The suckler request: municipality, place and street on one line.
    t = form(OF::SucklerSubsidy);
    EXPECT_TRUE(t.contains(u"[drawing podsticaj2015d"_s));
    EXPECT_TRUE(t.contains(u"Čačak, Preljina, Glavna 1"_s)) << qPrintable(t);
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/subsidy_sucklers.txt"));
    // No working year: blank on the quality animals' request, 0000 on the suckler one.
    state->setSetting(u"GODINA"_s, QString());
    // Matches 0000 only as a whole cell, between separators or at a line's ends; the padded
    // 0000000000123 is not counted. MultilineOption makes ^ and $ hold for each line of the text.
    const QRegularExpression year(u"(^|\\| )0000( \\||$)"_s, QRegularExpression::MultilineOption);
    EXPECT_EQ(form(OF::Subsidy).count(year), 0);
    EXPECT_EQ(form(OF::SucklerSubsidy).count(year), 2) << qPrintable(form(OF::SucklerSubsidy));
}

// The request for quality breeding animals is a Serbian Cyrillic form: its own
// texts read in Cyrillic letters in the PDF file, the owner's values as they
// are; the suckler cows' request keeps its Latin texts.
TEST_P(GovedaSubsidiesTest, TheQualityAnimalsRequestIsCyrillic)
{
    if (!report::testing::toolAvailable(u"pdftotext"_s))
        GTEST_SKIP() << "pdftotext is not installed (poppler-utils): the PDF file's text was not read";
    // The absent words are the Latin spelling of the form's own texts, or for the suckler request
    // the Cyrillic one. The owner's name and "GOVEDA - tovna" are expected in Latin letters on the
    // Cyrillic forms.
    const struct { OF form; QStringList present, absent; } cases[] = {
        {OF::Subsidy, {u"ОСНОВНИ ПОДАЦИ"_s, u"ОБРАЧУН ПОДСТИЦАЈА"_s, u"ИЗЈАВА"_s, u"Подносилац захтева"_s,
                       u"Petrović Ana 0001"_s},
         {u"OSNOVNI PODACI"_s, u"IZJAVA"_s, u"Podnosilac zahteva"_s}},
        {OF::SubsidyCalculated, {u"ОСНОВНИ ПОДАЦИ"_s, u"Врста грла"_s, u"GOVEDA - tovna"_s}, {u"Vrsta grla"_s}},
        {OF::SucklerSubsidy, {u"OSNOVNI PODACI"_s, u"krave dojilje"_s}, {u"ОСНОВНИ ПОДАЦИ"_s}},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        auto print = officialFormReport(*session, c.form, {.animals = 3, .amount = core::Decimal::fromUnits(100, 0)});
        SCOPED_TRACE(print->definition().name.toStdString());
        report::PdfReportWriter writer;
        writer.setFileName(dir.filePath(print->definition().name + u".pdf"_s));
        ASSERT_EQ(print->runTo(writer), report::ReportOutcome::Completed);
        // The "-" sends pdftotext's result to standard output. simplified() turns line breaks and
        // runs of blanks into single blanks, so a phrase is found even where the page breaks it
        // over two lines.
        const QString text = report::testing::runTool(u"pdftotext"_s, {writer.fileName(), u"-"_s}).simplified();
        for (const QString &word : c.present)
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();
        for (const QString &word : c.absent)
            EXPECT_FALSE(text.contains(word)) << word.toStdString();
    }
}

// A place without a municipality and an owner without a street: the forms'
// place lines show what there is, without a lone comma or slash.
TEST_P(GovedaSubsidiesTest, APartMissingLeavesNoLoneSeparator)
{
    // OPSTINA is left out here and ADRESA on the owner below, so the place's name is the one part
    // of the address left.
    datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"00002"_s;
        m.NAZIV = u"Zlakusa"_s;
    });
    datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
        v.SH_VLASNIKA = u"0003"_s;
        v.IME = u"Jović Mira"_s;
        v.SH_MESTA = u"00002"_s;
    });
    session->record<VLASNICI>().SH_VLASNIKA = u"0003"_s;
    for (const OF which : {OF::LandRequest, OF::Subsidy, OF::SucklerSubsidy}) {
        const QString t = form(which);
        // The name has to begin its cell right after "| " and also end it, either as the last cell
        // of the line or before another one.
        EXPECT_TRUE(t.contains(u"| Zlakusa\n"_s) || t.contains(u"| Zlakusa |"_s)) << qPrintable(t);
        for (const QString &lone : {u"/Zlakusa"_s, u", Zlakusa"_s, u"Zlakusa,"_s, u"Zlakusa/"_s})
            EXPECT_FALSE(t.contains(lone)) << lone.toStdString() << "\n" << qPrintable(t);
    }
}

TEST_P(GovedaSubsidiesTest, PricedRowsMultiplyTheAnimalsByThePrice)
{
    common::SubsidyCalculation calc;
    // Only the number is set, so the price printed is the one used when no amount is given: 37 x
    // 25,000.00 = 925,000.00.
    calc.animals = 37;
    QString t = form(OF::SubsidyCalculated, calc);
    EXPECT_TRUE(t.contains(u"1. | GOVEDA - tovna | 37 | 25,000.00 | 925,000.00"_s)) << qPrintable(t);
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/subsidy_priced.txt"));
    t = form(OF::SucklerSubsidyCalculated, calc);
    EXPECT_TRUE(t.contains(u"37 | 25,000.00 | 925,000.00"_s)) << qPrintable(t);
    EXPECT_TRUE(t.contains(u"Čačak, Preljina"_s));
    EXPECT_TRUE(t.contains(u"Glavna 1"_s));
    // The copies go into the print request: the priced form takes the 3, and the plain request,
    // given the same calculation, stays at 1.
    calc.copies = 3;
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/subsidy_sucklers_priced.txt"));
    EXPECT_EQ(officialFormReport(*session, OF::SubsidyCalculated, calc)->request().copies, 3);
    EXPECT_EQ(officialFormReport(*session, OF::Subsidy, calc)->request().copies, 1);
}

TEST_P(GovedaSubsidiesTest, SucklerCowsListLeavesOutBullsHeifersCulledAndOtherKinds)
{
    auto print = sucklerCowsReport(*session, QString());
    const QString t = text(*print);
    EXPECT_TRUE(t.contains(u"Spisak grla za koje se ostvaruje pravo na podsticaje za krave dojilje"_s));
    EXPECT_LT(t.indexOf(u"A1"_s), t.indexOf(u"A2"_s)) << qPrintable(t);
    for (const char *out : {"A3", "A4", "A5", "A6", "A7"})
        EXPECT_FALSE(t.contains(QString::fromLatin1(out))) << out;
    EXPECT_TRUE(t.contains(u"Ukupno grla: | 2"_s)) << qPrintable(t);
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/suckler_cows.txt"));
    auto filtered = sucklerCowsReport(*session, u"GRL:IDG = 'A2'"_s);
    const QString only = text(*filtered);
    EXPECT_FALSE(only.contains(u"A1"_s));
    EXPECT_TRUE(only.contains(u"A2"_s));
}

// Needs no database, so it runs once and not per engine. pricedSubsidyFor gives a procedure's name
// from the kind, and the test after this one shows the settings window starting that procedure.
TEST(GovedaSubsidyKinds, SucklersTakeTheirOwnPricedForm)
{
    EXPECT_EQ(pricedSubsidyFor(u"Dojilje"_s), u"IspisPodsticajAP_D"_s);
    EXPECT_EQ(pricedSubsidyFor(u"Tovne"_s), u"IspisPodsticajAP"_s);
    EXPECT_EQ(pricedSubsidyFor(u"Autohtone"_s), u"IspisPodsticajAP"_s);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QCheckBox(u"Dojilje"_s);
    box->setObjectName(u"DOJILJE"_s);
    auto *button = new QWidget;
    // The layout makes both widgets children of window, which deletes them. The box is a sibling
    // of the button, not its child, so sucklersChecked cannot find it among the button's own
    // children.
    layout->addWidget(box);
    layout->addWidget(button);
    EXPECT_FALSE(sucklersChecked(button));
    box->setChecked(true);
    EXPECT_TRUE(sucklersChecked(button));
    EXPECT_FALSE(sucklersChecked(nullptr));
}

TEST_P(GovedaSubsidiesTest, SettingsPrimeTheCountAndPrintByTheFormType)
{
    ui::ErrorManager errors;
    const uitest::ProgramProcedures procedures(&registerBreedersProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    QStringList started;
    for (const char *name : {"IspisPodsticajAP", "IspisPodsticajAP_D"}) {
        // The program's registry holds the real reports; each is taken out first, so that a stub
        // takes its name and notes what it was started with. The name is captured by value because
        // the loop moves on before the stub runs.
        registry.remove(QString::fromLatin1(name));
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&started, name](const ui::ProcedureCall &) {
                         // The print runs while "PODSTICAJ" still stands.
                         const bool open = std::ranges::any_of(uitest::visibleTopLevels(), [](const QWidget *w) {
                             return w->objectName() == u"PostavkePodsticajWindow"_s;
                         });
                         started << QString::fromLatin1(name) + u":"_s + QString::number(subsidyCalculation().animals)
                                        + (open ? u" open"_s : u" closed"_s);
                         return ui::ResponseCode::Completed;
                     });
    }
    // Declared after started and so destroyed before it: the stubs, which hold a reference to that
    // list, leave the registry while it still exists, also when the ASSERT below ends the test
    // early.
    struct Unregister
    {
        ~Unregister()
        {
            ui::ProcedureRegistry &r = ui::ProcedureRegistry::program();
            for (const QString &n : r.names())
                r.remove(n);
        }
    } unregister;
    // release() passes the new session on to the shared pointer, which deletes it at the end; it
    // is not the fixture's session and has to be connected first.
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    // Set in the record only, with no row written: the window offers this 12 as its count.
    shared->record<IZVSTAV>().BROJ_GRLA = 12;
    ui::ProcedureCall caller;
    caller.name = u"SpisakVlasnikaIzvod"_s;
    caller.session = shared;
    // Zero copies are offered as 1, as the middle part of "12/1/25,000.00" shows.
    ui::AppState::instance().setNumberOfCopies(0);
    // Runs the settings window once: notes what its three fields offer, picks the kind and presses
    // OK or Cancel. The fields are read before the click, which ends the window.
    auto settle = [&](const char *kind, bool ok) {
        QString offered;
        const ui::ResponseCode r = uitest::callAndAct<ui::WindowController>(u"PostavkePodsticaj"_s, [&](ui::WindowController &w) {
            QWidget &dialog = *w.widget();
            offered = dialog.findChild<QLineEdit *>(u"brojGrla"_s)->text() + u"/"_s
                      + dialog.findChild<QLineEdit *>(u"brojKopija"_s)->text() + u"/"_s
                      + dialog.findChild<QLineEdit *>(u"iznosPoGrlu"_s)->text();
            dialog.findChild<QRadioButton *>(QString::fromLatin1(kind))->setChecked(true);
            dialog.findChild<QPushButton *>(ok ? u"ok"_s : u"cancel"_s)->click();
        }, [&] { return registry.call(u"PostavkePodsticaj"_s, ui::RequestCode::None, caller, nullptr); });
        EXPECT_EQ(r, ok ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled);
        return offered;
    };
    EXPECT_EQ(settle("Dojilje", true), u"12/1/25,000.00"_s);
    EXPECT_EQ(settle("Autohtone", true), u"12/1/25,000.00"_s);
    EXPECT_EQ(settle("Tovne", false), u"12/1/25,000.00"_s);
    // Three runs, two prints: "Dojilje" starts the _D form, "Autohtone" the common one, and the
    // cancelled "Tovne" none. Both prints see 12 animals while the window is still open.
    EXPECT_EQ(started, (QStringList{u"IspisPodsticajAP_D:12 open"_s, u"IspisPodsticajAP:12 open"_s}));
    EXPECT_EQ(subsidyCalculation().copies, 1);
}

// A subsidy request is for the working year: a setting that is no year is
// told with where to set it and nothing is printed for the year 0000.
TEST_P(GovedaSubsidiesTest, ASubsidyRequestWithoutAWorkingYearIsToldAndNotPrinted)
{
    ui::ErrorManager errors;
    const uitest::ProgramProcedures procedures(&registerBreedersProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    // Besides the procedures the responder is taken back, since it is set for the whole program
    // and refers to this test's list.
    struct Unregister
    {
        ~Unregister()
        {
            ui::ProcedureRegistry &r = ui::ProcedureRegistry::program();
            for (const QString &n : r.names())
                r.remove(n);
            ui::MessageBox::setResponder({});
        }
    } unregister;
    QStringList told;
    // Answers each message at once, so no box waits for a user, and keeps caption and text for the
    // comparison.
    ui::MessageBox::setResponder([&told](const ui::MessageRequest &r) {
        told << r.caption + u": "_s + r.text;
        return 1;
    });
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    // An existing owner is set, so that the refusal below can come from the year alone.
    shared->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    ui::ProcedureCall caller;
    caller.name = u"SpisakVlasnikaIzvod"_s;
    caller.session = shared;
    // An empty setting, and one that looks like a year but has the letter O for the zero; both
    // have to be refused.
    for (const char *setting : {"", "2O25"}) {
        SCOPED_TRACE(setting);
        state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
        for (const char *name : {"IspisPodsticaj", "IspisPodsticajDoj", "IspisPodsticajAP", "IspisPodsticajAP_D"}) {
            SCOPED_TRACE(name);
            // Emptied before each call, so the comparison also shows that every refusal gives
            // exactly one message.
            told.clear();
            // The refusal belongs to the procedures: officialFormReport itself still prints
            // without a year, blank or as 0000, as the forms' test shows. Cancelled, and not
            // Completed, tells the caller that nothing was printed.
            EXPECT_EQ(registry.call(QString::fromLatin1(name), ui::RequestCode::None, caller, nullptr),
                      ui::ResponseCode::Cancelled);
            EXPECT_EQ(told, QStringList{u"RADNA GODINA: "_s + common::workingYearRefusal(QString::fromLatin1(setting))});
        }
    }
}

} // namespace
