/*
 * Fetches the central head for the current order, hands an order over to receive its code, and
 * lists the animal rows of a request. The session's records carry the shared state: PEDO_N names
 * the order, and EIPEDN holds the head that readHandedOverRequest looks up and PedigreZahtevGOO
 * later reads for its filter, heading and expected count. That head must therefore be in the
 * session before the window starts. handOver works from PEDO_N alone and goes in a fixed order:
 * transfer, code shown, then the culling if the user agrees.
 */
#pragma once
// The hand-over and the central request (PedigreZahtevGOO) of FlockPedigreeOrders.
// Included by flockpedigreeorders.h.

namespace flock::extracts {

template<class T>
bool FlockPedigreeOrders<T>::readHandedOverRequest(data::Session &session, QWidget *parent)
{
    data::TableAccess &heads = session.access<EIPEDN>();
    bool found = false;
    if (heads.open()) {
        EIPEDN &head = session.record<EIPEDN>();
        // The key is set in the session's own record, so a successful fetch leaves the whole head
        // there for later readers.
        head.IDOOO = flockpedigree::registrationNumber();
        head.BROJ = session.record<PEDO_N>().BROJ;
        found = bool(heads.fetch(EIPEDN::Key::PO_BROJU));
        heads.close();
    }
    // A table that did not open also ends here, with the same message as a request that was not
    // found.
    if (!found)
        ui::MessageBox::show(QStringLiteral("Ovaj pedigre nije izvezen, nije evidentiran u GOO!"), QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, parent);
    return found;
}

// Completed means that the hand-over itself succeeded: declining the culling, or its failure, does
// not take the transfer back. Cancelled is left for a missing session or a failed transfer.
template<class T>
ui::ResponseCode FlockPedigreeOrders<T>::handOver(const ui::ProcedureCall &call)
{
    using namespace Qt::StringLiterals;
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &session = *call.session;
    // Copied by value, so that the transfer and the later culling use the same number even if the
    // session's record moves in between.
    const quint32 order = session.record<PEDO_N>().BROJ;
    FlockHandOverRequest request;
    request.order = order;
    request.organisation = int(common::registryLink().organisation);
    request.registrationNumber = flockpedigree::registrationNumber();
    request.today = ui::AppState::instance().today();
    FlockHandOverOutcome outcome;
    {
        // The inner block destroys this window before a message box opens; the outcome is declared
        // outside it to outlive it.
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
        progress.setWindowTitle(u"PRENOS U TOKU ..."_s);
        progress.setProcedureName(call.name);
        progress.setCancellable(false);
        progress.run([&](ui::ProcessWindow &) {
            outcome = handOverFlockOrder(session, handOverTables(), request);
            return false;
        });
    }
    if (!outcome.result) {
        ui::MessageBox::show(u"Transaction Error - "_s + outcome.result.text(), QString(), ui::MessageIcon::Error,
                             u"&OK"_s, 1, true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // Announced ahead of the boxes, so it happens whatever the user answers about the culling.
    session.changed({&PEDO_N::def(), data::Change::Changed, {}});
    ui::MessageBox::show(u"Kod za preuzimanje je: "_s + outcome.code + u" Posaljite ga drugoj OOO."_s, QString(),
                         ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
    if (ui::MessageBox::show(u"Izluči grla sa pedigrea?"_s, u"IZLUČI GRLA"_s, ui::MessageIcon::Exclamation, u"Da|Ne"_s,
                             2, false, call.caller)
        != 1)
        return ui::ResponseCode::Completed;
    int culled = 0;
    if (const data::Result r = cullHandedOver(session, handOverTables(), order, words().takenOverCause, &culled); !r) {
        ui::MessageBox::show(QString::number(r.code()) + u"#A "_s + r.text(), QString(), ui::MessageIcon::Error,
                             u"&OK"_s, 1, true, call.caller);
        return ui::ResponseCode::Completed;
    }
    ui::MessageBox::show(u"Izlučeno je %1 grla."_s.arg(culled), QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                         false, call.caller);
    return ui::ResponseCode::Completed;
}

// Read-only list of the EIPEDS rows under the session's head, which warns when their number
// differs from the head's UKUPNO_GRLA.
template<class T>
class FlockPedigreeOrders<T>::PedigreZahtevGOO : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using F = typename EIPEDS::Field;
        const EIPEDN &head = session()->template record<EIPEDN>();
        ui::ListDeclaration d;
        d.title = u"Zahtev za izdavanje pedigrea"_s;
        d.table<EIPEDS>();
        // Both filter values are captured as they stand now; a later change of the session's head
        // does not move the list to another request.
        d.value(u"ZAHTEVOOO"_s, [organisation = head.IDOOO] { return organisation; });
        d.value(u"ZAHTEVBROJ"_s, [order = head.BROJ] { return order; });
        d.filter = u"EIPS:IDOOO = ZAHTEVOOO AND EIPS:BROJ = ZAHTEVBROJ"_s;
        // checkCount depends on this total.
        d.countRows = true;
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
        d.column(u"ID"_s, F::ID, u"@s20"_s);
        d.column(u"KLJUC"_s, F::KLJUC, u"@n-14b"_s);
        d.column(u"DEO"_s, F::DEO, u"@s1"_s);
        d.column(u"HB"_s, F::HB, u"@s15"_s);
        d.column(u"DATUMR"_s, F::DATUMR, u"@d6.b"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        // Runs after the last column is declared; one added below the loop would miss it.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.order(u"&1) ID"_s, EIPEDS::Key::PO_ID, ui::LocatorKind::Contains).locatorField = F::ID;
        declaration = d;
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        // The base startup comes first, and a nonzero level leaves before the heading or the count
        // label is built.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        const EIPEDN &head = session()->template record<EIPEDN>();
        auto *box = new QWidget;
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(0, 0, 0, 0);
        const auto text = [](const QString &value) { return value.trimmed(); };
        grid->addWidget(new QLabel(core::Picture::cached(u"@n06b"_s).format(head.BROJ)), 0, 0);
        grid->addWidget(new QLabel(core::Picture::cached(u"@d6.b"_s).format(head.DATUM)), 0, 1);
        grid->addWidget(new QLabel(u"PRODAVAC:"_s), 1, 0);
        grid->addWidget(new QLabel(text(head.BPG_PRODAVCA)), 1, 1);
        grid->addWidget(new QLabel(text(head.NAZIV_P)), 1, 2);
        grid->addWidget(new QLabel(text(head.MESTO_P)), 1, 3);
        grid->addWidget(new QLabel(u"KUPAC:"_s), 2, 0);
        grid->addWidget(new QLabel(text(head.BPG_KUPCA)), 2, 1);
        grid->addWidget(new QLabel(text(head.NAZIV_K)), 2, 2);
        grid->addWidget(new QLabel(text(head.MESTO_K)), 2, 3);
        grid->addWidget(new QLabel(QString::number(head.UKUPNO_GRLA)), 3, 0);
        grid->setColumnStretch(3, 1);
        topArea()->insertWidget(0, box);
        // Created before the signals are connected, because checkCount writes to this label
        // without testing it for null.
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { checkCount(); });
        if (words().warnsAtEveryReload)
            connect(list(), &ui::RecordListView::rowsReloaded, this, [this] {
                // Forgetting the last warned count makes an unchanged mismatch be told again after
                // a reload.
                m_warned = -1;
                checkCount();
            });
        // Covers a total that was ready before the connections above were made.
        checkCount();
        return 0;
    }

private:
    // The rows counted at the list's last refill against the head's count.
    void checkCount()
    {
        using namespace Qt::StringLiterals;
        const qint64 counted = list()->totalRows();
        // A negative total is taken as no count: the label stays as it is and no warning appears.
        if (counted < 0)
            return;
        m_count->setText(u"Ukupno grla: %1"_s.arg(counted));
        if (counted == session()->template record<EIPEDN>().UKUPNO_GRLA || counted == m_warned)
            return;
        // With 12 on the head and 10 rows, the first call warns and keeps 10, a repeat with 10
        // stays quiet, and 11 warns again. It is set before the box opens, so a signal arriving
        // while the box is up does not open a second one.
        m_warned = counted;
        ui::MessageBox::show(u"Izvezite ovaj pedigre ponovo, broj izvezenih grla nije isti kao na zahtevu!"_s,
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
    }

    QLabel *m_count = nullptr;
    // No real count equals -1, so the first mismatch is told.
    qint64 m_warned = -1;
};

} // namespace flock::extracts
