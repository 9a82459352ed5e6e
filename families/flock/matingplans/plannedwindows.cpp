/*
 * Shows the planned females of one period in a list and edits one of them in a form. Both windows
 * run in the caller's session and take the period from its buffered periods record, so the caller
 * has to have the right period there before either opens. That record supplies the list's filter,
 * the start of a new row and the bounds of the delete-all statement. In the form, choosing a
 * female copies her owner and tattoo into the row and then checks her kinship with the male, which
 * warns but does not refuse her.
 */
#include "windowsupport.h"

#include "matingplanprofile.h"
#include "pairkinship.h"

#include "families/flock/registry/flockprofile.h"
#include "common/roles/rolemap.h"

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <optional>

namespace flock::matingplans {
using namespace ::common;

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;
using J = data::View::Join;
using Request = ui::RequestCode;
using Response = ui::ResponseCode;
using namespace Internal;

// ---- the females of one period ----

class Planned : public ui::ListWindow
{
public:
    // The profile is kept by reference, so it has to outlive the window.
    Planned(const ui::ProcedureCall &call, const MatingPlanProfile &p) : ListWindow(call), m_p(p) {}

    bool deleteAllShown() const { return m_deleteAll; }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const PlannedFields &f = m_p.plan;
        const data::TableDef *sp = m_p.planned;
        const flock::FlockProfile &fl = *m_p.flock;
        d.title = m_p.words.plannedTitle;
        d.primary = sp;
        // Left outer, so a planned female without an animal record is still listed, with her breed
        // and birth day empty. She is joined through `animalsAgain` because `animals` holds the
        // male, whose birth day startup() reads.
        const int female = d.join(*fl.animalsAgain, J::LeftOuter, {{f.female, fl.identifier}});
        d.form = m_p.names.plannedForm;
        const struct { const char *name; int field; } values[] = {
            {"MALE", m_p.period.male}, {"YEAR", m_p.period.year}, {"QUARTER", m_p.period.quarter}, {"FROM", m_p.period.from}};
        // The values are read from the period record when the list asks for them, not while it is
        // being declared. The field number is copied into each lambda because `v` is gone after
        // the loop.
        for (const auto &v : values)
            d.value(QString::fromLatin1(v.name), [this, field = v.field] { return get(*session(), m_p.periods, field); });
        // All four parts are needed to single out a period: two periods of one male in the same
        // quarter differ only in their from-day.
        d.filter = QStringLiteral("%1 = MALE AND %2 = YEAR AND %3 = QUARTER AND %4 = FROM")
                       .arg(filterField(sp, f.male), filterField(sp, f.year), filterField(sp, f.quarter),
                            filterField(sp, f.from));
        ui::ListSortOrder &byId = d.order(QStringLiteral("&1) ID"), f.key,
                                          m_p.plannedFilterById ? ui::LocatorKind::Contains : ui::LocatorKind::Incremental);
        byId.locatorField = f.female;
        d.column(m_p.words.femaleColumn, f.female, QStringLiteral("@s20"));
        d.column(QStringLiteral("VLASNIK"), f.owner, QStringLiteral("@s4"));
        d.column(QStringLiteral("TETOVIR"), f.tattoo, QStringLiteral("@s12"));
        d.column(QStringLiteral("RASA"), fl.fields.breed, QStringLiteral("@s25"), female);
        d.column(QStringLiteral("DATUM R"), fl.birth, QStringLiteral("@d5"), female);
        const int from = f.from, born = fl.birth;
        const bool blankUnborn = m_p.ageBlankWithoutBirth;
        // The age on the from-day; none for a female without a birth day when the program says so.
        const auto age = [from, born, female, blankUnborn](const ui::RecordListView &list,
                                                           const data::ViewRow &row) -> std::optional<int> {
            // Days are plain numbers, so the age is a subtraction: from-day 80000 and birth day
            // 79600 give 400. Where the profile does not blank it, a missing birth counts as day 0
            // and the age comes out as the whole from-day number.
            const int birth = list.view().value(row, female, born).toInt();
            if (blankUnborn && birth == 0)
                return std::nullopt;
            return list.view().value(row, 0, from).toInt() - birth;
        };
        ui::ListColumn &c = d.computed(QStringLiteral("STAROST"), QString(),
                                       blankUnborn ? QStringLiteral("@n-7b") : QStringLiteral("@n-7"));
        c.value = [age](const ui::RecordListView &list, const data::ViewRow &row) {
            const std::optional<int> a = age(list, row);
            return a ? QVariant(*a) : QVariant();
        };
        const int limit = m_p.age;
        const auto young = [age, limit](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours colours;
            // The limit itself is not young: with a limit of 210, an age of 209 is coloured and
            // 210 is not. A female without an age keeps the ordinary colours. The selected
            // background is set too, so the warning still shows on the current row.
            if (const std::optional<int> a = age(list, row); a && *a < limit) {
                colours.text = kYoungRed;
                colours.selectedBackground = kYoungRed;
            }
            return colours;
        };
        if (m_p.youngAgeCellOnly)
            c.colours = young;
        else
            d.rowColours = young;
        d.column(QStringLiteral("NAPOMENA"), f.note, QStringLiteral("@s30"));
        d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .procedure = m_p.names.periodPrint});
        // Hidden until Ctrl+D sets the flag, and offered on an empty list as well. The filter
        // handed to `run` is ignored: the deletion covers the whole period, even when the list is
        // narrowed to some of its rows.
        d.action({.name = QStringLiteral("deleteAll"), .text = QStringLiteral("OBRIŠI SVE"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) { deleteAll(); },
                  .needsRows = false, .inMenu = false, .visible = [this] { return m_deleteAll; }});
    }

    int startup() override
    {
        // The base window starts first; a non-zero result from it is passed on and the heading row
        // is not built.
        const int r = ListWindow::startup();
        if (r != 0)
            return r;
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(m_p.words.maleLabel));
        row->addWidget(new QLabel(get(*session(), m_p.periods, m_p.period.male).toString()));
        if (!m_p.plannedLeavesOutMaleBirth)
            row->addWidget(new QLabel(picture("@d5").format(get(*session(), m_p.flock->animals, m_p.flock->birth))));
        // The name must match the total declared in declare().
        totalLabel(*this, QStringLiteral("UKGRLA"), "@n-7", row);
        row->addStretch();
        topArea()->addLayout(row);
        return 0;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        // Ctrl+D anywhere in the window shows "OBRIŠI SVE".
        qApp->installEventFilter(new KeyWatch(window(), QKeyCombination(Qt::ControlModifier, Qt::Key_D), [this] {
            // The flag is set before the buttons are updated, because the action's visibility is
            // read from it.
            m_deleteAll = true;
            updateButtons();
        }));
    }

    void primeRecord() override
    {
        data::Session &s = *session();
        primeFromPeriod(s, m_p);
    }

private:
    // Every female of the period, without a question.
    void deleteAll()
    {
        // The period comes from the same buffered record as the list's filter, so the rows deleted
        // are those of the period on show.
        const Period p = bufferedPeriod(*session(), m_p);
        const PlannedFields &f = m_p.plan;
        const data::TableDef &sp = *m_p.planned;
        const data::Result r = data::exec(
            *session(), QStringLiteral("DELETE FROM {%1} WHERE %2 = :male AND %3 = :year AND %4 = :quarter AND %5 = :from")
                            .arg(label(sp), fieldColumn(sp, f.male), fieldColumn(sp, f.year), fieldColumn(sp, f.quarter),
                                 fieldColumn(sp, f.from)),
            {{QStringLiteral("male"), p.male.trimmed()}, {QStringLiteral("year"), p.year},
             {QStringLiteral("quarter"), p.quarter}, {QStringLiteral("from"), p.from}});
        if (!r)
            tellFailure(QStringLiteral("Grla perioda nisu obrisana. Pokušajte ponovo; ako se greška ponovi, zatvorite spisak "
                                       "i otvorite ga ponovo."),
                        QStringLiteral("# ") + r.error().engineWords(), window());
        // Cleared after a failure too: the button hides again, and another attempt needs Ctrl+D
        // first.
        m_deleteAll = false;
        updateButtons();
    }

    const MatingPlanProfile &m_p;
    bool m_deleteAll = false;
};

// One female of a period, checked for kinship with the male.
class PlannedForm : public ui::FormWindow
{
public:
    PlannedForm(const ui::ProcedureCall &call, const MatingPlanProfile &p) : FormWindow(call), m_p(p) {}

protected:
    void declare() override
    {
        const PlannedFields &f = m_p.plan;
        setTable(*m_p.planned, QStringLiteral("Form ") + QString::fromLatin1(m_p.planned->label));
        addTab(QStringLiteral("&1) General"));
        entry(m_p.words.plannedFemalePrompt, f.female, QStringLiteral("@s20"))
            .lookup(femaleLookup(m_p))
            .onAccepted([this](ui::FormField &field) {
                // The entry is accepted in every case, with a finding or a failed check as well.
                // An emptied field skips the check and leaves the owner and tattoo as they were.
                const QString female = field.editValue().toString().trimmed();
                if (female.isEmpty())
                    return true;
                checkFemale(female);
                return true;
            });
        entry(QStringLiteral("VLASNIK:"), f.owner, QStringLiteral("@s4"));
        entry(QStringLiteral("TETOVIR"), f.tattoo, QStringLiteral("@s12"));
        entry(QStringLiteral("NAPOMENA:"), f.note, QStringLiteral("@s30"));
        // Without the mark, the label and button are never made and their pointers stay null,
        // which showChecking() and showMark() test for. The kinship check and its message still
        // run.
        if (!m_p.plannedKinshipMark)
            return;
        m_checking = new QLabel(QStringLiteral("PROVERA SRODSTVA..."));
        m_checking->setObjectName(QStringLiteral("checking"));
        addControl(m_checking);
        m_mark = ui::namedButton(QStringLiteral("SRODSTVO"), QStringLiteral("kinship"));
        addControl(m_mark);
    }

    void onRefresh() override
    {
        // Only the first refresh hides the two controls. Hiding them on each one would take away a
        // mark that checkFemale() has put up.
        if (!m_opened) {
            showChecking(false);
            showMark(false);
            m_opened = true;
        }
    }

    void primeRecord() override
    {
        data::Session &s = *session();
        primeFromPeriod(s, m_p);
        const flock::FlockProfile &fl = *m_p.flock;
        // The period's owner goes into the breeders record, not into the new row. The row's own
        // owner is written by checkFemale() from the chosen female.
        put(s, fl.breeders, fl.related.ownerCode, get(s, m_p.periods, m_p.period.owner));
    }

private:
    void showChecking(bool shown)
    {
        if (m_checking)
            m_checking->setVisible(shown);
    }
    void showMark(bool shown)
    {
        if (m_mark)
            m_mark->setVisible(shown);
    }

    // The female found: her owner and tattoo, and the kinship warning. OK
    // accepts every field again: the female checked already is not checked,
    // nor her kinship told, a second time.
    void checkFemale(const QString &female)
    {
        // Owner, tattoo and identifier are read from the `animalsAgain` record, so that record
        // must already be the chosen female's when this runs. The copying stands before the early
        // return, so the two fields are filled again even for a female already checked.
        data::Session &s = *session();
        const flock::FlockProfile &f = *m_p.flock;
        put(s, m_p.planned, m_p.plan.owner, get(s, f.animalsAgain, f.owner));
        put(s, m_p.planned, m_p.plan.tattoo, get(s, f.animalsAgain, f.fields.tattoo));
        field(m_p.plan.owner)->reload();
        field(m_p.plan.tattoo)->reload();
        // Only the last female checked is remembered: choosing A, then B, then A again checks A
        // twice.
        if (female == m_checkedFemale)
            return;
        // A mark left by the female chosen before must not stand while this one is being checked.
        showMark(false);
        showChecking(true);
        data::Result failed;
        const QString kinship = pairKinship(s, m_p, get(s, m_p.planned, m_p.plan.male).toString(),
                                            get(s, f.animalsAgain, f.identifier).toString(), &failed);
        showChecking(false);
        // A data::Result is true on success, so `!failed` is the case where the read did fail.
        // Returning here leaves m_checkedFemale unchanged, and accepting the same female again
        // repeats the check.
        if (!failed) {
            // Not checked is not "no kinship": the mark stands and the user is told.
            showMark(true);
            tellFailure(QStringLiteral("Srodstvo grla nije provereno jer poreklo nije pročitano. Proverite vezu sa bazom i "
                                       "izaberite grlo ponovo pre nego što ga upišete."),
                        failed.error().engineWords(), window(), true);
            return;
        }
        m_checkedFemale = female;
        // "OK" is the one answer that means no finding; any other text is shown to the user as it
        // is.
        if (kinship == QLatin1String("OK"))
            return;
        showMark(true);
        ui::MessageBox::show(kinship, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, true, window());
    }

    const MatingPlanProfile &m_p;
    QLabel *m_checking = nullptr;
    QPushButton *m_mark = nullptr;
    bool m_opened = false;
    QString m_checkedFemale;
};


} // namespace

void Internal::registerPlannedWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p)
{
    // The lambdas run long after this returns and hold only the profile's address, so the profile
    // must live as long as the registry can call them. The list opens its form by the name
    // plannedForm, the same one registered here.
    const PlanProcedures &n = p.names;
    const MatingPlanProfile *profile = &p;
    registry.add(n.planned, K::ListWindow, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new Planned(call, *profile))->execute(); });
    registry.add({n.plannedForm, K::Form, S::CallersSession,
                  [profile](const ui::ProcedureCall &call) { return (new PlannedForm(call, *profile))->execute(); },
                  ui::DataUse::Writes});
}

} // namespace flock::matingplans
