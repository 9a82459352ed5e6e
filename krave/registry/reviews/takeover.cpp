#include "takeover.h"

#include "sqlhelpers.h"
#include "transfercode.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/YYGRLA.h"
#include "krave_dict/tables/YYOSEM.h"
#include "krave_dict/tables/YYPROMENE.h"
#include "krave_dict/tables/YYZL.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace krave::reviews {

using Internal::run;

namespace {

struct Owner
{
    QString code, place;
    qint16 office = 0;
};

// The rows of a transfer table under the code, in declaration order without
// the code (the local table's layout).
data::Result transferRows(data::Session &s, const data::TableDef &table, int kodField, const QString &code,
                          std::vector<QVariantList> *rows)
{
    data::TableAccess &a = s.access(table);
    if (data::Result r = a.open(); !r)
        return r;
    data::Result r = a.selectRows({kodField}, {code}, rows);
    for (QVariantList &row : *rows)
        row.removeAt(kodField);
    a.close();
    return r;
}

int fieldIndex(const data::TableDef &table, const char *name)
{
    for (int i = 0; i < table.fieldCount; ++i)
        if (qstrcmp(table.fields[i].name, name) == 0)
            return i;
    return -1;
}

} // namespace

QString takeOverMessage(const TakeOverResult &result)
{
    return QStringLiteral("Preuzeto je %1 grla.  Postoje u bazi od pre %2 !").arg(result.takenOver).arg(result.alreadyPresent);
}

QString importedRegisterReference(const QString &book, qint32 number, int year)
{
    const QString b = book.trimmed();
    if (b.isEmpty())
        return {};
    return b + QLatin1Char('-') + QString::number(number).leftJustified(5, QLatin1Char(' '), true) + QLatin1Char('/')
           + QString::number(year).rightJustified(4, QLatin1Char(' '), true);
}

namespace {

TakeOverResult takeOver(data::Session &s, const TakeOverRequest &request)
{
    TakeOverResult out;
    const QString code = request.transferCode.trimmed();
    if (code.size() != 9 || issuingOrganisation(code) < 0) {
        out.result = data::Error(data::RecordNotFound, QStringLiteral("The transfer code %1 is not valid.").arg(code));
        return out;
    }

    // The new owner, his place and its regional organisation.
    Owner owner;
    {
        data::TableAccess &owners = s.access<VLASNICI>();
        data::TableAccess &places = s.access<MESTA>();
        if (out.result = owners.open(); !out.result)
            return out;
        if (out.result = places.open(); !out.result)
            return out;
        VLASNICI &v = s.record<VLASNICI>();
        v.SH_VLASNIKA = request.owner.trimmed();
        out.result = owners.fetch(VLASNICI::Key::Po_ShVlasnika);
        if (out.result) {
            owner = {v.SH_VLASNIKA, v.SH_MESTA, 0};
            MESTA &m = s.record<MESTA>();
            m.SH_MESTA = v.SH_MESTA;
            if (places.fetch(MESTA::Key::PO_SIFRI))
                owner.office = m.SH_SLUZBE;
        }
        owners.close();
        places.close();
        if (!out.result)
            return out;
    }

    std::vector<QVariantList> animals;
    const data::TableDef &yyg = YYGRLA::def();
    if (out.result = transferRows(s, yyg, YYGRLA::Field::KOD, code, &animals); !out.result)
        return out;
    out.underCode = int(animals.size());
    if (request.progress)
        request.progress(out.underCode, 0);

    const int own = request.organisation;
    const bool ownerMove = own != 1 && issuingOrganisation(code) == own;
    const int yygId = fieldIndex(yyg, "IDG");

    // Every question before the transaction: no lock is held while the user
    // thinks. An animal added meanwhile by another workstation is kept as it
    // is (as if answered "Ne"); one deleted meanwhile is inserted.
    QSet<QString> replaced;
    if (!ownerMove && request.replaceExisting) {
        data::TableAccess &grla = s.access<GRLA>();
        if (out.result = grla.open(); !out.result)
            return out;
        GRLA &g = s.record<GRLA>();
        for (const QVariantList &row : animals) {
            const QString id = row.value(yygId).toString();
            g.IDG = id;
            if (grla.fetch(GRLA::Key::Po_IDG) && request.replaceExisting(id))
                replaced.insert(id.trimmed().toUpper());
        }
        grla.close();
    }

    data::Transaction tx(s);
    if (!tx.started()) {
        out.result = tx.started();
        return out;
    }

    if (ownerMove) {
        // The animals are in this register already: only their owner changes,
        // and their events get the owner and his place.
        out.ownerMove = true;
        int moved = 0;
        out.result = run(s, QStringLiteral("UPDATE {GRLA} SET SH_VLASNIKA = :owner WHERE IDG IN"
                                           " (SELECT y.IDG FROM {YYGRLA} y WHERE y.KOD = :kod)"),
                         {{QStringLiteral("owner"), owner.code}, {QStringLiteral("kod"), code}}, &moved);
        if (!out.result)
            return out;
        out.result = run(s, QStringLiteral(
            "UPDATE {Promene} SET SH_VLASNIKA = :owner, SH_MESTA = :place WHERE IDG IN"
            " (SELECT g.IDG FROM {GRLA} g JOIN {YYGRLA} y ON y.IDG = g.IDG WHERE y.KOD = :kod)"),
            {{QStringLiteral("owner"), owner.code}, {QStringLiteral("place"), owner.place}, {QStringLiteral("kod"), code}});
        if (!out.result)
            return out;
        if (out.result = tx.commit(); out.result)
            out.takenOver = moved;
        return out;
    }

    QSet<QString> handed;
    for (const QVariantList &a : animals)
        handed.insert(a.value(yygId).toString().trimmed().toUpper());

    data::TableAccess &events = s.access<Promene>();
    data::TableAccess &grla = s.access<GRLA>();
    data::TableAccess &insem = s.access<Osemen>();
    data::TableAccess &lact = s.access<ZLaktac>();
    for (data::TableAccess *a : {&events, &grla, &insem, &lact}) {
        if (out.result = a->open(); !out.result)
            return out;
    }
    struct Closer {
        std::initializer_list<data::TableAccess *> tables;
        ~Closer() { for (data::TableAccess *a : tables) a->close(); }
    } closer{{&events, &grla, &insem, &lact}};

    // Events: the earlier import of this code goes, then every event of the
    // handed-over animals comes in under "IN" + code + its row identifier.
    const QString prefix = QStringLiteral("IN") + code;
    if (!animals.empty()) {
        const data::Dialect &dialect = s.dialect();
        if (out.result = run(s, QStringLiteral("DELETE FROM {Promene} WHERE %1 LIKE %2")
                                    .arg(dialect.fold(QStringLiteral("RECID")), dialect.fold(QStringLiteral(":p"))),
                             {{QStringLiteral("p"), prefix + QLatin1Char('%')}});
            !out.result)
            return out;
    }
    {
        std::vector<QVariantList> rows;
        if (out.result = transferRows(s, YYPROMENE::def(), YYPROMENE::Field::KOD, code, &rows); !out.result)
            return out;
        Promene &p = s.record<Promene>();
        for (const QVariantList &row : rows) {
            events.loadRow(row);
            if (!handed.contains(p.IDG.trimmed().toUpper()))
                continue;
            const QString book = p.KNJIGA;
            p.REGISTAR2 = importedRegisterReference(book, p.REGBR, p.GODREG);
            p.REGBR = 0;
            p.SH_VLASNIKA = owner.code;
            p.SH_MESTA = owner.place;
            p.KNJIGA.clear();
            p.PREKNJIGA.clear();
            p.RECID = prefix + p.RECID;
            if (out.result = events.insert(); !out.result)
                return out;
            ++out.events;
        }
    }

    std::vector<QVariantList> insRows, lactRows;
    if (out.result = transferRows(s, YYOSEM::def(), YYOSEM::Field::KOD, code, &insRows); !out.result)
        return out;
    if (out.result = transferRows(s, YYZL::def(), YYZL::Field::KOD, code, &lactRows); !out.result)
        return out;

    GRLA &g = s.record<GRLA>();
    for (const QVariantList &row : animals) {
        const QString id = row.value(yygId).toString();
        g.IDG = id;
        const bool exists = bool(grla.fetch(GRLA::Key::Po_IDG));
        const bool replace = exists && replaced.contains(id.trimmed().toUpper());
        if (exists)
            ++out.alreadyPresent;
        if (!exists || replace) {
            const QVariantList image = exists ? grla.currentRow() : QVariantList();
            grla.loadRow(row);
            g.SH_VLASNIKA = owner.code;
            g.SH_MESTA = owner.place;
            g.SH_SLUZBE = owner.office;
            g.HID = request.holding.trimmed();
            if (g.IDM2.trimmed().isEmpty())
                g.IDM2 = g.IDM;
            g.IDM.clear();
            // Animals that left their organisation by sale or the end of
            // control come back to life here; others stay culled.
            if (g.STATUS == QStringLiteral("I")
                && (g.NACINIZLUCENJA == QStringLiteral("Prekid kontrole") || g.NACINIZLUCENJA.startsWith(QStringLiteral("Prodaja")))) {
                g.STATUS = QStringLiteral("Ž");
                g.DATIM_IZLUCENJA = 0;
                g.SIFRA_RIZL = 0;
            }
            if (exists) {
                const GRLA wanted = g;
                grla.loadRow(image);
                g = wanted;
                out.result = grla.update();
            } else {
                out.result = grla.insert();
            }
            if (!out.result)
                return out;
        }
        // Written, or kept on "Ne": either way the animal is taken over and
        // gets the inseminations and lactations it lacks.
        ++out.takenOver;
        if (request.progress)
            request.progress(out.underCode, out.takenOver);

        // The inseminations and lactations the animal lacks.
        Osemen &o = s.record<Osemen>();
        for (const QVariantList &r : insRows) {
            insem.loadRow(r);
            if (o.IDG.compare(id, Qt::CaseInsensitive) != 0)
                continue;
            const Osemen wanted = o;
            if (insem.fetch(Osemen::Key::Po_IDG))
                continue;
            o = wanted;
            if (out.result = insem.insert(); !out.result)
                return out;
            ++out.inseminations;
        }
        ZLaktac &z = s.record<ZLaktac>();
        for (const QVariantList &r : lactRows) {
            lact.loadRow(r);
            if (z.IDG.compare(id, Qt::CaseInsensitive) != 0)
                continue;
            ZLaktac wanted = z;
            if (lact.fetch(ZLaktac::Key::Po_IDG))
                continue;
            wanted.SH_VLASNIKA = owner.code;
            wanted.SH_MESTA = owner.place;
            z = wanted;
            if (out.result = lact.insert(); !out.result)
                return out;
            ++out.lactations;
        }
    }
    out.result = tx.commit();
    return out;
}

} // namespace

TakeOverResult takeOverAnimals(data::Session &session, const TakeOverRequest &request)
{
    TakeOverResult out = takeOver(session, request);
    if (!out.result)   // rolled back: nothing was taken over
        out.takenOver = out.alreadyPresent = out.events = out.inseminations = out.lactations = 0;
    return out;
}

} // namespace krave::reviews
