// One owner's working commission records and their chooser.

#include "certificatestest.h"

#include "krave/certificates/blankrecords.h"
#include "krave/certificates/recordchooser.h"
#include "krave/codelists/kravecodelistvalues.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/report/reportengine.h"
#include "platform/report/textrenderer.h"
#include "families/cattle/tests/extracts/printedtext.h"
#include "reportgolden.h"

#include "platform/ui/enterkeynavigator.h"

#include <QtWidgets/QTreeView>
#include "windowdriver.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

namespace {

using namespace krave;
using B = BlankRecordKind;

// These tests check which animals an owner's blank record takes, what it prints of them, and which
// form the chooser asks for. Animals are stored through the inherited herd, on top of the owner
// and place that seed() adds, and blankRecordRows turns a kind and a set of values into report
// rows. The rows are compared field by field, then fed to a report engine whose text must match a
// golden file. The chooser is driven through its window, with a callback noting the form instead
// of printing it. That test also writes application-wide state.
class OwnerRecordsTest : public certificatestest::CertificatesTest
{
};

TEST_P(OwnerRecordsTest, AnOwnersRecordTakesHisAnimalsWhereverTheyStand)
{
    // The second owner lives in the first owner's place, so place and owner give different
    // answers.
    herd.place(QStringLiteral("00002"), QStringLiteral("Sombor"))
        .owner(QStringLiteral("0002"), QStringLiteral("Jović Ana"), QStringLiteral("00001"));
    // Each animal settles one rule: A1 is RHF yet counts as Holstein-Friesian, A2 stands in
    // another place but has the right owner, A3 drops out by its STATUS "I", and B1 stands in the
    // right place under the wrong owner.
    herd.animal(QStringLiteral("A1"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("RHF"); g.SH_MESTA = QStringLiteral("00001"); })
        .animal(QStringLiteral("A2"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("HF"); g.SH_MESTA = QStringLiteral("00002"); g.JUNICA = 1; })
        .animal(QStringLiteral("A3"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("HF"); g.STATUS = QStringLiteral("I"); })
        .animal(QStringLiteral("B1"), QStringLiteral("0002"), [](GRLA &g) { g.RASA = QStringLiteral("HF"); g.SH_MESTA = QStringLiteral("00001"); });
    BlankRecordValues values;
    values.owner = QStringLiteral("0001");
    auto ids = [&](B::Animals animals) {
        QStringList out;
        for (const report::Row &r : blankRecordRows(*session, {B::Breed::HolsteinFriesian, animals}, values))
            out << r.value(QStringLiteral("GRL:IDG")).toString();
        return out;
    };
    EXPECT_EQ(ids(B::Animals::All), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    EXPECT_EQ(ids(B::Animals::Heifers), QStringList{QStringLiteral("A2")});
    EXPECT_EQ(ids(B::Animals::Cows), QStringList{QStringLiteral("A1")});
}

// An owner's record takes the dam's own herd-book number whenever she is in
// the register, and stands its values where the owner's form has them.
TEST_P(OwnerRecordsTest, AnOwnersRecordTakesTheDamsNumberAndPrintsItsOwnLayout)
{
    // The dam has another owner and STATUS "I", so she gets no row herself but must still be found
    // as a dam.
    herd.animal(QStringLiteral("D1"), QStringLiteral("0002"), [](GRLA &g) { g.HB = QStringLiteral("HB-D1"); g.STATUS = QStringLiteral("I"); });
    // HBMAJKE deliberately differs from D1's own HB, so the printed number reveals which of the
    // two was read.
    recordedCow(QStringLiteral("RS1234567890"), QStringLiteral("0001"), QStringLiteral("SIM"), [](GRLA &g) {
        g.IDM = QStringLiteral("D1");
        g.HBMAJKE = QStringLiteral("STARI");
        g.MATBR = 42;
        g.OKVIR = 7.5;
    });
    const B kind{B::Breed::Simmental, B::Animals::All};
    BlankRecordValues values{.place = QString(), .showDate = day(2024, 5, 20), .scores = true,
                             .organisation = QStringLiteral("PS Sombor"), .address = QString(), .town = QString()};
    values.owner = QStringLiteral("0001");
    // These owner rows are kept for the printing below; the later change of values does not touch
    // them.
    const QList<report::Row> rows = blankRecordRows(*session, kind, values);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("HBMAJKE")).toString(), QStringLiteral("HB-D1"));
    EXPECT_EQ(rows.first().value(QStringLiteral("IDMAJKE")).toString(), QStringLiteral("D1"));
    EXPECT_EQ(rows.first().value(QStringLiteral("OC_O")).toString(), QStringLiteral("7.5"));   // as scored, not rounded
    // With the owner cleared and a place set, the same call builds the place's record instead.
    values.owner.clear();
    values.place = QStringLiteral("00001");
    // recordedCow sets no SH_MESTA, and the place's record selects by it. If no row came back,
    // value(0) would give an empty row and the comparison would fail.
    exec(QStringLiteral("UPDATE {GRLA} SET SH_MESTA = '00001'"));
    EXPECT_EQ(blankRecordRows(*session, kind, values).value(0).value(QStringLiteral("HBMAJKE")).toString(),
              QStringLiteral("STARI"));   // the place's record keeps the animal's own note of her

    cattletest::CheckedText text(report::TextRenderer::Options{.graphics = false});   // and no text runs into another
    const report::ReportDefinition def = blankRecordDefinition(kind, BlankRecordLayout::Owner);
    report::ReportEngine engine(def, text);
    engine.setValue(QStringLiteral("NAZIVFIRME"), QStringLiteral("PS Sombor"));
    ASSERT_TRUE(engine.begin());
    for (const report::Row &r : rows)
        ASSERT_TRUE(engine.addRecord(r));
    ASSERT_TRUE(engine.finish());
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/ownerrecord_sim.txt"));
}

// The name depends on the kind alone, so this test needs no session and runs once, not per engine.
TEST(OwnerRecordNames, EachKindAndBreedHasItsProcedure)
{
    EXPECT_EQ(ownerBlankRecordName({B::Breed::HolsteinFriesian, B::Animals::Cows}), QStringLiteral("BlankoHF_KV"));
    EXPECT_EQ(ownerBlankRecordName({B::Breed::Simmental, B::Animals::Heifers}), QStringLiteral("BlankoSIM_JV"));
    EXPECT_EQ(ownerBlankRecordName({B::Breed::Other, B::Animals::All}), QStringLiteral("BlankoOst_V"));
}

TEST_P(OwnerRecordsTest, TheChooserPrintsTheFormOfTheChosenKindAndBreedWithItsOwnScoresBox)
{
    for (const char *breed : {"BS", "RHF", "SIM"})
        datatest::insertRow<Rase>(*session, [&](Rase &r) { r.RASA = QLatin1String(breed); });
    QList<std::pair<QString, bool>> printed;
    ui::ProcedureCall call;
    call.name = QStringLiteral("RadnaSmotraV");
    // The fixture keeps ownership of the session: the empty deleter stops the shared pointer from
    // destroying it when the last copy of the call goes.
    call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    const auto r = uitest::callAndAct<ShowRecordChooser>(
        QStringLiteral("RadnaSmotraV"),
        [&](ShowRecordChooser &w) {
            EXPECT_TRUE(w.kinds()->button(int(B::Animals::All))->isChecked());
            EXPECT_EQ(w.breeds()->count(), 3);
            // The open list is one column headed "RASA".
            EXPECT_EQ(w.breeds()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("RASA"));
            // The header can only be checked on a tree view, so the cast also proves which view
            // the combo box uses.
            auto *view = qobject_cast<QTreeView *>(w.breeds()->view());
            ASSERT_TRUE(view);
            EXPECT_FALSE(view->isHeaderHidden());
            // Enter moves on without OK and Cancel.
            ASSERT_TRUE(w.navigator());
            for (QPushButton *b : w.widget()->findChildren<QPushButton *>())
                EXPECT_TRUE(w.navigator()->isExcluded(b)) << b->text().toStdString();
            // The button group's ids are the enum's integer values. Cows with RHF must come out as
            // BlankoHF_KV, RHF falling under Holstein-Friesian.
            w.kinds()->button(int(B::Animals::Cows))->setChecked(true);
            w.breeds()->setCurrentIndex(w.breeds()->findText(QStringLiteral("RHF")));
            w.scores()->setChecked(true);
            w.accept();
        },
        [&] {
            return (new ShowRecordChooser(call, [&](const B &kind, bool scores) {
                       printed.append({ownerBlankRecordName(kind), scores});
                   }))->execute();
        });
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    // Exactly one entry is expected, so the callback must run once, with the ticked scores box
    // passed on as true.
    EXPECT_EQ(printed, (QList<std::pair<QString, bool>>{{QStringLiteral("BlankoHF_KV"), true}}));
    // The period keeps the breed code as chosen, not the broader breed group used for the form's
    // name.
    EXPECT_EQ(ui::AppState::instance().period().breed, QStringLiteral("RHF"));
    // The box is the program's one "Ocene na zapisniku": the next window opens with it ticked.
    EXPECT_TRUE(krave::codeListValues().scoresOnBlankRecord);
    // It starts false, so it turns true only if the second window was really opened and found
    // ticked.
    bool reopened = false;
    (void)uitest::callAndAct<ShowRecordChooser>(
        QStringLiteral("RadnaSmotraV"), [&](ShowRecordChooser &w) { reopened = w.scores()->isChecked(); },
        [&] { return (new ShowRecordChooser(call, [](const B &, bool) {}))->execute(); });
    EXPECT_TRUE(reopened);
    // The value outlives the window and would carry over into the next engine's run, so it is put
    // back.
    krave::codeListValues().scoresOnBlankRecord = false;
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerRecordsTest, KRAVE_ENGINES);

} // namespace
