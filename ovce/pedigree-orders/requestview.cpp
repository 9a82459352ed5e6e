/*
 * Shows a handed-over pedigree request in two steps that meet in the session's EIPEDN buffer.
 * readHandedOverRequest looks the head up by registration number and order number and leaves it
 * there; the list window then takes its row filter, its header labels and the expected count from
 * it. The lookup therefore has to succeed before the window is opened, and the window has to run
 * in the caller's session, as it is registered to.
 */
#include "requestview.h"

#include "handover.h"

#include "ovce_dict/tables/EIPEDN.h"
#include "ovce_dict/tables/EIPEDS.h"
#include "ovce_dict/tables/PEDO_N.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

class PedigreZahtevGOO : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = EIPEDS::Field;
        const EIPEDN &head = session()->record<EIPEDN>();
        ui::ListDeclaration d;
        d.title = u"Zahtev za izdavanje pedigrea"_s;
        d.table<EIPEDS>();
        // Both filter values are copied when the list is declared, so the rows stay those of this
        // request even if the buffer later holds another head.
        d.value(u"ZAHTEVOOO"_s, [organisation = head.IDOOO] { return organisation; });
        d.value(u"ZAHTEVBROJ"_s, [order = head.BROJ] { return order; });
        d.filter = u"EIPS:IDOOO = ZAHTEVOOO AND EIPS:BROJ = ZAHTEVBROJ"_s;
        d.countRows = true;
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
        d.column(u"ID"_s, F::ID, u"@s20"_s);
        d.column(u"KLJUC"_s, F::KLJUC, u"@n-14b"_s);
        d.column(u"DEO"_s, F::DEO, u"@s1"_s);
        d.column(u"HB"_s, F::HB, u"@s15"_s);
        d.column(u"DATUMR"_s, F::DATUMR, u"@d6.b"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        // Stands after the last column, since it reaches only the columns already declared.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.order(u"&1) ID"_s, EIPEDS::Key::PO_ID, ui::LocatorKind::Contains).locatorField = F::ID;
        declaration = d;
    }

    int startup() override
    {
        // The labels go in only after the base start has returned 0; any other level is passed on
        // and nothing is added.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        const EIPEDN &head = session()->record<EIPEDN>();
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
        // Created before the signal is connected, because checkCount writes into it without a null
        // check.
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { checkCount(); });
        checkCount();
        return 0;
    }

private:
    // The rows counted at the list's last refill against the head's count.
    void checkCount()
    {
        const qint64 counted = list()->totalRows();
        // A negative total means there is no count to show: label and warning stay as they are.
        if (counted < 0)
            return;
        m_count->setText(u"Ukupno grla: %1"_s.arg(counted));
        // With 12 on the head, a refill counting 10 warns, a second 10 stays silent and 11 warns
        // again. Just the last count is kept, so 10 after 11 warns once more.
        if (counted == session()->record<EIPEDN>().UKUPNO_GRLA || counted == m_warned)
            return;
        // Stored before the message is shown, so a refill with the same count while it is open
        // raises no second one.
        m_warned = counted;
        ui::MessageBox::show(u"Izvezite ovaj pedigre ponovo, broj izvezenih grla nije isti kao na zahtevu!"_s, QString(),
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
    }

    QLabel *m_count = nullptr;
    // No count that passes the negative check equals -1, so the first mismatch warns.
    qint64 m_warned = -1;
};

} // namespace

bool readHandedOverRequest(data::Session &session, QWidget *parent)
{
    data::TableAccess &heads = session.access<EIPEDN>();
    bool found = false;
    // A table that does not open leaves found false and ends in the same message as a missing
    // request.
    if (heads.open()) {
        EIPEDN &head = session.record<EIPEDN>();
        // The key is set in the buffer before the fetch, so a failed lookup has changed it too; go
        // by the return value, not by the buffer.
        head.IDOOO = organisationRegistrationNumber();
        head.BROJ = session.record<PEDO_N>().BROJ;
        found = bool(heads.fetch(EIPEDN::Key::PO_BROJU));
        heads.close();
    }
    if (!found)
        ui::MessageBox::show(u"Ovaj pedigre nije izvezen, nije evidentiran u GOO!"_s, QString(), ui::MessageIcon::Exclamation,
                             u"&OK"_s, 1, true, parent);
    return found;
}

void registerRequestViewProcedures(ui::ProcedureRegistry &registry)
{
    // The request head stands in the caller's EIPEDN buffer.
    registry.add(u"PedigreZahtevGOO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 &ui::ListWindow::run<PedigreZahtevGOO>);
}

} // namespace ovce
