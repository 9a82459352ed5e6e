/*
 * Edits the animal lines that one owner has on a herd-book request. The list opens the line form,
 * and the form finds the sheep by its tattoo or through the picker, then fills a new line from it.
 * The windows hand values to each other through the session's record buffers, so the request, its
 * owner row and the owner must be loaded before the list opens. A separate procedure clears the
 * special-request mark of the sheep.
 */
#include "linewindows.h"

#include "listparts.h"
#include "requestprofile.h"

#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/ZAHTEVHB.h"
#include "ovce_dict/tables/ZAHTEVHBS.h"
#include "ovce_dict/tables/ZAHTEVHBV.h"

#include "common/owners/ownerquery.h"
#include "common/requests/requestwindows.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace ovce::herdbook {

namespace {

namespace rq = common::requests;

// The lines of one owner on one request. The button that clears them stays hidden until Ctrl+D,
// and closing the list stores the line count in the owner row.
class BrowseHBS : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = ZAHTEVHBS::F;
        ui::ListOf<ZAHTEVHBS> d;
        d.title = u"ZAHTEV ZA UPIS U GME"_s;
        d.form = u"UpdateZAHTEVHBS"_s;
        d.order(u"&1) ID"_s, ZAHTEVHBS::Key::PO_VLASNIKU).locatorField = F::ID.index;
        d.column(u"ID"_s, F::ID, u"@s20"_s);
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
        d.column(u"DATUM"_s, F::DATUMR, u"@d5"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        d.column(u"REGISTAR"_s, F::REGISTAR, u"@s20"_s);
        d.column(u"O TETOVIR"_s, F::O_TETOVIR, u"@s12"_s);
        d.column(u"M TETOVIR"_s, F::M_TETOVIR, u"@s12"_s);
        d.column(u"RB SMOTRA"_s, F::RB_SMOTRA, u"@n-14"_s);
        // Cells are not edited in place; a line is changed through the form, which does the sheep
        // lookup and the fill.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // A copy, and the two values below copy from it again, so the filter stays on this owner
        // even if the session's record later moves to another row.
        const ZAHTEVHBV owner = session()->record<ZAHTEVHBV>();
        d.value(u"broj"_s, [n = owner.BROJ] { return n; });
        d.value(u"vlasnik"_s, [o = owner.SH_VLASNIKA] { return o; });
        // Both parts are needed: a request has lines of several owners, and an owner can be on
        // several requests.
        d.filter = u"ZHBS:BROJ = broj AND ZHBS:SH_VLASNIKA = vlasnik"_s;
        d.countRows = true;
        d.queryFromColumns(u"BrowseHBS"_s);
        // The print and the sheets take the list's query.
        const auto withQuery = [](const QString &procedure) {
            // The query is handed over before the call, because the called procedure is given
            // nothing but its name.
            return [procedure](ui::ListWindow &w, const data::FilterExpression &query) {
                common::handListQuery(*w.session(), query.text());
                w.callProcedure(procedure);
            };
        };
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .run = withQuery(u"IspisZahtevaHBV"_s)});
        // Kept out of the menu and offered even for an empty list; whether it shows depends on
        // m_clearShown alone.
        d.action({.name = u"clearAll"_s, .text = u"OBRISI SVE"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { clearAll(w); },
                  .needsRows = false, .inMenu = false, .visible = [this] { return m_clearShown; }});
        d.action({.name = u"sheets"_s, .text = u"MATIČNI LISTOVI"_s, .run = withQuery(u"IzborOvce4HB_V"_s)});
        declaration = d;
    }

    int startup() override
    {
        // When the base does not start, m_opened stays false and shutdown leaves the owner row's
        // count alone.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        m_opened = true;
        // The owner's name is read once, while the row total is asked for each time the text is
        // made, so the count follows inserts and deletes.
        totalsText(bottomArea(), list(), [l = list(), name = rq::windowparts::clipped(session()->record<VLASNICI>().IME)] {
            return u"UKUPNO GRLA: %1   %2"_s.arg(l->totalRows()).arg(name);
        });
        return 0;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window());
        key->setObjectName(u"clearKey"_s);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this] {
            // Tested at each key press against the request then in the session: with PREUZET at 1
            // the key does nothing and gives no message.
            if (session()->record<ZAHTEVHB>().PREUZET != 1) {
                m_clearShown = true;
                updateButtons();
            }
        });
    }

    // The owner row takes the number of lines the list shows; a failure is not reported.
    void shutdown() override
    {
        if (m_opened) {
            data::Session &s = *session();
            const ZAHTEVHBV owner = s.record<ZAHTEVHBV>();
            // Counted in the table itself, so an owner whose lines were all deleted gets 0. Each
            // of the two names is bound once though it stands twice in the statement.
            data::Statement u(s, u"UPDATE {ZAHTEVHBV} SET UKGRLA = (SELECT COUNT(*) FROM {ZAHTEVHBS} l WHERE l.BROJ = :b "
                                 "AND l.SH_VLASNIKA = :v) WHERE BROJ = :b AND SH_VLASNIKA = :v"_s);
            u.bind({{u"b"_s, owner.BROJ}, {u"v"_s, owner.SH_VLASNIKA}});
            (void)u.execInTransaction();
        }
        ListWindow::shutdown();
    }

private:
    // Every line of the owner, without a question; a failure says nothing.
    void clearAll(ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        const ZAHTEVHBV owner = s.record<ZAHTEVHBV>();
        (void)rq::clearOwnerLines(s, requestProfile(s.dialect(), RequestKind::Regular), owner.BROJ, owner.SH_VLASNIKA);
        // Hidden again after one use, so another clearing needs Ctrl+D first.
        m_clearShown = false;
    }

    bool m_opened = false;
    bool m_clearShown = false;
};

// One animal line. For a new line the fill runs when the tattoo is accepted or a sheep is picked,
// and once more before saving; m_sheep carries the sheep's key between these steps.
class UpdateZAHTEVHBS : public ui::FormOf<ZAHTEVHBS>
{
public:
    using Base = ui::FormOf<ZAHTEVHBS>;
    using Base::Base;
    using F = ZAHTEVHBS::F;

protected:
    void declare() override
    {
        setTable(u"Form ZAHTEVHBS"_s);
        addTab(u"&1) General"_s);
        entry(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s).onAccepted([this](ui::FormField &) { return tattooAccepted(); });
        auto *pick = new QPushButton(u"..."_s);
        pick->setObjectName(u"TETOVIRLookup"_s);
        pick->setAutoDefault(false);
        connect(pick, &QPushButton::clicked, this, [this] {
            // Moves what was typed into the record first, since choose() passes the record's
            // tattoo to the picker. The refresh then shows the record again, after a cancelled
            // pick too.
            takeScreen();
            if (choose())
                fillFromSheep();
            refresh();
        });
        addControl(pick);
        entry(u"ID"_s, F::ID, u"@s20"_s);
        entry(u"KLJUC:"_s, F::KLJUC, u"@n-14"_s);
        date(u"DATUM"_s, F::DATUMR, u"@d5"_s);
        optionGroup(F::POL, {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}}, u"POL:"_s);
        entry(u"RASA:"_s, F::RASA, u"@s25"_s);
        entry(u"REGISTAR:"_s, F::REGISTAR, u"@s20"_s);
        entry(u"O TETOVIR:"_s, F::O_TETOVIR, u"@s12"_s);
        entry(u"M TETOVIR:"_s, F::M_TETOVIR, u"@s12"_s);
        entry(u"RB SMOTRA:"_s, F::RB_SMOTRA, u"@n-14"_s);
    }

    // The fill again after the screen was taken, so that a new line is saved as the sheep gives it.
    void beforeSave() override
    {
        // With no sheep found or picked, the line is saved as it was typed.
        if (!m_sheep.isEmpty())
            fillFromSheep();
    }

    void primeRecord() override
    {
        // These two fields tie the line to the list's filter; a line without them would not appear
        // among the owner's lines.
        const ZAHTEVHBV &owner = record<ZAHTEVHBV>();
        record().BROJ = owner.BROJ;
        record().SH_VLASNIKA = owner.SH_VLASNIKA;
    }

private:
    // The owner's sheep of the typed tattoo, or the one picked; a cancelled pick stays in the field.
    bool tattooAccepted()
    {
        const QString tattoo = record().TETOVIR.trimmed();
        if (tattoo.isEmpty())
            return true;
        data::Session &s = *session();
        Ovce &sheep = record<Ovce>();
        // The key is owner and tattoo together, so the same tattoo on another owner's sheep is not
        // taken.
        sheep.SH_VLASNIKA = record().SH_VLASNIKA;
        sheep.TETOVIR = tattoo;
        // A table that does not open and a tattoo that is not found both lead to the picker.
        if (!s.access<Ovce>().open() || !s.access<Ovce>().fetch(Ovce::Key::PO_VL_TET)) {
            if (!choose())
                return false;
        }
        fillFromSheep();
        refresh();
        return true;
    }

    bool choose()
    {
        // The picker filters by the owner in this buffer, so it must be set before the call.
        VLASNICI &owner = record<VLASNICI>();
        owner.SH_VLASNIKA = record().SH_VLASNIKA;
        record<Ovce>().TETOVIR = record().TETOVIR;
        if (callProcedure(u"IzaberiOvcuVT"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        // The picked sheep is left in the Ovce buffer; its tattoo replaces the typed one, and the
        // caller then does the fill.
        record().TETOVIR = record<Ovce>().TETOVIR;
        return true;
    }

    // A new line takes the sheep's values as the fill gives them; a changed line is not refilled.
    void fillFromSheep()
    {
        if (formRequest() != ui::RequestCode::Insert)
            return;
        data::Session &s = *session();
        // The buffer's sheep is taken when none is kept yet or when its tattoo is the line's. With
        // 123 on the line and 456 in the buffer the kept key stays, so a buffer moved elsewhere
        // before saving does not change the animal.
        if (m_sheep.isEmpty() || record().TETOVIR.trimmed() == record<Ovce>().TETOVIR.trimmed())
            m_sheep = record<Ovce>().ACS;
        const QVariantMap line = rq::animalLineValues(s, requestProfile(s.dialect(), RequestKind::Regular), QString(),
                                                      record().BROJ, m_sheep);
        for (auto it = line.begin(); it != line.end(); ++it) {
            // Values whose name is no field of the line give a negative index and are skipped.
            // BROJ is passed over too, so the request number set by primeRecord stays.
            const int field = ZAHTEVHBS::def().fieldIndex(it.key().toLatin1().constData());
            if (field >= 0 && it.key() != u"BROJ"_s)
                (void)data::setFieldValue(ZAHTEVHBS::def(), &record(), field, it.value());
        }
    }

    QString m_sheep;   // the sheep of a new line, once found or picked
};

// The owner's sheep, culled ones in grey, yearlings in green.
class IzaberiOvcuVT : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = Ovce::F;
        ui::ListOf<Ovce> d;
        d.title = u"IZABERI GRLO"_s;
        d.order(u"&1) TETOVIR"_s, Ovce::Key::PO_VL_TET).locatorField = F::TETOVIR.index;
        d.order(u"2) ID"_s, Ovce::Key::PO_VL_ACS).locatorField = F::ACS.index;
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
        d.column(u"ID"_s, F::ACS, u"@s20"_s);
        d.column(u"HB"_s, F::HB, u"@s13"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // Read while the window is declared, which is why choose() sets the owner first.
        d.value(u"vlasnik"_s, [o = session()->record<VLASNICI>().SH_VLASNIKA] { return o; });
        d.filter = u"OVC:SH_VLASNIKA = vlasnik"_s;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // The yearling test comes first: a sheep with both SILJEZE and DATUMIZL set shows
            // green, one with DATUMIZL alone grey, one with neither the usual colour.
            if (list.view().value(row, 0, F::SILJEZE.index).toInt() != 0)
                c.text = rq::windowparts::green();
            else if (list.view().value(row, 0, F::DATUMIZL.index).toInt() != 0)
                c.text = rq::windowparts::grey();
            return c;
        };
        declaration = d;
    }
};

ui::ResponseCode clearSpecialMarks(const ui::ProcedureCall &call)
{
    // Answers count from 1 in the order of the button texts, so only "Da" goes on; a refusal still
    // ends as Completed.
    if (ui::MessageBox::show(u"Ukloni oznaku poseban zahtev za HB kod svih grla"_s, u"UKLONI OZNAKU"_s,
                             ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, call.caller)
        != 1)
        return ui::ResponseCode::Completed;
    data::Session &s = *call.session;
    // One result carries both steps: if the table does not open, the update is skipped and the
    // message below shows the opening's error.
    data::Result r = s.access<Ovce>().open();
    if (r) {
        // There is no WHERE, so culled sheep and those of every owner are cleared as well.
        data::Statement u(s, u"UPDATE {Ovce} SET FLAG2 = 0"_s);
        r = u.execInTransaction();
    }
    if (r)
        ui::MessageBox::show(u"Uklonjena je oznaka poseban zahtev za HB kod svih grla."_s, QString(),
                             ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
    else
        ui::MessageBox::show(QString::number(r.code()) + u" # "_s + r.text(), QString(), ui::MessageIcon::Error,
                             u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

void registerLineWindows(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    // The list and the picker run on the caller's session because they read their owner from its
    // buffers; the clearing needs nothing from the caller and takes its own.
    registry.add(u"BrowseHBS"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, &ui::ListWindow::run<BrowseHBS>);
    registry.add(ui::FormWindow::procedure<UpdateZAHTEVHBS>(u"UpdateZAHTEVHBS"_s));
    registry.add(u"IzaberiOvcuVT"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<IzaberiOvcuVT>);
    registry.add(u"PonistiPosebanHBZahtev"_s, ProcedureKind::Process, SessionUse::OwnSession, &clearSpecialMarks);
}

} // namespace ovce::herdbook
