/*
 * Shows one owner's animals as a list window and keeps each animal's last birth day in step with
 * the birth register. The profile supplies tables, fields, words and buttons; ownersAnimals turns
 * it into the settings of the base window, while declare builds the list's columns, orders, filter
 * and actions from it. The show list can be reached in two ways, through a registered dispatcher
 * procedure or straight from the window, and both end in runShowChoice. startup adds the report
 * date and the supplement box after the base window has started, and showList later reads that
 * box.
 */
#include "ownerflock.h"

#include "common/frame/copiesdialog.h"
#include "common/roles/rolemap.h"
#include "platform/core/picture.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

// The index is used unchecked, so field must be a valid position in the table's field array.
QString columnOf(const data::TableDef &table, int field)
{
    return QString::fromLatin1(table.fields[field].column);
}

// Reads the code from the session's current owners record, so that buffer has to stand on the
// wanted owner before the call. The trimmed result has the same form as the value
// refreshLastBirths binds.
QString ownerOf(data::Session &session, const FlockProfile &p)
{
    return session.access(*p.owners).sqlValue(p.related.ownerCode).toString().trimmed();
}

// The callbacks hold the profile by reference and run long after this function returns, so the
// profile must outlive every window built from it.
common::OwnerAnimalsProfile ownersAnimals(const FlockProfile &p)
{
    common::OwnerAnimalsProfile o;
    o.owner = [&p](data::Session &s) { return ownerOf(s, p); };
    o.heading = [&p](data::Session &s) {
        data::TableAccess &owners = s.access(*p.owners);
        return QStringList{owners.sqlValue(p.related.ownerCode).toString(), owners.sqlValue(p.related.ownerName).toString()};
    };
    o.refresh = [&p](data::Session &s, const QString &owner) { return OwnerFlock::refreshLastBirths(s, p, owner); };
    o.refreshFailure = p.words.lastBirthFailure;
    o.activeText = p.words.activeOnly;
    const quint32 colours[] = {0x008000, 0x0000FF, 0x808080};   // yearling, culled, out of extracts
    // Stops at the shorter of the two lists: a profile with two legend words gets the first two
    // colours, and a fourth word would get no entry.
    for (qsizetype i = 0; i < p.words.legend.size() && i < 3; ++i)
        o.legend.append({p.words.legend[i], colours[i]});
    o.legendAtTop = !p.flockLegendUnderList;
    o.counters = p.words.flockCounters;
    return o;
}

// 0 gives the cancel icon and 1 the apply icon; no other index is valid. The icons are made on the
// first call, because the application's style can be asked for them once the QApplication exists.
const QIcon &mark(int which)
{
    static const QIcon marks[2] = {QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton)};
    return marks[which];
}

} // namespace

// The base is constructed before the members, so its settings are made from the constructor's
// parameter and not from m_profile.
OwnerFlock::OwnerFlock(const ui::ProcedureCall &call, const FlockProfile &profile)
    : common::OwnerAnimalsWindow(call, ownersAnimals(profile)), m_profile(profile), m_hub(new FlockHub(*this, profile))
{
}

OwnerFlock::~OwnerFlock() = default;

// The registered call keeps a reference to the profile, which therefore has to live as long as the
// registry can start the list.
void OwnerFlock::registerList(ui::ProcedureRegistry &registry, const FlockProfile &profile)
{
    registry.add(profile.flockList, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&profile](const ui::ProcedureCall &call) { return (new OwnerFlock(call, profile))->execute(); });
    registerShowChoice(registry, profile);
}

// Both tables are opened first, and a failure there is returned before any row is changed. The
// update runs in a transaction of its own, whose result goes back to the caller.
data::Result OwnerFlock::refreshLastBirths(data::Session &session, const FlockProfile &p, const QString &owner)
{
    // Each of the owner's animals gets the latest day on which it gave birth
    // as a dam in the birth register; one without such a row gets none (0).
    if (data::Result r = data::openTableList(session, {p.animals, p.births}); !r)
        return r;
    const data::TableDef &a = *p.animals;
    const data::TableDef &b = *p.births;
    const QString animals = u'{' + label(a) + u'}';
    // The inner query is tied to the outer row by the animal's identifier, written with its table
    // name so that it can't be taken for a column of the birth table. It doesn't look at the
    // owner, so births count whoever is recorded with them. A dam with births on days 80100 and
    // 80465 gets 80465; without rows MAX gives NULL, which COALESCE turns into 0.
    const QString sql = u"UPDATE "_s + animals + u" SET "_s + columnOf(a, p.fields.lastBirth) + u" = COALESCE((SELECT MAX(b."_s
                        + columnOf(b, p.birthFields.birth) + u") FROM {"_s + label(b) + u"} b WHERE b."_s
                        + columnOf(b, p.birthFields.dam) + u" = "_s + animals + u'.' + columnOf(a, p.identifier)
                        + u"), 0) WHERE "_s + columnOf(a, p.owner) + u" = :owner"_s;
    data::Statement update(session, sql);
    update.bind(u"owner"_s, owner.trimmed());
    return update.execInTransaction();
}

namespace {

// The supplement box handed to the show's dispatcher with the call, beside the list's query.
struct ShowSupplement
{
    bool ticked = false;
};

// The show list, or with the supplement box ticked the supplement the answer chooses.
void runShowChoice(const ShowChoice &c, bool supplement, QWidget *parent,
                   const std::function<void(const QString &)> &call)
{
    if (!supplement) {
        call(c.plain);
        return;
    }
    const int answer = ui::MessageBox::show(c.question, c.caption, ui::MessageIcon::Question, c.buttons, 1, false, parent);
    call(answer == 1 ? c.viaBasic : c.viaRegion);
}

} // namespace

// A profile that names no dispatcher registers nothing; showList then makes the choice itself.
void OwnerFlock::registerShowChoice(ui::ProcedureRegistry &registry, const FlockProfile &profile)
{
    if (profile.showChoice.procedure.isEmpty())
        return;
    registry.add(profile.showChoice.procedure, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [&profile](const ui::ProcedureCall &call) {
                     // The value is absent when the procedure is called from somewhere other than
                     // showList, and that counts as an unticked box.
                     const ShowSupplement *handed = call.handed.valueAs<ShowSupplement>();
                     const bool supplement = handed && handed->ticked;
                     runShowChoice(profile.showChoice, supplement, call.caller, [&call](const QString &name) {
                         // The list's query travels on to the chosen procedure. Its response is
                         // dropped, so the dispatcher reports Completed whatever came of it.
                         ui::ProcedureRegistry &r = ui::ProcedureRegistry::forCall(call);
                         (void)r.call(name, ui::RequestCode::None, call, call.caller, {.query = call.handed.query});
                     });
                     return ui::ResponseCode::Completed;
                 });
}

ui::RecordListView *OwnerFlock::createList(data::Session &session, const ui::ListDeclaration &declaration)
{
    return new FlockListView(session, declaration, this);
}

void OwnerFlock::declare(ui::ListDeclaration &d)
{
    const FlockProfile &p = m_profile;
    const FlockFields &f = p.fields;
    const FlockWords &w = p.words;
    d.title = w.listTitle;
    joinFlockView(d, p);
    d.form = p.flockForm;
    d.editButtonsShown = p.flockEditButtonsShown;
    // A click on a column's header orders the flock by it.
    d.headerSorting = true;

    d.column(u"TETOVIR"_s, f.tattoo, u"@s12"_s);
    d.column(u"ID"_s, p.identifier, u"@s16"_s);
    d.column(u"KLJUC"_s, f.key, u"@n7B"_s).alignment = Qt::AlignRight;
    d.column(u"DATUM"_s, p.birth, u"@d5"_s).alignment = Qt::AlignCenter;
    d.column(u"RASA"_s, f.breed, u"@s25"_s);
    d.column(u"POL"_s, f.sex, u"@s1"_s).alignment = Qt::AlignCenter;
    {
        ui::ListColumn &c = d.column(u"GOD."_s, f.registerYear, u"@n04"_s);
        c.group = u"REGISTAR"_s;
        c.alignment = Qt::AlignCenter;
    }
    d.column(u"BROJ"_s, p.registerNumber, u"@s6"_s).group = u"REGISTAR"_s;
    d.column(u"DEO"_s, f.herdbookPart, u"@s1"_s).alignment = Qt::AlignCenter;
    d.column(u"HB BROJ"_s, f.herdbook, u"@s13"_s);
    d.column(u"TETOVIR M"_s, f.damTattoo, u"@s12"_s);
    d.column(u"TETOVIR O"_s, f.sireTattoo, u"@s12"_s);
    d.column(u"MASA"_s, f.mass, u"@n6.2b"_s);
    d.column(w.productionColumn, f.production, w.productionPicture).alignment = Qt::AlignRight;
    {
        // Shows the field that refreshLastBirths writes, so it is as recent as the last refresh;
        // the 0 of an animal without births stands for no date.
        ui::ListColumn &c = d.column(w.lastBirthColumn, f.lastBirth, u"@d5B"_s);
        c.alignment = Qt::AlignRight;
        c.tip = w.lastBirthTip;
    }
    {
        ui::ListColumn &c = d.column(u"Red.br."_s, f.showNumber, u"@n6b"_s);
        c.group = u"S M O T R A"_s;
        c.alignment = Qt::AlignRight;
        ui::ListColumn &day = d.column(u"Datum"_s, f.showDate, u"@d5b"_s);
        day.group = u"S M O T R A"_s;
        day.alignment = Qt::AlignCenter;
    }
    d.column(u"PEDIGRE"_s, f.pedigree, u"@s10"_s);
    {
        // A male's licence mark (none for a female), and the mark of an animal left out of shows.
        const QString male = p.male;
        ui::ListColumn &licence = d.computed(u"L"_s, QString(), u"@n2"_s);
        // Yields three states: -1 for an animal that isn't male, 0 for a male without a licence, 1
        // for one with it. The icon function leaves -1 blank and uses 0 and 1 directly as the
        // index for mark. Fields and sex code are captured by copy, since the local names end with
        // declare.
        licence.value = [f, male](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            if (list.view().value(row, FlockView::Animal, f.sex).toString().trimmed() != male)
                return -1;
            return list.view().value(row, FlockView::Animal, f.licence).toInt() != 0 ? 1 : 0;
        };
        licence.icon = [](const QVariant &v) { return v.toInt() < 0 ? QIcon() : mark(v.toInt()); };
        licence.width = 2;
        licence.tip = w.licenceTip;
        ui::ListColumn &show = d.column(u"Smotra"_s, f.outOfShow, u"@n1"_s);
        show.icon = [](const QVariant &v) { return v.toInt() != 0 ? mark(0) : QIcon(); };
        show.width = 2;
        show.tip = w.showTip;
    }
    // Has to follow the last column declaration, as it reaches just the columns already in the
    // list.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;

    d.order(u"&1) TETOVIR"_s, p.byOwnerTattoo, ui::LocatorKind::Contains).locatorField = f.tattoo;
    d.order(u"2) ID"_s, p.byOwnerIdentifier, ui::LocatorKind::Contains).locatorField = p.identifier;
    // Both values are given as functions on the window, so the filter takes the owner and the
    // active setting from its present state and not from the time of declaration.
    d.value(u"VLASNIK"_s, [this] { return owner(); });
    d.value(u"AKTIVNA"_s, [this] { return activeOnly() ? 1 : 0; });
    const QString animal = filterName(*p.animals, p.owner);
    // With the active setting off, AKTIVNA is 0 and the bracket holds for every animal of the
    // owner. With it on, AKTIVNA is 1 and a row passes only if its culling date is 0, that is, if
    // it hasn't been culled.
    d.filter = animal + u" = VLASNIK AND (AKTIVNA = 0 OR "_s + filterName(*p.animals, p.cullingDate) + u" = 0)"_s;
    colourFlockRows(d, p, Hub::Flock);
    d.query(p.queryFamily, flockQueryFields(p, Hub::Flock));

    m_hub->declareButtons(d, p.flockButtons, p.flockMenu);
    // "&UPIT" stands after the commission record's button and is no entry of the pop-up menu.
    d.queryAfter = u"ZapisnikV"_s;
    d.queryInMenu = false;
    // The show button is matched by its procedure name among the actions declared above, so this
    // loop must come after them. Its procedure is cleared and replaced by a function, because the
    // call has to go through showList to take the supplement box into account. The current record
    // is loaded before the show list runs, and the list is refreshed afterwards.
    for (ui::ListAction &a : d.actions)
        for (const FlockButton &b : p.flockButtons)
            if (b.showChoice && a.name == b.procedure) {
                a.procedure.clear();
                a.run = [this](ui::ListWindow &, const data::FilterExpression &query) {
                    list()->loadCurrent();
                    showList(query.text());
                    list()->refresh();
                };
            }
    countFlock(d, p, p.words.flockCounters, Hub::Flock);
    d.showTotals(u"@n6"_s);
}

void OwnerFlock::showList(const QString &query)
{
    // The dispatcher of its own takes the box handed over; else the list asks.
    const ShowChoice &c = m_profile.showChoice;
    // The box is created in startup; until then the pointer is null and the supplement counts as
    // not wanted.
    const bool supplement = m_supplement && m_supplement->isChecked();
    // With a dispatcher named, the question is left to it and the state of the box travels beside
    // the query. A ticked box thus arrives there as ShowSupplement with ticked true.
    if (!c.procedure.isEmpty()) {
        callProcedure(c.procedure, {.query = query, .value = ShowSupplement{supplement}});
        return;
    }
    runShowChoice(c, supplement, widget(),
                  [this, query](const QString &name) { callProcedure(name, {.query = query}); });
}

int OwnerFlock::startup()
{
    // The report-text row and the copies start at 1 on every opening.
    ui::AppState::instance().setNumberOfCopies(1);
    // A level other than 0 from the base window ends the opening here, before the hub and the date
    // row are built.
    if (const int level = OwnerAnimalsWindow::startup(); level != 0)
        return level;
    m_hub->build();
    // The report date with its calendar, and the show's supplement box.
    auto *row = new QHBoxLayout;
    m_date = new QLineEdit;
    m_date->setObjectName(u"reportDate"_s);
    m_date->setReadOnly(true);
    // Reads the report date from the application's state each time, so the field shows what is
    // stored there. The click handler below takes a copy of this function, as the local one is
    // gone once startup returns.
    auto showDate = [this] {
        m_date->setText(core::Picture::parse(u"@d5") .format(QVariant(ui::AppState::instance().period().reportDate)));
    };
    showDate();
    auto *calendar = new QPushButton(u"..."_s);
    calendar->setObjectName(u"calendar"_s);
    // The mouse's way to the calendar, out of the Tab walk.
    calendar->setFocusPolicy(Qt::NoFocus);
    connect(calendar, &QPushButton::clicked, this, [this, showDate] {
        // The whole period is fetched, one date in it replaced and the whole set back, which keeps
        // its other parts. If the calendar returns no day, neither the state nor the field
        // changes.
        ui::Period period = ui::AppState::instance().period();
        if (const std::optional<qint32> day = ui::CalendarDialog::selectDate(period.reportDate, widget())) {
            period.reportDate = *day;
            ui::AppState::instance().setPeriod(period);
            showDate();
        }
    });
    row->addWidget(m_date);
    row->addWidget(calendar);
    m_supplement = new QCheckBox;
    m_supplement->setObjectName(u"DOPUNA"_s);
    m_supplement->setToolTip(m_profile.showChoice.boxTip);
    row->addWidget(m_supplement);
    row->addStretch();
    // The new widgets were made without a parent and get one when their row joins the window's
    // layout.
    topArea()->addLayout(row);
    return 0;
}

} // namespace flock
