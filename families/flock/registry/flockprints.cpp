/*
 * Builds the two flock lists as report definitions over a joined view of the animals, and
 * registers them with the XML export as procedures. A procedure reads the heading, constructs a
 * print object, which sets joins, order, base filter and query, and only then runs its controller.
 * During the owner's print a callback computes extra values for each row, looking up parents and
 * births through two further table accesses. A failed lookup is stored, cancels the report and is
 * shown once the run has returned.
 */
#include "flockprints.h"

#include "common/roles/rolemap.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

using report::Item;

// The content width of a landscape sheet with the lists' margins.
constexpr double kWidth = 285;
// Headings reserve room for three title lines of this height, so a fourth line in a column title
// would run over the rule below them.
constexpr double kTitleLine = 3.5;

// The animals joined with their owner (1), his place (2) and its office (3),
// as the lists' queries name them.
void joinOwners(data::View &view, const FlockPrintTables &t)
{
    using J = data::View::Join;
    // Each join returns the index the next one hangs from, so the order owners, places, offices is
    // fixed. Left outer joins keep an animal in the list even when its owner, place or office has
    // no row.
    const int owners = view.join(*t.owners, J::LeftOuter, {{t.owner, t.ownerCode}});
    const int places = view.join(*t.places, J::LeftOuter, {{t.ownerPlace, t.placeCode}}, owners);
    view.join(*t.offices, J::LeftOuter, {{t.placeOffice, t.officeCode}}, places);
}

// Not culled.
data::Condition inFlock(const FlockPrintTables &t)
{
    // Index 0 is the animals' own table, the one both views are built over.
    return data::Condition::compare(0, t.culled, data::Condition::Op::IsBlank);
}

// The columns' titles in their columns' fonts, bold, each line of a title
// `kTitleLine` lower.
void addTitles(report::Band &band, double y, const QList<report::Column> &columns)
{
    for (const report::Column &c : columns) {
        // Empty parts of the split are kept, so a title can start lower: "\nID" at y 49 puts
        // nothing at 49 and "ID" at 52.5.
        const QStringList lines = c.title.split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            if (!lines.at(i).isEmpty())
                band.add(Item::text(c.x, y + i * kTitleLine, lines.at(i)).font(c.font).bold());
    }
}

// A line's fields, the rule under it and the rules between its columns.
void addRuledLine(report::Band &detail, const QList<report::Column> &columns)
{
    // addColumns also lays out titles, but addTitles draws those elsewhere, so they go into a
    // scratch band that is dropped on return.
    report::Band titles;
    report::addColumns(titles, 0, detail, 0.8, columns);
    // Starting at 1 leaves the first column without a rule on its left. The others get theirs one
    // unit before their text: a column at 21 has its rule at 20. The rules reach down to the
    // band's height, which must therefore be set before this call.
    for (qsizetype i = 1; i < columns.size(); ++i)
        detail.add(Item::line(columns.at(i).x - 1, 0, columns.at(i).x - 1, detail.height));
    detail.add(Item::line(0, detail.height, kWidth, detail.height));
}

// The owner's print: the group headings, the rules and the column titles
// from `y` on; the height they take.
double addOwnerHeadings(report::Band &band, double y, const FlockOwnerPrintLayout &l)
{
    band.add(Item::text(0, y, l.animalHeading).width(l.originX).align(report::Align::Center).bold());
    // With no width given, the parents' heading is centred over all that remains: an originX of
    // 120 gives 285 - 120 = 165.
    const double originWidth = l.originWidth > 0 ? l.originWidth : kWidth - l.originX;
    band.add(Item::text(l.originX, y, l.originHeading).width(originWidth).align(report::Align::Center).bold());
    band.add(Item::line(0, y + 4, kWidth, y + 4));
    addTitles(band, y + 5, l.columns);
    // Three title lines take 10.5, so this rule lies at y + 16 and the returned height is 16.5.
    // That height counts from y, not from the top of the band, so a caller starting lower must add
    // its own offset.
    band.add(Item::line(0, y + 5 + 3 * kTitleLine + 0.5, kWidth, y + 5 + 3 * kTitleLine + 0.5));
    return 5 + 3 * kTitleLine + 1;
}

// Lays out the owner's list as a page header, a group header with the title block, one detail line
// per animal, a group footer with the signature and a page footer. The two sets of column headings
// come from the same helper, so the first page and later pages stay alike.
report::ReportDefinition ownerDefinition(const FlockPrintTables &t, const FlockOwnerPrintLayout &l,
                                         const FlockPrintHeading &h)
{
    report::ReportDefinition def(l.procedure);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 6, 6, 6);
    // One group for the owner: the title block opens it and the signature closes it.
    def.addGroup({.name = u"owner"_s, .fields = {filterName(*t.animals, t.owner)}});

    // From the second page on, the headings again (the title block holds them on the first).
    report::Band &page = def.addBand(report::Band::pageHeader(0));
    page.height = addOwnerHeadings(page, 0, l) + 1;
    // Page 1 already gets these headings from the group header; without this condition they would
    // stand there twice.
    page.visibleWhen = [](const report::ValueScope &scope) { return scope.pageNumber() > 1; };

    report::Band &title = def.addBand(report::Band::groupHeader(u"owner"_s, 0));
    title.add(Item::text(0, 0, h.organisation.left(45)))
        .add(Item::text(0, 4, h.address.left(64)))
        .add(Item::text(0, 8, h.place.left(64)))
        .add(Item::text(0, 12, h.telephones.left(64)))
        .add(Item::text(232, 0, l.dateLabel))
        .add(Item::text(250, 0, core::Picture::cached(u"@d5"_s).format(h.reportDay)))
        .add(report::titleText(120, 16, l.title))
        .add(Item::box(95, 23, 95, 17))
        .add(Item::field(98, 24.5, l.ownerName, u"@s25"_s))
        .add(Item::field(98, 29.5, l.ownerAddress, u"@s25"_s))
        .add(Item::field(98, 34.5, l.placeName, u"@s25"_s));
    // The owner's box ends at 23 + 17 = 40, so the headings start at 44. The band becomes 44 +
    // 16.5 + 1 = 61.5 high, and changing the box means moving both uses of 44.
    title.height = 44 + addOwnerHeadings(title, 44, l) + 1;

    // The height of 5 is given before the ruled line is added, because the rules are drawn to it.
    report::Band &detail = def.addBand(report::Band::detail(5));
    addRuledLine(detail, l.columns);

    def.addBand(report::Band::groupFooter(u"owner"_s, 30))
        .add(Item::text(180, 6, l.closing))
        .add(Item::line(180, 20, 270, 20))
        .add(Item::text(180, 22, h.organisation.left(45)));
    def.addBand(report::Band::pageFooter(8)).items = report::pageNumberFooter(l.pageLabel);
    return def;
}

// The column report supplies the bands, the count and the footer, but is given no columns; these
// are added to its finished definition below.
report::ReportDefinition registerDefinition(const FlockRegisterPrintLayout &l, const FlockPrintHeading &h)
{
    // Day and time come from the same moment in the heading and become fixed text, so every page
    // shows the same time however long the printing takes.
    const qint32 day = core::dayNumber(h.printedAt.date());
    const qint32 time = core::clockValue(h.printedAt.time());
    const report::ColumnReport columns{
        .name = l.procedure,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 32,
        .header = {Item::text(0, 0, h.organisation.left(64)), Item::text(0, 4, h.place.left(64)),
                   Item::text(265, 0, l.species).bold(), report::titleText(120, 10, l.title),
                   Item::line(0, 19, kWidth, 19), Item::line(0, 31, kWidth, 31)},
        .countText = l.countText,
        .countX = 25,
        .footer = {Item::text(0, 2, l.dateLabel), Item::text(10, 2, core::Picture::cached(u"@D17"_s).format(day)),
                   Item::text(60, 2, l.timeLabel), Item::text(70, 2, core::Picture::cached(u"@T7"_s).format(time)),
                   Item::pageNumber(270, 2)}};
    report::ReportDefinition def = columns.definition();
    // The column titles and the ruled lines are laid out here, so that they agree.
    for (report::Band &b : def.bands) {
        // Titles start at 21, between the header's rules at 19 and 31; three lines fall at 21,
        // 24.5 and 28, which leaves room for no fourth.
        if (b.kind == report::BandKind::PageHeader)
            addTitles(b, 21, l.columns);
        if (b.kind == report::BandKind::Detail)
            addRuledLine(b, l.columns);
    }
    return def;
}

} // namespace

FlockPrintHeading flockPrintHeading()
{
    // The values are copied as they are now, so a print already built does not follow later
    // changes to the settings or the report date.
    const ui::AppState &state = ui::AppState::instance();
    const qint32 day = state.period().reportDate;
    return {.organisation = state.setting(u"NAZIVFIRME"_s),
            .address = state.setting(u"ADRESA"_s),
            .place = state.setting(u"MESTO"_s),
            .telephones = state.setting(u"TELEFONI"_s),
            .reportDay = day != 0 ? day : state.today(),
            .printedAt = state.clock().now()};
}

QString flockHerdBookText(const QString &herdBook, const QString &keptPrefix, const QString &prefix)
{
    const QString number = herdBook.trimmed();
    // The check for an empty kept prefix matters because every string starts with an empty one,
    // and no number would then get the prefix. With "RB" and "HB:", " rb 12 " becomes "rb 12" and
    // "123" becomes "HB:123".
    if (!keptPrefix.isEmpty() && number.startsWith(keptPrefix, Qt::CaseInsensitive))
        return number;
    return prefix + number;
}

// ---- the flock of one owner ----

struct FlockOwnerPrint::Private
{
    // Nothing is opened here; the two lookup tables wait until a row needs them.
    Private(data::Session &session, const FlockPrintTables &tables, const FlockOwnerPrintLayout &layout,
            const FlockPrintHeading &heading)
        : t(tables), layout(layout), print(session, *tables.animals, ownerDefinition(tables, layout, heading)),
          again(session.access(*tables.animalsAgain)), births(session.access(*tables.births))
    {
    }

    // Closes just what open() opened, both tables or neither.
    ~Private()
    {
        if (opened) {
            again.close();
            births.close();
        }
    }

    // Whether the lookups' tables are open; the first failure is kept.
    bool open()
    {
        if (opened)
            return true;
        // After a failed opening later rows do not try again, so one cause does not bring a
        // failure per animal.
        if (!error.isEmpty())
            return false;
        if (const data::Result r = again.open(); !r)
            return fail(r);
        if (const data::Result r = births.open(); !r) {
            // `opened` is still false here, so the destructor would not close this table.
            again.close();
            return fail(r);
        }
        opened = true;
        return true;
    }

    // The first failure, as the user is told it: an engine's failure the data
    // layer worded for the user (what happened and what to do, the engine's
    // words on a line of their own) as it stands, any other with what happened
    // and what to do before its words.
    bool fail(const data::Result &r)
    {
        // Later failures are often consequences of the first, so they do not replace it. The
        // result is always false, which lets callers write `return fail(r)`.
        if (error.isEmpty()) {
            const QString told = r.error().hasMessage() ? r.error().message().text.trimmed() : QString();
            error = told.contains(u'\n')
                        ? told
                        : u"Podaci o roditeljima i porodima nisu pročitani, pa spisak nije prikazan, odštampan ni "
                          "upisan u datoteku. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s
                              + (told.isEmpty() ? r.text().trimmed() : told);
        }
        // Stops the report by the same event as a user's cancel; the stored error is what lets
        // runFlockOwnerPrint tell the two apart.
        print.controller().onEvent(report::ReportEvent::CancelPressed);
        return false;
    }

    // A read that found its row (true), found none (false), or failed (false, kept).
    bool found(const data::Result &r)
    {
        if (r)
            return true;
        // A missing row is an ordinary outcome and leaves no error. The caller sees false in both
        // cases and must look at `error` where the difference matters.
        if (r.code() != data::RecordNotFound)
            fail(r);
        return false;
    }

    // The herd-book number of the parent with `tattoo` (unless the layout
    // looks parents up by identifier only), else of the one with `id`; never
    // looked up by an empty value, which would match any blank one.
    QString parentHerdBook(const QString &entered, const QString &tattoo, const QString &id)
    {
        if (!entered.trimmed().isEmpty())
            return entered.trimmed();
        if (!open())
            return QString();
        if (!layout.parentsByIdentifierOnly && !tattoo.trimmed().isEmpty()) {
            // Clearing first keeps values of an earlier lookup out of this search.
            again.clearBuffer();
            (void)again.setSqlValue(t.tattoo, tattoo.trimmed());
            // The first parent found settles it: if its herd-book number is blank, the result is
            // empty and the identifier is not tried.
            if (found(again.first(t.byTattoo, 1)))
                return again.sqlValue(t.herdBook).toString().trimmed();
        }
        // The error check keeps a failed search by tattoo from going on to a second read.
        if (!id.trimmed().isEmpty() && error.isEmpty()) {
            again.clearBuffer();
            (void)again.setSqlValue(t.identifier, id.trimmed());
            if (found(again.fetch(t.byIdentifier)))
                return again.sqlValue(t.herdBook).toString().trimmed();
        }
        return QString();
    }

    // The last row of the owner's register under the animal's tattoo as dam
    // (or sire): its birth day (or its service day).
    qint32 lastDay(const QString &owner, const QString &tattoo, bool male)
    {
        if (tattoo.trimmed().isEmpty() || !open())
            return 0;
        births.clearBuffer();
        (void)births.setSqlValue(t.birthOwner, owner.trimmed());
        (void)births.setSqlValue(male ? t.birthSireTattoo : t.birthDamTattoo, tattoo.trimmed());
        // The key is searched on the two fields just set, owner and tattoo, and its last row is
        // taken as the latest. A blank day in that row gives 0, the same as no row.
        if (!found(births.last(male ? t.birthsBySire : t.birthsByDam, 2)))
            return 0;
        return births.sqlValue(male ? t.serviceDay : t.birthDay).toInt();
    }

    // Runs for each record and leaves the computed values in the engine under the names the
    // columns use.
    void onRecord(report::ReportEngine &engine, const report::Row &row)
    {
        const auto text = [&](int field) { return row.value(filterName(*t.animals, field)).toString().trimmed(); };
        engine.setValue(FlockValues::RowNumber, engine.value(FlockValues::RowNumber).toInt() + 1);
        engine.setValue(FlockValues::HerdBookText,
                        flockHerdBookText(text(t.herdBook), layout.keptPrefix, layout.herdBookPrefix));
        engine.setValue(FlockValues::SireHerdBook,
                        parentHerdBook(text(t.sireHerdBook), text(t.sireTattoo), text(t.sireId)));
        engine.setValue(FlockValues::DamHerdBook, parentHerdBook(text(t.damHerdBook), text(t.damTattoo), text(t.damId)));
        // Any sex other than the table's male value, a blank one included, is looked up as a dam.
        engine.setValue(FlockValues::LastDay, lastDay(text(t.owner), text(t.tattoo), text(t.sex) == t.maleSex));
    }

    // Tables and layout are held as copies because the rows are processed after the constructor
    // has returned, when its arguments may be gone.
    const FlockPrintTables t;
    const FlockOwnerPrintLayout layout;
    report::ViewReport print;
    data::TableAccess &again;
    data::TableAccess &births;
    bool opened = false;
    // Doubles as the failure flag, so fail() must never store an empty text.
    QString error;
};

FlockOwnerPrint::FlockOwnerPrint(data::Session &session, const FlockPrintTables &tables,
                                 const FlockOwnerPrintLayout &layout, const FlockPrintHeading &heading,
                                 const QString &owner, const QString &query)
    : d(std::make_unique<Private>(session, tables, layout, heading))
{
    data::View &view = d->print.view();
    joinOwners(view, tables);
    view.orderByKey(tables.byShow);
    d->print.setBaseFilter(data::Condition::compare(0, tables.owner, data::Condition::Op::Equal, owner.trimmed())
                           && inFlock(tables));
    // onRecord adds one before the line is numbered, so starting from 0 gives the first animal 1.
    d->print.setStartValues({{FlockValues::RowNumber, 0}});
    // The raw pointer stays valid because the Private it points to owns the print that holds the
    // callback, and its address does not change.
    d->print.onRecord([p = d.get()](report::ReportEngine &engine, const report::Row &row) { p->onRecord(engine, row); });
    d->print.request().pendingFilter = query;
}

// Defaulted here and not in the header, since unique_ptr needs the complete Private to delete it.
FlockOwnerPrint::~FlockOwnerPrint() = default;

report::ReportController &FlockOwnerPrint::controller() { return d->print.controller(); }

report::ReportRequest &FlockOwnerPrint::request() { return d->print.request(); }

QString FlockOwnerPrint::lookupError() const { return d->error; }

ui::ResponseCode runFlockOwnerPrint(FlockOwnerPrint &print, QWidget *parent)
{
    const ui::ResponseCode response = reportui::runReport(print.controller(), print.request(), parent);
    // Checked only after the run, as lookups happen while rows are read. Whatever the run
    // returned, a lookup error makes the response Cancelled.
    if (!print.lookupError().isEmpty())
        ui::MessageBox::show(u"Ispis nije uspeo.\n"_s + print.lookupError(), QString(), ui::MessageIcon::Exclamation,
                             u"&OK"_s, 1, false, parent);
    return print.lookupError().isEmpty() ? response : ui::ResponseCode::Cancelled;
}

// ---- the whole register ----

struct FlockRegisterPrint::Private
{
    Private(data::Session &session, const FlockPrintTables &tables, const FlockRegisterPrintLayout &layout,
            const FlockPrintHeading &heading)
        : print(session, *tables.animals, registerDefinition(layout, heading))
    {
    }
    report::ViewReport print;
};

FlockRegisterPrint::FlockRegisterPrint(data::Session &session, const FlockPrintTables &tables,
                                       const FlockRegisterPrintLayout &layout, const FlockPrintHeading &heading,
                                       const QString &query)
    : d(std::make_unique<Private>(session, tables, layout, heading))
{
    // The register's columns need the owner's name, while places and offices are joined for
    // queries that name their fields.
    joinOwners(d->print.view(), tables);
    d->print.view().orderByKey(tables.byTattoo);
    d->print.setBaseFilter(inFlock(tables));
    d->print.request().pendingFilter = query;
}

FlockRegisterPrint::~FlockRegisterPrint() = default;

report::ReportController &FlockRegisterPrint::controller() { return d->print.controller(); }

report::ReportRequest &FlockRegisterPrint::request() { return d->print.request(); }

// ---- the procedures ----

void registerFlockPrints(ui::ProcedureRegistry &registry, const FlockPrintProcedures &p)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The owner the owners' buffer holds, as his list left it.
    const auto owner = [t = p.tables](data::Session &session) {
        // Read at the time of the call, from the session the caller works in, because the current
        // owner changes between calls. The tables are captured by value, as the procedures outlive
        // this function.
        return session.access(*t.owners).sqlValue(t.ownerCode).toString();
    };
    registry.add(p.registerPrint.procedure, K::Report, S::CallersSession, [p](const ui::ProcedureCall &call) {
        const QString query = call.handed.query;
        FlockRegisterPrint print(*call.session, p.tables, p.registerPrint, flockPrintHeading(), query);
        return reportui::runReport(print.controller(), print.request(), call.caller);
    });
    registry.add(p.ownerPrint.procedure, K::Report, S::CallersSession, [p, owner](const ui::ProcedureCall &call) {
        const QString query = call.handed.query;
        FlockOwnerPrint print(*call.session, p.tables, p.ownerPrint, flockPrintHeading(), owner(*call.session), query);
        return runFlockOwnerPrint(print, call.caller);
    });
    registry.add(p.xmlRun.procedure, K::Process, S::CallersSession, [p, owner](const ui::ProcedureCall &call) {
        // The code is read once and used for both the content and the file name, so the two cannot
        // name different owners.
        const QString code = owner(*call.session);
        return runFlockXmlExport(call, p.tables, p.xml, p.xmlRun, code, p.xmlPath(code));
    });
}

} // namespace flock
