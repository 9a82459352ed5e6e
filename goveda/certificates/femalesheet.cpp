/*
 * Assembles a cow's record sheet as one flat row of named fields and sends it to a page sink, a
 * PDF file or the user's choice of output. Ancestry is filled first, because the calvings of the
 * dam and granddam are then looked up by the ids it left in the row. The reads share one failure
 * slot, and each output function tests it before producing anything, so an incomplete row is
 * answered with a message instead of a sheet. Working fields carry the prefix MAT:, which keeps
 * them apart from the other fields of the same row.
 */
#include "femalesheet.h"

#include "families/cattle/certificates/sheetprocedure.h"
#include "families/cattle/certificates/sheetrows.h"

#include "goveda/breeding/ancestry.h"

#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/RIZL.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/certificates/certificateoutput.h"
#include "goveda/breeding/bullsheet.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using cattle::animalRecords;
using cattle::putRecordFields;

bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

QString pictured(const char *picture, qint64 value)
{
    return core::Picture::cached(QString::fromLatin1(picture)).format(value);
}

// The herd-book number of a female: HB, else "RB:" and her register number
// cut to the field's ten characters.
QString femaleNumber(const QString &hb, const QString &rb)
{
    if (!isBlank(hb))
        return hb;
    // The prefix takes three of the ten characters, so seven of the register number remain:
    // "12345678" gives "RB:1234567".
    if (!isBlank(rb))
        return (u"RB:"_s + rb.trimmed()).left(10);
    return QString();
}

// Wraps the report row so that names go in and out with the MAT: prefix: set("IDG") writes
// "MAT:IDG". Fields without the prefix are written through row(), and both kinds can exist under
// the same bare name.
class WorkRow
{
public:
    void set(const QString &name, const QVariant &value) { m_row.set(u"MAT:"_s + name, value); }
    QString text(const QString &name) const { return m_row.value(u"MAT:"_s + name).toString(); }
    qint64 number(const QString &name) const { return m_row.value(u"MAT:"_s + name).toLongLong(); }
    // Counters are not set to zero beforehand; the first add relies on an absent field reading as
    // 0 and leaves 1.
    void add(const QString &name) { set(name, number(name) + 1); }
    report::Row &row() { return m_row; }
    // Where the reads keep their first failure: a sheet not read whole is
    // neither printed nor written.
    data::Result *failure() { return &m_failed; }

    // The eight progeny-test values of a sire or grandsire (an animal of the
    // register or a bull of the bulls' register: the same field names).
    template<class Source>
    void progeny(const QString &who, const Source &s)
    {
        set(who + u"PDP"_s, s.PDP);
        set(who + u"PZP"_s, s.PZP);
        set(who + u"PTP"_s, s.RTP);
        set(who + u"KONF"_s, s.KONFORMACIJA);
        set(who + u"BRSIN"_s, s.BROJSIN);
        set(who + u"MASAKL"_s, qint64(s.MASAKLANJE));   // the fraction cut off
        set(who + u"RAND"_s, s.RANDMAN);
        set(who + u"RPV"_s, s.TOV_RPV);
    }
    // A female's linear score under `who` (OM, MAJKA, MM).
    void score(const QString &who, const GRLA &g)
    {
        set(who + u"OKVIR"_s, g.OKVIR);
        set(who + u"FORMA"_s, g.FORMA);
        set(who + u"MUSKULOZ"_s, g.MUSKULOZ);
        set(who + u"VIME"_s, g.VIME);
        set(who + u"KLASA"_s, g.KLASA);
    }

private:
    report::Row m_row;
    data::Result m_failed;
};

QString breederName(data::Session &session, WorkRow &w, const QString &owner)
{
    return animalRecords<VLASNICI>(session, u"SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :id"_s, owner, w.failure())
        .value(0)
        .IME;
}

// Fills the sire, his sire (OO) and his dam (OM) from the animals' register. Each grandparent is
// searched by id first; where that finds nothing, the sire's own record supplies what it holds.
void sireOfRegister(data::Session &session, WorkRow &w, const GRLA &sire)
{
    w.set(u"OTACHB"_s, sire.HB);
    w.set(u"OTACIME"_s, sire.IME_GRLA);
    w.set(u"OTACID"_s, sire.IDG);
    w.set(u"OTACRASA"_s, sire.RASA);
    w.set(u"OTACRODJEN"_s, sire.DATUM);
    w.set(u"OTACODGAJIVAC"_s, breederName(session, w, sire.SH_VLASNIKA));
    w.set(u"OTACNAPOMENA"_s, sire.NAPOMENA.left(30));
    w.progeny(u"OTAC"_s, sire);

    if (const std::optional<GRLA> oo = registerAnimal(session, sire.IDOTAC, w.failure())) {
        w.set(u"OOID"_s, oo->IDG);
        w.set(u"OOIME"_s, oo->IME_GRLA);
        w.set(u"OOHB"_s, oo->HB);
        w.set(u"OORASA"_s, oo->RASA);
        w.progeny(u"OO"_s, *oo);
    } else {
        // The number is written before the bull is searched, so it stays on the sheet even when
        // the bulls' register has no match.
        w.set(u"OOHB"_s, sire.OTAC);
        if (const std::optional<BIKOVI> bull = registerBull(session, sire.OTAC, w.failure())) {
            w.set(u"OOID"_s, bull->ID);
            w.set(u"OOIME"_s, bull->IME_BIKA);
            w.set(u"OORASA"_s, bull->RASA);
            w.progeny(u"OO"_s, *bull);
        }
    }

    if (const std::optional<GRLA> om = registerAnimal(session, sire.IDM, w.failure())) {
        w.set(u"OMID"_s, om->IDG);
        w.set(u"OMHB"_s, om->HB);
        w.set(u"OMDEO"_s, om->DEOGME);
        w.set(u"OMIME"_s, om->IME_GRLA);
        w.set(u"OMTETOVIR"_s, om->TETOVIR_GR);
        w.score(u"OM"_s, *om);
    } else {
        w.set(u"OMID"_s, sire.IDM2);
        w.set(u"OMHB"_s, sire.HBMAJKE);
        w.set(u"OMDEO"_s, sire.MDEOGME);
        w.set(u"OMTETOVIR"_s, sire.TM);
    }
}

// The bull's record carries his parents' names, numbers and ids, so no further reads are made.
// OTACHB is not set here: the caller has already written it from the cow's record.
void sireOfBulls(WorkRow &w, const BIKOVI &bull)
{
    w.set(u"OTACIME"_s, bull.IME_BIKA);
    w.set(u"OTACID"_s, bull.ID);
    w.set(u"OTACRASA"_s, bull.RASA);
    w.set(u"OTACRODJEN"_s, bull.DATUMR);
    w.set(u"OTACODGAJIVAC"_s, bull.ODGAJIVAC);
    w.set(u"OTACNAPOMENA"_s, bull.NAPOMENA);
    w.progeny(u"OTAC"_s, bull);
    w.set(u"OOIME"_s, bull.OTAC_IME);
    w.set(u"OOHB"_s, bull.OTAC_HB);
    w.set(u"OOID"_s, bull.OTAC_ID);
    w.set(u"OMIME"_s, bull.MAJKA_IME);
    w.set(u"OMHB"_s, bull.MAJKA_HB);
    w.set(u"OMID"_s, bull.MAJKA_ID);
}

void femaleSire(data::Session &session, WorkRow &w, const GRLA &cow)
{
    std::optional<GRLA> sire;
    // IDOTAC wins when both ids are filled; IDOTAC2 is tried only when IDOTAC is blank, not when
    // its search finds nothing.
    if (!isBlank(cow.IDOTAC) || !isBlank(cow.IDOTAC2))
        sire = registerAnimal(session, isBlank(cow.IDOTAC) ? cow.IDOTAC2 : cow.IDOTAC, w.failure());
    if (sire) {
        sireOfRegister(session, w, *sire);
    } else {
        w.set(u"OTACHB"_s, cow.OTAC);
        if (const std::optional<BIKOVI> bull = registerBull(session, cow.OTAC, w.failure()))
            sireOfBulls(w, *bull);
    }
    // The outside ancestor is a last resort: a number in cow.OTAC has already filled OTACHB and
    // keeps this branch closed, even if no bull was found for it.
    if (isBlank(w.text(u"OTACID"_s)) && isBlank(w.text(u"OTACHB"_s))) {
        if (const std::optional<MAJPOR> p = outsideAncestor(session, cow.IDOTAC2, w.failure())) {
            w.set(u"OTACHB"_s, p->HB);
            w.set(u"OTACIME"_s, p->IME);
            w.set(u"OTACID"_s, p->IDG);
            w.set(u"OTACRASA"_s, p->RASA);
            w.set(u"OTACRODJEN"_s, p->DATUMR);
            w.set(u"OOIME"_s, p->OTAC_IME);
            w.set(u"OOHB"_s, p->OTAC_HB);
            w.set(u"OOID"_s, p->OTAC_ID);
            w.set(u"OMIME"_s, p->MAJKA_IME);
            w.set(u"OMHB"_s, p->MAJKA_HB);
            w.set(u"OMID"_s, p->MAJKA_ID);
        }
    }
}

// Fills the dam's dam (MM). Her own register record ends the search; otherwise the sheet falls
// back on what the dam's record says of her, without name, date or scores.
void grandDam(data::Session &session, WorkRow &w, const GRLA &dam)
{
    if (const std::optional<GRLA> mm = registerAnimal(session, dam.IDM, w.failure())) {
        w.set(u"MMIME"_s, mm->IME_GRLA);
        w.set(u"MMTETOVIR"_s, mm->TETOVIR_GR);
        w.set(u"MMHB"_s, femaleNumber(mm->HB, mm->RB));
        w.set(u"MMDEO"_s, mm->DEOGME);
        w.set(u"MMID"_s, mm->IDG);
        w.set(u"MMDATUM"_s, mm->DATUM);
        w.score(u"MM"_s, *mm);
        return;
    }
    if (!isBlank(dam.TM))
        w.set(u"MMTETOVIR"_s, dam.TM);
    if (!isBlank(dam.IDM2))
        w.set(u"MMID"_s, dam.IDM2);
    if (isBlank(w.text(u"MMHB"_s)))
        w.set(u"MMHB"_s, dam.HBMAJKE);
    w.set(u"MMDEO"_s, dam.MDEOGME);
}

// The dam and her side; answers her calving-register reference (REGMAJ).
QString femaleDam(data::Session &session, WorkRow &w, const GRLA &cow)
{
    if (const std::optional<GRLA> d = registerAnimal(session, cow.IDM, w.failure())) {
        w.set(u"MAJKAIME"_s, d->IME_GRLA);
        w.set(u"MAJKATETOVIR"_s, d->TETOVIR_GR);
        if (!isBlank(d->HB) || !isBlank(d->RB)) {
            w.set(u"MAJKAHB"_s, femaleNumber(d->HB, d->RB));
            w.set(u"MAJKADEO"_s, d->DEOGME);
        }
        w.set(u"MAJKAID"_s, d->IDG);
        w.score(u"MAJKA"_s, *d);
        // The dam's sire is sought by id among the animals, then by number among the bulls; if
        // neither answers, the MO fields stay unset.
        if (const std::optional<GRLA> mo = registerAnimal(session, d->IDOTAC, w.failure())) {
            w.set(u"MOID"_s, d->IDOTAC);
            w.set(u"MOHB"_s, mo->HB);
            w.set(u"MOIME"_s, mo->IME_GRLA);
            w.set(u"MORASA"_s, mo->RASA);
            w.progeny(u"MO"_s, *mo);
        } else if (const std::optional<BIKOVI> b = registerBull(session, d->OTAC, w.failure())) {
            w.set(u"MOID"_s, b->ID);
            w.set(u"MOHB"_s, b->HB);
            w.set(u"MOIME"_s, b->IME_BIKA);
            w.set(u"MORASA"_s, b->RASA);
            w.progeny(u"MO"_s, *b);
        }
        grandDam(session, w, *d);
        // A dam with a register year is cited as book, number and year, with a slash between the
        // last two; REGISTAR2 serves when the year is 0. ownRegister() prefers them the other way
        // round.
        if (d->GODREG != 0)
            return d->KNJIGA.trimmed() + pictured("@n_5", d->REGBR) + u'/' + pictured("@n04b", d->GODREG);
        return d->REGISTAR2;
    }
    if (const std::optional<MAJPOR> p = outsideAncestor(session, cow.IDM2, w.failure())) {
        w.set(u"MAJKAID"_s, p->IDG);
        w.set(u"MAJKATETOVIR"_s, p->TETOVIR);
        w.set(u"MAJKAHB"_s, p->HB);
        w.set(u"MAJKADATUM"_s, p->DATUMR);
        w.set(u"MAJKAIME"_s, p->IME);
        w.set(u"MMID"_s, p->MAJKA_ID);
        w.set(u"MMHB"_s, p->MAJKA_HB);
        w.set(u"MMIME"_s, p->MAJKA_IME);
        w.set(u"MMDATUM"_s, p->MAJKA_DATUMR);
        w.set(u"MMRASA"_s, p->MAJKA_RASA);
        w.set(u"MOID"_s, p->OTAC_ID);
        w.set(u"MOHB"_s, p->OTAC_HB);
        w.set(u"MOIME"_s, p->OTAC_IME);
        w.set(u"MORASA"_s, p->OTAC_RASA);
        return p->BROJ_REGISTRA;
    }
    w.set(u"MAJKAID"_s, cow.IDM2);
    w.set(u"MAJKATETOVIR"_s, cow.TM);
    // A blank HBMAJKE and an RBMAJKE of " 123 " give "RB:123"; with both blank, HBMAJKE is stored
    // as it is. Nothing is cut to ten characters here, unlike in femaleNumber().
    w.set(u"MAJKAHB"_s, isBlank(cow.HBMAJKE) && !isBlank(cow.RBMAJKE) ? u"RB:"_s + cow.RBMAJKE.trimmed() : cow.HBMAJKE);
    w.set(u"MAJKADEO"_s, cow.MDEOGME);
    return QString();
}

// Callers depend on the date order for row numbers and intervals; RECID settles calvings of the
// same day, so that the order is repeatable. Records whose DATUM_T is 0 are left out.
QList<Promene> calvingsOf(data::Session &session, WorkRow &w, const QString &id)
{
    return animalRecords<Promene>(
        session, u"SELECT * FROM {Promene} WHERE IDG = :id AND DATUM_T <> 0 ORDER BY DATUM_T, RECID"_s, id, w.failure());
}

struct Totals
{
    int calvings = 0;
    int calves = 0;
    int breeding = 0;
    int fattening = 0;
    // Date of the last calving given a row, at most the ninth; later ones do not move it.
    qint32 lastListed = 0;
};

// Her calvings in rows 1 to 9 (the later ones only counted), then the open
// insemination in the row after the last calving.
Totals ownCalvings(data::Session &session, WorkRow &w, report::Row &row, const GRLA &cow)
{
    Totals t;
    qint32 previous = 0;
    for (const Promene &p : calvingsOf(session, w, cow.IDG)) {
        const int n = ++t.calvings;
        if (n <= 9) {
            const QString d = QString::number(n);
            w.set(u"DO"_s + d, p.DAT_OS);
            w.set(u"DT"_s + d, p.DATUM_T);
            w.set(u"OS"_s + d, p.RBR_OS);
            w.set(u"PAR"_s + d, p.PARITET);
            w.set(u"SP"_s + d, 0);
            // Days since the calving before, 0 for the first: dates 80000 and 80380 give 380.
            w.set(u"MT"_s + d, n == 1 ? 0 : p.DATUM_T - previous);
            w.set(u"POL"_s + d, p.POL);
            w.set(u"TTT"_s + d, p.TTT);
            w.set(u"OT"_s + d, p.OT);
            w.set(u"OTT"_s + d, p.TOK);
            // Two different fields: MAT:OTT with the row number holds TOK, the bare OTT with the
            // same number holds OTT.
            row.set(u"OTT"_s + d, p.OTT);
            w.set(u"REG"_s + d, isBlank(p.REGISTAR2) ? p.KNJIGA.trimmed() + u' ' + pictured("@N04B", p.GODREG) + u' '
                                                           + pictured("@N5B", p.REGBR)
                                                     : p.REGISTAR2);
            w.set(u"TID"_s + d, p.ID_TELETA.trimmed());
            w.set(u"TT"_s + d, p.TBRT.trimmed());
            w.set(u"BIK"_s + d, p.BIK_OS);
            if (p.STATUS_T.trimmed() == u"M"_s)
                row.set(u"STAT"_s + d, u"Mrtvo"_s);
            w.set(u"ODL"_s + d, p.DATUM_ODL);
            w.set(u"TMODL"_s + d, p.TM_ODL);
            previous = p.DATUM_T;
            t.lastListed = p.DATUM_T;
        }
        // This stands outside the nine-row limit, so a tenth calving still counts. A calf with
        // another status adds to the calvings alone; one with status Ž whose POL is not M counts
        // as breeding, a blank POL included.
        if (p.STATUS_T.trimmed() == u"Ž"_s) {
            ++t.calves;
            if (p.POL.trimmed() == u"M"_s)
                ++t.fattening;
            else
                ++t.breeding;
        }
    }
    // Nine calvings have used up the rows, so an open insemination has no place to go.
    if (t.calvings >= 9)
        return t;
    const QString d = QString::number(t.calvings + 1);
    const QList<Osemen> inseminations = animalRecords<Osemen>(
        session, u"SELECT * FROM {Osemen} WHERE IDG = :id ORDER BY DATUM_O, BIK_OS"_s, cow.IDG, w.failure());
    // Each accepted insemination overwrites the one before, so the latest remains. After two
    // calvings, the last on day 80380, entries on days 80300, 80450 and 80471, the last with a
    // finding of "neg", leave 80450 in row 3.
    for (const Osemen &o : inseminations) {
        const QString finding = o.NALAZ.trimmed();
        if (finding.startsWith(u'-') || finding.left(3).toUpper() == u"NEG"_s)
            continue;
        // An insemination on the very day of the last calving is kept; with no calving yet, no
        // date is refused.
        if (t.calvings > 0 && o.DATUM_O < t.lastListed)
            continue;
        w.set(u"DO"_s + d, o.DATUM_O);
        w.set(u"OS"_s + d, t.calvings + 1);
        w.set(u"BIK"_s + d, o.BIK_OS);
    }
    return t;
}

// Takes the dam's id from the row, so femaleDam() has to run first. PARITET picks one of five
// slots; two records with the same PARITET leave the later date in the slot, while both are
// counted under MAJKATOV or MAJKAPRIP.
void damFertility(data::Session &session, WorkRow &w)
{
    for (const Promene &p : calvingsOf(session, w, w.text(u"MAJKAID"_s))) {
        if (p.PARITET < 1 || p.PARITET > 5)
            continue;
        const QString n = QString::number(p.PARITET);
        w.set(u"MAJKADT"_s + n, p.DATUM_T);
        w.set(u"MAJKARBR"_s + n, p.PARITET);
        w.set(u"MAJKABT"_s + n, 1);
        w.add((p.UPOTREBA.trimmed() == u"Tov"_s ? u"MAJKATOV"_s : u"MAJKAPRIP"_s) + n);
    }
}

// Reads the id left by grandDam() or by the outside dam's record. Each calving record adds one to
// both MMUKRBR and MMUKTEL, so these two end equal; MMUKTOV and MMUKPRIP split the same total.
void grandDamTotals(data::Session &session, WorkRow &w)
{
    for (const Promene &p : calvingsOf(session, w, w.text(u"MMID"_s))) {
        w.add(u"MMUKRBR"_s);
        w.add(u"MMUKTEL"_s);
        w.add(p.UPOTREBA.trimmed() == u"Tov"_s ? u"MMUKTOV"_s : u"MMUKPRIP"_s);
    }
}

QString ownRegister(const GRLA &g)
{
    if (!isBlank(g.REGISTAR2))
        return g.REGISTAR2;
    return g.KNJIGA.trimmed() + u' ' + pictured("@n04b", g.GODREG) + u' ' + pictured("@N_5b", g.REGBR);
}

} // namespace

FemaleSheetContext femaleSheetContext()
{
    // Scores are hidden only by NE, in upper or lower case and with blanks around it; a different
    // value shows them.
    return {.showScores = ui::AppState::instance().setting(u"ISPISOCENA"_s).trimmed().toUpper() != u"NE"_s};
}

report::Row assembleFemaleSheet(data::Session &session, const GRLA &cow, const FemaleSheetContext &context,
                               data::Result *failed)
{
    WorkRow w;
    report::Row &row = w.row();
    w.set(u"MATBR"_s, cow.MATBR);
    w.set(u"IDG"_s, cow.IDG);
    w.set(u"REGBR"_s, ownRegister(cow));
    femaleSire(session, w, cow);
    const QString damRegister = femaleDam(session, w, cow);
    const Totals totals = ownCalvings(session, w, row, cow);
    damFertility(session, w);
    grandDamTotals(session, w);

    // Whole records follow under their own prefixes. One that is not found is put as a
    // default-constructed record, so a search that finds nothing does not stop the sheet.
    putRecordFields(row, cow, u"GRL"_s);
    // Found by IDM alone: an outside dam appears in the MAT:MAJKA fields but leaves this record at
    // its defaults.
    putRecordFields(row, registerAnimal(session, cow.IDM, w.failure()).value_or(GRLA()), u"MAJ"_s);
    const VLASNICI owner = animalRecords<VLASNICI>(session, u"SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :id"_s,
                                                   cow.SH_VLASNIKA, w.failure())
                               .value(0);
    putRecordFields(row, owner, u"VLA"_s);
    putRecordFields(row,
                    animalRecords<MESTA>(session, u"SELECT * FROM {MESTA} WHERE SH_MESTA = :id"_s, owner.SH_MESTA,
                                         w.failure())
                        .value(0),
                    u"MES"_s);
    putRecordFields(row, registerBull(session, cow.OTAC, w.failure()).value_or(BIKOVI()), u"BIK"_s);
    putRecordFields(row,
                    animalRecords<RIZL>(session, u"SELECT * FROM {RIZL} WHERE SIFRA = :id"_s,
                                        QString::number(cow.SIFRA_RIZL), w.failure())
                        .value(0),
                    u"RIZ"_s);

    row.set(u"REGMAJ"_s, damRegister);
    row.set(u"UKTELENJA"_s, totals.calvings);
    row.set(u"UKTELADI"_s, totals.calves);
    row.set(u"UKPRIPLOD"_s, totals.breeding);
    row.set(u"UKTOV"_s, totals.fattening);
    const bool culled = cow.DATIM_IZLUCENJA != 0;
    row.set(u"IZLUCENA"_s, culled ? 1 : 0);
    if (culled) {
        // For 1000 days: 2 years, rest 270, and 270 / 31 = 8 months. Dividing by 31 keeps the
        // months at 11 or less, since the rest is at most 364; adding 365 before the second
        // remainder keeps the rest from going negative.
        const qint32 days = cow.DATIM_IZLUCENJA - cow.DATUM;
        const int rest = ((days % 365) + 365) % 365;
        row.set(u"GODSTAR"_s, days / 365);
        row.set(u"MESSTAR"_s, rest / 31);
        row.set(u"NAPOMENA"_s, u"Datum izlučenja:"_s + core::Picture::cached(u"@d5"_s).format(qint64(cow.DATIM_IZLUCENJA))
                                   + u" - "_s + cow.NACINIZLUCENJA.trimmed());
    }
    row.set(u"DATUMOCENE"_s, context.showScores ? cow.DATUMOCENE : 0);
    row.set(u"OKVIR"_s, context.showScores ? cow.OKVIR : 0.0);
    row.set(u"FORMA"_s, context.showScores ? cow.FORMA : 0.0);
    row.set(u"MUSKULOZ"_s, context.showScores ? cow.MUSKULOZ : 0.0);
    row.set(u"VIME"_s, context.showScores ? cow.VIME : 0.0);
    // MATBR2 wins over the numeric MATBR when filled, and is cut to seven characters.
    row.set(u"MBR"_s, isBlank(cow.MATBR2) ? pictured("@n06", cow.MATBR) : cow.MATBR2.left(7));
    // Copied last, after every read had its chance to fail. The row is returned even then, so the
    // caller must test the result before using it.
    if (failed)
        *failed = *w.failure();
    return row;
}

QString femaleSheetUnread(const GRLA &cow, const data::Result &failed)
{
    // The engine's words are joined on after arg(), so a "%1" inside them is left alone.
    return u"Matični list krave %1 nije napravljen: njeno poreklo, vlasnik, telenja i osemenjavanja nisu pročitani "
           u"do kraja, pa ništa nije odštampano niti upisano u datoteku. Pokušajte ponovo; ako se greška ponovi, "
           u"javite je administratoru.\n"_s.arg(cow.IDG.trimmed())
        + failed.error().engineWords();
}

// False can come from failed reads, with nothing sent to the sink, or from the printing itself.
bool renderFemaleSheet(data::Session &session, const GRLA &cow, const FemaleSheetContext &context,
                       report::PageSink &sink, QString *error)
{
    data::Result read;
    const report::Row row = assembleFemaleSheet(session, cow, context, &read);
    if (!read) {
        if (error)
            *error = femaleSheetUnread(cow, read);
        return false;
    }
    return common::printCertificate(femaleSheetForm(), row, sink, error);
}

bool writeFemaleSheetPdf(data::Session &session, const GRLA &cow, const QString &place, const QString &owner,
                         common::StopRequest *stop, QWidget *parent, QString *path, QString *error, bool *unread)
{
    // The file name is answered before the reads, so the caller has it even when nothing is
    // written.
    const QString file = bullSheetFile(place, owner, cow.IDG);
    if (path)
        *path = file;
    // unread separates a sheet that could not be read from a file that could not be written; it is
    // reset first so that an old true does not survive.
    if (unread)
        *unread = false;
    data::Result read;
    const report::Row row = assembleFemaleSheet(session, cow, femaleSheetContext(), &read);
    if (!read) {
        // No file: one with her rows missing would pass for a whole sheet,
        // and the one written before stays as it was.
        if (error)
            *error = femaleSheetUnread(cow, read);
        if (unread)
            *unread = true;
        return false;
    }
    return cattle::writeSheetFile(femaleSheetForm(u"MlistKrava2pdf"_s), row, file, stop, parent, error);
}

ui::ResponseCode printFemaleSheetChoice(data::Session &session, const GRLA &cow, const QString &place,
                                        const QString &owner, QWidget *parent)
{
    data::Result read;
    const report::Row row = assembleFemaleSheet(session, cow, femaleSheetContext(), &read);
    if (!read) {
        // Shown here because the caller receives just a response code; the choice of output is not
        // offered for an unread sheet.
        ui::MessageBox::show(femaleSheetUnread(cow, read), u"MlistKrava"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                             false, parent);
        return ui::ResponseCode::Cancelled;
    }
    return common::printCertificateChoice(femaleSheetForm(), row, bullSheetFile(place, owner, cow.IDG), parent);
}

} // namespace goveda
