/*
 * Brings the register's horses into the origin records and fills gaps in the pedigrees from the
 * parents' records. After the user's consent and a check for repeated names, runOriginFill opens a
 * progress window around fillOrigins, which runs the merge's SQL and then the completion in one
 * transaction. The merge must come first, because the completion finds a parent's record by the
 * name the merge has just set. Records are linked by name alone, compared without regard to case,
 * so repeated names stop the run before it writes.
 */
#include "originfill.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/POREKLO.h"

#include "konji/frame/failuremessage.h"

#include "common/registry/ancestorpositions.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

QString unknownParentSql(const QString &column)
{
    // Constant words only: the column is the statement's own.
    return u"UPPER(%1) LIKE 'NEPOZNAT%' OR UPPER(%1) IN ('NN', 'N.N.', 'N. N.')"_s.arg(column);
}

QStringList originMergeSql(const data::Session &session)
{
    const data::Dialect &d = session.dialect();
    // A horse without a name has no record to be kept under.
    const QString same = u"P.IME_GRLA = K.IME_GRLA "_s + d.noCaseCollation() + u" AND K.IME_GRLA <> ''"_s;
    QStringList out;
    // A parent's name the register leaves empty, or gives as a word for an
    // unknown parent ("Nepoznata"), keeps the record's own name and pedigree.
    // Another name is set; when that parent has an origin record of its own
    // it is another horse, whose chip, year, place and ancestors the
    // completion below gives, so the previous parent's go first. A name
    // without a record of its own (a corrected spelling, a parent not
    // recorded yet) keeps what was typed: nothing could refill it.
    const QStringList ancestors = common::ancestry::positions(1, 3, common::ancestry::LetterOrder::DamFirst);
    // The two statements of a side depend on their order. The first finds a changed parent by
    // comparing the record's name with the register's; once the second has copied the name the two
    // are equal, and the previous parent's data would no longer be cleared.
    for (const auto &[side, parent] : {std::pair{"M", "MAJKA_IME"}, std::pair{"O", "OTAC_IME"}}) {
        const QString s = QLatin1String(side);
        const QString name = s + u"_IME"_s;
        const QString given = u"K."_s + QLatin1String(parent);
        const QString unknown = unknownParentSql(given);
        QStringList cleared{s + u"_CIP = ''"_s, s + u"_GOD = 0"_s, s + u"_MESTO = ''"_s};
        for (const QString &x : ancestors)
            cleared << u"%1%2_IME = ''"_s.arg(s, x) << u"%1%2_CIP = ''"_s.arg(s, x) << u"%1%2_GOD = 0"_s.arg(s, x)
                    << u"%1%2_MESTO = ''"_s.arg(s, x);
        // A record with dam Ana whose horse now names Bela loses Ana's columns only if Bela has a
        // record to refill them from. Ana against ANA counts as the same parent and clears
        // nothing.
        out << d.update(u"{POREKLO}"_s, u"P"_s, cleared.join(u", "_s),
                        u"%1 AND COALESCE(%2, '') <> '' AND COALESCE(P.%3, '') <> '' AND NOT (P.%3 = %2 %4)"
                        u" AND NOT (%5) AND EXISTS (SELECT 1 FROM {POREKLO} AS R WHERE R.IME_GRLA = %2 %4)"_s.arg(
                            same, given, name, d.noCaseCollation(), unknown),
                        u"{KONJI} AS K"_s);
        // A word for an unknown parent is written only where the record's name is still empty:
        // Nepoznata goes into a blank M_IME but not over Ana. A name that differs only in case
        // takes the register's spelling.
        out << d.update(u"{POREKLO}"_s, u"P"_s, u"%1 = %2"_s.arg(name, given),
                        u"%1 AND COALESCE(%2, '') <> '' AND (COALESCE(P.%3, '') = '' OR NOT (%4))"_s.arg(
                            same, given, name, unknown),
                        u"{KONJI} AS K"_s);
    }
    // The birth's year from its day number; none without a birth day.
    const QString year = u"CASE WHEN COALESCE(K.DATUM, 0) = 0 THEN 0 ELSE %1 END"_s.arg(
        d.cast(d.substring(d.cast(d.dayToDate(u"K.DATUM"_s), u"VARCHAR(10)"_s), u"1"_s, u"4"_s), u"INTEGER"_s));
    // The year is the first four characters of the date's text, so a text beginning 2015 gives
    // 2015. NOT EXISTS keeps a horse that already has a record from getting another when the fill
    // is run again. Ancestors beyond the parents are not set here; the completion finds them
    // through the parents' names.
    out << u"INSERT INTO {POREKLO} (IME_GRLA, MIKROCIP, GODINA, MESTO, POL, M_IME, O_IME, DEO, GME) "
           "SELECT K.IME_GRLA, K.MIKROCIP, COALESCE(%1, 0), %2, K.POL, K.MAJKA_IME, K.OTAC_IME, K.DEO, K.BROJ_GME "
           "FROM {KONJI} AS K WHERE K.IME_GRLA <> '' AND NOT EXISTS (SELECT 1 FROM {POREKLO} AS P WHERE %3)"_s
               .arg(year, d.rightTrim(d.substring(u"K.ODGAJIVAC_MESTO"_s, u"1"_s, u"30"_s)), same);
    return out;
}

// Each statement joins POREKLO to itself, the target's parent name against the source's IME_GRLA.
// Later statements read what earlier ones wrote: M_CIP is filled first from the dam's MIKROCIP, so
// the dam's own M_CIP may already be there when MM_CIP is copied from it.
QList<common::LinkStatement> originCompletionStatements()
{
    using common::ancestry::LetterOrder;
    const QStringList ancestors = common::ancestry::positions(1, 3, LetterOrder::DamFirst);
    // Each kind of column: its suffix and the parent's own column (none for the
    // name, which is the link itself).
    const struct { const char *suffix, *own; } kinds[] = {
        {"_CIP", "MIKROCIP"}, {"_IME", nullptr}, {"_GOD", "GODINA"}, {"_MESTO", "MESTO"}};
    QList<common::LinkStatement> out;
    // Chip, year and place give 15 statements a side (the parent's own and 14 ancestors, 2 + 4 +
    // 8), the name 14: 59 a side, 118 in all.
    for (const auto &kind : kinds) {
        const QString suffix = QString::fromLatin1(kind.suffix);
        for (const QString &side : {u"M"_s, u"O"_s}) {
            auto fill = [&](const QString &target, const QString &source) {
                common::LinkStatement s;
                s.mark = u" #B "_s;
                s.target = &POREKLO::def();
                s.source = &POREKLO::def();
                s.keys = {{u"IME_GRLA"_s, side + u"_IME"_s}};
                s.copies = {{target, source}};
                s.emptyTargets = {target};
                s.uniqueSource = true;
                out << s;
            };
            if (kind.own)
                fill(side + suffix, QString::fromLatin1(kind.own));
            for (const QString &x : ancestors)
                fill(side + x + suffix, x + suffix);
        }
    }
    return out;
}

QString duplicateHorseNamesSql(const data::Session &session)
{
    // Grouping under the collation the merge matches with puts Favory and FAVORY in one group, of
    // which MIN gives one spelling. Empty names are left out, as the merge skips them too.
    const QString name = u"IME_GRLA "_s + session.dialect().noCaseCollation();
    return u"SELECT MIN(IME_GRLA) FROM {KONJI} WHERE IME_GRLA <> '' GROUP BY %1 HAVING COUNT(*) > 1 ORDER BY MIN(IME_GRLA)"_s.arg(name);
}

data::Result fillOrigins(data::Session &s, QString *failure, const std::function<void()> &step)
{
    for (const data::TableDef *t : {&KONJI::def(), &POREKLO::def()})
        (void)s.access(*t).open();
    // Writes only while the string is empty, so the first cause is the one the user reads.
    auto told = [&](const QString &mark, const data::Result &r) {
        if (failure && failure->isEmpty())
            *failure = r.text() + mark + QString::number(r.code());
        return r;
    };
    return data::Transaction::run(s, [&]() -> data::Result {
        for (const QString &sql : originMergeSql(s)) {
            if (step)
                step();
            data::Statement st(s, sql);
            if (const data::Result r = st.exec(); !r)
                return told(u" #A "_s, r);
        }
        // A fresh Result counts as success, so this variable tests true until something fails. The
        // handler keeps the first failure and passes over later ones; this value, not the dropped
        // return value, is what the transaction gets.
        data::Result failed;
        (void)common::runLinkStatements(
            s, originCompletionStatements(),
            [&](int) {
                if (step)
                    step();
            },
            [&](const common::LinkStatement &st, const data::Result &r) {
                if (failed)
                    failed = told(st.mark, r);
            });
        return failed;
    });
}

namespace {

ui::ResponseCode runOriginFill(const ui::ProcedureCall &call)
{
    QWidget *parent = call.caller;
    if (ui::MessageBox::show(u"Upis grla iz baze u podatke o poreklu?"_s, u"UPIS PODATAKA O POREKLU"_s,
                             ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, parent)
        != 1)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    for (const data::TableDef *t : {&KONJI::def(), &POREKLO::def()})
        (void)s.access(*t).open();
    QStringList duplicates;
    data::Statement names(s, duplicateHorseNamesSql(s));
    data::Result read = names.exec();
    if (read) {
        while (names.next())
            duplicates << names.value(0).toString();
        // The loop ends both after the last row and on a failed read. readResult() tells the two
        // apart, so a list cut short is not taken for one without duplicates.
        read = names.readResult();
    }
    if (!read) {
        tellFailure(u"Imena grla u registru nisu pročitana, pa podaci o poreklu nisu upisani: ništa nije izmenjeno."_s,
                    read, read.error().engineWords(), parent);
        return ui::ResponseCode::Cancelled;
    }
    if (!duplicates.isEmpty()) {
        ui::MessageBox::show(u"Više grla u registru nosi isto ime; podaci o poreklu nisu upisani:\n%1"_s.arg(
                                 duplicates.join(u'\n')),
                             u"UPIS PODATAKA O POREKLU"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, parent);
        return ui::ResponseCode::Cancelled;
    }
    QString failure;
    const ui::ProcessDeclaration progress{.procedure = call.name, .look = ui::ProcessWindow::Look::ExecutingQuery,
                                          .cancellable = false, .doneText = QString(),
                                          .failedMessage =
                                              [&](const data::Result &r) {
                                                  return failureMessage(u"Podaci o poreklu nisu upisani: nijedan "
                                                                        u"podatak o poreklu nije izmenjen."_s,
                                                                        r, failure);
                                              },
                                          .failedIcon = ui::MessageIcon::None};
    (void)ui::runProcess(
        progress,
        [&](ui::ProcessRun &run) -> data::Result {
            // The 5 merge statements and 118 completions make 123 steps. Both counts come from the
            // lists that are run, so a statement added there moves the range with it.
            run.setRange(originMergeSql(s).size() + originCompletionStatements().size());
            return fillOrigins(s, &failure, [&] { run.step(); });
        },
        parent);
    return ui::ResponseCode::Completed;
}

} // namespace

void registerOriginFill(ui::ProcedureRegistry &registry)
{
    registry.add({u"UpisPodatakaOPoreklu"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession, &runOriginFill,
                  ui::DataUse::Writes});
}

} // namespace rudiv
