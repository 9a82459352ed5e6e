#pragma once
// The general tab's fields of a flock register's form from the licence to the extract's marks,
// written once over the program's register type: both programs lay them out alike, in their own
// words for the litter, the birth weight and the pen, and each says where the pedigree's number
// stands and whether the licence shows the request's date. The flock's form (`flock`) writes two
// of the weights' prompts and the licence's days as the owner's flock has always shown them.

#include "flockform.h"

#include <QtCore/QString>

namespace flock {

struct FlockGeneralTab
{
    enum class PedigreeNumber { AfterHerdBookMarks, AfterCulling };

    QString litter;              // "Broj jagnjadi u leglu:"
    QString birthWeight;         // "Težina na jagnjenju:"
    QString pen;                 // the pen's prompt
    QString licenceRequest;      // the licence request's date, none where empty
    PedigreeNumber pedigreeNumber = PedigreeNumber::AfterHerdBookMarks;
};

template<class Animals>
void flockGeneralFromLicence(FlockForm &form, bool flock, const FlockGeneralTab &tab)
{
    using namespace Qt::StringLiterals;
    using F = typename Animals::Field;
    using P = FlockGeneralTab::PedigreeNumber;
    // The male's licence.
    form.maleOnly(form.entry(u"Broj dozvole:"_s, F::BROJDOZVOLE, u"@s20"_s));
    if (!tab.licenceRequest.isEmpty())
        form.maleOnly(form.date(tab.licenceRequest, F::DATUMZAHTEVADOZVOLE, u"@d5b"_s));
    form.maleOnly(form.date(flock ? u"Važi od datuma:"_s : u"Važi od dana:"_s, F::DATUMDOZVOLAOD, u"@d5b"_s));
    form.maleOnly(form.date(flock ? u"Važi do datuma:"_s : u"Važi do dana:"_s, F::DATUMVAZENJAD, u"@d5b"_s));
    form.maleOnly(form.date(u"Datum pregleda:"_s, F::DATUMODABIRA, u"@d5b"_s));
    // The breed, the herd-book, the register and the growth, the holding, the culling, the marks.
    const auto pedigreeNumber = [&form] { form.entry(u"Broj pedigrea:"_s, F::BROJPEDIGREA, u"@s10"_s); };
    form.entry(u"RASA:"_s, F::RASA, u"@s25"_s);
    form.entry(u"HB"_s, F::DEO, u"@s1"_s);
    form.entry(QString(), F::HB, u"@s13"_s);
    form.checkBox(u"IZBACI SA SPISKA ZA HB"_s, F::IZBACISAHBSPISKA);
    form.checkBox(u"POSEBAN ZAHTEV ZA HB"_s, F::FLAG2);
    if (tab.pedigreeNumber == P::AfterHerdBookMarks)
        pedigreeNumber();
    // The register's number shown as the register writes it, typed in digits only.
    form.entry(u"BROJ REG."_s, F::BROJ_REGISTRA, u"@s6"_s).digitsOnly();
    form.entry(u"GODINA REG."_s, F::GODREG, u"@n04"_s);
    form.date(u"Prvi pripust:"_s, F::DATUMPRIPUSTA, u"@d5b"_s);
    form.entry(tab.litter, F::BROJJAGNJADI, u"@n1b"_s);
    form.entry(tab.birthWeight, F::TEZINAJAG, u"@n5.2b"_s);
    form.entry(flock ? u"Tezina sa mesec dana:"_s : u"Težina sa mesec dana:"_s, F::TEZINA30, u"@n5.2b"_s);
    form.date(u"Datum zalučenja:"_s, F::DATUMZALUCENJA, u"@d5b"_s);
    form.entry(u"Težina na zalučenju:"_s, F::TEZINAZALUC, u"@n5.2b"_s);
    form.entry(flock ? u"Tezina sa 12 meseci:"_s : u"Težina sa 12 meseci:"_s, F::MASA365, u"@n6.2"_s);
    form.entry(u"Boja:"_s, F::BOJA, u"@s15"_s);
    form.entry(u"Oznake:"_s, F::OZNAKE, u"@s30"_s);
    form.holdingField(u"HID:"_s, u"@s12"_s);
    form.penField(tab.pen, u"@s9"_s);
    form.date(u"Datum izlučenja:"_s, F::DATUMIZL, u"@d5b"_s);
    form.entry(u"Uzrok:"_s, F::UZROK, u"@s20"_s);
    if (tab.pedigreeNumber == P::AfterCulling)
        pedigreeNumber();
    form.checkBox(u"LICENCA"_s, F::LICENCA);
    form.checkBox(u"DOPUNA IZVODA"_s, F::FLAG1);
    form.checkBox(u"IZBACI SA IZVODA"_s, F::IZBACISAIZVODA);
}

} // namespace flock
