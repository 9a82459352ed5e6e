// A pig's show grades: their list, form and print; the transfer of every
// filled show slot into a grades row (rows already there kept), and the class
// and exterior score of each living pig's latest show into its current ones.
// The transfer and the class write are each one transaction and tell their
// counts.

#include "grades.h"
#include "recordparts.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/printparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/OCENES.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/owners/queryaction.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using GradeField = OCENES::Field;
using report::Item;

// Shows and edits one pig's grades through the session's record buffers, and runs two passes of
// SQL over the pigs table. The list and the form take their pig from the SVINJE buffer, which must
// hold it before they open; the print takes the ID from the current grades row. Each pass runs one
// statement per show slot, 1 to 6, and the order decides the outcome: the transfer keeps the
// lowest slot of a year, the class write ends on the highest filled one. Both return a GradeCount,
// which the registered processes hand to their window.
class GradeList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        // Copied once, so the filter, the primed new row and the label stay on this pig even if
        // the SVINJE buffer later moves to another.
        m_id = session()->record<SVINJE>().ID;
        ui::ListOf<OCENES> d;
        d.title = u"Ocene"_s;
        d.form = u"UpdateOCENES"_s;
        // The filter below leaves rows of a single ID, so the locator works on the year instead of
        // the key's leading ID.
        d.order(u"&1) ID"_s, OCENES::Key::PO_ID).locatorField = GradeField::GOD;
        d.column(u"Godina"_s, OCENES::F::GOD, u"@n04"_s);
        d.column(u"Datum"_s, OCENES::F::DATUMSMOTRE, u"@d5b"_s);
        d.column(u"Rb Smotra"_s, OCENES::F::RBSMOTRA, u"@n-14"_s);
        d.column(u"Poreklo"_s, OCENES::F::POREKLO, u"@n10.2"_s);
        d.column(u"Eksterijer"_s, OCENES::F::EKSTERIJER, u"@n10.2"_s);
        d.column(u"Proizvodnja"_s, OCENES::F::PROIZVODNJA, u"@n10.2"_s);
        d.column(u"Klasa"_s, OCENES::F::KLASA, u"@s3"_s);
        notEditedInPlace(d);
        // Binds the name used in the filter text to m_id, so the ID is never pasted into the
        // filter as text.
        d.value(u"idgrla"_s, [this] { return m_id; });
        d.filter = u"OCE:ID = idgrla"_s;
        d.queryFromColumns(u"BrowseOcene"_s);
        d.action(common::startWithListQuery(u"&ISPIS"_s, u"IspisOcena"_s)).name = u"print"_s;
        // The print reads the pig's ID from the OCENES buffer, so the current row has to be in it
        // when the print starts.
        d.actions.last().withCurrentRow = true;
        declaration = std::move(d);
    }

    void primeRecord() override { session()->record<OCENES>().ID = m_id; }

    int startup() override
    {
        // The base startup comes first: the label goes into its top area and shows m_id, which
        // declare() fills. A refusal is passed on unchanged.
        if (const int refused = ListWindow::startup())
            return refused;
        auto *id = new QLabel(m_id.trimmed());
        id->setObjectName(u"id"_s);
        topArea()->insertWidget(0, id);
        return 0;
    }

private:
    QString m_id;
};

class GradeForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<OCENES>(u"Unos Ocena"_s);
        addTab(u"&1) Ocene"_s);
        entry(u"Godina:"_s, GradeField::GOD, u"@n04b"_s);
        date(u"Datum:"_s, GradeField::DATUMSMOTRE, u"@d5b"_s);
        entry(u"Rb Smotra:"_s, GradeField::RBSMOTRA, u"@n5"_s);
        entry(u"Poreklo:"_s, GradeField::POREKLO, u"@n5.2"_s);
        entry(u"Eksterijer:"_s, GradeField::EKSTERIJER, u"@n5.2"_s);
        entry(u"Proizvodnja:"_s, GradeField::PROIZVODNJA, u"@n5.2"_s);
        QList<ui::FieldOption> classes;
        // The stored class is the very text shown, so changing a label here also changes what is
        // written to KLASA.
        for (const QString &c : {u"E"_s, u"Ia"_s, u"I"_s, u"II"_s, u"III"_s, u"VK"_s})
            classes.append({c, c});
        optionGroup(u"KLASA"_s, GradeField::KLASA, classes);
        // The six options have no empty choice; this button is the way back to a row without a
        // class.
        m_clear = new QPushButton;
        m_clear->setObjectName(u"clearClass"_s);
        // In a dialog, Enter can press an auto-default button, which here would empty the class
        // while the user is only typing.
        m_clear->setAutoDefault(false);
        m_clear->setFixedWidth(24);
        addControl(m_clear);
    }

    int startup() override
    {
        if (const int refused = FormWindow::startup())
            return refused;
        // The button is created in declare(), so it is touched only after the base startup has
        // succeeded. In view mode it stays disabled, as it changes the record.
        m_clear->setEnabled(!isViewMode());
        connect(m_clear, &QPushButton::clicked, this, [this] {
            // Typed entries go into the record before the class is cleared; otherwise refresh()
            // would put the old values back over them.
            takeScreen();
            record<OCENES>().KLASA.clear();
            refresh();
        });
        return 0;
    }

    // A new row is the pig's of the caller's buffer.
    void primeRecord() override { record<OCENES>().ID = record<SVINJE>().ID; }
    void beforeSave() override { record<OCENES>().MB = record<SVINJE>().ID; }

private:
    QPushButton *m_clear = nullptr;
};

} // namespace

// Works through the slots as six INSERT ... SELECT statements over the whole pigs table. Running
// it again adds nothing for a pig and year that already have a row, including a row entered by
// hand.
GradeCount transferGrades(data::Session &session, ui::ProcessRun *progress)
{
    if (progress)
        progress->setRange(6);
    GradeCount out;
    // A failed statement leaves through the returned error, which undoes the slots already
    // inserted, so no half transfer remains.
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        for (int n = 1; n <= 6; ++n) {
            if (progress) {
                progress->step();
                progress->keepGoing();   // the bar drawn as it fills
            }
            // The slot number replaces every %1, so n = 2 reads GOD2, POR2, KLASA2 and so on; the
            // date is written as 0. The check sees rows added by earlier slots: with 2010 in slots
            // 1 and 3, slot 1 is inserted and slot 3 skipped. A null year fails the <> 0 test and
            // counts as unfilled.
            data::Statement st(session, u"INSERT INTO {OCENES} (ID, MB, GOD, DATUMSMOTRE, RBSMOTRA, POREKLO, "
                                        "EKSTERIJER, PROIZVODNJA, KLASA) SELECT s.ID, s.MB, s.GOD%1, 0, s.RBSMOTRA%1, "
                                        "s.POR%1, s.EXT%1, s.PROIZ%1, s.KLASA%1 FROM {SVINJE} s WHERE s.GOD%1 <> 0 "
                                        "AND NOT EXISTS (SELECT 1 FROM {OCENES} o WHERE o.ID = s.ID AND o.GOD = s.GOD%1)"_s
                                        .arg(n));
            if (data::Result r = st.exec(); !r)
                return r;
            out.rows += st.rowsAffected();
        }
        return data::Result();
    });
    // The sum may already hold undone inserts: 40 from slot 1 and 10 from slot 2 must become 0,
    // not 50, when slot 3 fails.
    if (!out.result)
        out.rows = 0;
    return out;
}

// Latest means the highest filled slot, not the greatest year: with 2012 in slot 1 and 2010 in
// slot 3, slot 3 wins.
GradeCount classesFromLastShow(data::Session &session, ui::ProcessRun *progress)
{
    if (progress)
        progress->setRange(6);
    GradeCount out;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        // Pigs are counted before the updates because adding up affected rows would count a pig
        // with three filled slots three times. The condition must match that of the updates taken
        // together. COALESCE keeps pigs with a null STATUS, which a plain <> 'I' would drop.
        data::Statement count(session, u"SELECT COUNT(*) FROM {SVINJE} WHERE COALESCE(STATUS, '') <> 'I' AND (GOD1 <> 0 "
                                       "OR GOD2 <> 0 OR GOD3 <> 0 OR GOD4 <> 0 OR GOD5 <> 0 OR GOD6 <> 0)"_s);
        if (data::Result r = count.exec(); !r)
            return r;
        if (count.next())
            out.rows = count.value(0).toInt();
        // Must run upwards, as each slot overwrites the one before: a pig with slots 1 and 4
        // filled first gets KLASA1 and EXT1, then KLASA4 and EXT4.
        for (int n = 1; n <= 6; ++n) {
            if (progress)
                progress->step();
            data::Statement st(session, u"UPDATE {SVINJE} SET KLASA = KLASA%1, OCENAEXT = EXT%1 "
                                        "WHERE COALESCE(STATUS, '') <> 'I' AND GOD%1 <> 0"_s.arg(n));
            if (data::Result r = st.exec(); !r)
                return r;
        }
        return data::Result();
    });
    // The count was taken before the updates, so after a failure it would report pigs whose class
    // did not change.
    if (!out.result)
        out.rows = 0;
    return out;
}

// `id` selects only the rows; the heading comes from the SVINJE and VLASNICI buffers, so the
// caller must have both on the same pig and its owner.
std::unique_ptr<report::ViewReport> gradesPrint(data::Session &session, const QString &id, const QString &query)
{
    const SVINJE &pig = session.record<SVINJE>();
    const core::Clock &clock = core::Clock::current();
    // The vertical positions depend on each other: the title box runs from 32 to 39, holds the
    // column titles at 34 and ends inside the header height of 40.
    const report::ColumnReport layout{
        .name = u"IspisOcena"_s,
        .headerHeight = 40,
        .header = records::firmLines(true)
                  << Item::text(130, 2, session.record<VLASNICI>().IME.trimmed()) << Item::text(130, 6, pig.ID.trimmed())
                  << Item::text(130, 10, pig.TETOVIR.trimmed())
                  << Item::text(130, 14, core::Picture::cached(u"@D5"_s).format(pig.DATUM))
                  << Item::text(130, 18, pig.POL.trimmed()) << report::titleText(90, 24, u"OCENE"_s)
                  << Item::box(0, 32, 198, 7),
        .titleY = 34,
        .columns = {{u"Godina"_s, u"OCE:GOD"_s, u"@n04b"_s, 2},
                    {u"Datum Smotre"_s, u"OCE:DATUMSMOTRE"_s, u"@d5b"_s, 22},
                    {u"R.B. Smotre"_s, u"OCE:RBSMOTRA"_s, u"@n-14b"_s, 50, 20},
                    {u"Poreklo"_s, u"OCE:POREKLO"_s, u"@n10.2b"_s, 78, 20},
                    {u"Eksterijer"_s, u"OCE:EKSTERIJER"_s, u"@n10.2b"_s, 104, 20},
                    {u"Proizvodnja"_s, u"OCE:PROIZVODNJA"_s, u"@n10.2b"_s, 130, 22},
                    {u"Klasa"_s, u"OCE:KLASA"_s, u"@s3"_s, 165}},
        .detailHeight = 6,
        .footer = report::shortDateTimeFooter(clock.today(), clock.now().time()) << Item::text(170, 2, u"Page"_s)};
    report::ReportDefinition def = layout.definition();
    // As high as the detail band (6) and as wide as the header's box (198), so the rows form a
    // ruled table under the titles.
    bandOf(def, report::BandKind::Detail).add(Item::box(0, 0, 198, 6));
    auto print = std::make_unique<report::ViewReport>(session, OCENES::def(), def);
    print->view().orderByKey(OCENES::Key::PO_ID);
    // The pig is fixed as the base filter, apart from the list's query, which is handed over
    // separately below.
    print->setBaseFilter(data::Condition::compare(0, GradeField::ID, data::Condition::Op::Equal, id));
    print->request().pendingFilter = query;
    return print;
}

void registerGrades(ui::ProcedureRegistry &registry)
{
    // The list shares the caller's session because it finds its pig in that session's buffer; the
    // two processes read no buffer and take a session of their own.
    registry.add(u"BrowseOcene"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 &ui::ListWindow::run<GradeList>);
    registry.add(ui::FormWindow::procedure<GradeForm>(u"UpdateOCENES"_s));
    addPrint(registry, u"IspisOcena"_s, [](data::Session &s, const ui::ProcedureCall &call) {
        return gradesPrint(s, s.record<OCENES>().ID, call.handed.query);
    });
    registry.add(u"PrenosOcena"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     // The six slots under "PRENOS OCENA...", then the count or the failure.
                     const ui::ProcessDeclaration process{
                         .procedure = u"PrenosOcena"_s, .title = u"PRENOS OCENA..."_s, .cancellable = false,
                         .caption = u"PRENOS OCENA..."_s, .doneText = u"Preneto ocena: %1"_s,
                         .failedMessage = [](const data::Result &r) {
                             // The promise that the table is unchanged rests on transferGrades
                             // being a single transaction.
                             return failureText(u"Ocene nisu prenete, tabela ocena je ostala kakva je bila. Proverite "
                                                "vezu sa bazom i pokrenite prenos ponovo; prenos ne dodaje ocene koje "
                                                "već postoje. Ako se greška ponovi, javite je podršci."_s,
                                                r);
                         },
                         .failedIcon = ui::MessageIcon::Exclamation};
                     return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
                         const GradeCount done = transferGrades(*call.session, &run);
                         // Set before the result is returned, and 0 after a failure.
                         run.count(0, done.rows);
                         return done.result;
                     }, call.caller);
                 });
    registry.add(u"UpisiKlasuSaSmotre"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     // The session is tested first, so no question appears when nothing could run.
                     // Unlike the transfer, which only adds rows, this process overwrites the
                     // current class and exterior score.
                     if (!call.session
                         || !ui::MessageBox::ask(u"Upis klase sa poslednje smotre u maticnu evidenciju?"_s,
                                                 u"UPIS KLASA"_s, u"Da|Ne"_s, 2, call.caller))
                         return ui::ResponseCode::Cancelled;
                     // The six slots under the run's window, then the count or the failure.
                     const ui::ProcessDeclaration process{
                         .procedure = u"UpisiKlasuSaSmotre"_s, .title = u"UPISAVANJE KLASE SA POSLEDNJE SMOTRE"_s,
                         .cancellable = false, .caption = u"UPISAVANJE KLASE SA POSLEDNJE SMOTRE"_s,
                         .doneText = u"Upisana klasa za grla: %1"_s,
                         .failedMessage = [](const data::Result &r) {
                             // True only while all six updates share one transaction; splitting
                             // them would leave some pigs with the class of an earlier slot.
                             return failureText(u"Klasa nije upisana, matična evidencija je ostala kakva je bila. "
                                                "Proverite vezu sa bazom i pokrenite upis ponovo; ako se greška "
                                                "ponovi, javite je podršci."_s,
                                                r);
                         }};
                     return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
                         const GradeCount done = classesFromLastShow(*call.session, &run);
                         run.count(0, done.rows);
                         return done.result;
                     }, call.caller);
                 });
}

} // namespace svinje
