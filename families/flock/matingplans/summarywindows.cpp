/*
 * Puts up the windows and prints of the pairing summaries: a dialog for the choice, four summary
 * lists, the lists of pairings behind them and the procedures that start the reports. Data passes
 * between them in two ways: the choice is process-wide, and the current summary row is read back
 * from the session's buffer of its table. A summary therefore gets a session of its own, fills its
 * table there and opens its pairing lists and prints in that same session. The registration at the
 * end ties each procedure name to its window and fixes which session it gets.
 */
#include "windowsupport.h"

#include "matingplanprofile.h"
#include "planyear.h"
#include "summaries.h"
#include "summaryprints.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/workingyear.h"
#include "common/owners/queryaction.h"
#include "families/flock/registry/flockprofile.h"
#include "common/roles/rolemap.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/viewreport.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace flock::matingplans {
using namespace ::common;

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;
using J = data::View::Join;
using Request = ui::RequestCode;
using Response = ui::ResponseCode;
using namespace Internal;

// ---- the choice of the summary by office ----

class SummaryChoiceDialog : public ui::WindowController
{
public:
    SummaryChoiceDialog(const ui::ProcedureCall &call, const MatingPlanProfile &p) : WindowController(call, K::Form), m_p(p) {}

protected:
    int startup() override
    {
        setWindowTitle(QStringLiteral("ODREDI PERIOD"));
        SummaryChoice c = chosenSummary();
        if (c.year == 0) {
            // No year chosen yet: the working year, this year's when the row is
            // empty or (told first) holds no year.
            c.year = common::workingYearOrToday(window()).value_or(core::yearOf(core::Clock::current().today()));
            // Stored even where the profile keeps the values for OK, so that a Cancel leaves a
            // year behind too. Later take() falls back on this year when the typed one does not
            // read.
            setChosenSummary(c);
        }
        auto *w = new QWidget;
        // An office of 0 is shown as an empty field and a quarter of 0 as the digit, matching the
        // hints beside them. The lengths cap what can be typed, so an office has at most two
        // digits.
        m_year = edit(w, QStringLiteral("year"), 4, picture("@n04").format(c.year));
        m_quarter = edit(w, QStringLiteral("quarter"), 1, QString::number(c.quarter));
        m_office = edit(w, QStringLiteral("office"), 2, c.office ? picture("@n02").format(c.office) : QString());
        m_owner = edit(w, QStringLiteral("owner"), 4, c.owner.trimmed());
        m_ownerName = new QLabel(w);
        m_ownerName->setObjectName(QStringLiteral("ownerName"));
        m_ownerName->setMinimumWidth(m_ownerName->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 22);
        auto *officeButton = ui::namedButton(QStringLiteral("..."), QStringLiteral("pickOffice"), w);
        auto *ownerButton = ui::namedButton(QStringLiteral("..."), QStringLiteral("pickOwner"), w);
        auto *grid = new QGridLayout;
        grid->addWidget(new QLabel(QStringLiteral("GODINA")), 0, 0);
        grid->addWidget(m_year, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("KVARTAL")), 1, 0);
        grid->addWidget(m_quarter, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("kvartal=0 (cela godina)")), 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Šifra ROO")), 2, 0);
        grid->addWidget(m_office, 2, 1);
        grid->addWidget(officeButton, 2, 2);
        grid->addWidget(new QLabel(QStringLiteral("prazno (svi regioni)")), 2, 3);
        grid->addWidget(new QLabel(QStringLiteral("Šifra vlasnika")), 3, 0);
        grid->addWidget(m_owner, 3, 1);
        grid->addWidget(ownerButton, 3, 2);
        grid->addWidget(new QLabel(QStringLiteral("prazno (svi vlasnici)")), 3, 3);
        grid->addWidget(m_ownerName, 4, 1, 1, 3);
        auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
        auto *layout = new QVBoxLayout(w);
        layout->addLayout(grid);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        // Each value is the process-wide one as soon as it is accepted, OK or not
        // (unless the program keeps them for OK).
        QObject::connect(m_year, &QLineEdit::editingFinished, w, [this] { take(); });
        // Qt sends editingFinished on Enter and when the field loses focus, but not on setText.
        // The pickers, which set the text themselves, therefore call take() on their own.
        QObject::connect(m_quarter, &QLineEdit::editingFinished, w, [this] { take(); });
        QObject::connect(m_office, &QLineEdit::editingFinished, w, [this] { acceptOffice(); });
        QObject::connect(m_owner, &QLineEdit::editingFinished, w, [this] { acceptOwner(); });
        QObject::connect(officeButton, &QPushButton::clicked, w, [this] { pickOffice(); });
        QObject::connect(ownerButton, &QPushButton::clicked, w, [this] { pickOwner(); });
        QObject::connect(ok, &QPushButton::clicked, w, [this] {
            // A number that does not read is refused naming its field, the
            // dialog left open: read as 0 it chose the whole year or every region.
            const core::TypedValue year = ui::readYearEntry(m_year, u"GODINA", picture("@n_4"));
            if (!year)
                return;
            const core::TypedValue quarter = ui::readEntry(m_quarter, u"KVARTAL", picture("@n_1"));
            if (!quarter)
                return;
            const core::TypedValue office = ui::readEntry(m_office, u"Šifra ROO", picture("@n_2"));
            if (!office)
                return;
            // Reached only when all three numbers have read, so OK replaces the choice as a whole
            // or leaves it alone. An empty owner stands for every owner.
            setChosenSummary({int(year.number().toInteger()), int(quarter.number().toInteger()),
                              int(office.number().toInteger()), m_owner->text().trimmed()});
            finish(Response::Completed);
        });
        finishOn(cancel, Response::Cancelled);
        return 0;
    }

private:
    // The width is a limit counted in zeros of the field's own font, four more than can be typed:
    // the year, of length 4, gets room for 8.
    static QLineEdit *edit(QWidget *parent, const QString &name, int length, const QString &text)
    {
        auto *e = new QLineEdit(text, parent);
        e->setObjectName(name);
        e->setMaxLength(length);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (length + 4));
        return e;
    }

    // The values typed become the process-wide ones as each is accepted, unless
    // the program keeps them for OK (which reads them itself).
    void take()
    {
        if (m_p.summaryChoiceOnOk)
            return;
        // Each entry as its field reads it (the year's two digits a whole year);
        // one that does not read keeps the value chosen before.
        const SummaryChoice was = chosenSummary();
        // Whichever field is accepted, all four are stored. With 2021 and quarter 2 chosen before
        // and a letter typed as the quarter, the year is taken as typed and the quarter stays 2.
        setChosenSummary({typedYearOf(m_year->text(), "@n_4", was.year), typedWhole(m_quarter->text(), "@n_1", was.quarter),
                          typedWhole(m_office->text(), "@n_2", was.office), m_owner->text().trimmed()});
    }

    // Only the value is bound as a parameter; table and column names come from the profile's
    // definitions and are put into the text. An empty answer is what the callers take for not
    // known, and a row whose shown column is empty gives the same answer.
    QString lookUp(const data::TableDef &table, int code, int shown, const QVariant &value)
    {
        return data::scalar(*session(), QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :code")
                                            .arg(fieldColumn(table, shown), label(table), fieldColumn(table, code)),
                            {{QStringLiteral("code"), value}})
            .toString();
    }

    // A typed office that is not known opens the offices' list; cancelled, the code stays.
    void acceptOffice()
    {
        take();
        const flock::FlockProfile &f = *m_p.flock;
        // Text that does not read counts as 0 here, as does an empty field, and 0 means every
        // office, so neither is looked up. The lookup asks for the code column itself, so a known
        // office gives a non-empty answer even when it has no name.
        const int code = typedWhole(m_office->text(), "@n_2", 0);
        if (code != 0 && lookUp(*f.offices, f.related.officeCode, f.related.officeCode, code).isEmpty()
            && !pickOffice())
            m_office->setFocus();
    }

    bool pickOffice()
    {
        const flock::FlockProfile &f = *m_p.flock;
        // The typed code is put into the offices' buffer before the picker starts, and the picked
        // one is read from the same buffer after it. The entry is touched only on Completed, so a
        // cancelled pick leaves the dialog as it was.
        put(*session(), f.offices, f.related.officeCode, typedWhole(m_office->text(), "@n_2", 0));
        if (callProcedure(m_p.summaryNames.officePicker, Request::Select) != Response::Completed)
            return false;
        const int code = get(*session(), f.offices, f.related.officeCode).toInt();
        m_office->setText(code ? picture("@n02").format(code) : QString());
        take();
        return true;
    }

    void acceptOwner()
    {
        // The code is stored before it is looked up, so unless the values are kept for OK, an
        // unknown one is already the choice while the picker is open and remains it when that is
        // cancelled.
        take();
        const flock::FlockProfile &f = *m_p.flock;
        const QString code = m_owner->text().trimmed();
        QString name = code.isEmpty() ? QString() : lookUp(*f.owners, f.related.ownerCode, f.related.ownerName, code);
        if (!code.isEmpty() && name.isEmpty()) {
            // Cancelled, the code stays without a name: not the owner's shown before.
            if (!pickOwner()) {
                m_ownerName->clear();
                m_owner->setFocus();
            }
            // pickOwner has already written the new name, and going on would overwrite it with the
            // empty result of the lookup.
            return;
        }
        m_ownerName->setText(name.trimmed());
    }

    bool pickOwner()
    {
        const flock::FlockProfile &f = *m_p.flock;
        put(*session(), f.owners, f.related.ownerCode, m_owner->text().trimmed());
        if (callProcedure(m_p.summaryNames.choiceOwnerPicker, Request::Select) != Response::Completed)
            return false;
        m_owner->setText(get(*session(), f.owners, f.related.ownerCode).toString().trimmed());
        m_ownerName->setText(get(*session(), f.owners, f.related.ownerName).toString().trimmed());
        take();
        return true;
    }

    const MatingPlanProfile &m_p;
    // Set in startup() and owned by the form's widget through Qt's parent and child tree; the
    // dialog only points to them.
    QLineEdit *m_year = nullptr, *m_quarter = nullptr, *m_office = nullptr, *m_owner = nullptr;
    QLabel *m_ownerName = nullptr;
};

// ---- the four summaries ----

class SummaryList : public ui::ListWindow
{
public:
    SummaryList(const ui::ProcedureCall &call, const MatingPlanProfile &p, SummaryKind kind)
        : ListWindow(call), m_p(p), m_kind(kind)
    {
    }

protected:
    // Common settings come first, then each kind's joins, tabs, columns and actions, and last the
    // total and the fill. A join has to come before the columns that read from it, since they take
    // the number it returned.
    void declare(ui::ListDeclaration &d) override
    {
        const SummaryTable &t = summaryTable(m_p, m_kind);
        const flock::FlockProfile &f = *m_p.flock;
        const SummaryProcedures &n = m_p.summaryNames;
        const SummaryWords &w = m_p.summaryWords;
        d.primary = t.table;
        d.storeSortOrder = true;
        d.headerSorting = true;
        const auto items = [&](const QString &procedure) {
            d.action({.name = QStringLiteral("items"), .text = QStringLiteral("&VIDI STAVKE"), .procedure = procedure,
                      .withCurrentRow = true});
        };
        // The summaries' identifiers (and the females' tattoos) keep the rows
        // holding the text typed, or move the list to the first row at it.
        const ui::LocatorKind idLocator = m_p.summaryIdFilters ? ui::LocatorKind::Contains : ui::LocatorKind::Incremental;
        switch (m_kind) {
        case SummaryKind::ByOffice: {
            d.title = w.maleTitle;
            // The numbers the joins return tell the columns which table a field belongs to: the
            // tattoo is read through the male, the name through the owner. Outer joins keep a
            // summary row whose male or owner is not registered, so no counted row goes missing
            // from the list.
            const int male = d.join(*f.animals, J::LeftOuter, {{t.male, f.identifier}});
            const int owner = d.join(*f.owners, J::LeftOuter, {{t.owner, f.related.ownerCode}});
            const int place = d.join(*f.places, J::LeftOuter, {{f.related.ownerPlace, f.related.placeCode}}, owner);
            d.join(*f.offices, J::LeftOuter, {{f.related.placeOffice, f.related.officeCode}}, place);
            d.order(QStringLiteral("&1) ID"), t.key, idLocator);
            d.order(QStringLiteral("2) ROO"), t.secondKey,
                    m_p.officeAndQuarterTabsWithoutLocator ? ui::LocatorKind::None : ui::LocatorKind::Incremental);
            d.column(QStringLiteral("ID"), t.male, QStringLiteral("@s20"));
            d.column(QStringLiteral("TETOVIR"), f.fields.tattoo, QStringLiteral("@s12"), male);
            d.column(QStringLiteral("VLASNIK"), f.owner, QStringLiteral("@s4"), male);
            d.column(QStringLiteral("NAZIV VLASNIKA"), f.related.ownerName, QStringLiteral("@s25"), owner);
            ui::ListColumn &office = d.column(QStringLiteral("ROO"), t.office, QStringLiteral("@n02"));
            if (m_p.officeCodeCentred)
                office.alignment = Qt::AlignCenter;
            d.column(QStringLiteral("UKUPNO"), t.count, QStringLiteral("@n-14"));
            const auto up = [](const data::TableDef &table, int field) {
                return QStringLiteral("UPPER(%1)").arg(filterName(table, field));
            };
            // Two of the fields ask for an office: one through the place of the row's owner, the
            // other through the office the summary is grouped by, and a pairing across regions has
            // two different ones. The tables named here are those joined above, so a join cannot
            // go while its field is still asked for.
            d.query(n.byOffice, {{w.queryMaleId.isEmpty() ? w.maleId : w.queryMaleId, up(*t.table, t.male), QStringLiteral("@s20")},
                                 {QStringLiteral("SIFRA VLASNIKA"), up(*f.animals, f.owner), QStringLiteral("@s4")},
                                 {QStringLiteral("NAZIV VLASNIKA"), up(*f.owners, f.related.ownerName), QStringLiteral("@s25")},
                                 {QStringLiteral("NAZIV MESTA"), up(*f.places, m_p.placeName), QStringLiteral("@s25")},
                                 {w.maleOffice, up(*f.places, f.related.placeOffice), QStringLiteral("@n02")},
                                 {w.femaleOffice, up(*t.table, t.office), QStringLiteral("@n02")}});
            items(n.officeItems);
            // The query goes to this print only.
            d.action(startWithListQuery(QStringLiteral("&ISPIS"), n.summary)).name = QStringLiteral("print");
            // Goes without the current row, because these lists take their pairings from the
            // choice and not from the row under the cursor.
            d.action({.name = QStringLiteral("lists"), .text = QStringLiteral("SPISKOVI SPARENIH"), .procedure = n.officeLists});
            break;
        }
        case SummaryKind::ByMale: {
            d.title = w.maleTitle;
            const int owner = d.join(*f.owners, J::LeftOuter, {{t.owner, f.related.ownerCode}});
            d.order(QStringLiteral("&1) ID"), t.key, idLocator);
            d.column(w.maleId, t.male, QStringLiteral("@s20"));
            d.column(m_p.words.periodOwnerColumn, f.related.ownerName, QStringLiteral("@s25"), owner);
            d.column(QStringLiteral("UKUPNO"), t.count, QStringLiteral("@n-14"));
            items(n.maleItems);
            break;
        }
        case SummaryKind::ByFemale: {
            d.title = w.femaleTitle;
            const int owner = d.join(*f.owners, J::LeftOuter, {{t.owner, f.related.ownerCode}});
            d.order(QStringLiteral("&1) ID"), t.key, idLocator);
            d.order(QStringLiteral("2) TETOVIR"), t.secondKey, idLocator);
            d.column(m_p.words.femaleColumn, t.female, QStringLiteral("@s20"));
            d.column(QStringLiteral("TETOVIR"), t.tattoo, QStringLiteral("@s12"));
            d.column(QStringLiteral("VLASNIK"), t.owner, QStringLiteral("@s4"));
            d.column(QStringLiteral("NAZIV VLASNIKA"), f.related.ownerName, QStringLiteral("@s25"), owner);
            d.column(QStringLiteral("UKUPNO"), t.count, QStringLiteral("@n-14"));
            items(n.femaleItems);
            break;
        }
        case SummaryKind::ByQuarter:
            d.title = QStringLiteral("SPARIVANJA PO KVARTALIMA");
            d.order(QStringLiteral("&1) GODINA"), t.key);
            d.column(QStringLiteral("GODINA"), t.year, QStringLiteral("@n04"));
            d.column(QStringLiteral("KVARTAL"), t.quarter, QStringLiteral("@n1"));
            d.column(QStringLiteral("OD DANA"), t.from, QStringLiteral("@d5"));
            d.column(QStringLiteral("UKUPNO"), t.count, QStringLiteral("@n-14"));
            d.queryFromColumns(n.byQuarter);
            items(n.quarterItems);
            // Starts from the same buffered row as the item list, but pairingListPrint drops its
            // from-day: from a row for one day of quarter 2, the pairings of all days of that
            // quarter are printed.
            d.action({.name = QStringLiteral("quarter"), .text = QStringLiteral("SPARIVANJE ZA CEO KVARTAL"),
                      .procedure = n.quarterList, .withCurrentRow = true});
            d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .procedure = n.quarterRecap});
            break;
        }
        // The sum is declared for the two kinds whose startup() also places a label for it; the
        // two conditions have to name the same kinds.
        if (m_kind == SummaryKind::ByOffice || m_kind == SummaryKind::ByQuarter)
            d.total(QStringLiteral("UKUPNO"), ui::ListTotal::Sum, filterName(*t.table, t.count));
        // The choice dialog is named for the summary by office alone. fill() asks for the choice
        // when it runs, not at declaration, so it sees what the dialog has stored by then.
        d.prepare(m_kind == SummaryKind::ByOffice ? n.choice : QString(), [this] { return fill(); }, {t.table});
    }

    int startup() override
    {
        // The bottom area is added to only after the base class has started the window; a result
        // other than 0 is passed on untouched and nothing is added.
        const int r = ListWindow::startup();
        if (r == 0 && (m_kind == SummaryKind::ByOffice || m_kind == SummaryKind::ByQuarter)) {
            auto *row = new QHBoxLayout;
            row->addStretch();
            totalLabel(*this, QStringLiteral("UKUPNO"), "@n-14", row);
            bottomArea()->addLayout(row);
        }
        return r;
    }

private:
    // One grouped statement fills the list's table; a failure is told and the list opens all the same.
    bool fill()
    {
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call().caller);
        progress.setRange(3);
        progress.show();
        progress.step();
        // Lets the progress window paint itself before the statement, which holds up the event
        // loop until it is done.
        QCoreApplication::processEvents();
        const data::Result r = fillSummary(*session(), m_p, m_kind, chosenSummary());
        progress.step();
        progress.hide();
        if (!r)
            tellFailure(QStringLiteral("Pregled sparivanja nije sastavljen, pa je prazan ili nepotpun. Zatvorite pregled i "
                                       "otvorite ga ponovo; ako se greška ponovi, javite je podršci."),
                        QStringLiteral("#A ") + r.error().engineWords(), call().caller);
        // True even after a failure: the list then opens on the table as fillSummary left it,
        // which the message has already explained.
        return true;
    }

    const MatingPlanProfile &m_p;
    SummaryKind m_kind;
};

// ---- the pairings behind a summary row, and every pairing ----

class ItemsList : public ui::ListWindow
{
public:
    ItemsList(const ui::ProcedureCall &call, const MatingPlanProfile &p, ItemList member)
        : ListWindow(call), m_p(p), m_member(member)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const flock::FlockProfile &f = *m_p.flock;
        const PlannedFields &pf = m_p.plan;
        const SummaryProcedures &n = m_p.summaryNames;
        // Indexed by the member's number, so the order here must be that of ItemList: Office 0,
        // Male 1, Female 2, Quarter 3. All is 4 and would read past the end, which the condition
        // below prevents.
        const SummaryKind kinds[] = {SummaryKind::ByOffice, SummaryKind::ByMale, SummaryKind::ByFemale,
                                     SummaryKind::ByQuarter};
        // The summary row and choice it opens for, as they stand now.
        if (m_member != ItemList::All)
            m_row = bufferedSummaryRow(*session(), m_p, kinds[int(m_member)]);
        m_choice = chosenSummary();
        const SummaryWords &sw = m_p.summaryWords;
        d.title = m_member == ItemList::Quarter && !sw.quarterTitle.isEmpty() ? sw.quarterTitle : m_p.words.plannedTitle;
        d.primary = m_p.planned;
        d.headerSorting = true;
        d.storeSortOrder = true;
        // The tab sorts by the same key in all three cases and only the locator differs: for every
        // pairing it can look for the typed text in the year, and for the office's and the
        // quarter's lists it can be left out.
        if (m_member == ItemList::All && m_p.allItemsYearFilters)
            d.order(QStringLiteral("&1) GODINA"), pf.byQuarter, ui::LocatorKind::Contains).locatorField = pf.year;
        else if (m_p.officeAndQuarterTabsWithoutLocator && (m_member == ItemList::Office || m_member == ItemList::Quarter))
            d.order(QStringLiteral("&1) GODINA"), pf.byQuarter, ui::LocatorKind::None);
        else
            d.order(QStringLiteral("&1) GODINA"), pf.byQuarter);
        // The quarter's and every pairing's lists may keep words of their own.
        const bool other = (m_member == ItemList::Quarter || m_member == ItemList::All) && !sw.otherMaleTab.isEmpty();
        // Tabs with other words do not by themselves mean columns with other words: the quarter's
        // list changes both, the list of every pairing changes its columns only when the profile
        // says so as well.
        const bool otherColumns = other && (m_member == ItemList::Quarter || sw.otherColumnsInAll);
        d.order(other ? sw.otherMaleTab : sw.maleTab, pf.key, ui::LocatorKind::Contains);
        d.order(other ? sw.otherFemaleTab : sw.femaleTab, pf.byFemale, ui::LocatorKind::Contains);
        // Join numbers start above 0, which is the pairings' own table, so -1 marks a join that
        // was not made.
        int period = -1, female = -1, place = -1;
        // The last day is shown from the periods' table, hence the join; the list of every pairing
        // does without it and has no DO DANA column.
        if (m_member != ItemList::All)
            period = d.join(*m_p.periods, J::LeftOuter, {{pf.male, m_p.period.male}, {pf.year, m_p.period.year},
                                                         {pf.quarter, m_p.period.quarter}, {pf.from, m_p.period.from}});
        if (m_member == ItemList::Office) {
            // The registered females, the office of the place of the pairing's owner, as the summary counts them.
            female = d.join(*f.animalsAgain, J::Inner, {{pf.female, f.identifier}});
            // Inner joins drop a pairing whose female, owner or owner's place is missing, so that
            // the rows agree with the count they were opened from. Outer joins would show pairings
            // the summary did not count.
            const int owner = d.join(*f.owners, J::Inner, {{pf.owner, f.related.ownerCode}});
            place = d.join(*f.places, J::Inner, {{f.related.ownerPlace, f.related.placeCode}}, owner);
        }
        d.column(QStringLiteral("GODINA"), pf.year, QStringLiteral("@n04"));
        d.column(QStringLiteral("KVARTAL"), pf.quarter, QStringLiteral("@n1"));
        d.column(QStringLiteral("OD DANA"), pf.from, QStringLiteral("@d5"));
        if (period > 0)
            d.column(QStringLiteral("DO DANA"), m_p.period.to, QStringLiteral("@d5"), period);
        d.column(otherColumns ? sw.otherMaleId : sw.maleId, pf.male, QStringLiteral("@s20"));
        d.column(otherColumns ? sw.otherFemaleColumn : m_p.words.femaleColumn, pf.female, QStringLiteral("@s20"));
        // The office's list shows tattoo and owner from the female's registration, the others
        // those written in the pairing; the two can differ once an animal has changed hands.
        if (m_member == ItemList::Office) {
            d.column(m_p.summaryWords.femaleTattoo, f.fields.tattoo, QStringLiteral("@s12"), female);
            d.column(QStringLiteral("VLASNIK"), f.owner, QStringLiteral("@s4"), female);
            d.column(QStringLiteral("ROO"), f.related.placeOffice, QStringLiteral("@n02"), place);
        } else {
            d.column(QStringLiteral("VLASNIK"), pf.owner, QStringLiteral("@s4"));
            d.column(QStringLiteral("TETOVIR"), pf.tattoo, QStringLiteral("@s12"));
        }
        if (m_member == ItemList::Quarter)
            d.column(QStringLiteral("NAPOMENA"), pf.note, QStringLiteral("@s30"));
        // Each name itemFilter may use gets a value, whatever the member. Fields that the summary
        // row does not fill keep their defaults, so a member's filter should name only what its
        // own kind of row holds.
        const QList<QPair<QString, QVariant>> values{
            {QStringLiteral("MALE"), m_row.male},          {QStringLiteral("OWNER"), m_row.owner},
            {QStringLiteral("FEMALE"), m_row.female},      {QStringLiteral("YEAR"), m_row.year},
            {QStringLiteral("QUARTER"), m_row.quarter},    {QStringLiteral("FROM"), m_row.from},
            {QStringLiteral("OFFICE"), m_row.office},      {QStringLiteral("CHOSENYEAR"), m_choice.year},
            {QStringLiteral("CHOSENQUARTER"), m_choice.quarter}, {QStringLiteral("LEFTOUT"), m_p.itemsLeftOutOwner}};
        // Each value is captured by copy, since the list of pairs is gone when declare() returns.
        // The filter thus keeps meaning the row the list was opened for, even if the summary's
        // buffer changes later.
        for (const auto &[name, value] : values)
            d.value(name, [value] { return value; });
        d.filter = itemFilter(m_p, m_member, m_choice);
        d.countRows = true;
        d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
        d.queryFromColumns(n.savedQueries);
        // The females' print is handed the list's query; the others start without it. The male's
        // print is the pairing list for the same buffered summary row.
        if (m_member == ItemList::Female)
            d.action(startWithListQuery(QStringLiteral("&ISPIS"), m_p.names.femalePrint)).name = QStringLiteral("print");
        else
            d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                      .procedure = m_member == ItemList::Male ? n.maleList : n.itemsPrint});
        // Started from here, the from-day's list still finds the summary's row in the session's
        // buffer, because each of these windows runs in its caller's session.
        if (m_member == ItemList::Quarter)
        {
            // The program may hand the list's query to the from-day's mating list.
            if (m_p.dayListTakesQuery)
                d.action(startWithListQuery(QStringLiteral("&SPISAK SPARENIH"), n.dayList)).name = QStringLiteral("list");
            else
                d.action({.name = QStringLiteral("list"), .text = QStringLiteral("&SPISAK SPARENIH"), .procedure = n.dayList});
        }
    }

    int startup() override
    {
        const int r = ListWindow::startup();
        if (r == 0) {
            auto *row = new QHBoxLayout;
            row->addStretch();
            totalLabel(*this, QStringLiteral("UKGRLA"), "@n-7", row);
            bottomArea()->addLayout(row);
        }
        return r;
    }

private:
    const MatingPlanProfile &m_p;
    ItemList m_member;
    // Both are copies taken when the list is declared, so a choice changed elsewhere in the
    // meantime does not alter an open list.
    SummaryRow m_row;
    SummaryChoice m_choice;
};

// ---- the prints ----

Response officeSummaryProcedure(const ui::ProcedureCall &call, const MatingPlanProfile &p)
{
    data::Session &s = *call.session;
    const QString query = call.handed.query;
    const std::optional<QString> order = reportui::chooseOrder(officeSummaryOrders(p), call.caller);
    if (!order)
        return Response::Cancelled;
    auto print = officeSummaryPrint(s, p, chosenSummary(), *order, query);
    return runPrint(call, *print);
}

// Asks first and reads afterwards: the order for Office and Quarter, then the number of copies for
// all but Day, which prints one copy without a question. A cancel at either point ends the
// procedure before a report is built.
Response pairingListProcedure(const ui::ProcedureCall &call, const MatingPlanProfile &p, PairingList member)
{
    data::Session &s = *call.session;
    QString order;
    if (const QStringList orders = pairingListOrders(member); !orders.isEmpty()) {
        const std::optional<QString> chosen = reportui::chooseOrder(orders, call.caller);
        if (!chosen)
            return Response::Cancelled;
        order = *chosen;
    }
    int copies = 1;
    if (member != PairingList::Day) {
        const std::optional<int> asked = common::askCopies(planRegistry(call), call, call.caller, p.names.copies);
        if (!asked)
            return Response::Cancelled;
        copies = *asked;
    }
    // For Office the row stays empty and only the choice counts. Day and Quarter both start from
    // the summary by quarter, whose row holds year, quarter and from-day; Male starts from the
    // summary by male.
    SummaryRow row;
    if (member == PairingList::Male)
        row = bufferedSummaryRow(s, p, SummaryKind::ByMale);
    else if (member != PairingList::Office)
        row = bufferedSummaryRow(s, p, SummaryKind::ByQuarter);
    // A query reaches only the from-day's list, and only where the profile allows it; for the
    // others one that was handed over is dropped.
    const QString query = member == PairingList::Day && p.dayListTakesQuery ? call.handed.query : QString();
    auto print = pairingListPrint(s, p, member, row, chosenSummary(), order, query);
    return runPrint(call, *print, copies);
}

} // namespace

// The table of the summary by office stands for the whole set: a profile without it gets none of
// these windows. The callbacks keep a pointer to the profile, so it must live as long as the
// registry may call them.
void Internal::registerSummaryWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p)
{
    if (!p.byOffice.table)
        return;
    const SummaryProcedures &n = p.summaryNames;
    const MatingPlanProfile *profile = &p;
    registry.add(n.choice, K::Form, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new SummaryChoiceDialog(call, *profile))->execute(); });
    const QPair<QString, SummaryKind> summaries[] = {{n.byOffice, SummaryKind::ByOffice},
                                                     {n.byMale, SummaryKind::ByMale},
                                                     {n.byFemale, SummaryKind::ByFemale},
                                                     {n.byQuarter, SummaryKind::ByQuarter}};
    // Each summary opened gets a session of its own, and with it its own table to fill and its own
    // buffer for the current row.
    for (const auto &[name, kind] : summaries)
        registry.add(name, K::ListWindow, S::OwnSession, [profile, kind](const ui::ProcedureCall &call) {
            return (new SummaryList(call, *profile, kind))->execute();
        });
    const QPair<QString, ItemList> lists[] = {{n.officeItems, ItemList::Office}, {n.maleItems, ItemList::Male},
                                              {n.femaleItems, ItemList::Female}, {n.quarterItems, ItemList::Quarter}};
    // The caller's session is needed here, as the list reads the summary row from its buffer. In a
    // session of its own it would not find the row it was opened for.
    for (const auto &[name, member] : lists)
        registry.add(name, K::ListWindow, S::CallersSession, [profile, member](const ui::ProcedureCall &call) {
            return (new ItemsList(call, *profile, member))->execute();
        });
    // Every pairing needs no summary row, so this list does not depend on a caller and takes a
    // session of its own.
    registry.add(n.allItems, K::ListWindow, S::OwnSession, [profile](const ui::ProcedureCall &call) {
        return (new ItemsList(call, *profile, ItemList::All))->execute();
    });
    registry.add(n.summary, K::Report, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return officeSummaryProcedure(call, *profile); });
    const QPair<QString, PairingList> prints[] = {{n.officeLists, PairingList::Office},
                                                  {n.maleList, PairingList::Male},
                                                  {n.dayList, PairingList::Day},
                                                  {n.quarterList, PairingList::Quarter}};
    // As with the item lists, the caller's session carries the summary row. Member is copied into
    // each callback, since the callbacks are called long after the loop has ended.
    for (const auto &[name, member] : prints)
        registry.add(name, K::Report, S::CallersSession, [profile, member](const ui::ProcedureCall &call) {
            return pairingListProcedure(call, *profile, member);
        });
}

} // namespace flock::matingplans
