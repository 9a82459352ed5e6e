// The labelled statements on each engine: a step with further statements
// writes all of them or none; a failure reads as the step tells it, or as
// the code, the mark and the driver's text; the run stops at the first.

#include "common/breeding/labelledstatements.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"

namespace {

using namespace Qt::StringLiterals;
namespace bd = common::breeding;

// Each test starts with one MESTA row, 1100 Beograd, and the expected values below count on it: a
// rename touches that row alone, and a table left alone still counts 1.
class LabelledStatementsTest : public datatest::DatabaseTest
{
protected:
    LabelledStatementsTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<smallherd::MESTA>(*session, [](smallherd::MESTA &m) {
            m.SH_MESTA = u"1100"_s;
            m.NAZIV = u"Beograd"_s;
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, LabelledStatementsTest, HB_ENGINES);

TEST_P(LabelledStatementsTest, StepWithFurtherStatementsWritesAllOrNone)
{
    // Both the rename and the insert use :name, though the step binds it once: its values serve
    // the further statements too.
    const QString rename = u"UPDATE {MESTA} SET NAZIV = :name WHERE SH_MESTA = '1100'"_s;
    const QString broken = u"UPDATE {MESTA} SET NO_SUCH_COLUMN = 1"_s;
    const struct { const char *name; QStringList together; bool ok; const char *after; } cases[] = {
        {"both written", {u"INSERT INTO {MESTA} (SH_MESTA, NAZIV) VALUES ('2100', :name)"_s}, true, "Novi Sad|Novi Sad"},
        {"the second refused", {broken}, false, "Novi Sad|Novi Sad"},
    };
    // The cases share one database and run in order. The first leaves two rows named Novi Sad; the
    // second starts from them.
    for (const auto &c : cases) {
        // The refused case writes another name, so that a rename that stayed would show as
        // "Niš|Novi Sad" instead of the unchanged pair.
        const QString name = c.ok ? u"Novi Sad"_s : u"Niš"_s;
        const bd::StatementsOutcome out =
            bd::runLabelledStatements(*session, {{u"A"_s, rename, {{u"name"_s, name}}, c.together}});
        EXPECT_EQ(out.ok(), c.ok) << c.name;
        EXPECT_EQ(rows(u"SELECT NAZIV FROM {MESTA} ORDER BY SH_MESTA"_s).join(u'|').toStdString(), c.after) << c.name;
    }
}

TEST_P(LabelledStatementsTest, FailureReadsAsTheStepTellsIt)
{
    const QString broken = u"UPDATE {MESTA} SET NO_SUCH_COLUMN = 1"_s;
    enum Layout { CodeMarkText, TextMarkCode, TextAlone };
    // In a failure text %1 is the code and %2 the driver's text. An empty one gives the default
    // layout, the code, "#A " and the text.
    const struct { const char *name; QString failure; Layout layout; } cases[] = {
        {"code, mark, text", QString(), CodeMarkText},
        {"text, mark, code", u"%2 #A %1"_s, TextMarkCode},
        {"text alone", u"%2"_s, TextAlone},
    };
    for (const auto &c : cases) {
        // Step B would empty the table. The count of 1 after the loop shows that it ran in none of
        // the cases.
        const bd::StatementsOutcome out = bd::runLabelledStatements(
            *session, {{u"A"_s, broken, {}, {}, c.failure}, {u"B"_s, u"DELETE FROM {MESTA}"_s}});
        ASSERT_FALSE(out.ok()) << c.name;
        EXPECT_EQ(out.mark, u"A"_s) << c.name;
        // Code and text differ between engines, so the expected message is put together from the
        // result itself.
        const QString code = QString::number(out.result.code()), text = out.result.text();
        const QString expected = c.layout == CodeMarkText   ? code + u"#A "_s + text
                                 : c.layout == TextMarkCode ? text + u" #A "_s + code
                                                            : text;
        EXPECT_EQ(out.message, expected) << c.name;
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {MESTA}"_s).join(u'|'), u"1"_s);
}

} // namespace
