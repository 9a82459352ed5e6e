// The previous program generation's files that both cattle programs kept
// alike, field by field as the files hold them (code page 1250 texts,
// little-endian numbers).
#include "oldfilelayouts.h"

#include <algorithm>
#include <iterator>

namespace common::cattle {

namespace {

using common::OldField;
using common::OldFileLayout;
using common::OldType;

// Entries stand in record order and carry no offsets: a field begins where the widths before it
// end. SHASIST takes bytes 0-1, NAZIV 2-31, ADMIN 32, LOZINKA 33-52 and READONLY 53, which makes
// the 54 bytes given in kShared. A changed width shifts all the fields after it.
const OldField kAsiFields[] = {
    {"SHASIST", OldType::Short, 2},
    {"NAZIV", OldType::String, 30},
    {"ADMIN", OldType::Byte, 1},
    {"LOZINKA", OldType::String, 20},
    {"READONLY", OldType::Byte, 1}};

// Five texts take 98 bytes, then come four pairs of an 8-byte number and a 25-byte text: 98 + 4 *
// 33 = 230. In kProFields the GR texts are 3 bytes wide and stand before their numbers, so the two
// lists cannot share these entries.
const OldField kBikFields[] = {
    {"HB", OldType::String, 15},
    {"TETOVIR", OldType::String, 13},
    {"ID", OldType::String, 20},
    {"IME_BIKA", OldType::String, 25},
    {"RASA", OldType::String, 25},
    {"G1PR", OldType::Real, 8},
    {"GR1", OldType::String, 25},
    {"G2PR", OldType::Real, 8},
    {"GR2", OldType::String, 25},
    {"G3PR", OldType::Real, 8},
    {"GR3", OldType::String, 25},
    {"G4PR", OldType::Real, 8},
    {"GR4", OldType::String, 25}};

// DATUM is a Long here but a Date in kFnaFields and kFprFields. Both take 4 bytes, so mixing them
// up would leave the record length of 53 right and only the values wrong.
const OldField kFakFields[] = {
    {"BROJ", OldType::Long, 4},
    {"SH_VLASNIKA", OldType::String, 4},
    {"OPIS", OldType::String, 20},
    {"DATUM", OldType::Long, 4},
    {"VALUTA", OldType::Long, 4},
    {"IZNOS", OldType::Real, 8},
    {"IZNOSPDV", OldType::Real, 8},
    {"PROKNJIZENO", OldType::Byte, 1}};

const OldField kFnaFields[] = {
    {"NALOG", OldType::String, 10},
    {"DATUM", OldType::Date, 4},
    {"OPIS", OldType::String, 30},
    {"ODBROJA", OldType::Long, 4},
    {"DOBROJA", OldType::Long, 4},
    {"PROKNJIZENO", OldType::Byte, 1}};

// The first three entries, 44 bytes, equal those of kFnaFields; after them the records part: 44 +
// 4 + 8 + 8 + 1 = 65 here against 53 there.
const OldField kFprFields[] = {
    {"NALOG", OldType::String, 10},
    {"DATUM", OldType::Date, 4},
    {"OPIS", OldType::String, 30},
    {"SH_VLASNIKA", OldType::String, 4},
    {"DUGUJE", OldType::Real, 8},
    {"POTRAZUJE", OldType::Real, 8},
    {"COMP", OldType::Byte, 1}};

// KNJIGA, GODREG and REGBR have the same types and widths in kPodFields and kProFields. In
// kPsFields, however, REGBR is a text of 20.
const OldField kKnjFields[] = {
    {"KNJIGA", OldType::String, 3},
    {"NAZIV1", OldType::String, 30},
    {"GODREG", OldType::Short, 2},
    {"REGBR", OldType::Long, 4},
    {"DATUM", OldType::Long, 4}};

// RB is a UShort here and a Byte in kZpeFields: a field's type has to be taken from its own file's
// list, not from its name.
const OldField kLecFields[] = {
    {"IDG", OldType::String, 12},
    {"RB", OldType::UShort, 2},
    {"DATUM", OldType::Long, 4},
    {"NALAZ", OldType::String, 50},
    {"LECENJE", OldType::String, 50}};

// SH_MESTA is a text of 5 while SH_SLUZBE is a Short, so the common beginning of the names says
// nothing about the type.
const OldField kMesFields[] = {
    {"SH_MESTA", OldType::String, 5},
    {"NAZIV", OldType::String, 25},
    {"SH_SLUZBE", OldType::Short, 2},
    {"PTT", OldType::String, 5},
    {"DANKONTROLE", OldType::Short, 2},
    {"NEDELJAKONTROLE", OldType::Short, 2},
    {"SHTREZORA", OldType::Short, 2},
    {"DATUMSMOTRE", OldType::Long, 4},
    {"OPSTINA", OldType::String, 25}};

// Memo sizes do not count in the record length: kShared gives 32 for this file, which is
// SHMETODE's 2 and OPISMETODE's 30, without the five times 1024.
const OldField kMetFields[] = {
    {"SHMETODE", OldType::Short, 2},
    {"OPISMETODE", OldType::String, 30},
    {"OPISHF", OldType::Memo, 1024},
    {"OPISSIM", OldType::Memo, 1024},
    {"OPISW", OldType::Memo, 1024},
    {"OPISC", OldType::Memo, 1024},
    {"OPISIDF", OldType::Memo, 1024}};

const OldField kNalFields[] = {
    {"NALOG", OldType::String, 10},
    {"SH_MESTA", OldType::String, 5},
    {"DATUM", OldType::Long, 4},
    {"OPIS", OldType::String, 30}};

// VALUTA is a 3-byte text here, while kFakFields has a Long of that name. The three Byte fields at
// the end bring the 166 bytes before them to 169.
const OldField kNupFields[] = {
    {"BROJ", OldType::Long, 4},
    {"DATUM", OldType::Long, 4},
    {"PERIOD", OldType::String, 30},
    {"CENA", OldType::Real, 8},
    {"RACUN", OldType::String, 22},
    {"SVRHA1", OldType::String, 30},
    {"SVRHA2", OldType::String, 30},
    {"SVRHA3", OldType::String, 30},
    {"SIFRA", OldType::String, 3},
    {"VALUTA", OldType::String, 3},
    {"MODEL", OldType::String, 2},
    {"IJUNICE", OldType::Byte, 1},
    {"ZAKLJUCAN", OldType::Byte, 1},
    {"KREIRAJ", OldType::Byte, 1}};

// Two ways of holding a day meet in one record: DATUM_O is a Long and DATUM_K a Date. In
// kProFields both are Long.
const OldField kOseFields[] = {
    {"IDG", OldType::String, 12},
    {"BIK_OS", OldType::String, 20},
    {"DATUM_O", OldType::Long, 4},
    {"DATUM_K", OldType::Date, 4},
    {"NALAZ", OldType::String, 20},
    {"BRPOTVRDE", OldType::String, 10},
    {"NAZIVIZVODJACA", OldType::String, 30},
    {"IMELICA", OldType::String, 30}};

// The INPN row in kShared names NAZIV_FAK, ADRESA_FAK, PIB_FAK and GOTOV again in its last text,
// so a rename here has to be made there too.
const OldField kPnFields[] = {
    {"BROJ", OldType::ULong, 4},
    {"DATUM", OldType::Long, 4},
    {"BROJGRLA", OldType::ULong, 4},
    {"RASA", OldType::String, 25},
    {"NAZIV_PED", OldType::String, 50},
    {"ADRESA_PED", OldType::String, 50},
    {"NAZIV_FAK", OldType::String, 50},
    {"ADRESA_FAK", OldType::String, 50},
    {"PIB_FAK", OldType::String, 15},
    {"GOTOV", OldType::Byte, 1},
    {"NS_BG", OldType::String, 2},
    {"NAZIV_V", OldType::String, 30},
    {"ADRESA_V", OldType::String, 30},
    {"MESTO_V", OldType::String, 30}};

// SH_ODG with its three _O texts and SH_VLA with its three _V texts are two blocks of 4 + 30 + 30
// + 30 = 94 bytes. Exchanging them would keep the length of 524 and still give each block the
// other's data.
const OldField kPsFields[] = {
    {"BROJ", OldType::ULong, 4},
    {"RB", OldType::UShort, 2},
    {"TETOVIR", OldType::String, 15},
    {"HB", OldType::String, 15},
    {"KATEGORIJA", OldType::String, 20},
    {"ID", OldType::String, 20},
    {"DATUMR", OldType::Long, 4},
    {"REGBR", OldType::String, 20},
    {"ROO", OldType::Short, 2},
    {"RASA", OldType::String, 25},
    {"RBSMOTRA", OldType::ULong, 4},
    {"GODSMOTRA", OldType::Short, 2},
    {"NAZIV_ROO", OldType::String, 30},
    {"NAZIV_OOO", OldType::String, 50},
    {"IME_HB_O", OldType::String, 40},
    {"HB_M", OldType::String, 15},
    {"ID_M", OldType::String, 20},
    {"DATUM_OS", OldType::Long, 4},
    {"BIK_OS", OldType::String, 40},
    {"SH_ODG", OldType::String, 4},
    {"NAZIV_O", OldType::String, 30},
    {"ADRESA_O", OldType::String, 30},
    {"MESTO_O", OldType::String, 30},
    {"SH_VLA", OldType::String, 4},
    {"NAZIV_V", OldType::String, 30},
    {"ADRESA_V", OldType::String, 30},
    {"MESTO_V", OldType::String, 30},
    {"DATUM_PROD", OldType::Long, 4}};

// As with METODE, the memo is outside the record length: only the 20 bytes of NAZIVPISMA count.
const OldField kPisFields[] = {
    {"NAZIVPISMA", OldType::String, 20},
    {"TEKST", OldType::Memo, 12000}};

// Fields are packed with no padding. The single byte NOS at 162 puts RASA at 163, and the Short
// RBR begins at the odd offset 195 and ends the record at 197.
const OldField kPodFields[] = {
    {"IDG", OldType::String, 12},
    {"TETOVIR_GR", OldType::String, 13},
    {"SH_VLASNIKA", OldType::String, 4},
    {"IME_GRLA", OldType::String, 20},
    {"DATUM", OldType::Long, 4},
    {"POL", OldType::String, 1},
    {"OTAC", OldType::String, 15},
    {"TM", OldType::String, 13},
    {"IDM", OldType::String, 12},
    {"DAT_OS", OldType::Long, 4},
    {"TOK", OldType::String, 1},
    {"TTT", OldType::Short, 2},
    {"TTT120", OldType::Short, 2},
    {"STATUS_T", OldType::String, 1},
    {"BRDANA", OldType::UShort, 2},
    {"KNJIGA", OldType::String, 3},
    {"GODREG", OldType::Short, 2},
    {"REGBR", OldType::Long, 4},
    {"ANOMALIJE", OldType::String, 2},
    {"OSTALO", OldType::String, 5},
    {"OCENA", OldType::String, 10},
    {"DATUM_ISPORUKE", OldType::Long, 4},
    {"TTT_KL", OldType::Short, 2},
    {"DATUM_UNOSA", OldType::Long, 4},
    {"DATUMSMOTRE", OldType::Long, 4},
    {"O1", OldType::Real, 8},
    {"O2", OldType::Real, 8},
    {"NOS", OldType::Byte, 1},
    {"RASA", OldType::String, 25},
    {"SH_MESTA", OldType::String, 5},
    {"PRENETO", OldType::Byte, 1},
    {"IZLUCEN", OldType::Byte, 1},
    {"RBR", OldType::Short, 2}};

// The four pairs of GR and GPR take 3 + 8 = 11 bytes each and begin at 362, 373, 384 and 395;
// BCODE then runs from 406 to the end at 419. BRDANA is a Short here but a UShort in kPodFields.
const OldField kProFields[] = {
    {"IDG", OldType::String, 12},
    {"TETOVIR_GR", OldType::String, 13},
    {"DATUM_O", OldType::Long, 4},
    {"RBR_OS", OldType::Short, 2},
    {"BIK_OS", OldType::String, 20},
    {"DATUM_K", OldType::Long, 4},
    {"NALAZ_K", OldType::String, 1},
    {"PARITET", OldType::Short, 2},
    {"DAT_OS", OldType::Long, 4},
    {"DATUM_T", OldType::Long, 4},
    {"TOK", OldType::String, 1},
    {"POL", OldType::String, 1},
    {"TTT", OldType::Short, 2},
    {"ID_TELETA", OldType::String, 12},
    {"TBRT", OldType::String, 5},
    {"GODREG", OldType::Short, 2},
    {"REGBR", OldType::Long, 4},
    {"STATUS_T", OldType::String, 1},
    {"DATUM_L", OldType::Long, 4},
    {"RBR", OldType::Short, 2},
    {"JUTRO", OldType::Real, 8},
    {"PODNE", OldType::Real, 8},
    {"VECE", OldType::Real, 8},
    {"MM", OldType::Real, 8},
    {"PROTEINI", OldType::Real, 8},
    {"STATUS_L", OldType::String, 1},
    {"NALOG", OldType::String, 10},
    {"SH_VLASNIKA", OldType::String, 4},
    {"SH_MESTA", OldType::String, 5},
    {"KNJIGA", OldType::String, 3},
    {"PREKNJIGA", OldType::String, 3},
    {"COMP", OldType::Byte, 1},
    {"RECID", OldType::String, 40},
    {"SC", OldType::Long, 4},
    {"REGISTAR2", OldType::String, 14},
    {"OT", OldType::Byte, 1},
    {"OTT", OldType::Byte, 1},
    {"RASA", OldType::String, 25},
    {"IME_GRLA", OldType::String, 20},
    {"OZNAKA", OldType::String, 1},
    {"MMKOR", OldType::Real, 8},
    {"MMKG24", OldType::Real, 8},
    {"MMKG", OldType::Real, 8},
    {"PROTKG24", OldType::Real, 8},
    {"PROTKG", OldType::Real, 8},
    {"MLEKAKG", OldType::Real, 8},
    {"BRDANA", OldType::Short, 2},
    {"UKDANA", OldType::Short, 2},
    {"JV", OldType::String, 5},
    {"FAKTOR", OldType::Real, 8},
    {"KOVARIJANSA", OldType::Real, 8},
    {"FAKTORMAST", OldType::Real, 8},
    {"MLEKAKG24", OldType::Real, 8},
    {"GR1", OldType::String, 3},
    {"GPR1", OldType::Real, 8},
    {"GR2", OldType::String, 3},
    {"GPR2", OldType::Real, 8},
    {"GR3", OldType::String, 3},
    {"GPR3", OldType::Real, 8},
    {"GR4", OldType::String, 3},
    {"GPR4", OldType::Real, 8},
    {"BCODE", OldType::String, 13}};

const OldField kRemFields[] = {
    {"ID1", OldType::String, 12},
    {"ID2", OldType::String, 12},
    {"DATUM", OldType::Long, 4}};

// SIFRA is a Byte here and a 3-byte text in kNupFields.
const OldField kRizFields[] = {
    {"SIFRA", OldType::Byte, 1},
    {"RAZLOG", OldType::String, 60}};

// IZNOSPDV stands before IZNOS, the reverse of kFakFields. All seven numbers are 8 bytes wide, so
// a swap would not show in the length, 37 + 7 * 8 = 93, but would exchange the amounts.
const OldField kStaFields[] = {
    {"BROJ", OldType::Long, 4},
    {"SH_VLASNIKA", OldType::String, 4},
    {"DATUM", OldType::Long, 4},
    {"OPIS", OldType::String, 20},
    {"ARTIKAL", OldType::String, 5},
    {"KOLICINA", OldType::Real, 8},
    {"CENA", OldType::Real, 8},
    {"CENAPDV", OldType::Real, 8},
    {"IZNOSPDV", OldType::Real, 8},
    {"IZNOS", OldType::Real, 8},
    {"IZNOSSAPDV", OldType::Real, 8},
    {"STOPA", OldType::Real, 8}};

// Nine texts of 30 fill bytes 4 to 273. Their names differ slightly from kNupFields, SVRH1 here
// against SVRHA1 there, and must stay as they are for each file.
const OldField kStuFields[] = {
    {"BROJ", OldType::Long, 4},
    {"UPL1", OldType::String, 30},
    {"UPL2", OldType::String, 30},
    {"UPL3", OldType::String, 30},
    {"SVRH1", OldType::String, 30},
    {"SVRH2", OldType::String, 30},
    {"SVRH3", OldType::String, 30},
    {"PRIM1", OldType::String, 30},
    {"PRIM2", OldType::String, 30},
    {"PRIM3", OldType::String, 30},
    {"SH", OldType::String, 3},
    {"VAL", OldType::String, 3},
    {"IZNOS", OldType::Real, 8},
    {"RACUN", OldType::String, 22},
    {"MODEL", OldType::String, 2},
    {"POZIV", OldType::String, 20},
    {"VLASNIK", OldType::String, 25},
    {"SH_VLASNIKA", OldType::String, 4},
    {"SH_MESTA", OldType::String, 5},
    {"MESTO", OldType::String, 20},
    {"BRGRLA", OldType::Short, 2},
    {"BRJUNICA", OldType::Short, 2},
    {"CENA", OldType::Real, 8},
    {"RBR", OldType::Short, 2}};

// MESTO is 25 bytes wide here and 20 in kStuFields.
const OldField kTreFields[] = {
    {"SHTREZORA", OldType::Short, 2},
    {"NAZIV", OldType::String, 30},
    {"ADRESA", OldType::String, 25},
    {"MESTO", OldType::String, 25}};

const OldField kUslFields[] = {
    {"ARTIKAL", OldType::String, 5},
    {"NAZIV", OldType::String, 30},
    {"JM", OldType::String, 3},
    {"CENA", OldType::Real, 8},
    {"STOPA", OldType::Real, 8}};

// A CString still takes its full width in the record: 1 + 40 + 4 = 45, so DATUM begins at byte 41
// however short the text is.
const OldField kZpeFields[] = {
    {"RB", OldType::Byte, 1},
    {"OPIS", OldType::CString, 40},
    {"DATUM", OldType::Long, 4}};

// Each row ties a file's names and record length to its field list. The field count follows the
// array through std::size, but the length is written by hand and has to stay the sum of the
// non-memo widths, as 3 + 30 + 2 + 4 + 4 = 43 for INKNJ. The rows need no order of their own,
// since oldFileLayouts sorts its result.
const OldFileLayout kShared[] = {
    {"INASI", "asist", 54, "Asist", kAsiFields, int(std::size(kAsiFields)), ""},
    {"INBIK", "bikovi", 230, "BIKOVI", kBikFields, int(std::size(kBikFields)), ""},
    {"INFAK", "fakture", 53, "Fakture", kFakFields, int(std::size(kFakFields)), ""},
    {"INFNA", "fnalog", 53, "FNalog", kFnaFields, int(std::size(kFnaFields)), ""},
    {"INFPR", "fpromene", 65, "FPromene", kFprFields, int(std::size(kFprFields)), ""},
    {"INKNJ", "knjige", 43, "Knjige", kKnjFields, int(std::size(kKnjFields)), ""},
    {"INLEC", "lecenje", 118, "LECENJE", kLecFields, int(std::size(kLecFields)), ""},
    {"INMES", "mesta", 72, "MESTA", kMesFields, int(std::size(kMesFields)), ""},
    {"INMET", "metode", 32, "METODE", kMetFields, int(std::size(kMetFields)), ""},
    {"INNAL", "nalozi", 49, "Nalozi", kNalFields, int(std::size(kNalFields)), ""},
    {"INNUP", "nuplat", 169, "NUPLAT", kNupFields, int(std::size(kNupFields)), ""},
    {"INOSE", "osemen", 130, "Osemen", kOseFields, int(std::size(kOseFields)), ""},
    {"INPN", "PEDN", 345, "PEDN", kPnFields, int(std::size(kPnFields)), "NAZIV_FAK,ADRESA_FAK,PIB_FAK,GOTOV"},
    {"INPS", "PEDS", 524, "PEDS", kPsFields, int(std::size(kPsFields)), ""},
    {"INPIS", "pisma", 20, "PISMA", kPisFields, int(std::size(kPisFields)), ""},
    {"INPOD", "podmlad", 197, "Podmlad", kPodFields, int(std::size(kPodFields)), ""},
    {"INPRO", "promene", 419, "Promene", kProFields, int(std::size(kProFields)), ""},
    {"INREM", "remark", 28, "REMARK", kRemFields, int(std::size(kRemFields)), ""},
    {"INRIZ", "rizl", 61, "RIZL", kRizFields, int(std::size(kRizFields)), ""},
    {"INSTA", "stavkef", 93, "StavkeF", kStaFields, int(std::size(kStaFields)), ""},
    {"INSTU", "stuplat", 400, "STUPLAT", kStuFields, int(std::size(kStuFields)), ""},
    {"INTRE", "trezor", 82, "Trezor", kTreFields, int(std::size(kTreFields)), ""},
    {"INUSL", "usluge", 54, "Usluge", kUslFields, int(std::size(kUslFields)), ""},
    {"INZPE", "zper", 45, "ZPER", kZpeFields, int(std::size(kZpeFields)), ""},
};

} // namespace

// The list holds pointers, not copies. Those into kShared stay valid for the whole run, while the
// array behind own must live as long as the list is used. An empty own gives the shared layouts
// alone.
QList<const OldFileLayout *> oldFileLayouts(std::span<const OldFileLayout> own)
{
    QList<const OldFileLayout *> out;
    for (const OldFileLayout &l : kShared)
        out << &l;
    // A program's layout is added beside the shared ones and replaces none: if both describe the
    // same file, both stay in the list.
    for (const OldFileLayout &l : own)
        out << &l;
    // In the order the take-over reads them: by the old declaration's name.
    std::sort(out.begin(), out.end(),
              [](const OldFileLayout *a, const OldFileLayout *b) { return qstrcmp(a->prefix, b->prefix) < 0; });
    // qstrcmp compares bytes, so INPIS now comes before INPN, and INPS after INPRO, unlike in
    // kShared. Two layouts with equal prefixes may end up in either order, as std::sort is not
    // stable.
    return out;
}

// Searches the given list from the front and returns the caller one of its pointers, so the result
// lives as long as the layout it points to and is not to be deleted.
const OldFileLayout *oldFileLayout(const QList<const OldFileLayout *> &layouts, const QString &file)
{
    // The whole name is compared without regard to case: "ASIST" finds "asist", but a name with an
    // extension or a path is not shortened first. If two layouts name the same file, the earlier
    // one in the list wins.
    for (const OldFileLayout *l : layouts)
        if (file.compare(QLatin1String(l->file), Qt::CaseInsensitive) == 0)
            return l;
    // No layout describes this file; a caller has to test for null before using the result.
    return nullptr;
}

} // namespace common::cattle
