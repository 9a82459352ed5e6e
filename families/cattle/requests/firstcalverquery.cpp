/*
 * Builds the query's fields as heading, filter expression and picture, in one fixed order for
 * every caller. The look changes only the pictures it carries and which expressions are wrapped in
 * UPPER; a picture it leaves empty is passed on empty, as no default is filled in here.
 */
#include "families/cattle/requests/firstcalverquery.h"

using namespace Qt::StringLiterals;

namespace cattle {

QList<ui::QueryField> firstCalverQuery(const FirstCalverQueryLook &look)
{
    // With anyLetterCase set, "GRL:RASA" becomes "UPPER(GRL:RASA)"; otherwise the bare name is
    // used.
    const auto text = [&look](const QString &field) { return look.anyLetterCase ? u"UPPER("_s + field + u")"_s : field; };
    // Days and numbers follow their own flag, so a program can fold its texts and still leave
    // "PRO:DATUM_T" bare.
    const auto other = [&look](const QString &field) { return look.everyItemInCapitals ? u"UPPER("_s + field + u")"_s : field; };
    // The office, treasury and assistant codes and the show number are in UPPER whatever the two
    // flags say. Both dam identifiers share look.dam, so changing that picture alters both.
    return {{u"VLASNIK"_s, text(u"VLA:IME"_s), u"@s25"_s},
            {u"RASA"_s, text(u"GRL:RASA"_s), u"@s25"_s},
            {u"MESTO"_s, text(u"MES:NAZIV"_s), u"@s25"_s},
            {u"DATUM TELENJA"_s, other(u"PRO:DATUM_T"_s), look.calvingDay},
            {u"OTAC TELETA"_s, text(u"PRO:BIK_OS"_s), look.calfSire},
            {u"GODINA REGISTRA"_s, other(u"PRO:GODREG"_s), look.registerYear},
            {u"BROJ REGISTRA"_s, other(u"PRO:REGBR"_s), look.registerNumber},
            {u"ŠIFRA SLUŽBE"_s, u"UPPER(SLU:SH_SLUZBE)"_s, u"@n02"_s},
            {u"SIFRA TREZORA"_s, u"UPPER(TRE:SHTREZORA)"_s, u"@n03"_s},
            {u"NAZIV TREZORA"_s, text(u"TRE:NAZIV"_s), u"@s30"_s},
            {u"ŠIFRA ASISTENTA"_s, u"UPPER(ASI:SHASIST)"_s, u"@n03"_s},
            {u"IME ASISTENTA"_s, text(u"ASI:NAZIV"_s), u"@s30"_s},
            {u"RB na smotri"_s, u"UPPER(GRL:RBNASMOTRI)"_s, u"@n6"_s},
            {u"ID MAJKE"_s, text(u"GRL:IDM"_s), look.dam},
            {u"TETOVIR MAJKE"_s, text(u"GRL:TM"_s), u"@s13"_s},
            {u"KLASA"_s, text(u"GRL:KLASA"_s), look.grade},
            {u"ID2 MAJKE"_s, text(u"GRL:IDM2"_s), look.dam},
            {u"HB"_s, text(u"GRL:HB"_s), u"@s10"_s},
            {u"RB"_s, text(u"GRL:RB"_s), u"@s10"_s},
            {u"OTAC PRVOTELKE"_s, text(u"GRL:OTAC"_s), u"@s15"_s},
            {u"DATUM LO"_s, other(u"GRL:DATUMLO"_s), look.linearDay},
            {u"IZBACI SA SPISKA"_s, other(u"GRL:FLAG2"_s), look.offList},
            {u"ŠIFRA VLASNIKA"_s, text(u"GRL:SH_VLASNIKA"_s), u"@s4"_s},
            {u"POL"_s, text(u"PRO:POL"_s), u"@s1"_s},
            {u"STATUS TELETA"_s, text(u"PRO:STATUS_T"_s), u"@s1"_s}};
}

} // namespace cattle
