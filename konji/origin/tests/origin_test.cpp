// The origin records driven as a user drives them, on every engine: a name
// taken in other letters refused, a record that horses name as their dam (or
// sire) not renamed while one without horses is, the sire picker's male
// records against the dam picker's others, a new record's sex by its form,
// and the name locator that keeps a part anywhere.

#include "konji/registry/tests/horsefixture.h"

#include "konji/origin/originprocedures.h"

#include "rudiv_dict/tables/POREKLOAlias.h"

#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;
using F = POREKLO::Field;

class RudivOrigin : public HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerOriginProcedures(r); }

    // The names a list shows, sorted.
    static QStringList names(ui::ListWindow &w)
    {
        QStringList n = uitest::column(w, 0);
        n.sort();
        return n;
    }
};

TEST_P(RudivOrigin, ANameTakenInOtherLettersIsRefused)
{
    callWindow(u"BrowsePoreklo"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        uitest::withForm(w, u"insert"_s, u"UpdatePOREKLO"_s, [&](ui::FormWindow &f) {
            EXPECT_EQ(f.record<POREKLO>().POL, u"Ž"_s);
            uitest::enter(f, F::IME_GRLA, u"KOBILA MARA"_s);
            EXPECT_FALSE(f.pressOk());
            uitest::enter(f, F::IME_GRLA, u"Kobila Vida"_s);
            uitest::enter(f, F::MM_IME, u"Baba"_s);
            EXPECT_TRUE(f.pressOk());
        });
    });
    EXPECT_FALSE(shown().isEmpty());
    EXPECT_EQ(count<POREKLO>(F::IME_GRLA, u"Kobila Vida"_s), 1);
    EXPECT_EQ(rows(u"SELECT MM_IME FROM {POREKLO} WHERE IME_GRLA = 'Kobila Vida'"_s), QStringList{u"Baba"_s});
}

// A record that horses name as their dam keeps its name; so does a sire's,
// renamed through the sire picker's form; a record no horse names is renamed.
TEST_P(RudivOrigin, ARecordHorsesNameAsParentIsNotRenamed)
{
    struct Case { const char *list, *form, *from, *to; bool renamed; };
    const Case cases[] = {{"BrowsePoreklo", "UpdatePOREKLO", "Kobila Mara", "Kobila Mira", false},
                          {"BrowsePorekloO", "UpdatePOREKLOo", "Pastuv Sava", "Pastuv Savo", false},
                          {"BrowsePorekloM", "UpdatePOREKLOm", "Rada", "Radojka", true}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.form);
        callWindow(QString::fromLatin1(k.list), RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = uitest::asList(c);
            ASSERT_TRUE(uitest::moveTo(w, QString::fromUtf8(k.from), 0));
            uitest::withForm(w, u"change"_s, QString::fromLatin1(k.form), [&](ui::FormWindow &f) {
                uitest::enter(f, F::IME_GRLA, QString::fromUtf8(k.to));
                EXPECT_EQ(f.pressOk(), k.renamed);
            });
        });
        EXPECT_EQ(count<POREKLO>(F::IME_GRLA, QString::fromUtf8(k.from)), k.renamed ? 0 : 1);
        EXPECT_EQ(count<POREKLO>(F::IME_GRLA, QString::fromUtf8(k.to)), k.renamed ? 1 : 0);
    }
}

// The sire picker lists the male records, the dam picker every other (no sex
// too); a record added through the sire picker's form is male and listed by it.
TEST_P(RudivOrigin, TheSirePickerListsMalesAndTheDamPickerTheOthers)
{
    callWindow(u"BrowsePorekloO"_s, RequestCode::Select, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        EXPECT_EQ(names(w), (QStringList{u"Pastuv Sava"_s, u"Ras"_s}));
        uitest::withForm(w, u"insert"_s, u"UpdatePOREKLOo"_s, [&](ui::FormWindow &f) {
            EXPECT_EQ(f.record<POREKLOAlias>().POL, u"M"_s);
            EXPECT_EQ(f.field(F::KLJUC), nullptr);
            uitest::enter(f, F::IME_GRLA, u"Pastuv Novi"_s);
            EXPECT_TRUE(f.pressOk());
        });
        EXPECT_EQ(names(w), (QStringList{u"Pastuv Novi"_s, u"Pastuv Sava"_s, u"Ras"_s}));
    });
    EXPECT_EQ(callWindow(u"BrowsePorekloM"_s, RequestCode::Select, [&](ui::WindowController &c) {
                  ui::ListWindow &w = uitest::asList(c);
                  EXPECT_EQ(names(w), (QStringList{u"Brana"_s, u"Kobila Mara"_s, u"Rada"_s}));
                  // "RA" anywhere in the name, in any letters.
                  w.locator()->setText(u"RA"_s);
                  emit w.locator()->textEdited(u"RA"_s);
                  EXPECT_EQ(names(w), (QStringList{u"Brana"_s, u"Kobila Mara"_s, u"Rada"_s}));
                  w.locator()->setText(u"ada"_s);
                  emit w.locator()->textEdited(u"ada"_s);
                  EXPECT_EQ(names(w), QStringList{u"Rada"_s});
                  uitest::click(w, u"select"_s);
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<POREKLO>().IME_GRLA, u"Rada"_s);
}

// The origin record's registry button stands beside "KLJUC:".
TEST_P(RudivOrigin, TheRegistryButtonStandsBesideTheKey)
{
    callWindow(u"UpdatePOREKLO"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        expectBesideEntry(f, F::KLJUC, f.window()->findChild<QToolButton *>(u"registry"_s));
        f.pressCancel();
    });
}

// The sex and the year of birth stand centred in the origin records' list,
// its pickers and the central registry's horses; the key as a number.
TEST_P(RudivOrigin, TheSexAndTheYearStandCentred)
{
    const struct { const char *list; const char *header; bool centred; } cases[] = {
        {"BrowsePoreklo", "POL", true},   {"BrowsePoreklo", "GODINA", true}, {"BrowsePoreklo", "KLJUC", false},
        {"BrowsePorekloO", "GODINA", true}, {"BrowsePorekloM", "GODINA", true}, {"BrowseKonjiGOO", "POL", true},
        {"BrowseKonjiGOO", "GODINA", true}, {"BrowseKonjiGOO", "KLJUC", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.header);
        bool found = false;
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            for (const ui::ListColumn &column : asList(w).declaration().columns)
                if (column.header == QString::fromUtf8(c.header)) {
                    found = true;
                    EXPECT_EQ(column.alignment == Qt::AlignHCenter, c.centred);
                }
        });
        EXPECT_TRUE(found);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivOrigin, HB_ENGINES);

} // namespace
