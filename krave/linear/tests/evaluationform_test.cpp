// The linear-evaluation forms as text: the rows of each breed, the ticks, the blank
// forms and the first-calvers due for evaluation.

#include "linearfixture.h"

#include "krave/linear/evaluationform.h"

#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"

using namespace Qt::StringLiterals;
using krave::LinearScheme;
using krave::linear::FormKind;

namespace {

// Renders a form from the fixture's session to plain text, so that the tests can look for a
// label's row, a tick or a page marker.
class EvaluationFormTest : public lineartest::LinearFixture
{
protected:
    QString render(LinearScheme scheme, FormKind kind, const QString &animal, const QString &place = {})
    {
        // The renderer is a local that the controller writes to, so the run has to finish before
        // its text is read. A run that does not complete is recorded as a failure, but the text so
        // far is still returned.
        krave::linear::EvaluationForm form(*session, scheme, kind, {u"OOO Šabac"_s, animal, place, u"GOO"_s});
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        form.controller().setFixedOutput(&text);
        EXPECT_EQ(form.controller().run(form.request()), report::ReportOutcome::Completed);
        return text.text();
    }
    // The rendered line that holds `label`.
    static QString lineOf(const QString &text, const QString &label)
    {
        // The first match wins, so a label must be distinctive; when none matches, the empty
        // result contains neither tick nor score.
        for (const QString &line : text.split(u'\n'))
            if (line.contains(label))
                return line;
        return {};
    }
};

TEST_P(EvaluationFormTest, AFilledFormPrintsEachScoreOnItsRowAndTicksTheDefectsPresent)
{
    herd.animal(u"RS500"_s, u"0001"_s, [](krave::GRLA &g) {
        g.RASA = u"BS"_s;
        g.DATUMLO = core::dayNumber(2024, 6, 3);
        g.POLIMASTIJA = 7;      // the Brown Swiss back line
        g.LINIJALEDJA = 3;      // the Holstein one: not on this form
        g.SLABOVIME = 1;        // "Неизражене вене вимена" on the Brown Swiss form
        g.IMEOCENJIVACA = u"Jovanović"_s;
    });
    const QString bs = render(LinearScheme::BrownSwiss, FormKind::Filled, u"RS500"_s);
    // The score stands to the left of its label, so 7 proves that this row reads POLIMASTIJA;
    // LINIJALEDJA would have given 3.
    EXPECT_TRUE(lineOf(bs, u"Линија леђа (ЛЛ)"_s).contains(u"7 | Линија леђа (ЛЛ)"_s)) << qPrintable(lineOf(bs, u"Линија леђа"_s));
    EXPECT_TRUE(lineOf(bs, u"Неизражене вене вимена"_s).contains(u"✓"_s));
    // This defect was not set above, which shows that ticks follow the cow's values and not the
    // mere presence of a row.
    EXPECT_FALSE(lineOf(bs, u"Присисе"_s).contains(u"✓"_s));
    EXPECT_TRUE(bs.contains(u"Линеарна оцена грла Браон-свис расе"_s));
    EXPECT_TRUE(bs.contains(u"Jovanović"_s));
    EXPECT_EQ(bs.count(u"=== page"_s), 2);
    // The golden file holds the whole text, so an intended change of wording or layout has to be
    // made there too.
    report::testing::expectMatchesGolden(bs, QStringLiteral(HERDBOOK_TEST_DATA "/brownswiss_form.txt"));

    // A Holstein form with no defect: page 2 without a tick; the stature blank when not scored.
    exec(u"UPDATE {GRLA} SET DATUMLO = 1, VISINAKRSTA = 0, LINIJALEDJA = 0 WHERE IDG = 'RS100'"_s);
    const QString hf = render(LinearScheme::Holstein, FormKind::Filled, u"RS100"_s);
    EXPECT_FALSE(hf.contains(u"✓"_s));
    EXPECT_FALSE(lineOf(hf, u"Висина крста (ВК)"_s).contains(u"0 | Висина крста"_s));
    // Both columns were set to 0, but only the stature's is suppressed; the back line prints its 0
    // like a score.
    EXPECT_TRUE(lineOf(hf, u"Линија леђа (ЛЛ)"_s).contains(u"0 | Линија леђа"_s));
}

TEST_P(EvaluationFormTest, TheBlankFormsPrintTheHeaderOnlyAndTheFirstCalversDueFromOctober2012)
{
    exec(u"UPDATE {VLASNICI} SET ADRESA = 'Glavna 1', NEAKTIVAN = 0"_s);
    exec(u"UPDATE {GRLA} SET VISINAKRSTA = 8, SH_MESTA = 'P1' WHERE IDG = 'RS100'"_s);
    const QString blank = render(LinearScheme::Holstein, FormKind::Blank, u"RS100"_s);
    EXPECT_TRUE(blank.contains(u"Glavna 1"_s));
    // The 8 stored above must stay off the blank form, although the owner's address is still read
    // from the database.
    EXPECT_FALSE(lineOf(blank, u"Висина крста (ВК)"_s).contains(u"8 | Висина крста"_s));
    report::testing::expectMatchesGolden(blank, QStringLiteral(HERDBOOK_TEST_DATA "/holstein_blank_form.txt"));

    // By default a cow is a first-calver in P1, so date, breed or parity decides whether she is
    // printed.
    auto cow = [&](const char *id, const char *breed, qint32 calving, int parity = 1) {
        herd.animal(QLatin1String(id), u"0001"_s, [&](krave::GRLA &g) {
            g.RASA = QLatin1String(breed);
            g.SH_MESTA = u"P1"_s;
            g.RBR = qint16(parity);
            g.DATUM_T = calving;
            g.STATUS = u"Ž"_s;
        });
    };
    cow("RS601", "HF", core::dayNumber(2012, 9, 30));   // a day too early
    // The first day that counts; with RS601 one day earlier, the limit is pinned from both sides.
    cow("RS602", "HF", core::dayNumber(2012, 10, 1));
    cow("RS603", "BS", core::dayNumber(2020, 1, 1));    // Brown Swiss goes on the Holstein forms
    cow("RS604", "SIM", core::dayNumber(2020, 1, 1));
    cow("RS605", "HF", core::dayNumber(2020, 1, 1), 2); // a second parity
    // No animal is named here, so the cows are picked by place: RS601 drops out by date, RS604 by
    // breed and RS605 by parity.
    const QString hf = render(LinearScheme::Holstein, FormKind::FirstCalvers, {}, u"P1"_s);
    EXPECT_FALSE(hf.contains(u"RS601"_s));
    EXPECT_TRUE(hf.contains(u"RS602"_s));
    EXPECT_TRUE(hf.contains(u"RS603"_s));
    EXPECT_FALSE(hf.contains(u"RS604"_s));
    EXPECT_FALSE(hf.contains(u"RS605"_s));
    const QString sim = render(LinearScheme::Simmental, FormKind::FirstCalvers, {}, u"P1"_s);
    EXPECT_TRUE(sim.contains(u"RS604"_s));
    // A filled form takes two pages, so two pages here mean that RS604 is the only cow printed.
    EXPECT_EQ(sim.count(u"=== page"_s), 2);
}

TEST(EvaluationFormScheme, TheBreedsFirstLetterChoosesTheForm)
{
    using krave::linear::formSchemeOf;
    // R and H both lead to the Holstein form, and the lower-case codes show that case does not
    // matter.
    EXPECT_EQ(formSchemeOf(u"RHF"_s), LinearScheme::Holstein);
    EXPECT_EQ(formSchemeOf(u"hf"_s), LinearScheme::Holstein);
    EXPECT_EQ(formSchemeOf(u"sim"_s), LinearScheme::Simmental);
    EXPECT_EQ(formSchemeOf(u"BS"_s), LinearScheme::BrownSwiss);
    // A breed without a form, like an empty one, gives a result that tests false instead of
    // falling back on some scheme.
    EXPECT_FALSE(formSchemeOf(u"MIX"_s));
    EXPECT_FALSE(formSchemeOf(QString()));
}

// Runs each TEST_P above once per entry of KRAVE_ENGINES; the breed-letter test is a plain TEST,
// needs no session and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, EvaluationFormTest, KRAVE_ENGINES);

} // namespace
