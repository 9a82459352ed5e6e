/*
 * Lists a male's periods and enters new ones, with the lists that offer females for them. The
 * windows work together through the session's record buffers: one puts the male, the owner or the
 * period there and the next reads it. A new period's form opens the selection, which fills the
 * work table with females, lets their marks be flipped and hands the number of marks back through
 * a pointer. Saving then writes the period together with females from at most one source: the
 * whole flock, the marked rows or a copied quarter. The work table therefore has to survive from
 * the selection until the save.
 */
#include "windowsupport.h"
#include "quarterchoice.h"

#include "matingplanprofile.h"
#include "pairkinship.h"
#include "planfill.h"
#include "planyear.h"

#include "families/flock/frame/writerefusal.h"
#include "families/flock/registry/flockprofile.h"
#include "common/frame/workingyear.h"
#include "common/roles/rolemap.h"

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"

#include <QtCore/QList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

#include <functional>
#include <utility>

namespace flock::matingplans {
using namespace ::common;

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;
using J = data::View::Join;
using Request = ui::RequestCode;
using Response = ui::ResponseCode;
using namespace Internal;

// ---- a male's periods ----

class MalePlan : public ui::ListWindow
{
public:
    MalePlan(const ui::ProcedureCall &call, const MatingPlanProfile &p) : ListWindow(call), m_p(p) {}

protected:
    // Shows the periods of the male who is current in the caller's buffer, and opens the period
    // form for entry and change.
    void declare(ui::ListDeclaration &d) override
    {
        const PeriodFields &f = m_p.period;
        const data::TableDef *n = m_p.periods;
        d.title = m_p.words.malePlanTitle;
        d.primary = n;
        // A left outer join keeps a period in the list even when its owner has no row among the
        // breeders; the name is then empty.
        const int owner = d.join(*m_p.flock->breeders, J::LeftOuter, {{f.owner, m_p.flock->related.ownerCode}});
        d.form = m_p.names.periodForm;
        // The filter refers to the identifier by the name MALE instead of carrying its text, so
        // the identifier needs no quoting.
        d.value(QStringLiteral("MALE"), [this] { return maleId(*session(), m_p); });
        d.filter = filterField(n, f.male) + QStringLiteral(" = MALE");
        // Some profiles hide rows with quarter 5. The period form accepts only 1 to 4, so what is
        // entered there is not affected.
        if (m_p.leaveOutQuarterFive)
            d.filter += QStringLiteral(" AND %1 <> 5").arg(filterField(n, f.quarter));
        d.order(QStringLiteral("&1) GODINA"), f.key).locatorField = f.year;
        d.column(QStringLiteral("GODINA"), f.year, QStringLiteral("@n04"));
        d.column(QStringLiteral("KVARTAL"), f.quarter, QStringLiteral("@n1"));
        const QString days = m_p.periodDaysTwoDigitYear ? QStringLiteral("@d5") : QStringLiteral("@d6");
        d.column(QStringLiteral("OD DANA"), f.from, days).group = QStringLiteral("PERIOD");
        d.column(QStringLiteral("DO DANA"), f.to, days).group = QStringLiteral("PERIOD");
        d.column(m_p.words.periodOwnerColumn, m_p.flock->related.ownerName, QStringLiteral("@s25"), owner);
        d.column(QStringLiteral("OPIS"), f.description, QStringLiteral("@s50"));
        // Both actions take the current row along, because the called window and print read the
        // period from the periods' buffer.
        d.action({.name = QStringLiteral("planned"), .text = QStringLiteral("SPARENA GRLA"),
                  .procedure = m_p.names.planned, .withCurrentRow = true});
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .procedure = m_p.names.periodPrint,
                  .withCurrentRow = true});
    }

    int startup() override
    {
        const int r = ListWindow::startup();
        if (r == 0) {
            auto *row = new QHBoxLayout;
            row->addWidget(new QLabel(QStringLiteral("ID:")));
            auto *id = new QLabel(maleId(*session(), m_p));
            id->setObjectName(QStringLiteral("male"));
            row->addWidget(id);
            row->addStretch();
            topArea()->addLayout(row);
        }
        return r;
    }

    // A new period gets the list's male at once. The filter compares this very field with MALE, so
    // a record without it would not appear in the list.
    void primeRecord() override { put(*session(), m_p.periods, m_p.period.male, maleId(*session(), m_p)); }

private:
    const MatingPlanProfile &m_p;
};


// ---- the females offered to a new period ----

class Selection : public ui::ListWindow
{
public:
    // `marked` receives the number of chosen females when the list shuts down, so it must still
    // exist then. It may be null when nobody wants the number.
    Selection(const ui::ProcedureCall &call, const MatingPlanProfile &p, int *marked)
        : ListWindow(call), m_p(p), m_marked(marked)
    {
    }

protected:
    // Offers the rows of the work table, each with a mark of 0 or 1. The marks are the whole
    // result of this window; the period form later writes the marked rows.
    void declare(ui::ListDeclaration &d) override
    {
        const WorkFields &w = m_p.workFields;
        d.title = QStringLiteral("IZABERI GRLA");
        d.primary = m_p.work;
        // A change of a row goes to selectionForm, which flips the mark without opening a form.
        d.form = m_p.names.selectionForm;
        // The form serves entry by hand only, so deleting a row must not go through it.
        d.deleteThroughForm = false;
        d.order(QStringLiteral("&1) ID"), w.key, ui::LocatorKind::Contains).locatorField = w.id;
        d.column(QStringLiteral("ID"), w.id, QStringLiteral("@s20"));
        d.column(QStringLiteral("TETOVIR"), w.tattoo, QStringLiteral("@s12"));
        d.column(QStringLiteral("DATUM R."), w.show, QStringLiteral("@d6b"));
        d.column(m_p.words.lastMaleColumn, w.male, QStringLiteral("@s20")).group = QStringLiteral("POSLEDNJE SPARIVANJE");
        d.column(QStringLiteral("DATUM"), w.day, QStringLiteral("@d6b")).group = QStringLiteral("POSLEDNJE SPARIVANJE");
        d.column(m_p.words.lastBirthColumn, w.lastBirth, QStringLiteral("@d6b"));
        ui::ListColumn &mark = d.column(QString(), w.mark, QStringLiteral("@n1"));
        // Only the value 1 gets the tick; 0 and an empty value both show the cross.
        mark.icon = [](const QVariant &v) {
            return QApplication::style()->standardIcon(v.toInt() == 1 ? QStyle::SP_DialogApplyButton
                                                                      : QStyle::SP_DialogCancelButton);
        };
        // The mark is not typed in its cell. It changes through the row's change request or the
        // two actions below.
        mark.editable = false;
        mark.header = m_p.words.selectionMarkHeader;
        mark.width = 6;
        // Because marks are 0 or 1, their sum is the number of chosen females: 1, 0, 1 gives 2.
        d.total(QStringLiteral("MARKED"), ui::ListTotal::Sum, filterField(m_p.work, w.mark));
        // The update goes straight to the table, past the list, so the list has to be refreshed to
        // show it. The focus returns to the rows, so the keyboard works there again after the
        // button.
        const auto markAll = [this](int value) {
            if (const data::Result r = Internal_markAll(value); !r)
                tellFailure(QStringLiteral("Oznake grla nisu promenjene. Pokušajte ponovo; ako se greška ponovi, zatvorite "
                                           "spisak i otvorite ga ponovo."),
                            QStringLiteral("# ") + r.error().engineWords(), window(), true);
            list()->refresh();
            list()->table()->setFocus();
        };
        // The actions hold copies of markAll, since the local variable is gone by the time a
        // button is pressed.
        d.action({.name = QStringLiteral("markAll"), .text = QStringLiteral("OBELEŽI SVE"),
                  .run = [markAll](ui::ListWindow &, const data::FilterExpression &) { markAll(1); }});
        d.action({.name = QStringLiteral("clearAll"), .text = QStringLiteral("OBRIŠI SVE"),
                  .run = [markAll](ui::ListWindow &, const data::FilterExpression &) { markAll(0); }});
        // Fills the work table before the list opens; false keeps the list closed after the
        // failure has been told. The period is read from the buffer, so the caller must have put
        // the typed values there first.
        d.preparation.fill = [this] {
            auto *progress = new QLabel(QStringLiteral("Obrada u toku..."));
            progress->setWindowTitle(QStringLiteral("Obrada u toku..."));
            progress->show();
            // The callback gets the number of females found so far and lets the label repaint
            // while the search blocks this thread.
            const data::Result r = fillSelection(*session(), m_p, bufferedPeriod(*session(), m_p), [progress](int found) {
                progress->setText(QStringLiteral("Obrada u toku... %1").arg(found));
                QCoreApplication::processEvents();
            });
            // The label has no parent to free it. It is deleted before the result is tested, so it
            // goes on both paths and does not stand beside the message.
            delete progress;
            if (!r)
                tellFailure(QStringLiteral("Grla za izbor nisu pročitana, pa se spisak ne otvara. Proverite vezu sa bazom i "
                                           "pritisnite „IZABERI GRLA“ ponovo."),
                            r.error().engineWords(), call().caller);
            return bool(r);
        };
    }

    int startup() override
    {
        const int r = ListWindow::startup();
        if (r == 0) {
            auto *row = new QHBoxLayout;
            row->addWidget(new QLabel(get(*session(), m_p.periods, m_p.period.male).toString()));
            // A profile without a note gets no label at all, rather than an empty one taking up
            // space in the row.
            if (!m_p.words.selectionNote.isEmpty())
                row->addWidget(new QLabel(m_p.words.selectionNote));
            row->addStretch();
            row->addWidget(new QLabel(QStringLiteral("Izabrano")));
            // The name must equal the one given to the sum in declare().
            totalLabel(*this, QStringLiteral("MARKED"), "@n-7", row);
            topArea()->addLayout(row);
        }
        return r;
    }

    // Counts the marks and hands the number over before the base class shuts down. With marks set
    // the work table is kept, because the period form still reads it when saving; with none it is
    // of no more use and is dropped here.
    void shutdown() override
    {
        data::Result read;
        const int count = markedCount(*session(), m_p, &read);
        if (!read)
            tellFailure(QStringLiteral("Označena grla nisu prebrojana, pa neće biti upisana u period. Pritisnite „IZABERI "
                                       "GRLA“ ponovo i označite ih."),
                        read.error().engineWords(), window());
        // The pointer is null when the list was opened by its registered name.
        if (m_marked)
            *m_marked = count;
        ListWindow::shutdown();
        // The table is closed and dropped only after the base shutdown, when the list has finished
        // with it.
        if (count == 0) {
            data::TableAccess &work = session()->access(*m_p.work);
            work.close();
            (void)work.drop();
        }
    }

private:
    // Sets the mark of every row in one statement; there is no condition, so rows outside the
    // visible part of the list change too.
    data::Result Internal_markAll(int value)
    {
        return data::exec(*session(), QStringLiteral("UPDATE {%1} SET %2 = :v")
                                          .arg(label(*m_p.work), fieldColumn(*m_p.work, m_p.workFields.mark)),
                          {{QStringLiteral("v"), value}});
    }

    const MatingPlanProfile &m_p;
    // Borrowed from the caller, possibly null, and written once in shutdown().
    int *m_marked;
};

// A female added to the selection by hand; a change flips the row's mark.
class SelectionForm : public ui::FormWindow
{
public:
    SelectionForm(const ui::ProcedureCall &call, const MatingPlanProfile &p) : FormWindow(call), m_p(p) {}

protected:
    // Offers one field, the identifier. Everything else in the row is copied from the animal found
    // or read in validate().
    void declare() override
    {
        setTable(*m_p.work, QStringLiteral("Form ") + QString::fromLatin1(m_p.work->label));
        // Only entry is served here; a change is handled in selectionForm without this window.
        setServes(true, false, false);
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("ID:"), m_p.workFields.id, QStringLiteral("@s20"))
            .lookup(femaleLookup(m_p))
            .onAccepted([this](ui::FormField &) {
                // The lookup leaves the animal in the second animals buffer, and its birth date is
                // copied from there into the row.
                const flock::FlockProfile &f = *m_p.flock;
                put(*session(), m_p.work, m_p.workFields.show, get(*session(), f.animalsAgain, f.birth));
                put(*session(), m_p.work, m_p.workFields.mark, 1);
                return true;
            });
    }

    // Puts the period's owner into the breeders' buffer, because FemalePicker filters by the owner
    // code found there. Without this the picker would offer the females of whichever breeder was
    // current.
    void primeRecord() override
    {
        const flock::FlockProfile &f = *m_p.flock;
        put(*session(), f.breeders, f.related.ownerCode, get(*session(), m_p.periods, m_p.period.owner));
    }

    // Takes back what an earlier accepted female had set, so the row does not keep her date and
    // mark.
    void onLookupCancelled(ui::FormField &) override
    {
        put(*session(), m_p.work, m_p.workFields.show, 0);
        put(*session(), m_p.work, m_p.workFields.mark, 0);
    }

    // Reads the female's last pairing, last birth and kinship, then decides. A failed read or a
    // pairing elsewhere in the period refuses her; kinship with the male is only told and she is
    // still added.
    bool validate() override
    {
        data::Session &s = *session();
        const flock::FlockProfile &f = *m_p.flock;
        const WorkFields &w = m_p.workFields;
        const QString id = get(s, m_p.work, w.id).toString();
        // The tattoo has to be in the row before the latest birth is read, since that call takes
        // it from there.
        put(s, m_p.work, w.tattoo, get(s, f.animalsAgain, f.fields.tattoo));
        const Period period = bufferedPeriod(s, m_p);
        // What the female is checked by, read first: a read that fails adds
        // no female that might be paired elsewhere or related.
        data::Result failed;
        const LatestPairing latest = latestPairing(s, m_p, id, &failed);
        const qint32 lastBirth =
            latestBirth(s, m_p, get(s, f.animalsAgain, f.owner).toString(), get(s, m_p.work, w.tattoo).toString(), &failed);
        const QString kinship = pairKinship(s, m_p, period.male, id, &failed);
        // The three reads share one result, which starts as success, so a single test covers them
        // all.
        if (!failed) {
            tellFailure(QStringLiteral("Grlo nije dodato: njegova sparivanja, porođaji ili poreklo nisu pročitani. Proverite "
                                       "vezu sa bazom i pritisnite OK ponovo."),
                        failed.error().engineWords(), window(), true);
            return false;
        }
        // The row takes the last pairing before the check, and the message below names the same
        // male and day.
        put(s, m_p.work, w.male, latest.male);
        put(s, m_p.work, w.day, latest.from);
        if (pairedElsewhere(latest, period)) {
            ui::MessageBox::show(QStringLiteral("Grlo %1 je u ovom periodu već spareno sa %2 od %3! Izaberite drugo grlo.")
                                     .arg(id.trimmed(), latest.male.trimmed(), picture("@d6.").format(latest.from)),
                                 QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, true, window());
            return false;
        }
        put(s, m_p.work, w.lastBirth, lastBirth);
        // A female added by hand counts as chosen, even if a cancelled lookup had set the mark to
        // 0 before.
        put(s, m_p.work, w.mark, 1);
        if (kinship != QLatin1String("OK"))
            ui::MessageBox::show(kinship, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, true, window());
        return true;
    }

private:
    const MatingPlanProfile &m_p;
};

// Answers the selection's requests for a row: a change is done at once without a window, any other
// request opens the form.
Response selectionForm(const ui::ProcedureCall &call, const MatingPlanProfile &p)
{
    if (call.request == Request::Change) {
        // The list loaded the row: its mark flips, and that is the change.
        data::Session &s = *call.session;
        const QString id = get(s, p.work, p.workFields.id).toString();
        // 1 - mark turns 1 into 0 and 0 into 1, so no earlier value has to be read. The row is
        // found by its identifier, so rows sharing one would flip together.
        const data::Result r = data::exec(
            s, QStringLiteral("UPDATE {%1} SET %2 = 1 - %2 WHERE %3 = :id")
                   .arg(label(*p.work), fieldColumn(*p.work, p.workFields.mark), fieldColumn(*p.work, p.workFields.id)),
            {{QStringLiteral("id"), id}});
        return r ? Response::Completed : Response::Cancelled;
    }
    return (new SelectionForm(call, p))->execute();
}


// ---- the living females of an owner ----

class FemalePicker : public ui::ListWindow
{
public:
    FemalePicker(const ui::ProcedureCall &call, const MatingPlanProfile &p) : ListWindow(call), m_p(p) {}

protected:
    // Lists the females from which a lookup takes its animal. The owner comes from the breeders'
    // buffer, which the calling form must have set.
    void declare(ui::ListDeclaration &d) override
    {
        const flock::FlockProfile &f = *m_p.flock;
        const data::TableDef *a = f.animalsAgain;
        d.title = QStringLiteral("IZABERI GRLO");
        d.primary = a;
        d.value(QStringLiteral("OWNER"), [this, &f] { return get(*session(), f.breeders, f.related.ownerCode); });
        d.value(QStringLiteral("MALESEX"), [&f] { return f.male; });
        // A culling date of 0 keeps animals that have not left the flock. The sex is tested as not
        // male instead of as female, so any other stored code is offered as well.
        d.filter = QStringLiteral("%1 = OWNER AND %2 = 0 AND %3 <> MALESEX")
                       .arg(filterField(a, f.owner), filterField(a, f.cullingDate), filterField(a, f.fields.sex));
        // Both locators narrow the owner's females to the typed text.
        d.order(QStringLiteral("&1) TETOVIR"), f.byOwnerTattoo, ui::LocatorKind::Contains).locatorField = f.fields.tattoo;
        d.order(QStringLiteral("2) ID"), f.byOwnerIdentifier, ui::LocatorKind::Contains).locatorField = f.identifier;
        d.column(QStringLiteral("TETOVIR"), f.fields.tattoo, QStringLiteral("@s12"));
        d.column(QStringLiteral("ID"), f.identifier, QStringLiteral("@s20"));
        d.column(QStringLiteral("HB"), f.fields.herdbook, QStringLiteral("@s13"));
        d.column(QStringLiteral("DATUM"), f.birth, m_p.pickerBirthPicture);
        d.column(QStringLiteral("POL"), f.fields.sex, QStringLiteral("@s1"));
        d.column(QStringLiteral("TETOVIR M"), f.fields.damTattoo, m_p.pickerParentPicture);
        d.column(QStringLiteral("TETOVIR O"), f.fields.sireTattoo, m_p.pickerParentPicture);
        d.column(QStringLiteral("RASA"), f.fields.breed, QStringLiteral("@s25"));
        const int young = f.fields.yearling;
        // A negative index means the profile has no such field, and the rows keep their usual
        // colours. The index is captured by value because the lambda is used after declare() has
        // returned.
        d.rowColours = [young](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (young >= 0 && list.view().value(row, 0, young).toInt() != 0)
                c.text = c.selectedBackground = kYearlingGreen;
            return c;
        };
    }

private:
    const MatingPlanProfile &m_p;
};


// ---- a period's form ----

class PeriodForm : public ui::FormWindow
{
public:
    PeriodForm(const ui::ProcedureCall &call, const MatingPlanProfile &p) : FormWindow(call), m_p(p) {}

    int marked() const { return m_marked; }

protected:
    // Sets up the table's fields, then the controls for filling a new period. Those controls
    // belong to no table column: updateChoices() shows and hides them, and save() reads them
    // itself.
    void declare() override
    {
        const PeriodFields &f = m_p.period;
        const flock::FlockProfile &fl = *m_p.flock;
        setTable(*m_p.periods, QStringLiteral("Form ") + QString::fromLatin1(m_p.periods->label));
        addTab(QStringLiteral("&1) General"));
        // Each field that decides whether the period is whole calls updateChoices() once accepted,
        // so the offered fills follow the typing.
        entry(QStringLiteral("GODINA:"), f.year, QStringLiteral("@n04")).onAccepted([this](ui::FormField &) {
            updateChoices();
            return true;
        });
        entry(QStringLiteral("KVARTAL:"), f.quarter, QStringLiteral("@n1")).onAccepted([this](ui::FormField &q) {
            const int quarter = q.editValue().toInt();
            // An empty field reads as 0 and is refused here together with 5 and above.
            if (quarter < 1 || quarter > 4) {
                ui::MessageBox::beep();
                showError(QStringLiteral("Neispravna vrednost"),
                          QStringLiteral("KVARTAL: „%1“ nije kvartal. Upišite broj od 1 do 4.").arg(quarter));
                return false;
            }
            // Choosing a quarter proposes its first and last day, but only for a new period and
            // only while the user moves through the fields. When all fields are accepted again at
            // OK, the proposal would overwrite dates changed by hand.
            if (formRequest() == Request::Insert && !isAcceptingAll()) {
                const QuarterDays days = quarterDays(value(m_p.period.year).toInt(), quarter);
                // put() changes the record buffer only; the two reloads bring the new days to the
                // screen.
                put(*session(), m_p.periods, m_p.period.from, days.from);
                put(*session(), m_p.periods, m_p.period.to, days.to);
                field(m_p.period.from)->reload();
                field(m_p.period.to)->reload();
            }
            updateChoices();
            return true;
        });
        date(QStringLiteral("OD DANA:"), f.from).onAccepted([this](ui::FormField &d) { return inQuarter(d); });
        // The last day must lie in the quarter. For a new period the male's licence is then
        // compared with that day; a missing one is told, yet the date is accepted.
        date(QStringLiteral("DO DANA:"), f.to).onAccepted([this](ui::FormField &d) {
            if (!inQuarter(d))
                return false;
            if (formRequest() == Request::Insert) {
                const flock::FlockProfile &a = *m_p.flock;
                if (!licenceInForce(get(*session(), a.animals, a.fields.licenceNumber).toString(),
                                    get(*session(), a.animals, a.fields.licenceUntil).toInt(), d.editValue().toInt()))
                    ui::MessageBox::show(m_p.words.noLicence, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1,
                                         true, window());
            }
            return true;
        });
        // The lookup finds the owner by code, opens the picker when asked, and shows the name
        // beside the code.
        ui::FieldLookup owner;
        owner.code = {fl.breeders, fl.related.ownerCode};
        owner.key = fl.related.ownerKey;
        owner.picker = m_p.names.ownerPicker;
        entry(QStringLiteral("VLASNIK:"), f.owner, QStringLiteral("@s4"))
            .lookup(owner)
            .show({fl.breeders, fl.related.ownerName}, QStringLiteral("@s25"))
            .onAccepted([this](ui::FormField &) {
                updateChoices();
                return true;
            });
        entry(QStringLiteral("OPIS:"), f.description, QStringLiteral("@s50"));

        m_copy = new QCheckBox(QStringLiteral("KOPIRAJ KVARTAL"));
        m_copy->setObjectName(QStringLiteral("copy"));
        addControl(m_copy);
        // The copy's fields, the fills and the count keep their place while
        // hidden, so the form has room for whichever the period shows.
        const auto keepPlace = [](QWidget *w) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
            return w;
        };
        // Builds one prompt with its entry and remembers the row, so all copy rows can be shown or
        // hidden together. The width is in digits plus two to spare: for 4 digits of 8 pixels it
        // is 8 * (4 + 2) + 8 = 56.
        const auto copyField = [&](const QString &prompt, const char *name, int width, const QString &after) {
            auto *row = new QWidget;
            auto *layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(new QLabel(prompt));
            auto *edit = new QLineEdit;
            edit->setObjectName(QString::fromLatin1(name));
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (width + 2) + 8);
            layout->addWidget(edit);
            if (!after.isEmpty())
                layout->addWidget(new QLabel(after));
            layout->addStretch();
            m_copyRows << keepPlace(row);
            return edit;
        };
        m_copyYear = copyField(QStringLiteral("GODINA:"), "copyYear", 4, QString());
        m_copyQuarter = copyField(QStringLiteral("KVARTAL:"), "copyQuarter", 1, QString());
        m_copyFrom = copyField(QStringLiteral("od dana"), "copyFrom", 10, QStringLiteral("kvartala koji se kopira"));
        for (QWidget *row : m_copyRows)
            addControl(row);
        m_take = new QCheckBox(QStringLiteral("PREUZMI SVA GRLA"));
        m_take->setObjectName(QStringLiteral("takeAll"));
        addControl(keepPlace(m_take));
        m_choose = ui::namedButton(QStringLiteral("IZABERI GRLA"), QStringLiteral("choose"));
        m_count = new QWidget;
        auto *countRow = new QHBoxLayout(m_count);
        countRow->setContentsMargins(0, 0, 0, 0);
        countRow->addWidget(new QLabel(QStringLiteral("Izabrano")));
        m_countValue = new QLabel(QStringLiteral("0"));
        m_countValue->setObjectName(QStringLiteral("marked"));
        // Room for seven digits is reserved at the start, so the row does not shift as the count
        // grows.
        m_countValue->setMinimumWidth(m_countValue->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
        countRow->addWidget(m_countValue);
        auto *fills = new QWidget;
        auto *fillRow = new QHBoxLayout(fills);
        fillRow->setContentsMargins(0, 0, 0, 0);
        fillRow->addWidget(keepPlace(m_choose));
        fillRow->addWidget(keepPlace(m_count));
        fillRow->addStretch();
        addControl(fills);
        // Connected last, when all controls exist, because updateChoices() touches every one of
        // them.
        QObject::connect(m_copy, &QCheckBox::toggled, m_copy, [this] { updateChoices(); });
        QObject::connect(m_take, &QCheckBox::toggled, m_take, [this] { updateChoices(); });
        QObject::connect(m_choose, &QPushButton::clicked, m_choose, [this] { choose(); });
    }

    // A new period needs a male with a registry key. A key of 0, or an empty one, is told and the
    // answer 1 keeps the form from starting; the message hangs on the caller because this window
    // is not up yet.
    int startup() override
    {
        if (request() == Request::Insert && get(*session(), m_p.flock->animals, m_p.flock->fields.key).toLongLong() == 0) {
            ui::MessageBox::show(m_p.words.noRegistryKey, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, true,
                                 call().caller);
            return 1;
        }
        return FormWindow::startup();
    }

    void primeRecord() override
    {
        data::Session &s = *session();
        const flock::FlockProfile &f = *m_p.flock;
        put(s, m_p.periods, m_p.period.male, maleId(s, m_p));
        // The working year, or the year left for the user to type after
        // telling what the settings' row holds.
        if (const std::optional<int> year = common::workingYear(window()))
            put(s, m_p.periods, m_p.period.year, *year);
        // The current owner is only a starting value; the field stays open for another one while
        // the period is new.
        put(s, m_p.periods, m_p.period.owner, get(s, f.owners, f.related.ownerCode));
    }

    // A stored period keeps its year, quarter, days and owner; only the description can still be
    // changed. The copy box is for new periods alone.
    void onRefresh() override
    {
        const bool insert = formRequest() == Request::Insert;
        // The loop variable hides the member function of the same name, so the call is qualified.
        // A field that is not on the form is passed over.
        if (!insert)
            for (int field : {m_p.period.year, m_p.period.quarter, m_p.period.from, m_p.period.to, m_p.period.owner})
                if (ui::FormField *f = FormWindow::field(field))
                    f->setEnabled(false);
        m_copy->setVisible(insert);
        updateChoices();
    }

    // A change goes the ordinary way. A new period first settles which females come with it and
    // asks what has to be asked, then writes everything in one transaction and reports last.
    bool save() override
    {
        if (formRequest() != Request::Insert)
            return FormWindow::save();
        data::Session &s = *session();
        const Period period = bufferedPeriod(s, m_p);
        // A box that is hidden does not count even if it is still ticked, for example after the
        // dates were made invalid.
        const bool take = m_take->isVisible() && m_take->isChecked();
        // Copying gives way to the other two sources: it happens only when the flock is not taken
        // and nothing is marked.
        const bool copy = m_copy->isChecked() && !take && m_marked == 0;
        // The quarter to copy as its fields read it, each read once: a value
        // that does not read is refused naming its field, the form left open
        // (read as 0, nothing was copied).
        int copyYear = 0, copyQuarter = 0;
        qint32 copyFrom = 0;
        if (copy) {
            const core::TypedValue year = ui::readYearEntry(m_copyYear, u"GODINA", picture("@n_4"));
            if (!year)
                return false;
            const core::TypedValue quarter = ui::readEntry(m_copyQuarter, u"KVARTAL", picture("@n_1"));
            if (!quarter)
                return false;
            const core::TypedValue from = ui::readEntry(m_copyFrom, u"od dana", picture("@d6"));
            if (!from)
                return false;
            copyYear = int(year.number().toInteger());
            copyQuarter = int(quarter.number().toInteger());
            copyFrom = from.day();
        }
        bool copyConfirmed = false;
        // The question shows the values as they were read: 2023 and 4 give 2023#4# followed by the
        // day. „Ne“ skips the copying alone, and the period is still stored. It is asked before
        // the transaction starts, so none stays open while the user thinks.
        if (copy)
            copyConfirmed = ui::MessageBox::show(QStringLiteral("KVARTAL ZA KOPIRANJE: ") + QString::number(copyYear)
                                                     + QStringLiteral("#") + QString::number(copyQuarter) + QStringLiteral("#")
                                                     + picture("@d5").format(copyFrom),
                                                 QStringLiteral("KOPIRANJE KVARTALA"), ui::MessageIcon::Question,
                                                 QStringLiteral("Da|Ne"), 1, false, window())
                            == 1;
        // The period and its females are stored together: a refused period leaves none of them.
        data::Transaction transaction(s);
        if (!transaction.started()) {
            showError(QString(), failureText(QStringLiteral("Period nije upisan. Proverite vezu sa bazom i pritisnite OK "
                                                            "ponovo."),
                                             QString(), transaction.started().error()));
            return false;
        }
        // A fill that fails is undone alone; the period is stored without its
        // females, and that is told once the period is (a refused period is
        // the one refusal told).
        QList<std::pair<QString, QString>> notFilled;
        // Runs one fill as a unit of its own inside the open transaction and notes a failure
        // instead of stopping. The first text names the females for the message, the second is a
        // prefix set before the engine's words.
        const auto step = [&](const std::function<data::Result()> &work, const QString &which, const char *mark) {
            if (const data::Result r = data::Transaction::run(s, work); !r)
                notFilled.append({which, QString::fromLatin1(mark) + r.error().engineWords()});
        };
        if (take)
            step([&] { return takeAll(s, m_p, period); }, QStringLiteral("grla stada"), "#P ");
        if (m_marked > 0)
            step([&] { return writeMarked(s, m_p, period); }, QStringLiteral("izabrana grla"), "# ");
        if (copyConfirmed)
            step([&] { return copyPeriod(s, m_p, period, copyYear, copyQuarter, copyFrom); },
                 QStringLiteral("grla kvartala koji se kopira"), "#K ");
        // The fills have been written before the period's own row. That works because nothing
        // counts until the commit: a refused insert rolls the females back as well.
        data::Result r = relations().insert();
        // The commit's result replaces the insert's, so a commit that fails is handled below like
        // a refused insert.
        if (r)
            r = transaction.commit();
        else
            (void)transaction.rollback();   // the period's refusal is the one told
        // The answer lost with the server's connection: the period, read by its
        // key on the connection made again, tells whether it and its females
        // were stored (together or not at all).
        r = access().settleLostWrite(r, data::TableAccess::Write::Insert);
        if (!r) {
            const auto [caption, text] = flock::writeRefusal(QStringLiteral("Period nije upisan"), r.error());
            showError(caption, text);
            return false;
        }
        tellSettledWrite();
        for (const auto &[which, words] : notFilled)
            tellFailure(QStringLiteral("Period je upisan, ali %1 nisu upisana u njega. Dodajte ih u spisku sparenih grla "
                                       "ili obrišite period i unesite ga ponovo.")
                            .arg(which),
                        words, window());
        // The work table goes only after the period is stored. The refusals above return earlier
        // and leave it in place, so the marked females are still there when OK is pressed again.
        if (m_marked > 0) {
            data::TableAccess &work = s.access(*m_p.work);
            work.close();
            (void)work.drop();
        }
        return true;
    }

private:
    // Gives what the screen shows now, which may be ahead of the record buffer. A field that is
    // not on the form gives an empty value, read as 0 or as empty text.
    QVariant value(int fieldIndex) const
    {
        ui::FormField *f = FormWindow::field(fieldIndex);
        return f ? f->editValue() : QVariant();
    }

    // Checks a day against the year and quarter on the screen; those have to be entered first for
    // the check to mean anything. The choices are renewed only for a day that passed.
    bool inQuarter(ui::FormField &day)
    {
        if (!checkQuarterDay(day.editValue().toInt(), value(m_p.period.year).toInt(), value(m_p.period.quarter).toInt(),
                             window()))
            return false;
        updateChoices();
        return true;
    }

    // What the new period may be filled with, once it is whole.
    void updateChoices()
    {
        // Nothing to arrange until declare() has made the controls; the copy box is the first of
        // them and stands for all.
        if (!m_copy)
            return;
        const bool insert = formRequest() == Request::Insert;
        for (QWidget *row : m_copyRows)
            row->setVisible(insert && m_copy->isChecked());
        // A period is whole with a year, a quarter from 1 to 4, an owner and a first day before
        // the last. The comparison is strict, so a period that starts and ends on the same day
        // offers no fills.
        const int quarter = value(m_p.period.quarter).toInt();
        const bool whole = insert && value(m_p.period.year).toInt() != 0 && quarter >= 1 && quarter <= 4
                           && value(m_p.period.from).toInt() < value(m_p.period.to).toInt()
                           && !value(m_p.period.owner).toString().trimmed().isEmpty();
        // Copying a quarter and picking females exclude each other, so ticking the copy box hides
        // the other fills.
        const bool offer = whole && !m_copy->isChecked();
        m_choose->setVisible(offer);
        // While the whole flock is to be taken there is nothing to pick, so the button stays
        // visible but cannot be pressed.
        m_choose->setEnabled(offer && !m_take->isChecked() && !isViewMode());
        // Marked females win over taking the whole flock. Unticking the box calls this function
        // once more through its signal; the second pass finds it unticked and sends no further
        // signal.
        if (m_marked > 0)
            m_take->setChecked(false);
        m_take->setVisible(offer && m_marked <= 0);
        m_count->setVisible(offer && m_marked > 0);
        m_countValue->setText(QString::number(m_marked));
    }

    // Opens the selection for the period as typed so far and waits for it. Its shutdown has
    // written m_marked by the time execute() returns, so the controls can be arranged at once.
    void choose()
    {
        // Moves the typed values into the record buffer, from which the selection reads the
        // period; without it the females would be sought for older values.
        takeScreen();
        // A changed copy of the call: the selection must not see this form's insert request, and
        // its messages belong to this window.
        ui::ProcedureCall c = call();
        c.name = m_p.names.selection;
        c.request = Request::None;
        c.caller = window();
        (new Selection(c, m_p, &m_marked))->execute();
        updateChoices();
    }

    const MatingPlanProfile &m_p;
    // Null until declare() runs; updateChoices() relies on that.
    QCheckBox *m_copy = nullptr;
    QCheckBox *m_take = nullptr;
    QList<QWidget *> m_copyRows;
    QLineEdit *m_copyYear = nullptr, *m_copyQuarter = nullptr, *m_copyFrom = nullptr;
    QPushButton *m_choose = nullptr;
    QWidget *m_count = nullptr;
    QLabel *m_countValue = nullptr;
    // The number of females marked in the last selection. The selection writes it through a
    // pointer; above 0 it makes save() write the marked rows and drop the work table.
    int m_marked = 0;
};


} // namespace

// All these windows share the caller's session, because the buffers and the work table they pass
// to each other belong to it.
void Internal::registerPeriodWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p)
{
    const PlanProcedures &n = p.names;
    const MatingPlanProfile *profile = &p;
    registry.add(n.malePlan, K::ListWindow, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new MalePlan(call, *profile))->execute(); });
    // Of the entries here, the period form is the one declared as writing data.
    registry.add({n.periodForm, K::Form, S::CallersSession,
                  [profile](const ui::ProcedureCall &call) { return (new PeriodForm(call, *profile))->execute(); },
                  ui::DataUse::Writes});
    // Opened by name, the selection has no form waiting for its count. PeriodForm creates the
    // window itself in order to pass its own counter.
    registry.add(n.selection, K::ListWindow, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new Selection(call, *profile, nullptr))->execute(); });
    registry.add(n.selectionForm, K::Form, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return selectionForm(call, *profile); });
    registry.add(n.femalePicker, K::ListWindow, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new FemalePicker(call, *profile))->execute(); });
}

} // namespace flock::matingplans
