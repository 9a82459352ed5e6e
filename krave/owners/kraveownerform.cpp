/*
 * Defines the entry controls of the owner record and the values a new owner starts with. The full
 * and the short owner form share one declare(), where isFull() decides which extra controls are
 * added between the field groups inherited from OwnerForm. Accepting a milking time leads to
 * timeAccepted(), which works out the interval in the record buffer and reloads its control.
 * UpdatePodesVla is a separate, smaller form over the same table.
 */
#include "kraveownerform.h"

#include "kraveowners.h"

#include "common/owners/ownerengine.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/METODE.h"
#include "krave_dict/tables/NACINDRZ.h"
#include "krave_dict/tables/Ugovori.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/ui/form/formfield.h"

namespace krave {

namespace {
using V = VLASNICI::Field;
} // namespace

// The profile goes in as a function pointer, so this constructor does not build it. The short form
// comes through here too, with `full` false.
UpdateVLASNICI::UpdateVLASNICI(const ui::ProcedureCall &call, bool full)
    : OwnerForm(call, full,
                {.profile = &ownerProfile,
                 .cullIcon = ui::MessageIcon::Exclamation,
                 .documents = cattle::DocumentsUnder::WorkingFolder,
                 .fullHoldingGap = ""})
{
}

void UpdateVLASNICI::declare()
{
    ownerFormStart();
    entry(QStringLiteral("ID Kvirn"), V::SHKVIRN, QStringLiteral("@n6b"));
    entry(QStringLiteral("Sh Kvirn"), V::IDPO_G, QStringLiteral("@n6b"));
    checkBox(QStringLiteral("NEAKTIVAN"), V::NEAKTIVAN);
    ownerPersonFields();
    // The full form's extras come in two blocks because the inherited place, address and assistant
    // fields are declared between them.
    if (isFull()) {
        checkBox(QStringLiteral("GOVEDA"), V::GOVEDA);
        checkBox(QStringLiteral("OVCE I KOZE"), V::OVCEKOZE);
        checkBox(QStringLiteral("SVINJE"), V::SVINJE);
        checkBox(QStringLiteral("KONJI"), V::KONJI);
    }
    ownerPlaceEntry<MESTA>();
    ownerAddressFields();
    ownerAssistantEntry<Asist>();
    if (isFull()) {
        date(QStringLiteral("Poslednja kontrola:"), V::POSLEDNJAKONTROLA, QStringLiteral("@d5b"));
        // In both choices the two strings are equal, so caption and stored text cannot differ.
        optionGroup(QStringLiteral("Poslednja muža"), V::POSLEDNJAMUZA,
                    {{QStringLiteral("Jutro"), QStringLiteral("Jutro")}, {QStringLiteral("Veče"), QStringLiteral("Veče")}});
        entry(QStringLiteral("Metod"), V::SHMETODE, QStringLiteral("@n02"))
            .lookup(ui::fieldOf<METODE>(METODE::Field::SHMETODE), METODE::Key::Po_metodu, QStringLiteral("BrowseMetode"))
            .show(ui::fieldOf<METODE>(METODE::Field::OPISMETODE), QStringLiteral("@s30"));
        // Both times share one handler. It ignores the field it is given and reads the pair from
        // the record, so the order in which they are typed does not matter.
        entry(QStringLiteral("J. muža:"), V::JMUZA, QStringLiteral("@t1b")).onAccepted([this](ui::FormField &) {
            return timeAccepted();
        });
        entry(QStringLiteral("V. muža:"), V::VMUZA, QStringLiteral("@t1b")).onAccepted([this](ui::FormField &) {
            return timeAccepted();
        });
        entry(QStringLiteral("Interval:"), V::INTERVAL, QStringLiteral("@n6.2b"));
        entry(QStringLiteral("Način držanja"), V::NACINDRZANJA, QStringLiteral("@s60"))
            .lookup(ui::fieldOf<NACINDRZ>(NACINDRZ::Field::NACINDRZANJA), NACINDRZ::Key::PO_NACINU,
                    QStringLiteral("BrowseNaciniDrzanja"));
        entry(QStringLiteral("Sistem muže"), V::SISTEMMUZE, QStringLiteral("@s60"));
    }

    ownerHoldingFields();

    ownerContractTab<Ugovori>();
}

// Returns true in every case, so a time is never refused on account of the interval. When
// milkingInterval() gives no value, the interval already in the record stays.
bool UpdateVLASNICI::timeAccepted()
{
    VLASNICI &v = record<VLASNICI>();
    if (const std::optional<double> hours = common::milkingInterval(v.JMUZA, v.VMUZA)) {
        v.INTERVAL = *hours;
        // The interval was written straight to the record, so its control, if the form has one,
        // must be loaded again.
        if (ui::FormField *f = field(V::INTERVAL))
            f->load();
    }
    return true;
}

// The owner forms have no help to show: OK and Cancel alone close them.
int UpdateVLASNICI::startup()
{
    // A non-zero level from the base ends the startup at once, before the help button is touched.
    if (const int level = OwnerForm::startup(); level != 0)
        return level;
    helpButton()->hide();
    return 0;
}

void UpdateVLASNICI::primeRecord()
{
    record<VLASNICI>().GOVEDA = 1;
}

void UpdatePodesVla::declare()
{
    setTable<VLASNICI>(QStringLiteral("Form VLASNICI"));
    addTab(QStringLiteral("&1) General"));
    entry(QStringLiteral("Šifra"), V::SH_VLASNIKA, QStringLiteral("@s4")).required();
    entry(QStringLiteral("Prezime i ime"), V::IME, QStringLiteral("@s25"));
    // The place name is displayed beside the code, but no lookup is attached here.
    entry(QStringLiteral("Šifra mesta"), V::SH_MESTA, QStringLiteral("@s5"))
        .show(ui::fieldOf<MESTA>(MESTA::Field::NAZIV), QStringLiteral("@s25"));
    entry(QStringLiteral("Adresa"), V::ADRESA, QStringLiteral("@s25"));
    checkBox(QStringLiteral("GOVEDA"), V::GOVEDA);
    checkBox(QStringLiteral("SVINJE"), V::SVINJE);
    checkBox(QStringLiteral("OVCE I KOZE"), V::OVCEKOZE);
    checkBox(QStringLiteral("KONJI"), V::KONJI);
}

// Krave's owners are owners of cattle: a new owner is primed with GOVEDA, as
// in the owner form (OVCE I KOZE alone would hide him from every list here).
void UpdatePodesVla::primeRecord()
{
    record<VLASNICI>().GOVEDA = 1;
}

} // namespace krave
