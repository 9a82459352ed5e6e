#include "certificateassembly.h"

#include "families/cattle/sheetrows.h"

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

#include <optional>

namespace krave {

using namespace Qt::StringLiterals;

namespace {

using common::cattle::readRecords;
using common::cattle::putRecordFields;

template<class Record>
std::optional<Record> certificateRow(data::Session &session, const QString &sql, const QVariantMap &values)
{
    QList<Record> rows = readRecords<Record>(session, sql, values);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QString digits(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString positions(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char(' '));
}

std::optional<GRLA> animalById(data::Session &session, const QString &id)
{
    if (id.trimmed().isEmpty())
        return std::nullopt;
    return certificateRow<GRLA>(session, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG = :id"), {{u"id"_s, id}});
}

QList<ZLaktac> lactationsOf(data::Session &session, const QString &id)
{
    return readRecords<ZLaktac>(session, QStringLiteral("SELECT * FROM {ZLaktac} WHERE IDG = :id ORDER BY RBR"),
                                    {{u"id"_s, id}});
}

const ZLaktac *lactation(const QList<ZLaktac> &rows, int number)
{
    for (const ZLaktac &z : rows)
        if (z.RBR == number)
            return &z;
    return nullptr;
}

QString bullName(data::Session &session, const QString &herdBook)
{
    if (herdBook.trimmed().isEmpty())
        return QString();
    const std::optional<BIKOVI> bull = certificateRow<BIKOVI>(
        session, QStringLiteral("SELECT * FROM {BIKOVI} WHERE HB = :hb"), {{u"hb"_s, herdBook}});
    return bull ? bull->IME_BIKA.trimmed() : QString();
}

} // namespace

QString registerText(const QString &registar2, const QString &book, int year, qint32 number)
{
    if (!registar2.trimmed().isEmpty())
        return registar2.trimmed();
    return book.trimmed() + u' ' + (year != 0 ? digits(year, 4) : QStringLiteral("    ")) + u' '
           + (number != 0 ? positions(number, 5) : QStringLiteral("     "));
}

CertificateContext certificateContext()
{
    const ui::AppState &state = ui::AppState::instance();
    CertificateContext c;
    c.showScores = state.setting(QStringLiteral("IspisOcena")).trimmed().left(2).toUpper() != QLatin1String("NE");
    c.organisationName = state.setting(QStringLiteral("NAZIVFIRME")).trimmed();
    return c;
}

report::Row assembleCertificate(data::Session &session, const GRLA &cow, CertificateFamily family,
                                const CertificateContext &context)
{
    report::Row row;
    auto mat = [&row](const QString &name, const QVariant &value) { row.set(u"MAT:"_s + name, value); };
    auto n = [](const char *name, int k) { return QString::fromLatin1(name).arg(k); };
    putRecordFields(row, cow, u"GRL"_s);

    // Owner, place and culling reason as printed.
    if (auto owner = certificateRow<VLASNICI>(session, u"SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :o"_s,
                                              {{u"o"_s, cow.SH_VLASNIKA}})) {
        putRecordFields(row, *owner, u"VLA"_s);
        if (auto place = certificateRow<MESTA>(session, u"SELECT * FROM {MESTA} WHERE SH_MESTA = :m"_s,
                                               {{u"m"_s, owner->SH_MESTA}}))
            putRecordFields(row, *place, u"MES"_s);
    }
    if (auto reason = certificateRow<RIZL>(session, u"SELECT * FROM {RIZL} WHERE SIFRA = :s"_s,
                                           {{u"s"_s, int(cow.SIFRA_RIZL)}}))
        putRecordFields(row, *reason, u"RIZ"_s);
    if (auto sire = certificateRow<BIKOVI>(session, u"SELECT * FROM {BIKOVI} WHERE HB = :hb"_s, {{u"hb"_s, cow.OTAC}}))
        putRecordFields(row, *sire, u"BIK"_s);

    // Identity and register texts.
    mat(u"IDG"_s, cow.IDG);
    mat(u"MATBR"_s, cow.MATBR);
    mat(u"REGBR"_s, registerText(cow.REGISTAR2, cow.KNJIGA, cow.GODREG, cow.REGBR));
    row.set(u"MBR"_s, !cow.MATBR2.trimmed().isEmpty() ? cow.MATBR2.trimmed() : digits(cow.MATBR, 6));
    row.set(u"GRLORB"_s, cow.RB.trimmed().isEmpty() ? QString() : u"RB:"_s + cow.RB.trimmed());

    // The cow's lactations and the sums of the lifetime block.
    int lactations = 0;
    quint32 milk = 0, fat = 0, protein = 0;
    const QList<ZLaktac> own = lactationsOf(session, cow.IDG);
    for (int k = 1; k <= 9; ++k) {
        const ZLaktac *z = lactation(own, k);
        mat(n("LG%1", k), z ? k : 0);
        if (!z)
            continue;
        mat(n("DG%1", k), z->BRDANA);
        mat(n("MLG%1", k), z->LIT);
        mat(n("MMG%1", k), z->KGMM);
        mat(n("MMG%1P", k), z->MM);
        if (k <= 5) {
            mat(n("MLG%1_305", k), z->LIT_S);
            mat(n("MMG%1_305", k), z->KGMM_S);
            mat(n("MMG%1P_305", k), z->MM_S);
            mat(n("PRG%1", k), z->KGPRO);
            mat(n("PRG%1P", k), z->PRO_PROC);
            mat(n("PRG%1_305", k), z->KGPRO_S);
            mat(n("PRG%1P_305", k), z->PRO_PROC_S);
        }
        ++lactations;
        milk += z->LIT;
        fat += z->KGMM;
        protein += z->KGPRO;
    }

    // Sire.
    mat(u"OTACHB"_s, cow.OTAC);
    mat(u"OTACIME"_s, cow.OTAC);

    // Dam.
    QString damDamId;
    QString damSire;
    qint32 damBirth = 0;
    QString damRegister;
    const bool exported = cow.IDM.trimmed().compare(u"EXP"_s, Qt::CaseInsensitive) == 0;
    const std::optional<GRLA> dam = exported ? std::nullopt : animalById(session, cow.IDM);
    QString damId;
    if (!dam) {
        damId = cow.IDM2.trimmed();
        mat(u"MAJKATETOVIR"_s, cow.TM);
        QString hb = cow.HBMAJKE.trimmed();
        if (hb.isEmpty() && !cow.RBMAJKE.trimmed().isEmpty())
            hb = u"RB:"_s + cow.RBMAJKE.trimmed();
        mat(u"MAJKAHB"_s, hb);
        mat(u"MAJKADEO"_s, cow.MDEOGME);
    } else {
        putRecordFields(row, *dam, u"MAJ"_s);
        damId = dam->IDG.trimmed();
        damBirth = dam->DATUM;
        mat(u"MAJKAIME"_s, dam->IME_GRLA);
        mat(u"MAJKATETOVIR"_s, dam->TETOVIR_GR);
        if (!dam->HB.trimmed().isEmpty()) {
            mat(u"MAJKAHB"_s, dam->HB);
            mat(u"MAJKADEO"_s, dam->DEOGME);
        } else if (!dam->RB.trimmed().isEmpty()) {
            mat(u"MAJKAHB"_s, u"RB:"_s + dam->RB.trimmed());
            mat(u"MAJKADEO"_s, dam->DEOGME);
        }
        damRegister = dam->REGBR != 0 ? dam->KNJIGA.trimmed() + positions(dam->REGBR, 5) + u'/' + digits(dam->GODREG, 4)
                                      : dam->REGISTAR2.trimmed();
        mat(u"MAJKAOKVIR"_s, dam->OKVIR);
        mat(u"MAJKAFORMA"_s, dam->FORMA);
        mat(u"MAJKAMUSKULOZ"_s, dam->MUSKULOZ);
        mat(u"MAJKAVIME"_s, dam->VIME);
        mat(u"MAJKAKLASA"_s, dam->KLASA);
        damSire = dam->OTAC.trimmed();
        const QString hisDam = dam->IDM.trimmed();
        if (!hisDam.isEmpty() && hisDam.compare(u"EXP"_s, Qt::CaseInsensitive) != 0) {
            damDamId = hisDam;
        } else {
            damDamId = dam->IDM2.trimmed();
            mat(u"MMTETOVIR"_s, dam->TM);
            QString hb = dam->HBMAJKE.trimmed();
            if (hb.isEmpty() && !dam->RBMAJKE.trimmed().isEmpty())
                hb = u"RB:"_s + dam->RBMAJKE.trimmed();
            mat(u"MMHB"_s, hb);
            mat(u"MMDEO"_s, dam->MDEOGME);
        }
    }
    mat(u"MAJKAID"_s, damId);

    // The dam's lactations; the last one found names her dam and sire when
    // her own row does not.
    QString rememberedDam;
    QString rememberedSire;
    const QList<ZLaktac> damRows = damId.isEmpty() ? QList<ZLaktac>() : lactationsOf(session, damId);
    for (int k = 1; k <= 9; ++k) {
        const ZLaktac *z = lactation(damRows, k);
        if (!z)
            continue;
        mat(n("ML%1", k), k);
        mat(n("MDAN%1", k), z->BRDANA);
        mat(n("MML%1", k), z->LIT);
        mat(n("MMM%1", k), z->KGMM);
        mat(n("MMMP%1", k), z->MM);
        mat(n("MPR%1", k), z->KGPRO);
        mat(n("MPR%1P", k), z->PRO_PROC);
        rememberedDam = z->IDM.trimmed();
        rememberedSire = z->OTAC.trimmed();
        if (damBirth == 0)
            damBirth = z->DATUM_R;
        if (damRegister.isEmpty())
            damRegister = z->IME_GRLA.trimmed();
    }
    row.set(u"MAJDATUM"_s, damBirth);
    row.set(u"REGMAJ"_s, damRegister);

    // The dam's dam.
    if (damDamId.isEmpty())
        damDamId = !rememberedDam.isEmpty() ? rememberedDam : cow.MM_ID.trimmed();
    qint32 damDamBirth = 0;
    if (const std::optional<GRLA> dd = animalById(session, damDamId)) {
        mat(u"MMIME"_s, dd->IME_GRLA);
        mat(u"MMTETOVIR"_s, dd->TETOVIR_GR);
        if (!dd->HB.trimmed().isEmpty())
            mat(u"MMHB"_s, dd->HB);
        else if (!dd->RB.trimmed().isEmpty())
            mat(u"MMHB"_s, u"RB:"_s + dd->RB.trimmed());
        else
            mat(u"MMHB"_s, dd->HB);
        mat(u"MMDEO"_s, dd->DEOGME);
        damDamId = dd->IDG.trimmed();
        damDamBirth = dd->DATUM;
    }
    mat(u"MMID"_s, damDamId);
    mat(u"MMDATUM"_s, damDamBirth);
    if (damSire.isEmpty())
        damSire = rememberedSire;
    mat(u"MOIME"_s, damSire);
    const QList<ZLaktac> damDamRows = damDamId.isEmpty() ? QList<ZLaktac>() : lactationsOf(session, damDamId);
    for (int k = 1; k <= 8; ++k) {
        const ZLaktac *z = lactation(damDamRows, k);
        if (!z)
            continue;
        mat(n("MMLG%1", k), k);
        mat(n("MMDG%1", k), z->BRDANA);
        mat(n("MMMLG%1", k), z->LIT);
        mat(n("MMMMG%1", k), z->KGMM);
        mat(n("MMMMG%1P", k), z->MM);
        mat(n("MMP%1", k), z->KGPRO);
        mat(n("MMP%1P", k), z->PRO_PROC);
    }

    // Calvings.
    int calvings = 0, calves = 0, breeding = 0, fattening = 0;
    qint32 lastCalving = 0;
    qint32 previous = 0;
    const QList<Promene> cycles = readRecords<Promene>(
        session, u"SELECT * FROM {Promene} WHERE IDG = :id ORDER BY DATUM_T"_s, {{u"id"_s, cow.IDG}});
    for (const Promene &p : cycles) {
        if (p.DATUM_T == 0)
            continue;
        const int k = ++calvings;
        if (k <= 9) {
            mat(n("DO%1", k), p.DAT_OS);
            mat(n("DT%1", k), p.DATUM_T);
            mat(n("OS%1", k), p.RBR_OS);
            mat(n("PAR%1", k), p.PARITET);
            mat(n("SP%1", k), 0);
            mat(n("MT%1", k), k == 1 ? 0 : p.DATUM_T - previous);
            mat(n("POL%1", k), p.POL);
            mat(n("TTT%1", k), p.TTT);
            mat(n("OT%1", k), p.OT);
            mat(n("OTT%1", k), p.TOK);
            row.set(n("OTT%1", k), p.OTT);
            mat(n("REG%1", k), registerText(p.REGISTAR2, p.KNJIGA, p.GODREG, p.REGBR));
            mat(n("TID%1", k), (p.TBRT.trimmed() + u'/' + p.ID_TELETA.trimmed()).trimmed());
            mat(n("BIK%1", k), p.BIK_OS);
            mat(n("IMEBIK%1", k), bullName(session, p.BIK_OS));
            row.set(n("STAT%1", k), p.STATUS_T.trimmed() == u"M"_s ? u"Mrtvo"_s : QString());
            previous = p.DATUM_T;
            lastCalving = p.DATUM_T;
        }
        if (p.STATUS_T.trimmed() == u"Ž"_s) {
            ++calves;
            if (p.POL.trimmed() == u"M"_s)
                ++fattening;
            else
                ++breeding;
        }
    }

    // The open cycle after the last calving: the last insemination whose
    // finding is not negative.
    if (calvings < 9) {
        const int slot = calvings + 1;
        const QList<Osemen> inseminations = readRecords<Osemen>(
            session, u"SELECT * FROM {Osemen} WHERE IDG = :id ORDER BY DATUM_O"_s, {{u"id"_s, cow.IDG}});
        for (const Osemen &o : inseminations) {
            if (calvings > 0 && o.DATUM_O < lastCalving)
                continue;
            const QString finding = o.NALAZ.trimmed();
            if (finding.startsWith(u'-') || finding.left(3).toUpper() == u"NEG"_s)
                continue;
            mat(n("DO%1", slot), o.DATUM_O);
            mat(n("OS%1", slot), slot);
            mat(n("BIK%1", slot), o.BIK_OS);
        }
    }

    // Culling and the lifetime block.
    if (cow.DATIM_IZLUCENJA != 0) {
        if (family == CertificateFamily::Other) {
            lactations = cow.UKLAKT;
            milk = cow.UKMLEKA;
            fat = cow.UKMM;
            protein = 0;
        }
        const qint32 d = cow.DATIM_IZLUCENJA - cow.DATUM;
        row.set(u"UKLAKT"_s, lactations);
        row.set(u"UKMLEKA"_s, milk);
        row.set(u"UKMM"_s, fat);
        row.set(u"UKPROT"_s, protein);
        row.set(u"UKTELENJA"_s, calvings);
        row.set(u"UKTELADI"_s, calves);
        row.set(u"UKPRIPLOD"_s, breeding);
        row.set(u"UKTOV"_s, fattening);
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

    // The cow's own scores, as the setting allows.
    row.set(u"OKVIR"_s, context.showScores ? cow.OKVIR : 0.0);
    row.set(u"FORMA"_s, context.showScores ? cow.FORMA : 0.0);
    row.set(u"MUSKULOZ"_s, context.showScores ? cow.MUSKULOZ : 0.0);
    row.set(u"VIME"_s, context.showScores ? cow.VIME : 0.0);
    row.set(u"DATUMOCENE"_s, context.showScores ? cow.DATUMOCENE : 0);
    row.set(u"NAZIVFIRME"_s, context.organisationName);
    return row;
}

} // namespace krave
