/*
 * Applies a program's declared schema steps to a database and words the outcome for the user. At
 * the start, upgradeAtOpening runs upgradeSchema and, if that succeeds, adds missing key indexes,
 * whose refusals become notices and do not fail the start. Steps built with schemaStep report
 * through the upgrade context, and a refused row fill recorded there turns the step into a
 * failure. Errors worded here carry their own message, which upgradeFailureText passes on
 * unchanged; it composes a text only for errors without one.
 */
#include "schemasteps.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"

namespace common {

data::SchemaUpgrade::Outcome upgradeSchema(const SchemaSteps &steps, data::Session &session)
{
    // `steps` is an empty std::function when nothing is declared, and calling it would throw.
    if (!steps.declared())
        return {};
    const data::SchemaUpgrade upgrade = steps.steps();
    data::SchemaUpgrade::Outcome out = upgrade.run(session);
    // A failure with no step number happened outside a step. With 3 recorded and a program version
    // of 7, step 4 is named. If the recorded version cannot be read or nothing is pending, the
    // number stays 0 and upgradeFailureText speaks of the whole upgrade.
    if (!out.result && out.failedStep == 0) {
        int recorded = 0;
        if (upgrade.recordedVersion(session, &recorded) && recorded < upgrade.programVersion())
            out.failedStep = recorded + 1;
    }
    return out;
}

std::function<data::SchemaUpgrade::Outcome(data::Session &)> upgradeAtOpening(const SchemaSteps &steps)
{
    if (!steps.declared())
        return {};
    // Captures `steps` by value, because the hook is called after this function has returned and
    // the caller's object may be gone by then.
    return [steps](data::Session &session) {
        data::SchemaUpgrade::Outcome out = upgradeSchema(steps, session);
        // Without the steps the tables may not have the columns the keys need, so no index is
        // tried after a failure.
        if (!out.result)
            return out;
        // After the steps, which may rebuild a table (with its indexes).
        QList<data::RefusedIndex> refused;
        // A failure here only adds a notice and leaves out.result as the steps set it, so the
        // program still starts. The loop below runs in either case and tells of the keys already
        // collected in `refused`.
        if (const data::Result r = data::addMissingKeyIndexes(session, &refused); !r)
            out.notices << QString::fromUtf8("Nije provereno da li tabele baze imaju sve ključeve ove verzije programa: "
                                             "baza nije mogla da se pročita. Program nastavlja rad; provera se "
                                             "ponavlja pri sledećem pokretanju programa.\n")
                               + r.error().engineWords();
        for (const data::RefusedIndex &k : std::as_const(refused))
            out.notices << keyIndexNotice(k);
        return out;
    };
}

QString keyIndexNotice(const data::RefusedIndex &refused)
{
    QString said = QString::fromUtf8("Ključ %1 tabele %2 nije napravljen").arg(refused.key, refused.table);
    // Both conditions are needed: only here can the user mend the rows, and only for a unique key
    // does its absence let new duplicates in. Other refusals get the general text about slower
    // searching.
    if (refused.unique && refused.error.code() == data::DuplicateKey)
        said += QString::fromUtf8(": u tabeli ima redova sa istim vrednostima tog ključa, a ključ dozvoljava samo "
                                  "jedan takav red. Program radi i bez njega, ali dok ga nema pretraživanje po tom "
                                  "ključu je sporije i baza ne odbija nove redove sa istim vrednostima. Ispravite ili "
                                  "obrišite redove koji se ponavljaju (ili to prepustite administratoru baze); ključ "
                                  "se pravi pri sledećem pokretanju programa.\n");
    else
        said += QString::fromUtf8(". Program radi i bez njega, ali je pretraživanje po tom ključu sporije. Ključ se "
                                  "pravi ponovo pri sledećem pokretanju programa; ako se greška ponovi, javite je "
                                  "administratoru baze.\n");
    return said + refused.error.engineWords();
}

QList<int> stepsOfVersion(const SchemaSteps &steps, const QString &version)
{
    QString v = version;
    while (!v.isEmpty() && v.back().isSpace())
        v.chop(1);
    // Versions are compared as whole words: "2.1.31" is found in the row "2.1.31 2.1.32", while
    // "2.1.3" is not. Empty parts are skipped, so an empty text matches no row, and if a version
    // stands in several rows the first one counts.
    for (const VersionSteps &row : steps.byVersion)
        if (row.versions.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(v))
            return row.steps;
    return {};
}

data::SchemaUpgrade::Outcome runStepsAgain(const SchemaSteps &steps, data::Session &session,
                                           const QList<int> &numbers)
{
    if (!steps.declared())
        return {};
    return steps.steps().runAgain(session, numbers);
}

// Meant for an outcome whose result has failed, since it reads the error without testing for one.
QString upgradeFailureText(const data::SchemaUpgrade::Outcome &out)
{
    const data::Error &failed = out.result.error();
    // The errors made by refusedFills and rebuildRefused leave here, as both set a message.
    if (failed.hasMessage())
        return failed.message().text;
    // A failure no layer worded (the version table, the step's record or its
    // commit refused, a step's own statement): what was not done and what to
    // do, then the engine's words. The failed step's lines are left out: it
    // was rolled back, so none of what they tell stayed.
    const QString said = out.failedStep > 0
                             ? QString::fromUtf8("Korak %1 izmene šeme baze nije primenjen: ništa od njega nije "
                                                 "promenjeno.")
                                   .arg(out.failedStep)
                             : QString::fromUtf8("Izmena šeme baze nije primenjena: ništa od nje nije promenjeno.");
    return said
           + QString::fromUtf8(" Primenjuje se ponovo pri sledećem pokretanju programa (ili iz menija \"Errorcode "
                               "47\"); ako se greška ponovi, javite je administratoru baze.\n")
           + failed.engineWords();
}

namespace {

const QString kSchemaChange = QString::fromUtf8("Izmena šeme baze");

// Builds the error for a step that finished but had fills refused, from the lines the step
// reported.
data::Result refusedFills(const data::UpgradeContext &c)
{
    QStringList said;
    // The lines of success ("GRLA 1 od 2# Konverzija uspešno izvršena") are not repeated.
    const QString success = u'#' + conversionMessage(QString(), 0, 0).section(u'#', 1);
    for (const QString &line : c.lines())
        if (!line.contains(success))
            said << line;
    data::Error told(data::BackEndError, said.join(u'\n'));
    told.setMessage({kSchemaChange,
                     QString::fromUtf8("Postojeći redovi nisu dopunjeni, pa izmena šeme baze nije primenjena: ništa od "
                                       "nje nije promenjeno. Primenjuje se ponovo pri sledećem pokretanju programa (ili "
                                       "iz menija \"Errorcode 47\").\n")
                         + said.join(u'\n')});
    return told;
}

// Words a failed rebuild for the user. A FileCreationError is told as a backup table that is
// already there, with the advice to remove or rename it; other codes lead to the advice to check
// the login's rights.
data::Result rebuildRefused(const data::TableDef &table, const QString &backup, const data::Result &failed)
{
    const QString name = QString::fromLatin1(table.sqlName);
    const QString toDo
        = failed.code() == data::FileCreationError
              ? QString::fromUtf8("Tabela %1 (kopija redova iz ranije obnove) već postoji u bazi: ako vam njeni podaci "
                                  "više ne trebaju, neka je administrator baze ukloni ili preimenuje.")
                    .arg(backup)
              : QString::fromUtf8("Proverite da li korisnik baze sme da pravi i briše tabele; ako se greška ponovi, "
                                  "javite je administratoru baze.");
    // Code, text and SQL state are carried over from the original failure, so callers that test
    // the code still see the real cause beside the new message.
    data::Error told(failed.code(), failed.text(), failed.error().sqlState());
    told.setMessage({kSchemaChange,
                     QString::fromUtf8("Tabela %1 nije obnovljena, pa izmena šeme baze nije primenjena: ništa od nje "
                                       "nije promenjeno. %2 Zatim je primenite ponovo (pri pokretanju programa ili iz "
                                       "menija \"Errorcode 47\").\n")
                             .arg(name, toDo)
                         + failed.error().engineWords()});
    return told;
}

} // namespace

// Wraps `run` so that success with refused fills counts as failure. `run` is moved into the
// returned step, which therefore owns what it captured.
data::UpgradeStep schemaStep(int number, const QString &name, std::function<data::Result(data::UpgradeContext &)> run)
{
    return {number, name, [run = std::move(run)](data::UpgradeContext &c) {
                data::Result r = run(c);
                // A failure of the step's own goes first and is returned as it is; the count of
                // refused fills matters only when the step claims success.
                if (r && c.failures() > 0)
                    return refusedFills(c);
                return r;
            }};
}

data::Result rebuildTables(data::UpgradeContext &c, const data::Dictionary &dictionary,
                           const QList<TableRebuild> &tables)
{
    for (const TableRebuild &t : tables) {
        const data::TableDef *def = dictionary.table(t.label);
        // A label the dictionary lacks is a mistake in the step's declaration: debug builds stop
        // here, others pass the table over.
        Q_ASSERT_X(def, "schema step", t.label);
        if (!def)
            continue;
        // The answer is a plain bool that cannot tell of a failed read, so readResult has to be
        // checked before it is used. Otherwise a table could be passed over, or rebuilt, on an
        // answer the catalogue never gave.
        const bool differs = c.differsInKind(*def);
        if (data::Result read = c.readResult(); !read)
            return read;   // nothing rebuilt on a read that did not happen
        if (!differs)
            continue;
        if (data::Result done = c.rebuild(*def, t.backup); !done)
            return rebuildRefused(*def, t.backup, done);
        // Reported only after the rebuild succeeded. If a fill in the same step is refused,
        // refusedFills drops this line again.
        c.report(conversionMessage(t.shownAs, t.number, t.count));
    }
    return {};
}

// The '#' divides the changing part from the fixed one. refusedFills relies on it to recognise
// success lines, so the fixed text must stay behind the first '#'.
QString conversionMessage(const QString &label, int number, int count)
{
    return QStringLiteral("%1 %2 od %3# Konverzija uspešno izvršena").arg(label).arg(number).arg(count);
}

} // namespace common
