/*
 * Prepares a period's animals in a work table, lists them, and makes a printed and electronically
 * sent extract, a subsidy list and PDF certificates from the stored rows. The list's fill names
 * and loads the table on the session. The extract's reader and the certificates' range query then
 * work on the same session, so the fill has to come before them. The print passes two callbacks,
 * one that reads the lines and one that sends them, to runExtract, which decides whether and when
 * each is called. What is particular to this register comes from herdbook::extractProfile and from
 * small overrides of shared layouts and texts.
 */
#include "extract300windows.h"
#include "krave/herdbook/kraveextractprofile.h"

#include "certificaterun.h"
#include "kraveorderwindows.h"

#include "families/cattle/extracts/extract300window.h"
#include "families/cattle/extracts/extractfills.h"
#include "common/extracts/extractrows.h"
#include "common/frame/copiesdialog.h"
#include "families/cattle/owners/owneroptions.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/ZZIZVOD.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/rowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace krave::extracts {

namespace {

namespace ex = common::extracts;
using J = data::View::Join;

// ---- Izvod300 ----

class Izvod300 : public cattle::Extract300Window<ZZIZVOD>
{
public:
    using Extract300Window::Extract300Window;

protected:
    const ex::ExtractProfile &extractProfile() const override { return herdbook::extractProfile(); }
    QString identifierPicture() const override { return u"@s13"_s; }

    void joinFirst(ui::ListOf<ZZIZVOD> &d) override
    {
        // The index of the joined bulls' table is kept because the colour rule in addAfter copies
        // it; the join has to be declared before that copy is taken.
        m_sire = d.join<BIKOVI>(J::LeftOuter, {{ZZIZVOD::F::OTAC, BIKOVI::F::HB}}).index;
    }

    void addAfter(ui::ListOf<ZZIZVOD> &d) override
    {
        // A sire without a central key makes the row red.
        d.rowColours = [sire = m_sire](const ui::RecordListView &list, const data::ViewRow &row) {
            // The rule holds its own copy of the index and no pointer to the window. A sire
            // missing from the bulls' table gives no value in the outer join, and toInt makes that
            // 0, the same as a stored key of 0.
            ui::RowColours c;
            if (list.view().value(row, sire, BIKOVI::F::KLJUC.index).toInt() == 0)
                c.text = c.selectedBackground = QColor(255, 0, 0);
            return c;
        };
        d.query(u"Izvod300"_s, {{u"RED.BR."_s, u"UPPER(ZZI:RB)"_s, u"@n-14"_s},
                                {u"DEOGME"_s, u"UPPER(ZZI:DEOGME)"_s, u"@s1"_s},
                                {u"RB SMOTRA"_s, u"UPPER(ZZI:RBSMOTRA)"_s, u"@n7B"_s},
                                {u"RASA"_s, u"UPPER(ZZI:RASA)"_s, u"@s25"_s}});
        // The action finds its window by this text, so it must stay equal to the name given in
        // registerExtract300.
        d.action({.name = u"certificates"_s, .text = u"MATIČNI LISTOVI"_s, .procedure = u"IspisMLooo300_pdf"_s});
    }

    // The rows built with the count of animals read so far shown, then stored.
    data::Result fill(qint32 from, qint32 to, ui::ProcessWindow &progress) override
    {
        data::Result r;
        // Reading and storing are two separate steps: build300 collects the rows in memory and
        // reports a failure through r, while the callback shows the running count.
        const QList<cattle::extracts::Extract300Row> rows = cattle::extracts::build300(*session(), herdbook::extractProfile(), {from, to}, &r, [&](int n) {
            progress.setText(core::Picture::cached(u"@n4"_s).format(QVariant(n)));
            progress.keepGoing();
        });
        // After a failed read nothing is stored and the read's own error goes back to the caller.
        if (r)
            r = fill300(*session(), rows);
        return r;
    }

private:
    int m_sire = 0;
};

// ---- IzvodTov ----

ui::ResponseCode printSubsidy(const ui::ProcedureCall &call)
{
    const ui::AppState &state = ui::AppState::instance();
    return cattle::extracts::printSubsidyList(call, herdbook::extractProfile(), subsidyTexts(),
                                state.setting(u"NAZIVFIRME"_s), state.setting(u"Mesto"_s));
}

// ---- IspisIzvoda300 ----

ui::ResponseCode print300(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    // No value means the copies dialog was given up, and the print ends before anything is read or
    // sent.
    const std::optional<int> asked = common::askCopies(call);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    const cattle::OwnerOptions options = cattle::ownerOptions();
    ui::AppState &state = ui::AppState::instance();
    ExtractRun run;
    // The day beside the signatures: with withDate set it is the period's report date, or today's
    // when that date is 0; without withDate the layout gets 0.
    run.layout = layout300(options.withDate ? (state.period().reportDate ? state.period().reportDate : state.today()) : 0);
    run.copies = *asked;
    run.what = u"Izvod 300"_s;
    // The callbacks hold references to locals of this function. That works because runExtract
    // calls them before it returns and does not keep them.
    run.lines = [&](QString *error) {
        data::Result r;
        QList<ex::ExtractLine> lines = lines300(s, &r);
        // runExtract knows a failed read by a non-empty text alone, so the engine's words have to
        // be passed on here.
        if (!r)
            *error = r.error().engineWords();
        return lines;
    };
    run.send = [&](const QList<ex::ExtractLine> &lines, const ex::ExtractOrganisation &org, qint32 today, const QDateTime &now) {
        return ex::sendExtract(s, herdbook::extractProfile(), lines, org, today, now, send300Options());
    };
    runExtract(s, run, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

cattle::extracts::SubsidyListTexts subsidyTexts()
{
    // Starts from the shared texts and replaces two of them, so a change in the shared ones shows
    // up in this list too.
    cattle::extracts::SubsidyListTexts t = cattle::subsidyListTexts();
    t.animalPicture = u"@s13"_s;
    t.document = extractDocument(u"IzvodTov"_s);
    return t;
}

data::Result fill300(data::Session &session, const QList<cattle::extracts::Extract300Row> &rows)
{
    // The name has to be set before the table is opened, since the open and the {ZZIZVOD} in the
    // statements reach the table through the session's name variable.
    session.setName(data::NameVar{ZZIZVOD::def().nameVariable}, cattle::extract300WorkTable());
    if (data::Result r = session.access<ZZIZVOD>().open(); !r)
        return r;
    // The inserts form one transaction. The first one that fails ends the loop, and its result is
    // what the transaction is given.
    return data::Transaction::run(session, [&]() -> data::Result {
        for (const cattle::extracts::Extract300Row &w : rows) {
            // Columns, markers and the bound values below are matched by name, so a new column
            // needs an entry in all three places.
            data::Statement s(session, u"INSERT INTO {ZZIZVOD} (RB, IDG, IME, TETOVIR_GR, HB, DEOGME, DATUM, REGISTAR, "
                                       "RBSMOTRA, OTAC, IME_BIKA, IDBIKA, TM, IDM, HBMAJKE, MDEOGME, DATUMT, ID_TELETA, "
                                       "DATUMO, RASA, SH_VLASNIKA, VLASNIK, ADRESA, BPG, MESTO, HID, HIDADRESA, HIDMESTO) "
                                       "VALUES (:rb, :idg, :ime, :tet, :hb, :deo, :datum, :reg, :smotra, :otac, :imeb, "
                                       ":idb, :tm, :idm, :hbm, :mdeo, :dt, :tele, :do, :rasa, :shv, :vla, :adr, :bpg, "
                                       ":mes, :hid, :hidadr, :hidmes)"_s);
            // Texts are cut to a fixed length before binding, without a message: an owner's name
            // of 34 characters is stored as its first 30. Numbers and dates are bound as they are.
            const QList<std::pair<const char16_t *, QVariant>> values{
                {u"rb", w.number}, {u"idg", w.id.left(13)}, {u"ime", w.name.left(20)}, {u"tet", w.tattoo.left(13)},
                {u"hb", w.herdBook.left(20)}, {u"deo", w.part.left(1)}, {u"datum", w.born},
                {u"reg", w.calfRegister.left(20)}, {u"smotra", w.showNumber}, {u"otac", w.sire.left(15)},
                {u"imeb", w.sireName.left(25)}, {u"idb", w.sireId.left(20)}, {u"tm", w.damTattoo.left(13)},
                {u"idm", w.damId.left(13)}, {u"hbm", w.damHerdBook.left(10)}, {u"mdeo", w.damPart.left(1)},
                {u"dt", w.lastCalving}, {u"tele", w.calf.left(13)}, {u"do", w.lastInsemination},
                {u"rasa", w.breed.left(25)}, {u"shv", w.ownerCode.left(4)}, {u"vla", w.owner.left(30)},
                {u"adr", w.address.left(25)}, {u"bpg", w.holding.left(12)}, {u"mes", w.place.left(30)},
                {u"hid", w.holdingId.left(12)}, {u"hidadr", w.holdingAddress.left(50)},
                {u"hidmes", w.holdingPlace.left(50)}};
            for (const auto &[name, value] : values)
                s.bind(QString::fromUtf16(name), value);
            if (data::Result r = s.exec(); !r)
                return r;
        }
        return {};
    });
}

QList<ex::ExtractLine> lines300(data::Session &session, data::Result *error)
{
    return cattle::extracts::extract300Lines(session, herdbook::extractProfile(), error);
}

common::extracts::SendOptions send300Options()
{
    ex::SendOptions o;
    o.supplement = 0;
    o.sireKey = true;
    o.holdingColumns = true;
    o.holdingOnly = true;
    return o;
}

ExtractLayout layout300(qint32 signatureDay)
{
    // Everything not replaced here comes from the organisation's layout: the single heading for
    // all owners, the running number, the three signatures and the document name. A change there
    // changes this print as well.
    ExtractLayout l = organisationLayout(signatureDay);
    l.name = u"IspisIzvoda300"_s;
    l.animalHeading = u"Број краве и део у ГМЕ"_s;
    l.damHeading = u"Мајка: тетовир и број / број и део у ГМЕ"_s;
    return l;
}

void registerExtract300(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    // On the caller's session: the work table is a table of its connection.
    registry.add(u"Izvod300"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, &ui::ListWindow::run<Izvod300>);
    registry.add(u"IspisIzvoda300"_s, ProcedureKind::Report, SessionUse::CallersSession, &print300);
    registry.add(u"IzvodTov"_s, ProcedureKind::Report, SessionUse::CallersSession, &printSubsidy);
    registry.add(u"IspisMLooo300_pdf"_s, ProcedureKind::PlainWindow, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     data::Session &s = *call.session;
                     // The window is run by exec within this call, so the reference to the session
                     // held by the animals' callback stays valid for the whole run.
                     CertificateRunWindow window(
                         s, u"IspisMLooo300_pdf"_s, u"U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI ZA IZABRANOG VLASNIKA."_s,
                         [&s](int from, int to, QStringList *ids) {
                             // Both ends of the range belong to it: 5 to 8 takes the rows numbered
                             // 5, 6, 7 and 8. The certificates follow the order of identifiers,
                             // not of row numbers.
                             data::Statement st(s, u"SELECT IDG FROM {ZZIZVOD} WHERE RB >= :f AND RB <= :t ORDER BY IDG"_s);
                             st.bind(u"f"_s, from);
                             st.bind(u"t"_s, to);
                             const data::Result r = st.exec();
                             while (r && st.next())
                                 *ids << st.value(0).toString().trimmed();
                             // A failed query gives its own error. After a query that ran,
                             // readResult also tells whether the reading broke off between rows,
                             // which the loop alone would take for the end of the list.
                             return r ? st.readResult() : r;
                         },
                         true, call.caller);
                     return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed
                                                               : ui::ResponseCode::Cancelled;
                 });
}

} // namespace krave::extracts
