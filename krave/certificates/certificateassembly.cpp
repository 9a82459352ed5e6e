/*
 * Gathers what one cow's pedigree certificate prints into a single report row, starting from her
 * register record and following its keys to owner, place, sire, dam, dam's dam, lactations,
 * calvings and inseminations. assembleCertificate runs the helpers in a fixed order, because the
 * later ones use what the earlier ones return: the dam's line is completed step by step, and the
 * calving sums decide the open cycle's slot and the lifetime counts. Values travel by name alone,
 * so a name set here has to match the one a form asks for. The helpers that query share one
 * failure record, which goes back to the caller at the end.
 */
#include "certificateassembly.h"

#include "common/certificates/runrows.h"
#include "families/cattle/certificates/sheetrows.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/picture.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/statement.h"
#include "platform/report/valueformat.h"
#include "platform/ui/appstate.h"

#include <array>
#include <optional>

namespace krave {

using namespace Qt::StringLiterals;

namespace {

using cattle::readRecords;
using cattle::putRecordFields;

// Gives the first record of a query or nothing. An empty result and a failed read both come back
// as nothing, so a caller that must tell them apart has to look at `failed`.
template<class Record>
std::optional<Record> certificateRow(data::Session &session, const QString &sql, const QVariantMap &values,
                                     data::Result *failed)
{
    QList<Record> rows = readRecords<Record>(session, sql, values, failed);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// Pads with zeros on the left: 1234 in width 6 gives 001234. The width is a minimum, so a longer
// number is written whole.
QString digits(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Pads with spaces instead: 42 in width 5 gives three spaces and 42, which keeps short and long
// register numbers equally wide.
QString positions(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char(' '));
}

// A blank ID names no animal and gives nothing without a query. The trimming serves this test
// alone; the query gets the ID as it was passed.
std::optional<GRLA> animalById(data::Session &session, const QString &id, data::Result *failed)
{
    if (id.trimmed().isEmpty())
        return std::nullopt;
    return certificateRow<GRLA>(session, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG = :id"), {{u"id"_s, id}},
                                failed);
}

QList<ZLaktac> lactationsOf(data::Session &session, const QString &id, data::Result *failed)
{
    return readRecords<ZLaktac>(session, QStringLiteral("SELECT * FROM {ZLaktac} WHERE IDG = :id ORDER BY RBR"),
                                {{u"id"_s, id}}, failed);
}

// Searches by the lactation's own number, not its place in the list, so a cow with lactations 1
// and 3 leaves slot 2 empty. The pointer leads into `rows` and is valid only while that list lives
// unchanged, so callers have to keep the list in a variable. If a number occurs twice, the first
// row counts.
const ZLaktac *lactation(const QList<ZLaktac> &rows, int number)
{
    for (const ZLaktac &z : rows)
        if (z.RBR == number)
            return &z;
    return nullptr;
}

// An empty text stands for a blank herd book number, a bull that is not found and a failed read
// alike; the last also shows in `failed`.
QString bullName(data::Session &session, const QString &herdBook, data::Result *failed)
{
    if (herdBook.trimmed().isEmpty())
        return QString();
    const std::optional<BIKOVI> bull = certificateRow<BIKOVI>(
        session, QStringLiteral("SELECT * FROM {BIKOVI} WHERE HB = :hb"), {{u"hb"_s, herdBook}}, failed);
    return bull ? bull->IME_BIKA.trimmed() : QString();
}

// Sets one of the fields the certificate form reads as "MAT:" followed by the name.
void putMat(report::Row &row, const QString &name, const QVariant &value)
{
    row.set(u"MAT:"_s + name, value);
}

// The slot number may land in the middle of a name: MMG%1P_305 with 3 gives MMG3P_305.
QString slotName(const char *name, int k)
{
    return QString::fromLatin1(name).arg(k);
}

// One lactation of the dam or of her dam in slot `k`: the number, days, milk,
// fat and its share, protein and its share, under the slot's `names`.
void putAncestorLactation(report::Row &row, const ZLaktac &z, int k, const std::array<const char *, 7> &names)
{
    // The position in `names` decides which value a name receives, so a list in another order
    // would print figures in the wrong columns without any error. The number written is the slot,
    // which equals the row's own RBR because the row was found by it.
    putMat(row, slotName(names[0], k), k);
    putMat(row, slotName(names[1], k), z.BRDANA);
    putMat(row, slotName(names[2], k), z.LIT);
    putMat(row, slotName(names[3], k), z.KGMM);
    putMat(row, slotName(names[4], k), z.MM);
    putMat(row, slotName(names[5], k), z.KGPRO);
    putMat(row, slotName(names[6], k), z.PRO_PROC);
}

// What the cow's lactations add to the lifetime block.
struct LactationSums {
    int lactations = 0;
    quint32 milk = 0;
    quint32 fat = 0;
    quint32 protein = 0;
};

// What the cow's calvings add to the lifetime block, and the day of the last one.
struct CalvingSums {
    // Counts every dated calving, also those past the ninth that get no slot.
    int calvings = 0;
    // Calves with status Ž only; breeding and fattening split this number between them.
    int calves = 0;
    int breeding = 0;
    int fattening = 0;
    // Follows the slots, so it stops at the ninth calving. putOpenCycle reads it only below nine
    // calvings, where it is the last one.
    qint32 lastCalving = 0;
};

// The dam's side of the pedigree as far as her own row tells it; her lactations
// fill in her birth and register when the row leaves them out.
struct DamLine {
    // An empty text or a birth of 0 means not known yet. putDam fills the line first, then
    // putDamLactations and putDamsDam complete what is still open without replacing what her row
    // gave.
    QString damId;
    QString damDamId;
    QString damSire;
    qint32 damBirth = 0;
    QString damRegister;
};

// The dam's dam and sire as the dam's last lactation found names them.
struct RememberedParents {
    QString dam;
    QString sire;
};

// The owner, the owner's place, the culling reason and the sire, each under its prefix.
void putRelatedRecords(report::Row &row, data::Session &session, const GRLA &cow, data::Result *failed)
{
    // The place hangs on the owner's record, so without an owner there is no place either. A
    // record that is not found leaves the fields under its prefix unset.
    if (auto owner = certificateRow<VLASNICI>(session, u"SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :o"_s,
                                              {{u"o"_s, cow.SH_VLASNIKA}}, failed)) {
        putRecordFields(row, *owner, u"VLA"_s);
        if (auto place = certificateRow<MESTA>(session, u"SELECT * FROM {MESTA} WHERE SH_MESTA = :m"_s,
                                               {{u"m"_s, owner->SH_MESTA}}, failed))
            putRecordFields(row, *place, u"MES"_s);
    }
    if (auto reason = certificateRow<RIZL>(session, u"SELECT * FROM {RIZL} WHERE SIFRA = :s"_s,
                                           {{u"s"_s, int(cow.SIFRA_RIZL)}}, failed))
        putRecordFields(row, *reason, u"RIZ"_s);
    if (auto sire = certificateRow<BIKOVI>(session, u"SELECT * FROM {BIKOVI} WHERE HB = :hb"_s, {{u"hb"_s, cow.OTAC}},
                                           failed))
        putRecordFields(row, *sire, u"BIK"_s);
}

// The cow's own lactations, the first five with their standard figures too.
LactationSums putOwnLactations(report::Row &row, data::Session &session, const GRLA &cow, data::Result *failed)
{
    LactationSums sums;
    const QList<ZLaktac> own = lactationsOf(session, cow.IDG, failed);
    // Nine slots are written, and a lactation numbered above nine enters neither the slots nor the
    // sums. The number field is set to 0 for a missing lactation, while its other fields stay
    // unset.
    for (int k = 1; k <= 9; ++k) {
        const ZLaktac *z = lactation(own, k);
        putMat(row, slotName("LG%1", k), z ? k : 0);
        if (!z)
            continue;
        putMat(row, slotName("DG%1", k), z->BRDANA);
        putMat(row, slotName("MLG%1", k), z->LIT);
        putMat(row, slotName("MMG%1", k), z->KGMM);
        putMat(row, slotName("MMG%1P", k), z->MM);
        if (k <= 5) {
            putMat(row, slotName("MLG%1_305", k), z->LIT_S);
            putMat(row, slotName("MMG%1_305", k), z->KGMM_S);
            putMat(row, slotName("MMG%1P_305", k), z->MM_S);
            putMat(row, slotName("PRG%1", k), z->KGPRO);
            putMat(row, slotName("PRG%1P", k), z->PRO_PROC);
            putMat(row, slotName("PRG%1_305", k), z->KGPRO_S);
            putMat(row, slotName("PRG%1P_305", k), z->PRO_PROC_S);
        }
        ++sums.lactations;
        sums.milk += z->LIT;
        sums.fat += z->KGMM;
        sums.protein += z->KGPRO;
    }
    return sums;
}

// The dam from her own row, or from what the cow's row keeps of her when she is
// not in the register or was exported.
DamLine putDam(report::Row &row, data::Session &session, const GRLA &cow, data::Result *failed)
{
    QString damDamId;
    QString damSire;
    qint32 damBirth = 0;
    QString damRegister;
    // EXP in place of an ID marks an exported dam. It must not be looked up as an animal, so it
    // takes the same path as a dam who is not found.
    const bool exported = cow.IDM.trimmed().compare(u"EXP"_s, Qt::CaseInsensitive) == 0;
    const std::optional<GRLA> dam = exported ? std::nullopt : animalById(session, cow.IDM, failed);
    QString damId;
    if (!dam) {
        damId = cow.IDM2.trimmed();
        putMat(row, u"MAJKATETOVIR"_s, cow.TM);
        QString hb = cow.HBMAJKE.trimmed();
        // The herd book number comes first and the RB number stands in for it, marked with its
        // prefix: RB 123 prints as RB:123. With neither, the text stays empty.
        if (hb.isEmpty() && !cow.RBMAJKE.trimmed().isEmpty())
            hb = u"RB:"_s + cow.RBMAJKE.trimmed();
        putMat(row, u"MAJKAHB"_s, hb);
        putMat(row, u"MAJKADEO"_s, cow.MDEOGME);
    } else {
        putRecordFields(row, *dam, u"MAJ"_s);
        damId = dam->IDG.trimmed();
        damBirth = dam->DATUM;
        putMat(row, u"MAJKAIME"_s, dam->IME_GRLA);
        putMat(row, u"MAJKATETOVIR"_s, dam->TETOVIR_GR);
        if (!dam->HB.trimmed().isEmpty()) {
            putMat(row, u"MAJKAHB"_s, dam->HB);
            putMat(row, u"MAJKADEO"_s, dam->DEOGME);
        } else if (!dam->RB.trimmed().isEmpty()) {
            putMat(row, u"MAJKAHB"_s, u"RB:"_s + dam->RB.trimmed());
            putMat(row, u"MAJKADEO"_s, dam->DEOGME);
        }
        // Here the numbered register entry wins and REGISTAR2 is the fallback, the reverse of
        // registerText, and the year follows the number. Book A, number 42 and year 2015 give "A
        // 42/2015".
        damRegister = dam->REGBR != 0 ? dam->KNJIGA.trimmed() + positions(dam->REGBR, 5) + u'/' + digits(dam->GODREG, 4)
                                      : dam->REGISTAR2.trimmed();
        putMat(row, u"MAJKAOKVIR"_s, dam->OKVIR);
        putMat(row, u"MAJKAFORMA"_s, dam->FORMA);
        putMat(row, u"MAJKAMUSKULOZ"_s, dam->MUSKULOZ);
        putMat(row, u"MAJKAVIME"_s, dam->VIME);
        putMat(row, u"MAJKAKLASA"_s, dam->KLASA);
        damSire = dam->OTAC.trimmed();
        const QString hisDam = dam->IDM.trimmed();
        // When the dam's own dam is named by a usable ID, putDamsDam takes her particulars from
        // her record. Otherwise they come from what the dam's row keeps of her, and putDamsDam
        // overwrites them if IDM2 leads to a record after all.
        if (!hisDam.isEmpty() && hisDam.compare(u"EXP"_s, Qt::CaseInsensitive) != 0) {
            damDamId = hisDam;
        } else {
            damDamId = dam->IDM2.trimmed();
            putMat(row, u"MMTETOVIR"_s, dam->TM);
            QString hb = dam->HBMAJKE.trimmed();
            if (hb.isEmpty() && !dam->RBMAJKE.trimmed().isEmpty())
                hb = u"RB:"_s + dam->RBMAJKE.trimmed();
            putMat(row, u"MMHB"_s, hb);
            putMat(row, u"MMDEO"_s, dam->MDEOGME);
        }
    }
    putMat(row, u"MAJKAID"_s, damId);
    return DamLine{damId, damDamId, damSire, damBirth, damRegister};
}

// The dam's lactations, her birth and register taken from them where her row had none.
RememberedParents putDamLactations(report::Row &row, data::Session &session, DamLine &line, data::Result *failed)
{
    QString rememberedDam;
    QString rememberedSire;
    const QList<ZLaktac> damRows = line.damId.isEmpty() ? QList<ZLaktac>() : lactationsOf(session, line.damId, failed);
    for (int k = 1; k <= 9; ++k) {
        const ZLaktac *z = lactation(damRows, k);
        if (!z)
            continue;
        putAncestorLactation(row, *z, k, {"ML%1", "MDAN%1", "MML%1", "MMM%1", "MMMP%1", "MPR%1", "MPR%1P"});
        // Overwritten in each round, so the highest numbered lactation found decides, even where
        // its texts are blank. Birth and register below work the other way round: the first
        // lactation that holds a value fills the gap and later ones leave it alone.
        rememberedDam = z->IDM.trimmed();
        rememberedSire = z->OTAC.trimmed();
        if (line.damBirth == 0)
            line.damBirth = z->DATUM_R;
        if (line.damRegister.isEmpty())
            line.damRegister = z->IME_GRLA.trimmed();
    }
    return RememberedParents{rememberedDam, rememberedSire};
}

// The dam's dam, her lactations, and the dam's sire.
void putDamsDam(report::Row &row, data::Session &session, const GRLA &cow, DamLine &line,
                const RememberedParents &remembered, data::Result *failed)
{
    // The order of trust is the dam's own row, then her last lactation, then the ID kept with the
    // cow herself.
    if (line.damDamId.isEmpty())
        line.damDamId = !remembered.dam.isEmpty() ? remembered.dam : cow.MM_ID.trimmed();
    qint32 damDamBirth = 0;
    if (const std::optional<GRLA> dd = animalById(session, line.damDamId, failed)) {
        putMat(row, u"MMIME"_s, dd->IME_GRLA);
        putMat(row, u"MMTETOVIR"_s, dd->TETOVIR_GR);
        // The last branch writes the blank herd book number on purpose of order: putDam may
        // already have set MMHB from the dam's row, and the record found here has to replace it.
        if (!dd->HB.trimmed().isEmpty())
            putMat(row, u"MMHB"_s, dd->HB);
        else if (!dd->RB.trimmed().isEmpty())
            putMat(row, u"MMHB"_s, u"RB:"_s + dd->RB.trimmed());
        else
            putMat(row, u"MMHB"_s, dd->HB);
        putMat(row, u"MMDEO"_s, dd->DEOGME);
        line.damDamId = dd->IDG.trimmed();
        damDamBirth = dd->DATUM;
    }
    putMat(row, u"MMID"_s, line.damDamId);
    putMat(row, u"MMDATUM"_s, damDamBirth);
    if (line.damSire.isEmpty())
        line.damSire = remembered.sire;
    putMat(row, u"MOIME"_s, line.damSire);
    const QList<ZLaktac> damDamRows = line.damDamId.isEmpty() ? QList<ZLaktac>() : lactationsOf(session, line.damDamId, failed);
    // One slot fewer than for the dam, as the fronts have eight rows for the dam's dam and nine
    // for the dam.
    for (int k = 1; k <= 8; ++k) {
        const ZLaktac *z = lactation(damDamRows, k);
        if (!z)
            continue;
        putAncestorLactation(row, *z, k,
                             {"MMLG%1", "MMDG%1", "MMMLG%1", "MMMMG%1", "MMMMG%1P", "MMP%1", "MMP%1P"});
    }
}

// The cow's calvings, the first nine by slot, and the calves counted by sex.
CalvingSums putCalvings(report::Row &row, data::Session &session, const GRLA &cow, data::Result *failed)
{
    CalvingSums sums;
    qint32 previous = 0;
    const QList<Promene> cycles = readRecords<Promene>(
        session, u"SELECT * FROM {Promene} WHERE IDG = :id ORDER BY DATUM_T"_s, {{u"id"_s, cow.IDG}}, failed);
    for (const Promene &p : cycles) {
        // A cycle without a calving date is not a calving and must not use up a slot.
        if (p.DATUM_T == 0)
            continue;
        const int k = ++sums.calvings;
        if (k <= 9) {
            putMat(row, slotName("DO%1", k), p.DAT_OS);
            putMat(row, slotName("DT%1", k), p.DATUM_T);
            putMat(row, slotName("OS%1", k), p.RBR_OS);
            putMat(row, slotName("PAR%1", k), p.PARITET);
            putMat(row, slotName("SP%1", k), 0);
            // Days since the calving before, 0 for the first as it has none. Calvings on days
            // 80000 and 80390 give 390 in the second slot; this relies on the query's order by
            // calving date.
            putMat(row, slotName("MT%1", k), k == 1 ? 0 : p.DATUM_T - previous);
            putMat(row, slotName("POL%1", k), p.POL);
            putMat(row, slotName("TTT%1", k), p.TTT);
            putMat(row, slotName("OT%1", k), p.OT);
            // Two different values share the name OTT: the one with the MAT: prefix holds TOK, the
            // plain one below holds the field OTT. The forms print both.
            putMat(row, slotName("OTT%1", k), p.TOK);
            row.set(slotName("OTT%1", k), p.OTT);
            putMat(row, slotName("REG%1", k), registerText(p.REGISTAR2, p.KNJIGA, p.GODREG, p.REGBR, RegisterZeros::Printed));
            putMat(row, slotName("TID%1", k), (p.TBRT.trimmed() + u'/' + p.ID_TELETA.trimmed()).trimmed());
            putMat(row, slotName("BIK%1", k), p.BIK_OS);
            putMat(row, slotName("IMEBIK%1", k), bullName(session, p.BIK_OS, failed));
            row.set(slotName("STAT%1", k), p.STATUS_T.trimmed() == u"M"_s ? u"Mrtvo"_s : QString());
            previous = p.DATUM_T;
            sums.lastCalving = p.DATUM_T;
        }
        // Counted outside the slot limit. Three calvings with status and sex Ž/M, Ž/Ž and M/M give
        // three calvings but two calves, one for fattening and one for breeding; a calf whose sex
        // is blank counts as breeding.
        if (p.STATUS_T.trimmed() == u"Ž"_s) {
            ++sums.calves;
            if (p.POL.trimmed() == u"M"_s)
                ++sums.fattening;
            else
                ++sums.breeding;
        }
    }
    return sums;
}

// The open cycle after the last calving: the last insemination whose
// finding is not negative.
void putOpenCycle(report::Row &row, data::Session &session, const GRLA &cow, const CalvingSums &calving,
                  data::Result *failed)
{
    // The open cycle takes the slot after the last calving, so with nine calvings there is none
    // left for it.
    if (calving.calvings < 9) {
        const int slot = calving.calvings + 1;
        const QList<Osemen> inseminations = readRecords<Osemen>(
            session, u"SELECT * FROM {Osemen} WHERE IDG = :id ORDER BY DATUM_O"_s, {{u"id"_s, cow.IDG}}, failed);
        for (const Osemen &o : inseminations) {
            // An insemination on the calving day itself still passes. A cow that never calved has
            // no lower limit, and all her inseminations are considered.
            if (calving.calvings > 0 && o.DATUM_O < calving.lastCalving)
                continue;
            const QString finding = o.NALAZ.trimmed();
            if (finding.startsWith(u'-') || finding.left(3).toUpper() == u"NEG"_s)
                continue;
            // Each match overwrites the one before, and the query's date order makes the latest
            // win. After a calving on day 80000, inseminations on 79700, on 80060 with NEG and on
            // 80081 with no finding leave 80081 in the slot.
            putMat(row, slotName("DO%1", slot), o.DATUM_O);
            putMat(row, slotName("OS%1", slot), slot);
            putMat(row, slotName("BIK%1", slot), o.BIK_OS);
        }
    }
}

// The lifetime block of a culled cow; an animal still in the herd prints it empty.
void putLifetime(report::Row &row, const GRLA &cow, CertificateFamily family, LactationSums lactation,
                 const CalvingSums &calving)
{
    if (cow.DATIM_IZLUCENJA != 0) {
        if (family == CertificateFamily::Other) {
            // The sums came in by value, so replacing them here does not reach the caller. Protein
            // has no stored total and goes to 0; the other breeds' back has no field for it.
            lactation.lactations = cow.UKLAKT;
            lactation.milk = cow.UKMLEKA;
            lactation.fat = cow.UKMM;
            lactation.protein = 0;
        }
        // Age at culling in days, split into years of 365 and months of 31. For 1000 days that is
        // 2 years, and the remaining 270 days make 8 months; the remainder is at most 364, so the
        // months never pass 11.
        const qint32 d = cow.DATIM_IZLUCENJA - cow.DATUM;
        row.set(u"UKLAKT"_s, lactation.lactations);
        row.set(u"UKMLEKA"_s, lactation.milk);
        row.set(u"UKMM"_s, lactation.fat);
        row.set(u"UKPROT"_s, lactation.protein);
        row.set(u"UKTELENJA"_s, calving.calvings);
        row.set(u"UKTELADI"_s, calving.calves);
        row.set(u"UKPRIPLOD"_s, calving.breeding);
        row.set(u"UKTOV"_s, calving.fattening);
        row.set(u"GODSTAR"_s, d / 365);
        row.set(u"MESSTAR"_s, (d % 365) / 31);
        row.set(u"NAPOMENA"_s, u"Datum izlučenja:"_s + report::formatValue(cow.DATIM_IZLUCENJA, u"@d5"_s) + u" - "_s
                                    + cow.NACINIZLUCENJA.trimmed());
    } else {
        for (const char *name : {"UKLAKT", "UKMLEKA", "UKMM", "UKPROT", "UKTELENJA", "UKTELADI", "UKPRIPLOD", "UKTOV",
                                 "GODSTAR", "MESSTAR"})
            row.set(QString::fromLatin1(name), 0);
        row.set(u"NAPOMENA"_s, QString());
    }
}

} // namespace

QString registerText(const QString &registar2, const QString &book, int year, qint32 number, RegisterZeros zeros)
{
    if (!registar2.trimmed().isEmpty())
        return registar2.trimmed();
    const bool blank = zeros == RegisterZeros::Blank;
    // Book A, year 2019 and number 42 give "A 2019    42". A year or number of 0 prints as 0000
    // and as a 0 in five positions, or as equally many spaces when zeros are to stay blank, so the
    // text keeps its width.
    return book.trimmed() + u' ' + (year != 0 || !blank ? digits(year, 4) : QStringLiteral("    ")) + u' '
           + (number != 0 || !blank ? positions(number, 5) : QStringLiteral("     "));
}

QString unreadCertificateText(const GRLA &cow, const data::Result &failed)
{
    return common::unreadRunRowText(cow.IDG, u"o njegovom poreklu, laktacijama i telenjima"_s, failed);
}

CertificateContext certificateContext()
{
    const ui::AppState &state = ui::AppState::instance();
    CertificateContext c;
    // Only the first two letters count, in either case, so "ne" switches the scores off while an
    // empty setting leaves them on.
    c.showScores = state.setting(QStringLiteral("IspisOcena")).trimmed().left(2).toUpper() != QLatin1String("NE");
    c.organisationName = state.setting(QStringLiteral("NAZIVFIRME")).trimmed();
    return c;
}

report::Row assembleCertificate(data::Session &session, const GRLA &cow, CertificateFamily family,
                                const CertificateContext &context, data::Result *failed)
{
    // Every read below keeps its first failure here: a certificate whose dam,
    // lactations or calvings were not read is not to pass for a whole one.
    data::Result read;
    report::Row row;
    putRecordFields(row, cow, u"GRL"_s);
    putRelatedRecords(row, session, cow, &read);

    // Identity and register texts.
    putMat(row, u"IDG"_s, cow.IDG);
    putMat(row, u"MATBR"_s, cow.MATBR);
    putMat(row, u"REGBR"_s, registerText(cow.REGISTAR2, cow.KNJIGA, cow.GODREG, cow.REGBR));
    // The text number wins when there is one; otherwise the numeric one is padded to six digits.
    row.set(u"MBR"_s, !cow.MATBR2.trimmed().isEmpty() ? cow.MATBR2.trimmed() : digits(cow.MATBR, 6));
    row.set(u"GRLORB"_s, cow.RB.trimmed().isEmpty() ? QString() : u"RB:"_s + cow.RB.trimmed());

    const LactationSums lactations = putOwnLactations(row, session, cow, &read);

    // Sire.
    putMat(row, u"OTACHB"_s, cow.OTAC);
    putMat(row, u"OTACIME"_s, cow.OTAC);

    // `dam` is changed by the next two calls. Her birth and register may be written to the row
    // only after putDamLactations has filled their gaps, and putDamsDam needs the parents which
    // that call returns.
    DamLine dam = putDam(row, session, cow, &read);
    const RememberedParents remembered = putDamLactations(row, session, dam, &read);
    row.set(u"MAJDATUM"_s, dam.damBirth);
    row.set(u"REGMAJ"_s, dam.damRegister);
    putDamsDam(row, session, cow, dam, remembered, &read);

    const CalvingSums calvings = putCalvings(row, session, cow, &read);
    putOpenCycle(row, session, cow, calvings, &read);
    putLifetime(row, cow, family, lactations, calvings);

    // The cow's own scores, as the setting allows.
    row.set(u"OKVIR"_s, context.showScores ? cow.OKVIR : 0.0);
    // Switched off scores are written as 0 rather than left out, so the names exist in the row
    // either way.
    row.set(u"FORMA"_s, context.showScores ? cow.FORMA : 0.0);
    row.set(u"MUSKULOZ"_s, context.showScores ? cow.MUSKULOZ : 0.0);
    row.set(u"VIME"_s, context.showScores ? cow.VIME : 0.0);
    row.set(u"DATUMOCENE"_s, context.showScores ? cow.DATUMOCENE : 0);
    row.set(u"NAZIVFIRME"_s, context.organisationName);
    // Assigned on success too, so whatever the caller's result held before is replaced.
    if (failed)
        *failed = read;
    return row;
}

} // namespace krave
