/*
 * Gathers what a bull's record sheet shows into one row of named values and hands it to the
 * certificate printing. The values are filled step by step, and later steps read earlier ones: the
 * dam's calvings need the dam's ID, and the yearly counts need the four year headings. The reads
 * share one failure slot, so a sheet can be assembled to the end and judged once. The three ways
 * out, to a sink, to a PDF file or by the user's choice, check that result before they print.
 */
#include "bullsheet.h"

#include "families/cattle/certificates/sheetprocedure.h"
#include "families/cattle/certificates/sheetrows.h"

#include "ancestry.h"

#include "common/certificates/certificateoutput.h"

#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using cattle::animalRecords;
using cattle::putRecordFields;

// Pads with zeros: 45 at width 6 gives "000045". A value longer than the width is not cut.
QString digits(qint64 value, int width) { return u"%1"_s.arg(value, width, 10, QLatin1Char('0')); }
// Pads with blanks, so 45 at width 5 gives three blanks and "45"; numbers of different length stay
// aligned on the right.
QString places(qint64 value, int width) { return u"%1"_s.arg(value, width, 10, QLatin1Char(' ')); }
bool blank(const QString &text) { return text.trimmed().isEmpty(); }

// The herd-book number of a dam: HB, else "RB:" and her register number, cut to the field.
QString damNumber(const QString &hb, const QString &rb)
{
    if (!blank(hb))
        return hb;
    // The prefix takes three of the ten characters, leaving seven for the number: "1234567890"
    // becomes "RB:1234567".
    if (!blank(rb))
        return (u"RB:"_s + rb.trimmed()).left(10);
    return QString();
}

// The work values of one sheet, filled in the order the sheet's sources are
// looked at; what no source fills stays empty or zero.
class SheetValues
{
public:
    // Callers use bare names: "OTACHB" is stored as "MAT:OTACHB". The getters add the same prefix,
    // so a value is read back under the name it was set with.
    void set(const char *name, const QVariant &value) { m_row.set(u"MAT:"_s + QLatin1StringView(name), value); }
    void set(const QString &name, const QVariant &value) { m_row.set(u"MAT:"_s + name, value); }
    QString text(const char *name) const { return m_row.value(u"MAT:"_s + QLatin1StringView(name)).toString(); }
    qint64 number(const QString &name) const { return m_row.value(u"MAT:"_s + name).toLongLong(); }
    // A counter needs no setup: a name not yet set reads as 0, so the first call makes it 1.
    void add(const QString &name) { set(name, number(name) + 1); }
    report::Row &row() { return m_row; }
    // Where the reads keep their first failure: a sheet not read whole is not printed.
    data::Result *failure() { return &m_failed; }

    // The performance block of a sire or grandsire (PDP, PZP, PTP, KONF).
    template<class Source>
    void performance(const QString &prefix, const Source &s)
    {
        set(prefix + u"PDP"_s, s.PDP);
        set(prefix + u"PZP"_s, s.PZP);
        set(prefix + u"PTP"_s, s.RTP);
        set(prefix + u"KONF"_s, s.KONFORMACIJA);
    }
    // A template because the register row (GRLA) and the bulls' row (BIKOVI) are unrelated types
    // that carry these fields under the same names.
    template<class Source>
    void sireResults(const Source &s)
    {
        // The source field RTP goes out under the name PTP, here as OTACPTP.
        performance(u"OTAC"_s, s);
        set("OTACBRSIN", s.BROJSIN);
        set("OTACMASAKL", qint64(s.MASAKLANJE));   // a whole number, truncated
        set("OTACRAND", s.RANDMAN);
        set("OTACRPV", s.TOV_RPV);
    }

private:
    report::Row m_row;
    data::Result m_failed;
};

QString ownerName(data::Session &session, SheetValues &v, const QString &owner)
{
    const QList<VLASNICI> rows =
        animalRecords<VLASNICI>(session, u"SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :id"_s, owner, v.failure());
    // An owner code without a row gives an empty name, not a failure.
    return rows.isEmpty() ? QString() : rows.first().IME;
}

void sireFromRegister(data::Session &session, SheetValues &v, const GRLA &sire)
{
    v.set("OTACHB", sire.HB);
    v.set("OTACIME", sire.IME_GRLA);
    v.set("OTACID", sire.IDG);
    v.set("OTACRASA", sire.RASA);
    v.set("OTACRODJEN", sire.DATUM);
    v.set("OTACODGAJIVAC", ownerName(session, v, sire.SH_VLASNIKA));
    // The note is cut to 30 characters here; the note of a bull from BIKOVI is passed on whole.
    v.set("OTACNAPOMENA", sire.NAPOMENA.left(30));
    v.sireResults(sire);

    // The ID noted on the sire's row is set first and stays if no source knows the grandsire. When
    // only the bulls' register does, found by the number in sire.OTAC, that bull's ID replaces it.
    v.set("OOID", sire.IDOTAC);
    if (const std::optional<GRLA> oo = registerAnimal(session, sire.IDOTAC, v.failure())) {
        v.set("OOIME", oo->IME_GRLA);
        v.set("OOHB", oo->HB);
        v.set("OORASA", oo->RASA);
        v.performance(u"OO"_s, *oo);
    } else {
        // The noted number is shown even when the search in the bulls' register finds nothing.
        v.set("OOHB", sire.OTAC);
        if (const std::optional<BIKOVI> bull = registerBull(session, sire.OTAC, v.failure())) {
            v.set("OOID", bull->ID);
            v.set("OOIME", bull->IME_BIKA);
            v.set("OORASA", bull->RASA);
            v.performance(u"OO"_s, *bull);
        }
    }

    // The granddam starts from what the sire's row notes and is overwritten by her own row if she
    // is registered.
    v.set("OMID", sire.IDM);
    v.set("OMHB", sire.HBMAJKE);
    if (const std::optional<GRLA> om = registerAnimal(session, sire.IDM, v.failure())) {
        v.set("OMID", om->IDG);
        v.set("OMHB", om->HB);
        v.set("OMIME", om->IME_GRLA);
        v.set("OMTETOVIR", om->TETOVIR_GR);
        v.set("OMRASA", om->RASA);
    } else {
        // Without a register row IDM2 takes the place of IDM, while OMHB keeps the HBMAJKE set
        // above.
        v.set("OMID", sire.IDM2);
        v.set("OMTETOVIR", sire.TM);
    }
}

void sireFromBulls(SheetValues &v, const BIKOVI &bull)
{
    // OTACHB is not set here: the caller has already set it from the number it searched with.
    v.set("OTACIME", bull.IME_BIKA);
    v.set("OTACID", bull.ID);
    v.set("OTACRASA", bull.RASA);
    v.set("OTACRODJEN", bull.DATUMR);
    v.set("OTACODGAJIVAC", bull.ODGAJIVAC);
    v.set("OTACNAPOMENA", bull.NAPOMENA);
    v.sireResults(bull);
    v.set("OOIME", bull.OTAC_IME);
    v.set("OOHB", bull.OTAC_HB);
    v.set("OOID", bull.OTAC_ID);
    v.set("OMIME", bull.MAJKA_IME);
    v.set("OMHB", bull.MAJKA_HB);
    v.set("OMID", bull.MAJKA_ID);
}

void sireFromOutside(SheetValues &v, const MAJPOR &p)
{
    // These rows are used without test results, breeder or note, so those values are left as they
    // were.
    v.set("OTACHB", p.HB);
    v.set("OTACIME", p.IME);
    v.set("OTACID", p.IDG);
    v.set("OTACRASA", p.RASA);
    v.set("OTACRODJEN", p.DATUMR);
    v.set("OOIME", p.OTAC_IME);
    v.set("OOHB", p.OTAC_HB);
    v.set("OOID", p.OTAC_ID);
    v.set("OMIME", p.MAJKA_IME);
    v.set("OMHB", p.MAJKA_HB);
    v.set("OMID", p.MAJKA_ID);
}

void sire(data::Session &session, SheetValues &v, const GRLA &bull)
{
    // IDOTAC comes first; IDOTAC2 is used only when it is blank.
    const QString id = blank(bull.IDOTAC) ? bull.IDOTAC2 : bull.IDOTAC;
    if (const std::optional<GRLA> s = registerAnimal(session, id, v.failure())) {
        sireFromRegister(session, v, *s);
    } else {
        // No register row for the sire: his noted number goes on the sheet in any case, and the
        // bulls' register adds the rest if it knows that number.
        v.set("OTACHB", bull.OTAC);
        if (const std::optional<BIKOVI> b = registerBull(session, bull.OTAC, v.failure()))
            sireFromBulls(v, *b);
    }
    // The outside ancestors are the last resort, tried when neither an ID nor a herd-book number
    // was found. An IDOTAC2 missing from the register, together with a blank OTAC, leads here.
    if (blank(v.text("OTACID")) && blank(v.text("OTACHB")))
        if (const std::optional<MAJPOR> p = outsideAncestor(session, bull.IDOTAC2, v.failure()))
            sireFromOutside(v, *p);
}

// The dam: the register, the origin data, or the bull's own row. Answers the
// dam's calving-register reference.
QString dam(data::Session &session, SheetValues &v, const GRLA &bull)
{
    if (const std::optional<GRLA> d = registerAnimal(session, bull.IDM, v.failure())) {
        v.set("MAJKAIME", d->IME_GRLA);
        v.set("MAJKATETOVIR", d->TETOVIR_GR);
        // The part goes with a number: a dam with neither HB nor RB gets no MAJKADEO.
        if (!blank(d->HB) || !blank(d->RB)) {
            v.set("MAJKAHB", damNumber(d->HB, d->RB));
            v.set("MAJKADEO", d->DEOGME);
        }
        v.set("MAJKAID", d->IDG);
        v.set("MAJKARASA", d->RASA);
        v.set("MAJKADATUM", d->DATUM);
        // The dam's sire is searched by ID in the register, then by his noted number in the bulls'
        // register. If both miss, the MO values stay empty.
        if (const std::optional<GRLA> mo = registerAnimal(session, d->IDOTAC, v.failure())) {
            v.set("MOID", d->IDOTAC);
            v.set("MOHB", mo->HB);
            v.set("MOIME", mo->IME_GRLA);
            v.set("MORASA", mo->RASA);
            v.performance(u"MO"_s, *mo);
        } else if (const std::optional<BIKOVI> b = registerBull(session, d->OTAC, v.failure())) {
            v.set("MOID", b->ID);
            v.set("MOHB", b->HB);
            v.set("MOIME", b->IME_BIKA);
            v.set("MORASA", b->RASA);
            v.performance(u"MO"_s, *b);
        }
        if (const std::optional<GRLA> mm = registerAnimal(session, d->IDM, v.failure())) {
            v.set("MMIME", mm->IME_GRLA);
            v.set("MMTETOVIR", mm->TETOVIR_GR);
            v.set("MMHB", damNumber(mm->HB, mm->RB));
            v.set("MMDEO", mm->DEOGME);
            v.set("MMID", mm->IDG);
            v.set("MMDATUM", mm->DATUM);
            v.set("MMRASA", mm->RASA);
            v.set("MMOKVIR", mm->OKVIR);
            v.set("MMFORMA", mm->FORMA);
            v.set("MMMUSKULOZ", mm->MUSKULOZ);
            v.set("MMVIME", mm->VIME);
            v.set("MMKLASA", mm->KLASA);
        } else {
            // The granddam has no register row, so what the dam's own row notes about her is used,
            // each noted value only if it is not blank.
            if (!blank(d->TM))
                v.set("MMTETOVIR", d->TM);
            if (!blank(d->IDM2))
                v.set("MMID", d->IDM2);
            if (blank(v.text("MMHB")))
                v.set("MMHB", d->HBMAJKE);
            v.set("MMDEO", d->MDEOGME);
        }
        // A register year decides the form of the reference: KNJIGA "A", REGBR 123 and GODREG 2019
        // give "A  123/2019". With year 0 the text in REGISTAR2 is returned as it stands.
        if (d->GODREG != 0)
            return d->KNJIGA.trimmed() + places(d->REGBR, 5) + u'/' + digits(d->GODREG, 4);
        return d->REGISTAR2;
    }
    // Only a dam missing from the register gets here. She is searched by IDM2, not IDM, and the
    // row found supplies both of her parents, so no further reads are needed.
    if (const std::optional<MAJPOR> p = outsideAncestor(session, bull.IDM2, v.failure())) {
        v.set("MAJKAID", p->IDG);
        v.set("MAJKATETOVIR", p->TETOVIR);
        v.set("MAJKAHB", p->HB);
        v.set("MAJKADATUM", p->DATUMR);
        v.set("MAJKAIME", p->IME);
        v.set("MMID", p->MAJKA_ID);
        v.set("MMHB", p->MAJKA_HB);
        v.set("MMIME", p->MAJKA_IME);
        v.set("MMDATUM", p->MAJKA_DATUMR);
        v.set("MMRASA", p->MAJKA_RASA);
        v.set("MOID", p->OTAC_ID);
        v.set("MOHB", p->OTAC_HB);
        v.set("MOIME", p->OTAC_IME);
        v.set("MORASA", p->OTAC_RASA);
        return p->BROJ_REGISTRA;
    }
    // Last source: what the bull's own row notes about his dam. No calving-register reference
    // comes with it, hence the empty answer.
    v.set("MAJKAID", bull.IDM2);
    v.set("MAJKATETOVIR", bull.TM);
    // A blank HBMAJKE falls back on the register number, so RBMAJKE "512" is shown as "RB:512".
    v.set("MAJKAHB", blank(bull.HBMAJKE) ? damNumber(QString(), bull.RBMAJKE) : bull.HBMAJKE);
    v.set("MAJKADEO", bull.MDEOGME);
    return QString();
}

// Parities 1 to 4 of the dam, in calving-date order: a later row of the same
// parity takes the date and adds its calf.
void damCalvings(data::Session &session, SheetValues &v)
{
    // MAJKAID was set by dam(), from whichever source it used, so this must run after it. The
    // order by date lets the latest calving of a parity win.
    const QList<Promene> rows = animalRecords<Promene>(
        session, u"SELECT * FROM {Promene} WHERE IDG = :id ORDER BY DATUM_T, RECID"_s, v.text("MAJKAID"), v.failure());
    for (const Promene &p : rows) {
        if (p.DATUM_T == 0 || p.PARITET < 1 || p.PARITET > 4)
            continue;
        const QString n = QString::number(p.PARITET);
        v.set(u"MAJKADT"_s + n, p.DATUM_T);
        v.set(u"MAJKARBR"_s + n, p.PARITET);
        // This is a fixed 1, not a count. Two rows of parity 2, one "Tov" and one not, leave
        // MAJKABT2 at 1 and make MAJKATOV2 and MAJKAPRIP2 1 each.
        v.set(u"MAJKABT"_s + n, 1);
        // Only the exact text "Tov" counts as MAJKATOV; any other use, a blank one included,
        // counts as MAJKAPRIP.
        v.add((p.UPOTREBA.trimmed() == u"Tov"_s ? u"MAJKATOV"_s : u"MAJKAPRIP"_s) + n);
    }
}

// The column (1 to 4) of a day's year, 0 when it is none of the four.
int yearColumn(const SheetValues &v, qint32 day)
{
    // Compares with the GOD values already on the sheet, so they must be set before the first call
    // and not yet zeroed.
    const int year = core::yearOf(day);
    for (int n = 1; n <= 4; ++n)
        if (v.number(u"GOD"_s + QString::number(n)) == year)
            return n;
    return 0;
}

void siredCalvings(data::Session &session, SheetValues &v, const QString &id)
{
    const QList<Promene> rows = animalRecords<Promene>(
        session, u"SELECT * FROM {Promene} WHERE ID_BIKA = :id AND OTT >= 2 AND DATUM_T >= 1 ORDER BY DATUM_T, RECID"_s,
        id, v.failure());
    qint64 total = 0, points = 0;
    for (const Promene &p : rows) {
        if (p.OTT >= 2 && p.OTT <= 5) {
            v.add(u"BIO"_s + QString::number(p.OTT));
            points += p.OTT;
        }
        // The total covers all the years read, while the U, M and Z counters below take only the
        // four years on the sheet.
        ++total;
        if (const int n = yearColumn(v, p.DATUM_T)) {
            const QString c = QString::number(n);
            v.add(u"U"_s + c);
            // Any sex other than "M" is counted under Z, so in each column M and Z add up to U.
            v.add((p.POL.trimmed() == u"M"_s ? u"M"_s : u"Z"_s) + c);
        }
    }
    v.set("BIO_UK", total);
    // Calvings with OTT 3 and 4 make 7 points over 2, a mean of 3.5. Without calvings the mean is
    // set to 0 and the division is not made.
    v.set("BIO_PROS", total > 0 ? double(points) / double(total) : 0.0);
}

void matings(data::Session &session, SheetValues &v, const QString &id)
{
    const QList<PRIPUST> rows = animalRecords<PRIPUST>(
        session, u"SELECT * FROM {PRIPUST} WHERE IDG = :id ORDER BY DATUM, ID_KRAVE"_s, id, v.failure());
    // The rows come in date order, so the first one holds the date of the first mating. With no
    // matings the value stays unset.
    if (!rows.isEmpty())
        v.set("DATUMPRVOGSKOKA", rows.first().DATUM);
    // Counts the matings of every year, unlike UKSKOK below, which is split over the four columns.
    v.set("FERT_SKOK", rows.size());
    for (const PRIPUST &p : rows)
        if (const int n = yearColumn(v, p.DATUM))
            v.add(u"UKSKOK"_s + QString::number(n));
}

void shows(data::Session &session, SheetValues &v, const QString &id)
{
    // Rows with REDBR 0 are left out by the query, so they use up none of the four places.
    const QList<SMOTRAS> rows = animalRecords<SMOTRAS>(
        session, u"SELECT * FROM {SMOTRAS} WHERE IDG = :id AND REDBR <> 0 ORDER BY GODINA, OZNAKA, SH_VLASNIKA"_s, id, v.failure());
    // The first four in year order are taken, and the suffix is the place, not the year: the
    // earliest show fills DATUMS1, SMOTRAO1 and so on.
    for (int i = 0; i < rows.size() && i < 4; ++i) {
        const SMOTRAS &s = rows[i];
        const QString n = QString::number(i + 1);
        v.set(u"DATUMS"_s + n, s.DATUMSMOTRE);
        v.set(u"SMOTRAO"_s + n, s.OKVIR);
        v.set(u"SMOTRAM"_s + n, s.MUSKULOZ);
        v.set(u"SMOTRAF"_s + n, s.FORMA);
        v.set(u"SMOTRAK"_s + n, s.KLASA);
        v.set(u"SMOTRANAPOM"_s + n, s.NAPOMENA);
        v.set(u"SMOTRARB"_s + n, s.REDBR);
    }
}

QString registerNumber(const GRLA &g)
{
    // A ready REGISTAR2 wins here, whereas the dam's reference uses it only when she has no
    // register year.
    if (!blank(g.REGISTAR2))
        return g.REGISTAR2;
    // KNJIGA "A", GODREG 2019 and REGBR 123 give "A 2019   123". A zero year or number is left
    // out, but the blanks between the parts stay.
    return g.KNJIGA.trimmed() + u' ' + (g.GODREG != 0 ? digits(g.GODREG, 4) : QString()) + u' '
           + (g.REGBR != 0 ? places(g.REGBR, 5) : QString());
}

} // namespace

BullSheetContext bullSheetContext()
{
    const ui::AppState &state = ui::AppState::instance();
    // Only "NE", in any case and with blanks around it, hides the scores; an empty or different
    // setting shows them.
    return {.today = state.today(),
            .showScores = state.setting(u"ISPISOCENA"_s).trimmed().toUpper() != u"NE"_s};
}

report::Row assembleBullSheet(data::Session &session, const GRLA &bull, const BullSheetContext &context,
                              data::Result *failed)
{
    SheetValues v;
    v.set("MATBR", bull.MATBR);
    v.set("IDG", bull.IDG);
    v.set("REGBR", registerNumber(bull));
    sire(session, v, bull);
    // The reference is kept until the end because it goes into the row as REGMAJ, outside the MAT:
    // names.
    const QString damRegister = dam(session, v, bull);
    damCalvings(session, v);
    const int year = core::yearOf(context.today);
    // Column 1 is the current year: for 2024 the headings are 2024, 2023, 2022 and 2021. They must
    // stand before siredCalvings and matings, which look up their columns in them.
    for (int n = 1; n <= 4; ++n)
        v.set(u"GOD"_s + QString::number(n), year - n + 1);
    siredCalvings(session, v, bull.IDG);
    matings(session, v, bull.IDG);
    // A year with neither calvings nor matings loses its heading. This has to wait until both have
    // been counted, since a year zeroed earlier would no longer be matched.
    for (int n = 1; n <= 4; ++n) {
        const QString c = QString::number(n);
        if (v.number(u"UKSKOK"_s + c) == 0 && v.number(u"U"_s + c) == 0)
            v.set(u"GOD"_s + c, 0);
    }
    shows(session, v, bull.IDG);

    // A reference into v, so the fields added below join the MAT: values in the same row.
    report::Row &row = v.row();
    putRecordFields(row, bull, u"GRL"_s);
    // A dam not in the register still gets the MAJ: fields, from an empty GRLA. What the origin
    // data knew of her is found only under MAT:.
    putRecordFields(row, registerAnimal(session, bull.IDM, v.failure()).value_or(GRLA()), u"MAJ"_s);
    const QList<VLASNICI> owners =
        animalRecords<VLASNICI>(session, u"SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :id"_s, bull.SH_VLASNIKA,
                                v.failure());
    // An unknown owner gives an empty row, and its SH_MESTA is then used to look up the place.
    // Both lookups fall back on empty rows, so VLA: and MES: are always filled in.
    const VLASNICI owner = owners.value(0);
    putRecordFields(row, owner, u"VLA"_s);
    putRecordFields(row,
                    animalRecords<MESTA>(session, u"SELECT * FROM {MESTA} WHERE SH_MESTA = :id"_s, owner.SH_MESTA,
                                         v.failure())
                        .value(0),
                    u"MES"_s);
    row.set(u"REGMAJ"_s, damRegister);
    // A hidden date goes in as 0, so the name is present in the row either way.
    row.set(u"DATUMOCENE"_s, context.showScores ? bull.DATUMOCENE : 0);
    // MATBR2 is preferred; when it is blank, MATBR is padded to six digits, so 1234 becomes
    // "001234".
    row.set(u"MBR"_s, blank(bull.MATBR2) ? digits(bull.MATBR, 6) : bull.MATBR2);
    // Copied after the last read, so it covers them all. The row is returned even after a failure,
    // and the caller has to look at the result before using it.
    if (failed)
        *failed = *v.failure();
    return row;
}

QString bullSheetUnread(const GRLA &bull, const data::Result &failed)
{
    return u"Matični list bika %1 nije napravljen: njegovo poreklo, potomstvo, pripusti i smotre nisu pročitani do "
           u"kraja. Pokušajte ponovo; ako se greška ponovi, javite je administratoru.\n"_s.arg(bull.IDG.trimmed())
        + failed.error().engineWords();
}

QString bullSheetFolder() { return core::DataRoot::mlistFolder(u"TOV"_s); }

QString bullSheetFile(const QString &place, const QString &owner, const QString &id, const QString &folder)
{
    return common::certificatePath(folder, {place, owner, id});
}

bool renderBullSheet(data::Session &session, const GRLA &bull, const BullSheetContext &context, report::PageSink &sink,
                     QString *error)
{
    data::Result read;
    // The context comes from the caller, so the sheet can be made for a chosen day; the two
    // functions below take it from the program's state.
    const report::Row row = assembleBullSheet(session, bull, context, &read);
    if (!read) {
        if (error)
            *error = bullSheetUnread(bull, read);
        return false;
    }
    return common::printCertificate(bullSheetForm(), row, sink, error);
}

bool writeBullSheetPdf(data::Session &session, const GRLA &bull, const QString &place, const QString &owner,
                       common::StopRequest *stop, QWidget *parent, QString *path, QString *error, bool *unread)
{
    // The path is handed out before anything is read, so the caller has it even when the answer is
    // false.
    const QString file = bullSheetFile(place, owner, bull.IDG);
    if (path)
        *path = file;
    // Cleared at the start, so that true afterwards means the reads failed and not the writing.
    if (unread)
        *unread = false;
    data::Result read;
    const report::Row row = assembleBullSheet(session, bull, bullSheetContext(), &read);
    if (!read) {
        // No file: a sheet with its rows missing would pass for a whole one.
        if (error)
            *error = bullSheetUnread(bull, read);
        if (unread)
            *unread = true;
        return false;
    }
    // The PDF uses the same form under its second name. Stopping, the progress window and write
    // errors are left to writeSheetFile.
    return cattle::writeSheetFile(bullSheetForm(u"MlistBik2pdf"_s), row, file, stop, parent, error);
}

ui::ResponseCode printBullSheetChoice(data::Session &session, const GRLA &bull, const QString &place,
                                      const QString &owner, QWidget *parent)
{
    data::Result read;
    const report::Row row = assembleBullSheet(session, bull, bullSheetContext(), &read);
    if (!read) {
        ui::MessageBox::show(bullSheetUnread(bull, read), u"MlistBik"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                             false, parent);
        // The user has already been told, so the caller gets the same answer as for a cancelled
        // print.
        return ui::ResponseCode::Cancelled;
    }
    // The file path is worked out up front because the choice between printer and PDF is made
    // inside this call.
    return common::printCertificateChoice(bullSheetForm(), row, bullSheetFile(place, owner, bull.IDG), parent);
}

} // namespace goveda
