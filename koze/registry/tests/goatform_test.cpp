// The goat form on every engine, in both variants: the register year of a
// birth date, a kid taken over from the kidding register by the typed owner
// (with breed and breeder) or the picked one (with neither), the ancestors
// and details derived only where empty, the kid's identifier written into its
// kidding row, an owner change that moves a doe's kiddings and only the
// buck's old owner's on "Da" and the production rows always, a refused save
// that changes nothing, and a dam that cannot be deleted.

#include "families/flock/registry/flockform.h"
#include "platform/ui/tests/support/besidecheck.h"

#include "registerfixture.h"

#include "families/flock/tests/registry/flockformdetails.h"
#include "families/flock/tests/registry/flockregisterwindow.h"
#include "koze/dictionary/kozetables.h"

#include "platform/core/daynumber.h"
#include "platform/ui/form/formfield.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace koze;
using UpdateOvce = flock::FlockForm;
using GF = Ovce::Field;

class KozeGoatForm : public flockregistrytest::AnimalFormFixture<koze_registry_test::RegistryTraits>
{
protected:
    void SetUp() override
    {
        AnimalFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        for (const char *code : {"0001", "0002", "0003"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) { r.SH_VLASNIKA = QString::fromLatin1(code); }));
        for (const char *breed : {"SANSKA", "ALPINA"})
            ASSERT_TRUE(datatest::insertRow<Rase>(s, [&](Rase &r) { r.RASA = QString::fromLatin1(breed); }));
        // The parents: a buck and a doe of owner 0001 with their own ancestors.
        ASSERT_TRUE(datatest::insertRow<Ovce>(s, [](Ovce &o) {
            o.ACS = u"RKO"_s; o.TETOVIR = u"TO"_s; o.SH_VLASNIKA = u"0001"_s; o.POL = u"M"_s; o.KLJUC = 71;
            o.TETOVIR_O = u"TOO"_s; o.TETOVIR_M = u"TOM"_s; o.OO = u"TOOO"_s;
            o.O_ID = u"RKOO"_s; o.M_ID = u"RKOM"_s; o.HB = u"HB-O"_s; o.KLASA = u"E"_s; o.O_HB = u"HB-OO"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<Ovce>(s, [](Ovce &o) {
            o.ACS = u"RKM"_s; o.TETOVIR = u"TM"_s; o.SH_VLASNIKA = u"0001"_s; o.POL = u"Ž"_s; o.KLJUC = 72;
            o.TETOVIR_O = u"TMO"_s; o.TETOVIR_M = u"TMM"_s; o.MO = u"TMMO"_s;
            o.O_ID = u"RKMO"_s; o.M_ID = u"RKMM"_s; o.HB = u"HB-M"_s; o.MLECNOST = 300; o.M_MLECNOST = 250;
        }));
        // Kids of the pair at owner 0001, and one the buck sired at breeder 0003.
        const struct { const char *tattoo, *owner, *type, *acs; } kids[] = {
            {"K1", "0001", "B", "RKK1"}, {"K2", "0001", "X", ""}, {"K3", "0003", "J", "RKK3"}};
        for (const auto &k : kids)
            ASSERT_TRUE(datatest::insertRow<PJAG>(s, [&](PJAG &p) {
                p.RECNO = QString::fromLatin1(k.tattoo);
                p.SH_VLASNIKA = QString::fromLatin1(k.owner);
                p.TETOVIR = QString::fromLatin1(k.tattoo);
                p.TIP = QString::fromLatin1(k.type);
                p.ACS = QString::fromLatin1(k.acs);
                p.POL = u"M"_s;
                p.RASA = u"ALPINA"_s;
                p.DATUM = core::dayNumber(2024, 3, 1);
                p.GODREG = 2024;
                p.IDM = QString::fromLatin1(k.owner) == "0001"_L1 ? u"RKM"_s : u"RKX"_s;
                p.IDO = u"RKO"_s;
                p.TETOVIR_M = u"TM"_s;
                p.TETOVIR_O = u"TO"_s;
                p.TEZINA = 3.5;
            }));
    }

    void pickOwner(const char *code)
    {
        ui::registerPicker(VLASNICI::def(), u"BrowseVLASNICI"_s);
        registry.add(u"BrowseVLASNICI"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [code](const ui::ProcedureCall &call) {
                         call.session->record<VLASNICI>().SH_VLASNIKA = QString::fromLatin1(code);
                         return ResponseCode::Completed;
                     });
    }
};

TEST_P(KozeGoatForm, NewGoatTakesItsRegisterYearFromTheBirthDate)
{
    // No parents' identifiers: the register's form warns and saves all the same; the flock's says nothing.
    for (const char *form : {"UpdateOvce", "UpdateOvceV"})
        expectRegisterYearFromBirthDate(QString::fromLatin1(form), u"RKN"_s + QString::fromLatin1(form).right(1),
                                        u"30/09/24"_s, u"01/10/24"_s, 2024, QByteArray(form) == "UpdateOvce");
}

TEST_P(KozeGoatForm, KidIsTakenOverByTheTypedOwnerWithBreedAndBreeder)
{
    for (const char *form : {"UpdateOvce", "UpdateOvceV"}) {
        exec(u"DELETE FROM {Ovce} WHERE ACS = 'RKK1'"_s);
        EXPECT_EQ(runForm(QString::fromLatin1(form), RequestCode::Insert, [&](UpdateOvce &f) {
                      type(f, GF::BROJJAGNJADI, u"3"_s);
                      type(f, GF::SH_VLASNIKA, u"0001"_s);
                      type(f, GF::TETOVIR, u"K1"_s);
                      if (QByteArray(form) == "UpdateOvce")
                          type(f, GF::SH_VLASNIKA, u"0001"_s);   // the register's form takes over by the owner
                      const Ovce &o = f.record<Ovce>();
                      EXPECT_EQ(o.ACS, u"RKK1"_s);
                      EXPECT_EQ(o.ODGAJIVAC, u"0001"_s);
                      EXPECT_EQ(o.RASA, u"ALPINA"_s);
                      EXPECT_EQ(o.POL, u"M"_s);
                      EXPECT_EQ(o.SILJEZE, 1);
                      EXPECT_EQ(o.BROJJAGNJADI, 2);   // "B": twins
                      EXPECT_EQ(o.MKLJUC, 72);
                      EXPECT_EQ(o.OKLJUC, 71);
                      EXPECT_EQ(o.GODREG, 2024);
                      EXPECT_TRUE(f.pressOk());
                  }),
                  ResponseCode::Completed)
            << form;
    }
    // A birth type other than J, B, T and 4 keeps the litter typed.
    runForm(u"UpdateOvce"_s, RequestCode::Insert, [&](UpdateOvce &f) {
        type(f, GF::TETOVIR, u"K2"_s);
        type(f, GF::BROJJAGNJADI, u"3"_s);
        type(f, GF::SH_VLASNIKA, u"0001"_s);
        EXPECT_EQ(f.record<Ovce>().BROJJAGNJADI, 3);
        f.pressCancel();
    });
}

// The show's tab names the milk's figures (on the register's form only, the
// flock's keeps none) and the scores, and tells what the show's organisation
// fields are for.
TEST_P(KozeGoatForm, ShowTabNamesItsGroupsAndTipsTheShowsOrganisation)
{
    const struct
    {
        const char *form;
        bool milk;
    } cases[] = {{"UpdateOvce", true}, {"UpdateOvceV", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        runForm(QString::fromLatin1(c.form), RequestCode::Insert, [&](UpdateOvce &f) {
            EXPECT_EQ(f.widget()->findChild<QLabel *>(u"PROIZVODNJA MLEKA:"_s) != nullptr, c.milk);
            EXPECT_EQ(f.field(GF::VUNA) != nullptr, c.milk);
            EXPECT_NE(f.widget()->findChild<QLabel *>(u"OCENA ZA:"_s), nullptr);
            EXPECT_EQ(f.field(GF::NAZIVOOO_SMOTRA)->widget()->toolTip(),
                      u"Naziv OOO gde je uradjena smotra, ako smotra nije u vasoj OOO."_s);
            EXPECT_EQ(f.field(GF::SMOTRAIDOOO)->widget()->toolTip(), u"ID OOO (gde je uradjena smotra) u GOO"_s);
            f.pressCancel();
        });
    }
}

// The registry key's button stands right beside the key, in both forms,
// however wide the window.
// The buck's and the doe's rows of the pedigree details show their identifiers.
TEST_P(KozeGoatForm, PedigreeDetailsShowTheParentsIdentifiers)
{
    for (const QString &name : {u"UpdateOvce"_s, u"UpdateOvceV"_s})
        runForm(name, RequestCode::Change, [&](UpdateOvce &form) {
            flockregistrytest::expectParentsIdentifiersInDetails(form, u"RKOO"_s, u"RKOM"_s, GF::O_ID, GF::M_ID);
            form.pressCancel();
        }, u"RKO"_s);
}

TEST_P(KozeGoatForm, TheKeysPickButtonStandsBesideTheKey)
{
    for (const char *form : {"UpdateOvce", "UpdateOvceV"}) {
        SCOPED_TRACE(form);
        runForm(QString::fromLatin1(form), RequestCode::Insert, [&](UpdateOvce &f) {
            auto *pick = f.widget()->findChild<QAbstractButton *>(u"pickKey"_s);
            ui::FormField *key = f.field(GF::KLJUC);
            uitest::expectStandsBeside(key, pick, f.window());
            f.pressCancel();
        });
    }
}

// Viewed, a goat's form takes nothing: its fields are read-only and the key's
// pick, the lookups and both "PREUZMI POREKLO" are disabled.
TEST_P(KozeGoatForm, AViewedGoatsButtonsAreDisabled)
{
    for (const char *form : {"UpdateOvce", "UpdateOvceV"}) {
        SCOPED_TRACE(form);
        runForm(QString::fromLatin1(form), RequestCode::View, [&](UpdateOvce &f) {
            QList<QAbstractButton *> buttons{f.widget()->findChild<QAbstractButton *>(u"pickKey"_s),
                                             f.widget()->findChild<QAbstractButton *>(u"pedigree0"_s),
                                             f.widget()->findChild<QAbstractButton *>(u"pedigree1"_s)};
            for (const int field : {int(GF::ODGAJIVAC), int(GF::RASA)})
                buttons << f.field(field)->lookupButton();
            for (QAbstractButton *b : buttons) {
                ASSERT_NE(b, nullptr);
                EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString() << " " << b->text().toStdString();
            }
            EXPECT_TRUE(f.field(GF::TETOVIR)->isReadOnly());
            f.pressCancel();
        }, u"RKO"_s);
    }
}

TEST_P(KozeGoatForm, APickedOwnerTakesTheKidWithoutBreedOrBreeder)
{
    pickOwner("0001");
    runForm(u"UpdateOvce"_s, RequestCode::Insert, [&](UpdateOvce &f) {
        type(f, GF::TETOVIR, u"K1"_s);
        type(f, GF::ODGAJIVAC, u"0002"_s);
        ui::FormField *owner = f.field(GF::SH_VLASNIKA);
        ASSERT_TRUE(owner && owner->lookupButton());
        owner->lookupButton()->click();
        const Ovce &o = f.record<Ovce>();
        EXPECT_EQ(o.ACS, u"RKK1"_s);
        EXPECT_TRUE(o.RASA.isEmpty());
        EXPECT_EQ(o.ODGAJIVAC, u"0002"_s);
        f.pressCancel();
    });
    // The flock form's owner has no lookup button, and its breeder's pick takes nothing over.
    runForm(u"UpdateOvceV"_s, RequestCode::Insert, [&](UpdateOvce &f) {
        ui::FormField *owner = f.field(GF::SH_VLASNIKA);
        ASSERT_TRUE(owner);
        EXPECT_FALSE(owner->lookupButton() && owner->lookupButton()->isVisibleTo(f.widget()));
        type(f, GF::TETOVIR, u"K1"_s);
        ui::FormField *breeder = f.field(GF::ODGAJIVAC);
        ASSERT_TRUE(breeder && breeder->lookupButton());
        breeder->lookupButton()->click();
        EXPECT_TRUE(f.record<Ovce>().ACS.isEmpty());
        f.pressCancel();
    });
}

// An owner or breeder code that no owner has opens the owners' list or the
// breeders' picker, as the program registers them, and the one chosen takes
// its place; the register's form has a lookup button for each, the flock's
// for the breeder only.
TEST_P(KozeGoatForm, AnUnknownOwnerOrBreederOpensItsPicker)
{
    QStringList opened;
    const auto picker = [&](const QString &name, const QString &chosen, bool breeders) {
        registry.add(name, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [&opened, name, chosen, breeders](const ui::ProcedureCall &call) {
                         opened << name;
                         if (breeders)
                             call.session->record<AVLASNICI>().SH_VLASNIKA = chosen;
                         else
                             call.session->record<VLASNICI>().SH_VLASNIKA = chosen;
                         return ResponseCode::Completed;
                     });
    };
    picker(u"BrowseVLASNICI"_s, u"0002"_s, false);
    picker(u"SelectOdgajivac"_s, u"0003"_s, true);
    for (const char *form : {"UpdateOvce", "UpdateOvceV"}) {
        SCOPED_TRACE(form);
        opened.clear();
        const bool registerForm = QByteArray(form) == "UpdateOvce";
        runForm(QString::fromLatin1(form), RequestCode::Insert, [&](UpdateOvce &f) {
            ui::FormField *owner = f.field(GF::SH_VLASNIKA);
            ui::FormField *breeder = f.field(GF::ODGAJIVAC);
            ASSERT_TRUE(owner && breeder);
            EXPECT_EQ(owner->lookupButton() && owner->lookupButton()->isVisibleTo(f.widget()), registerForm);
            EXPECT_TRUE(breeder->lookupButton() && breeder->lookupButton()->isVisibleTo(f.widget()));
            type(f, GF::SH_VLASNIKA, u"0099"_s);
            type(f, GF::ODGAJIVAC, u"0098"_s);
            EXPECT_EQ(f.record<Ovce>().SH_VLASNIKA, u"0002"_s);
            EXPECT_EQ(f.record<Ovce>().ODGAJIVAC, u"0003"_s);
            f.pressCancel();
        });
        EXPECT_EQ(opened, (QStringList{u"BrowseVLASNICI"_s, u"SelectOdgajivac"_s}));
    }
}

// The holding's button beside "HID:" opens the owner's holdings to pick
// from, and the holding chosen gives the goat its owner and its identifier;
// a closed list leaves both.
TEST_P(KozeGoatForm, TheHoldingsButtonPicksTheOwnerAndTheHolding)
{
    bool choose = true;
    registry.remove(u"BrowseHIDovi"_s);
    registry.add(u"BrowseHIDovi"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&choose](const ui::ProcedureCall &call) {
                     if (!choose)
                         return ResponseCode::Cancelled;
                     call.session->record<HIDOVI>().SH_VLASNIKA = u"0003"_s;
                     call.session->record<HIDOVI>().HID = u"RS900"_s;
                     return ResponseCode::Completed;
                 });
    for (const char *form : {"UpdateOvce", "UpdateOvceV"}) {
        SCOPED_TRACE(form);
        for (const bool chosen : {false, true}) {
            choose = chosen;
            runForm(QString::fromLatin1(form), RequestCode::Insert, [&](UpdateOvce &f) {
                ui::FormField *holding = f.field(GF::HID);
                ASSERT_TRUE(holding);
                auto *pick = f.widget()->findChild<QAbstractButton *>(u"pickHolding"_s);
                ASSERT_TRUE(pick);
                uitest::expectStandsBeside(holding, pick, f.window());
                type(f, GF::SH_VLASNIKA, u"0001"_s);
                pick->click();
                EXPECT_EQ(f.record<Ovce>().SH_VLASNIKA, chosen ? u"0003"_s : u"0001"_s);
                EXPECT_EQ(f.record<Ovce>().HID, chosen ? u"RS900"_s : QString());
                f.pressCancel();
            });
        }
    }
}

// OK's pass looks the holding up again with the goat's owner as it stands
// then: a holding of the owner first typed, the owner changed after it, opens
// the holdings; cancelled, nothing is saved, and a pick gives both the owner
// and the holding that are saved.
TEST_P(KozeGoatForm, OkChecksTheHoldingAgainstTheOwnerAsItStands)
{
    ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [](HIDOVI &h) { h.SH_VLASNIKA = u"0001"_s; h.HID = u"RS111"_s; }));
    int opened = 0;
    bool choose = false;
    registry.remove(u"BrowseHIDovi"_s);
    registry.add(u"BrowseHIDovi"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     ++opened;
                     if (!choose)
                         return ResponseCode::Cancelled;
                     call.session->record<HIDOVI>().SH_VLASNIKA = u"0003"_s;
                     call.session->record<HIDOVI>().HID = u"RS900"_s;
                     return ResponseCode::Completed;
                 });
    for (const char *form : {"UpdateOvce", "UpdateOvceV"}) {
        SCOPED_TRACE(form);
        const QString acs = u"RKH"_s + QString::fromLatin1(form).right(1);
        opened = 0;
        runForm(QString::fromLatin1(form), RequestCode::Insert, [&](UpdateOvce &f) {
            type(f, GF::TETOVIR, u"KH"_s + QString::fromLatin1(form).right(1));
            type(f, GF::SH_VLASNIKA, u"0001"_s);
            type(f, GF::ACS, acs);
            type(f, GF::HID, u"RS111"_s);   // the owner's own holding
            EXPECT_EQ(opened, 0);
            type(f, GF::SH_VLASNIKA, u"0002"_s);
            choose = false;
            EXPECT_FALSE(f.pressOk());      // RS111 is not 0002's: the holdings open, and are cancelled
            EXPECT_EQ(opened, 1);
            choose = true;
            EXPECT_TRUE(f.pressOk());
            EXPECT_EQ(opened, 2);
        });
        EXPECT_EQ(value(acs, u"SH_VLASNIKA || '/' || HID"_s), u"0003/RS900"_s);
    }
}

// The numeric keypad's "+" in a field puts back what that field held in the
// goat last saved by the form, as Ctrl+H does; the "+" of the main keys is typed.
TEST_P(KozeGoatForm, TheKeypadPlusPutsBackTheLastSavedGoatsValue)
{
    addWithParents(u"N5"_s, u"RKN5"_s, u"RKO"_s, u"RKM"_s, {{GF::BOJA, "Crna"}, {GF::OZNAKE, "Beli"}});
    runForm(u"UpdateOvce"_s, RequestCode::Insert, [&](UpdateOvce &f) {
        QWidget *colour = f.field(GF::BOJA)->widget();
        colour->setFocus();
        QTest::keyClick(colour, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(f.field(GF::BOJA)->displayText().trimmed(), u"Crna"_s);
        QWidget *marks = f.field(GF::OZNAKE)->widget();
        marks->setFocus();
        QTest::keyClick(marks, Qt::Key_Plus);
        EXPECT_TRUE(f.field(GF::OZNAKE)->displayText().endsWith(u'+')) << f.field(GF::OZNAKE)->displayText().toStdString();
        f.pressCancel();
    });
}

TEST_P(KozeGoatForm, AncestorsAndDetailsFillOnlyWhatIsEmpty)
{
    // The sire's tattoo line stays as typed, and so does a detail typed.
    addWithParents(u"N2"_s, u"RKN2"_s, u"RKO"_s, u"RKM"_s, {{GF::OO, "HAND"}, {GF::O_KLASA, "I"}});
    EXPECT_EQ(value(u"RKN2"_s, u"OO || '/' || OM || '/' || MO || '/' || MM || '/' || MMO"_s), u"HAND//TMO/TMM/TMMO"_s);
    EXPECT_EQ(value(u"RKN2"_s, u"OO_ID || '/' || OM_ID || '/' || MO_ID || '/' || MM_ID"_s), u"RKOO/RKOM/RKMO/RKMM"_s);
    EXPECT_EQ(value(u"RKN2"_s, u"O_HB || '/' || O_KLASA || '/' || M_HB || '/' || OO_HB"_s), u"HB-O/I/HB-M/HB-OO"_s);
    EXPECT_EQ(value(u"RKN2"_s, u"M_MLECNOST"_s).toDouble(), 300);
    EXPECT_EQ(value(u"RKN2"_s, u"MM_MLECNOST"_s).toDouble(), 250);
    EXPECT_FALSE(shownMessages().contains(u"ID brojevi roditelja nisu uneti!"_s));
}

TEST_P(KozeGoatForm, ARenamedParentBringsItsOwnAncestorsAndLeavesNoneOfThePrevious)
{
    // Another doe with a pedigree of her own, shorter than the first doe's.
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) {
        o.ACS = u"RK2"_s; o.TETOVIR = u"T2"_s; o.SH_VLASNIKA = u"0001"_s; o.POL = u"Ž"_s;
        o.TETOVIR_M = u"T2M"_s; o.M_ID = u"RK2M"_s; o.HB = u"HB-2"_s; o.MLECNOST = 150;
    }));
    addWithParents(u"N3"_s, u"RKN3"_s, u"RKO"_s, u"RKM"_s);
    ASSERT_FALSE(HasFailure());
    const QString damSide = u"MO || '/' || MM || '/' || MMO || '|' || MO_ID || '/' || MM_ID || '|' || M_HB || '/' "
                            "|| HBMAJKE"_s;
    const QString sireSide = u"OO || '/' || OM || '/' || OOO || '|' || OO_ID || '|' || O_HB"_s;
    ASSERT_EQ(value(u"RKN3"_s, damSide), u"TMO/TMM/TMMO|RKMO/RKMM|HB-M/"_s);
    ASSERT_EQ(value(u"RKN3"_s, u"MM_MLECNOST"_s).toDouble(), 250);
    // The dam renamed, her tattoo first and then her identifier: her side is
    // the new doe's alone, the sire's side as it was.
    EXPECT_EQ(runForm(u"UpdateOvce"_s, RequestCode::Change, [&](UpdateOvce &f) {
                  type(f, GF::TETOVIR_M, u"T2"_s);
                  type(f, GF::M_ID, u"RK2"_s);
                  EXPECT_TRUE(f.pressOk());
              }, u"RKN3"_s),
              ResponseCode::Completed);
    EXPECT_EQ(value(u"RKN3"_s, damSide), u"/T2M/|/RK2M|HB-2/HB-2"_s);
    EXPECT_EQ(value(u"RKN3"_s, u"M_MLECNOST"_s).toDouble(), 150);
    EXPECT_EQ(value(u"RKN3"_s, u"MM_MLECNOST"_s).toDouble(), 0);
    EXPECT_EQ(value(u"RKN3"_s, sireSide), u"TOO/TOM/TOOO|RKOO|HB-O"_s);
}

TEST_P(KozeGoatForm, ACorrectedParentKeepsWhatWasTypedOfItsSide)
{
    // A dam from outside the register, her ancestors typed from her certificate.
    const QString damSide = u"MO || '/' || MM || '/' || MMO || '|' || MM_ID || '|' || M_HB || '/' || HBMAJKE"_s;
    EXPECT_EQ(runForm(u"UpdateOvce"_s, RequestCode::Insert, [&](UpdateOvce &f) {
                  type(f, GF::TETOVIR, u"N4"_s);
                  type(f, GF::SH_VLASNIKA, u"0001"_s);
                  type(f, GF::ACS, u"RKN4"_s);
                  type(f, GF::O_ID, u"RKO"_s);
                  type(f, GF::TETOVIR_M, u"X1"_s);
                  type(f, GF::M_ID, u"RKX1"_s);
                  type(f, GF::MO, u"CO"_s);
                  type(f, GF::MM, u"CM"_s);
                  type(f, GF::MM_ID, u"RKCM"_s);
                  type(f, GF::M_HB, u"HB-X"_s);
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    ASSERT_EQ(value(u"RKN4"_s, damSide), u"CO/CM/|RKCM|HB-X/HB-X"_s);
    // Her tattoo and identifier corrected, the new ones in no record: the
    // side stays as typed, her herd-book number with it.
    EXPECT_EQ(runForm(u"UpdateOvce"_s, RequestCode::Change, [&](UpdateOvce &f) {
                  type(f, GF::TETOVIR_M, u"X2"_s);
                  type(f, GF::M_ID, u"RKX2"_s);
                  EXPECT_TRUE(f.pressOk());
              }, u"RKN4"_s),
              ResponseCode::Completed);
    EXPECT_EQ(value(u"RKN4"_s, damSide), u"CO/CM/|RKCM|HB-X/HB-X"_s);
    // Corrected to a doe of the register, a grandparent typed in the same
    // edit: the doe's ancestors come, the one typed stays.
    EXPECT_EQ(runForm(u"UpdateOvce"_s, RequestCode::Change, [&](UpdateOvce &f) {
                  type(f, GF::TETOVIR_M, u"TM"_s);
                  type(f, GF::M_ID, u"RKM"_s);
                  type(f, GF::MO, u"HAND"_s);
                  EXPECT_TRUE(f.pressOk());
              }, u"RKN4"_s),
              ResponseCode::Completed);
    EXPECT_EQ(value(u"RKN4"_s, damSide), u"HAND/TMM/TMMO|RKMM|HB-M/HB-M"_s);
}

TEST_P(KozeGoatForm, BothFormsWriteTheIdentifierIntoAnEmptyKiddingRow)
{
    const QString kid = u"SELECT ACS FROM {PJAG} WHERE TETOVIR = 'K2'"_s;
    for (const char *form : {"UpdateOvce", "UpdateOvceV"}) {
        exec(u"UPDATE {PJAG} SET ACS = '' WHERE TETOVIR = 'K2'"_s);
        exec(u"DELETE FROM {Ovce} WHERE TETOVIR = 'K2'"_s);
        EXPECT_EQ(runForm(QString::fromLatin1(form), RequestCode::Insert, [&](UpdateOvce &f) {
                      type(f, GF::TETOVIR, u"K2"_s);
                      type(f, GF::SH_VLASNIKA, u"0001"_s);
                      type(f, GF::ACS, u"RKK2"_s);
                      EXPECT_TRUE(f.pressOk());
                  }),
                  ResponseCode::Completed)
            << form;
        EXPECT_EQ(rows(kid), QStringList{u"RKK2"_s}) << form;
    }
    // A row that carries an identifier keeps it.
    exec(u"DELETE FROM {Ovce} WHERE TETOVIR = 'K1'"_s);
    runForm(u"UpdateOvce"_s, RequestCode::Insert, [&](UpdateOvce &f) {
        type(f, GF::TETOVIR, u"K1"_s);
        type(f, GF::SH_VLASNIKA, u"0001"_s);
        type(f, GF::ACS, u"RKOTHER"_s);
        EXPECT_TRUE(f.pressOk());
    });
    EXPECT_EQ(rows(u"SELECT ACS FROM {PJAG} WHERE TETOVIR = 'K1'"_s), QStringList{u"RKK1"_s});
}

TEST_P(KozeGoatForm, OwnerChangeMovesKiddingsOnDaAndProductionAlways)
{
    addProduction({"RKM", "RKO"}, 2024);
    const QString kids = u"SELECT TETOVIR, SH_VLASNIKA FROM {PJAG} ORDER BY TETOVIR"_s;
    // The register's form shows the identifier to copy; what is typed there gives way to it.
    runForm(u"UpdateOvce"_s, RequestCode::View, [&](UpdateOvce &f) {
        QLineEdit *copy = f.identifierCopyBox();
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->text(), u"RKM"_s);
        copy->setText(u"X"_s);
        emit copy->editingFinished();
        EXPECT_EQ(copy->text(), u"RKM"_s);
        f.pressCancel();
    }, u"RKM"_s);
    changeOwner(u"RKM"_s, 2);   // the doe, "Ne": her kiddings stay, her production moves
    EXPECT_EQ(rows(kids), (QStringList{u"K1|0001"_s, u"K2|0001"_s, u"K3|0003"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ} WHERE ACS = 'RKM'"_s), QStringList{u"0002"_s});
    EXPECT_TRUE(shownMessages().contains(u"Prenos jagnjadi iz registra jagnjadi kod novog vlasnika?"_s));
    changeOwner(u"RKO"_s, 1);   // the buck, "Da": his old owner's kiddings go, breeder 0003's stay
    EXPECT_EQ(rows(kids), (QStringList{u"K1|0002"_s, u"K2|0002"_s, u"K3|0003"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ} WHERE ACS = 'RKO'"_s), QStringList{u"0002"_s});
    exec(u"UPDATE {PJAG} SET SH_VLASNIKA = '0001' WHERE IDM = 'RKM'"_s);
    changeOwner(u"RKM"_s, 1, u"0003"_s);   // the doe, "Da": every kidding of hers follows her
    EXPECT_EQ(rows(kids), (QStringList{u"K1|0003"_s, u"K2|0003"_s, u"K3|0003"_s}));
}

TEST_P(KozeGoatForm, ARefusedSaveLeavesGoatKiddingsAndProductionAsTheyWere)
{
    expectRefusedOwnerChange({.acs = "RKM", .year = 2024, .animal = u"SH_VLASNIKA || KLASA"_s, .classBefore = u"A"_s,
                              .before = {u"2|1|0001A"_s}, .after = {u"2|1|0001X"_s}});
}

TEST_P(KozeGoatForm, ADamWithKiddingsIsNotDeleted)
{
    messages->setAnswer(1);
    EXPECT_NE(runForm(u"UpdateOvce"_s, RequestCode::Delete, [&](UpdateOvce &f) { f.pressOk(); }, u"RKM"_s),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Ovce} WHERE ACS = 'RKM'"_s), QStringList{u"1"_s});
    // A goat no row names goes.
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) { o.ACS = u"RKFREE"_s; o.TETOVIR = u"F"_s; }));
    EXPECT_EQ(runForm(u"UpdateOvce"_s, RequestCode::Delete, [&](UpdateOvce &f) { f.pressOk(); }, u"RKFREE"_s),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Ovce} WHERE ACS = 'RKFREE'"_s), QStringList{u"0"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeGoatForm, HB_ENGINES);

} // namespace
