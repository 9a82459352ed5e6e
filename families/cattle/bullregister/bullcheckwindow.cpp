/*
 * Fills the session's check of bull numbers, lists it against the bull register and lets the user
 * send or replace numbers from the list. declareCheck hooks the rebuild in ahead of the reading of
 * the rows, and startup adds the total and the check box once the base window has started. send
 * and replace then work on that same session and tables, word their own outcome and read the rows
 * again after a success. The derived window supplies the current row and keeps the choice of the
 * check box.
 */
#include "families/cattle/bullregister/bullcheckwindow.h"

#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QSignalBlocker>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace cattle {

namespace {

const QString kCheckCaption = u"PROVERA BIKOVA"_s;

// Shared by the rebuild and the send, neither of which the user can cancel. The done text stays
// empty because both callers show their own messages afterwards.
ui::ProcessDeclaration checkProcess()
{
    return {.procedure = u"ProveraBikova"_s, .title = u"OBRADA U TOKU..."_s, .cancellable = false,
            .caption = kCheckCaption, .doneText = QString()};
}

// Why a row cannot be replaced, worded before anything is asked: no entered
// number (the records without a bull), no correct number, or no central bull
// picked for it in the row's form. Empty when it can be tried.
QString replaceRefusal(const CheckedNumber &row)
{
    // The order of the tests decides which reason is told, and a number of blanks alone counts as
    // empty. Entered 123 with correct 456 and key 0 passes the first two tests and stops at the
    // third: picking from the central list sets TREBA and KLJUC together, whereas typing a number
    // does not supply the key.
    const QString from = row.entered.trimmed();
    const QString to = row.correct.trimmed();
    if (from.isEmpty())
        return u"Bik nije promenjen: red bez unetog broja čine grla i zapisi bez bika, a njima se jedan bik ne "
               "dodeljuje svima odjednom. Bika upišite svakom grlu posebno."_s;
    if (to.isEmpty())
        return u"Bik %1 nije promenjen: nije izabran ispravan broj (TREBA). Izaberite bika iz centralnog spiska u "
               "formi reda, pa pritisnite \"PROMENI\" ponovo."_s.arg(from);
    if (row.key == 0)
        return u"Bik %1 nije promenjen: bik %2 nije izabran iz centralnog spiska (nema ključ). Izaberite ga u formi "
               "reda dugmetom pored TREBA, pa pritisnite \"PROMENI\" ponovo."_s.arg(from, to);
    return QString();
}

// The replacement is one transaction: a failure leaves every record as it was.
// A central bull missing from the copy is worded here; any other failure is
// the engine's, told after what was not done and what to do.
QString replaceFailure(const CheckedNumber &row, const data::Result &result)
{
    const QString from = row.entered.trimmed();
    if (result.code() == data::RecordNotFound)
        return u"Bik %1 nije promenjen: bika sa ključem %2 nema u centralnom spisku. Zatvorite i ponovo otvorite "
               "proveru, pa u formi reda izaberite bika iz osveženog spiska."_s.arg(from).arg(row.key);
    // The engine's words are appended after the markers are filled, so a percent sign in them is
    // not taken for a marker.
    return u"Bik %1 nije zamenjen bikom %2 i nijedan zapis nije izmenjen. Pokušajte ponovo; ako se greška ponovi, "
           "javite je administratoru.\n\n"_s.arg(from, row.correct.trimmed())
           + result.error().engineWords();
}

} // namespace

void buildSessionBullCheck(data::Session &session, const cattle::BullTables &tables, cattle::CheckScope scope,
                           QWidget *parent)
{
    QStringList failures;
    // A failed step is only noted in `failures`, and the process is always handed a success, so
    // one bad statement does not end the rebuild. The lambdas hold references to locals of this
    // function, which is why the list is read only after runProcess has returned.
    ui::runProcess(checkProcess(), [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(cattle::bullCheckSteps(tables));
        cattle::buildBullCheck(
            session, tables, scope, ui::AppState::instance().today(),
            [&](const QString &tag, const data::Result &r) {
                failures << QString::number(r.code()) + u' ' + tag + r.text();
            },
            [&] {
                run.step();
                run.keepGoing();
            });
        return {};
    }, parent);
    // Every failed step, after what it means and what to do: the list of
    // numbers may lack what those steps were to gather.
    if (!failures.isEmpty())
        ui::MessageBox::show(u"Provera bikova nije napravljena cela, pa spisak brojeva može biti nepotpun. Zatvorite "
                             u"proveru i otvorite je ponovo; ako se greška ponovi, javite je administratoru.\n"_s
                                 + failures.join(u'\n'),
                             kCheckCaption, ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
}

// The profile is copied into the window. Its `tables` function is null by default and is called
// without a test, so the program must set it.
BullCheckWindow::BullCheckWindow(const ui::ProcedureCall &call, const BullCheckProfile &profile)
    : ui::ListWindow(call), m_profile(profile)
{
}

void BullCheckWindow::declareCheck(ui::ListDeclaration &d,
                                   const std::function<void(data::Session &, QWidget *)> &build)
{
    const cattle::BullTables &tables = m_profile.tables();
    const data::TableDef &check = *tables.check;
    const data::TableDef &bulls = *tables.bulls;
    const int entered = check.fieldIndex("UNETO");
    const int correct = check.fieldIndex("TREBA");
    d.title = kCheckCaption;
    d.primary = &check;
    // With a left outer join, a number that names no bull in the register keeps its row, only
    // without name and breed. The returned index ties those two columns to the joined table.
    const int bull = d.join(bulls, data::View::Join::LeftOuter, {{entered, bulls.fieldIndex("HB")}});
    d.order(u"&1) UNETO"_s, check.keyIndex("PO_UNETO"), m_profile.locator);
    d.order(u"&2) TREBA"_s, check.keyIndex("PO_TREBA"), m_profile.correctLocator.value_or(m_profile.locator));
    d.column(u"UNETO"_s, entered, u"@s15"_s);
    d.column(u"IME BIKA"_s, bulls.fieldIndex("IME_BIKA"), u"@s30"_s, bull);
    d.column(u"RASA"_s, bulls.fieldIndex("RASA"), u"@s25"_s, bull);
    d.column(u"TREBA"_s, correct, u"@s15"_s);
    d.column(u"KLJUC"_s, check.fieldIndex("KLJUC"), u"@n-14b"_s);
    d.column(u"UKUPNO"_s, check.fieldIndex("BROJ_PONAVLJANJA"), u"@n-14"_s);
    // This reaches only the columns added so far; one that a derived window adds after
    // declareCheck keeps its own setting.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.form = u"UpdateXXB"_s;
    d.countRows = true;
    // The field indexes are captured by value because the function is called long after
    // declareCheck has returned. Both sides are trimmed: "123 " against "123" stays plain, while
    // "123" against an empty TREBA turns red.
    d.rowColours = [entered, correct](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, entered).toString().trimmed() != list.view().value(row, 0, correct).toString().trimmed())
            c.text = c.selectedBackground = QColor(0xFF, 0, 0);
        return c;
    };
    d.action({.name = u"send"_s, .text = u"POŠALJI"_s, .run = [this](ui::ListWindow &, const data::FilterExpression &) { send(); }});
    d.action({.name = u"replace"_s, .text = u"PROMENI"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { replace(); }, .withCurrentRow = true,
              .visible = [this, correct] {
                  const ui::ListRow *row = list() ? list()->current() : nullptr;
                  return row && !list()->view().value(row->values(), 0, correct).toString().trimmed().isEmpty();
              }});
    // The step runs later, so it holds copies of the two pointers and of `build` rather than
    // references to this call's variables. It returns true even after failed steps, so the list
    // opens with whatever was gathered.
    data::Session *s = session();
    QWidget *caller = call().caller;
    d.prepare(QString(), [s, caller, build] {
        build(*s, caller);
        return true;
    });
}

int BullCheckWindow::startup()
{
    // A start that failed is passed on before any widget is made, which leaves m_total and m_all
    // null.
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *row = new QHBoxLayout;
    m_total = new QLabel;
    m_total->setObjectName(u"UKUPNOSTAVKI"_s);
    m_all = new QCheckBox(u"SVI BIKOVI"_s);
    row->addWidget(m_total);
    row->addWidget(m_all);
    row->addStretch();
    bottomArea()->addLayout(row);
    // A negative row count is shown as 0. The call by hand further down fills the label for rows
    // loaded before the signal was connected.
    auto show = [this] { m_total->setText(QString::number(qMax<qint64>(0, list()->totalRows())).rightJustified(14)); };
    connect(list(), &ui::RecordListView::rowsReloaded, m_total, show);
    connect(m_all, &QCheckBox::toggled, this, &BullCheckWindow::setAllBulls);
    show();
    return 0;
}

void BullCheckWindow::setAllBulls(bool all)
{
    keepAllBulls(all);
    // When the user clicks, the box already agrees. When code calls this, the box has to follow,
    // and the blocker keeps its toggled signal from running the whole method a second time. The
    // box exists only after startup.
    if (m_all->isChecked() != all) {
        const QSignalBlocker block(m_all);
        m_all->setChecked(all);
    }
    list()->refresh();
    updateButtons();
    list()->table()->setFocus();
}

QString BullCheckWindow::totalText() const { return m_total ? m_total->text() : QString(); }

void BullCheckWindow::send()
{
    // Sent or not, the rows are read again and have the focus.
    const auto backToRows = [this] {
        list()->refresh();
        updateButtons();
        list()->table()->setFocus();
    };
    if (!ui::MessageBox::ask(u"Slanje unetih bikova u GOO?"_s, kCheckCaption, u"Da|Ne"_s, m_profile.sendDefault, window())) {
        backToRows();
        return;
    }
    const QString organisation = ui::AppState::instance().setting(m_profile.organisationSetting);
    data::Result result;
    // The outcome leaves through `result`, while the process is handed a success, so a failed send
    // is worded below.
    ui::runProcess(checkProcess(), [&](ui::ProcessRun &) {
        result = cattle::sendUnlinkedBulls(*session(), m_profile.tables(), organisation);
        return data::Result();
    }, window());
    if (result) {
        ui::MessageBox::show(u"Uspešno poslato u GOO."_s, kCheckCaption, ui::MessageIcon::Information, u"&OK"_s, 1, false, window());
    } else {
        // The send is one transaction: a failure leaves the central rows as they were.
        ui::MessageBox::show(u"Bikovi nisu poslati u GOO i ništa nije promenjeno. Pokušajte ponovo.\n"_s
                                 + QString::number(result.code()) + u' ' + result.text(),
                             kCheckCaption, ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
    }
    backToRows();
}

void BullCheckWindow::replace()
{
    // The row is taken by value before any dialog opens, so the question, the replacement and the
    // failure text all speak of the same numbers.
    const CheckedNumber row = checkedRow();
    const QString from = row.entered.trimmed();
    const QString to = row.correct.trimmed();
    const auto notReplaced = [this](const QString &text) {
        ui::MessageBox::show(text, u"PROMENA BIKA"_s, ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
        if (m_profile.refreshWhenNotReplaced)
            list()->refresh();
    };
    if (const QString refusal = replaceRefusal(row); !refusal.isEmpty()) {
        notReplaced(refusal);
        return;
    }
    if (!ui::MessageBox::ask(u"ZAMENI BIKA "_s + from + u" >>> "_s + to, u"PROMENA BIKA"_s, u"Da|Ne"_s, 1, window())) {
        if (m_profile.refreshWhenNotReplaced)
            list()->refresh();
        return;
    }
    if (const data::Result r = cattle::replaceCheckedNumber(*session(), m_profile.tables(), from, to, row.key); !r) {
        notReplaced(replaceFailure(row, r));
        return;
    }
    list()->refresh();
    ui::MessageBox::show(u"Uspesno je promenjen bik."_s, u"PROMENA BIKA"_s, ui::MessageIcon::Information, u"&OK"_s, 1,
                         false, window());
}

} // namespace cattle
