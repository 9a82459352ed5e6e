// The horse form driven as a user drives it, on every engine: a new horse's
// defaults and what the sex and status show, the prefill of a new foal from
// the foaling register (the last row wins, both brands, nothing on change),
// a dam's pick giving her chip only to an empty chip (a renamed dam her
// own), a holding's pick giving its owner, a chip taken in other letters
// refused, the owner's twin with its owner supplied, view mode and the photo
// boxes.

#include "horsefixture.h"

#include "konji/registry/horseform.h"
#include "konji/registry/registryprocedures.h"

#include "rudiv_dict/tables/FOTO.h"
#include "rudiv_dict/tables/POREKLOAlias.h"

#include "platform/ui/form/formfield.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;
using HorseField = KONJI::Field;

class RudivHorseForm : public HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerRegistryProcedures(r); }

    static UpdateKONJI &form(ui::WindowController &w) { return dynamic_cast<UpdateKONJI &>(w); }

    // The horse `chip` read into the windows' KONJI buffer, as a list leaves it.
    void horseInBuffer(const QString &chip)
    {
        KONJI &k = windows->record<KONJI>();
        k = KONJI();
        k.MIKROCIP = chip;
        ASSERT_TRUE(windows->access<KONJI>().open());
        ASSERT_TRUE(windows->access<KONJI>().fetch(KONJI::Key::PK_MIKROCIP));
    }
    static bool visible(UpdateKONJI &f, int field) { return f.FormWindow::field(field)->isVisible(); }
};

TEST_P(RudivHorseForm, ANewHorseIsALivingStallionAndSexAndStatusShowTheirFields)
{
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        UpdateKONJI &f = form(c);
        EXPECT_EQ(f.record().POL, u"M"_s);
        EXPECT_EQ(f.record().STATUS_GRLA, u"Ž"_s);
        EXPECT_TRUE(visible(f, HorseField::DOZVOLA));
        EXPECT_TRUE(visible(f, HorseField::DOZVOLA_DO));
        EXPECT_FALSE(visible(f, HorseField::DATUM_IZLUCENJA));
        EXPECT_FALSE(visible(f, HorseField::SH_RAZLOGA));
        EXPECT_EQ(f.placeholders(), 3);
        uitest::enter(f, HorseField::POL, u"Ž"_s);
        EXPECT_FALSE(visible(f, HorseField::DOZVOLA));
        EXPECT_FALSE(visible(f, HorseField::DOZVOLA_DO));
        uitest::enter(f, HorseField::STATUS_GRLA, u"I"_s);
        EXPECT_TRUE(visible(f, HorseField::DATUM_IZLUCENJA));
        EXPECT_TRUE(visible(f, HorseField::SH_RAZLOGA));
        uitest::enter(f, HorseField::STATUS_GRLA, u"Ž"_s);
        EXPECT_FALSE(visible(f, HorseField::SH_RAZLOGA));
    });
}

// A new foal's chip fills the form from the foaling register: of two rows the
// later in the register's order wins, the brands become "L: (x)D: (y)" and
// the register number its digits; the holding is that of the owner shown
// before (none on a new horse). The same chip typed on a change fills nothing.
TEST_P(RudivHorseForm, ANewFoalsChipFillsTheFormFromTheFoalingRegisterOnInsertOnly)
{
    const QString foal = u"941000000000500"_s;
    EXPECT_EQ(callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  UpdateKONJI &f = form(c);
                  uitest::enter(f, HorseField::MIKROCIP, foal);
                  const KONJI &k = f.record();
                  EXPECT_EQ(k.IME_GRLA, u"Drugo"_s);
                  EXPECT_EQ(k.ZIGOVI, u"L: (x)D: (y)"_s);
                  EXPECT_EQ(k.BROJ_REGISTRA, u"57"_s);
                  EXPECT_EQ(k.SH_VLASNIKA, u"0002"_s);
                  EXPECT_EQ(k.ODGAJIVAC, u"0002"_s);
                  EXPECT_EQ(k.POL, u"Ž"_s);
                  EXPECT_EQ(k.DATUM, 80000);
                  EXPECT_EQ(k.KNJIGA, u"K1"_s);
                  EXPECT_EQ(k.RASA, u"LIPICANER"_s);
                  EXPECT_EQ(k.MAJKA_CIP, u"688000000000222"_s);
                  EXPECT_EQ(k.OTAC_IME, u"Pastuv Sava"_s);
                  EXPECT_EQ(k.NAPOMENA, u"Napomena"_s);
                  EXPECT_EQ(k.BOJE_OZNAKE, u"Siva"_s);
                  EXPECT_TRUE(k.HID.isEmpty());
                  EXPECT_EQ(f.field(KONJI::F::SH_VLASNIKA)->shownBeside().value(0)->text().trimmed(), u"Rakić Ana"_s);
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(count<KONJI>(HorseField::MIKROCIP, foal), 1);

    const QString first = fortyHorses().first().chip;
    horseInBuffer(first);
    callWindow(u"UpdateKONJI"_s, RequestCode::Change, [&](ui::WindowController &c) {
        UpdateKONJI &f = form(c);
        EXPECT_EQ(f.placeholders(), 3);   // no photo row
        uitest::enter(f, HorseField::MIKROCIP, u"941000000000600"_s);
        EXPECT_EQ(f.record().IME_GRLA, fortyHorses().first().name);
    });
    KONJI filled;
    filled.MIKROCIP = foal;
    EXPECT_TRUE(UpdateKONJI::prefillFromFoaling(*session, filled, u"H"_s).ok());
    EXPECT_EQ(filled.HID, u"H"_s);
    KONJI none;
    none.MIKROCIP = u"999"_s;
    EXPECT_EQ(UpdateKONJI::prefillFromFoaling(*session, none, QString()).code(), data::RecordNotFound);
    EXPECT_TRUE(none.IME_GRLA.isEmpty());
}

// A dam's name without an origin record opens the dam picker; the picked
// dam's chip goes only into an empty chip field. A sire is picked the same way.
TEST_P(RudivHorseForm, APickedDamGivesHerChipOnlyToAnEmptyChip)
{
    stub = [&](const QString &name, const ui::ProcedureCall &call) {
        if (name == "BrowsePorekloM"_L1) {
            POREKLO &p = call.session->record<POREKLO>();
            p = POREKLO();
            p.IME_GRLA = u"Kobila Mara"_s;
            (void)call.session->access<POREKLO>().fetch(POREKLO::Key::PK_IME);
        } else if (name == "BrowsePorekloO"_L1) {
            POREKLOAlias &p = call.session->record<POREKLOAlias>();
            p = POREKLOAlias();
            p.IME_GRLA = u"Pastuv Sava"_s;
            (void)call.session->access<POREKLOAlias>().fetch(POREKLOAlias::Key::PK_IME);
        }
        return ResponseCode::Completed;
    };
    for (const QString &typedChip : {QString(), u"123"_s}) {
        callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
            UpdateKONJI &f = form(c);
            uitest::enter(f, HorseField::MAJKA_CIP, typedChip);
            EXPECT_TRUE(uitest::enter(f, HorseField::MAJKA_IME, u"Nepoznata"_s));
            EXPECT_EQ(f.record().MAJKA_IME, u"Kobila Mara"_s);
            EXPECT_EQ(f.record().MAJKA_CIP, typedChip.isEmpty() ? u"688000000000777"_s : typedChip);
            EXPECT_TRUE(uitest::enter(f, HorseField::OTAC_IME, u"Niko"_s));
            EXPECT_EQ(f.record().OTAC_CIP, u"688000000000888"_s);
        });
    }
    EXPECT_EQ(started, (QStringList{u"BrowsePorekloM"_s, u"BrowsePorekloO"_s, u"BrowsePorekloM"_s, u"BrowsePorekloO"_s}));
    // A dam with her origin record opens no picker; a cancelled pick keeps the form on the field.
    started.clear();
    stub = {};
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        UpdateKONJI &f = form(c);
        EXPECT_TRUE(uitest::enter(f, HorseField::MAJKA_IME, u"kobila mara"_s));
        EXPECT_EQ(f.record().MAJKA_CIP, u"688000000000777"_s);
        EXPECT_FALSE(uitest::enter(f, HorseField::MAJKA_IME, u"Nepoznata"_s));
    });
    EXPECT_EQ(started, QStringList{u"BrowsePorekloM"_s});
}

// A dam renamed to another origin record: her chip is the new dam's own, or
// none where that record has none, never the previous dam's.
TEST_P(RudivHorseForm, ARenamedDamTakesHerOwnChip)
{
    ASSERT_TRUE(datatest::insertRow<POREKLO>(*session, [](POREKLO &p) { p.IME_GRLA = u"Bez Cipa"_s; }));
    const struct { const char *dam, *chip; } cases[] = {{"Pastuv Sava", "688000000000888"}, {"Bez Cipa", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dam);
        callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &w) {
            UpdateKONJI &f = form(w);
            EXPECT_TRUE(uitest::enter(f, HorseField::MAJKA_IME, u"Kobila Mara"_s));
            EXPECT_EQ(f.record().MAJKA_CIP, u"688000000000777"_s);
            EXPECT_TRUE(uitest::enter(f, HorseField::MAJKA_IME, QString::fromUtf8(c.dam)));
            EXPECT_EQ(f.record().MAJKA_CIP, QString::fromLatin1(c.chip));
            // The same dam again keeps the chip as it stands.
            uitest::enter(f, HorseField::MAJKA_CIP, u"TIPKAN"_s);
            EXPECT_TRUE(uitest::enter(f, HorseField::MAJKA_IME, QString::fromUtf8(c.dam)));
            EXPECT_EQ(f.record().MAJKA_CIP, u"TIPKAN"_s);
        });
    }
}

// An unknown holding opens the holdings' picker: the pick gives the horse
// its holding and the holding's owner.
TEST_P(RudivHorseForm, APickedHoldingGivesItsOwner)
{
    stub = [&](const QString &name, const ui::ProcedureCall &call) {
        if (name != "BrowseHIDovi"_L1)
            return ResponseCode::Cancelled;
        HIDOVI &h = call.session->record<HIDOVI>();
        h.SH_VLASNIKA = u"0002"_s;
        h.HID = u"RS0022"_s;
        return ResponseCode::Completed;
    };
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        UpdateKONJI &f = form(c);
        uitest::enter(f, HorseField::SH_VLASNIKA, u"0001"_s);
        EXPECT_TRUE(uitest::enter(f, HorseField::HID, u"RS0001"_s));   // his own: no picker
        EXPECT_TRUE(started.isEmpty());
        EXPECT_TRUE(uitest::enter(f, HorseField::HID, u"XX"_s));
        EXPECT_EQ(f.record().SH_VLASNIKA, u"0002"_s);
        EXPECT_EQ(f.record().HID, u"RS0022"_s);
        EXPECT_EQ(f.field(KONJI::F::SH_VLASNIKA)->displayText().trimmed(), u"0002"_s);
    });
    EXPECT_EQ(started, QStringList{u"BrowseHIDovi"_s});
}

// A chip that differs from a horse's chip only in letter case is that horse's:
// the new horse is refused and the form stays open.
TEST_P(RudivHorseForm, AChipTakenInOtherLettersIsRefused)
{
    ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [](KONJI &k) {
        k.MIKROCIP = u"čip-ab1"_s;
        k.IME_GRLA = u"Prvi"_s;
    }));
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        UpdateKONJI &f = form(c);
        uitest::enter(f, HorseField::MIKROCIP, u"ČIP-AB1"_s);
        uitest::enter(f, HorseField::IME_GRLA, u"Drugi"_s);
        EXPECT_FALSE(f.pressOk());
        EXPECT_TRUE(f.isOpen());
    });
    EXPECT_FALSE(shown().isEmpty());
    EXPECT_EQ(count<KONJI>(HorseField::IME_GRLA, u"Drugi"_s), 0);
}

// The owner's twin adds a horse of the owner in the owners' buffer; its
// foal prefill takes the holding of that owner, shown before it (a holding
// the foal's owner does not hold, to be mended before OK).
TEST_P(RudivHorseForm, TheOwnersFormAddsAHorseOfItsOwner)
{
    VLASNICI &v = windows->record<VLASNICI>();
    v.SH_VLASNIKA = u"0001"_s;
    ASSERT_TRUE(windows->access<VLASNICI>().open());
    ASSERT_TRUE(windows->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    EXPECT_EQ(callWindow(u"UpdateKONJIv"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  UpdateKONJI &f = form(c);
                  EXPECT_EQ(f.record().SH_VLASNIKA, u"0001"_s);
                  uitest::enter(f, HorseField::MIKROCIP, u"941000000000500"_s);
                  EXPECT_EQ(f.record().HID, u"RS0001"_s);
                  EXPECT_EQ(f.record().SH_VLASNIKA, u"0002"_s);
                  uitest::enter(f, HorseField::MIKROCIP, u"941000000000501"_s);
                  uitest::enter(f, HorseField::HID, u"RS0002"_s);   // the new owner's
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(count<KONJI>(HorseField::MIKROCIP, u"941000000000501"_s), 1);
}

// The key's and the holding's buttons stand beside their entries.
TEST_P(RudivHorseForm, TheKeyAndHoldingButtonsStandBesideTheirEntries)
{
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        UpdateKONJI &f = form(c);
        expectBesideEntry(f, HorseField::KLJUC, f.registryButton());
        expectBesideEntry(f, HorseField::HID, f.holdingsButton());
        f.pressCancel();
    });
}

// A table the form reads that cannot be read is told, not taken for a row
// that is not there: the foal's register leaves the new horse as typed, the
// photos' table leaves the boxes empty, the holdings' table opens no picker
// and keeps the horse from being written.
TEST_P(RudivHorseForm, ATableThatCannotBeReadIsToldAndChangesNothing)
{
    const QString first = fortyHorses().first().chip;
    ASSERT_TRUE(windows->access<ZDREBLJ>().open());
    ASSERT_TRUE(windows->access<FOTO>().open());
    ASSERT_TRUE(windows->access<HIDOVI>().open());
    exec(u"DROP TABLE {ZDREBLJ}"_s);
    exec(u"DROP TABLE {FOTO}"_s);
    exec(u"DROP TABLE {HIDOVI}"_s);
    struct Case { const char *what; RequestCode request; int field; const char *typed; const char *told; };
    const Case cases[] = {
        {"foal's chip", RequestCode::Insert, HorseField::MIKROCIP, "941000000000500", "Registar ždrebljenja nije pročitan"},
        {"photos", RequestCode::Change, -1, "", "Fotografije konja nisu pročitane"},
        {"holding", RequestCode::Insert, HorseField::HID, "XX", "Identifikacioni brojevi gazdinstava nisu pročitani"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        answerMessages();
        started.clear();
        if (k.request == RequestCode::Change)
            horseInBuffer(first);
        callWindow(u"UpdateKONJI"_s, k.request, [&](ui::WindowController &c) {
            UpdateKONJI &f = form(c);
            if (k.field == HorseField::MIKROCIP) {
                uitest::enter(f, k.field, QString::fromLatin1(k.typed));
                EXPECT_TRUE(f.record().IME_GRLA.isEmpty());
                EXPECT_EQ(f.record().POL, u"M"_s);
            } else if (k.field == HorseField::HID) {
                uitest::enter(f, HorseField::MIKROCIP, u"941000000000999"_s);
                uitest::enter(f, HorseField::RASA, u"LIPICANER"_s);
                answerMessages();
                EXPECT_FALSE(uitest::enter(f, k.field, QString::fromLatin1(k.typed)));
                EXPECT_EQ(f.record().HID, u"XX"_s);
                EXPECT_FALSE(f.pressOk());
                EXPECT_TRUE(f.isOpen());
            } else {
                EXPECT_EQ(f.placeholders(), 3);
            }
            f.pressCancel();
        });
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_TRUE(shown().first().startsWith(u": "_s + QString::fromUtf8(k.told))) << shown().first().toStdString();
        EXPECT_TRUE(started.isEmpty()) << started.join(u' ').toStdString();
    }
    EXPECT_EQ(count<KONJI>(HorseField::MIKROCIP, u"941000000000999"_s), 0);
}

// A horse is not saved without its chip (its key) or its breed: OK names the
// field; an empty breed opens the breeds' list, and left without a choice the
// horse stays unsaved. With both it is saved.
TEST_P(RudivHorseForm, AHorseNeedsItsChipAndItsBreed)
{
    const struct
    {
        const char *what, *chip, *breed, *told;
    } cases[] = {
        {"no chip", "", "LIPICANER", "Polje MIKROCIP mora da se popuni."},
        {"no breed", "941000000000777", "", "Polje RASA mora da se popuni."},
        {"both", "941000000000778", "LIPICANER", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        answerMessages();
        started.clear();
        bool saved = false;
        callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &w) {
            UpdateKONJI &f = form(w);
            uitest::enter(f, HorseField::MIKROCIP, QString::fromLatin1(c.chip));
            uitest::enter(f, HorseField::IME_GRLA, u"Bez oznake"_s);
            if (*c.breed)
                uitest::enter(f, HorseField::RASA, QString::fromLatin1(c.breed));
            saved = f.pressOk();
        });
        EXPECT_EQ(saved, c.told == nullptr);
        if (c.told) {
            EXPECT_TRUE(shownMessages().contains(QString::fromUtf8(c.told))) << shownMessages().join(u'|').toStdString();
        }
        EXPECT_EQ(started.contains(u"BrowseRase"_s), !*c.breed) << started.join(u' ').toStdString();
        EXPECT_EQ(count<KONJI>(HorseField::IME_GRLA, u"Bez oznake"_s), c.told == nullptr ? 1 : 0);
    }
}

// Viewing: every field read-only, the lookup and key buttons disabled, no
// photo shown, OK only closes.
TEST_P(RudivHorseForm, ViewModeChangesNothing)
{
    const Horse h = fortyHorses()[1];
    horseInBuffer(h.chip);
    EXPECT_EQ(callWindow(u"UpdateKONJI"_s, RequestCode::View, [&](ui::WindowController &c) {
                  UpdateKONJI &f = form(c);
                  for (ui::FormField *field : f.fields()) {
                      if (field->kind() == ui::FieldKind::Display || field->kind() == ui::FieldKind::Control)
                          continue;
                      EXPECT_TRUE(field->isReadOnly()) << field->prompt().toStdString();
                      if (field->lookupButton()) {
                          EXPECT_FALSE(field->lookupButton()->isEnabled()) << field->prompt().toStdString();
                      }
                  }
                  EXPECT_FALSE(f.registryButton()->isEnabled());
                  EXPECT_FALSE(f.holdingsButton()->isEnabled());
                  EXPECT_EQ(f.placeholders(), 0);
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(count<KONJI>(HorseField::IME_GRLA, h.name), 1);
}

// A code typed that no row has, its list closed without a choice, shows no
// other row's text beside it: the owner typed before is not named beside the
// new code, nor does his holding go to a foal whose chip is typed after.
TEST_P(RudivHorseForm, ACodeLeftUnknownShowsNoEarlierRowsText)
{
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        UpdateKONJI &f = form(c);
        auto beside = [&f](int field) { return f.FormWindow::field(field)->shownBeside().value(0)->text().trimmed(); };
        EXPECT_TRUE(uitest::enter(f, HorseField::SH_VLASNIKA, u"0001"_s));
        EXPECT_EQ(beside(HorseField::SH_VLASNIKA), u"Ilić Jovan"_s);
        EXPECT_FALSE(uitest::enter(f, HorseField::SH_VLASNIKA, u"7777"_s));
        EXPECT_EQ(beside(HorseField::SH_VLASNIKA), QString());
        uitest::enter(f, HorseField::MIKROCIP, u"941000000000500"_s);
        EXPECT_EQ(f.record().SH_VLASNIKA, u"0002"_s);
        EXPECT_TRUE(f.record().HID.isEmpty()) << f.record().HID.toStdString();
        uitest::enter(f, HorseField::STATUS_GRLA, u"I"_s);
        EXPECT_TRUE(uitest::enter(f, HorseField::SH_RAZLOGA, u"A1"_s));
        EXPECT_EQ(beside(HorseField::SH_RAZLOGA), u"Starost"_s);
        EXPECT_FALSE(uitest::enter(f, HorseField::SH_RAZLOGA, u"ZZ"_s));
        EXPECT_EQ(beside(HorseField::SH_RAZLOGA), QString());
        f.pressCancel();
    });
    EXPECT_EQ(started, (QStringList{u"BrowseVlasnici"_s, u"BrowseRIZL"_s}));
}

// The form's tabs, prompts, fields and pictures as declared: the herd-book
// part stands without a prompt at the start of the herd-book number's row,
// before the number, and the central key is a whole number with no sign.
TEST_P(RudivHorseForm, TheFormShowsItsTabsPromptsAndPictures)
{
    struct Expected { int tab; const char *prompt; int field; const char *picture; };
    using H = HorseField;
    const Expected expected[] = {
        {0, "MIKROCIP:", H::MIKROCIP, "@s20"}, {0, "KLJUC:", H::KLJUC, "@n14"},
        {0, "REDNI BROJ NA SMOTRI:", H::RB_SMOTRA, "@n6b"}, {0, "IME GRLA:", H::IME_GRLA, "@s100"},
        {0, "POL:", H::POL, ""}, {0, "ODGAJIVAC:", H::ODGAJIVAC, "@s50"},
        {0, "ODGAJIVAC MESTO:", H::ODGAJIVAC_MESTO, "@s50"}, {0, "ODGAJIVAC OOO:", H::ODGAJIVAC_OOO, "@s50"},
        {0, "SH VLASNIKA:", H::SH_VLASNIKA, "@s5"}, {0, "DATUM:", H::DATUM, "@d6b"},
        {0, "BROJ GME:", H::BROJ_GME, "@s20"}, {0, "", H::DEO, "@s1"},
        {0, "IZBACI SA ZAHTEVA ZA GME", H::IZBACI_HB, ""}, {0, "RASA:", H::RASA, "@s30"},
        {0, "LINIJA:", H::LINIJA, "@s20"}, {0, "ROD:", H::ROD, "@s20"}, {0, "KLASA:", H::KLASA, "@s3"},
        {0, "KNJIGA:", H::KNJIGA, "@s5"}, {0, "BROJ REGISTRA:", H::BROJ_REGISTRA, "@s50"},
        {0, "MAJKA IME:", H::MAJKA_IME, "@s100"}, {0, "MAJKA CIP:", H::MAJKA_CIP, "@s20"},
        {0, "OTAC IME:", H::OTAC_IME, "@s100"}, {0, "OTAC CIP:", H::OTAC_CIP, "@s20"},
        {0, "STATUS GRLA:", H::STATUS_GRLA, ""}, {0, "DATUM IZLUCENJA:", H::DATUM_IZLUCENJA, "@d6b"},
        {0, "SH RAZLOGA:", H::SH_RAZLOGA, "@s4"}, {0, "BROJ PEDIGREA:", H::BROJ_PEDIGREA, "@s30"},
        {0, "DNK:", H::DNK, "@s20"}, {0, "DOZVOLA:", H::DOZVOLA, "@s30"},
        {0, "DOZVOLA VAŽI DO:", H::DOZVOLA_DO, "@d6b"}, {0, "HID:", H::HID, "@s12"},
        {1, "NAPOMENA:", H::NAPOMENA, "@s255"}, {1, "ZIGOVI:", H::ZIGOVI, "@s20"},
        {1, "BOJE OZNAKE:", H::BOJE_OZNAKE, "@s30"}, {1, "OPIS:", H::OPIS_GRLA, ""},
    };
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        UpdateKONJI &f = form(c);
        QStringList tabs;
        for (int t = 0; t < f.tabs()->count(); ++t)
            tabs << f.tabs()->tabText(t);
        EXPECT_EQ(tabs, (QStringList{u"&1) General"_s, u"&2) Opis"_s, u"3) Fotografija"_s}));
        auto tabOf = [&f](const ui::FormField *field) {
            for (int t = 0; t < f.tabs()->count(); ++t)
                if (f.tabs()->widget(t)->isAncestorOf(field->widget()))
                    return t;
            return -1;
        };
        QStringList shown, wanted;
        for (const ui::FormField *field : f.fields())
            if (field->kind() != ui::FieldKind::Display && field->kind() != ui::FieldKind::Control)
                shown << u"%1 | %2 | %3 | %4"_s.arg(tabOf(field)).arg(field->prompt(), QString::fromLatin1(KONJI::def().fields[field->fieldIndex()].name),
                                                      field->kind() == ui::FieldKind::Entry || field->kind() == ui::FieldKind::Date ? field->picture().text() : QString());
        for (const Expected &e : expected)
            wanted << u"%1 | %2 | %3 | %4"_s.arg(e.tab).arg(QString::fromUtf8(e.prompt), QString::fromLatin1(KONJI::def().fields[e.field].name),
                                                   QString::fromLatin1(e.picture));
        EXPECT_EQ(shown.join(u'\n').toStdString(), wanted.join(u'\n').toStdString());
        // The part stands in the number's row, before its entry.
        const ui::FormField *part = f.FormWindow::field(H::DEO);
        const ui::FormField *number = f.FormWindow::field(H::BROJ_GME);
        EXPECT_EQ(part->rowHost(), number);
        f.window()->resize(1366, 700);
        QCoreApplication::processEvents();
        EXPECT_LT(part->widget()->mapTo(f.window(), QPoint()).x(), number->widget()->mapTo(f.window(), QPoint()).x());
        f.pressCancel();
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivHorseForm, HB_ENGINES);

} // namespace
