// The blank show commission records of a place: which animals each kind
// takes, the values of a row, the owner's block ("Ukupno grla:" and "Strana"
// restarting per owner while the row numbers run on) and the dispatch.

#include "certificatestest.h"

#include "krave/certificates/blankrecords.h"
#include "krave/certificates/certificateprocedures.h"
#include "krave_dict/tables/Sluzbe.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/report/reportengine.h"
#include "platform/report/textrenderer.h"
#include "families/cattle/tests/extracts/printedtext.h"
#include "reportgolden.h"

namespace {

using namespace krave;
using B = BlankRecordKind;

// Adds owners that differ in one respect to the common herd and wraps blankRecordRows(), so that a
// test states its animals and compares plain lists of IDs or single row values.
class BlankRecordsTest : public certificatestest::CertificatesTest
{
protected:
    void SetUp() override
    {
        CertificatesTest::SetUp();
        // A skip or fatal failure in the base SetUp() returns from that function alone, so it is
        // asked about here before the herd is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Owner 0002 has one telephone for the row test; 0003 is inactive and 999 is left out by
        // its number, so animals of these two must not show up in a selection.
        herd.owner(QStringLiteral("0002"), QStringLiteral("Jovanović Mile"), QStringLiteral("00001"),
                   [](VLASNICI &v) { v.TELEFON1 = QStringLiteral("021/555"); })
            .owner(QStringLiteral("0003"), QStringLiteral("Neaktivni"), QStringLiteral("00001"), [](VLASNICI &v) { v.NEAKTIVAN = 1; })
            .owner(QStringLiteral("999"), QStringLiteral("Isključeni"), QStringLiteral("00001"));
        // Puts an animal in the place that values() asks for, unless the test's own lambda sets
        // another, as X4 does below.
        herd.animalDefaults = [](GRLA &g) { g.SH_MESTA = QStringLiteral("00001"); };
    }

    // Keeps the order of the rows, so comparing the list checks the sorting as well as which
    // animals were taken.
    QStringList ids(const B &kind, bool scores = false)
    {
        QStringList out;
        for (const report::Row &r : blankRecordRows(*session, kind, values(scores)))
            out << r.value(QStringLiteral("GRL:IDG")).toString();
        return out;
    }

    BlankRecordValues values(bool scores = false)
    {
        // The place takes part in the selection: an animal elsewhere is not returned. The date of
        // 20 May 2024 reaches the printed heading as 20/05/24.
        return {.place = QStringLiteral("00001"), .showDate = day(2024, 5, 20), .scores = scores,
                .organisation = QStringLiteral("PS Sombor"), .address = QString(), .town = QString()};
    }
};

TEST_P(BlankRecordsTest, SelectionByBreedGroupKindAndOwner)
{
    // S1, S2, H1 and O1 are to be found by breed and kind. Each X animal is Simmental like S1 but
    // breaks one condition: X1 has status "I", X2 an inactive owner, X3 the excluded owner and X4
    // another place.
    herd.animal(QStringLiteral("S1"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("SIM"); g.JUNICA = 1; g.CS4 = QStringLiteral("0002"); })
        .animal(QStringLiteral("S2"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("SIM"); g.CS4 = QStringLiteral("0001"); })
        .animal(QStringLiteral("H1"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("RHF"); })
        .animal(QStringLiteral("O1"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("BS"); })
        .animal(QStringLiteral("X1"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("SIM"); g.STATUS = QStringLiteral("I"); })
        .animal(QStringLiteral("X2"), QStringLiteral("0003"), [](GRLA &g) { g.RASA = QStringLiteral("SIM"); })
        .animal(QStringLiteral("X3"), QStringLiteral("999"), [](GRLA &g) { g.RASA = QStringLiteral("SIM"); })
        .animal(QStringLiteral("X4"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("SIM"); g.SH_MESTA = QStringLiteral("00002"); });
    // S2 comes first because its CS4 is 0001 against 0002 for S1, although S1 was inserted
    // earlier. The exact list also proves that none of the X animals slipped in.
    EXPECT_EQ(ids({B::Breed::Simmental, B::Animals::All}), (QStringList{QStringLiteral("S2"), QStringLiteral("S1")}));
    // JUNICA = 1 makes S1 a heifer; S2, which does not set it, counts as a cow in the next check.
    EXPECT_EQ(ids({B::Breed::Simmental, B::Animals::Heifers}), QStringList{QStringLiteral("S1")});
    EXPECT_EQ(ids({B::Breed::Simmental, B::Animals::Cows}), QStringList{QStringLiteral("S2")});
    EXPECT_EQ(ids({B::Breed::HolsteinFriesian, B::Animals::All}), QStringList{QStringLiteral("H1")});
    EXPECT_EQ(ids({B::Breed::Other, B::Animals::All}), QStringList{QStringLiteral("O1")});
    EXPECT_TRUE(ids({B::Breed::HolsteinFriesian, B::Animals::Heifers}).isEmpty());

    // A code can name both forms: "SIMHF" gives Simmental first, then Holstein-Friesian, and the
    // comparison keeps to that order. An empty code falls to the form for other breeds.
    const struct { const char *breed; QList<B::Breed> forms; } dispatch[] = {
        {"SIM", {B::Breed::Simmental}}, {"RHF", {B::Breed::HolsteinFriesian}}, {"BS", {B::Breed::Other}},
        {"", {B::Breed::Other}}, {"SIMHF", {B::Breed::Simmental, B::Breed::HolsteinFriesian}}};
    for (const auto &d : dispatch)
        EXPECT_EQ(blankRecordBreeds(QString::fromLatin1(d.breed)), d.forms) << d.breed;
}

TEST_P(BlankRecordsTest, RowValues)
{
    // V1 has a herd-book number that already starts with letters, a dam known by register number
    // alone, one real score (OKVIR 7) and one zero score (FORMA).
    herd.animal(QStringLiteral("V1"), QStringLiteral("0002"), [](GRLA &g) {
        g.RASA = QStringLiteral("SIM");
        g.HB = QStringLiteral("rb12345678");
        g.IDM = QStringLiteral("M1");
        g.RBMAJKE = QStringLiteral("55");
        g.MATBR = 42;
        g.OKVIR = 7;
        g.FORMA = 0;
        g.KLASA = QStringLiteral("E");
    });
    // V2 has a herd-book number of bare digits and zeros in O1, OKVIR and O2, with VIME as its one
    // score above zero.
    herd.animal(QStringLiteral("V2"), QStringLiteral("0002"), [](GRLA &g) {
        g.RASA = QStringLiteral("HF");
        g.HB = QStringLiteral("12345678");
        g.O1 = 0;
        g.OKVIR = 0;
        g.O2 = 0;
        g.VIME = 6;
    });
    // Two lactations with a gap in their numbers: the row must take number 3, the highest, and not
    // the first one or the count of 2.
    herd.lactation(QStringLiteral("V1"), 1, [](ZLaktac &z) { z.LIT = 5000; })
        .lactation(QStringLiteral("V1"), 3, [](ZLaktac &z) { z.BRDANA = 305; z.LIT = 8123; z.KGMM = 320; });
    const report::Row sim = blankRecordRows(*session, {B::Breed::Simmental, B::Animals::All}, values(true)).value(0);
    // The prefix typed in the register is kept as it is, lower case included; V2's bare digits get
    // "HB:" in front instead.
    EXPECT_EQ(sim.value(QStringLiteral("HBRB")).toString(), QStringLiteral("rb12345678"));
    EXPECT_EQ(sim.value(QStringLiteral("HBMAJKE")).toString(), QStringLiteral("RB:55"));
    // Printed without padding here, whereas the pedigree certificate fills the same field with
    // zeros to six digits.
    EXPECT_EQ(sim.value(QStringLiteral("MBR")).toString(), QStringLiteral("42"));
    EXPECT_EQ(sim.value(QStringLiteral("OC_O")).toString(), QStringLiteral("7"));
    // A score of 0 means not scored and leaves the box empty instead of printing "0".
    EXPECT_TRUE(sim.value(QStringLiteral("OC_F")).toString().isEmpty());
    EXPECT_EQ(sim.value(QStringLiteral("KL")).toString(), QStringLiteral("E"));
    // BRDANA, LIT and KGMM of lactation 3, each with a blank in front that belongs to the text.
    // The 5000 of lactation 1 must not appear.
    EXPECT_EQ(sim.value(QStringLiteral("ZADLAK")).toString(), QStringLiteral(" 305/ 8123/ 320"));
    EXPECT_EQ(sim.value(QStringLiteral("LAKTBR")).toInt(), 3);
    // The separator and blanks after the first number stay even when the owner has no other
    // telephone.
    EXPECT_EQ(sim.value(QStringLiteral("TELEFONI")).toString(), QStringLiteral("021/555,  "));
    const report::Row hf = blankRecordRows(*session, {B::Breed::HolsteinFriesian, B::Animals::All}, values(true)).value(0);
    // "HB:" and eight digits make 11 characters, so the last digit, 8, is lost.
    EXPECT_EQ(hf.value(QStringLiteral("HBRB")).toString(), QStringLiteral("HB:1234567"));   // cut at 10
    EXPECT_TRUE(hf.value(QStringLiteral("OC_M")).toString().isEmpty());   // "TG": O1 and OKVIR both 0
    EXPECT_EQ(hf.value(QStringLiteral("OC_V")).toString(), QStringLiteral("6"));
    // The same animal with scores switched off: its OKVIR of 7 is now blank, so the blank comes
    // from the switch and not from the data.
    const report::Row plain = blankRecordRows(*session, {B::Breed::Simmental, B::Animals::All}, values(false)).value(0);
    EXPECT_TRUE(plain.value(QStringLiteral("OC_O")).toString().isEmpty());
}

TEST_P(BlankRecordsTest, OwnersBlockRestartsCountAndPagesWhileNumbersRunOn)
{
    // P1 to P8 go to owner 0001 and P9 to 0002. CS4 is padded to four digits, 3 becoming "0003",
    // so that sorting it as text gives the order of the numbers.
    for (int i = 1; i <= 9; ++i)
        herd.animal(QStringLiteral("P%1").arg(i), i <= 8 ? QStringLiteral("0001") : QStringLiteral("0002"),
                    [i](GRLA &g) { g.RASA = QStringLiteral("HF"); g.CS4 = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')); });
    // A second animal for owner 0002, which makes the totals 8 and 2. It also fills the dam's
    // number, MATBR2 and the heifer mark, so the golden page has a row with these columns in use.
    recordedCow(QStringLiteral("RS1234567890"), QStringLiteral("0002"), QStringLiteral("HF"), [](GRLA &g) {
        g.IDM = QStringLiteral("RS0000000001");
        g.HBMAJKE = QStringLiteral("30111");
        g.MATBR2 = QStringLiteral("A-7");
        g.JUNICA = 1;
    });
    const B kind{B::Breed::HolsteinFriesian, B::Animals::All};
    const report::ReportDefinition def = blankRecordDefinition(kind);
    cattletest::CheckedText text(report::TextRenderer::Options{.graphics = false});   // and no text runs into another
    report::ReportEngine engine(def, text);
    engine.setValue(QStringLiteral("NAZIVFIRME"), QStringLiteral("PS Sombor"));
    ASSERT_TRUE(engine.begin());
    // The engine gets the rows one by one in the order of the selection; the owner changes after
    // the eighth, and that is where the count and page number restart.
    for (const report::Row &r : blankRecordRows(*session, kind, values()))
        ASSERT_TRUE(engine.addRecord(r));
    ASSERT_TRUE(engine.finish());
    const QString out = text.text();
    // Eight rows of the first owner need two pages, then the second owner starts on page 1.
    EXPECT_TRUE(out.contains(QStringLiteral("Ukupno grla: | 8"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Ukupno grla: | 2")));
    // The three pages are numbered 1, 2 and 1. Numbers that ran on across owners would give a
    // single page 1 and a page 3.
    EXPECT_EQ(out.count(QStringLiteral("Strana | 1")), 2) << out.toStdString();
    EXPECT_EQ(out.count(QStringLiteral("Strana | 2")), 1);
    // Row 9 is the first one of the second owner; a restarted number would show 1 there and no 9
    // anywhere.
    EXPECT_TRUE(out.contains(QStringLiteral("| 9 | ")));                  // the row number runs on
    EXPECT_TRUE(out.contains(QStringLiteral("KOMISIJSKI ZAPISNIK")));
    EXPECT_TRUE(out.contains(QStringLiteral("o održanoj selekciskoj smotri krava na kojoj su dana 20/05/24, odabrana")));
    EXPECT_TRUE(out.contains(QStringLiteral("HF")));
    report::testing::expectMatchesGolden(out, QStringLiteral(HERDBOOK_TEST_DATA "/blankrecords_hf.txt"));
}

// An animal, owner, place, service, dam or lactation that cannot be read is
// no row missing (an owner not read would let his inactive animals through):
// the form prints nothing and tells so, the engine's words after.
TEST_P(BlankRecordsTest, RowsThatCannotBeReadPrintNoForm)
{
    recordedCow(QStringLiteral("RS1"), QStringLiteral("0002"), QStringLiteral("HF"),
                [](GRLA &g) { g.IDM = QStringLiteral("RS0"); });
    const B kind{B::Breed::HolsteinFriesian, B::Animals::All};
    // With the tables in place the selection finds one animal, so an empty result in the loop
    // below can be put down to the table taken away.
    ASSERT_EQ(ids(kind), QStringList{QStringLiteral("RS1")});
    const QString told = QStringLiteral("Komisijski zapisnik nije napravljen: iz baze nisu pročitani do kraja podaci "
                                        "o grlima, njihovim vlasnicima, mestima, majkama i laktacijama, pa ništa nije "
                                        "odštampano. Proverite vezu sa bazom, pa pokušajte ponovo.\n");
    ui::ProcedureRegistry registry;
    registerCertificateProcedures(registry);
    ui::ProcedureCall caller;
    // The fixture keeps ownership of the session, so the shared pointer gets a deleter that does
    // nothing; the default one would delete it a second time.
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    // The procedure is called by name with no place passed, so the current place is set in the
    // session's record.
    session->record<MESTA>().SH_MESTA = QStringLiteral("00001");
    for (const data::TableDef *table : {&GRLA::def(), &VLASNICI::def(), &MESTA::def(), &Sluzbe::def(), &ZLaktac::def()}) {
        SCOPED_TRACE(table->label);
        datatest::TableAway away(*session, *table);
        data::Result read;
        // No rows alone could also mean that no animal fits, so the failed result is checked
        // beside it.
        EXPECT_TRUE(blankRecordRows(*session, kind, values(), &read).isEmpty());
        ASSERT_FALSE(read);
        const QString text = unreadBlankRecordText(read);
        EXPECT_TRUE(text.startsWith(told) && !text.mid(told.size()).trimmed().isEmpty()) << text.toStdString();

        // As the places' list starts it: told under the form's name, no output asked for.
        const qsizetype before = messages->messages().size();
        EXPECT_EQ(registry.call(QStringLiteral("BlankoHF"), ui::RequestCode::None, caller, nullptr),
                  ui::ResponseCode::Cancelled);
        // A fatal check, because last() below must not be called on an empty list. Exactly one new
        // message also rules out telling the user twice.
        ASSERT_EQ(messages->messages().size(), before + 1);
        EXPECT_EQ(messages->messages().last().text, text);
        EXPECT_EQ(messages->messages().last().caption, QStringLiteral("BlankoHF"));
    }
}

// The blank linear-evaluation form goes by the breed's first letter ("B"
// prints none) and the work list by the bilingual setting.
TEST_P(BlankRecordsTest, LinearFormAndWorkListChoosersCallTheirVariant)
{
    ui::ProcedureRegistry registry;
    registerCertificateProcedures(registry);
    QStringList called;
    for (const char *name : {"BlankoSIMLO_M", "BlankoHFLO_M", "RListM", "RListDM"})
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&called, name](const ui::ProcedureCall &) {
                         called << QString::fromLatin1(name);
                         return ui::ResponseCode::Completed;
                     });
    ui::ProcedureCall caller;
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    // Case does not matter, and an empty or unknown breed such as "MEL" goes to the
    // Holstein-Friesian form. An empty expected name stands for no call.
    const struct { const char *breed; const char *expected; } breeds[] = {
        {"SIM", "BlankoSIMLO_M"}, {"sim", "BlankoSIMLO_M"}, {"HF", "BlankoHFLO_M"}, {"", "BlankoHFLO_M"},
        {"MEL", "BlankoHFLO_M"}, {"BS", ""}, {"bs", ""}};
    for (const auto &c : breeds) {
        SCOPED_TRACE(c.breed);
        called.clear();
        ui::Period p = ui::AppState::instance().period();
        p.breed = QString::fromLatin1(c.breed);
        ui::AppState::instance().setPeriod(p);
        registry.call(QStringLiteral("BlankoLO_MPoRasi"), ui::RequestCode::None, caller, nullptr);
        // The first character of the expected name tells the cases apart: for "" it is the
        // terminator, so the list must be empty and not hold one empty name.
        EXPECT_EQ(called, *c.expected ? QStringList{QString::fromLatin1(c.expected)} : QStringList());
    }
    // The setting must equal "DA" as a whole: "DANE" starts the same way and still gets the
    // one-language list.
    const struct { const char *bilingual; const char *expected; } lists[] = {
        {"DA", "RListDM"}, {"NE", "RListM"}, {"", "RListM"}, {"DANE", "RListM"}};
    for (const auto &c : lists) {
        SCOPED_TRACE(c.bilingual);
        called.clear();
        ui::AppState::instance().setSetting(QStringLiteral("Dvojezicno"), QString::fromLatin1(c.bilingual));
        registry.call(QStringLiteral("RListMPoJeziku"), ui::RequestCode::None, caller, nullptr);
        EXPECT_EQ(called, QStringList{QString::fromLatin1(c.expected)});
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, BlankRecordsTest, CERTIFICATES_ENGINES);

} // namespace
