// The show lists of an order, one window per category over its line table:
// the order's lines by tattoo with their count, the commission record's
// print under the list's query, the hidden delete of every line (Ctrl+D,
// open orders only); closing the window stores the order's number of lines.
// StavkeSmotre and IspisKomisijskogZapisnika choose by the order's type.

#include "windows.h"

#include "pigshows.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/KZSTA_NZ.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/owners/queryaction.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// A show list: its title, its line form, its record's print, its columns and
// the grid's tip (none for the sows').
template<class Line>
struct LineKind
{
    // The print member is a procedure name: the ISPIS action starts it with the list's query, and
    // byType hands the same name to the registry, so both ways of printing reach one record.
    QString title, form, print;
    // Adds the kind's columns to a declaration. It is a plain function pointer, so the lambdas of
    // the constants below can capture nothing and take all they need from d.
    void (*columns)(ui::ListOf<Line> &);
    QString tip = {};
};

// The columns every show list begins with.
template<class Line>
void leadingColumns(ui::ListOf<Line> &d)
{
    using F = typename Line::F;
    // Runs first in the column function of each kind, so these five stand on the left whatever
    // follows. Line must have all five fields under these names, or the template doesn't compile.
    d.column(u"Red.br."_s, F::REDBR, u"@n_5"_s);
    d.column(u"TETOVIR"_s, F::TETOVIR, u"@s9"_s);
    d.column(u"HBRB"_s, F::HBRB, u"@s19"_s);
    d.column(u"ID"_s, F::IDBROJ, u"@s18"_s);
    d.column(u"DATUM R"_s, F::DATUM_R, u"@d5"_s);
}

// Serves two procedures, SmotraKrmace and Smotra1Pras, so a change of title, form or columns here
// shows in both lists.
const LineKind<KZSTA_K> kSows{u"GRLA NA SMOTRI - KRMAČE"_s, u"UpdateKZSTA_K"_s, u"IspisKZ_Krmace"_s,
                              [](ui::ListOf<KZSTA_K> &d) {
                                  using F = KZSTA_K::F;
                                  leadingColumns(d);
                                  d.column(u"DATUM PP"_s, F::DATUM_PP, u"@d5"_s);
                                  d.column(u"LEGALA"_s, F::BROJ_LEGALA, u"@n2"_s);
                                  d.column(u"OCENA EXT"_s, F::OCENA_EXT, u"@n5.2b"_s);
                                  d.column(u"OTAC"_s, F::TETOVIR_O, u"@s9"_s);
                                  d.column(u"MAJKA"_s, F::TETOVIR_M, u"@s9"_s);
                                  d.column(u"PRIMEDBA"_s, F::PRIMEDBA, u"@s29"_s);
                                  d.column(u"KLASA"_s, F::KLASA, u"@s3"_s);
                              }};

// Unlike the sows, the gilts show the boar's tattoo (NERAST) and have neither LEGALA nor KLASA.
const LineKind<KZSTA_NZ> kGilts{u"GRLA NA SMOTRI - NAZIMICE"_s, u"UpdateKZSTA_NZ"_s, u"IspisKZ_Nazimice"_s,
                                [](ui::ListOf<KZSTA_NZ> &d) {
                                    using F = KZSTA_NZ::F;
                                    leadingColumns(d);
                                    d.column(u"DATUM PP"_s, F::DATUM_PP, u"@d5"_s);
                                    d.column(u"NERAST"_s, F::TETOVIR_NER, u"@s9"_s);
                                    d.column(u"OCENA EXT"_s, F::OCENA_EXT, u"@n5.2b"_s);
                                    d.column(u"OTAC"_s, F::TETOVIR_O, u"@s9"_s);
                                    d.column(u"MAJKA"_s, F::TETOVIR_M, u"@s9"_s);
                                    d.column(u"PRIMEDBA"_s, F::PRIMEDBA, u"@s29"_s);
                                },
                                u"Browsing the KZSTA_NZ file"_s};

// The boars' columns leave out the parents and DATUM PP and carry the licence number, the two
// totals and the POREKLO and PLODN. figures instead.
const LineKind<KZSTA_N> kBoars{u"GRLA NA SMOTRI - NERASTOVI"_s, u"UpdateKZSTA_NER"_s, u"IspisKZ_Nerast"_s,
                               [](ui::ListOf<KZSTA_N> &d) {
                                   using F = KZSTA_N::F;
                                   leadingColumns(d);
                                   d.column(u"BROJ DOZVOLE"_s, F::BROJ_DOZVOLE, u"@s19"_s);
                                   d.column(u"OSEMEN."_s, F::OSEM_UK, u"@n_5"_s);
                                   d.column(u"OPRAS."_s, F::OPRAS_UK, u"@n_5"_s);
                                   d.column(u"OCENA EXT"_s, F::OCENA_EXT, u"@n5.2b"_s);
                                   d.column(u"POREKLO"_s, F::POREKLO, u"@n5.2B"_s);
                                   d.column(u"PLODN."_s, F::PLODNOST, u"@n5.2B"_s);
                               },
                               u"Browsing the KZSTA_N file"_s};

// One window class for the line tables. Control runs from declare, which copies the order and
// describes the list, through startup and afterOpen, which add the heading and the hidden key, to
// shutdown, which writes the count back. What differs between categories comes from Line and
// m_kind alone.
template<class Line>
class LineList : public ui::ListWindow
{
public:
    // Keeps only the reference to kind; the order isn't read before declare.
    LineList(const ui::ProcedureCall &call, const LineKind<Line> &kind) : ListWindow(call), m_kind(kind) {}

protected:

    // Builds the typed declaration in a local d and moves it into the caller's at the end, so d
    // can't be used after that line.
    void declare(ui::ListDeclaration &declaration) override
    {
        // A copy, not a reference: the filter, the delete and the count on closing stay with the
        // order the list was opened for, even if the session's KZNAL record moves to another one
        // meanwhile.
        m_order = session()->template record<KZNAL>();
        ui::ListOf<Line> d;
        d.title = m_kind.title;
        d.tip = m_kind.tip;
        d.form = m_kind.form;
        // The locator field is the field the order sorts by, so typing in the list looks for a
        // tattoo.
        d.order(u"&1) TETOVIR"_s, Line::Key::PO_TETOVIRU).locatorField = Line::F::TETOVIR.index;
        m_kind.columns(d);
        notEditedInPlace(d);
        // These five names are the ones the filter text below uses. A name changed here must be
        // changed there too. The lambdas read m_order when they are asked, not now.
        d.value(u"godina"_s, [this] { return m_order.GODINA; });
        d.value(u"vlasnik"_s, [this] { return m_order.SH_VLASNIKA; });
        d.value(u"oznaka"_s, [this] { return m_order.OZNAKA; });
        d.value(u"tip"_s, [this] { return m_order.TIP; });
        d.value(u"rasa"_s, [this] { return m_order.RASA; });
        // All five parts of the order's key are compared, since orders may differ in just one of
        // them, such as the breed. arg replaces every %1 with the line table's prefix: with a
        // prefix XX the first term reads XX:GODINA = godina.
        d.filter = u"%1:GODINA = godina AND %1:SH_VLASNIKA = vlasnik AND %1:OZNAKA = oznaka AND %1:TIP = tip "
                   "AND %1:RASA = rasa"_s.arg(QLatin1String(Line::def().prefix));
        // The count label made in startup and the total here are tied by the name LOCUKUPNO alone.
        d.total(u"LOCUKUPNO"_s, ui::ListTotal::Count);
        // Every show list keeps its saved queries under one name.
        d.queryFromColumns(u"SmotraKrmace"_s);
        // Only the name of the print differs by kind; the action's own name is "print" in each
        // list.
        d.action(common::startWithListQuery(u"&ISPIS"_s, m_kind.print)).name = u"print"_s;
        // last() is the print action just added, so this line has to stay before the deleteAll
        // action is appended.
        d.actions.last().withCurrentRow = true;
        // The filter handed to run is ignored on purpose of scope: deleteAll works on the whole
        // order, not on the rows a query leaves in view. The button shows only while m_deleteShown
        // is true, which the key in afterOpen sets.
        d.action({.name = u"deleteAll"_s, .text = u"OBRIŠI SVE"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) { deleteAll(); },
                  .inMenu = false, .visible = [this] { return m_deleteShown; }});
        declaration = std::move(d);
    }

    int startup() override
    {
        // A nonzero code from the base means the window doesn't start; it is passed on before any
        // widget is added.
        if (const int refused = ListWindow::startup())
            return refused;
        auto *row = new QHBoxLayout;
        // The owner's name comes from the session's VLASNICI record, which StavkeSmotre fills just
        // before it calls the list. A list started another way shows whatever owner that record
        // holds.
        auto *caption = new QLabel(m_order.TIP.trimmed() + u"   "_s + m_order.RASA.trimmed() + u"   "_s
                                   + session()->template record<VLASNICI>().IME.trimmed());
        caption->setObjectName(u"order"_s);
        row->addWidget(caption);
        row->addStretch();
        // Index 0 puts the heading above what the base has already laid out in the top area.
        topArea()->insertLayout(0, row);
        // The text is worked out from the list's total by a function, not fixed here, so it can
        // follow a query or a delete.
        countLabel(
            *this, u"count"_s,
            [this] { return u"UKUPNO: "_s + QString::number(this->list()->total(u"LOCUKUPNO"_s).toLongLong()); }, true);
        return 0;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        // The shortcut belongs to the window, while the connection has this list as its context,
        // so Qt drops the connection when the list is destroyed.
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window());
        key->setObjectName(u"deleteAllKey"_s);
        connect(key, &QShortcut::activated, this, [this] {
            // On a finished order the key does nothing and says nothing: the delete button never
            // appears.
            if (PigShows(*session()).finished(m_order))
                return;
            // The key deletes nothing itself. It only uncovers the button, and the button still
            // asks first.
            m_deleteShown = true;
            updateButtons();
        });
    }

    // The order keeps the number of its lines, whatever the query shows; a
    // number that cannot be stored is told, and stored when the lines are
    // closed again.
    void shutdown() override
    {
        // The count is stored before the base shuts down, while the list's window is still there
        // to carry a message. A failure is told but doesn't keep the list open.
        PigShows shows(*session());
        if (const data::Result r = shows.storeLineCount(m_order); !r)
            tell(window(), failureText(u"Broj stavki nije upisan u nalog smotre. Otvorite stavke naloga ponovo i "
                                       u"zatvorite ih, da bi se broj upisao; ako se greška ponovi, javite je "
                                       u"podršci."_s,
                                       r));
        // m_order is a copy, so the count is also put into the session's own record for code that
        // uses it after the list closes. A negative count means there is no number to take over,
        // and UKUPNO keeps its old value; 0 is a valid count for an emptied order.
        if (const int lines = shows.lineCount(m_order); lines >= 0)
            session()->template record<KZNAL>().UKUPNO = lines;
        ListWindow::shutdown();
    }

private:
    // Reached only from the deleteAll button. The order isn't tested again here; the test was made
    // when the key uncovered the button.
    void deleteAll()
    {
        if (ui::MessageBox::ask(u"Brisanje svih stavki zapisnika?"_s, u"BRISANJE"_s, u"Da|Ne"_s, 1, window())) {
            if (data::Result r = PigShows(*session()).deleteLines(m_order); !r)
                ui::MessageBox::show(failureText(u"Stavke zapisnika nisu obrisane. Pokušajte ponovo."_s, r),
                                     u"BRISANJE"_s, ui::MessageIcon::Exclamation, u"OK"_s, 1, false, window());
            // Refreshes after a failure as well, so the grid shows what the table really holds.
            list()->refresh();
        }
        // Hides the button again whatever the answer or the outcome; another delete needs Ctrl+D
        // once more.
        m_deleteShown = false;
        updateButtons();
    }

    // A reference, so the kind must outlive the window. The constants above do, as they last as
    // long as the program.
    const LineKind<Line> &m_kind;
    KZNAL m_order;
    // False when the list opens, so the delete button starts hidden.
    bool m_deleteShown = false;
};

// Wraps a kind as a registry entry that makes a new window for every call. The entry keeps a
// reference to kind, so pass one of the constants above and not a temporary.
template<class Line>
ui::ProcedureEntry lineList(const LineKind<Line> &kind)
{
    return [&kind](const ui::ProcedureCall &call) { return (new LineList<Line>(call, kind))->execute(); };
}

// The list and the print of the order's type; none for another type.
std::pair<QString, QString> byType(const QString &type)
{
    // The first of the pair is the list's procedure, the second the print's. A Boars type gives
    // SmotraNerastovi and IspisKZ_Nerast; a type of no category falls out of the switch and gives
    // two empty strings, which the caller tests.
    switch (showCategory(type)) {
    case ShowCategory::Sows:
        return {u"SmotraKrmace"_s, kSows.print};
    case ShowCategory::FirstFarrowing:
        // First farrowings have a list name of their own but share the sows' print.
        return {u"Smotra1Pras"_s, kSows.print};
    case ShowCategory::Gilts:
        return {u"SmotraNazimice"_s, kGilts.print};
    case ShowCategory::Boars:
        return {u"SmotraNerastovi"_s, kBoars.print};
    case ShowCategory::None:
        break;
    }
    return {};
}

} // namespace

// Registers the lists under their own names and, above them, two processes that pick by the
// order's type. The names here must match those byType returns, because the choice goes through
// the registry by text.
void registerLines(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    // The lists run on the caller's session because they find their order in its KZNAL record.
    registry.add(u"SmotraKrmace"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, lineList(kSows));
    registry.add(u"Smotra1Pras"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, lineList(kSows));
    registry.add(u"SmotraNazimice"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, lineList(kGilts));
    registry.add(u"SmotraNerastovi"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, lineList(kBoars));
    // The first pass registers StavkeSmotre, the second IspisKomisijskogZapisnika; they differ
    // only in which half of the pair they call.
    for (const bool print : {false, true})
        registry.add(print ? u"IspisKomisijskogZapisnika"_s : u"StavkeSmotre"_s, ProcedureKind::Process,
                     SessionUse::CallersSession, onSession([&registry, print](data::Session &s, const ui::ProcedureCall &call) {
                         // The owner of the order for the list's heading.
                         VLASNICI &owner = s.record<VLASNICI>();
                         // This overwrites the key in the session's own VLASNICI record, and the
                         // fetch below then replaces the rest of it with the order's owner.
                         owner.SH_VLASNIKA = s.record<KZNAL>().SH_VLASNIKA;
                         // If the table can't be opened or the owner isn't found, the name is
                         // cleared, so the heading doesn't show the name of an owner read earlier.
                         // The list still opens.
                         if (!s.access<VLASNICI>().open() || !s.access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika))
                             owner.IME.clear();
                         const auto [list, record] = byType(s.record<KZNAL>().TIP);
                         const QString target = print ? record : list;
                         // An order of no known category ends quietly as completed, with no window
                         // and no message.
                         if (target.isEmpty())
                             return ui::ResponseCode::Completed;
                         // The caller and what was handed over go on unchanged, so the chosen
                         // procedure works as if it had been called directly.
                         return registry.call(target, ui::RequestCode::None, call, call.caller, call.handed);
                     }));
}

} // namespace svinje
