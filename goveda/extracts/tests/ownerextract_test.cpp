// Goveda's owner extracts: each herd kind's lines (HB/RB numbers and their
// prefixes, dams in and out of the register, the sire's text, the last
// calving or a bull's last mating, heifers, culled and marked animals),
// "Sa RB brojem" keeping the herd kind, the supplement; the printed title
// with the owner's count, the logo and the main organisation's name and date
// line; the chooser of the herd kind; the mark batches, and what a failed one tells.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/extracts/govedaextractprofile.h"
#include "goveda/extracts/ownerextract.h"
#include "goveda/extracts/animaljoins.h"
#include "goveda/extracts/extractprocedures.h"
#include "goveda/extracts/govedafirstcalvers.h"
#include "goveda/extracts/organisation.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "common/extracts/markbatch.h"
#include "platform/report/tests/support/reportgolden.h"
#include "families/cattle/tests/extracts/printedtext.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "programprocedures.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
namespace gx = goveda::extracts;

// The output as a test chooses it: a PDF file, or a cancel.
class OwnerOutput : public report::OutputChooser
{
public:
    // std::nullopt stands for a cancelled output. The choice is fixed when the object is made and
    // the text handed to chooseOutput is ignored, so one object gives the same answer however
    // often it is asked.
    explicit OwnerOutput(std::optional<report::OutputChoice> choice) : m_choice(std::move(choice)) {}
    std::optional<report::OutputChoice> chooseOutput(const QString &) override { return m_choice; }

private:
    std::optional<report::OutputChoice> m_choice;
};

// One animal of the test herd in short form. The defaults describe an unmarked cow of owner 0001
// that is not culled, so a table entry names only what differs. Designated initialisers must
// follow the order of the fields here, so a new field belongs where the entries below still
// compile.
struct Animal
{
    QString id = {}, kind = {}, hb = {}, rb = {};
    int heifer = 0;
    QString status = {};
    // flag2 goes to FLAG2, which leaves an animal off the extract, and flag3 to FLAG3, which puts
    // it on the supplement.
    int flag2 = 0, flag3 = 0;
    QString sex = u"Z"_s;
    QString dam = {};
    QString owner = u"0001"_s;
};

// Fixture that fills one small herd, which the tests then name animal by animal. Lists of ids,
// printed counts and the number of rows a batch touches all follow from the table in SetUp, so
// adding or changing an animal there means going through the expectations of each test.
class GovedaOwnerExtractTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here before anything uses the engine.
        if (IsSkipped() || HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        // These settings come back in the prints: NazivGOO as the organisation's name in the
        // certification block, MestoGOO as the place before the date, as in "Beograd 01.09.2025".
        state->setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
        state->setSetting(u"MestoGOO"_s, u"Beograd"_s);
        state->setSetting(u"NazivGOO"_s, u"Institut za stočarstvo"_s);
        ui::Period p = state->period();
        p.reportDate = core::dayNumber(2025, 9, 1);
        state->setPeriod(p);
        // Held as a shared pointer because a ProcedureCall carries its session that way, and the
        // tests pass this same session to the registry.
        shared = std::shared_ptr<data::Session>(newSession().release());
        ASSERT_TRUE(shared->connect());
        datatest::insertRow<MESTA>(*shared, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Bogatić"_s; });
        for (const auto &[code, name] : {std::pair{u"0001"_s, u"Petrović Marko"_s}, std::pair{u"0002"_s, u"Jovanović Ana"_s}})
            datatest::insertRow<VLASNICI>(*shared, [&](VLASNICI &v) { v.SH_VLASNIKA = code; v.IME = name; v.SH_MESTA = u"P1"_s; });
        // Each animal below has B-1 in OTAC, so this row gives them all the sire's text
        // "B-1,Jupiter,ID:RS100".
        datatest::insertRow<BIKOVI>(*shared, [](BIKOVI &b) { b.HB = u"B-1"_s; b.IME_BIKA = u"Jupiter"_s; b.ID = u"RS100"_s; });
        // The entries are picked so that each rule decides about at least one animal: with HB
        // numbers only, owner 0001's "Tovne" extract keeps A01, A02 and A11, and the others fall
        // out by number, heifer, status, mark, herd kind or owner.
        const Animal herd[] = {
            {.id = u"A01"_s, .kind = u"Tovne"_s, .hb = u"HB123"_s, .dam = u"D01"_s},        // dam in the register
            {.id = u"A02"_s, .kind = u"Tovne"_s, .hb = u"hb-5"_s, .dam = u"NEMA"_s},         // dam not in the register
            {.id = u"A03"_s, .kind = u"Tovne"_s, .hb = u"."_s},                              // "." counts only by number
            {.id = u"A04"_s, .kind = u"Tovne"_s, .rb = u"RB:7"_s},
            {.id = u"A05"_s, .kind = u"Tovne"_s, .rb = u"-"_s},
            {.id = u"A06"_s, .kind = u"Tovne"_s, .hb = u"77"_s, .heifer = 1, .flag3 = 1},   // heifer, supplement
            {.id = u"A07"_s, .kind = u"Tovne"_s, .hb = u"78"_s, .status = u"I"_s, .flag3 = 1}, // culled
            {.id = u"A08"_s, .kind = u"Tovne"_s, .hb = u"79"_s, .flag2 = 1},                 // left off the extract
            {.id = u"A09"_s, .kind = u"Autohtone"_s, .hb = u"80"_s, .flag3 = 1},
            {.id = u"A10"_s, .kind = u"Dojilje"_s, .hb = u"RB9"_s},
            {.id = u"A11"_s, .kind = u"Tovne"_s, .hb = u"81"_s, .sex = u"M"_s},              // a bull with matings
            {.id = u"A12"_s, .kind = u"Tovne"_s, .hb = u"82"_s, .owner = u"0002"_s},         // another owner
            {.id = u"D01"_s, .kind = u"Dojilje"_s, .hb = u"5"_s, .status = u"I"_s},          // the dam, culled
        };
        int serial = 0;
        for (const Animal &a : herd) {
            datatest::insertRow<GRLA>(*shared, [&](GRLA &g) {
                g.IDG = a.id;
                // The serial number follows the order of the table, so A06 gets 6, A09 gets 9 and
                // A11 gets 11. The test of the animals' numbering expects exactly these, so a new
                // entry goes at the end or those numbers move.
                g.MATBR = ++serial;
                g.CS4 = a.id.right(2);
                g.SH_VLASNIKA = a.owner;
                g.VRSTA = a.kind;
                g.HB = a.hb;
                g.RB = a.rb;
                g.DEOGME = u"A"_s;
                g.JUNICA = quint8(a.heifer);
                g.STATUS = a.status;
                g.FLAG2 = quint8(a.flag2);
                g.FLAG3 = quint8(a.flag3);
                g.POL = a.sex;
                g.IDM = a.dam;
                // The dam's tattoo is kept on the animal's own row, also for A02, whose dam NEMA
                // has no row. That shows which of the dam's values need her in the register: A02
                // still prints T-NEMA but has neither number nor part for her.
                g.TM = a.dam.isEmpty() ? QString() : u"T-"_s + a.dam;
                g.OTAC = u"B-1"_s;
                g.KNJIGA = u"K1"_s;
                g.GODREG = 2024;
                g.REGBR = 12;
            });
        }
        // A01: a calving without a date and a dated one; A11: two matings.
        int recid = 0;
        // Day 0 is a calving without a date. A01 has both rows and must show 5 March 2024; A02,
        // below, has only the undated one and must show 0.
        for (qint32 day : {0, core::dayNumber(2024, 3, 5)})
            datatest::insertRow<Promene>(*shared, [&](Promene &p) { p.RECID = QString::number(++recid); p.IDG = u"A01"_s; p.DATUM_T = day; });
        datatest::insertRow<Promene>(*shared, [&](Promene &p) { p.RECID = QString::number(++recid); p.IDG = u"A02"_s; p.DATUM_T = 0; });
        // The earlier mating is inserted first, so a read that took the first row would give 1
        // April where the bull's line must give 2 May 2025.
        for (qint32 day : {core::dayNumber(2025, 4, 1), core::dayNumber(2025, 5, 2)})
            datatest::insertRow<PRIPUST>(*shared, [&](PRIPUST &p) { p.IDG = u"A11"_s; p.ID_KRAVE = u"A01"_s; p.DATUM = day; });
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the session first, then the state and the
        // error manager, and the base class's engine last.
        shared.reset();
        state.reset();
        errors.reset();
        EngineTest::TearDown();
    }

    // Reads an owner's lines and turns each into one string with its values between bars, so an
    // empty value still shows as its own place. The order is id, number, part, the dam's tattoo,
    // number, part and id, register text, sire's text, and the last calving or mating as a day
    // number. The procedure must name a known kind, since the result of extractKind is
    // dereferenced unchecked.
    QStringList lines(const QString &procedure, bool byNumber, const QString &owner = u"0001"_s)
    {
        data::Result r;
        const auto out = gx::ownerExtractLines(*shared, owner, *gx::extractKind(procedure), byNumber, &r);
        // A failed read is reported with the engine's text here; otherwise it would look like an
        // owner without animals, and the tests that expect an empty list would pass.
        EXPECT_TRUE(r) << r.text().toStdString();
        QStringList text;
        for (const auto &l : out)
            text << QStringList{l.id, l.number, l.part, l.damTattoo, l.damNumber, l.damPart, l.damId,
                                gx::registerText(l), gx::sireText(l), QString::number(l.lastCalving)}.join(u'|');
        return text;
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::shared_ptr<data::Session> shared;
};

TEST_P(GovedaOwnerExtractTest, EachKindsLinesAndValues)
{
    // The lines carry dates as day numbers, so the expected values are made with the same function
    // instead of being written as dates.
    const QString calved = QString::number(core::dayNumber(2024, 3, 5));
    const QString mated = QString::number(core::dayNumber(2025, 5, 2));
    const QString sire = u"B-1,Jupiter,ID:RS100"_s;
    const QString reg = u"K1 2024    12"_s;
    // "HB123" and "hb-5" already have a prefix and stay as typed, while the bare "81" becomes
    // "HB-81". The dam's bare "5" becomes "HB-5" in the same way, although D01 is culled and of
    // another herd kind: those rules choose the animals listed, not the dams looked up for them.
    EXPECT_EQ(lines(u"Ispis1Izvoda2"_s, false),
              (QStringList{u"A01|HB123|A|T-D01|HB-5|A|D01|"_s + reg + u"|"_s + sire + u"|"_s + calved,
                           u"A02|hb-5|A|T-NEMA|||NEMA|"_s + reg + u"|"_s + sire + u"|0"_s,
                           u"A11|HB-81|A|||||"_s + reg + u"|"_s + sire + u"|"_s + mated}));
    // A09 also carries the supplement mark, which does not keep it off the ordinary extract.
    EXPECT_EQ(lines(u"IspisAUTIzvoda"_s, false), QStringList{u"A09|HB-80|A|||||"_s + reg + u"|"_s + sire + u"|0"_s});
    // "RB9" counts as prefixed and gets no "HB-" before it. D01 is of this kind too but culled, so
    // A10 stands alone.
    EXPECT_EQ(lines(u"IspisDOJIzvoda"_s, false), QStringList{u"A10|RB9|A|||||"_s + reg + u"|"_s + sire + u"|0"_s});
    // By number: "." and RB numbers come in, "-" with no number; the herd kind still holds.
    QStringList byNumber;
    // Only the id and the number are compared here. Reading by number widens which numbers count,
    // nothing else: the heifer A06, the culled A07 and the left-off A08 still stay out.
    for (const QString &l : lines(u"Ispis1Izvoda2"_s, true))
        byNumber << l.section(u'|', 0, 1);
    EXPECT_EQ(byNumber, (QStringList{u"A01|HB123"_s, u"A02|hb-5"_s, u"A03|HB-."_s, u"A04|RB:7"_s, u"A05|"_s, u"A11|HB-81"_s}));
    // Owner 0002 has only A12, a "Tovne" animal, so asking by number must not bring it into the
    // extract of another kind.
    EXPECT_TRUE(lines(u"IspisAUTIzvoda"_s, true, u"0002"_s).isEmpty());
    // The supplement: the marked, not culled, of its kind, heifers too; "Sa RB brojem" not read.
    for (bool number : {false, true}) {
        QStringList ids;
        for (const QString &l : lines(u"IzvodDopuna"_s, number))
            ids << l.section(u'|', 0, 0);
        // A07 carries the mark as well but is culled, which leaves A06. The result is the same for
        // both values of the flag.
        EXPECT_EQ(ids, QStringList{u"A06"_s});
    }
    // Joining first means that an empty result gives an empty string and fails the comparison,
    // where taking the first element of an empty list would crash.
    EXPECT_EQ(lines(u"IzvodDopunaAUT"_s, false).join(u' ').section(u'|', 0, 0), u"A09"_s);
    // A10 is of this kind but not marked, and D01 is neither marked nor in the herd any more.
    EXPECT_TRUE(lines(u"IzvodDopunaDOJ"_s, false).isEmpty());
}

// The sire's text on the print and as the line is sent: an empty part drops
// out with the comma before it.
TEST(GovedaSireText, AnEmptyPartLeavesNoLoneComma)
{
    const struct
    {
        // The first three are the parts put into the line; printed is what sireText returns, and
        // sent is what sireAsNamed leaves in the line's sire field, which has the code and name
        // but not the ID.
        const char16_t *code, *name, *id, *printed, *sent;
    } cases[] = {
        {u"B-1", u"Jupiter", u"RS100", u"B-1,Jupiter,ID:RS100", u"B-1,Jupiter"},
        {u"B-1", u"", u"RS100", u"B-1,ID:RS100", u"B-1"},
        {u"B-1", u"Jupiter", u"", u"B-1,Jupiter", u"B-1,Jupiter"},
        {u"", u"Jupiter", u"", u"Jupiter", u"Jupiter"},
        {u"", u"", u"RS100", u"ID:RS100", u""},
        {u"", u"", u"", u"", u""},
        // Past 50 characters the printed text is cut at 50.
        {u"HB-123456", u"Veliki Crveni Bik Sa Brda Iznad Reke", u"RS123456789012",
         u"HB-123456,Veliki Crveni Bik Sa Brda Iznad Reke,ID:", u"HB-123456,Veliki Crveni Bik Sa Brda Iznad Reke"},
    };
    // In the last case code, comma and name take 9 + 1 + 36 = 46 characters; the comma and "ID:"
    // bring it to exactly 50, so the print ends there and none of the ID's 14 characters appear.
    // The sent text, at 46, is not affected.
    for (const auto &c : cases) {
        common::extracts::ExtractLine l;
        l.sireCode = QString::fromUtf16(c.code);
        l.sireName = QString::fromUtf16(c.name);
        l.sireId = QString::fromUtf16(c.id);
        EXPECT_EQ(gx::sireText(l), QString::fromUtf16(c.printed));
        // This works on the line itself: it fills l.sire from the code and name set above.
        gx::sireAsNamed(l);
        EXPECT_EQ(l.sire, QString::fromUtf16(c.sent));
    }
}

TEST_P(GovedaOwnerExtractTest, ThePrintedExtractWithItsCountAndDate)
{
    // The clock stands still so that the printed text can be compared with a stored file on any
    // day. The override is declared after the clock it points to and is therefore destroyed before
    // it.
    core::FixedClock clock(QDateTime(QDate(2025, 9, 1), QTime(8, 0)));
    core::ClockOverride fixed(clock);
    // The report is printed twice, with a day for the signature and with 0, which means that no
    // place and date are printed.
    for (qint32 signature : {core::dayNumber(2025, 9, 1), 0}) {
        const gx::ExtractKind &kind = *gx::extractKind(u"Ispis1Izvoda2"_s);
        const auto out = gx::ownerExtractLines(*shared, u"0001"_s, kind, false);
        auto print = gx::ownerExtractReport(out, kind, signature);
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
        const QString t = text.text();
        EXPECT_TRUE(t.contains(u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s)) << t.toStdString();
        // The count in the title is that of the lines handed to the report: A01, A02 and A11.
        EXPECT_TRUE(t.contains(u"ЗА 3 ГРЛА ТОВНИХ РАСА ГОВЕДА"_s)) << t.toStdString();
        for (const QString &shown : {u"HB123"_s, u"hb-5"_s, u"HB-81"_s, u"B-1,Jupiter,ID:RS100"_s, u"Petrović Marko"_s})
            EXPECT_TRUE(t.contains(shown)) << shown.toStdString();
        // HB-82 would be A12, the animal of owner 0002.
        EXPECT_FALSE(t.contains(u"HB-82"_s));
        // The letterhead's logo, the main organisation's name in the certification block.
        EXPECT_EQ(t.count(u"[drawing logo"_s), 1);
        EXPECT_TRUE(t.contains(u"Institut za stočarstvo"_s));
        // Comparing the two truth values checks both passes at once: the line must be there with a
        // date and must be absent without one.
        EXPECT_EQ(t.contains(u"Beograd 01.09.2025"_s), signature != 0) << t.toStdString();
        // The stored text holds the dated print, so the pass without a date is not compared with
        // it.
        if (signature != 0)
            report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/ownerextract.txt"));
    }
}

// An owner without an animal the extract lists prints no page: the report
// runner then says there is nothing to print.
TEST_P(GovedaOwnerExtractTest, AnOwnerWithoutListedAnimalsPrintsNothing)
{
    // The second owner's only animal is of another herd kind.
    const gx::ExtractKind &kind = *gx::extractKind(u"IspisAUTIzvoda"_s);
    const auto out = gx::ownerExtractLines(*shared, u"0002"_s, kind, false);
    // This makes sure that the blank print below comes from an empty list and not from lines the
    // report failed to show.
    ASSERT_TRUE(out.isEmpty());
    auto print = gx::ownerExtractReport(out, kind, 0);
    report::TextRenderer text;
    // An empty extract still runs to Completed. The outcome alone does not tell it from a printed
    // one, so the caller has to ask printedNothing.
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
    EXPECT_TRUE(print->controller().printedNothing()) << text.text().toStdString();
}

TEST_P(GovedaOwnerExtractTest, TheChooserRunsTheExtractOfTheKind)
{
    // The real procedures are registered first, so the choosers under test are the program's own
    // and only the extracts they call are replaced below.
    const uitest::ProgramProcedures procedures(&registerExtractProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    for (const char16_t *name : {u"IzborVrsteIzvoda", u"Ispis1Izvoda2", u"IspisAUTIzvoda", u"IzvodDopuna"})
        EXPECT_TRUE(registry.contains(QString::fromUtf16(name)));
    QStringList called;
    for (const QString &name : {u"Ispis1Izvoda2"_s, u"IspisAUTIzvoda"_s, u"IspisDOJIzvoda"_s}) {
        // The registered extract is taken out and a stub put in under the same name. The stub only
        // notes that it was called, so the test sees the chooser's decision without printing
        // anything.
        registry.remove(name);
        // The list is captured by reference to collect the calls, but the name by value: the stub
        // is called after this loop's variable is gone.
        registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&called, name](const ui::ProcedureCall &) {
            called << name;
            return ui::ResponseCode::Completed;
        });
    }
    ui::ProcedureCall caller;
    caller.session = shared;
    // The answers are button numbers counted from 1, so 2, 3, 1 press "Autohtone", "Dojilje" and
    // "Tovne". The order differs from that of the buttons, so a chooser that ignored the answer
    // would not give the expected list.
    for (int answer : {2, 3, 1}) {
        ui::MessageRecorder messages(answer);
        const ui::ProcedureCall &c = caller;
        EXPECT_EQ(registry.call(u"IzborVrsteIzvoda"_s, ui::RequestCode::None, c, nullptr), ui::ResponseCode::Completed);
        // The recorder is new in each pass, so exactly one message means that the chooser asked
        // once and reported nothing afterwards.
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, u"IZABERI VRSTU IZVODA"_s);
        EXPECT_EQ(messages.messages()[0].buttons, (QStringList{u"Tovne"_s, u"Autohtone"_s, u"Dojilje"_s}));
    }
    EXPECT_EQ(called, (QStringList{u"IspisAUTIzvoda"_s, u"IspisDOJIzvoda"_s, u"Ispis1Izvoda2"_s}));
    // The same list serves the supplement's chooser, so the extracts noted so far have to go
    // first.
    called.clear();
    for (const QString &name : {u"IzvodDopuna"_s, u"IzvodDopunaAUT"_s, u"IzvodDopunaDOJ"_s}) {
        registry.remove(name);
        registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&called, name](const ui::ProcedureCall &) {
            called << name;
            return ui::ResponseCode::Completed;
        });
    }
    // The same buttons for the supplements: 3 runs IzvodDopunaDOJ, 1 IzvodDopuna and 2
    // IzvodDopunaAUT.
    for (int answer : {3, 1, 2}) {
        ui::MessageRecorder messages(answer);
        EXPECT_EQ(registry.call(u"IzborVrsteDopune"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].caption, u"IZBOR DOPUNE IZVODA"_s);
    }
    EXPECT_EQ(called, (QStringList{u"IzvodDopunaDOJ"_s, u"IzvodDopuna"_s, u"IzvodDopunaAUT"_s}));
    // The registry belongs to the program and outlives this test, while the stubs hold a reference
    // to the local list. Left in place, a later call would write into a list that no longer
    // exists.
    for (const char16_t *name : {u"IzborVrsteIzvoda", u"IzborVrsteDopune", u"Ispis1Izvoda2", u"IspisAUTIzvoda", u"IspisDOJIzvoda",
                                 u"IzvodDopuna", u"IzvodDopunaAUT", u"IzvodDopunaDOJ"})
        registry.remove(QString::fromUtf16(name));
}

// The suckler cows' extract and the supplements of suckler cows and
// autochthonous breeds number their animals 1, 2, ... and put a comma after
// the main organisation's place; the other extracts print the serial number.
TEST_P(GovedaOwnerExtractTest, EachExtractNumbersItsAnimalsAsItsKindDoes)
{
    // Moving A01 and A02 to "Dojilje" gives that kind three animals with A10, enough to see the
    // numbers count up. It also leaves A11 as the one animal on the "Tovne" extract.
    ASSERT_TRUE(data::Statement(*shared, u"UPDATE {GRLA} SET VRSTA = 'Dojilje', FLAG3 = 1 WHERE IDG IN ('A01', 'A02')"_s).exec());
    // A10 needs the mark too, so that the supplement of suckler cows lists the same three animals
    // as their extract.
    ASSERT_TRUE(data::Statement(*shared, u"UPDATE {GRLA} SET FLAG3 = 1 WHERE IDG = 'A10'"_s).exec());
    // A09 shows the difference best: IspisAUTIzvoda prints its serial number 9, while
    // IzvodDopunaAUT prints 1 for the same animal. The comma after the place goes with the kinds
    // that count for themselves.
    const struct { const char16_t *procedure; QStringList numbers; const char16_t *place; } cases[] = {
        {u"Ispis1Izvoda2", {u"11"_s}, u"Beograd 01.09.2025"},
        {u"IspisAUTIzvoda", {u"9"_s}, u"Beograd 01.09.2025"},
        {u"IzvodDopuna", {u"6"_s}, u"Beograd 01.09.2025"},
        {u"IspisDOJIzvoda", {u"1"_s, u"2"_s, u"3"_s}, u"Beograd, 01.09.2025"},
        {u"IzvodDopunaDOJ", {u"1"_s, u"2"_s, u"3"_s}, u"Beograd, 01.09.2025"},
        {u"IzvodDopunaAUT", {u"1"_s}, u"Beograd, 01.09.2025"},
    };
    for (const auto &c : cases) {
        const QString procedure = QString::fromUtf16(c.procedure);
        const gx::ExtractKind &kind = *gx::extractKind(procedure);
        auto print = gx::ownerExtractReport(gx::ownerExtractLines(*shared, u"0001"_s, kind, false), kind,
                                            core::dayNumber(2025, 9, 1));
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
        // The numbers stand on each animal's second line, before its number and part "A".
        QStringList numbers;
        for (const QString &line : text.text().split(u'\n')) {
            const QStringList cells = line.split(u" | "_s);
            // The row is recognised by its cells: the part "A" in the fourth and nothing but
            // digits in the second. The size is checked first because many lines of the print have
            // fewer cells, and the emptiness check is needed because all_of is true for an empty
            // text.
            if (cells.size() > 3 && cells[3] == u"A"_s && !cells[1].isEmpty()
                && std::all_of(cells[1].cbegin(), cells[1].cend(), [](QChar ch) { return ch.isDigit(); }))
                numbers << cells[1];
        }
        EXPECT_EQ(numbers, c.numbers) << procedure.toStdString() << "\n" << text.text().toStdString();
        EXPECT_TRUE(text.text().contains(QString::fromUtf16(c.place))) << procedure.toStdString();
    }
}

// The suckler cows' extract and the supplements of suckler cows and of autochthonous
// breeds stand in their own grid: the owner's heading with the headings' box under the
// title, the columns' lines through it, an animal on three lines of 18 mm.
TEST_P(GovedaOwnerExtractTest, TheSucklerCowsExtractAndTheSupplementsStandInTheirGrid)
{
    ASSERT_TRUE(data::Statement(*shared, u"UPDATE {GRLA} SET VRSTA = 'Dojilje', FLAG3 = 1 WHERE IDG IN ('A01', 'A02')"_s).exec());
    ASSERT_TRUE(data::Statement(*shared, u"UPDATE {GRLA} SET FLAG3 = 1 WHERE IDG = 'A10'"_s).exec());
    QString all;
    // Both prints go into one stored text, each under a line with its procedure's name, so a
    // difference shows which of them changed. After the updates above the first has three animals
    // and the second only A09.
    for (const QString &procedure : {u"IspisDOJIzvoda"_s, u"IzvodDopunaAUT"_s}) {
        const gx::ExtractKind &kind = *gx::extractKind(procedure);
        auto print = gx::ownerExtractReport(gx::ownerExtractLines(*shared, u"0001"_s, kind, false), kind,
                                            core::dayNumber(2025, 9, 1));
        cattletest::CheckedText text;
        ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
        all += u"##### "_s + procedure + u"\n"_s + text.text() + u"\n"_s;
    }
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/ownergridextracts.txt"));
}

// Every page of the grid: the owner heading opens the body at 29 mm on the extract's first
// page (the page header's room above it kept free), its letterhead 5 mm into the band at
// 10 pt (a telephone line that would reach the title smaller); further pages have the
// headings' box at 11 mm and nine animals from 29 mm; the footer's texts at 191 mm; the
// signature lines 60 mm long. Sixteen animals: six on the first page, nine, then one with
// the signatures.
TEST_P(GovedaOwnerExtractTest, EveryPageOfTheGridHoldsItsBandsInTheirPlaces)
{
    // The address and telephone line are long on purpose, to test how the letterhead is fitted
    // beside the title.
    state->setSetting(u"ADRESA"_s, u"Bulevar kralja Aleksandra Karađorđevića 123, ulaz 2, sprat 4"_s);
    state->setSetting(u"MESTO"_s, u"15000 Šabac"_s);
    state->setSetting(u"TELEFONI"_s, u"Tel: 015/123-456, 015/123-457, faks: 015/123-458"_s);
    // The lines are made by hand instead of read, so the number of animals can be chosen to fill
    // pages exactly and nothing but the layout is tested.
    QList<common::extracts::ExtractLine> lines;
    for (int i = 1; i <= 16; ++i) {
        common::extracts::ExtractLine l;
        // Gives RS0000000001, RS0000000002 and so on. The loop over the placed items finds the
        // animals by the "RS" at the start, so no other printed text may begin with it.
        l.id = u"RS%1"_s.arg(i, 10, 10, QLatin1Char('0'));
        l.ownerCode = u"0001"_s;
        l.owner = u"Petrović Marko"_s;
        l.sex = u"Z"_s;
        lines << l;
    }
    for (const char16_t *name : {u"IspisDOJIzvoda", u"IzvodDopunaDOJ", u"IzvodDopunaAUT"}) {
        const QString procedure = QString::fromUtf16(name);
        SCOPED_TRACE(procedure.toStdString());
        // The report prints the lines it is given and does not filter them by kind again, so the
        // same sixteen animals serve all three procedures.
        auto print = gx::ownerExtractReport(lines, *gx::extractKind(procedure), core::dayNumber(2025, 9, 1));
        EXPECT_EQ(print->controller().progressTitle(), u"Report GRLA"_s);
        EXPECT_EQ(print->definition().title, u"GRLA Report"_s);
        report::PageCollector out;
        ASSERT_EQ(print->runTo(out), report::ReportOutcome::Completed);
        ASSERT_EQ(out.pages.size(), 3);
        QList<int> animals;
        // The items of each page are sorted by what they are (boxes, animals' ids, horizontal
        // lines, letterhead, footer) and then compared with places in millimetres.
        for (const report::Page &page : std::as_const(out.pages)) {
            SCOPED_TRACE(page.index);
            EXPECT_EQ(report::layoutFaults(page), QStringList());
            QList<QRectF> boxes;
            QList<double> ids, footer;
            QList<QLineF> signatures;
            QHash<QString, report::PlacedItem> letterhead;
            double bodyEnd = 0;
            for (const report::PlacedItem &p : page.items) {
                if (p.kind == report::PlacedItem::Kind::Box)
                    boxes << p.rect;
                if (p.text.startsWith(u"RS"_s))
                    ids << p.rect.y();
                // Horizontal lines only; the grid's column lines are vertical. The collected lines
                // are compared on the last page alone, where the signatures stand.
                if (p.kind == report::PlacedItem::Kind::Line && p.line.y1() == p.line.y2())
                    signatures << p.line;
                // A text is matched against the start of the setting, cut to the text's own
                // length. A shortened letterhead line is thus still found, and the comparison with
                // the full setting below then reports it. An empty text would match any setting
                // and is left out.
                for (const char *setting : {"NAZIVFIRME", "ADRESA", "MESTO", "TELEFONI"})
                    if (p.text == state->setting(QString::fromLatin1(setting)).left(p.text.size()) && !p.text.isEmpty())
                        letterhead.insert(QString::fromLatin1(setting), p);
                // Texts below 190 mm belong to the footer. Skipping the rest of the loop keeps
                // them out of bodyEnd, which would otherwise go past the limit on every page.
                if (p.kind == report::PlacedItem::Kind::Text && p.rect.y() > 190) {
                    if (!p.text.isEmpty())   // "Strana" and the number; these extracts carry no mark
                        footer << p.rect.y();
                    continue;
                }
                const QRectF ink = report::inkOf(p);
                // Finds how far down the body reaches. A line counts by its lower end, a text by
                // its ink, and an item without ink by the bottom of its rectangle.
                bodyEnd = std::max(bodyEnd, p.kind == report::PlacedItem::Kind::Line ? std::max(p.line.y1(), p.line.y2())
                                            : ink.isNull()                            ? p.rect.bottom()
                                                                                      : ink.bottom());
            }
            EXPECT_EQ(footer, (QList<double>{191, 191}));
            // The limit is met exactly on a full page: nine animals of 18 mm from 29 mm end at 29
            // + 162 = 191, where the footer begins.
            EXPECT_LE(bodyEnd, 191.0);
            animals << int(ids.size());
            // Pages are numbered from 1. The box ends at 63 + 18 = 81 mm, where the first animal
            // starts, and its id stands 13 mm lower, at 94.
            if (page.index == 1) {
                // The heading's box under the title, the first animal under it.
                EXPECT_EQ(boxes, QList<QRectF>{QRectF(6, 63, 270, 18)});
                ASSERT_FALSE(ids.isEmpty());
                EXPECT_EQ(ids.first(), 81 + 13);
                ASSERT_EQ(letterhead.size(), 4);
                // The lines start at 11 mm, 5 mm inside the left edge of the headings' box. The
                // first three are 5 mm apart and the telephone line stands lower, at 49 mm.
                for (const auto &[setting, y] : {std::pair{u"NAZIVFIRME"_s, 31.0}, std::pair{u"ADRESA"_s, 36.0},
                                                 std::pair{u"MESTO"_s, 41.0}, std::pair{u"TELEFONI"_s, 49.0}}) {
                    const report::PlacedItem &p = letterhead.value(setting);
                    EXPECT_EQ(p.rect.topLeft(), QPointF(11, y)) << setting.toStdString();
                    // The telephone line is compared with itself and so passes here, because its
                    // size is fitted to the room it has. The two checks after the loop hold it
                    // between 6 and 10 points.
                    EXPECT_EQ(p.font.points, setting == u"TELEFONI"_s ? p.font.points : 10.0) << setting.toStdString();
                    EXPECT_EQ(p.text, state->setting(setting)) << setting.toStdString();
                }
                EXPECT_LT(letterhead.value(u"TELEFONI"_s).font.points, 10.0);
                EXPECT_GE(letterhead.value(u"TELEFONI"_s).font.points, 6.0);
            } else {
                // On later pages the box ends at 11 + 18 = 29 mm and the first id stands at 42,
                // again 13 mm into its animal.
                EXPECT_EQ(boxes, QList<QRectF>{QRectF(6, 11, 270, 18)});
                ASSERT_FALSE(ids.isEmpty());
                EXPECT_EQ(ids.first(), 29 + 13);
            }
            // The one animal left ends at 29 + 18 = 47 mm and the signature lines follow at 61.
            // Each is 60 mm long: 16 to 76 and 199 to 259.
            if (page.index == 3)
                EXPECT_EQ(signatures, (QList<QLineF>{QLineF(16, 61, 76, 61), QLineF(199, 61, 259, 61)}));
        }
        // Six animals under the first page's heading end at 81 + 108 = 189 mm, and a seventh would
        // need 207, past the footer at 191. Nine fit on the next page, which leaves one.
        EXPECT_EQ(animals, (QList<int>{6, 9, 1}));
    }
}

// The plain extracts (the owner's, the organisation's, the first-calvers'): the two title lines
// centred over the band, the column headings in a box under them and at the top of further pages.
TEST_P(GovedaOwnerExtractTest, ThePlainExtractsCentreTheirTitleOverTheHeadingsBox)
{
    // Twenty animals are enough to run onto a second page, which is needed to see the headings
    // repeated without the title.
    QList<common::extracts::ExtractLine> lines;
    for (int i = 1; i <= 20; ++i) {
        common::extracts::ExtractLine l;
        l.id = u"RS%1"_s.arg(i, 10, 10, QLatin1Char('0'));
        l.ownerCode = u"0001"_s;
        l.owner = u"Petrović Marko"_s;
        lines << l;
    }
    // Only the name is set, so the title and all else the owner's extract prints come from the
    // layout's defaults.
    gx::ExtractPrintLayout owner;
    owner.name = u"Ispis1Izvoda2"_s;
    for (const gx::ExtractPrintLayout &layout :
         {owner, gx::organisationExtractLayout(0), gx::firstCalversLayout(u"IspisIzvodaPrvotelki"_s)}) {
        SCOPED_TRACE(layout.name.toStdString());
        gx::ExtractPrint print(lines, u"2025-09-01-093015"_s, layout);
        report::PageCollector out;
        ASSERT_EQ(print.runTo(out), report::ReportOutcome::Completed);
        ASSERT_GE(out.pages.size(), 2);
        for (const report::Page &page : std::as_const(out.pages)) {
            SCOPED_TRACE(page.index);
            EXPECT_EQ(report::layoutFaults(page), QStringList());
            QList<QRectF> boxes;
            QList<double> centres;
            for (const report::PlacedItem &p : page.items) {
                if (p.kind == report::PlacedItem::Kind::Box)
                    boxes << p.rect;
                // Collects the title and the count line, which starts with "ЗА ". The centre is
                // taken from the ink, since the rectangle a text is placed in may be wider than
                // its letters and be centred when they are not.
                if (p.text == layout.title || p.text.startsWith(u"ЗА "_s))
                    centres << report::inkOf(p).center().x();
            }
            // On the first page the box stands under the title at 43 mm, on later pages at the top
            // at 10 mm. Its width and height stay the same.
            const double boxY = page.index == 1 ? 43 : 10;
            EXPECT_EQ(boxes, QList<QRectF>{QRectF(10, boxY, 277, 11)});
            // The headings are told by their 6-point type, so another text of that size would be
            // held to the box as well.
            for (const report::PlacedItem &p : page.items)
                if (p.kind == report::PlacedItem::Kind::Text && p.font.points == 6)
                    EXPECT_TRUE(QRectF(10, boxY, 277, 11).contains(report::inkOf(p))) << p.text.toStdString();
            // Both title lines belong to the first page only; a later page that repeated either
            // would fail here.
            ASSERT_EQ(centres.size(), page.index == 1 ? 2 : 0);
            // The band runs from 10 mm over 277 mm, so its middle is at 148.5. Half a millimetre
            // is allowed because the ink is seldom exactly as wide as the text's measure.
            for (double x : std::as_const(centres))
                EXPECT_NEAR(x, 10 + 277 / 2.0, 0.5);
        }
    }
}

// The suckler cows' extract and the numbered supplements go to PDF as 200-dpi
// page images; a cancelled output prints nothing.
TEST_P(GovedaOwnerExtractTest, TheSucklerCowsExtractIsAScannedPdf)
{
    // printOwnerExtract is not given an owner: it takes the one in the session's current VLASNICI
    // record, which therefore has to be set before the call.
    shared->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    QTemporaryDir dir;
    // Records what would otherwise be shown to the user; the end of the test turns each recorded
    // message into a failure.
    ui::MessageRecorder messages;
    for (const char16_t *name : {u"IspisDOJIzvoda", u"IzvodDopunaAUT"}) {
        const QString procedure = QString::fromUtf16(name);
        const QString file = dir.filePath(procedure + u".pdf"_s);
        OwnerOutput pdf(report::OutputChoice{report::OutputChoice::Target::Pdf, file});
        ASSERT_TRUE(gx::printOwnerExtract(*shared, *gx::extractKind(procedure), pdf, 0, nullptr)) << procedure.toStdString();
        ASSERT_TRUE(QFile::exists(file));
        // Both tools come from outside the program and may be absent. The test then checks only
        // that the file was written.
        if (report::testing::toolAvailable(u"pdfimages"_s) && report::testing::toolAvailable(u"pdftotext"_s)) {
            // A page stored as an image holds no text, so pdftotext must find none; the "-" sends
            // its result to the standard output.
            EXPECT_TRUE(report::testing::runTool(u"pdftotext"_s, {file, u"-"_s}).simplified().isEmpty());
            const QStringList images =
                report::testing::runTool(u"pdfimages"_s, {u"-list"_s, file}).split(u'\n', Qt::SkipEmptyParts);
            // The list opens with two lines of headings, so more than two lines means at least one
            // image. Without this check the loop below could pass on an empty list.
            ASSERT_GT(images.size(), 2);
            // In each row the thirteenth value, index 12, is the horizontal resolution. The
            // columns are padded with a varying number of spaces, so these are folded before the
            // row is split.
            for (const QString &image : images.mid(2))
                EXPECT_EQ(image.simplified().split(u' ').value(12), u"200"_s) << image.toStdString();
        }
    }
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.text.toStdString();
    OwnerOutput none(std::nullopt);
    EXPECT_FALSE(gx::printOwnerExtract(*shared, *gx::extractKind(u"IspisDOJIzvoda"_s), none, 0, nullptr));
}

// An owner's animals that cannot be read print no extract that would pass for
// an owner without animals: the user is told in Serbian what happened and what
// to do, then the engine's words.
TEST_P(GovedaOwnerExtractTest, AnExtractWhoseAnimalsCannotBeReadIsTold)
{
    const uitest::ProgramProcedures procedures(&registerExtractProcedures);
    shared->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // Taking the HB column away makes the read fail in the engine itself, so the message is tested
    // with real engine words.
    ASSERT_TRUE(data::Statement(*shared, u"ALTER TABLE {GRLA} RENAME COLUMN HB TO HB_GONE"_s).exec());
    ui::ProcedureCall caller;
    caller.session = shared;
    for (const char16_t *name : {u"Ispis1Izvoda2", u"IzvodDopuna"}) {
        const QString procedure = QString::fromUtf16(name);
        data::Result failed;
        (void)gx::ownerExtractLines(*shared, u"0001"_s, *gx::extractKind(procedure), false, &failed);
        // The lines are first read directly, to have the engine's error at hand for comparing with
        // what the user is told.
        ASSERT_FALSE(failed) << procedure.toStdString();
        ui::MessageRecorder messages;
        // A read that fails ends the procedure as Cancelled, after the one message checked below.
        EXPECT_EQ(ui::ProcedureRegistry::program().call(procedure, ui::RequestCode::None, caller, nullptr),
                  ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text,
                  u"Izvod nije ni odštampan ni poslat u GOO: podaci grla nisu pročitani. Pokušajte ponovo; ako se "
                  u"greška ponovi, javite je podršci.\n"_s + failed.error().engineWords());
        // Without this an error with no text would satisfy the comparison above, and the user
        // would get no reason.
        EXPECT_FALSE(failed.error().engineWords().isEmpty());
    }
    // The scanned extract asks its output first, then tells the read that failed.
    data::Result failed;
    (void)gx::ownerExtractLines(*shared, u"0001"_s, *gx::extractKind(u"IspisDOJIzvoda"_s), false, &failed);
    QTemporaryDir dir;
    // The output is already chosen when the read fails, so the checks below also cover that no
    // file is left at the chosen path.
    OwnerOutput pdf(report::OutputChoice{report::OutputChoice::Target::Pdf, dir.filePath(u"a.pdf"_s)});
    ui::MessageRecorder messages;
    EXPECT_FALSE(gx::printOwnerExtract(*shared, *gx::extractKind(u"IspisDOJIzvoda"_s), pdf, 0, nullptr));
    ASSERT_EQ(messages.messages().size(), 1);
    // Only the end of the message is compared here: a line break and then the engine's words.
    EXPECT_TRUE(messages.messages()[0].text.endsWith(u'\n' + failed.error().engineWords()));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"a.pdf"_s)));
}

TEST_P(GovedaOwnerExtractTest, TheMarkBatchesClearEveryAnimalNotCulled)
{
    // Lists the animals that carry a mark, in order of id so that the engines' answers can be
    // compared. The column's name is put into the text because a name cannot be bound as a value.
    // The ids are trimmed because an engine may pad them with spaces.
    auto marked = [&](const char *flag) {
        data::Statement s(*shared, QStringLiteral("SELECT IDG FROM {GRLA} WHERE %1 = 1 ORDER BY IDG").arg(QLatin1String(flag)));
        QStringList ids;
        // If the statement fails, the loop does not start and the list stays empty.
        for (bool ok = bool(s.exec()); ok && s.next();)
            ids << s.value(0).toString().trimmed();
        return ids;
    };
    // The two culled animals get the mark as well, so that the test can show that they keep it
    // while A08 loses it.
    data::Statement culled(*shared, u"UPDATE {GRLA} SET FLAG2 = 1 WHERE IDG IN ('A07', 'D01')"_s);
    ASSERT_TRUE(culled.exec());
    const uitest::ProgramProcedures procedures(&registerExtractProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    ui::ProcedureCall caller;
    caller.session = shared;
    {
        // The second button refuses. The procedure then reports Cancelled, and the list below
        // shows that the marks are as they were.
        ui::MessageRecorder no(2);
        EXPECT_EQ(registry.call(u"UkloniOznakuIzbaci"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    }
    EXPECT_EQ(marked("FLAG2"), (QStringList{u"A07"_s, u"A08"_s, u"D01"_s}));
    int cleared = -1;
    // The batch is called directly here, because the registered procedure does not hand back the
    // number of rows.
    ASSERT_TRUE(common::extracts::clearExtractMarks(*shared, goveda::extracts::extractProfile(), common::extracts::ExtractMark::LeftOff, &cleared));
    // Thirteen animals less the culled A07 and D01. A08 alone had the mark to lose, and A12 of
    // owner 0002 is counted too, so the batch is not bound to one owner.
    EXPECT_EQ(cleared, 11);   // every animal not culled, marked or not
    EXPECT_EQ(marked("FLAG2"), (QStringList{u"A07"_s, u"D01"_s}));
    // Clearing one mark must not touch the other: these are the three animals marked for the
    // supplement in SetUp.
    EXPECT_EQ(marked("FLAG3"), (QStringList{u"A06"_s, u"A07"_s, u"A09"_s}));
    {
        ui::MessageRecorder yes(1);
        EXPECT_EQ(registry.call(u"UkloniOznakuDopuna"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
        // A batch that succeeds only asks its question; a second message would mean that it
        // failed.
        ASSERT_EQ(yes.messages().size(), 1);
        EXPECT_EQ(yes.messages()[0].text, u"Ukloni oznaku dopuna izvoda za sva grla?"_s);
    }
    // A06 and A09 lose the mark; the culled A07 keeps it.
    EXPECT_EQ(marked("FLAG3"), QStringList{u"A07"_s});
    for (const char16_t *name : {u"IzborVrsteIzvoda", u"Ispis1Izvoda2", u"IspisAUTIzvoda", u"IzvodDopuna", u"UkloniOznakuIzbaci",
                                 u"UkloniOznakuDopune", u"UkloniOznakuDopuna"})
        registry.remove(QString::fromUtf16(name));
}

// A mark whose column cannot be written: each batch tells, after its question,
// that no animal's mark was cleared and what to do, then the engine's words;
// the other mark is left as it was.
TEST_P(GovedaOwnerExtractTest, AMarkBatchThatFailsClearsNothingAndSaysSoInSerbian)
{
    // Each case names the mark that cannot be written, the other mark, and the animals that carry
    // the other one from SetUp and must still carry it afterwards.
    const struct
    {
        const char16_t *procedure;
        const char *mark;
        const char *other;
        QStringList otherMarked;
    } cases[] = {
        {u"UkloniOznakuIzbaci", "FLAG2", "FLAG3", {u"A06"_s, u"A07"_s, u"A09"_s}},
        {u"UkloniOznakuDopune", "FLAG3", "FLAG2", {u"A08"_s}},
    };
    const uitest::ProgramProcedures procedures(&registerExtractProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    ui::ProcedureCall caller;
    caller.session = shared;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mark);
        const QString mark = QLatin1String(c.mark);
        // With the column renamed the update cannot run, so the failure comes from the engine.
        ASSERT_TRUE(data::Statement(*shared, u"ALTER TABLE {GRLA} RENAME COLUMN %1 TO %1_GONE"_s.arg(mark)).exec());
        QStringList told;
        {
            // The first button agrees to the question; without that the batch would stop before it
            // reached the database.
            ui::MessageRecorder yes(1);
            registry.call(QString::fromUtf16(c.procedure), ui::RequestCode::None, caller, nullptr);
            for (const ui::MessageRequest &m : yes.messages())
                told << m.text;
        }
        // The question comes first and the failure second, so told[1] below is the failure.
        ASSERT_EQ(told.size(), 2) << told.join(u" | "_s).toStdString();
        EXPECT_TRUE(told[1].startsWith(u"Oznaka nije uklonjena ni kod jednog grla: baza nije promenjena. Pokušajte "
                                       u"ponovo; ako se greška ponovi, javite je podršci.\n"_s))
            << told[1].toStdString();
        // The words after the first line break differ from engine to engine, so only their
        // presence is checked.
        EXPECT_FALSE(told[1].section(u'\n', 1).trimmed().isEmpty()) << "the engine's words follow";
        // The column gets its name back before the marks are read. The second case needs this too:
        // its other mark is FLAG2, the column renamed in the first.
        ASSERT_TRUE(data::Statement(*shared, u"ALTER TABLE {GRLA} RENAME COLUMN %1_GONE TO %1"_s.arg(mark)).exec());
        data::Statement s(*shared, u"SELECT IDG FROM {GRLA} WHERE %1 = 1 ORDER BY IDG"_s.arg(QLatin1String(c.other)));
        QStringList ids;
        for (bool ok = bool(s.exec()); ok && s.next();)
            ids << s.value(0).toString().trimmed();
        EXPECT_EQ(ids, c.otherMarked);
    }
    for (const char16_t *name : {u"IzborVrsteIzvoda", u"Ispis1Izvoda2", u"IspisAUTIzvoda", u"IzvodDopuna", u"UkloniOznakuIzbaci",
                                 u"UkloniOznakuDopune", u"UkloniOznakuDopuna"})
        registry.remove(QString::fromUtf16(name));
}

// Each TEST_P above runs once for every engine in HB_ENGINES. The test of the sire's text is a
// plain TEST: it needs no database and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaOwnerExtractTest, HB_ENGINES);

} // namespace
