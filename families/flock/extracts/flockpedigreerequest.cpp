// The hand-over (IzvozPedigreaDrugojOOO) and the request as the central
// database holds it (PedigreZahtevGOO).

#include "flockpedigreeparts.h"

#include "common/ereports/centralsend.h"
#include "common/registry/transferpictures.h"
#include "families/flock/owners/registrylink.h"

#include "platform/core/picture.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace flock::extracts::flockpedigree {

using namespace Qt::StringLiterals;

bool readHandedOverRequest(data::Session &session, const FlockPedigreeTables &t, QWidget *parent)
{
    // The head is found by two key fields, the organisation's registration number and the order's
    // number. Both are written into the RequestHead buffer before the fetch, so a failed read
    // still leaves these two changed there.
    data::TableAccess &heads = session.access(*t.requestHead);
    bool found = false;
    if (heads.open()) {
        const Record head(session, *t.requestHead);
        head.text("IDOOO") = registrationNumber();
        // The number comes from the Orders buffer of the same session, so the order has to be the
        // current one there.
        head.set("BROJ", Record(session, *t.orders).value("BROJ"));
        found = bool(heads.fetch(head.key("PO_BROJU")));
        // Closed before the message below, so the table is not kept open while the user reads it.
        // The buffer keeps the head that was read, and RequestList works from it.
        heads.close();
    }
    // Also reached when the table could not be opened: the caller gets false and the same message
    // in both cases.
    if (!found)
        ui::MessageBox::show(u"Ovaj pedigre nije izvezen, nije evidentiran u GOO!"_s, QString(),
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, parent);
    return found;
}

namespace {

// A failed hand-over as the user is told it: "Transaction Error - ", then the
// engine's code, " # " and its text, at most 255 characters of them. The
// hand-over's own refusals (an organisation not linked, no free code) carry the
// same code as the engine's failures but no engine state: they are told in
// their own words alone.
QString handOverFailure(const data::Result &failure)
{
    common::ereports::SendTexts texts;
    // An empty state marks a refusal made by the hand-over itself, so only the prefix and its own
    // text are joined, with no code and no length limit.
    if (failure.error().sqlState().isEmpty())
        return texts.transactionError + failure.text();
    texts.errorLimit = 255;
    return common::ereports::transactionErrorText(texts, failure, QString());
}

} // namespace

ui::ResponseCode handOver(const ui::ProcedureCall &call, const FlockPedigreeTables &t)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &session = *call.session;
    // Taken once from the Orders buffer and used for both the hand-over and the later culling, so
    // the two steps work on the same order.
    const quint32 order = quint32(Record(session, *t.orders).whole("BROJ"));
    FlockHandOverRequest request;
    request.order = order;
    request.organisation = int(flock::registryLink().organisation);
    request.registrationNumber = registrationNumber();
    request.today = ui::AppState::instance().today();
    // Declared outside the block so that it outlives the progress window. The block ends before
    // any message is shown, which takes the progress window away first.
    FlockHandOverOutcome outcome;
    {
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
        progress.setWindowTitle(u"PRENOS U TOKU ..."_s);
        progress.setProcedureName(call.name);
        common::addTransferPictures(progress);
        // The user cannot break off the hand-over from the window; it ends only by its own result.
        progress.setCancellable(false);
        // The animals handed over so far and the order's items.
        request.progress = [&progress](int handed, int items) {
            progress.setText(u"Preneto grla: %1, stavki naloga: %2"_s.arg(handed).arg(items));
            progress.keepGoing();
        };
        // The whole hand-over is done inside this one callback, which leaves its result in outcome
        // and returns false, as there is no second step to run.
        progress.run([&](ui::ProcessWindow &) {
            outcome = handOverFlockOrder(session, t.handOver, request);
            return false;
        });
    }
    // On failure the function ends here: no change is announced, no code is shown and culling is
    // not offered.
    if (!outcome.result) {
        ui::MessageBox::show(handOverFailure(outcome.result), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, true,
                             call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // Announces the change to the orders table as soon as the hand-over has succeeded, before the
    // messages, so it does not wait for the user's answers.
    session.changed({t.orders, data::Change::Changed, {}});
    ui::MessageBox::show(u"Kod za preuzimanje je: "_s + outcome.code + u" Posaljite ga drugoj OOO."_s, QString(),
                         ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
    // Any answer but the first button, "Da", leaves the animals as they are. The response is still
    // Completed, since the hand-over itself is done by then.
    if (ui::MessageBox::show(u"Izluči grla sa pedigrea?"_s, u"IZLUČI GRLA"_s, t.words->askIcon, u"Da|Ne"_s, 2, false,
                             call.caller)
        != 1)
        return ui::ResponseCode::Completed;
    int culled = 0;
    // Culling is a separate step after the hand-over. The count is returned through the last
    // argument and shown only when the step succeeds.
    if (const data::Result r = cullHandedOver(session, t.handOver, order, t.words->takenOverCause, &culled); !r) {
        // The code and the text are joined by "#A ", so code 5 would read "5#A " followed by the
        // error's text. Completed is returned even so, because a failed culling does not undo the
        // hand-over.
        ui::MessageBox::show(QString::number(r.code()) + u"#A "_s + r.text(), QString(), ui::MessageIcon::Error,
                             u"&OK"_s, 1, true, call.caller);
        return ui::ResponseCode::Completed;
    }
    ui::MessageBox::show(u"Izlučeno je %1 grla."_s.arg(culled), QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                         false, call.caller);
    return ui::ResponseCode::Completed;
}

namespace {

// Shows the items of the request whose head stands in the RequestHead buffer, with the head's data
// above the rows and the number of items below. The buffer must be filled before the window is
// created, which readHandedOverRequest does, and it must keep that head while the window is open,
// as each count check reads it again.
class RequestList : public ui::ListWindow
{
public:
    RequestList(const ui::ProcedureCall &call, const FlockPedigreeTables &t) : ListWindow(call), m_t(t) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const data::TableDef &items = *m_t.requestItems;
        const auto f = [&items](const char *name) { return items.fieldIndex(name); };
        const Record head(*session(), *m_t.requestHead);
        ui::ListDeclaration d;
        d.title = u"Zahtev za izdavanje pedigrea"_s;
        d.headerSorting = d.storeSortOrder = m_t.words->headerSorting;
        d.primary = &items;
        // The two filter values are copied out of the head when the list is declared, so the rows
        // stay those of this request at every refill.
        d.value(u"ZAHTEVOOO"_s, [organisation = head.text("IDOOO")] { return organisation; });
        d.value(u"ZAHTEVBROJ"_s, [order = qint32(head.whole("BROJ"))] { return order; });
        d.filter = u"EIPS:IDOOO = ZAHTEVOOO AND EIPS:BROJ = ZAHTEVBROJ"_s;
        // Needed by checkCount, which takes the number of rows from the list's totals.
        d.countRows = true;
        d.column(u"TETOVIR"_s, f("TETOVIR"), u"@s15"_s);
        d.column(u"ID"_s, f("ID"), u"@s20"_s);
        d.column(u"KLJUC"_s, f("KLJUC"), m_t.words->requestKeyPicture);
        d.column(u"DEO"_s, f("DEO"), u"@s1"_s);
        d.column(u"HB"_s, f("HB"), u"@s15"_s);
        d.column(u"DATUMR"_s, f("DATUMR"), u"@d6.b"_s);
        d.column(u"POL"_s, f("POL"), u"@s1"_s);
        d.column(u"RASA"_s, f("RASA"), u"@s25"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.order(u"&1) ID"_s, items.keyIndex("PO_ID"), ui::LocatorKind::Contains).locatorField = f("ID");
        // The declaration is built apart and put in place whole, replacing whatever the base class
        // passed in.
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        // The heading is written once from the buffer and is not refreshed when the list reloads.
        const Record head(*session(), *m_t.requestHead);
        auto *box = new QWidget;
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(0, 0, 0, 0);
        // Trims the names and numbers for the labels only; the buffer keeps its text as read.
        const auto text = [&head](const char *field) { return head.text(field).trimmed(); };
        grid->addWidget(new QLabel(core::Picture::cached(u"@n06b"_s).format(head.whole("BROJ"))), 0, 0);
        grid->addWidget(new QLabel(core::Picture::cached(u"@d6.b"_s).format(head.whole("DATUM"))), 0, 1);
        grid->addWidget(new QLabel(u"PRODAVAC:"_s), 1, 0);
        grid->addWidget(new QLabel(text("BPG_PRODAVCA")), 1, 1);
        grid->addWidget(new QLabel(text("NAZIV_P")), 1, 2);
        grid->addWidget(new QLabel(text("MESTO_P")), 1, 3);
        grid->addWidget(new QLabel(u"KUPAC:"_s), 2, 0);
        grid->addWidget(new QLabel(text("BPG_KUPCA")), 2, 1);
        grid->addWidget(new QLabel(text("NAZIV_K")), 2, 2);
        grid->addWidget(new QLabel(text("MESTO_K")), 2, 3);
        grid->addWidget(new QLabel(QString::number(head.whole("UKUPNO_GRLA"))), 3, 0);
        // Column 3, which holds the places, takes the spare width, so the other columns stay close
        // together.
        grid->setColumnStretch(3, 1);
        topArea()->insertWidget(0, box);
        // Must exist before the connections and the first check below, because checkCount writes
        // into it without a test.
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { checkCount(); });
        // Where the words ask for it, each reload forgets the last count warned about, so the same
        // mismatch is told again. Otherwise a mismatch is told once per count.
        if (m_t.words->warnsAtEveryReload)
            connect(list(), &ui::RecordListView::rowsReloaded, this, [this] {
                m_warned = -1;
                checkCount();
            });
        // Covers totals that were ready before the signal was connected. If they are not, the
        // check does nothing and totalsChanged brings it later.
        checkCount();
        return 0;
    }

private:
    // The rows counted at the list's last refill against the head's count.
    void checkCount()
    {
        const qint64 counted = list()->totalRows();
        // A negative total means there is no count yet, so the label is left alone and nothing is
        // compared.
        if (counted < 0)
            return;
        m_count->setText(u"Ukupno grla: %1"_s.arg(counted));
        // With 12 in the head and 10 rows, the first check warns and later ones with 10 stay
        // silent, while a refill giving 11 warns again. A matching count does not clear the
        // memory: 10, then 12, then 10 again gives one warning, unless reloads reset it.
        if (counted == Record(*session(), *m_t.requestHead).whole("UKUPNO_GRLA") || counted == m_warned)
            return;
        // Stored before the message opens, so a check that comes in while the box is up finds the
        // same count already told and does not open a second one.
        m_warned = counted;
        ui::MessageBox::show(u"Izvezite ovaj pedigre ponovo, broj izvezenih grla nije isti kao na zahtevu!"_s,
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
    }

    const FlockPedigreeTables &m_t;
    QLabel *m_count = nullptr;
    // No real count equals -1, as negative totals are turned away earlier, so the first mismatch
    // is always told.
    qint64 m_warned = -1;
};

} // namespace

// Starts the list over the head already in the buffer; it does not look for the request itself.
ui::ResponseCode requestList(const ui::ProcedureCall &call, const FlockPedigreeTables &t)
{
    return (new RequestList(call, t))->execute();
}

} // namespace flock::extracts::flockpedigree
