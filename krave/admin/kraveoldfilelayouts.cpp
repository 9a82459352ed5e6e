// The record layouts of the previous program generation's files that this
// program alone had or kept differently from Goveda, field by field as the
// files hold them (code page 1250 texts, little-endian numbers): the
// animal's record ends with the scorer, the culling reason and the owner
// change flag, the breeds, offices and owners carry their central links after
// the cattle fields, and KZJUNE and KZKRAVE are both show lists. The rest are
// the cattle programs' shared ones.
#include "kraveoldfiles.h"

#include "families/cattle/frame/oldfilelayouts.h"

#include <vector>

namespace krave {

namespace {

// Each entry is a name, a type and a width in bytes, in record order and without padding: three
// Reals of 8 make the 24 given for fmast below. The names are more than labels, since the
// migration rules look values up by them.
const OldField kFmaFields[] = {
    {"DINTERVAL", OldType::Real, 8},
    {"GINTERVAL", OldType::Real, 8},
    {"F", OldType::Real, 8}};

const OldField kFmlFields[] = {
    {"DINTERVAL", OldType::Real, 8},
    {"GINTERVAL", OldType::Real, 8},
    {"JF", OldType::Real, 8},
    {"JK", OldType::Real, 8},
    {"VK", OldType::Real, 8},
    {"VF", OldType::Real, 8}};

// NKZJ and NKZK have one layout.
const OldField kNkzjFields[] = {
    {"SH_MESTA", OldType::String, 5},
    {"DATUMSMOTRE", OldType::Long, 4},
    {"CLAN1", OldType::String, 25},
    {"CLAN2", OldType::String, 25},
    {"SMOTRANO", OldType::Short, 2}};

// The widths 2 + 20 + 64 make the 86 bytes given for paramet; a changed width would shift each
// field after it.
const OldField kParFields[] = {
    {"RB", OldType::Short, 2},
    {"OPIS", OldType::String, 20},
    {"PODACI", OldType::String, 64}};

// The widths add up to the 83 bytes given for upareno. Numbers follow odd-length texts directly,
// MLEKO at offset 33 for one, so the record cannot be read as an ordinary aligned struct.
const OldField kUpaFields[] = {
    {"DATUM", OldType::Long, 4},
    {"IDG", OldType::String, 12},
    {"BCODE", OldType::String, 13},
    {"CS4", OldType::String, 4},
    {"MLEKO", OldType::Real, 8},
    {"MM", OldType::Real, 8},
    {"PROTEINI", OldType::Real, 8},
    {"STATUS_L", OldType::String, 1},
    {"SH_VLASNIKA", OldType::String, 4},
    {"OCITANO", OldType::String, 12},
    {"RB", OldType::Short, 2},
    {"PREUZET", OldType::Byte, 1},
    {"UKNJIZEN", OldType::Byte, 1},
    {"JV", OldType::String, 5}};

// Day fields come both as Long and as Date, each 4 bytes wide. Exchanging the two types would
// leave the sum at 237, so the record length does not reveal such a mistake.
const OldField kZlaFields[] = {
    {"SH_VLASNIKA", OldType::String, 4},
    {"SH_MESTA", OldType::String, 5},
    {"IDG", OldType::String, 12},
    {"TETOVIR_GR", OldType::String, 13},
    {"RASA", OldType::String, 25},
    {"BIK_OS", OldType::String, 20},
    {"DATUM_O", OldType::Long, 4},
    {"GOD_O", OldType::Short, 2},
    {"MES_O", OldType::Short, 2},
    {"DATUM_T", OldType::Date, 4},
    {"GOD_T", OldType::Short, 2},
    {"MES_T", OldType::Short, 2},
    {"RBR", OldType::Short, 2},
    {"DATUM_L", OldType::Long, 4},
    {"BRDANA", OldType::UShort, 2},
    {"LIT", OldType::UShort, 2},
    {"MM", OldType::Real, 8},
    {"KGMM", OldType::UShort, 2},
    {"PRO_PROC", OldType::Real, 8},
    {"KGPRO", OldType::UShort, 2},
    {"DATUM", OldType::Date, 4},
    {"TRAJANJE", OldType::UShort, 2},
    {"LIT_S", OldType::UShort, 2},
    {"MM_S", OldType::Real, 8},
    {"KGMM_S", OldType::UShort, 2},
    {"PRO_PROC_S", OldType::Real, 8},
    {"KGPRO_S", OldType::UShort, 2},
    {"POL", OldType::String, 1},
    {"TTT", OldType::Short, 2},
    {"ID_TELETA", OldType::String, 12},
    {"TBRT", OldType::String, 5},
    {"GODREG", OldType::Short, 2},
    {"REGBR", OldType::Long, 4},
    {"BREMENITOST", OldType::Short, 2},
    {"TEL_LAK", OldType::Byte, 1},
    {"DATUM_KLJUC", OldType::Long, 4},
    {"DATUM_R", OldType::Long, 4},
    {"IDM", OldType::String, 12},
    {"OTAC", OldType::String, 15},
    {"IME_GRLA", OldType::String, 20}};

} // namespace

// Everything is built once, on the first call. The list is returned by value, but its pointers
// lead to static layouts that callers may keep and must not delete.
QList<const OldFileLayout *> oldFileLayouts()
{
    using cattle::makeOldFileLayout;
    // The added fields take 31 + 1 + 1 = 33 bytes of the 1060 in an animal's record.
    static const std::vector<OldField> animals = cattle::oldFieldsWith(cattle::oldAnimalFields(), {
        {"IMEOCENJIVACA", OldType::CString, 31},
        {"SIFRA_RIZL", OldType::Byte, 1},
        {"FLAG_PROMENA", OldType::Byte, 1}});
    static const std::vector<OldField> breeds = cattle::oldFieldsWith(cattle::oldBreedFields(), {
        {"IDRASE", OldType::Long, 4}});
    // These add 2 + 1 + 4 + 4 + 2 = 13 bytes to the shared office fields, within a record of 150.
    static const std::vector<OldField> offices = cattle::oldFieldsWith(cattle::oldOfficeFields(), {
        {"GODINA", OldType::Short, 2},
        {"GOTOVO", OldType::Byte, 1},
        {"IDROO_O", OldType::Long, 4},
        {"IDROO_G", OldType::Long, 4},
        {"NS_BG", OldType::String, 2}});
    static const std::vector<OldField> owners = cattle::oldFieldsWith(cattle::oldOwnerFields(), {
        {"IDPO_O", OldType::Long, 4},
        {"IDPO_G", OldType::Long, 4}});
    // Each entry ties a short file name and record length to the table it fills and its fields.
    // The extended field lists are declared above because this array is initialised from them. A
    // field added to a list needs its width added to the length here. nkzj and nkzk share one
    // field list but go to different tables.
    static const OldFileLayout own[] = {
        makeOldFileLayout("INFMA", "fmast", 24, "FMAST", kFmaFields),
        makeOldFileLayout("INFML", "fmleko", 48, "FMLEKO", kFmlFields),
        makeOldFileLayout("INGRL", "grla", 1060, "GRLA", animals),
        makeOldFileLayout("INKZJ", "kzjune", 264, "KZJUNE", cattle::oldShowListFields()),
        makeOldFileLayout("INKZK", "kzkrave", 264, "KZKRAVE", cattle::oldShowListFields()),
        makeOldFileLayout("INNKZJ", "nkzj", 61, "NKZJ", kNkzjFields),
        makeOldFileLayout("INNKZK", "nkzk", 61, "NKZK", kNkzjFields),
        makeOldFileLayout("INPAR", "paramet", 86, "Paramet", kParFields),
        makeOldFileLayout("INRAS", "rase", 29, "Rase", breeds),
        makeOldFileLayout("INSLU", "sluzbe", 150, "Sluzbe", offices),
        makeOldFileLayout("INUPA", "upareno", 83, "UPARENO", kUpaFields),
        makeOldFileLayout("INVLA", "vlasnici", 612, "VLASNICI", owners),
        makeOldFileLayout("INZLA", "zlaktac", 237, "ZLaktac", kZlaFields),
    };
    // The list holds pointers, so the array passed in has to be static as well; a local one would
    // leave them dangling after the return.
    static const QList<const OldFileLayout *> layouts = cattle::oldFileLayouts(own);
    return layouts;
}

// Searches the same list the migration reads, so a layout found here is the very object listed
// there and stays valid until the program ends.
const OldFileLayout *oldFileLayout(const QString &file)
{
    return cattle::oldFileLayout(oldFileLayouts(), file);
}

} // namespace krave
