/*
 * Builds the full and the short owner form from one class. The constructor's flag goes to the base
 * form, and both the layout and the priming of a new record branch on isFull(), so the two
 * variants share one order of entries and differ only in the blocks under that test. The shared
 * blocks come from the cattle owner form.
 */
#include "govedaownerform.h"

#include "govedaowners.h"

#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/METODE.h"
#include "goveda_dict/tables/NACINDRZ.h"
#include "goveda_dict/tables/Ugovori.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/ui/form/formfield.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using V = VLASNICI::Field;

} // namespace

UpdateVLASNICI::UpdateVLASNICI(const ui::ProcedureCall &call, bool full)
    : OwnerForm(call, full,
                {.profile = &ownerProfile,
                 .cullIcon = ui::MessageIcon::Question,
                 .documents = cattle::DocumentsUnder::WorkingFolder,
                 .fullHoldingGap = " "})
{
}

void UpdateVLASNICI::declare()
{
    ownerFormStart();
    if (!isFull()) {
        entry(u"ID Kvirn"_s, V::SHKVIRN, u"@n_6"_s);
        entry(u"Sh Kvirn"_s, V::IDPO_G, u"@n_6"_s);
    }
    checkBox(u"NEAKTIVAN"_s, V::NEAKTIVAN);
    ownerPersonFields();
    ownerPlaceEntry<MESTA>();
    ownerAddressFields();
    if (isFull())
        date(u"Poslednja kontrola:"_s, V::POSLEDNJAKONTROLA, u"@d5b"_s);
    ownerAssistantEntry<Asist>();
    if (isFull()) {
        // A method of 0 and an empty housing method are taken without a lookup.
        entry(u"Metod"_s, V::SHMETODE, u"@n02"_s)
            .lookup(ui::fieldOf<METODE>(METODE::Field::SHMETODE), METODE::Key::Po_metodu, u"BrowseMetode"_s)
            .show(ui::fieldOf<METODE>(METODE::Field::OPISMETODE), u"@s30"_s);
        entry(u"Način držanja"_s, V::NACINDRZANJA, u"@s60"_s)
            .lookup(ui::fieldOf<NACINDRZ>(NACINDRZ::Field::NACINDRZANJA), NACINDRZ::Key::PO_NACINU,
                    u"BrowseNaciniDrzanja"_s);
        entry(u"Sistem držanja"_s, V::SISTEMMUZE, u"@s60"_s);
    }

    ownerHoldingFields();

    ownerContractTab<Ugovori>();
}

// A new owner keeps cattle; one added from the owners of a place is that place's.
void UpdateVLASNICI::primeRecord()
{
    VLASNICI &v = record<VLASNICI>();
    // This is the species flag named in the owner profile; without it the new owner would be
    // missing from lists that filter on it.
    v.GOVEDA = 1;
    // The session's MESTA record must stand on the place the short form was opened from; the full
    // form leaves the place to be entered.
    if (!isFull())
        v.SH_MESTA = record<MESTA>().SH_MESTA;
}

} // namespace goveda
