// The previous program generation's files that both cattle programs kept
// alike, and the fields of those whose records begin alike, field by field as
// the files hold them (code page 1250 texts, little-endian numbers).
#include "families/cattle/frame/oldfilelayouts.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace cattle {
using namespace ::common;

namespace {

using common::OldField;
using common::OldFileLayout;
using common::OldType;

// Entries stand in record order and the third value is the field's width, so outside Memo fields
// an entry's offset is the sum of the widths above it. Here SHASIST starts at 0, NAZIV at 2, ADMIN
// at 32, LOZINKA at 33 and READONLY at 53, and the total of 54 is the record size kShared gives
// for asist. Inserting, dropping or resizing an entry moves everything after it, so the widths and
// that record size have to change together.
const OldField kAsiFields[] = {
    {"SHASIST", OldType::Short, 2},
    {"NAZIV", OldType::String, 30},
    {"ADMIN", OldType::Byte, 1},
    {"LOZINKA", OldType::String, 20},
    {"READONLY", OldType::Byte, 1}};

// The five texts take 98 bytes and the four number and text pairs 33 each, so the pairs start at
// 98, 131, 164 and 197 and the record ends at 230. GR1 to GR4 are 25 wide here but 3 wide in
// kProFields and kAnimalFields, so the pairs can't be copied from one table to another.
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

// IZNOS starts at 36 (4 + 4 + 20 + 4 + 4), which is not a multiple of 8: fields follow each other
// without padding. A C++ struct with default alignment would therefore not match the 53 bytes of
// this record.
const OldField kFakFields[] = {
    {"BROJ", OldType::Long, 4},
    {"SH_VLASNIKA", OldType::String, 4},
    {"OPIS", OldType::String, 20},
    {"DATUM", OldType::Long, 4},
    {"VALUTA", OldType::Long, 4},
    {"IZNOS", OldType::Real, 8},
    {"IZNOSPDV", OldType::Real, 8},
    {"PROKNJIZENO", OldType::Byte, 1}};

// DATUM is a Date here and a Long in kFakFields. Both are 4 wide, so a wrong type would leave the
// total of 53 unchanged and not show up when the widths are added.
const OldField kFnaFields[] = {
    {"NALOG", OldType::String, 10},
    {"DATUM", OldType::Date, 4},
    {"OPIS", OldType::String, 30},
    {"ODBROJA", OldType::Long, 4},
    {"DOBROJA", OldType::Long, 4},
    {"PROKNJIZENO", OldType::Byte, 1}};

// The first three entries (44 bytes) equal those of kFnaFields, then the records part: SH_VLASNIKA
// starts at 44, DUGUJE at 48, POTRAZUJE at 56 and COMP at 64, which makes 65.
const OldField kFprFields[] = {
    {"NALOG", OldType::String, 10},
    {"DATUM", OldType::Date, 4},
    {"OPIS", OldType::String, 30},
    {"SH_VLASNIKA", OldType::String, 4},
    {"DUGUJE", OldType::Real, 8},
    {"POTRAZUJE", OldType::Real, 8},
    {"COMP", OldType::Byte, 1}};

// KNJIGA, GODREG and REGBR have the same types and widths in kPodFields, kProFields, kAnimalFields
// and kShowListFields, though not always in the same order. GODREG starts at 33 here and REGBR at
// 35.
const OldField kKnjFields[] = {
    {"KNJIGA", OldType::String, 3},
    {"NAZIV1", OldType::String, 30},
    {"GODREG", OldType::Short, 2},
    {"REGBR", OldType::Long, 4},
    {"DATUM", OldType::Long, 4}};

// IDG is 12 wide in each table of this file that has it. With RB and DATUM it puts NALAZ at 18 and
// LECENJE at 68, for a record of 118 bytes.
const OldField kLecFields[] = {
    {"IDG", OldType::String, 12},
    {"RB", OldType::UShort, 2},
    {"DATUM", OldType::Long, 4},
    {"NALAZ", OldType::String, 50},
    {"LECENJE", OldType::String, 50}};

// PTT is five bytes of text, not a number, so DANKONTROLE starts at 37 (5 + 25 + 2 + 5). SHTREZORA
// is a Short like the field of that name in kTreFields, and SH_SLUZBE a Short as in kOfficeFields.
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

// Memo fields don't count towards the record size: SHMETODE and OPISMETODE alone make the 32 bytes
// given in kShared, while the five Memo entries would add 5120. When totalling a table, leave them
// out.
const OldField kMetFields[] = {
    {"SHMETODE", OldType::Short, 2},
    {"OPISMETODE", OldType::String, 30},
    {"OPISHF", OldType::Memo, 1024},
    {"OPISSIM", OldType::Memo, 1024},
    {"OPISW", OldType::Memo, 1024},
    {"OPISC", OldType::Memo, 1024},
    {"OPISIDF", OldType::Memo, 1024}};

// NALOG is 10 wide as in kFnaFields, kFprFields and kProFields. SH_MESTA starts at 10, DATUM at 15
// and OPIS at 19, and the record ends at 49.
const OldField kNalFields[] = {
    {"NALOG", OldType::String, 10},
    {"SH_MESTA", OldType::String, 5},
    {"DATUM", OldType::Long, 4},
    {"OPIS", OldType::String, 30}};

// A field name does not settle its type across files: VALUTA is a three-byte text here but a Long
// in kFakFields. The three SVRHA texts start at 68, 98 and 128, and the last three single bytes
// stand at 166, 167 and 168 of 169.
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

// Two date types meet in one record: DATUM_O at 32 is a Long and DATUM_K at 36 a Date, whereas
// kProFields has both as Long. Since each is 4 wide, exchanging the types would keep the total at
// 130 and still change how the fields are described.
const OldField kOseFields[] = {
    {"IDG", OldType::String, 12},
    {"BIK_OS", OldType::String, 20},
    {"DATUM_O", OldType::Long, 4},
    {"DATUM_K", OldType::Date, 4},
    {"NALAZ", OldType::String, 20},
    {"BRPOTVRDE", OldType::String, 10},
    {"NAZIVIZVODJACA", OldType::String, 30},
    {"IMELICA", OldType::String, 30}};

// The four entries named in the last column of this table's row in kShared (NAZIV_FAK, ADRESA_FAK,
// PIB_FAK, GOTOV) must stay listed all the same. They fill bytes 137 to 252, and without them
// NS_BG would seem to start at 137 instead of 253. The names there have to match the ones here
// when either is changed.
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

// Several names differ from their namesakes elsewhere: REGBR is a text of 20 here but a Long in
// kKnjFields, TETOVIR is 15 wide against 13 in kBikFields, and BIK_OS 40 against 20 in kOseFields
// and kProFields. BROJ is a ULong as in kPnFields. The widths add up to 524.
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

// Only NAZIVPISMA counts towards the record size of 20; TEKST is a Memo, so its 12000 stays out of
// the sum as in kMetFields.
const OldField kPisFields[] = {
    {"NAZIVPISMA", OldType::String, 20},
    {"TEKST", OldType::Memo, 12000}};

// The small fields in the middle leave the later ones at odd offsets: TOK stands at 98, so TTT
// starts at 99 and TTT120 at 101. BRDANA, at 104, is a UShort here and a Short in kProFields. O1
// starts at 146, O2 at 154, and the record ends at 197.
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

// The longest table listed in kShared, 419 bytes. Near its end the four GR and GPR pairs take 11
// bytes each and start at 362, 373, 384 and 395, which leaves BCODE at 406 for the last 13.
// DATUM_T, at 62, is a Long here and a Date in kAnimalFields, so the entries of one table don't
// fit the other unchanged.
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

// ID1 and ID2 have the same type and width, so their order is all that tells them apart; DATUM
// follows at 24 and ends the record at 28.
const OldField kRemFields[] = {
    {"ID1", OldType::String, 12},
    {"ID2", OldType::String, 12},
    {"DATUM", OldType::Long, 4}};

// SIFRA is a single byte here, while kNupFields has a three-byte text under the same name. RAZLOG
// thus starts at 1 and the record takes 61.
const OldField kRizFields[] = {
    {"SIFRA", OldType::Byte, 1},
    {"RAZLOG", OldType::String, 60}};

// The seven Real fields start at 37 and run 8 apart, up to STOPA at 85. IZNOSPDV comes before
// IZNOS, the reverse of kFakFields; swapping them would keep the total of 93 but exchange the two
// amounts without any sign of it.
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

// After BROJ come nine texts of 30, so SH starts at 274, VAL at 277 and IZNOS at 280. RACUN and
// MODEL have the widths they have in kNupFields, 22 and 2. The total is 400.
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

// SHTREZORA has the same type as in kMesFields; a change of it would concern both tables. The
// widths make 2 + 30 + 25 + 25 = 82.
const OldField kTreFields[] = {
    {"SHTREZORA", OldType::Short, 2},
    {"NAZIV", OldType::String, 30},
    {"ADRESA", OldType::String, 25},
    {"MESTO", OldType::String, 25}};

// ARTIKAL, CENA and STOPA have the types and widths they have in kStaFields. CENA starts at 38 and
// STOPA at 46 of 54.
const OldField kUslFields[] = {
    {"ARTIKAL", OldType::String, 5},
    {"NAZIV", OldType::String, 30},
    {"JM", OldType::String, 3},
    {"CENA", OldType::Real, 8},
    {"STOPA", OldType::Real, 8}};

// OPIS is the one CString in these tables. Its 40 bytes count in full like those of a String, so
// DATUM starts at 41 and the record ends at 45.
const OldField kZpeFields[] = {
    {"RB", OldType::Byte, 1},
    {"OPIS", OldType::CString, 40},
    {"DATUM", OldType::Long, 4}};

// The animal record (grla) up to the linear scoring date; each program's
// records carry their own last fields after it.
const OldField kAnimalFields[] = {
    {"MATBR", OldType::Long, 4},
    {"SH_VLASNIKA", OldType::String, 4},
    {"TETOVIR_GR", OldType::String, 13},
    {"IDG", OldType::String, 12},
    {"HB", OldType::String, 10},
    {"RB", OldType::String, 10},
    {"IME_GRLA", OldType::String, 20},
    {"DATUM", OldType::Long, 4},
    {"RASA", OldType::String, 25},
    {"KLASA", OldType::String, 3},
    {"STATUS", OldType::String, 1},
    {"OTAC", OldType::String, 15},
    {"TM", OldType::String, 13},
    {"IDM", OldType::String, 12},
    {"HBMAJKE", OldType::String, 10},
    {"SH_MESTA", OldType::String, 5},
    {"RBR", OldType::Short, 2},
    {"NACINIZLUCENJA", OldType::String, 15},
    {"PICTUREFILE", OldType::String, 64},
    {"DATIM_IZLUCENJA", OldType::Long, 4},
    {"JUNICA", OldType::Byte, 1},
    {"DATUMSMOTRE", OldType::Long, 4},
    {"O1", OldType::Real, 8},
    {"O2", OldType::Real, 8},
    {"NOS", OldType::Byte, 1},
    {"DATUM_T", OldType::Date, 4},
    {"GODREG", OldType::Short, 2},
    {"REGBR", OldType::Long, 4},
    {"KNJIGA", OldType::String, 3},
    {"GENERACIJA", OldType::Byte, 1},
    {"PEDIGREFILE", OldType::String, 64},
    {"ZADNJAKONTROLA", OldType::Long, 4},
    {"NEAKTIVAN", OldType::Byte, 1},
    {"IDM2", OldType::String, 12},
    {"TELE", OldType::Byte, 1},
    {"DATUMUNOSA", OldType::Long, 4},
    {"JUTRO", OldType::Real, 8},
    {"PODNE", OldType::Real, 8},
    {"VECE", OldType::Real, 8},
    {"ZADNJALAKT", OldType::Short, 2},
    {"DATUMOCENE", OldType::Long, 4},
    {"OKVIR", OldType::Real, 8},
    {"FORMA", OldType::Real, 8},
    {"MUSKULOZ", OldType::Real, 8},
    {"VIME", OldType::Real, 8},
    {"VGREBENA1", OldType::Real, 8},
    {"VGREBENA2", OldType::Real, 8},
    {"VKRSTA1", OldType::Real, 8},
    {"VKRSTA2", OldType::Real, 8},
    {"DTELA1", OldType::Real, 8},
    {"DTELA2", OldType::Real, 8},
    {"DGRUDI1", OldType::Real, 8},
    {"DGRUDI2", OldType::Real, 8},
    {"OGRUDI1", OldType::Real, 8},
    {"OGRUDI2", OldType::Real, 8},
    {"SKARLICE1", OldType::Real, 8},
    {"SKARLICE2", OldType::Real, 8},
    {"TMASA1", OldType::Real, 8},
    {"TMASA2", OldType::Real, 8},
    {"DATUM1", OldType::Long, 4},
    {"DATUM2", OldType::Long, 4},
    {"DATUMM1", OldType::Long, 4},
    {"DATUMM2", OldType::Long, 4},
    {"TMIN1", OldType::Real, 8},
    {"TSEC1", OldType::Real, 8},
    {"TMIN2", OldType::Real, 8},
    {"TSEC2", OldType::Real, 8},
    {"SISTEM1", OldType::String, 10},
    {"SISTEM2", OldType::String, 10},
    {"OCENAM1", OldType::Real, 8},
    {"OCENAM2", OldType::Real, 8},
    {"LAKTM1", OldType::Byte, 1},
    {"LAKTM2", OldType::Byte, 1},
    {"MLEKA1", OldType::Real, 8},
    {"MLEKA2", OldType::Real, 8},
    {"MINPROTOK1", OldType::Real, 8},
    {"MINPROTOK2", OldType::Real, 8},
    {"PRVIH1", OldType::Real, 8},
    {"PRVIH2", OldType::Real, 8},
    {"MAXPROTOK1", OldType::Real, 8},
    {"MAXPROTOK2", OldType::Real, 8},
    {"IZMUZENO1", OldType::Real, 8},
    {"IZMUZENO2", OldType::Real, 8},
    {"PRED1", OldType::Real, 8},
    {"PRED2", OldType::Real, 8},
    {"BRCEL", OldType::Real, 8},
    {"MLEKOKG", OldType::Real, 8},
    {"MMKG", OldType::Real, 8},
    {"MMPROC", OldType::Real, 8},
    {"RPV", OldType::Real, 8},
    {"UKLAKT", OldType::Byte, 1},
    {"UKMLEKA", OldType::UShort, 2},
    {"UKMM", OldType::UShort, 2},
    {"UKTELENJA", OldType::Byte, 1},
    {"UKTELADI", OldType::Byte, 1},
    {"UKPRIPLOD", OldType::Byte, 1},
    {"UKTOV", OldType::Byte, 1},
    {"NAPOMENA", OldType::String, 50},
    {"REGISTAR2", OldType::String, 14},
    {"MATBR2", OldType::String, 10},
    {"SH_SLUZBE", OldType::Short, 2},
    {"SMOTRANO", OldType::Short, 2},
    {"CS4", OldType::String, 4},
    {"RBMAJKE", OldType::String, 10},
    {"RBNASMOTRI", OldType::UShort, 2},
    {"DATUM_O", OldType::Long, 4},
    {"GR1", OldType::String, 3},
    {"GPR1", OldType::Real, 8},
    {"GR2", OldType::String, 3},
    {"GPR2", OldType::Real, 8},
    {"GR3", OldType::String, 3},
    {"GPR3", OldType::Real, 8},
    {"GR4", OldType::String, 3},
    {"GPR4", OldType::Real, 8},
    {"NAPOMRASA", OldType::String, 10},
    {"FLAG1", OldType::Byte, 1},
    {"FLAG2", OldType::Byte, 1},
    {"FLAG3", OldType::Byte, 1},
    {"VISINAKRSTA", OldType::Byte, 1},
    {"LINIJALEDJA", OldType::Byte, 1},
    {"SIRINAGRUDI", OldType::Byte, 1},
    {"DUBINATELA", OldType::Byte, 1},
    {"POLOZAJKARLICE", OldType::Byte, 1},
    {"SIRINAKARLICE", OldType::Byte, 1},
    {"UGLATOST", OldType::Byte, 1},
    {"NOGENAZAD", OldType::Byte, 1},
    {"NOGESTRANA", OldType::Byte, 1},
    {"UGAOPAPAKA", OldType::Byte, 1},
    {"VEZAPVIMENA", OldType::Byte, 1},
    {"POLOZAJPSISA", OldType::Byte, 1},
    {"DUZINAPSISA", OldType::Byte, 1},
    {"DUBINAVIMENA", OldType::Byte, 1},
    {"VISINAZVIMENA", OldType::Byte, 1},
    {"JACINALIGAMENTA", OldType::Byte, 1},
    {"POLOZAJZSISA", OldType::Byte, 1},
    {"DUZINAZSISA", OldType::Byte, 1},
    {"ISKRIVLJENOLICE", OldType::Byte, 1},
    {"DEFEKTNAVILICA", OldType::Byte, 1},
    {"PLITKAIZA", OldType::Byte, 1},
    {"SLABEPLECKE", OldType::Byte, 1},
    {"MEKALEDJA", OldType::Byte, 1},
    {"LOSEVEZANA", OldType::Byte, 1},
    {"NEDOSTATAKBAL", OldType::Byte, 1},
    {"UPAOANUS", OldType::Byte, 1},
    {"USADJENKOREN", OldType::Byte, 1},
    {"NIZAKKOREN", OldType::Byte, 1},
    {"VISOKKOREN", OldType::Byte, 1},
    {"UVRNUTREP", OldType::Byte, 1},
    {"NIZAKZGLOB", OldType::Byte, 1},
    {"MEKIZGLOBOVI", OldType::Byte, 1},
    {"GRUBOSTKOSTIJU", OldType::Byte, 1},
    {"MEKEKICICE", OldType::Byte, 1},
    {"RAZMAKNUTSTAV", OldType::Byte, 1},
    {"RAZMAKNUTIPAPCI", OldType::Byte, 1},
    {"RACVASTIPAPCI", OldType::Byte, 1},
    {"PLUTANIPAPAK", OldType::Byte, 1},
    {"HROMOST", OldType::Byte, 1},
    {"SLABOVIME", OldType::Byte, 1},
    {"OBRNUTBALANS", OldType::Byte, 1},
    {"KRATKOPVIME", OldType::Byte, 1},
    {"KRATKOZVIME", OldType::Byte, 1},
    {"NEPRAVILANOBLIK", OldType::Byte, 1},
    {"PSISENAZAD", OldType::Byte, 1},
    {"ZSISENAZAD", OldType::Byte, 1},
    {"ASIMETRIJA", OldType::Byte, 1},
    {"NEFUNKC", OldType::Byte, 1},
    {"PRISISE", OldType::Byte, 1},
    {"PASISE", OldType::Byte, 1},
    {"VISINAKRSTAS", OldType::Byte, 1},
    {"DUZINAKARLICE", OldType::Byte, 1},
    {"SIRINAKARLICES", OldType::Byte, 1},
    {"UGAOKARLICE", OldType::Byte, 1},
    {"DUBINATELAS", OldType::Byte, 1},
    {"MUSKUL", OldType::Byte, 1},
    {"POLOZAJNOGU", OldType::Byte, 1},
    {"RAZVIJENOSTZGLOBA", OldType::Byte, 1},
    {"KICICNIZGLOBOVI", OldType::Byte, 1},
    {"IZGLEDPAPKA", OldType::Byte, 1},
    {"DUZINAPVIMENA", OldType::Byte, 1},
    {"DUZINAZVIMENA", OldType::Byte, 1},
    {"VISINAZVIMENAS", OldType::Byte, 1},
    {"CENTRALNILIGAMENT", OldType::Byte, 1},
    {"DUBINAVIMENAS", OldType::Byte, 1},
    {"POLOZAJPVIMENA", OldType::Byte, 1},
    {"POLOZAJSISA", OldType::Byte, 1},
    {"DUZINASISA", OldType::Byte, 1},
    {"DEBLJINASISA", OldType::Byte, 1},
    {"POLIMASTIJA", OldType::Byte, 1},
    {"PLITKALOPATICA", OldType::Byte, 1},
    {"LABAVALOPATICA", OldType::Byte, 1},
    {"ULEGNUTALEDJA", OldType::Byte, 1},
    {"ULEGNUTESLABINE", OldType::Byte, 1},
    {"SARANASTALEDJA", OldType::Byte, 1},
    {"KONUSNESAPI", OldType::Byte, 1},
    {"KROVASTESAPI", OldType::Byte, 1},
    {"VISOKKORENS", OldType::Byte, 1},
    {"RAZMAKNUTSTAVS", OldType::Byte, 1},
    {"KRAVLJISTAV", OldType::Byte, 1},
    {"RASIRENIPAPCI", OldType::Byte, 1},
    {"UVRNUTIPAPCI", OldType::Byte, 1},
    {"HROMOSTS", OldType::Byte, 1},
    {"EDEMVIMENA", OldType::Byte, 1},
    {"ETAZNOVIME", OldType::Byte, 1},
    {"LOSAZLEDNOST", OldType::Byte, 1},
    {"MALIRAZMAK", OldType::Byte, 1},
    {"RAZDELJENOVIME", OldType::Byte, 1},
    {"NAPREDSISE", OldType::Byte, 1},
    {"LEVKASTESISE", OldType::Byte, 1},
    {"SILJATESISE", OldType::Byte, 1},
    {"ZVONASTESISE", OldType::Byte, 1},
    {"NEFUNKCS", OldType::Byte, 1},
    {"PRISISES", OldType::Byte, 1},
    {"PASISES", OldType::Byte, 1},
    {"DATUMLO", OldType::Long, 4}};

// The show lists of the scored animals (kzkrave; Krave's kzjune too).
const OldField kShowListFields[] = {
    {"REDBR", OldType::Short, 2},
    {"SH_MESTA", OldType::String, 5},
    {"DATUMSMOTRE", OldType::Long, 4},
    {"SH_VLASNIKA", OldType::String, 4},
    {"IME_GRLA", OldType::String, 20},
    {"TETOVIR_GR", OldType::String, 13},
    {"HB", OldType::String, 10},
    {"IDG", OldType::String, 12},
    {"DATUM", OldType::Long, 4},
    {"KNJIGA", OldType::String, 3},
    {"GODREG", OldType::Short, 2},
    {"REGBR", OldType::Long, 4},
    {"OTAC", OldType::String, 20},
    {"TM", OldType::String, 13},
    {"HBMAJKE", OldType::String, 10},
    {"IDM", OldType::String, 12},
    {"OKVIR", OldType::Real, 8},
    {"FORMA", OldType::Real, 8},
    {"MUSKULOZ", OldType::Real, 8},
    {"VIME", OldType::Real, 8},
    {"KLASA", OldType::String, 3},
    {"RASA", OldType::String, 25},
    {"DATUM_T", OldType::Date, 4},
    {"MATBR", OldType::Long, 4},
    {"IME", OldType::String, 25},
    {"NAZIV", OldType::String, 30},
    {"HBSPISAK", OldType::Byte, 1},
    {"SMOTRANO", OldType::Short, 2}};

// As a one-entry array it turns into a span like the longer tables do. What a program appends
// starts at byte 25.
const OldField kBreedFields[] = {
    {"RASA", OldType::String, 25}};

// These fields fill the first 137 bytes, with OLICE at 107, so a program's own fields start at
// 137.
const OldField kOfficeFields[] = {
    {"SH_SLUZBE", OldType::Short, 2},
    {"NAZIV1", OldType::String, 30},
    {"NAZIV2", OldType::String, 30},
    {"MESTO", OldType::String, 20},
    {"ADRESA", OldType::String, 25},
    {"OLICE", OldType::String, 30}};

// The shared part takes 604 bytes: the three FILE texts start at 167, 231 and 295, and SHKVIRN at
// 600. A field that only one program has belongs in that program's own list, since an entry added
// here would move the own fields of both.
const OldField kOwnerFields[] = {
    {"SH_VLASNIKA", OldType::String, 4},
    {"IME", OldType::String, 25},
    {"JMBG", OldType::String, 13},
    {"SH_MESTA", OldType::String, 5},
    {"ADRESA", OldType::String, 25},
    {"BPG", OldType::String, 12},
    {"PIB", OldType::String, 13},
    {"RACUN", OldType::String, 20},
    {"BANKA", OldType::String, 25},
    {"TELEFON1", OldType::String, 10},
    {"TELEFON2", OldType::String, 10},
    {"SH_UGOVORA", OldType::String, 5},
    {"JMBGFILE", OldType::String, 64},
    {"BPGFILE", OldType::String, 64},
    {"RACUNFILE", OldType::String, 64},
    {"BROJUGOVORA", OldType::String, 8},
    {"DATUMUGOVORA", OldType::Long, 4},
    {"NEAKTIVAN", OldType::Byte, 1},
    {"LK", OldType::String, 10},
    {"SUP", OldType::String, 25},
    {"SHASIST", OldType::Short, 2},
    {"IMEOCA", OldType::String, 20},
    {"HID", OldType::String, 12},
    {"SHMETODE", OldType::Short, 2},
    {"NACINDRZANJA", OldType::String, 60},
    {"SISTEMMUZE", OldType::String, 60},
    {"DATUMSMOTREO", OldType::Long, 4},
    {"DATUMSMOTREK", OldType::Long, 4},
    {"INTERVAL", OldType::Real, 8},
    {"POSLEDNJAKONTROLA", OldType::Long, 4},
    {"JMUZA", OldType::Long, 4},
    {"VMUZA", OldType::Long, 4},
    {"POSLEDNJAMUZA", OldType::String, 5},
    {"GOVEDA", OldType::Byte, 1},
    {"OVCEKOZE", OldType::Byte, 1},
    {"SVINJE", OldType::Byte, 1},
    {"KONJI", OldType::Byte, 1},
    {"SHKVIRN", OldType::Long, 4}};

// The columns follow the parameters of makeOldFileLayout: prefix, short file name, record size,
// table, fields, field count, fields not carried. The count comes from std::size and follows its
// array by itself, but the record size is a literal to be kept equal to the sum of the widths
// without Memo fields. The rows have static storage, so the pointers oldFileLayouts hands out to
// them stay valid for the whole run.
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

// The span is a view of a static array, so it can be kept for as long as the program runs; its
// length comes from the array.
std::span<const OldField> oldAnimalFields() { return kAnimalFields; }
// Complete as it stands, so it can go straight to makeOldFileLayout without passing through
// oldFieldsWith.
std::span<const OldField> oldShowListFields() { return kShowListFields; }
// A span of one entry; the program's own fields begin at index 1 after oldFieldsWith.
std::span<const OldField> oldBreedFields() { return kBreedFields; }
// Six entries, so own fields begin at index 6.
std::span<const OldField> oldOfficeFields() { return kOfficeFields; }
// The program's own fields go after SHKVIRN, never between these, or the offsets stop matching.
std::span<const OldField> oldOwnerFields() { return kOwnerFields; }

// Joins both runs in a new vector and leaves the shared array untouched, so both programs can
// extend the same fields. Nothing is looked up or compared: a name present in both runs stays in
// twice. The breed field with two own fields gives three entries, the own ones at 1 and 2.
std::vector<OldField> oldFieldsWith(std::span<const OldField> shared, std::initializer_list<OldField> own)
{
    // The shared fields go in first because their position in the vector stands for their position
    // in the record.
    std::vector<OldField> out(shared.begin(), shared.end());
    out.insert(out.end(), own.begin(), own.end());
    // The caller has to keep this vector: a layout made from it refers to its elements, so
    // destroying it or adding to it later would leave that layout pointing at freed memory.
    return out;
}

// Gives a program's own files the same shape as the rows of kShared. The record size is taken as
// passed and not compared with the fields, so the caller must supply the right sum.
OldFileLayout makeOldFileLayout(const char *prefix, const char *file, int recordSize, const char *table,
                                std::span<const OldField> fields, const char *notCarried)
{
    // Only the address and the length of the fields are passed on, not the entries. A span over a
    // temporary vector would be gone by the end of the caller's statement.
    return {prefix, file, recordSize, table, fields.data(), int(fields.size()), notCarried};
}

// Gathers pointers to the shared layouts and the program's own, then sorts them together, so the
// order in which either group is written down has no effect on the result. An empty `own` gives
// just the shared files. Duplicates are not removed: a file listed in both groups appears twice.
QList<const OldFileLayout *> oldFileLayouts(std::span<const OldFileLayout> own)
{
    QList<const OldFileLayout *> out;
    // The loop variable must be a reference: its address is then that of the array element. With a
    // copy, each pointer would dangle after its turn.
    for (const OldFileLayout &l : kShared)
        out << &l;
    // These pointers lead into the caller's storage, unlike the ones above.
    for (const OldFileLayout &l : own)
        out << &l;
    // In the order the take-over reads them: by the short file name, letter
    // case aside (paramet, PEDN, PEDS, pisma).
    std::sort(out.begin(), out.end(),
              [](const OldFileLayout *a, const OldFileLayout *b) { return qstricmp(a->file, b->file) < 0; });
    // The sort moved only the pointers and used the file name, not the prefix: an own layout for
    // grla lands between fpromene and knjige. std::sort promises no order between equal names, so
    // two layouts whose names differ only in case may come out either way round.
    return out;
}

// Searches from the front and returns the first match. The result is the pointer held in the list,
// not one into the list, so it outlives the list as long as the layout itself exists.
const OldFileLayout *oldFileLayout(const QList<const OldFileLayout *> &layouts, const QString &file)
{
    // The whole name is compared, so "PEDN" and "pedn" both find the same layout, but a name with
    // a path or an extension finds none.
    for (const OldFileLayout *l : layouts)
        if (file.compare(QLatin1String(l->file), Qt::CaseInsensitive) == 0)
            return l;
    // Reached for an empty list or an unknown name, so callers have to test the result before
    // using it.
    return nullptr;
}

} // namespace cattle
