/*
 * Builds and prints table 1 of one owner: his horses on a form made from the common cattle table.
 * ownerTable1 reads the holdings and horses and has OwnerHeads work out each horse's category;
 * formOf lays out the form, and OwnerTable1Print keeps the table, definition, rows and controller
 * together for a run. A failed read travels as a data::Result beside an empty table, so failure()
 * has to be looked at before printing. The owner and his place are taken from the session's
 * current VLASNICI and MESTA.
 */
#include "table1print.h"

#include "ownerheads.h"
#include "rudivshowprofile.h"

#include "konji/frame/failuremessage.h"

#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/shows/table1report.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

common::shows::Table1Heading ownerHeading(data::Session &session, const QStringList &holdings)
{
    const VLASNICI &owner = session.record<VLASNICI>();
    // Place and address are joined and then cut to 40 characters; an empty part is left out.
    const QString address =
        core::joinedPresent({session.record<MESTA>().NAZIV.trimmed(), owner.ADRESA.trimmed()}, {u","_s}).left(40);
    // The heading takes the first three holdings at most, although ownerTable1 may collect up to
    // five.
    return {owner.IME.trimmed(), address, holdings.mid(0, 3), QString()};
}

report::ReportDefinition formOf(data::Session &session, const common::shows::Table1 &table, const QStringList &holdings)
{
    // The land form's totals, in the order the horses' table 1 lists them.
    common::shows::Table1Profile profile = common::shows::cattleTable1();
    const QStringList order{u"Краве"_s, u"Стеоне јунице"_s, u"Телад (женска)"_s, u"Јунице 6-12 месеци"_s,
                            u"Јунице 12-24 месеци"_s, u"Јунице"_s, u"Приплодни бикови"_s};
    // Sorted by position in `order`: "Краве" has 0 and "Јунице" 5. A category that is not listed
    // gets -1 from indexOf and so comes before all the listed ones, where the stable sort keeps
    // the profile's own order.
    std::stable_sort(profile.categories.begin(), profile.categories.end(),
                     [&order](const common::shows::Table1Category &a, const common::shows::Table1Category &b) {
                         return order.indexOf(a.printed) < order.indexOf(b.printed);
                     });
    report::ReportDefinition def = common::shows::table1Definition(u"IspisTabela1K"_s, profile, table,
                                                                   ownerHeading(session, holdings));
    // A microchip is longer than the form's identifiers: it prints smaller to stay in its column.
    for (report::Band &band : def.bands)
        for (report::Item &item : band.items)
            if (item.kind == report::ItemKind::Field && item.textOrField == "ID"_L1)
                item.points(6);
    return def;
}

} // namespace

// `holdings` and `failure` may each be null: without the first the holdings are not read, without
// the second the caller cannot tell a failed read from an owner without horses.
common::shows::Table1 ownerTable1(data::Session &session, const QString &owner, qint32 day, QStringList *holdings,
                                  data::Result *failure)
{
    // A read that fails gives no table: an empty one would pass for an owner without horses.
    auto failed = [failure](const data::Result &r) {
        if (failure)
            *failure = r;
        return common::shows::Table1{};
    };
    if (failure)
        *failure = data::Result();
    if (holdings) {
        holdings->clear();
        data::Statement st(session, u"SELECT HID FROM {HIDOVI} WHERE SH_VLASNIKA = :owner ORDER BY HID"_s);
        st.bind(u"owner"_s, owner.trimmed());
        if (const data::Result r = st.exec(); !r)
            return failed(r);
        while (holdings->size() < 5 && st.next())
            holdings->append(st.value(0).toString().trimmed());
    }
    // Each living horse with the category the show's head would give it on `day`.
    OwnerHeads heads(session, showProfile());
    if (const data::Result r = heads.open(); !r)
        return failed(r);
    QList<common::shows::Table1Animal> animals;
    QHash<QString, QString> categories;
    // COALESCE makes a missing status count as an empty one. Without it a NULL compared with 'I'
    // is neither true nor false, and such horses would drop out of the table.
    data::Statement st(session, u"SELECT MIKROCIP, BROJ_GME, BROJ_REGISTRA, RB_SMOTRA, POL, DATUM FROM {KONJI} "
                                u"WHERE SH_VLASNIKA = :owner AND COALESCE(STATUS_GRLA, '') <> 'I' ORDER BY MIKROCIP"_s);
    st.bind(u"owner"_s, owner.trimmed());
    if (const data::Result r = st.exec(); !r)
        return failed(r);
    while (st.next()) {
        common::shows::Table1Animal a;
        a.id = st.value(0).toString().trimmed();
        a.herdBook = st.value(1).toString().trimmed();
        a.registerNumber = st.value(2).toString().trimmed();
        a.showNumber = st.value(3).toInt();
        a.sex = st.value(4).toString().trimmed();
        a.born = st.value(5).toInt();
        animals.append(a);
    }
    // The loop ends in the same way at the last row and at a read error; only readResult tells
    // them apart.
    if (const data::Result r = st.readResult(); !r)
        return failed(r);
    // Runs over the collected list after the query is finished. The key carries year 0, mark 0 and
    // no breed, as no show is involved; of the values rowFill returns only the category is kept.
    for (const common::shows::Table1Animal &a : animals) {
        data::Result read;
        for (const auto &[column, value] : heads.rowFill({0, 0, owner.trimmed(), QString()}, day, a.id, &read))
            if (column == heads.profile().rows.category)
                categories.insert(a.id, value.toString());
        // A category of a horse read in part would print wrong.
        if (!read)
            return failed(read);
    }
    common::shows::Table1Profile profile = common::shows::cattleTable1();
    // The map is captured by value, so the function does not depend on this local one. A horse for
    // which no category came out gets an empty text.
    profile.animalCategory = [categories](const common::shows::Table1Animal &a, const common::shows::Table1Options &) {
        return categories.value(a.id);
    };
    profile.herdBookText = [](const common::shows::Table1Animal &a) { return a.herdBook; };
    profile.registerText = [](const common::shows::Table1Animal &a) { return a.registerNumber; };
    common::shows::Table1Options options;
    // The given day is used here as well as for the categories, so the whole table is of one date,
    // which need not be the current one.
    options.today = day;
    return common::shows::buildTable1(profile, animals, {}, options);
}

OwnerTable1Print::OwnerTable1Print(data::Session &session)
    : m_processor(m_rows)
{
    QStringList holdings;
    m_table = ownerTable1(session, session.record<VLASNICI>().SH_VLASNIKA, ui::AppState::instance().today(), &holdings,
                          &m_failure);
    // The controller is made from the definition and the processor over m_rows, so both are filled
    // before it. After a failed read they are still built, from an empty table, and the object can
    // be asked for its failure.
    m_definition = formOf(session, m_table, holdings);
    m_rows = common::shows::table1Rows(m_table);
    m_controller = std::make_unique<report::ReportController>(m_definition, m_processor);
    m_controller->setProgressTitle(u"Report GRLA"_s);
    m_controller->setDocumentInfo({.title = u"TABELA 1"_s, .author = u"Rudiv"_s, .subject = u"IspisTabele1"_s,
                                   .keywords = QString(), .creator = u"Rudiv"_s, .producer = u"IspisTabele1"_s});
}

bool renderOwnerTable1(data::Session &session, report::PageSink &sink)
{
    OwnerTable1Print print(session);
    // failure() returns a Result, which counts as true when all went well; the negation therefore
    // means that a read failed, and nothing is rendered.
    if (!print.failure())
        return false;
    print.controller().setFixedOutput(&sink);
    print.controller().setCountsAsRunning(false);
    return print.controller().run(print.request()) == report::ReportOutcome::Completed;
}

void registerTable1(ui::ProcedureRegistry &registry)
{
    registry.add(u"IspisTabela1K"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &call) {
        // The print object lives in this function until runReport returns, since the controller
        // passed on belongs to it. After a failed read the user is told and the code is Cancelled.
        OwnerTable1Print print(*call.session);
        if (const data::Result &failure = print.failure(); !failure) {
            ui::MessageBox::show(failureMessage(u"Tabela 1 nije odštampana: grla i gazdinstva vlasnika nisu pročitani, a "
                                                u"prazna tabela bi izgledala kao vlasnik bez grla."_s,
                                                failure, failure.error().engineWords()),
                                 u"TABELA 1"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
            return ui::ResponseCode::Cancelled;
        }
        return reportui::runReport(print.controller(), print.request(), call.caller);
    });
}

} // namespace rudiv
