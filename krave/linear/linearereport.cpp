/*
 * Replaces an organisation's rows for one office in GRLA_LO with the evaluations of a period,
 * built in SQL from GRLA and the owner, place, bull and calving tables. sendLinearEReport prepares
 * four statement texts once and runs them for two breed groups inside one transaction. Its outcome
 * carries the current label along, so that linearEReportFailure can name the statement that
 * stopped. eReportProcedure wraps this for the program: it has the period set, gathers the request
 * from the application state and the session, and runs the send as a process with progress.
 */
#include "krave/linear/linearereport.h"

#include "common/ereports/centralsend.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/GRLA_LO.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/dialect.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace krave::linear {

namespace {

// The central text column `column` of GRLA_LO holding `expression`, cut to its length.
QString cutTo(const data::Dialect &dialect, const char *column, const QString &expression)
{
    // The length comes from the table definition, so a text longer than the central column arrives
    // shortened: for a column of 20 characters the substring runs from 1 for 20. The column must
    // be a field of GRLA_LO, as its index goes straight into the field array.
    const data::TableDef &t = GRLA_LO::def();
    const int n = t.fields[t.fieldIndex(column)].maxChars;
    return dialect.substring(u"COALESCE(%1, '')"_s.arg(expression), u"1"_s, QString::number(n));
}

// A day number as the central date; day 0 is 28 December 1800, no day (NULL) no date.
QString asDate(const data::Dialect &dialect, const QString &day)
{
    return dialect.dayToDate(day);
}

// The trait columns: the fields GRLA_LO shares with GRLA between the evaluation date
// and the evaluator's name.
QStringList traitColumns()
{
    // The range goes by position with both ends left out. A field placed between DATUMO and
    // IMEOCENJIVACA in GRLA_LO therefore joins the report by itself, and GRLA must have it under
    // the same name.
    const data::TableDef &t = GRLA_LO::def();
    QStringList out;
    for (int i = t.fieldIndex("DATUMO") + 1; i < t.fieldIndex("IMEOCENJIVACA"); ++i)
        out << QLatin1String(t.fields[i].name);
    return out;
}

// A group needs two breeds, because breeds[0] and breeds[1] are bound to :r1 and :r2.
struct Group
{
    QString prefix;          // "" for HF, "S" for SIM/BS: the statements' labels
    QStringList breeds;
};

} // namespace

LinearEReportOutcome sendLinearEReport(data::Session &s, const LinearEReportRequest &request,
                                       const LinearEReportStep &step)
{
    LinearEReportOutcome out;
    if (data::Result r = data::openTableList(s, {&GRLA_LO::def(), &GRLA::def(), &VLASNICI::def(), &MESTA::def(),
                                                 &BIKOVI::def(), &Promene::def()});
        !r) {
        out.error = r;
        return out;
    }
    const data::Dialect &d = s.dialect();
    // One list feeds both sides of the insert, plain for the target columns and with "g." for the
    // source, so the positions of the two always agree.
    const QStringList traits = traitColumns();
    QStringList fromAnimal;
    for (const QString &c : traits)
        fromAnimal << u"g."_s + c;
    // The organisation owns its rows by its name, cut alike for the delete and the insert.
    QString name = request.organisation.trimmed().left(GRLA_LO::def().fields[GRLA_LO::F::NAZIVOOO.index].maxChars);
    // The cut can end on a space: with room for three characters "AB CD" becomes "AB " and then
    // "AB".
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    // Shared by the delete and both updates, so that they touch the rows the insert writes: this
    // name, this office and the group's two breeds.
    const QString mine = u"NAZIVOOO = :naziv AND SHROO = :shroo AND RASA IN (:r1, :r2)"_s;
    // IME_BIKA and DATUMT go in empty and are filled by statement C. All ten pieces go into one
    // arg() call, so a piece already put in is not searched for further markers. The joins are
    // inner: an animal without a matching owner or place is left out.
    const QString insert =
        u"INSERT INTO {GRLA_LO} (NAZIVOOO, IDROO, SHROO, VLASNIK, MESTO, RASA, REDBR, ID, IDM, BIK, IME_BIKA, DATUMR, "
        "DATUMT, DATUMO, %1, IMEOCENJIVACA) SELECT :naziv, :idroo, :shroo, %2, %3, g.RASA, COALESCE(g.DATUMUNOSA, 0), "
        "%4, %5, %6, '', %7, NULL, %8, %9, %10 FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
        "JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA WHERE g.DATUMLO >= :od AND g.DATUMLO <= :do "
        "AND g.RASA IN (:r1, :r2) AND m.SH_SLUZBE = :shroo"_s
            .arg(traits.join(u", "_s), cutTo(d, "VLASNIK", u"v.IME"_s), cutTo(d, "MESTO", u"m.NAZIV"_s),
                 cutTo(d, "ID", u"g.IDG"_s), cutTo(d, "IDM", u"g.IDM"_s), cutTo(d, "BIK", u"g.OTAC"_s),
                 asDate(d, u"COALESCE(g.DATUM, 0)"_s), asDate(d, u"g.DATUMLO"_s), fromAnimal.join(u", "_s),
                 cutTo(d, "IMEOCENJIVACA", u"g.IMEOCENJIVACA"_s));
    // The latest DATUM_T among the animal's rows with PARITET 1. Without such a row MAX gives NULL
    // and so no date; a row whose DATUM_T is NULL counts as day 0.
    const QString calving = u"(SELECT MAX(COALESCE(p.DATUM_T, 0)) FROM {Promene} p WHERE p.IDG = {GRLA_LO}.ID "
                            "AND p.PARITET = 1)"_s;
    // EXISTS limits the update to rows whose bull is in BIKOVI; without it the subselect would set
    // IME_BIKA to NULL for the others. Those rows keep the empty name and the NULL DATUMT of the
    // insert.
    const QString sire =
        u"UPDATE {GRLA_LO} SET IME_BIKA = (SELECT %1 FROM {BIKOVI} b WHERE b.HB = {GRLA_LO}.BIK), DATUMT = %2 "
        "WHERE %3 AND EXISTS (SELECT 1 FROM {BIKOVI} b WHERE b.HB = {GRLA_LO}.BIK)"_s
            .arg(d.substring(u"COALESCE(b.IME_BIKA, '')"_s, u"1"_s, u"19"_s), asDate(d, calving), mine);
    // The order is binding: without A first, B would add to the old rows, and C and D work on what
    // B wrote. The REDBR that D tests is the DATUMUNOSA copied by B, so 70500 becomes 0 and 70000
    // stays.
    const QList<std::pair<QString, QString>> statements = {
        {u"A"_s, u"DELETE FROM {GRLA_LO} WHERE "_s + mine},
        {u"B"_s, insert},
        {u"C"_s, sire},
        {u"D"_s, u"UPDATE {GRLA_LO} SET REDBR = 0 WHERE %1 AND REDBR > 70000"_s.arg(mine)}};

    data::Transaction tx(s);
    if (data::Result r = tx.started(); !r) {
        out.error = r;
        return out;
    }
    for (const Group &group : {Group{QString(), {u"HF"_s, u"RHF"_s}}, Group{u"S"_s, {u"SIM"_s, u"BS"_s}}}) {
        for (const auto &[label, sql] : statements) {
            out.label = group.prefix + label;
            // A failed step takes the same exit as a failed statement, and the SQL is then not
            // run. Without a step the default Result counts as success.
            data::Result r = step ? step(out.label) : data::Result();
            if (r) {
                data::Statement st(s, sql);
                // The statements differ in their parameters: :idroo, :od and :do occur in the
                // insert alone. The test below is a plain text search, which is exact as long as
                // no name is the start of another; a parameter called "odx" would make ":od" match
                // too.
                for (const auto &[key, value] : {std::pair<QString, QVariant>{u"naziv"_s, name},
                                                 {u"shroo"_s, request.office}, {u"idroo"_s, request.officeId},
                                                 {u"od"_s, request.from}, {u"do"_s, request.to},
                                                 {u"r1"_s, group.breeds[0]}, {u"r2"_s, group.breeds[1]}})
                    if (sql.contains(u':' + key))
                        st.bind(key, value);
                r = st.exec();
            }
            if (!r) {
                out.error = r;
                return out;   // the transaction rolls back: neither group is touched
            }
        }
    }
    // Cleared so that a failed commit is not put down to statement SD.
    out.label.clear();
    data::Result committed = step ? step(out.label) : data::Result();
    if (committed)
        committed = tx.commit();
    if (data::Result r = committed; !r) {
        out.atCommit = true;
        out.error = r;
        return out;
    }
    out.sent = true;
    return out;
}

QString linearEReportFailure(const LinearEReportOutcome &outcome)
{
    const common::ereports::SendTexts texts;
    // A connection lost during the commit leaves open whether the server finished it. Lost at a
    // statement, say SB, the commit was not yet asked for, so the text says that nothing was sent.
    const bool unknown = outcome.atCommit && outcome.error.code() == data::ConnectionLost;
    return QString::number(outcome.error.code()) + u"#"_s + outcome.label + u' ' + outcome.error.text() + u"\n\n"_s
           + (unknown ? texts.commitUnknown : texts.nothingSent);
}

namespace {

ui::ResponseCode eReportProcedure(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    // Must run before state.period() is read for the request below. An answer other than Completed
    // ends the report before GRLA_LO is touched.
    if (ui::ProcedureRegistry::program().call(u"OdrediPeriod"_s, ui::RequestCode::None, call, call.caller)
        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    ui::AppState &state = ui::AppState::instance();
    const Sluzbe &office = s.record<Sluzbe>();
    const LinearEReportRequest request{state.setting(u"NAZIVFIRME"_s), office.SH_SLUZBE, int(office.IDROO_O),
                                       state.period().from, state.period().to};
    // Shared by reference between the two lambdas below: the process body fills it and
    // failedMessage reads it, so it has to outlive runProcess.
    LinearEReportOutcome outcome;
    const ui::ProcessDeclaration process{.procedure = call.name, .title = u"e-Izvestaj (linearne ocene)"_s,
                                         .cancellable = false, .doneText = u"Uspesno su poslate linearne ocene."_s,
                                         .failedMessage = [&](const data::Result &) {
                                             return linearEReportFailure(outcome);
                                         }};
    return ui::runProcess(
        process,
        [&](ui::ProcessRun &run) -> data::Result {
            // Two groups of four statements. The empty label before the commit is not counted as a
            // step, so the count ends at 8.
            run.setRange(8);
            // This step always answers success and drops the answer of keepGoing(), in line with
            // cancellable = false, so it does not stop the send.
            outcome = sendLinearEReport(s, request, [&](const QString &label) {
                if (!label.isEmpty())
                    run.step();
                (void)run.keepGoing();
                return data::Result();
            });
            return outcome.sent ? data::Result() : outcome.error;
        },
        call.caller);
}

} // namespace

void registerLinearEReport(ui::ProcedureRegistry &registry)
{
    registry.add({u"EILinearneOcene"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, &eReportProcedure, ui::DataUse::Writes});
}

} // namespace krave::linear
