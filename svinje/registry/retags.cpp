/*
 * Registers and implements the re-tagging of pigs, where an animal's old identifier gives way to a
 * new one: a list, its form, a print and an XML export. The form checks the old identifier, then
 * hands the rename and the write of its own REMARK row together to common::AnimalIdChange, which
 * works from the profile pigProfile builds. List and print share one join from re-tag to pig to
 * owner, while the export states the same path in SQL. Print and export both need the period
 * window answered first, then read the period from the shared application state.
 */
#include "retags.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"
#include "platform/data/exec.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/OCENES.h"
#include "svinje_dict/tables/REMARK.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/owners/queryaction.h"
#include "common/registry/animalidchange.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using RF = REMARK::Field;
using J = data::View::Join;

// Positions of the tables in the joined view. They must follow the order of the calls in
// joinPigAndOwner, because columns, joins and filters address a table by this number.
enum RetagView : int { Retag = 0, Pig = 1, Owner = 2 };

// The re-tag's pig (the one carrying the new identifier) and its owner.
template<class Target>
void joinPigAndOwner(Target &view)
{
    // The pig is looked up by the new identifier, as a renamed pig no longer carries the old one.
    // Outer joins keep a re-tag in the list and print even when no pig or owner matches.
    view.join(SVINJE::def(), J::LeftOuter, {{RF::ID_NOVI, SVINJE::Field::ID}});
    // The last argument hangs the owner on the pig's row instead of the re-tag's, so this join has
    // to come second.
    view.join(VLASNICI::def(), J::LeftOuter, {{SVINJE::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, Pig);
}

// Shown in the order dialog and used again as the names of the print's orders; retaggedPrint picks
// them by index, so a new entry or another sequence needs a change there too.
const QStringList kOrders = {u"PO STAROM ID"_s, u"PO NOVOM ID"_s};

// The form and action names here are looked up among the procedures registerRetags adds, so both
// places must change together. The print receives the list's current query; the XML action does
// not, and exports the whole period whatever the list is filtered to.
ui::ListDeclaration retaggedList()
{
    ui::ListDeclaration d;
    d.title = u"SPISAK REMARKIRANIH GRLA"_s;
    d.table<REMARK>();
    joinPigAndOwner(d);
    d.form = u"UpdateREMARK"_s;
    d.column(u"STARI ID"_s, RF::ID_STARI, u"@s18"_s);
    d.column(u"VLASNIK"_s, VLASNICI::Field::IME, u"@s50"_s, Owner);
    d.column(u"NOVI ID"_s, RF::ID_NOVI, u"@s18"_s);
    d.column(u"DATUM REMARKIRANJA"_s, RF::DATUM, u"@d5"_s);
    notEditedInPlace(d);
    d.order(u"&1) STARI ID"_s, REMARK::Key::PO_STAROM);
    d.order(u"&2) NOVI ID"_s, REMARK::Key::PO_NOVOM);
    d.storeSortOrder = true;
    d.queryFromColumns(u"BrowseRemark"_s);
    d.action(common::startWithListQuery(u"&ISPIS"_s, u"IspisRemark"_s)).name = u"IspisRemark"_s;
    d.action({.name = u"RemarkiranaGrla2XML"_s, .text = u"&XML"_s, .procedure = u"RemarkiranaGrla2XML"_s});
    return d;
}

// A re-tag: on OK the pig with the old identifier must be there; saving gives
// it the new identifier and writes the re-tag's row in one transaction.
class UpdateREMARK : public ui::FormOf<REMARK>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form REMARK"_s);
        addTab(u"&1) General"_s);
        FormWindow::entry(u"ID STARI:"_s, RF::ID_STARI, u"@s18"_s);
        FormWindow::entry(u"ID NOVI:"_s, RF::ID_NOVI, u"@s18"_s);
        FormWindow::date(u"DATUM:"_s, RF::DATUM, u"@d6b"_s);
    }

    // Counts the pigs with the old identifier, which keeps a failed read apart from a count of 0:
    // the first asks the user to try again, the second says the number is unknown.
    bool validate() override
    {
        data::Result read;
        const QVariant pigs = data::scalar(*session(), u"SELECT COUNT(*) FROM {SVINJE} WHERE ID = :id"_s,
                                           {{u"id"_s, record().ID_STARI.trimmed()}}, &read);
        // A register that could not be read says nothing of the pig: it is told as such.
        if (!read) {
            notRetagged(read);
            return false;
        }
        if (pigs.toInt() > 0)
            return true;
        refuseUnknownOld();
        return false;
    }

    bool save() override
    {
        const REMARK &r = record();
        // Taken from the form's request, since the same form both adds a re-tag and changes one.
        const bool adding = formRequest() == ui::RequestCode::Insert;
        data::Result refusal;
        // The row's write goes in as a callback, so that it runs within the rename and not after
        // it. What was refused comes back in `refusal`, which is read only for the Failed outcome.
        const common::AnimalIdChange::Result outcome = common::AnimalIdChange::rename(
            *session(), pigProfile(), r.ID_STARI, r.ID_NOVI, r.DATUM,
            [this, adding] { return adding ? relations().insert() : relations().update(); }, &refusal);
        switch (outcome.outcome) {
        case common::AnimalIdChange::Outcome::Renamed:
            return true;
        // Possible even after validate has passed: another workstation can rename or remove the
        // pig between the check and the save.
        case common::AnimalIdChange::Outcome::OldMissing:
        case common::AnimalIdChange::Outcome::Blank:
            refuseUnknownOld();
            return false;
        case common::AnimalIdChange::Outcome::NewExists: {
            // Another pig carries the new identifier: the register's unique key refuses it.
            const data::PlatformMessage m = data::messages::duplicateKey(u"SVINJE"_s, u"SVI:PO_ID"_s);
            showError(m.title, m.text);
            return false;
        }
        // Leaves the switch for the shared handling below; the other cases have told the user and
        // returned.
        case common::AnimalIdChange::Outcome::Failed:
            break;
        }
        // A refusal the platform words (a duplicate re-tag, a row changed
        // meanwhile, an identifier no column holds) is told in its words;
        // any other failure of the engine in Serbian, its words after.
        if (refusal.error().hasMessage()) {
            const data::PlatformMessage m = refusal.error().message();
            showError(m.title, m.text);
        } else {
            notRetagged(refusal);
        }
        return false;
    }

private:
    void notRetagged(const data::Result &r)
    {
        showError(QString(), failureText(u"Grlo nije remarkirano, ništa nije upisano. Proverite vezu sa bazom i "
                                         u"pritisnite OK ponovo."_s,
                                         r.error().engineWords()));
    }

    void refuseUnknownOld()
    {
        ui::MessageBox::show(u"Nepostojeci stari ID broj !"_s, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true,
                             window());
    }
};

// A day number as text with the given separator, for instance 05.03.2020 with a dot and 05-03-2020
// with a hyphen; zero or a negative day gives an empty text.
QString dayWithSeparator(qint32 d, const QString &separator)
{
    return d > 0 ? core::dateOf(d).toString(u"dd%1MM%1yyyy"_s.arg(separator)) : QString();
}

// Null means that the user gave up at one of the two questions. Without an order the period window
// is not opened at all.
std::unique_ptr<report::ViewReport> printRetags(data::Session &s, const ui::ProcedureCall &call)
{
    const QString query = call.handed.query;
    const std::optional<QString> order = reportui::chooseOrder(kOrders, call.caller);
    if (!order || !answered(call, u"OdrediPeriod"_s))
        return nullptr;
    // The period is fetched only after its window has been answered; fetched earlier, it could be
    // the previous one.
    return retaggedPrint(s, *order, ui::AppState::instance().period(), query);
}

ui::ResponseCode exportRetags(const ui::ProcedureCall &call)
{
    if (!call.session || !answered(call, u"OdrediPeriod"_s))
        return ui::ResponseCode::Cancelled;
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, call.caller);
    progress.setWindowTitle(u"IZVOZ u XML"_s);
    progress.setCancellable(false);
    progress.show();
    // The bytes are built in full before anything is written, so a failed read never reaches
    // saveRegisterXml.
    const FileBytes xml = retaggedXml(*call.session, ui::AppState::instance().period(), &progress);
    // Both ways of failing end in one text, and an empty text stands for success.
    const QString failure =
        xml.ok() ? saveRegisterXml(kRetaggedXmlPath, xml.bytes) : readFailureText(kRetaggedXmlPath, xml.failure);
    progress.close();
    if (!failure.isEmpty()) {
        ui::MessageBox::show(failure, QString(), ui::MessageIcon::Exclamation);
        return ui::ResponseCode::Cancelled;
    }
    ui::MessageBox::show(u"Kreirana je datoteka: "_s + kRetaggedXmlPath);
    return ui::ResponseCode::Completed;
}

} // namespace

// Built once, on the first call, and shared from then on; callers hold a reference to the same
// constant profile.
const common::AnimalProfile &pigProfile()
{
    static const common::AnimalProfile profile = [] {
        common::AnimalProfile p;
        p.dictionary = &svinje::dictionary();
        p.animals = &SVINJE::def();
        p.animalsAgain = &ASVINJE::def();
        p.identifierKey = SVINJE::Key::PO_ID;
        p.identifier = SVINJE::Field::ID;
        p.owner = SVINJE::Field::SH_VLASNIKA;
        p.birth = SVINJE::Field::DATUM;
        p.status = SVINJE::Field::STATUS;
        p.cullingDate = SVINJE::Field::DATUM_I;
        p.cullingReason = SVINJE::Field::SH_RAZLOGAI;
        p.liveStatus = "Ž";
        p.culledStatus = "I";
        p.retags = &REMARK::def();
        p.retagOld = RF::ID_STARI;
        p.retagNew = RF::ID_NOVI;
        p.retagDate = RF::DATUM;
        // Only the show grades follow a new identifier; litters, matings and registers keep the old one.
        p.renamedColumns = {{&OCENES::def(), OCENES::Field::ID}};
        return p;
    }();
    return profile;
}

// Both the order's name and the list's query come from the caller; the period limits the re-tag's
// own date, not any date of the pig.
std::unique_ptr<report::ViewReport> retaggedPrint(data::Session &session, const QString &order, const ui::Period &period,
                                                  const QString &query)
{
    using report::Item;
    const core::Clock &clock = core::Clock::current();
    const ui::AppState &state = ui::AppState::instance();
    const report::ColumnReport columns{
        .name = u"IspisRemark"_s,
        .margins = QMarginsF(15, 10, 10, 10),
        .headerHeight = 30,
        .header = {Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s), Item::field(0, 5, u"MESTO"_s, u"@s64"_s),
                   report::titleText(60, 10, u"SPISAK REMARKIRANIH GRLA"_s), Item::text(60, 16, u"OD"_s),
                   Item::field(68, 16, u"ODDATUMA"_s, u"@d6"_s), Item::text(92, 16, u"DO"_s),
                   Item::field(100, 16, u"DODATUMA"_s, u"@d6"_s), Item::line(0, 28, 185, 28)},
        .titleY = 23,
        .columns = {{u"STARI ID"_s, u"REM:ID_STARI"_s, u"@s18"_s, 0},
                    {u"NOVI ID"_s, u"REM:ID_NOVI"_s, u"@s18"_s, 40},
                    {u"DATUM REMARKIRANJA"_s, u"REM:DATUM"_s, u"@d6"_s, 80},
                    {u"ODGAJIVAČ"_s, u"VLA:SIFRA"_s, u"@s6"_s, 120},
                    {QString(), u"VLA:IME"_s, u"@s30"_s, 135}},
        .countText = u"Ukupno remarkirano:"_s,
        .footer = report::shortDateTimeFooter(clock.today(), clock.now().time()) << Item::text(170, 2, u"Page"_s),
        .orders = {{.name = kOrders[0], .columns = {{Retag, RF::ID_STARI}}},
                   {.name = kOrders[1], .columns = {{Retag, RF::ID_NOVI}}}}};
    auto print = std::make_unique<report::ViewReport>(session, REMARK::def(), columns.definition());
    // Brings in the owner's table, from which the VLA: columns are filled.
    joinPigAndOwner(print->view());
    columns.applyOrder(print->view(), order);
    print->setBaseFilter(data::Condition::between(Retag, RF::DATUM, period.from, period.to));
    // These names must match the header's field items, which take their values from here.
    print->setStartValues({{u"NAZIVFIRME"_s, state.organisationName()},
                           {u"MESTO"_s, state.setting(u"MESTO"_s)},
                           {u"ODDATUMA"_s, period.from},
                           {u"DODATUMA"_s, period.to}});
    // The list's query is added to the period filter and does not replace it.
    print->request().pendingFilter = query;
    return print;
}

// Reads everything in one query, then filters by day in the loop. `progress` may be null, and then
// no steps are shown.
FileBytes retaggedXml(data::Session &session, const ui::Period &period, ui::ProcessWindow *progress)
{
    RegisterXml xml{.root = u"remarkirana_grla"_s,
                    .comment = dayWithSeparator(period.from, u"-"_s) + u"_"_s + dayWithSeparator(period.to, u"-"_s),
                    .record = u"remarkirano"_s,
                    .attribute = u"redni_broj"_s,
                    .records = {},
                    .failure = {}};
    (void)session.access<REMARK>().open();
    // Every re-tag is read, those outside the period passed over: the bar counts them all.
    const data::AllRows retags = data::allRows(session, u"SELECT r.ID_STARI, r.ID_NOVI, r.DATUM, v.SIFRA, v.IME FROM {REMARK} r "
                                              "LEFT JOIN {SVINJE} s ON s.ID = r.ID_NOVI "
                                              "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = s.SH_VLASNIKA "
                                              "ORDER BY r.ID_STARI"_s);
    if (!retags.result)
        return {.bytes = {}, .failure = retags.result.text()};
    if (progress)
        progress->setRange(retags.rows.size());
    for (const QVariantList &r : retags.rows) {
        // Stepped before the period test, so that skipped rows count too and the bar reaches its
        // end.
        if (progress)
            progress->step();
        const qint32 day = r[2].toInt();
        // Both ends belong to the period: from 100 to 200, days 100 and 200 are exported and 99 is
        // not. A missing date reads as 0 and drops out of any period starting above 0.
        if (day < period.from || day > period.to)
            continue;
        // Numbered by the records kept so far, so skipped rows leave no gaps: if the second of
        // three re-tags is outside the period, the others get 1 and 2.
        xml.records.append({QString::number(xml.records.size() + 1),
                            {{u"stari_id"_s, core::clipped(r[0])},
                             {u"novi_id"_s, core::clipped(r[1])},
                             {u"datum_remarkiranja"_s, dayWithSeparator(day, u"."_s)},
                             {u"sifra_vlasnika"_s, core::clipped(r[3])},
                             {u"vlasnik"_s, core::clipped(r[4])}}});
    }
    return {.bytes = registerXmlBytes(xml), .failure = {}};
}

// The export runs in its caller's session, and exportRetags cancels when there is none; the list
// opens a session of its own.
void registerRetags(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseRemark"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, retaggedList()); });
    registry.add(ui::FormWindow::procedure<UpdateREMARK>(u"UpdateREMARK"_s));
    addPrint(registry, u"IspisRemark"_s, &printRetags);
    registry.add(u"RemarkiranaGrla2XML"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, &exportRetags);
}

} // namespace svinje
