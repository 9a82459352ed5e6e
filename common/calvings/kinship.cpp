/*
 * Looks for shared ancestors between a ram and a ewe by comparing tattoos. A form selects a fixed
 * table of rows, each pairing one ram-side ancestor with one ewe-side ancestor and a text; every
 * row whose two tattoos agree yields a match.
 */
#include "kinship.h"

namespace common {

namespace {

using S = KinshipSide;

// The sire's own tattoo comes as a separate argument, the rest from the two pedigrees. A side with
// no case gives an empty string, which matches nothing.
QString sideOf(KinshipSide side, const QString &sire, const KinshipPedigree &ram, const KinshipPedigree &ewe)
{
    switch (side) {
    case S::Sire: return sire;
    case S::RamO: return ram.o;
    case S::RamM: return ram.m;
    case S::RamOO: return ram.oo;
    case S::RamOM: return ram.om;
    case S::RamMO: return ram.mo;
    case S::RamMM: return ram.mm;
    case S::EweO: return ewe.o;
    case S::EweM: return ewe.m;
    case S::EweOO: return ewe.oo;
    case S::EweOM: return ewe.om;
    case S::EweMO: return ewe.mo;
    case S::EweMM: return ewe.mm;
    case S::EweOOO: return ewe.ooo;
    case S::EweOMO: return ewe.omo;
    case S::EweMOO: return ewe.moo;
    case S::EweMMO: return ewe.mmo;
    }
    return {};
}

QString trailingTrimmed(QString text)
{
    // Only trailing spaces go, so "A12  " equals "A12" while " A12" does not.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

// The last four warning rows compare the ram's grandparents with the ewe's
// own sire or dam, whatever the second word of their texts says; the run over
// a period keeps two of them, under texts of their own.
const QList<KinshipRow> &kinshipRows(KinshipForm form)
{
    // Built once and returned by reference, so the rows stay valid between calls. Their order is
    // the order of the reported matches.
    static const QList<KinshipRow> warning{
        {S::Sire, S::EweO, u"O O - Srodstvo? "},      {S::Sire, S::EweMO, u"O MO - Srodstvo ?"},
        {S::Sire, S::EweOO, u"O OO - Srodstvo ?"},    {S::Sire, S::EweOOO, u"O OOO - Srodstvo ?"},
        {S::Sire, S::EweOMO, u"O OMO - Srodstvo ?"},  {S::Sire, S::EweMOO, u"O MOO - Srodstvo? "},
        {S::Sire, S::EweMMO, u"O MMO - Srodstvo? "},  {S::RamO, S::EweO, u"OO O - Srodstvo? "},
        {S::RamO, S::EweMO, u"OO MO - Srodstvo? "},   {S::RamO, S::EweOO, u"OO OO - Srodstvo? "},
        {S::RamM, S::EweM, u"OM M - Srodstvo? "},     {S::RamM, S::EweMM, u"OM MM - Srodstvo? "},
        {S::RamM, S::EweOM, u"OM OM - Srodstvo? "},   {S::RamOO, S::EweO, u"OOO OO - Srodstvo? "},
        {S::RamMO, S::EweO, u"OMO OO - Srodstvo? "},  {S::RamMM, S::EweM, u"OMM MM - Srodstvo ?"},
        {S::RamOM, S::EweM, u"OOM MM - Srodstvo ?"},
    };
    // The same pairs in the same order, without RamMO with EweO and RamOM with EweM.
    static const QList<KinshipRow> ask{
        {S::Sire, S::EweO, u" O O - Srodstvo? "},     {S::Sire, S::EweMO, u" O MO - Srodstvo ?"},
        {S::Sire, S::EweOO, u" O OO - Srodstvo ?"},   {S::Sire, S::EweOOO, u" O OOO - Srodstvo ?"},
        {S::Sire, S::EweOMO, u" O OMO - Srodstvo ?"}, {S::Sire, S::EweMOO, u" O MOO - Srodstvo? "},
        {S::Sire, S::EweMMO, u" O MMO - Srodstvo? "}, {S::RamO, S::EweO, u" OO O - Srodstvo? "},
        {S::RamO, S::EweMO, u" OO MO - Srodstvo? "},  {S::RamO, S::EweOO, u" OO OO - Srodstvo? "},
        {S::RamM, S::EweM, u" OM M - Srodstvo? "},    {S::RamM, S::EweMM, u" OM MM - Srodstvo? "},
        {S::RamM, S::EweOM, u" OM OM - Srodstvo? "},  {S::RamOO, S::EweO, u" OOO O - Srodstvo? "},
        {S::RamMM, S::EweM, u" OOM M - Srodstvo ?"},
    };
    return form == KinshipForm::Warning ? warning : ask;
}

QList<KinshipMatch> kinshipMatches(KinshipForm form, const QString &sireTattoo, const KinshipPedigree &ram,
                                   const KinshipPedigree &ewe)
{
    QList<KinshipMatch> out;
    for (const KinshipRow &row : kinshipRows(form)) {
        const QString guard = trailingTrimmed(sideOf(row.ram, sireTattoo, ram, ewe));
        // Two unknown ancestors would otherwise compare equal and be reported as kin.
        if (guard.isEmpty())
            continue;
        // The comparison is case-sensitive and the search goes on after a hit: a sire "A12" found
        // as both the ewe's o and mo gives two matches.
        if (guard == trailingTrimmed(sideOf(row.ewe, sireTattoo, ram, ewe)))
            out.append({QString::fromUtf16(row.text), guard});
    }
    return out;
}

} // namespace common
