/*
 * Runs the owner's show lists, the licence lists of the males and the sire list of a flock
 * program, and gives the words its programs share. The three register functions bind procedure
 * names to handlers that keep references into one profiles object, so names, table layouts and
 * texts come from there when a procedure runs. Handlers that print on the caller's session return
 * Cancelled when there is none. A supplement fills a work table, prints from it and then drops it,
 * in that order. The sire list is read once into memory, and both its file and its print are made
 * from those lines.
 */
#include "flocklicensing.h"

#include "common/frame/workingyear.h"
#include "common/roles/rolemap.h"
#include "platform/core/dataroot.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/row.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QCoreApplication>
#include <QDir>

namespace flock::shows {
using namespace ::common;
using namespace ::common::shows;

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

// Takes ownership of the print, so the controller and request handed to the runner stay alive
// until the report has finished.
ui::ResponseCode runList(const ui::ProcedureCall &call, std::unique_ptr<report::ViewReport> print)
{
    // The caller's query is set on the request before the run. It travels as a pending filter
    // here, whereas the licence prints take it while they are being built.
    print->request().pendingFilter = call.handed.query;
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// A supplement: the work list filled before the output is asked, dropped at the end.
ui::ResponseCode runSupplement(const ui::ProcedureCall &call, const FlockLicensingProfiles &profiles, const QString &name,
                               NotShown rule)
{
    data::Session &s = *call.session;
    const OwnerShowListProfile &p = profiles.shows;
    // The working year the work list takes; none (told) when the settings hold no year.
    const std::optional<int> year = common::workingYear(call.caller);
    // Leaves before any work table exists, so there is nothing to close or drop on this path.
    if (!year)
        return ui::ResponseCode::Cancelled;
    QString failure;
    {
        // The window lives in its own block: it is closed and destroyed before a message or the
        // report's own windows can appear.
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
        // Three steps: one taken just below before the filling starts, and two that the callback
        // takes from inside it.
        progress.setRange(3);
        progress.show();
        progress.step();
        // The filling runs on this same thread, so pending events are handled by hand; otherwise
        // the window would not be painted while the statement runs.
        QCoreApplication::processEvents();
        // The owner is the one standing in the caller's owners buffer, which is why the
        // supplements are registered on the caller's session.
        const QString owner = data::fieldValue(*p.owners, s.buffer(*p.owners), p.ownerCode).toString();
        // A step before the work list is made, one once it is open and one before its statement.
        failure = fillNotShown(s, p, owner, *year, rule, Matching::Supplement, [&progress] {
            progress.step();
            QCoreApplication::processEvents();
        });
        progress.close();
    }
    // Told with what it means for the list that still prints: it may miss
    // animals, or hold none, though they were not shown.
    if (!failure.isEmpty())
        ui::MessageBox::show(QString::fromUtf8("Dopuna smotre nije potpuna: grla koja nisu bila na smotri nisu pročitana, "
                                               "pa spisak koji sledi može biti prazan ili nepotpun. Pokušajte ponovo; "
                                               "ako se greška ponovi, javite je podršci.\n")
                                 + failure,
                             QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false, call.caller);
    // Runs even after a failed filling, as the message above announces. The answer is kept in a
    // variable because the work table has to outlive the report and still be dropped before
    // returning.
    const ui::ResponseCode r = runList(call, ownerShowList(s, p, name, true));
    data::TableAccess &work = s.access(*p.work);
    // Closed first, then dropped. The drop's result is ignored, so the caller gets the report's
    // answer whatever becomes of the table.
    work.close();
    (void)work.drop();
    return r;
}

// The identifiers (upper case) of the register's animals a list's query keeps,
// over the register with its owner, place and office as the lists join them.
bool queriedAnimals(data::Session &s, const LicenceListProfile &p, const QString &query, QSet<QString> *ids, QString *error)
{
    // Left outer joins keep an animal whose owner, place or office is missing, so a query that
    // doesn't touch those tables still finds it. The chain runs from animal to owner, owner to
    // place and place to office; the trailing 1 and 2 go with the joins whose left-hand field
    // belongs to the owners and to the places.
    data::View view(s, *p.animals);
    view.join(*p.owners, data::View::Join::LeftOuter, {{p.animal.owner, p.ownerCode}});
    view.join(*p.places, data::View::Join::LeftOuter, {{p.ownerPlace, p.placeCode}}, 1);
    view.join(*p.offices, data::View::Join::LeftOuter, {{p.placeOffice, p.officeCode}}, 2);
    report::ViewRowSource rows(view, 1000);
    // The view is opened before the query is applied, and a failure of either ends the function
    // with the identifier set untouched.
    if (!rows.open(error) || !rows.applyFilter(query, error))
        return false;
    // Rows are read by column name, while the profile holds field indexes, so the index is turned
    // into the name once before the walk.
    const QString id = QString::fromLatin1(p.animals->fields[p.animal.id].name);
    report::Row row;
    while (rows.next(row))
        ids->insert(row.value(id).toString().trimmed().toUpper());
    // A walk cut short would leave out the sires of the animals not reached.
    const QString stopped = rows.readError();
    // The read error is fetched before closing, and the rows are closed on both outcomes. On a
    // failure the set may already hold some identifiers, so a caller must not use it after false.
    rows.close();
    if (!stopped.isEmpty()) {
        if (error)
            *error = stopped;
        return false;
    }
    return true;
}

} // namespace

// Builds the fields from the profile's table prefixes, so the animals, owners, places and offices
// must be set in it before this call; flockLicenceListProfile therefore calls it last.
QList<ui::QueryField> flockLicenceQueryFields(const LicenceListProfile &p)
{
    // Each entry holds the caption, the expression and the input picture. An expression must use
    // one of the four prefixes replaced below, or it reaches the query unchanged.
    static const char *const fields[][3] = {
        {"SIFRA VLASNIKA", "UPPER(OVC:Sh_Vlasnika)", "@s4"}, {"RASA", "UPPER(OVC:RASA)", "@s25"},
        {"POL", "UPPER(OVC:POL)", "@s1"},                    {"TETOVIR MAJKE", "UPPER(OVC:TETOVIR_M)", "@s12"},
        {"TETOVIR OCA", "UPPER(OVC:TETOVIR_O)", "@s12"},     {"DATUM", "UPPER(OVC:DATUM)", "@d5"},
        {"SIFRA SLUZBE", "UPPER(SLU:Sh_Sluzbe)", "@n02"},    {"SIFRA MESTA", "UPPER(MES:Sh_Mesta)", "@s5"},
        {"SILJEZE", "UPPER(OVC:siljeze)", "@n3"},            {"KLASA", "UPPER(OVC:KLASA)", "@s3"},
        {"LICENCA", "UPPER(OVC:Licenca)", "@n3"},            {"PEDIGRE", "UPPER(OVC:BrojPedigrea)", "@s10"},
        {"MASA (KG)", "UPPER(OVC:masa)", "@n5.2b"},          {"SAMO AKTIVNA ( = 0 )", "UPPER(OVC:DatumIzl)", "@N5"},
        {"VLASNIK NEAKTIVAN", "UPPER(VLA:Neaktivan)", "@n3"}, {"HB", "UPPER(OVC:HB)", "@s13"},
        {"TETOVIR", "UPPER(OVC:TETOVIR)", "@s12"},           {"ACS", "UPPER(OVC:ACS)", "@s12"},
        {"POSEBAN HB", "UPPER(OVC:FLAG2)", "@n3"},           {"LICENCA-DATUM", "UPPER(OVC:DatumVazenjaD)", "@d5b"},
        {"BROJ DOZVOLE", "UPPER(OVC:BrojDozvole)", "@s20"},  {"KLJUC", "UPPER(OVC:KLJUC)", "@n-14"},
        {"HB DEO", "UPPER(OVC:DEO)", "@s1"},                 {"IzbaciSaHBSpiska", "UPPER(OVC:IzbaciSaHBSpiska)", "@n3"},
        {"DOPUNA IZVODA", "UPPER(OVC:FLAG1)", "@n3"}};
    // Written over the register's, owners', places' and offices' prefixes of the sheep's layout,
    // each taken from the program's tables.
    const QList<std::pair<QString, QString>> prefixes{
        {QStringLiteral("OVC:"), QString::fromLatin1(p.animals->prefix) + QLatin1Char(':')},
        {QStringLiteral("VLA:"), QString::fromLatin1(p.owners->prefix) + QLatin1Char(':')},
        {QStringLiteral("MES:"), QString::fromLatin1(p.places->prefix) + QLatin1Char(':')},
        {QStringLiteral("SLU:"), QString::fromLatin1(p.offices->prefix) + QLatin1Char(':')}};
    QList<ui::QueryField> list;
    for (const auto &q : fields) {
        QString expression = QString::fromUtf8(q[1]);
        // For a register whose prefix is ABC, "UPPER(OVC:RASA)" becomes "UPPER(ABC:RASA)". The
        // replacements run one after another on the same text and are case-sensitive, so a later
        // one also sees what an earlier one put in.
        for (const auto &[from, to] : prefixes)
            expression.replace(from, to);
        list.append({QString::fromUtf8(q[0]), expression, QString::fromUtf8(q[2])});
    }
    return list;
}

// Gives either the complete lines or an empty list with the error filled in. An empty list without
// an error means that no line was found, so callers test the error and not the list.
QList<SireLine> flockSireLines(data::Session &session, const FlockLicensingProfiles &p, const QString &query,
                               QString *error, const std::function<void()> &step)
{
    QSet<QString> kept;
    // A blank query counts as no query: the whole register is read, even in a program whose sire
    // list takes one.
    const bool limited = p.words.sireListTakesQuery && !query.trimmed().isEmpty();
    QString engine;
    QList<SireLine> lines;
    // When the query's animals can't be read, the sires are not read at all. A limited list passes
    // the set even if it is empty, which is different from the null pointer that stands for no
    // limit.
    if (!limited || queriedAnimals(session, p.licences, query, &kept, &engine))
        lines = sireLines(session, p.sires, ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")), &engine,
                          limited ? &kept : nullptr, step);
    if (!engine.isEmpty()) {
        // Both names are filled in by one arg call and the engine's text is appended afterwards,
        // so a percent sign in any of them is not taken for a placeholder.
        if (error)
            *error = QString::fromUtf8("%1 nije napravljen: grla matične evidencije nisu pročitana, pa ni datoteka "
                                       "%2 nije upisana. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n")
                         .arg(p.words.sireTitle, p.words.sireFile)
                     + engine;
        return {};
    }
    return lines;
}

// The handlers hold the profiles by reference but copy their procedure name, which the list passes
// on to its print.
void registerFlockShowLists(ui::ProcedureRegistry &r, const FlockLicensingProfiles &p)
{
    const FlockLicensingWords &w = p.words;
    r.add(w.showList, K::Report, S::CallersSession, [&p, name = w.showList](const ui::ProcedureCall &call) {
        return call.session ? runList(call, ownerShowList(*call.session, p.shows, name, false)) : ui::ResponseCode::Cancelled;
    });
    // The two supplements differ in the rule that picks the animals not shown: this one takes
    // those without an item, the regional one those out of season.
    r.add(w.showSupplement, K::Report, S::CallersSession, [&p, name = w.showSupplement](const ui::ProcedureCall &call) {
        return call.session ? runSupplement(call, p, name, NotShown::WithoutItem) : ui::ResponseCode::Cancelled;
    });
    r.add(w.showSupplementRegional, K::Report, S::CallersSession,
          [&p, name = w.showSupplementRegional](const ui::ProcedureCall &call) {
              return call.session ? runSupplement(call, p, name, NotShown::OutOfSeason) : ui::ResponseCode::Cancelled;
          });
    // The register hands no query over; one left by another list is not used.
    r.add(w.blankList, K::Report, S::CallersSession, [&p, name = w.blankList](const ui::ProcedureCall &call) {
        return call.session ? runList(call, blankShowList(*call.session, p.shows, name)) : ui::ResponseCode::Cancelled;
    });
    r.add(w.notShown, K::ListWindow, S::CallersSession, [&p](const ui::ProcedureCall &call) {
        // The year is asked for here just as a condition: without one the window is not opened.
        if (!common::workingYear(call.caller))
            return ui::ResponseCode::Cancelled;
        return runNotShown(call, p.shows, p.words.notShownPrint);
    });
    r.add(w.notShownPrint, K::Report, S::CallersSession,
          [name = w.notShownPrint](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(name); });
}

void registerFlockLicenceLists(ui::ProcedureRegistry &r, const FlockLicensingProfiles &profiles)
{
    // This local reference is captured by the handlers below. They stay bound to the member of the
    // profiles, not to the local name, so they remain valid after this function returns.
    const LicenceListProfile &p = profiles.licences;
    // The index is also the LicenceList value, so procedures, prints and the enumeration must keep
    // one order. With the shared words, index 0 registers the window "OvnoviAktivni" and its print
    // "IspisOvnoviAktivni".
    for (int i = 0; i < 6; ++i) {
        const auto which = LicenceList(i);
        r.add(p.procedures[i], K::ListWindow, S::OwnSession, [&p, which](const ui::ProcedureCall &call) {
            return runLicenceList(call, p, which);
        });
        // The print of the list that calls it, on its session, narrowed by its query.
        r.add(p.prints[i], K::Report, S::CallersSession, [&p, which](const ui::ProcedureCall &call) {
            if (!call.session)
                return ui::ResponseCode::Cancelled;
            // The period and today's date are read at each print, not at registration, so a
            // changed period takes effect on the next one.
            const ui::Period period = ui::AppState::instance().period();
            auto print = licenceListPrint(*call.session, p, which, core::Clock::current().today(), period.from, period.to,
                                          call.handed.query);
            return reportui::runReport(print->controller(), print->request(), call.caller);
        });
    }
}

void registerFlockSireList(ui::ProcedureRegistry &r, const FlockLicensingProfiles &profiles)
{
    const SireListProfile &p = profiles.sires;
    // Reads the lines, writes the file, tells the user and then prints. A failed reading or
    // writing cancels the rest, so nothing is printed without a written file.
    r.add(p.reportName, K::Report, S::CallersSession, [&p, &profiles](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        QString error;
        QList<SireLine> lines;
        // The register is read under a small window whose bar runs over its rows.
        const ui::ProcessDeclaration reading = ui::quietProcess(p.reportName, QStringLiteral("Obrada u toku..."), QString(),
                                                                ui::ProcessWindow::Look::ProcessingRecords);
        (void)ui::runProcess(reading, [&](ui::ProcessRun &run) -> data::Result {
            // The count just sizes the progress bar. It covers the whole register even when a
            // query limits the list, and if it fails the reading goes on without a range.
            data::Statement rows(*call.session, QStringLiteral("SELECT COUNT(*) FROM {%1}").arg(common::label(*p.animals)));
            if (rows.exec() && rows.next())
                run.setRange(rows.value(0).toLongLong());
            // Lines and error leave through the captured variables, as the process itself reports
            // an empty result either way. The answer of keepGoing is dropped, so it can't cut the
            // list short.
            lines = flockSireLines(*call.session, profiles, call.handed.query, &error, [&run] {
                run.step();
                (void)run.keepGoing();
            });
            return {};
        }, call.caller);
        if (!error.isEmpty()) {
            ui::MessageBox::show(error, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, call.caller);
            return ui::ResponseCode::Cancelled;
        }
        // The working folder is looked up when the list runs, so the file goes to whatever folder
        // is current then; otherwise it goes under the data root.
        const QString path = (profiles.words.sireFileInWorkingFolder ? QDir::current() : QDir(core::DataRoot::root()))
                                 .absoluteFilePath(p.fileName);
        // The list was read; a file that cannot be written is told with its cause and what to do.
        if (QString message; !writeSireList(path, sireListText(lines), &message)) {
            ui::MessageBox::show(message, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, call.caller);
            return ui::ResponseCode::Cancelled;
        }
        ui::MessageBox::show(QStringLiteral("Kreirana je datoteka %1").arg(p.fileName), QString(), ui::MessageIcon::Information,
                             QStringLiteral("&OK"), 1, false, call.caller);
        // Built from the lines already written to the file, so print and file agree even if the
        // register changes in between.
        SireListPrint print(p, lines);
        return reportui::runReport(print.controller(), print.request(), call.caller);
    });
}

// Fills just the shared part. What is not set here keeps its default, such as empty titles and
// false flags, until the program's own words() sets it.
FlockLicensingWords flockLicensingWords()
{
    using namespace Qt::StringLiterals;
    FlockLicensingWords w;
    w.blankList = u"SmotraBlanko"_s;
    w.notShown = u"NijeNaSmotri"_s;
    w.notShownPrint = u"IspisNijeNaSmotri"_s;
    w.letterhead = {u"GLAVNA ODGAJIVAČKA ORGANIZACIJA"_s};
    // The blank form's head: the program adds the columns the commission fills in.
    ShowListForm &b = w.blankForm;
    b.office = u"PODRUČNA ZOOTEHNIČKA SLUŽBA"_s;
    b.title = u"K O M I S I J S K I  Z A P I S N I K"_s;
    b.titleX = 90;
    // The columns stand in order of their left edge. The parents share a heading: "Poreklo" is the
    // first line of the sire's title, above "Otac", and the dam's column follows with "Majka"
    // alone.
    b.columns = {{.x = 0, .number = u"1"_s, .title = u"R.br."_s, .field = u"RB"_s, .picture = u"@n5"_s},
                 {.x = 12, .number = u"2"_s, .title = u"Tetovir\nbroj"_s, .field = u"TETOVIR"_s, .picture = u"@s12"_s},
                 {.x = 34, .number = u"3"_s, .title = u"Pol"_s, .field = u"POL"_s, .picture = u"@s1"_s},
                 {.x = 41, .number = u"4"_s, .title = u"Datum\nrođenja"_s, .field = u"DATUM"_s, .picture = u"@d5"_s},
                 {.x = 58, .number = u"5"_s, .title = u"Poreklo\nOtac"_s, .field = u"TETOVIR_O"_s, .picture = u"@s12"_s},
                 {.x = 80, .number = u"6"_s, .title = u"Majka"_s, .field = u"TETOVIR_M"_s, .picture = u"@s12"_s}};
    b.commission[0] = u"Komisija određena rešenjem br.______________ od strane _____________________________________ u "
                      u"sastavu : 1. ______________________________________"_s;
    b.commission[1] = u"2. _____________________________  3. _____________________________ 4. "
                      u"______________________________ 5. _________________________________"_s;
    // The order is that of LicenceList, and the print names are derived from these by prefixing
    // "Ispis", so renaming a list renames its print as well.
    w.licenceLists = {u"OvnoviAktivni"_s,     u"OvnoviIsteklaDozvola"_s, u"OvnoviIsticeDozvola"_s,
                      u"OvnoviBezPotomstva"_s, u"OvnoviBezZahteva"_s,    u"OvnoviPoslatiZahtevi"_s};
    // A bare file name, since the folder is chosen when the list runs.
    w.sireFile = u"spisak_ovnova.txt"_s;
    w.sireReport = u"SpisakOvnova"_s;
    return w;
}

} // namespace flock::shows
