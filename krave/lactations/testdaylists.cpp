// "LAKTACIJA": the test days of a cow (Laktacija, from the animal lists) and
// of one closed lactation (LaktacijaZak, from the closed-lactation lists).

#include "lactationprocedures_p.h"

#include "families/cattle/farmviews/cowheading.h"
#include "families/cattle/farmviews/testdaylist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

class TestDayList : public ui::ListWindow
{
public:
    TestDayList(const ui::ProcedureCall &call, bool closed) : ui::ListWindow(call), m_closed(closed) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        cattle::declareTestDayList<Promene, GRLA, ZLaktac>(
            d, session(), m_closed,
            {.orderName = u"&1) Datum"_s, .locator = ui::LocatorKind::Incremental, .locateByDay = false,
             .numberHeader = u"RBR"_s, .day = u"@d5b"_s, .milking = u"@s6"_s, .milk = u"@n-8.2"_s,
             .total = u"@n-9.2"_s, .content = u"@n6.2"_s},
            [this] { return m_onlyCurrent && m_onlyCurrent->isChecked() ? 1 : 0; });
        d.action({.name = u"print"_s, .text = u"ISPIS"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) { printSheet(); }});
    }

    void primeRecord() override
    {
        // A new test day belongs to the list's cow.
        Promene &p = session()->record<Promene>();
        p.IDG = m_closed ? session()->record<ZLaktac>().IDG : session()->record<GRLA>().IDG;
    }

    int startup() override
    {
        data::Session *s = session();
        if (m_closed) {
            // The closed lactation's cow is the cow of the form's new test days.
            GRLA &cow = s->record<GRLA>();
            const QString id = s->record<ZLaktac>().IDG;
            if (cow.IDG.trimmed() != id.trimmed()) {
                cow = GRLA();
                cow.IDG = id;
                if (s->access<GRLA>().open())
                    (void)s->access<GRLA>().fetch(GRLA::Key::Po_IDG);
            }
        } else {
            m_onlyCurrent = cattle::onlyCurrentBox(*this, u"onlyCurrent"_s, false);
        }
        const int refused = ui::ListWindow::startup();
        if (refused)
            return refused;
        // The cow above the list.
        const GRLA &cow = s->record<GRLA>();
        auto *row = new QHBoxLayout;
        const QString id = m_closed ? s->record<ZLaktac>().IDG : cow.IDG;
        const bool known = !m_closed || cow.IDG.trimmed() == id.trimmed();
        cattle::addCowHeading(row, id, known ? &cow : nullptr, {.name = u"IME: "_s, .parity = u"RBR: "_s});
        m_order = new QLabel;
        m_order->setObjectName(u"order"_s);
        row->addWidget(m_order);
        row->addStretch();
        if (m_onlyCurrent)
            row->addWidget(m_onlyCurrent);
        topArea()->addLayout(row);
        connect(list(), &ui::RecordListView::currentChanged, this, [this] { showOrder(); });
        showOrder();
        return 0;
    }

private:
    void showOrder()
    {
        QString order;
        if (list() && list()->rowCount() > 0 && list()->loadCurrent())
            order = session()->record<Promene>().NALOG.trimmed();
        m_order->setText(u"NALOG: "_s + order);
    }

    // The production sheet of the highlighted row's lactation (of the closed
    // lactation in the closed list): the cow and the lactation number go in
    // the closed-lactations record.
    void printSheet()
    {
        data::Session *s = session();
        int number = s->record<ZLaktac>().RBR;
        QString id = s->record<ZLaktac>().IDG;
        if (!m_closed) {
            id = s->record<GRLA>().IDG;
            if (list()->loadCurrent())
                number = s->record<Promene>().RBR;
        }
        ZLaktac &l = s->record<ZLaktac>();
        l.IDG = id;
        l.RBR = qint16(number);
        callProcedure(u"ProizvodniList"_s);
        list()->refresh();
    }

    bool m_closed;
    QCheckBox *m_onlyCurrent = nullptr;
    QLabel *m_order = nullptr;
};

ui::ResponseCode openCowTestDays(const ui::ProcedureCall &call)
{
    return (new TestDayList(call, false))->execute();
}

ui::ResponseCode openClosedTestDays(const ui::ProcedureCall &call)
{
    return (new TestDayList(call, true))->execute();
}

} // namespace

void registerTestDayLists(ui::ProcedureRegistry &registry)
{
    registry.add({u"Laktacija"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession, &openCowTestDays});
    registry.add({u"LaktacijaZak"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession, &openClosedTestDays});
}

} // namespace krave::Internal
