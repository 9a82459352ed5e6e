/*
 * Names the columns under which the cattle's central extract and pedigree tables keep the engine's
 * roles, and reads sent lines through the first of these layouts. Both layouts are plain values
 * built anew at each call and share no state.
 */
#include "centrallayouts.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

common::extracts::ExtractProfile::Central centralExtractColumns()
{
    // Designated initialisers have to follow the order in which the struct declares its members,
    // so a new role goes in at its declared place.
    return {.organisation = u"IDOOO"_s, .office = u"IDROO"_s, .holdingNumber = u"IDVLASNIKA"_s, .year = u"GODINA"_s,
            .supplement = u"DOPUNA"_s, .number = u"REDBR"_s, .name = u"IMEGRLA"_s, .tattoo = u"TETOVIR"_s,
            .herdBook = u"HB"_s, .part = u"DEO"_s, .identifier = u"ID"_s, .birth = u"DATUM_R"_s,
            .calfRegister = u"BROJ_REG"_s, .showNumber = u"REDBR_SMOTRA"_s, .sireName = u"OTAC_IME"_s,
            .sireHerdBook = u"OTAC_HB"_s, .damTattoo = u"MAJKA_TETOVIR"_s, .damHerdBook = u"MAJKA_HB"_s,
            .damPart = u"MAJKA_DEO"_s, .dam = u"MAJKA_ID"_s, .sex = u"POL"_s, .lastCalving = u"DATUM_T"_s,
            .lastInsemination = u"DATUM_O"_s, .breed = u"RASA"_s, .owner = u"VLASNIK"_s, .place = u"MESTO"_s,
            .organisationName = u"NAZIV_OOO"_s, .sentDay = u"DATUMSLANJA"_s, .mark = u"OZNAKA"_s,
            .shortIdentifier = u"ID4"_s, .sireKey = u"KLJUC_BIKA"_s, .holding = u"HID"_s, .holdingAddress = u"HIDADRESA"_s,
            .holdingPlace = u"HIDMESTO"_s, .address = u"ADRESA"_s, .parity = u"PARITET"_s};
}

common::extracts::ExtractProfile::PedigreeItemColumns pedigreeItemColumns()
{
    // The same role can have another column here than in the central table: the calf register is
    // REGBR against BROJ_REG, the office ROO against IDROO. The two layouts are therefore not
    // interchangeable.
    return {.tattoo = u"TETOVIR"_s, .herdBook = u"HB"_s, .category = u"KATEGORIJA"_s, .born = u"DATUMR"_s,
            .calfRegister = u"REGBR"_s, .office = u"ROO"_s, .breed = u"RASA"_s, .showNumber = u"RBSMOTRA"_s,
            .showYear = u"GODSMOTRA"_s, .officeName = u"NAZIV_ROO"_s, .organisationName = u"NAZIV_OOO"_s,
            .sire = u"IME_HB_O"_s, .damHerdBook = u"HB_M"_s, .damId = u"ID_M"_s, .inseminated = u"DATUM_OS"_s,
            .inseminationBull = u"BIK_OS"_s, .breederName = u"NAZIV_O"_s, .breederAddress = u"ADRESA_O"_s,
            .breederPlace = u"MESTO_O"_s, .newOwner = u"SH_VLA"_s, .newName = u"NAZIV_V"_s, .newAddress = u"ADRESA_V"_s,
            .newPlace = u"MESTO_V"_s, .pedigree = u"PEDIGRE"_s, .part = u"DEOGME"_s, .damPart = u"MDEOGME"_s};
}

} // namespace cattle

namespace cattle::extracts {
using namespace ::common;
using namespace ::common::extracts;

QList<ExtractLine> sentLines(data::Session &session, const SentSelection &selection, data::Result *error)
{
    // The engine's overload with four parameters is found through the namespace of its argument
    // types, so this does not call itself.
    return sentLines(session, cattle::centralExtractColumns(), selection, error);
}

} // namespace cattle::extracts
