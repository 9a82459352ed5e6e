/*
 * Reads and writes the session's record buffers for the mating plans' windows, words their
 * failures, starts their prints and watches a key. Tables and field indexes come from the profile,
 * and get and put carry them to the buffers. The period, male and owner helpers fetch no record
 * themselves, so the caller must have the right one in its buffer first; only the owner's place is
 * queried. For a print, currentOwner comes first, headingRead judges its result, and runPrint
 * follows only on true.
 */
#include "windowsupport.h"

#include "matingplanprofile.h"

#include "families/flock/registry/flockprofile.h"
#include "common/roles/rolemap.h"

#include "platform/core/picture.h"
#include "platform/core/typedvalue.h"
#include "platform/data/error.h"
#include "platform/data/exec.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace flock::matingplans::Internal {
using namespace ::common;

QVariant get(data::Session &s, const data::TableDef *t, int field)
{
    return data::fieldValue(*t, s.buffer(*t), field);
}

void put(data::Session &s, const data::TableDef *t, int field, const QVariant &value)
{
    (void)data::setFieldValue(*t, s.buffer(*t), field, value);
}

// The mark and the engine's words are joined with nothing between them, so a mark must bring its
// own closing space or punctuation.
QString failureText(const QString &whatAndWhatToDo, const QString &mark, const data::Error &error)
{
    return failureText(whatAndWhatToDo, mark + error.engineWords());
}

QString failureText(const QString &whatAndWhatToDo, const QString &markedWords)
{
    return whatAndWhatToDo + QLatin1Char('\n') + markedWords;
}

void tellFailure(const QString &whatAndWhatToDo, const QString &markedWords, QWidget *parent, bool beep)
{
    ui::MessageBox::show(failureText(whatAndWhatToDo, markedWords), QString(), ui::MessageIcon::None,
                         QStringLiteral("&OK"), 1, beep, parent);
}

// The picture text is read as Latin-1, so characters outside that set must not be used in it.
const core::Picture &picture(const char *text)
{
    return core::Picture::cached(QString::fromLatin1(text));
}

int typedWhole(const QString &typed, const char *pictureText, int otherwise)
{
    const core::TypedValue read = core::readTyped(u"", typed, picture(pictureText));
    return read ? int(read.number().toInteger()) : otherwise;
}

int typedYearOf(const QString &typed, const char *pictureText, int otherwise)
{
    const core::TypedValue read = core::readTypedYear(u"", typed, picture(pictureText));
    return read ? int(read.number().toInteger()) : otherwise;
}

// The period in the periods' buffer.
Period bufferedPeriod(data::Session &s, const MatingPlanProfile &p)
{
    // The braces fill Period by position: male, year, quarter, from, to, owner. The four in the
    // middle are all int, so a changed member order there would still compile and put values in
    // the wrong members.
    const data::TableDef *n = p.periods;
    return {get(s, n, p.period.male).toString(), get(s, n, p.period.year).toInt(),
            get(s, n, p.period.quarter).toInt(),  get(s, n, p.period.from).toInt(),
            get(s, n, p.period.to).toInt(),       get(s, n, p.period.owner).toString()};
}

// The id is trimmed here, while bufferedPeriod hands its male on as stored; trim that one too
// before comparing them.
QString maleId(data::Session &s, const MatingPlanProfile &p)
{
    return get(s, p.flock->animals, p.flock->identifier).toString().trimmed();
}

// A new female of the period in the periods' buffer takes its male, year, quarter and from-day.
void primeFromPeriod(data::Session &s, const MatingPlanProfile &p)
{
    // Only the planned buffer changes here; storing the record is left to the caller. The period's
    // to-day and owner are not carried over.
    const PlannedFields &f = p.plan;
    put(s, p.planned, f.male, get(s, p.periods, p.period.male));
    put(s, p.planned, f.year, get(s, p.periods, p.period.year));
    put(s, p.planned, f.quarter, get(s, p.periods, p.period.quarter));
    put(s, p.planned, f.from, get(s, p.periods, p.period.from));
}

// The caller's current owner, and the owner's place as the places name it.
PrintOwner currentOwner(data::Session &s, const MatingPlanProfile &p, data::Result *failed)
{
    const flock::FlockProfile &f = *p.flock;
    // Table and column names are put into the text from the dictionary, while the place code is
    // bound as a value. The three-argument arg() replaces all markers in one pass.
    const QString place =
        data::scalar(s, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :place")
                            .arg(fieldColumn(*f.places, p.placeName), label(*f.places), fieldColumn(*f.places, f.related.placeCode)),
                     {{QStringLiteral("place"), get(s, f.owners, f.related.ownerPlace).toString().trimmed()}}, failed)
            .toString();
    // Code and name come from the owners' buffer, so `failed` speaks of the place query alone.
    return {get(s, f.owners, f.related.ownerCode).toString(), get(s, f.owners, f.related.ownerName).toString(), place};
}

bool headingRead(const data::Result &read, QWidget *parent)
{
    if (read)
        return true;
    tellFailure(QStringLiteral("Ispis nije pokrenut: vlasnik ili njegovo mesto za zaglavlje ispisa nisu pročitani. "
                               "Proverite vezu sa bazom i pokrenite ispis ponovo."),
                read.error().engineWords(), parent);
    return false;
}

QString filterField(const data::TableDef *table, int field)
{
    return filterName(*table, field);
}

// The lookup of a female by her identifier, her picker the profile's.
ui::FieldLookup femaleLookup(const MatingPlanProfile &p)
{
    ui::FieldLookup l;
    // The lookup goes through animalsAgain while maleId reads the buffer of animals; both use the
    // same identifier index, which must therefore mean the same field in both tables.
    l.code = {p.flock->animalsAgain, p.flock->identifier};
    l.key = p.flock->identifierKey;
    l.picker = p.names.femalePicker;
    return l;
}

// A number shown beside a list's buttons, counted again with its totals.
QLabel *totalLabel(ui::ListWindow &list, const QString &total, const char *pictureText, QBoxLayout *into)
{
    // The label starts without a parent and gets one from the widget that `into` lays out.
    auto *label = new QLabel;
    label->setObjectName(total);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for one digit more than the picture holds: a picture 5 wide gets the width of six
    // zeros.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (picture(pictureText).width() + 1));
    into->addWidget(label);
    // The lambda keeps the pointer pictureText and a reference to the list window, so pass a
    // string literal and a window that outlives the label.
    const auto show = [&list, label, total, pictureText] {
        label->setText(picture(pictureText).format(list.list()->total(total).toLongLong()));
    };
    // With the label as context object, Qt drops the connection when the label is destroyed.
    QObject::connect(list.list(), &ui::RecordListView::totalsChanged, label, show);
    show();
    return label;
}

ui::ResponseCode runPrint(const ui::ProcedureCall &call, report::ViewReport &print, int copies)
{
    // A count of 0 or -2 becomes 1, and 3 stays 3. It must be set before the run, which takes the
    // request.
    print.request().copies = std::max(1, copies);
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

ui::ProcedureRegistry &planRegistry(const ui::ProcedureCall &call)
{
    return ui::ProcedureRegistry::forCall(call);
}

KeyWatch::KeyWatch(QWidget *window, QKeyCombination key, std::function<void()> pressed)
    : QObject(window), m_window(window), m_key(key), m_pressed(std::move(pressed))
{
}

bool KeyWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Qt delivers a key press to the native window object before the widget. That object is no
    // QWidget, so the cast gives null and the press travels on to the focused widget, where it is
    // judged.
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || (w != m_window && !m_window->isAncestorOf(w)))
        return false;
    // Modifiers must match exactly: a watch on Ctrl+L ignores Ctrl+Shift+L, and a keypad key
    // carries a modifier of its own.
    if (static_cast<QKeyEvent *>(event)->keyCombination() != m_key)
        return false;
    m_pressed();
    return true;
}

} // namespace flock::matingplans::Internal
