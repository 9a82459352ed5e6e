/*
 * Builds two browse lists and a detail form over GRLA_GOO and registers the three by name.
 * registryAnimals makes the declaration for one sex; the females' list runs on it in a plain
 * ListWindow, the males' in RegistryBulls, which adds a count that can be switched on. From either
 * list the view button calls the form through the registry, so the name used there and the one
 * registered at the end must stay equal. The count's name is shared in the same way between the
 * declaration and the label that shows it.
 */
#include "registryviews.h"

#include "krave_dict/tables/GRLA_GOO.h"
#include "platform/core/picture.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::herdbook {

namespace {

using F = GRLA_GOO::F;
using K = GRLA_GOO::Key;

// The total is declared under this text in registryAnimals and looked up by it in showCount; with
// two different texts the label would find no count.
const QString kCount = u"UKUPNO"_s;

// The registry's animals of one sex.
ui::ListDeclaration registryAnimals(bool males)
{
    ui::ListOf<GRLA_GOO> d;
    d.title = males ? u"Bikovi - GOO"_s : u"Grla - GOO"_s;
    // The males' herd-book number is the text GME_HB_STARI, with its order and column placed
    // first. The females have the number GME_HB instead, ordered by PO_HB and shown further down
    // beside its part.
    if (males) {
        d.order(u"&1) HB"_s, K::PO_HBSTARI);
        d.order(u"&2) ID"_s, K::PO_MARKICI);
        d.order(u"&3) TETOVIR"_s, K::PO_TETOVIRU);
        d.order(u"&4) GRLO"_s, K::PO_GRLU);
        d.column(u"GME HB"_s, F::GME_HB_STARI, u"@s25"_s);
    } else {
        d.order(u"&1) GRLO"_s, K::PO_GRLU);
        d.order(u"&2) ID"_s, K::PO_MARKICI);
        d.order(u"&3) TETOVIR"_s, K::PO_TETOVIRU);
        d.order(u"&4) HB"_s, K::PO_HB);
    }
    d.column(u"GRLO"_s, F::GRLO, u"@n-14"_s);
    d.column(u"ID"_s, F::USNAMARKICA, u"@s20"_s);
    d.column(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
    d.column(u"DATUM"_s, F::DATUMRODJENJA, u"@d6b"_s);
    d.column(u"IME GRLA"_s, F::IME, u"@s25"_s);
    d.column(u"RASA"_s, F::RASANAZIV, u"@s25"_s);
    d.column(u"%"_s, F::PROCGEN, u"@n6.2b"_s);
    if (!males) {
        // Both columns carry the same group text, as DEO and HB are two parts of one number.
        d.column(u"DEO"_s, F::GME_DEO, u"@s5"_s).group = u"GME BROJ"_s;
        d.column(u"HB"_s, F::GME_HB, u"@n-14b"_s).group = u"GME BROJ"_s;
    }
    d.column(u"Registar OOO"_s, F::REGISTAROOO, u"@s40"_s);
    // This has to follow the last column: one added below the loop would keep its default and not
    // be locked.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // An animal whose POL is neither 1 nor 2 appears in neither list. GG is the prefix the query
    // fields below use for the same table.
    d.filter = males ? u"GG:POL = 1"_s : u"GG:POL = 2"_s;
    // The males' count is made only while "PRIKAŽI UKUPNO" asks for it: the registry is large.
    if (males)
        d.total(kCount, ui::ListTotal::Count);
    // The texts are compared in capitals.
    QList<ui::QueryField> query{{u"ID"_s, u"UPPER(GG:USNAMARKICA)"_s, u"@s34"_s},
                                {u"Naziv OOO"_s, u"UPPER(GG:REGISTAROOO)"_s, u"@s255"_s},
                                {u"GME deo"_s, u"UPPER(GG:GME_DEO)"_s, u"@s10"_s},
                                {u"Ime"_s, u"UPPER(GG:IME)"_s, u"@s100"_s},
                                {u"Rasa"_s, u"UPPER(GG:RASANAZIV)"_s, u"@s255"_s},
                                {u"% gena"_s, u"UPPER(GG:PROCGEN)"_s, u"@n6.2"_s}};
    if (males)
        query << ui::QueryField{u"GME HB"_s, u"UPPER(GG:GME_HB_STARI)"_s, u"@s25"_s};
    // Each list hands over its query fields under its own procedure name, so the males' extra
    // field stays apart from the females' set.
    d.query(males ? u"BrowseBikovi_GOO"_s : u"BrowseGrla_GOO"_s, query);
    // A list that was itself called for View ignores the button. Otherwise the form opens on the
    // current row, also for View, and the list is not read again because nothing was changed.
    d.action({.name = u"view"_s, .text = u"&VIDI GRLO"_s,
              .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                  if (list.request() != ui::RequestCode::View)
                      list.callProcedure(u"UpdateGRLA_GOO"_s, ui::RequestCode::View);
              },
              .inMenu = false, .withCurrentRow = true, .rereadAfter = false});
    return d;
}

// The males with "PRIKAŽI UKUPNO": the count of the selection while it is checked.
class RegistryBulls : public ui::ListWindow
{
public:
    explicit RegistryBulls(const ui::ProcedureCall &call) : ListWindow(call, registryAnimals(true)) {}

protected:
    // The base startup comes first, since the lines below need its list and bottom area. A level
    // other than 0 is handed back before any widget is made.
    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        // The layout has no parent here; addLayout below gives it one, and Qt then owns the row
        // with its check box and label.
        auto *row = new QHBoxLayout;
        m_show = new QCheckBox(u"PRIKAŽI UKUPNO"_s);
        m_show->setObjectName(u"showCount"_s);
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        row->addWidget(m_show);
        row->addWidget(m_count);
        row->addStretch(1);
        bottomArea()->addLayout(row);
        // Counted once when checked; nothing counted while unchecked.
        connect(m_show, &QCheckBox::toggled, this, [this](bool on) {
            // In both branches the refresh runs while the totals are off. Checking refreshes first
            // and then enables, so the count is made once; unchecking disables first, so the
            // refresh does not count a large registry for nothing.
            if (on) {
                list()->refresh();
                list()->setTotalsEnabled(true);
            } else {
                list()->setTotalsEnabled(false);
                list()->refresh();
            }
            // Unchecking must empty the label at once, without waiting for a signal from the list.
            showCount();
        });
        // The count can change while the box stays checked, for instance with another selection,
        // and the label follows it here.
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        showCount();
        return 0;
    }

    ui::RecordListView *createList(data::Session &session, const ui::ListDeclaration &declaration) override
    {
        // The totals are switched off before the window gets the view, so the list agrees with the
        // unchecked box from its start.
        ui::RecordListView *view = ListWindow::createList(session, declaration);
        view->setTotalsEnabled(false);   // "PRIKAŽI UKUPNO" starts unchecked
        return view;
    }

private:
    void showCount()
    {
        // The label is empty in two cases: the box is unchecked, whatever value the list still
        // holds, or it is checked and no valid count exists yet.
        const QVariant n = list()->total(kCount);
        m_count->setText(m_show->isChecked() && n.isValid() ? core::Picture::cached(u"@n-14"_s).format(n) : QString());
    }
    // Both pointers are null until startup has made the widgets, and showCount uses them
    // unchecked, so it must not be called earlier.
    QCheckBox *m_show = nullptr;
    QLabel *m_count = nullptr;
};

// One record of the registry in full, on a single tab. It shows both GME_HB and GME_HB_STARI, of
// which each list has just one.
class UpdateGRLA_GOO : public ui::FormOf<GRLA_GOO>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Pregled detalja o grlu"_s);
        // All three services are off, which goes with the View request the lists send.
        setServes(false, false, false);
        addTab(u"&1) General"_s);
        entry(u"GRLO:"_s, F::GRLO, u"@n-14"_s);
        entry(u"OTAC:"_s, F::OTAC, u"@n-14"_s);
        entry(u"MAJKA:"_s, F::MAJKA, u"@n-14"_s);
        entry(u"POL:"_s, F::POL, u"@n-14"_s);
        date(u"DATUM RODJENJA:"_s, F::DATUMRODJENJA);
        entry(u"TIP RODJENJA:"_s, F::TIPRODJENJA, u"@n-14"_s);
        entry(u"RASA:"_s, F::RASA, u"@n-14"_s);
        entry(u"RASA NAZIV:"_s, F::RASANAZIV, u"@s40"_s);
        entry(u"PROCENAT:"_s, F::PROCGEN, u"@n6.2"_s);
        entry(u"VARIJETET:"_s, F::VARIJETET, u"@s20"_s);
        entry(u"REGISTAR BROJ:"_s, F::REGISTARBROJ, u"@s20"_s);
        entry(u"REGISTAR GODINA:"_s, F::REGISTARGODINA, u"@s10"_s);
        entry(u"REGISTAR OOO:"_s, F::REGISTAROOO, u"@s40"_s);
        entry(u"TETOVIR:"_s, F::TETOVIR, u"@s30"_s);
        entry(u"ID DRZAVA:"_s, F::ID_DRZAVA, u"@s4"_s);
        entry(u"ID BROJ:"_s, F::ID_BROJ, u"@s30"_s);
        entry(u"UŠNA MARKICA:"_s, F::USNAMARKICA, u"@s34"_s);
        entry(u"IME:"_s, F::IME, u"@s40"_s);
        entry(u"GME HB:"_s, F::GME_HB, u"@n-14"_s);
        entry(u"GME HB STARI:"_s, F::GME_HB_STARI, u"@s25"_s);
        entry(u"GME RB:"_s, F::GME_RB, u"@n-14"_s);
        entry(u"GME DEO:"_s, F::GME_DEO, u"@s10"_s);
        entry(u"ODBIJENO OPIS:"_s, F::ODBIJENO_OPIS, u"@s40"_s);
    }
};

} // namespace

// The males need their own window class for the count, so run is given RegistryBulls; the females'
// lambda builds a fresh declaration at each call. Both lists work in a session of their own.
void registerRegistryViews(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseBikovi_GOO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<RegistryBulls>);
    registry.add(u"BrowseGrla_GOO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, registryAnimals(false)); });
    registry.add(ui::FormWindow::procedure<UpdateGRLA_GOO>(u"UpdateGRLA_GOO"_s));
}

} // namespace krave::herdbook
