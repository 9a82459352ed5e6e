/*
 * Fills the mating table from the litters: each litter whose sow has no mating on the litter's
 * mating date yields a row, at most one per sow and date. One query picks the litters, the rows
 * are built in memory, and only then are they inserted, all inside a single transaction. The
 * outcome carries the first error or the number added. The registered procedure runs this in a
 * process window and hands it the progress.
 */
#include "littermatings.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/frame/samekey.h"

#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace svinje {

// `created` is raised before it is compared with `failAt`, so the default 0 never matches and
// nothing is failed on purpose.
LitterMatingsOutcome createMatingsFromLitters(data::Session &session, int failAt, ui::ProcessRun *progress)
{
    LitterMatingsOutcome out;
    data::TableAccess &matings = session.access<PRIPUST>();
    // The tables are opened before the transaction starts; the first that fails ends the run with
    // its error and a count of 0.
    for (data::TableAccess *t : {&session.access<SPRAS>(), &matings, &session.access<SVINJE>()})
        if (data::Result r = t->open(); !r) {
            out.result = r;
            return out;
        }
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        // The litters by farrowing date: the first litter of a sow's mating date makes it.
        // A mating is there as the matings' key finds it, and the sire as the
        // register's does: letter case and trailing blanks aside.
        const data::Dialect &d = session.dialect();
        // COALESCE matches the `toInt()` below, which turns a missing mating date into 0: without
        // it a NULL date would equal nothing and the litter would be picked again at every run.
        // The outer join keeps litters whose boar is not in the register.
        data::Statement litters(session, u"SELECT s.SH_VLAM, s.TETOVIRM, s.DATUMP, s.SH_VLAO, s.TETOVIRO, b.SH_VLASNIKA "
                                         "FROM {SPRAS} s LEFT JOIN {SVINJE} b ON %5 AND %6 "
                                         "WHERE NOT EXISTS (SELECT 1 FROM {PRIPUST} p WHERE %1 = %2 "
                                         "AND %3 = %4 AND p.DATUM = COALESCE(s.DATUMP, 0)) "
                                         "ORDER BY s.DATUM, s.SH_VLAM, s.TETOVIRM, s.RECNO"_s
                                             .arg(d.fold(u"p.SH_V"_s), d.fold(u"s.SH_VLAM"_s), d.fold(u"p.TETOVIR_K"_s),
                                                  d.fold(u"s.TETOVIRM"_s), sameKey(d, u"b.SH_ODG"_s, u"s.SH_VLAO"_s),
                                                  sameKey(d, u"b.TETOVIR"_s, u"s.TETOVIRO"_s)));
        if (data::Result r = litters.exec(); !r)
            return r;
        // The query sees only matings stored before the run, so two litters of one sow with the
        // same mating date both come, as does a litter joined to more than one boar. The set lets
        // the first through; the ORDER BY makes that the earliest farrowing.
        QSet<QString> made;
        std::vector<PRIPUST> rows;
        while (litters.next()) {
            PRIPUST m;
            m.SH_V = litters.value(0).toString().trimmed();
            m.TETOVIR_K = litters.value(1).toString().trimmed();
            m.DATUM = litters.value(2).toInt();
            m.SH_O = litters.value(3).toString().trimmed();
            m.TETOVIR_O = litters.value(4).toString().trimmed();
            m.KONTROLA = u"#"_s;
            // An unregistered boar gives an empty owner here, so his breeder decides. Sow's owner
            // 0001, breeder 0002, present owner 0001 gives "PP"; with present owner 0003 it is
            // "VO".
            const QString boarOwner = litters.value(5).toString().trimmed();
            const bool foreign = m.SH_V.compare(m.SH_O, Qt::CaseInsensitive) != 0
                                 && m.SH_V.compare(boarOwner, Qt::CaseInsensitive) != 0;
            m.VOPP = foreign ? u"VO"_s : u"PP"_s;
            const QString key = u"%1|%2|%3"_s.arg(m.SH_V.toUpper(), m.TETOVIR_K.toUpper()).arg(m.DATUM);
            if (made.contains(key))
                continue;
            made.insert(key);
            rows.push_back(m);
        }
        // A read that broke off also ends the loop above; without this check the matings of only
        // some litters would be committed.
        if (data::Result r = litters.readResult(); !r)
            return r;
        if (progress)
            progress->setRange(qint64(rows.size()));
        for (const PRIPUST &m : rows) {
            if (progress)
                progress->step();
            // With `failAt` 3 two rows are inserted and the third ends in the error, which leaves
            // the transaction something to undo.
            if (++out.created == failAt)
                return data::Error(-1, u"#"_s);
            session.record<PRIPUST>() = m;
            if (data::Result r = matings.insert(); !r)
                return r;
        }
        return {};
    });
    // The counter ran up during inserts that did not last, so a failed run reports none.
    if (!out.result)
        out.created = 0;
    return out;
}

void registerLitterMatings(ui::ProcedureRegistry &registry)
{
    registry.add(u"KreirajPripusteIzPrasenja"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 onSession([](data::Session &session, const ui::ProcedureCall &call) {
                     // The run's window; nothing added is told, the driver's words after.
                     const ui::ProcessDeclaration process{
                         .procedure = u"KreirajPripusteIzPrasenja"_s, .title = u"ODREDI KNJIGE REGISTRA..."_s,
                         .cancellable = false, .doneText = u"Kreirano pripusta: %1"_s,
                         .failedMessage = [](const data::Result &r) {
                             return failureText(u"Pripusti nisu kreirani, nijedan nije dodat. Proverite vezu sa bazom "
                                                "i pokrenite obradu ponovo."_s,
                                                r);
                         },
                         .failedIcon = ui::MessageIcon::Exclamation};
                     return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
                         const LitterMatingsOutcome out = createMatingsFromLitters(session, 0, &run);
                         run.count(0, out.created);
                         return out.result;
                     }, call.caller);
                 }));
}

} // namespace svinje
