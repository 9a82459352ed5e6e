/*
 * Takes one show year off the animals of one owner: the class slot holding that year is emptied
 * and the animal's show number goes back to that of the slot before. The form reads owner and
 * year, asks for confirmation, then calls the removal inside a process window that shows a running
 * count. The removal first reads the owner's animals into memory and then updates the matching
 * ones in one transaction. Its outcome comes back as a result with counts, from which the form
 * decides whether to close or stay open.
 */
#include "ownershowremoval.h"

#include "common/frame/numberentry.h"

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace flock::shows {
using namespace ::common;
using namespace ::common::shows;

// One wording for both places that refuse year 0: the form at OK and the removal itself.
QString showYearMissingText()
{
    return u"Godina smotre mora biti uneta."_s;
}

// The text says no animal was changed, which holds because the updates share one transaction; the
// database's own words follow on a new line.
QString showRemovalFailedText(const data::Result &failed)
{
    return u"Smotra nije obrisana: nijedno grlo nije promenjeno. Pokušajte ponovo; ako se greška ponovi, javite je "
           u"podršci.\n"_s
           + failed.error().engineWords();
}

// Year 0 is refused before any read, because 0 is what an emptied slot holds: searching for it
// would match unused slots. `read` counts the owner's animals, `changed` those updated, and
// `changed` is set only when the transaction succeeds. `visited` may be empty.
ShowYearRemoval removeOwnersShowYear(data::Session &session, const FlockShowColumns &a, const QString &owner, int year,
                                     OwnerMatch match, const std::function<void(int)> &visited)
{
    ShowYearRemoval out;
    if (year == 0) {
        out.result = data::Error(data::BackEndError, showYearMissingText());
        return out;
    }
    QStringList years;
    for (const ClassSlotColumns &c : a.classes)
        years << c.year;
    // Without class slots there is no year to look for, and the SELECT would have an empty column
    // name.
    if (years.isEmpty())
        return out;
    struct Animal
    {
        QString identifier;
        // One year per class slot, at the same index as in `a.classes`; a NULL year reads as 0.
        QList<int> years;
    };
    QList<Animal> animals;
    {
        // AnyCase folds both sides, so "ab1" finds "AB1"; otherwise the code must match as typed,
        // apart from outer blanks.
        const QString where = match == OwnerMatch::AnyCase ? u"UPPER(%1) = UPPER(:owner)"_s : u"%1 = :owner"_s;
        data::Statement st(session, u"SELECT %1, %2 FROM {%3} WHERE %4 ORDER BY %1"_s.arg(
                                        a.identifier, years.join(u", "_s), a.table, where.arg(a.owner)));
        st.bind(u"owner"_s, owner.trimmed());
        if (out.result = st.exec(); !out.result)
            return out;
        while (st.next()) {
            Animal animal{st.value(0).toString().trimmed(), {}};
            for (int i = 0; i < years.size(); ++i)
                animal.years << st.value(1 + i).toInt();
            animals << animal;
        }
        // The loop also ends when a fetch fails, so this check keeps a partly read list from being
        // taken for the whole flock.
        if (out.result = st.readResult(); !out.result)
            return out;
    }
    out.read = int(animals.size());
    int changed = 0;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        // Set back inside the body, so that the count would start afresh if the body were run
        // again.
        changed = 0;
        int seen = 0;
        for (const Animal &animal : std::as_const(animals)) {
            // Called before the year is tested, so the count covers animals left unchanged too.
            if (visited)
                visited(++seen);
            // The first slot has none before it to take a show number from, so an animal with the
            // year there is left as it is.
            if (animal.years[0] == year)
                continue;
            // The search starts at the second slot. With years 2019, 2021, 0 and year 2021, k is
            // 1: slot 1 is emptied and the show number becomes slot 0's number. With year 2020 the
            // result is -1 and the animal is passed over.
            const qsizetype k = animal.years.indexOf(year, 1);
            if (k < 1)
                continue;
            const ClassSlotColumns &slot = a.classes[k];
            const ClassSlotColumns &before = a.classes[k - 1];
            // COALESCE makes the show number 0 when the slot before has no number. The first
            // failed update leaves the body with its error, which ends the whole transaction.
            if (data::Result r = data::exec(session,
                                            u"UPDATE {%1} SET %2 = COALESCE(%3, 0), %4 = 0, %5 = 0, %6 = '' WHERE %7 = :id"_s.arg(
                                                a.table, a.showNumber, before.number, slot.year, slot.number, slot.klass,
                                                a.identifier),
                                            {{u"id"_s, animal.identifier}});
                !r)
                return r;
            ++changed;
        }
        return {};
    });
    if (out.result)
        out.changed = changed;
    return out;
}

namespace {

// The form stays open after a refused year or a failed removal, with the entries kept, and closes
// after a removal, a declined question or Cancel.
class OwnersShowRemoval : public ui::WindowController
{
public:
    OwnersShowRemoval(const ui::ProcedureCall &call, const FlockShowColumns &columns, const data::TableDef *animals,
                      OwnerMatch match, ui::MessageIcon questionIcon)
        : WindowController(call, ui::ProcedureKind::Form), m_columns(columns), m_animals(animals), m_match(match),
          m_questionIcon(questionIcon)
    {
    }

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"OBRISI SMOTRU VLASNIKA"_s);
        auto *owner = new QLineEdit(page);
        owner->setObjectName(u"VLASNIK"_s);
        owner->setMaxLength(4);
        auto *year = new QLineEdit(page);
        year->setObjectName(u"GODSMOTRE"_s);
        // Four digits; a letter typed stays, to be refused at OK naming the field.
        year->setMaxLength(4);
        // Starts as year 0, so OK on an untouched form ends at the missing-year message.
        year->setText(u"0000"_s);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, page);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, page);
        auto *form = new QFormLayout;
        form->addRow(u"SIFRA VLASNIKA:"_s, owner);
        form->addRow(u"GODINA SMOTRE:"_s, year);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(page);
        connect(ok, &QPushButton::clicked, this, [this, owner, year] {
            // A year that does not read is refused naming the field, never taken as another year.
            const core::TypedValue typed =
                common::readNumberEntry(year, u"GODINA SMOTRE", core::Picture::cached(u"@n04"_s), {{0, 9999}});
            if (!typed)
                return;
            const int shownYear = int(typed.number().toInteger());
            // Without a year nothing is asked and the window stays with what was typed.
            if (shownYear == 0) {
                ui::MessageBox::show(showYearMissingText(), u"BRISANJE SMOTRE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                                     true, window());
                year->setFocus();
                return;
            }
            // Only the first button, "Da", goes on; any other answer closes the form with nothing
            // removed.
            if (ui::MessageBox::show(u"Obrisi smotru za unetu godinu kod odabranog vlasnika?"_s, u"BRISANJE SMOTRE"_s,
                                     m_questionIcon, u"Da|Ne"_s, 2, false, window())
                != 1) {
                finish(ui::ResponseCode::Completed);
                return;
            }
            // The animals gone through are counted in a small window.
            ShowYearRemoval r;
            // The body returns success in every case; the real outcome is carried out in `r` and
            // tested after the window is done. The answer of keepGoing() is dropped, so the run is
            // not stopped halfway.
            ui::runProcess(ui::quietProcess(u"BrisanjeSmotre"_s, u"BRISANJE SMOTRE..."_s, u"0"_s),
                           [&](ui::ProcessRun &run) -> data::Result {
                               r = removeOwnersShowYear(*session(), m_columns, owner->text(), shownYear,
                                                        m_match, [&run](int seen) {
                                                            run.setText(QString::number(seen));
                                                            (void)run.keepGoing();
                                                        });
                               return {};
                           },
                           window());
            if (!r.result) {
                // One transaction: no animal was changed, so the same owner and year can be tried again.
                ui::MessageBox::show(showRemovalFailedText(r.result), u"BRISANJE SMOTRE"_s, ui::MessageIcon::Exclamation,
                                     u"&OK"_s, 1, true, window());
                return;
            }
            // Announced only after the transaction has succeeded and when at least one animal was
            // changed; without a table definition nothing is announced.
            if (m_animals && r.changed > 0)
                session()->changed({m_animals, data::Change::Changed, {}});
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Held by reference, so the columns must outlive the window.
    const FlockShowColumns &m_columns;
    const data::TableDef *m_animals;
    OwnerMatch m_match;
    ui::MessageIcon m_questionIcon;
};

} // namespace

// The registered procedure keeps a reference to `columns`, not a copy, so the caller must pass an
// object that lives as long as the registration. `animals` may be null.
void registerOwnersShowRemoval(ui::ProcedureRegistry &registry, const QString &name, const FlockShowColumns &columns,
                               const data::TableDef *animals, OwnerMatch match, ui::MessageIcon questionIcon)
{
    registry.add(
        name, ui::ProcedureKind::Form, ui::SessionUse::OwnSession,
        [&columns, animals, match, questionIcon](const ui::ProcedureCall &call) {
            return (new OwnersShowRemoval(call, columns, animals, match, questionIcon))->execute();
        },
        ui::DataUse::Writes);
}

} // namespace flock::shows
