/*
 * Shows a program's animals as a list described entirely by a FlockProfile, and enters the flock's
 * windows in the procedure registry. Registration stores a callback that builds the window for
 * each call. The window's declare() turns the profile's field numbers, keys and words into
 * columns, orders, colours, query and counters. The hub works in two stages on the same window: it
 * contributes its buttons during declare() and is built in startup(), once the list itself has
 * started.
 */
#include "flockregister.h"

#include "flockform.h"
#include "ownerflock.h"

#include "platform/ui/list/totalsbar.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

// The two icons are made on the first call and kept, because the application's style can be asked
// for them only once a QApplication exists. False picks index 0, the cancel mark, and true picks
// index 1, the apply mark.
const QIcon &licenceIcon(bool licensed)
{
    static const QIcon marks[2] = {QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton)};
    return marks[licensed ? 1 : 0];
}

} // namespace

// The profile is kept by reference, so it must outlive the window.
FlockRegister::FlockRegister(const ui::ProcedureCall &call, const FlockProfile &profile)
    : ui::ListWindow(call), m_profile(profile), m_hub(new FlockHub(*this, profile))
{
}

FlockRegister::~FlockRegister() = default;

void FlockRegister::registerList(ui::ProcedureRegistry &registry, const FlockProfile &profile)
{
    // The callback holds the profile by reference and runs at each later opening, so the profile
    // must live as long as the registry can start the procedure.
    registry.add(profile.registerList, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [&profile](const ui::ProcedureCall &call) { return (new FlockRegister(call, profile))->execute(); });
}

void registerFlockWindows(ui::ProcedureRegistry &registry, const FlockProfile &profile)
{
    FlockRegister::registerList(registry, profile);
    FlockForm::registerForms(registry, profile);
    OwnerFlock::registerList(registry, profile);
}

ui::RecordListView *FlockRegister::createList(data::Session &session, const ui::ListDeclaration &declaration)
{
    return new FlockListView(session, declaration, this);
}

void FlockRegister::declare(ui::ListDeclaration &d)
{
    const FlockProfile &p = m_profile;
    const FlockFields &f = p.fields;
    d.title = p.words.listTitle;
    joinFlockView(d, p);
    d.form = p.registerForm;
    // The form is reached by the list's keys, its double click, its pop-up menu
    // and the frame's toolbar: the register shows no buttons of its own for it.
    d.editButtonsShown = false;
    // A click on a column's header orders the register by it.
    d.headerSorting = true;
    // The tab chosen is the order of the next opening.
    d.storeSortOrder = true;

    d.column(u"TETOVIR"_s, f.tattoo, u"@s12"_s);
    d.column(u"ID"_s, p.identifier, u"@s16"_s);
    d.column(u"KLJUC"_s, f.key, u"@n7b"_s).alignment = Qt::AlignRight;
    d.column(u"SIFRA"_s, p.owner, u"@s4"_s);
    // This field number belongs to the owners' table and not to the animals', so the column also
    // names the joined view's Owner part.
    d.column(u"VLASNIK"_s, p.related.ownerName, u"@s25"_s, FlockView::Owner);
    d.column(u"DATUM"_s, p.birth, u"@d5"_s).alignment = Qt::AlignCenter;
    d.column(u"RASA"_s, f.breed, u"@s25"_s);
    d.column(u"POL"_s, f.sex, u"@s1"_s).alignment = Qt::AlignCenter;
    d.column(u"GODINA"_s, f.registerYear, u"@n04"_s).group = u"REGISTAR"_s;
    d.column(u"BROJ"_s, p.registerNumber, u"@s6"_s).group = u"REGISTAR"_s;
    d.column(u"DEO"_s, f.herdbookPart, u"@s1"_s).alignment = Qt::AlignCenter;
    d.column(u"HB BROJ"_s, f.herdbook, u"@s13"_s);
    d.column(u"TETOVIR M"_s, f.damTattoo, u"@s12"_s);
    d.column(u"TETOVIR O"_s, f.sireTattoo, u"@s12"_s);
    {
        ui::ListColumn &mark = d.column(u"L"_s, f.licence, u"@n1"_s);
        // Any value other than 0 counts as licensed: 1 and 2 both give the apply mark, while 0 or
        // an empty value, which toInt() turns into 0, gives the cancel mark.
        mark.icon = [](const QVariant &v) { return licenceIcon(v.toInt() != 0); };
        mark.width = 2;
    }
    // The loop reaches only the columns declared so far, so it has to stay below the last of them.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;

    d.order(u"&1) TETOVIR"_s, p.byTattoo, ui::LocatorKind::Contains);
    d.order(u"&2) ID"_s, p.identifierKey, ui::LocatorKind::Contains);
    colourFlockRows(d, p, Hub::Register);
    d.query(p.queryFamily, flockQueryFields(p, Hub::Register));
    m_hub->declareButtons(d, p.registerButtons, p.registerMenu);
    // "&UPIT" stands after the production's button and is no entry of the pop-up menu.
    d.queryAfter = p.productionList;
    d.queryInMenu = false;
    countFlock(d, p, p.words.counters, Hub::Register);
    d.showTotals(u"@n6"_s);
}

int FlockRegister::startup()
{
    // A nonzero level from the base class ends the start here and is passed on unchanged; the hub
    // is then not built.
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    m_hub->build();
    return 0;
}

QList<qint64> FlockRegister::shownCounters() const
{
    // Without a totals bar the list comes back empty, so a caller must check its size before
    // taking a counter by position. A value that is no number is returned as 0.
    QList<qint64> out;
    if (totalsBar())
        for (const QVariant &v : totalsBar()->shown())
            out << v.toLongLong();
    return out;
}

} // namespace flock
