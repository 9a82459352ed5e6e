// The sheep form on every engine: the register year of a birth date, a lamb
// taken over from the lambing register by the typed owner code, the
// ancestors derived from the parents' records, the warning of missing
// parents' identifiers, and an owner change that moves the lambing rows (on
// "Da") and the production rows in the transaction that writes the sheep.

#include "families/flock/registry/flockform.h"

#include "registerfixture.h"

#include "families/flock/tests/registry/flockformdetails.h"
#include "families/flock/tests/registry/flockregisterwindow.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtCore/QMap>
#include <QtWidgets/QPushButton>
#include "platform/ui/form/formfield.h"

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace ovce;
using UpdateOvce = flock::FlockForm;
using SF = Ovce::Field;

class OvceSheepForm : public flockregistrytest::AnimalFormFixture<ovce_registry_test::RegistryTraits>
{
protected:
    void SetUp() override
    {
        AnimalFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        for (const char *code : {"0001", "0002"}) {
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) { r.SH_VLASNIKA = QString::fromLatin1(code); }));
        }
        for (const char *breed : {"PRAMENKA", "AVASI"})
            ASSERT_TRUE(datatest::insertRow<Rase>(s, [&](Rase &r) { r.RASA = QString::fromLatin1(breed); }));
        // The parents: a ram and a ewe of owner 0001 with their own ancestors.
        ASSERT_TRUE(datatest::insertRow<Ovce>(s, [](Ovce &o) {
            o.ACS = u"RSO"_s; o.TETOVIR = u"TO"_s; o.SH_VLASNIKA = u"0001"_s; o.POL = u"M"_s; o.KLJUC = 71;
            o.TETOVIR_O = u"TOO"_s; o.TETOVIR_M = u"TOM"_s; o.OO = u"TOOO"_s; o.MMM = u"TOMMM"_s;
            o.O_ID = u"RSOO"_s; o.M_ID = u"RSOM"_s; o.MM_ID = u"RSOMM"_s;
            o.HB = u"HB-O"_s; o.KLASA = u"E"_s; o.O_HB = u"HB-OO"_s; o.M_MLECNOST = 210;
        }));
        ASSERT_TRUE(datatest::insertRow<Ovce>(s, [](Ovce &o) {
            o.ACS = u"RSM"_s; o.TETOVIR = u"TM"_s; o.SH_VLASNIKA = u"0001"_s; o.POL = u"Ž"_s; o.KLJUC = 72;
            o.TETOVIR_O = u"TMO"_s; o.TETOVIR_M = u"TMM"_s; o.MO = u"TMMO"_s;
            o.O_ID = u"RSMO"_s; o.M_ID = u"RSMM"_s; o.HB = u"HB-M"_s; o.MLECNOST = 300; o.M_MLECNOST = 250;
        }));
        // Lambs in the register of owner 0001.
        for (auto [tattoo, type, acs] : {std::tuple{"L4", "4", "RSL4"}, std::tuple{"LX", "", "RSLX"}})
            ASSERT_TRUE(datatest::insertRow<PJAG>(s, [&](PJAG &p) {
                p.RECNO = QString::fromLatin1(tattoo);
                p.SH_VLASNIKA = u"0001"_s;
                p.TETOVIR = QString::fromLatin1(tattoo);
                p.TIP = QString::fromLatin1(type);
                p.ACS = QString::fromLatin1(acs);
                p.POL = u"M"_s;
                p.RASA = u"AVASI"_s;
                p.DATUM = core::dayNumber(2023, 10, 1);
                p.GODREG = 2024;
                p.IDM = u"RSM"_s;
                p.IDO = u"RSO"_s;
                p.TETOVIR_M = u"TM"_s;
                p.TETOVIR_O = u"TO"_s;
                p.TEZINA = 4.5;
            }));
    }

    // The register's form.
    using AnimalFormFixture::runForm;
    ResponseCode runForm(RequestCode request, const std::function<void(UpdateOvce &)> &act, const QString &acs = {})
    {
        return runForm(u"UpdateOvce"_s, request, act, acs);
    }
};

TEST_P(OvceSheepForm, NewSheepTakesItsRegisterYearFromTheBirthDate)
{
    // No parents' identifiers: a warning, and the sheep is saved all the same.
    expectRegisterYearFromBirthDate(u"UpdateOvce"_s, u"RSN1"_s, u"30/09/23"_s, u"01/10/23"_s, 2023, true);
}

TEST_P(OvceSheepForm, LambIsTakenOverByTheTypedOwnerCode)
{
    const struct { const char *tattoo; int litter; const char *acs; } cases[] = {
        {"L4", 4, "RSL4"},   // birth type "4": a litter of four
        {"LX", 2, "RSLX"},   // a blank type leaves the litter as typed
    };
    for (const auto &c : cases) {
        EXPECT_EQ(runForm(RequestCode::Insert, [&](UpdateOvce &form) {
                      type(form, SF::TETOVIR, QString::fromLatin1(c.tattoo));
                      type(form, SF::BROJJAGNJADI, u"2"_s);
                      type(form, SF::SH_VLASNIKA, u"0001"_s);
                      const Ovce &o = form.record<Ovce>();
                      EXPECT_EQ(o.ACS, QString::fromLatin1(c.acs));
                      EXPECT_EQ(o.ODGAJIVAC, u"0001"_s);   // the breeder is the owner
                      EXPECT_EQ(o.RASA, u"AVASI"_s);
                      EXPECT_EQ(o.POL, u"M"_s);
                      EXPECT_EQ(o.SILJEZE, 1);
                      EXPECT_EQ(o.BROJJAGNJADI, c.litter);
                      EXPECT_EQ(o.MKLJUC, 72);
                      EXPECT_EQ(o.OKLJUC, 71);
                      EXPECT_EQ(o.M_ID, u"RSM"_s);
                      EXPECT_TRUE(form.pressOk());
                  }),
                  ResponseCode::Completed);
    }
    EXPECT_EQ(value(u"RSL4"_s, u"GODREG"_s), u"2024"_s);
    // A tattoo the owner's register lacks leaves the form as typed, the breeder the owner.
    runForm(RequestCode::Insert, [&](UpdateOvce &form) {
        type(form, SF::TETOVIR, u"NONE"_s);
        type(form, SF::SH_VLASNIKA, u"0001"_s);
        EXPECT_EQ(form.record<Ovce>().ODGAJIVAC, u"0001"_s);
        EXPECT_TRUE(form.record<Ovce>().ACS.isEmpty());
        EXPECT_EQ(form.record<Ovce>().POL, u"Ž"_s);
    });
}

TEST_P(OvceSheepForm, NewSheepDerivesItsAncestorsKeepingWhatWasTyped)
{
    // The sire's tattoo pedigree stays as typed.
    addWithParents(u"N2"_s, u"RSN2"_s, u"RSO"_s, u"RSM"_s, {{SF::OO, "HAND"}});
    const QString columns = u"OO || '/' || OM || '/' || OOO || '/' || MO || '/' || MM || '/' || MMO || '/' || MMMM"_s;
    EXPECT_EQ(value(u"RSN2"_s, columns), u"HAND///TMO/TMM/TMMO/"_s);
    EXPECT_EQ(value(u"RSN2"_s, u"OO_ID || '/' || OM_ID || '/' || OMM_ID || '/' || MO_ID || '/' || MM_ID"_s),
              u"RSOO/RSOM/RSOMM/RSMO/RSMM"_s);
    // The details: the parents' own, their parents' blocks, the milk only for female positions.
    // The parents' herd-book numbers are kept in step as typed, before the derivation.
    EXPECT_EQ(value(u"RSN2"_s, u"O_HB || '/' || O_KLASA || '/' || M_HB || '/' || OO_HB || '/' || HBOCA"_s),
              u"HB-O/E/HB-M/HB-OO/"_s);
    EXPECT_EQ(value(u"RSN2"_s, u"M_MLECNOST"_s).toDouble(), 300);
    EXPECT_EQ(value(u"RSN2"_s, u"MM_MLECNOST"_s).toDouble(), 250);
    EXPECT_EQ(value(u"RSN2"_s, u"OM_MLECNOST"_s).toDouble(), 210);
    EXPECT_FALSE(shownMessages().contains(u"ID brojevi roditelja nisu uneti!"_s));
}

TEST_P(OvceSheepForm, ARenamedParentBringsItsOwnAncestorsAndLeavesNoneOfThePrevious)
{
    // Another ram with a pedigree of his own, shorter than the first ram's.
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) {
        o.ACS = u"RS2"_s; o.TETOVIR = u"T2"_s; o.SH_VLASNIKA = u"0001"_s; o.POL = u"M"_s;
        o.TETOVIR_O = u"T2O"_s; o.O_ID = u"RS2O"_s; o.HB = u"HB-2"_s;
    }));
    addWithParents(u"N3"_s, u"RSN3"_s, u"RSO"_s, u"RSM"_s);
    ASSERT_FALSE(HasFailure());
    const QString sireSide = u"OO || '/' || OM || '/' || OOO || '/' || OMMM || '|' || OO_ID || '/' || OM_ID || '/' "
                             "|| OMM_ID || '|' || O_HB || '/' || O_KLASA || '/' || OO_HB || '/' || HBOCA"_s;
    const QString damSide = u"MO || '/' || MM || '/' || MMO || '|' || MM_ID || '|' || M_HB"_s;
    ASSERT_EQ(value(u"RSN3"_s, sireSide), u"TOO/TOM/TOOO/TOMMM|RSOO/RSOM/RSOMM|HB-O/E/HB-OO/"_s);
    // A change that keeps the parents derives nothing: a grandparent typed stays.
    EXPECT_EQ(runForm(RequestCode::Change, [&](UpdateOvce &form) {
                  type(form, SF::MM, u"HAND"_s);
                  EXPECT_TRUE(form.pressOk());
              }, u"RSN3"_s),
              ResponseCode::Completed);
    EXPECT_EQ(value(u"RSN3"_s, damSide), u"TMO/HAND/TMMO|RSMM|HB-M"_s);
    // The sire renamed: his side is the new ram's alone, the dam's side as it was.
    EXPECT_EQ(runForm(RequestCode::Change, [&](UpdateOvce &form) {
                  type(form, SF::TETOVIR_O, u"T2"_s);
                  type(form, SF::O_ID, u"RS2"_s);
                  EXPECT_TRUE(form.pressOk());
              }, u"RSN3"_s),
              ResponseCode::Completed);
    EXPECT_EQ(value(u"RSN3"_s, sireSide), u"T2O///|RS2O//|HB-2///HB-2"_s);
    EXPECT_EQ(value(u"RSN3"_s, u"OM_MLECNOST"_s).toDouble(), 0);
    EXPECT_EQ(value(u"RSN3"_s, damSide), u"TMO/HAND/TMMO|RSMM|HB-M"_s);
}

TEST_P(OvceSheepForm, ACorrectedParentKeepsWhatWasTypedOfItsSide)
{
    // A sire from outside the register, his ancestors typed from his certificate.
    const QString sireSide = u"OO || '/' || OM || '/' || OOO || '|' || OO_ID || '|' || O_HB || '/' || HBOCA"_s;
    EXPECT_EQ(runForm(RequestCode::Insert, [&](UpdateOvce &form) {
                  type(form, SF::TETOVIR, u"N4"_s);
                  type(form, SF::SH_VLASNIKA, u"0001"_s);
                  type(form, SF::ACS, u"RSN4"_s);
                  type(form, SF::TETOVIR_O, u"X1"_s);
                  type(form, SF::O_ID, u"RSX1"_s);
                  type(form, SF::M_ID, u"RSM"_s);
                  type(form, SF::OO, u"CO"_s);
                  type(form, SF::OM, u"CM"_s);
                  type(form, SF::OO_ID, u"RSCO"_s);
                  type(form, SF::O_HB, u"HB-X"_s);
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    ASSERT_EQ(value(u"RSN4"_s, sireSide), u"CO/CM/|RSCO|HB-X/HB-X"_s);
    // His tattoo and identifier corrected, the new ones in no record: the
    // side stays as typed, his herd-book number for the request with it.
    EXPECT_EQ(runForm(RequestCode::Change, [&](UpdateOvce &form) {
                  type(form, SF::TETOVIR_O, u"X2"_s);
                  type(form, SF::O_ID, u"RSX2"_s);
                  EXPECT_TRUE(form.pressOk());
              }, u"RSN4"_s),
              ResponseCode::Completed);
    EXPECT_EQ(value(u"RSN4"_s, sireSide), u"CO/CM/|RSCO|HB-X/HB-X"_s);
    // Corrected to a ram of the register, a grandparent typed in the same
    // edit: the ram's ancestors come, the one typed stays.
    EXPECT_EQ(runForm(RequestCode::Change, [&](UpdateOvce &form) {
                  type(form, SF::TETOVIR_O, u"TO"_s);
                  type(form, SF::O_ID, u"RSO"_s);
                  type(form, SF::OM, u"HAND"_s);
                  EXPECT_TRUE(form.pressOk());
              }, u"RSN4"_s),
              ResponseCode::Completed);
    EXPECT_EQ(value(u"RSN4"_s, sireSide), u"TOO/HAND/TOOO|RSOO|HB-O/HB-O"_s);
}

TEST_P(OvceSheepForm, OwnerChangeMovesLambsOnDaAndProductionAlways)
{
    // The ewe RSM is the dam and the ram RSO the sire of both lambs; each has a production row.
    addProduction({"RSM", "RSO"}, 2023);
    const QString lambs = u"SELECT TETOVIR, SH_VLASNIKA FROM {PJAG} ORDER BY TETOVIR"_s;
    changeOwner(u"RSO"_s, 2);   // the ram, "Ne": no lambing row moves
    EXPECT_EQ(rows(lambs), (QStringList{u"L4|0001"_s, u"LX|0001"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ} WHERE ACS = 'RSO'"_s), QStringList{u"0002"_s});
    EXPECT_TRUE(shownMessages().contains(u"Prenos jagnjadi iz registra jagnjadi kod novog vlasnika?"_s));
    changeOwner(u"RSM"_s, 1);   // the ewe, "Da": her lambs go with her
    EXPECT_EQ(rows(lambs), (QStringList{u"L4|0002"_s, u"LX|0002"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ} WHERE ACS = 'RSM'"_s), QStringList{u"0002"_s});
}

TEST_P(OvceSheepForm, OwnerChangeWithoutAnIdentifierMovesNothing)
{
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) {
        o.ACS = QString();
        o.TETOVIR = u"NOID"_s;
        o.SH_VLASNIKA = u"0001"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &p) { p.SH_VLASNIKA = u"0001"_s; p.GODINA = 2022; }));
    EXPECT_EQ(runForm(RequestCode::Change, [&](UpdateOvce &form) {
                  EXPECT_FALSE(form.field(SF::ACS)->isReadOnly());
                  type(form, SF::SH_VLASNIKA, u"0002"_s);
                  EXPECT_TRUE(form.pressOk());
              }, u" "_s),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ}"_s), QStringList{u"0001"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PJAG} WHERE SH_VLASNIKA = '0002'"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {Ovce} WHERE TETOVIR = 'NOID'"_s), QStringList{u"0002"_s});
}

TEST_P(OvceSheepForm, RefusedSheepLeavesEveryTableAsItWas)
{
    expectRefusedOwnerChange({.acs = "RSM", .year = 2023, .animal = u"SH_VLASNIKA"_s, .classBefore = QString(),
                              .before = {u"2|1|0001"_s}, .after = {u"2|1|0001"_s}});
}

TEST_P(OvceSheepForm, KeyIsPickedFromTheRegistrysSheep)
{
    ASSERT_TRUE(datatest::insertRow<OVCEGOO>(*session, [](OVCEGOO &o) { o.GRLO = 4242; o.TETOVIR = u"G1"_s; }));
    runForm(RequestCode::Change, [&](UpdateOvce &form) {
        auto *pick = form.widget()->window()->findChild<QPushButton *>(u"pickKey"_s);
        ASSERT_TRUE(pick);
        // Closed without a pick: the key stays.
        uitest::callAndAct<ui::ListWindow>(u"BrowseOvceGOO"_s, [](ui::ListWindow &w) { w.button(u"close"_s)->click(); }, [&] {
            pick->click();
            return ResponseCode::None;
        });
        EXPECT_EQ(form.record<Ovce>().KLJUC, 71);
        uitest::callAndAct<ui::ListWindow>(u"BrowseOvceGOO"_s, [](ui::ListWindow &w) { w.selectCurrent(); }, [&] {
            pick->click();
            return ResponseCode::None;
        });
        EXPECT_EQ(form.record<Ovce>().KLJUC, 4242);
        EXPECT_TRUE(form.pressOk());
    }, u"RSO"_s);
    EXPECT_EQ(value(u"RSO"_s, u"KLJUC"_s), u"4242"_s);
}

TEST_P(OvceSheepForm, LambIsTakenOverWithoutBreedAndBreederByTheOwnersPicker)
{
    ui::registerPicker(VLASNICI::def(), u"BrowseVLASNICI"_s);
    registry.add(u"BrowseVLASNICI"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     call.session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
                     return ResponseCode::Completed;
                 });
    runForm(RequestCode::Insert, [&](UpdateOvce &form) {
        type(form, SF::TETOVIR, u"L4"_s);
        type(form, SF::ODGAJIVAC, u"0002"_s);
        ui::FormField *owner = form.field(SF::SH_VLASNIKA);
        ASSERT_TRUE(owner && owner->lookupButton());
        owner->lookupButton()->click();
        const Ovce &o = form.record<Ovce>();
        EXPECT_EQ(o.SH_VLASNIKA, u"0001"_s);
        EXPECT_EQ(o.ACS, u"RSL4"_s);
        EXPECT_EQ(o.BROJJAGNJADI, 4);
        EXPECT_TRUE(o.RASA.isEmpty());          // the breed only by the typed code
        EXPECT_EQ(o.ODGAJIVAC, u"0002"_s);      // the breeder as it was
        form.pressCancel();
    });
}

// The show's tab names its groups, the wool's figures and the scores, and
// tells what the show's organisation fields are for.
TEST_P(OvceSheepForm, ShowTabNamesItsGroupsAndTipsTheShowsOrganisation)
{
    runForm(RequestCode::View, [&](UpdateOvce &form) {
        for (const QString &heading : {u"PROIZVODNJA VUNE:"_s, u"OCENA ZA:"_s}) {
            const auto *label = form.widget()->findChild<QLabel *>(heading);
            ASSERT_NE(label, nullptr) << heading.toStdString();
            EXPECT_EQ(label->text(), heading);
        }
        EXPECT_EQ(form.field(SF::NAZIVOOO_SMOTRA)->widget()->toolTip(),
                  u"Naziv OOO gde je uradjena smotra, ako smotra nije u vasoj OOO."_s);
        EXPECT_EQ(form.field(SF::SMOTRAIDOOO)->widget()->toolTip(), u"ID OOO (gde je uradjena smotra) u GOO"_s);
        form.pressCancel();
    }, u"RSO"_s);
}

// The sire's and the dam's rows of the pedigree details show their identifiers.
TEST_P(OvceSheepForm, PedigreeDetailsShowTheParentsIdentifiers)
{
    for (const QString &name : {u"UpdateOvce"_s, u"UpdateOvceV"_s})
        runForm(name, RequestCode::Change, [&](UpdateOvce &form) {
            flockregistrytest::expectParentsIdentifiersInDetails(form, u"RSOO"_s, u"RSOM"_s, SF::O_ID, SF::M_ID);
            form.pressCancel();
        }, u"RSO"_s);
}

TEST_P(OvceSheepForm, ChangedSheepShowsItsFixedIdentifierOnceMoreToCopy)
{
    runForm(RequestCode::Change, [&](UpdateOvce &form) {
        // The identifier itself cannot be changed; its copy beside it can be
        // selected, and what is typed there gives way to the identifier.
        EXPECT_TRUE(form.field(SF::ACS)->isReadOnly());
        QLineEdit *copy = form.identifierCopyBox();
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->text(), u"RSO"_s);
        EXPECT_FALSE(copy->isReadOnly());
        copy->setText(u"X"_s);
        emit copy->editingFinished();
        EXPECT_EQ(copy->text(), u"RSO"_s);
        form.pressCancel();
    }, u"RSO"_s);
}

// Choosing the sex shows or hides the ram's licence fields and moves no other
// field: each stays where the pointer found it.
TEST_P(OvceSheepForm, ChoosingTheSexMovesNoOtherField)
{
    runForm(RequestCode::Insert, [&](UpdateOvce &form) {
        QWidget *window = form.window();
        const auto places = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QMap<QString, QPoint> at;
            for (ui::FormField *f : form.fields())
                if (f->row() && f->isVisible())
                    at.insert(f->prompt() + QString::number(f->fieldIndex()), f->row()->mapTo(window, QPoint()));
            return at;
        };
        ui::FormField *licence = form.field(SF::BROJDOZVOLE);
        ASSERT_TRUE(licence);
        QAbstractButton *ram = nullptr;
        QAbstractButton *ewe = nullptr;
        for (QAbstractButton *b : form.field(SF::POL)->widget()->findChildren<QAbstractButton *>()) {
            if (b->text().remove(u'&') == u"M"_s)
                ram = b;
            else
                ewe = b;
        }
        ASSERT_TRUE(ram && ewe);
        ewe->click();
        EXPECT_FALSE(licence->isVisible());
        const QMap<QString, QPoint> before = places();
        ram->click();
        EXPECT_TRUE(licence->isVisible());
        const QMap<QString, QPoint> asRam = places();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_EQ(asRam.value(it.key()), it.value()) << it.key().toStdString();
        ewe->click();
        EXPECT_FALSE(licence->isVisible());
        EXPECT_EQ(places(), before);
        form.pressCancel();
    });
}

TEST_P(OvceSheepForm, RegisterAndFlockFormsOfferOkAndCancelWithoutHelp)
{
    for (const QString &name : {u"UpdateOvce"_s, u"UpdateOvceV"_s}) {
        SCOPED_TRACE(name.toStdString());
        runForm(name, RequestCode::Change, [&](UpdateOvce &form) {
            ASSERT_TRUE(form.helpButton());
            EXPECT_TRUE(form.helpButton()->isHidden());
            EXPECT_FALSE(form.okButton()->isHidden());
            EXPECT_FALSE(form.cancelButton()->isHidden());
            form.pressCancel();
        }, u"RSO"_s);
    }
}

TEST_P(OvceSheepForm, HoldingAndPenAreLookedUpAndPicked)
{
    ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [](HIDOVI &h) { h.SH_VLASNIKA = u"0001"_s; h.HID = u"RS111"_s; }));
    ASSERT_TRUE(datatest::insertRow<BOKSOVI>(*session, [](BOKSOVI &b) { b.OZNAKABOKSA = u"B1"_s; b.NAZIVBOKSA = u"Prvi"_s; }));
    // The pickers leave their choice in their buffers: another owner's holding, the pen B1.
    QStringList picked;
    registry.add(u"BrowseHIDovi"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     picked << call.name;
                     call.session->record<HIDOVI>().SH_VLASNIKA = u"0002"_s;
                     call.session->record<HIDOVI>().HID = u"RS222"_s;
                     return ResponseCode::Completed;
                 });
    registry.add(u"BrowseBoksovi"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     picked << call.name;
                     call.session->record<BOKSOVI>().OZNAKABOKSA = u"B1"_s;
                     return ResponseCode::Completed;
                 });
    runForm(RequestCode::Change, [&](UpdateOvce &form) {
        type(form, SF::HID, u"RS111"_s);   // the owner's own holding: no picker
        type(form, SF::OZNAKABOKSA, u"B1"_s);
        EXPECT_TRUE(picked.isEmpty());
        type(form, SF::HID, u"NONE"_s);    // unknown: picked, and the pick sets the owner too
        EXPECT_EQ(form.record<Ovce>().HID, u"RS222"_s);
        EXPECT_EQ(form.record<Ovce>().SH_VLASNIKA, u"0002"_s);
        type(form, SF::OZNAKABOKSA, u"B9"_s);
        EXPECT_EQ(form.record<Ovce>().OZNAKABOKSA, u"B1"_s);
        form.pressCancel();
    }, u"RSO"_s);
    EXPECT_EQ(picked, (QStringList{u"BrowseHIDovi"_s, u"BrowseBoksovi"_s}));
}

TEST_P(OvceSheepForm, PedigreeIsTakenFromTheRegistryByKeyOrByEarTag)
{
    QStringList started;
    for (const char *name : {"PreuzmiPorekloIzGOO", "PreuzmiPorekloIzGOOPoMarkici"})
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                     [&, name](const ui::ProcedureCall &call) {
                         started << QString::fromLatin1(name) + u' ' + call.session->record<Ovce>().ACS.trimmed();
                         return ResponseCode::Completed;
                     });
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) { o.ACS = u"RSNONE"_s; o.TETOVIR = u"NN"_s; }));
    runForm(RequestCode::Change, [&](UpdateOvce &form) {
        // Neither a key nor a parent's identifier: both buttons hidden.
        for (QPushButton *b : form.pedigreeButtons())
            EXPECT_TRUE(b->isHidden());
        type(form, SF::M_ID, u"RSM"_s);
        ASSERT_EQ(form.pedigreeButtons().size(), 2);
        EXPECT_FALSE(form.pedigreeButtons()[0]->isHidden());
        form.pedigreeButtons()[1]->click();   // by the ear tag
        type(form, SF::KLJUC, u"55"_s);
        form.pedigreeButtons()[0]->click();   // by the key
        form.pressCancel();
    }, u"RSNONE"_s);
    EXPECT_EQ(started, (QStringList{u"PreuzmiPorekloIzGOOPoMarkici RSNONE"_s, u"PreuzmiPorekloIzGOO RSNONE"_s}));
}


// A register number typed with a letter is refused naming the field and what
// it takes, in both forms; the sheep keeps the number it had.
TEST_P(OvceSheepForm, RegisterNumberTypedWithALetterIsRefusedAndNothingIsStored)
{
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET BROJ_REGISTRA = 17 WHERE ACS = 'RSO'"_s));
    const struct { const char *typed; bool taken; const char *told; } cases[] = {
        {"12a", false, "BROJ REG.: „12a“ sme da sadrži samo cifre."},
        {"x", false, "BROJ REG.: „x“ sme da sadrži samo cifre."},
        {"123456", true, nullptr},
    };
    for (const QString &name : {u"UpdateOvce"_s, u"UpdateOvceV"_s}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(name.toStdString() + ' ' + c.typed);
            answerMessages();
            runForm(name, RequestCode::Change, [&](UpdateOvce &form) {
                ui::FormField *number = form.field(SF::BROJ_REGISTRA);
                ASSERT_TRUE(number && number->widget());
                auto *edit = qobject_cast<QLineEdit *>(number->widget());
                ASSERT_TRUE(edit);
                edit->setText(QString::fromUtf8(c.typed));
                EXPECT_EQ(form.pressOk(), c.taken);
                if (!c.taken) {
                    EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));   // what was typed stays to be mended
                    form.pressCancel();
                }
            }, u"RSO"_s);
            if (c.told)
                EXPECT_TRUE(shownMessages().contains(QString::fromUtf8(c.told))) << shownMessages().join(u'|').toStdString();
            EXPECT_EQ(value(u"RSO"_s, u"BROJ_REGISTRA"_s), c.taken ? QString::fromUtf8(c.typed) : u"17"_s);
        }
        ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET BROJ_REGISTRA = 17 WHERE ACS = 'RSO'"_s));
    }
}

// A number wider than its picture or past its field's range, typed and
// followed by OK, is refused naming the field, stays on the screen to be
// mended and is not stored; the sheep keeps what it had. (The window was
// refreshed over it, and the old value saved as though it had been typed.)
TEST_P(OvceSheepForm, NumberTooWideOrPastItsRangeIsRefusedAndStaysTyped)
{
    const struct { int field; const char *typed, *told; } cases[] = {
        {SF::BROJJAGNJADI, "12", "Broj jagnjadi u leglu: „12“ ne staje u polje (najviše 1 znak, 0 decimala; najveći broj koji polje prima je 9)."},
        {SF::GODREG, "70000", "GODINA REG.: „70000“ je van opsega polja: polje prima brojeve od -32768 do 32767."},
        {SF::MASA365, "9999.99", "ne staje u polje (najviše 6 znakova, 2 decimale; najveći broj koji polje prima je 999.99)."},
        {SF::GOD1, "70000", "GODINA: „70000“ je van opsega polja: polje prima brojeve od -32768 do 32767."},
    };
    const QString stored = u"SELECT BROJJAGNJADI, GODREG, MASA365, GOD1 FROM {Ovce} WHERE ACS = 'RSO'"_s;
    const QStringList before = rows(stored);
    for (const QString &name : {u"UpdateOvce"_s, u"UpdateOvceV"_s}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(name.toStdString() + ' ' + c.typed);
            answerMessages();
            EXPECT_EQ(runForm(name, RequestCode::Change, [&](UpdateOvce &form) {
                          ui::FormField *f = form.field(c.field);
                          ASSERT_TRUE(f && f->widget());
                          f->typeText(QString::fromUtf8(c.typed));
                          EXPECT_FALSE(form.pressOk());
                          EXPECT_EQ(qobject_cast<QLineEdit *>(f->widget())->text(), QString::fromUtf8(c.typed));
                          ASSERT_FALSE(shownMessages().isEmpty());
                          EXPECT_TRUE(shownMessages().last().endsWith(QString::fromUtf8(c.told)))
                              << shownMessages().last().toStdString();
                          form.pressCancel();
                      }, u"RSO"_s),
                      ResponseCode::Cancelled);
            EXPECT_EQ(rows(stored), before);
        }
    }
    // "PREUZMI POREKLO" (as the key's picker) refreshes the window after it:
    // it tells such a number first and starts nothing.
    QStringList started;
    registry.add(u"PreuzmiPorekloIzGOO"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [&started](const ui::ProcedureCall &call) {
                     started << call.name;
                     return ResponseCode::Cancelled;
                 });
    answerMessages();
    runForm(u"UpdateOvce"_s, RequestCode::Change, [&](UpdateOvce &form) {
        ui::FormField *f = form.field(SF::GODREG);
        f->typeText(u"70000"_s);
        ASSERT_FALSE(form.pedigreeButtons().isEmpty());
        form.pedigreeButtons()[0]->click();
        EXPECT_EQ(qobject_cast<QLineEdit *>(f->widget())->text(), u"70000"_s);
        EXPECT_EQ(shownMessages(),
                  QStringList{u"GODINA REG.: „70000“ je van opsega polja: polje prima brojeve od -32768 do 32767."_s});
        form.pressCancel();
    }, u"RSO"_s);
    EXPECT_EQ(started, QStringList{});
    EXPECT_EQ(rows(stored), before);
    // A number that fits is taken.
    runForm(u"UpdateOvceV"_s, RequestCode::Change, [&](UpdateOvce &form) {
        form.field(SF::BROJJAGNJADI)->typeText(u"3"_s);
        EXPECT_TRUE(form.pressOk());
    }, u"RSO"_s);
    EXPECT_EQ(value(u"RSO"_s, u"BROJJAGNJADI"_s), u"3"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceSheepForm, HB_ENGINES);

} // namespace
