/*
 * Sorts the linear scores into traits and defects for each breed family and decides from them
 * whether a scored cow's record is complete. The first letter of the breed code gives the family,
 * the family gives the two lists, and the completeness check walks the trait list only. Labels and
 * fields stand together in the lists, so the form and the check work from the same rows. Brown
 * Swiss reuses fields of the other schemes under its own labels, so a field number has a meaning
 * only together with the family.
 */
#include "linearscores.h"

#include "krave_dict/tables/GRLA.h"
#include "platform/data/fieldvalue.h"

namespace krave {

namespace {
using F = GRLA::Field;

// The 18 traits that must all be scored for a Holstein record to count as complete. Moving a row
// between this list and the defects changes the check as well as the form. These lists are built
// during static initialisation, so the functions below must not be called from another source
// file's static initialiser.
const QList<LinearItem> holsteinTraits = {
    {"Visina krsta", F::VISINAKRSTA}, {"Linija leđa", F::LINIJALEDJA}, {"Širina grudi", F::SIRINAGRUDI},
    {"Dubina tela", F::DUBINATELA}, {"Položaj karlice (sapi)", F::POLOZAJKARLICE}, {"Širina karlice", F::SIRINAKARLICE},
    {"Uglatost", F::UGLATOST}, {"Položaj zadnjih nogu od nazad", F::NOGENAZAD},
    {"Položaj zadnjih nogu sa strane", F::NOGESTRANA}, {"Ugao papaka", F::UGAOPAPAKA},
    {"Veza prednjeg vimena", F::VEZAPVIMENA}, {"Položaj prednjih sisa", F::POLOZAJPSISA},
    {"Dužina prednjih sisa", F::DUZINAPSISA}, {"Dubina vimena", F::DUBINAVIMENA},
    {"Visina veze zadnjeg vimena", F::VISINAZVIMENA}, {"Jačina centralnog ligamenta", F::JACINALIGAMENTA},
    {"Položaj zadnjih sisa", F::POLOZAJZSISA}, {"Dužina zadnjih sisa", F::DUZINAZSISA},
};

// In these 32 fields 0 is an ordinary value and does not make the record incomplete. Together with
// the 18 traits they make up the 50 Holstein fields.
const QList<LinearItem> holsteinDefects = {
    {"Iskrivljeno lice", F::ISKRIVLJENOLICE}, {"Defektna vilica", F::DEFEKTNAVILICA}, {"Plitka iza plećaka", F::PLITKAIZA},
    {"Slabe vezane plećke", F::SLABEPLECKE}, {"Meka leđa", F::MEKALEDJA}, {"Loše vezana", F::LOSEVEZANA},
    {"Nedostatak balansa", F::NEDOSTATAKBAL}, {"Upao anus", F::UPAOANUS}, {"Usađen koren repa", F::USADJENKOREN},
    {"Nizak koren repa", F::NIZAKKOREN}, {"Visok koren repa", F::VISOKKOREN}, {"Uvrnut rep", F::UVRNUTREP},
    {"Nizak karlično butni zglob", F::NIZAKZGLOB}, {"Meki skočni zglobovi", F::MEKIZGLOBOVI},
    {"Grubost kostiju", F::GRUBOSTKOSTIJU}, {"Meke kičice", F::MEKEKICICE},
    {"Razmaknut stav papaka pr. nogu", F::RAZMAKNUTSTAV}, {"Razmaknuti zadnji papci", F::RAZMAKNUTIPAPCI},
    {"Račvasti zadnji papci", F::RACVASTIPAPCI}, {"Plutani papak", F::PLUTANIPAPAK}, {"Hromost", F::HROMOST},
    {"Slabo vezano vime", F::SLABOVIME}, {"Obrnut balans vimena", F::OBRNUTBALANS}, {"Kratko prednje vime", F::KRATKOPVIME},
    {"Kratko zadnje vime", F::KRATKOZVIME}, {"Nepravilan oblik vimena", F::NEPRAVILANOBLIK},
    {"Prednje sise pomerene nazad", F::PSISENAZAD}, {"Zadnje sise pomerene nazad", F::ZSISENAZAD},
    {"Asimetrija četvrti", F::ASIMETRIJA}, {"Nefunkcionalna četvrt", F::NEFUNKC}, {"Prisise", F::PRISISE},
    {"Pasise", F::PASISE},
};

// The fields ending in S, such as VISINAKRSTAS, are the Simmental counterparts of Holstein fields
// with the same stem. Dropping the S still compiles but reads the other scheme's score.
const QList<LinearItem> simmentalTraits = {
    {"Visina krsta", F::VISINAKRSTAS}, {"Dužina karlice", F::DUZINAKARLICE},
    {"Širina karlice u kukovima", F::SIRINAKARLICES}, {"Ugao karlice", F::UGAOKARLICE}, {"Dubina tela", F::DUBINATELAS},
    {"Muskuloznost", F::MUSKUL}, {"Položaj zadnjih nogu", F::POLOZAJNOGU},
    {"Razvijenost skočnog zgloba", F::RAZVIJENOSTZGLOBA}, {"Kičični zglobovi", F::KICICNIZGLOBOVI},
    {"Visina izgleda papka", F::IZGLEDPAPKA}, {"Dužina prednjeg vimena", F::DUZINAPVIMENA},
    {"Dužina zadnjeg vimena", F::DUZINAZVIMENA}, {"Visina zadnjeg vimena", F::VISINAZVIMENAS},
    {"Centralni ligament", F::CENTRALNILIGAMENT}, {"Dubina vimena", F::DUBINAVIMENAS},
    {"Položaj sisa prednjeg vimena", F::POLOZAJPVIMENA}, {"Položaj sisa", F::POLOZAJSISA},
    {"Dužina sisa", F::DUZINASISA}, {"Debljina sisa", F::DEBLJINASISA},
};

// Several of these fields serve Brown Swiss for something else: KRAVLJISTAV is the X stance here
// and "Nadgrađena karlica" there. A change to a field's use has to be checked in both families.
const QList<LinearItem> simmentalDefects = {
    {"Plitka iza lopatica", F::PLITKALOPATICA}, {"Labava lopatica", F::LABAVALOPATICA},
    {"Ulegnuta leđa", F::ULEGNUTALEDJA}, {"Ulegnute slabine", F::ULEGNUTESLABINE}, {"Šaranasta leđa", F::SARANASTALEDJA},
    {"Konusne sapi (zašiljena karlica)", F::KONUSNESAPI}, {"Krovaste sapi", F::KROVASTESAPI},
    {"Visok koren repa", F::VISOKKORENS}, {"Razmaknut stav prednjih nogu", F::RAZMAKNUTSTAVS},
    {"Kravlji (X) stav nogu", F::KRAVLJISTAV}, {"Rašireni papci", F::RASIRENIPAPCI}, {"Hromost", F::HROMOSTS},
    {"Uvrnuti papci", F::UVRNUTIPAPCI}, {"Edem vimena", F::EDEMVIMENA}, {"Etažno vime", F::ETAZNOVIME},
    {"Loša žlednost vimena", F::LOSAZLEDNOST}, {"Mali razmak između sisa", F::MALIRAZMAK},
    {"Razdeljeno vime sa strane", F::RAZDELJENOVIME}, {"Napred stršeće sise", F::NAPREDSISE},
    {"Levkaste sise", F::LEVKASTESISE}, {"Šiljate sise", F::SILJATESISE}, {"Zvonaste sise", F::ZVONASTESISE},
    {"Nefunkcionalna četvrt", F::NEFUNKCS}, {"Prisise", F::PRISISES}, {"Pasise", F::PASISES},
};

// The Brown Swiss tab keeps its traits in the Simmental fields, several of them
// for other traits.
const QList<LinearItem> brownSwissTraits = {
    {"Visina krsta", F::VISINAKRSTAS}, {"Linija ledja", F::POLIMASTIJA}, {"Dubina tela", F::DUBINATELAS},
    {"Dužina karlice", F::DUZINAKARLICE}, {"Ugao karlice", F::UGAOKARLICE}, {"Širina karlice", F::SIRINAKARLICES},
    {"Muskuloznost", F::MUSKUL}, {"Mlečni karakter", F::DUZINAZVIMENA}, {"Položaj zadnjih nogu", F::POLOZAJNOGU},
    {"Razvijenost skočnog zgloba", F::RAZVIJENOSTZGLOBA}, {"Kičični zglobovi", F::KICICNIZGLOBOVI},
    {"Visina izgleda papka", F::IZGLEDPAPKA}, {"Veza prednjeg vimena", F::POLOZAJPVIMENA},
    {"Širina zadnjeg vimena", F::DEBLJINASISA}, {"Visina zadnjeg vimena", F::VISINAZVIMENAS},
    {"Centralni ligament", F::CENTRALNILIGAMENT}, {"Dubina vimena", F::DUBINAVIMENAS}, {"Dužina sisa", F::DUZINASISA},
    {"Položaj sisa", F::POLOZAJSISA},
};

// The fields must agree with the Brown Swiss e-report columns in linearschemes.cpp. "Debele sise",
// for instance, is kept in ULEGNUTESLABINE and sent from there as DS. SLABOVIME is the one field
// taken from the Holstein part of the block.
const QList<LinearItem> brownSwissDefects = {
    {"Labava lopatica", F::LABAVALOPATICA}, {"Odvaljena lopatica", F::PLITKALOPATICA},
    {"Nadgrađena karlica", F::KRAVLJISTAV}, {"Krovaste sapi", F::KROVASTESAPI},
    {"Razmaknut stav prednjih nogu", F::RAZMAKNUTSTAVS}, {"X stav prednjih nogu", F::SARANASTALEDJA},
    {"X stav zadnjih nogu", F::VISOKKORENS}, {"Rašireni papci", F::RASIRENIPAPCI}, {"Uvrnuti papci", F::UVRNUTIPAPCI},
    {"Hromost", F::HROMOSTS}, {"Edem vimena", F::EDEMVIMENA}, {"Etažno vime", F::ETAZNOVIME},
    {"Loša žlednost vimena", F::LOSAZLEDNOST}, {"Mali razmak između sisa", F::MALIRAZMAK},
    {"Neizražene vene vimena", F::SLABOVIME}, {"Razdeljeno vime sa strane", F::RAZDELJENOVIME},
    {"Mali/veliki razmak između sisa", F::KONUSNESAPI}, {"Napred stršeće sise", F::NAPREDSISE},
    {"Levkaste sise", F::LEVKASTESISE}, {"Šiljate sise", F::SILJATESISE}, {"Zvonaste sise", F::ZVONASTESISE},
    {"Debele sise", F::ULEGNUTESLABINE}, {"Tanke sise", F::ULEGNUTALEDJA}, {"Prisise", F::PRISISES},
    {"Pasise", F::PASISES}, {"Nefunkcionalna četvrt", F::NEFUNKCS},
};

// Lets the two list functions return a reference even for a breed without a family.
const QList<LinearItem> none;
} // namespace

// Only the first character counts, so "HF" and "RHF" both give Holstein. The comparison is
// case-sensitive: "hf" gives None unless the caller upper-cases it first.
LinearFamily linearFamily(const QString &breed)
{
    // at(0) needs a non-empty string; an empty breed becomes the null character, which matches no
    // family.
    const QChar c = breed.isEmpty() ? QChar() : breed.at(0);
    if (c == u'H' || c == u'R')
        return LinearFamily::Holstein;
    if (c == u'S')
        return LinearFamily::Simmental;
    if (c == u'B')
        return LinearFamily::BrownSwiss;
    return LinearFamily::None;
}

// Returns a reference to a list that lives as long as the program, so it may be kept but not
// changed. None gives the empty list, and a loop over it does nothing.
const QList<LinearItem> &linearTraits(LinearFamily family)
{
    switch (family) {
    case LinearFamily::Holstein: return holsteinTraits;
    case LinearFamily::Simmental: return simmentalTraits;
    case LinearFamily::BrownSwiss: return brownSwissTraits;
    case LinearFamily::None: break;
    }
    return none;
}

const QList<LinearItem> &linearDefects(LinearFamily family)
{
    switch (family) {
    case LinearFamily::Holstein: return holsteinDefects;
    case LinearFamily::Simmental: return simmentalDefects;
    case LinearFamily::BrownSwiss: return brownSwissDefects;
    case LinearFamily::None: break;
    }
    return none;
}

// The tests go from "not applicable" to "missing": an unscored cow or one without a family is
// complete at once, and only then are the scorer and the traits required. A cow with breed "HF", a
// scoring date, a scorer and 17 traits filled but UGLATOST at 0 gives false.
bool linearScoresComplete(const GRLA &animal)
{
    if (animal.DATUMLO == 0)
        return true;
    const LinearFamily family = linearFamily(animal.RASA);
    if (family == LinearFamily::None)
        return true;
    // The name is trimmed first, so a field holding only blanks counts as missing.
    if (animal.IMEOCENJIVACA.trimmed().isEmpty())
        return false;
    // The family chooses the fields: for Brown Swiss a 0 in POLIMASTIJA means the back line is
    // unscored, while for Simmental that field is not looked at.
    for (const LinearItem &item : linearTraits(family)) {
        if (data::fieldValue(GRLA::def(), &animal, item.field).toDouble() == 0)
            return false;
    }
    // Filled defects play no part in this answer.
    return true;
}

} // namespace krave
