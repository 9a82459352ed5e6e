/*
 * Holds, for each breed scheme, the table that pairs an e-report column with the score field it is
 * filled from, and picks the table, the report label and the code by the same enum value. A sender
 * asks all three functions with one scheme, so columns, report table and code belong together. The
 * pairs are plain strings, which the compiler cannot check against the dictionary; a renamed
 * column or field has to be changed here by hand. Row order is part of the data, since it follows
 * the report table's columns.
 */
#include "families/cattle/dictionary/linearschemes.h"

namespace krave {

namespace {

// Column of the e-report table, field of the animal's linear-score block, sent as text.
// In the order of the e-report table's columns.
constexpr LinearColumn kHolstein[] = {
    {"VISINA_KRSTA", "VISINAKRSTA", false},
    {"IL", "ISKRIVLJENOLICE", false},
    {"NB", "NEDOSTATAKBAL", false},
    {"LINIJA_LEDJA", "LINIJALEDJA", false},
    {"DDV", "DEFEKTNAVILICA", false},
    {"UA", "UPAOANUS", false},
    {"SIRINA_GRUDI", "SIRINAGRUDI", false},
    {"PIP", "PLITKAIZA", false},
    {"UKR", "USADJENKOREN", false},
    {"DUBINA_TELA", "DUBINATELA", false},
    {"SVP", "SLABEPLECKE", false},
    {"NKR", "NIZAKKOREN", false},
    {"P_KARLICE", "POLOZAJKARLICE", false},
    {"ML", "MEKALEDJA", false},
    {"VKR", "VISOKKOREN", false},
    {"S_KARLICE", "SIRINAKARLICE", false},
    {"LV", "LOSEVEZANA", false},
    {"UR", "UVRNUTREP", false},
    {"UGLATOST", "UGLATOST", false},
    {"POLOZAJZNN", "NOGENAZAD", false},
    {"NK_BZ", "NIZAKZGLOB", false},
    {"RSPPN", "RAZMAKNUTSTAV", false},
    {"MSZ", "MEKIZGLOBOVI", false},
    {"RZP", "RAZMAKNUTIPAPCI", false},
    {"POLOZAJZNP", "NOGESTRANA", false},
    {"GK", "GRUBOSTKOSTIJU", false},
    {"RACZP", "RACVASTIPAPCI", false},
    {"MK", "MEKEKICICE", false},
    {"PP", "PLUTANIPAPAK", false},
    {"UGAO_PAPKA", "UGAOPAPAKA", false},
    {"HROMOST", "HROMOST", false},
    {"VEZAPVIMENA", "VEZAPVIMENA", false},
    {"SVV", "SLABOVIME", false},
    {"KZV", "KRATKOZVIME", false},
    {"POLPREDSISA", "POLOZAJPSISA", false},
    {"OBV", "OBRNUTBALANS", false},
    {"NOV", "NEPRAVILANOBLIK", false},
    {"DUZPSISA", "DUZINAPSISA", false},
    {"KPV", "KRATKOPVIME", false},
    {"PSPN", "PSISENAZAD", false},
    {"DUBVIMENA", "DUBINAVIMENA", false},
    {"ZSPOMNAZDA", "ZSISENAZAD", false},
    {"VVZADVIM", "VISINAZVIMENA", false},
    {"ASIMCETVRT", "ASIMETRIJA", false},
    {"JACCENTLIG", "JACINALIGAMENTA", false},
    {"NEFUNCETVRT", "NEFUNKC", false},
    {"POLZADSISA", "POLOZAJZSISA", false},
    {"PRISISE", "PRISISE", false},
    {"DUZZADSISA", "DUZINAZSISA", false},
    {"PASISE", "PASISE", true},
};

// Where a trait exists in both schemes, the Simmental field mostly carries a trailing S, because
// the plain name belongs to the Holstein field. Column HROMOST is therefore read from HROMOSTS;
// reading it from HROMOST would send the Holstein score, which is a different byte of the same
// block. The column names carry no such S, so column and field must not be made equal for the sake
// of tidiness. None of the 45 rows is sent as text, not even PASISE, which the Holstein table does
// send as text.
constexpr LinearColumn kSimmental[] = {
    {"VISINAKRSTA", "VISINAKRSTAS", false},
    {"PIL", "PLITKALOPATICA", false},
    {"US", "ULEGNUTESLABINE", false},
    {"DIZINAKARLICE", "DUZINAKARLICE", false},
    {"LL", "LABAVALOPATICA", false},
    {"SL", "SARANASTALEDJA", false},
    {"SIRINAKARLICE", "SIRINAKARLICES", false},
    {"UL", "ULEGNUTALEDJA", false},
    {"KS", "KONUSNESAPI", false},
    {"UGAOKARLICE", "UGAOKARLICE", false},
    {"KROVASTESAPI", "KROVASTESAPI", false},
    {"DUBINATELA", "DUBINATELAS", false},
    {"VISOKKORENREPA", "VISOKKORENS", false},
    {"MUSKULOZNOST", "MUSKUL", false},
    {"POLOZAJZN", "POLOZAJNOGU", false},
    {"RAZMSTAVZN", "RAZMAKNUTSTAVS", false},
    {"XSTAV", "KRAVLJISTAV", false},
    {"RAZVSZGLOBA", "RAZVIJENOSTZGLOBA", false},
    {"RASIRENIPAPCI", "RASIRENIPAPCI", false},
    {"KICICNIZGL", "KICICNIZGLOBOVI", false},
    {"UVRNUTIPAPCI", "UVRNUTIPAPCI", false},
    {"VISINAPAPKA", "IZGLEDPAPKA", false},
    {"HROMOST", "HROMOSTS", false},
    {"DUZINAPVIMENA", "DUZINAPVIMENA", false},
    {"EDEMVIMENA", "EDEMVIMENA", false},
    {"DUZINAZVIMENA", "DUZINAZVIMENA", false},
    {"ETAZNOVIME", "ETAZNOVIME", false},
    {"VISINAZV", "VISINAZVIMENAS", false},
    {"LOSAZLEDVIM", "LOSAZLEDNOST", false},
    {"CENLIGAMENT", "CENTRALNILIGAMENT", false},
    {"MALIRAZMAKSISA", "MALIRAZMAK", false},
    {"DUBINAVIM", "DUBINAVIMENAS", false},
    {"RAZDELJENOVIME", "RAZDELJENOVIME", false},
    {"POLPSISA", "POLOZAJPVIMENA", false},
    {"NAPREDSISE", "NAPREDSISE", false},
    {"POLZSISA", "POLOZAJSISA", false},
    {"LEVKASTESISE", "LEVKASTESISE", false},
    {"DUZINASISA", "DUZINASISA", false},
    {"SILJATESISE", "SILJATESISE", false},
    {"DEBLJINASISA", "DEBLJINASISA", false},
    {"ZVS", "ZVONASTESISE", false},
    {"NEFUNCC", "NEFUNKCS", false},
    {"POLIMASTIJA", "POLIMASTIJA", false},
    {"PASISE", "PASISES", false},
    {"PRISISE", "PRISISES", false},
};

// Brown Swiss is scored on the Simmental fields, read with the meanings of its own
// e-report columns; "udder veins not pronounced" (NVV) is kept in SLABOVIME.
constexpr LinearColumn kBrownSwiss[] = {
    {"VISINAKRSTA", "VISINAKRSTAS", false},
    {"LABAVALOPATICA", "LABAVALOPATICA", false},
    {"LINIJALEDJA", "POLIMASTIJA", false},
    {"ODVALJENALOPATICA", "PLITKALOPATICA", false},
    {"UGAOKARLICE", "UGAOKARLICE", false},
    {"DUZINAKARLICE", "DUZINAKARLICE", false},
    {"NDGRADJENAKARLICA", "KRAVLJISTAV", false},
    {"DUBINATELA", "DUBINATELAS", false},
    {"SIRINAKARLICE", "SIRINAKARLICES", false},
    {"KROVASTESAPI", "KROVASTESAPI", false},
    {"MUSKULOZNOST", "MUSKUL", false},
    {"MLECNIKARAKTER", "DUZINAZVIMENA", false},
    {"POLOZAJZN", "POLOZAJNOGU", false},
    {"RAZMSTAVPN", "RAZMAKNUTSTAVS", false},
    {"XSTAVP", "SARANASTALEDJA", false},
    {"RAZVSKOCZGLOBA", "RAZVIJENOSTZGLOBA", false},
    {"XSTAVZ", "VISOKKORENS", false},
    {"RASIRENIPAPCI", "RASIRENIPAPCI", false},
    {"KICICZGLOB", "KICICNIZGLOBOVI", false},
    {"UVRNUTIPAPCI", "UVRNUTIPAPCI", false},
    {"VISINAPAPKA", "IZGLEDPAPKA", false},
    {"HROMOST", "HROMOSTS", false},
    {"VEZAPVIMENA", "POLOZAJPVIMENA", false},
    {"EDEMVIMENA", "EDEMVIMENA", false},
    {"ETAZNOVIME", "ETAZNOVIME", false},
    {"SIRINAZVIMENA", "DEBLJINASISA", false},
    {"LOZAZLED", "LOSAZLEDNOST", false},
    {"MALIRAZMAKSISA", "MALIRAZMAK", false},
    {"VISINAZVIMENA", "VISINAZVIMENAS", false},
    {"RAZDELJENOVIME", "RAZDELJENOVIME", false},
    {"VELIKIMALI", "KONUSNESAPI", false},
    {"CENLIGAMENT", "CENTRALNILIGAMENT", false},
    {"NVV", "SLABOVIME", false},
    {"DS", "ULEGNUTESLABINE", false},
    {"NSS", "NAPREDSISE", false},
    {"TS", "ULEGNUTALEDJA", false},
    {"DUBINAVIM", "DUBINAVIMENAS", false},
    {"LS", "LEVKASTESISE", false},
    {"PRISISE", "PRISISES", false},
    {"DUZINASISA", "DUZINASISA", false},
    {"SS", "SILJATESISE", false},
    {"PASISE", "PASISES", false},
    {"POLOZAJSISA", "POLOZAJSISA", false},
    {"ZVS", "ZVONASTESISE", false},
    {"NEFCC", "NEFUNKCS", false},
};

} // namespace

// The span points into the constant arrays above, so it stays valid for the whole run and the
// caller owns nothing. The scheme has to match the animal's breed, because one field can mean
// different things: a score in POLIMASTIJA goes to column POLIMASTIJA for Simmental but to
// LINIJALEDJA for Brown Swiss.
std::span<const LinearColumn> linearColumns(LinearScheme scheme)
{
    switch (scheme) {
    case LinearScheme::Holstein:
        return kHolstein;
    case LinearScheme::Simmental:
        return kSimmental;
    case LinearScheme::BrownSwiss:
        return kBrownSwiss;
    }
    // Reached only for a value outside the enumerators handled above. The empty span makes a loop
    // over the columns do nothing. A new scheme needs its own case here and in the two functions
    // below, or it ends in these empty results.
    return {};
}

// The label has to be used with the columns of the same scheme: kSimmental's names belong to
// EILOSIM, and EILOBS names several of its columns differently, for example RAZMSTAVPN where
// EILOSIM has RAZMSTAVZN.
const char *linearReportTable(LinearScheme scheme)
{
    switch (scheme) {
    case LinearScheme::Holstein:
        return "EILOHF";
    case LinearScheme::Simmental:
        return "EILOSIM";
    case LinearScheme::BrownSwiss:
        return "EILOBS";
    }
    // An empty text, not a null pointer, so a caller may build a string from it; it names no table
    // and has to be tested before a lookup.
    return "";
}

// Returns a literal that lives as long as the program. These are fixed codes, not the breed code
// stored with an animal, which may be longer or different within one family.
const char *linearSchemeCode(LinearScheme scheme)
{
    switch (scheme) {
    case LinearScheme::Holstein:
        return "HF";
    case LinearScheme::Simmental:
        return "SIM";
    case LinearScheme::BrownSwiss:
        return "BS";
    }
    // As with the report table, an unhandled value gives an empty text and not a null pointer.
    return "";
}

} // namespace krave
