/*
 * Finds kinship by walking a fixed table of rows, each naming one side of the ram and one of the
 * ewe. For each row kinshipMatches() has sideOf() fetch the two tattoos and keeps the row when
 * they agree. A new comparison needs just a row, plus a case in sideOf() if it names a new side.
 */
#include "kinship.h"

namespace flock {

namespace {

using Side = KinshipSide;

// The switch has no default, so a compiler can warn of a side left out. The empty result after it
// makes kinshipMatches() skip the row.
QString sideOf(KinshipSide side, const QString &sire, const KinshipPedigree &ram, const KinshipPedigree &ewe)
{
    switch (side) {
    case Side::Sire: return sire;
    case Side::RamO: return ram.o;
    case Side::RamM: return ram.m;
    case Side::RamOO: return ram.oo;
    case Side::RamOM: return ram.om;
    case Side::RamMO: return ram.mo;
    case Side::RamMM: return ram.mm;
    case Side::EweO: return ewe.o;
    case Side::EweM: return ewe.m;
    case Side::EweOO: return ewe.oo;
    case Side::EweOM: return ewe.om;
    case Side::EweMO: return ewe.mo;
    case Side::EweMM: return ewe.mm;
    case Side::EweOOO: return ewe.ooo;
    case Side::EweOMO: return ewe.omo;
    case Side::EweMOO: return ewe.moo;
    case Side::EweMMO: return ewe.mmo;
    }
    return {};
}

// Only the end is trimmed: "S1  " equals "S1", but " S1" does not. The text is taken by value, so
// the pedigree keeps its blanks.
QString trailingTrimmed(QString text)
{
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
    // Row order is the order of the matches told. The rows point at string literals, which live as
    // long as the program.
    static const QList<KinshipRow> warning{
        {Side::Sire, Side::EweO, u"O O - Srodstvo? "},      {Side::Sire, Side::EweMO, u"O MO - Srodstvo ?"},
        {Side::Sire, Side::EweOO, u"O OO - Srodstvo ?"},    {Side::Sire, Side::EweOOO, u"O OOO - Srodstvo ?"},
        {Side::Sire, Side::EweOMO, u"O OMO - Srodstvo ?"},  {Side::Sire, Side::EweMOO, u"O MOO - Srodstvo? "},
        {Side::Sire, Side::EweMMO, u"O MMO - Srodstvo? "},  {Side::RamO, Side::EweO, u"OO O - Srodstvo? "},
        {Side::RamO, Side::EweMO, u"OO MO - Srodstvo? "},   {Side::RamO, Side::EweOO, u"OO OO - Srodstvo? "},
        {Side::RamM, Side::EweM, u"OM M - Srodstvo? "},     {Side::RamM, Side::EweMM, u"OM MM - Srodstvo? "},
        {Side::RamM, Side::EweOM, u"OM OM - Srodstvo? "},   {Side::RamOO, Side::EweO, u"OOO OO - Srodstvo? "},
        {Side::RamMO, Side::EweO, u"OMO OO - Srodstvo? "},  {Side::RamMM, Side::EweM, u"OMM MM - Srodstvo ?"},
        {Side::RamOM, Side::EweM, u"OOM MM - Srodstvo ?"},
    };
    // The first thirteen comparisons are those of the warning table, with a blank before each
    // text. The ram's mo against the ewe's o and his om against her m are not asked, so such a tie
    // shows only as a warning.
    static const QList<KinshipRow> ask{
        {Side::Sire, Side::EweO, u" O O - Srodstvo? "},     {Side::Sire, Side::EweMO, u" O MO - Srodstvo ?"},
        {Side::Sire, Side::EweOO, u" O OO - Srodstvo ?"},   {Side::Sire, Side::EweOOO, u" O OOO - Srodstvo ?"},
        {Side::Sire, Side::EweOMO, u" O OMO - Srodstvo ?"}, {Side::Sire, Side::EweMOO, u" O MOO - Srodstvo? "},
        {Side::Sire, Side::EweMMO, u" O MMO - Srodstvo? "}, {Side::RamO, Side::EweO, u" OO O - Srodstvo? "},
        {Side::RamO, Side::EweMO, u" OO MO - Srodstvo? "},  {Side::RamO, Side::EweOO, u" OO OO - Srodstvo? "},
        {Side::RamM, Side::EweM, u" OM M - Srodstvo? "},    {Side::RamM, Side::EweMM, u" OM MM - Srodstvo? "},
        {Side::RamM, Side::EweOM, u" OM OM - Srodstvo? "},  {Side::RamOO, Side::EweO, u" OOO O - Srodstvo? "},
        {Side::RamMM, Side::EweM, u" OOM M - Srodstvo ?"},
    };
    return form == KinshipForm::Warning ? warning : ask;
}

// Each agreeing row is reported, so one tattoo may appear several times. A sire R7 who is also the
// ewe's mo gives the text of the O MO row with R7.
QList<KinshipMatch> kinshipMatches(KinshipForm form, const QString &sireTattoo, const KinshipPedigree &ram,
                                   const KinshipPedigree &ewe)
{
    QList<KinshipMatch> out;
    for (const KinshipRow &row : kinshipRows(form)) {
        const QString guard = trailingTrimmed(sideOf(row.ram, sireTattoo, ram, ewe));
        // Without this, two unrecorded ancestors would count as the same animal. The ewe's side
        // needs no such test, since an empty text cannot equal a filled guard.
        if (guard.isEmpty())
            continue;
        if (guard == trailingTrimmed(sideOf(row.ewe, sireTattoo, ram, ewe)))
            out.append({QString::fromUtf16(row.text), guard});
    }
    return out;
}

} // namespace flock
