// "LAKTACIJA": the test days of a cow (Laktacija, from the animal lists) and
// of one closed lactation (LaktacijaZak, from the closed-lactation lists).

#include "lactationprocedures_p.h"

#include "families/cattle/farmviews/cowrowslist.h"
#include "families/cattle/farmviews/testdaylist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

// The cow above the list with the highlighted test day's work order, and
// the box "SAMO AKTIVNA" over a cow's own list.
cattle::CowRowsLook testDayHeading(bool closed)
{
    return {.cow = {.name = u"IME: "_s, .parity = u"RBR: "_s}, .withOrder = true, .orderCaption = u"NALOG: "_s,
            .onlyCurrent = closed ? QString() : u"onlyCurrent"_s};
}

class TestDayList : public cattle::CowRowsList<GRLA, Promene>
{
public:
    TestDayList(const ui::ProcedureCall &call, bool closed)
        : CowRowsList(call, testDayHeading(closed),
                      [this](CowRowsList &, ui::ListDeclaration &d) { declareTestDays(d); }),
          m_closed(closed)
    {
    }

protected:
    void primeRecord() override
    {
        // A new test day belongs to the list's cow.
        Promene &p = session()->record<Promene>();
        p.IDG = m_closed ? session()->record<ZLaktac>().IDG : session()->record<GRLA>().IDG;
    }

    // A closed lactation's list names its cow.
    QString headingId() const override
    {
        return m_closed ? session()->record<ZLaktac>().IDG : CowRowsList::headingId();
    }

    int startup() override
    {
        if (m_closed) {
            // The closed lactation's cow is the cow of the form's new test days.
            data::Session *s = session();
            GRLA &cow = s->record<GRLA>();
            const QString id = s->record<ZLaktac>().IDG;
            if (cow.IDG.trimmed() != id.trimmed()) {
                cow = GRLA();
                cow.IDG = id;
                if (s->access<GRLA>().open())
                    (void)s->access<GRLA>().fetch(GRLA::Key::Po_IDG);
            }
        }
        return CowRowsList::startup();
    }

private:
    void declareTestDays(ui::ListDeclaration &d)
    {
        cattle::declareTestDayList<Promene, GRLA, ZLaktac>(
            d, session(), m_closed,
            {.orderName = u"&1) Datum"_s, .locator = ui::LocatorKind::Incremental, .locateByDay = true,
             .numberHeader = u"RBR"_s, .day = u"@d5b"_s, .milking = u"@s6"_s, .milk = u"@n-8.2"_s,
             .total = u"@n-9.2"_s, .content = u"@n6.2"_s},
            [this] { return onlyCurrentBox() && onlyCurrentBox()->isChecked() ? 1 : 0; });
        d.action({.name = u"print"_s, .text = u"ISPIS"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) { printSheet(); }});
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
            switch (readCurrent()) {
            case ui::CurrentRead::Read:
                number = s->record<Promene>().RBR;
                break;
            case ui::CurrentRead::NoRow:
                break;
            case ui::CurrentRead::Told:
                return;
            }
        }
        ZLaktac &l = s->record<ZLaktac>();
        l.IDG = id;
        l.RBR = qint16(number);
        callProcedure(u"ProizvodniList"_s);
        list()->refresh();
    }

    bool m_closed;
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
