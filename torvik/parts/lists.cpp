#include "lists.h"

#include "farm.h"

#include "families/cattle/farmviews/animalrows.h"
#include "families/cattle/farmviews/calvingslist.h"
#include "families/cattle/farmviews/cowrowslist.h"
#include "families/cattle/farmviews/testdaylist.h"
#include "families/cattle/reproduction/inseminationlist.h"
#include "families/cattle/reproduction/treatmentslist.h"
#include "families/cattle/registry/animallistwindow.h"
#include "families/cattle/registry/owneranimalslist.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"

#include "common/frame/services.h"
#include "common/owners/owneranimalswindow.h"

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>


using namespace Qt::StringLiterals;

namespace torvik {

// Krave's tables, which the farm reads, by their own names.
using namespace krave;

namespace {

// A cow's rows of a table with the field IDG, read through her row in GRLA
// (the view's table returned), which keepToFarm keeps to the farm's.
int joinFarmCow(ui::ListDeclaration &d, int idField)
{
    return d.join(GRLA::def(), data::View::Join::Inner, {{idField, GRLA::F::IDG}});
}

// Keeps a list to the farm and to viewing: nothing is edited in the grid, the
// header sorts, and only the farm's cows are reached (a refused owner sees
// nothing); a cow's rows are joined to her row first (joinFarmCow, or here
// by `idField`).
void keepToFarm(ui::ListDeclaration &d, int idField = -1)
{
    if (idField >= 0)
        joinFarmCow(d, idField);
    d.editInPlace = false;
    d.headerSorting = true;
    d.value(u"FARMA"_s, [] { return farm().owner.trimmed(); });
    d.value(u"FARMA_OK"_s, [] { return farm().ownerAccepted ? 1 : 0; });
    d.filter = u"FARMA_OK = 1 AND GRL:SH_VLASNIKA = FARMA AND "_s + d.filter;
}

// A button that calls the list `procedure` with the highlighted row in the
// buffers (the called list sees the highlighted cow).
ui::ListAction callWithRow(const QString &name, const QString &text, const char *procedure, bool reread,
                           int menuOrder = 0)
{
    return {.name = name, .text = text, .procedure = QString::fromLatin1(procedure), .withCurrentRow = true,
            .rereadAfter = reread, .menuOrder = menuOrder};
}

// ---- BrowseKrave ----

void declareCows(ui::ListDeclaration &d, std::function<QVariant()> activeOnly)
{
    using F = GRLA::F;
    // Krave's list of an owner's animals in the farm's words; the five counts
    // shown under the list by the window, the query by Krave's fields.
    cattle::declareOwnerAnimalsList<GRLA, BIKOVI, Majke>(
        d,
        {.title = u"EVIDENCIJA GRLA"_s,
         .columns = {.tattooHeader = u"TETOVIR GRLA"_s, .reviewDay = F::DATUMOCENE, .registerPicture = u"@n_5b"_s},
         .orderName = u"&1) ID"_s, .locator = ui::LocatorKind::Contains, .locatorField = F::CS4,
         .counts = {.heiferWhere = "GRL:JUNICA = 1", .birthDatePicture = "@d6b",
                    .ownQueryFields = {{.after = "UPPER(GRL:RBnaSmotri)",
                                        .fields = {{.title = "Datum lin. ocene", .field = "UPPER(GRL:DatumLO)",
                                                    .picture = "@d6b"}}}},
                    .totalsBar = false, .queryPictures = false, .queryHolding = false}},
        std::move(activeOnly), [] { return core::Clock::current().today(); });
    keepToFarm(d);
    // The pop-up menu holds the five record buttons alone; the query is "&UPIT".
    d.queryInMenu = false;
    d.action(callWithRow(u"milk"_s, u"PROIZVODNJA &MLEKA"_s, "Laktacija", false, 1));
    d.action(callWithRow(u"calves"_s, u"PROIZVODNJA &TELADI"_s, "Telenja", false, 2));
    d.action(callWithRow(u"inseminations"_s, u"&OSEMENJEVANJE"_s, "BrowseOsemen", false, 4));
    d.action(callWithRow(u"treatments"_s, u"&LEČENJE"_s, "BrowseLecenje", false, 5));
    d.action(callWithRow(u"closed"_s, u"ZAKLJUČENE LAKTACIJE"_s, "BrowseZakLakG", true, 3));
}

// How often the cows list is repainted for a remote screen.
constexpr int kRemoteRepaintMilliseconds = 1000;

// A remote screen gets the whole window of `list` again on a timer, also
// where nothing changed, so that a part it missed is not left stale.
void repaintForRemoteScreen(ui::ListWindow &list)
{
    if (!common::services().remoteDisplay)
        return;
    auto *repaint = new QTimer(&list);
    repaint->setObjectName(u"forcedtimerrefresh"_s);
    QObject::connect(repaint, &QTimer::timeout, &list, [&list] {
        QWidget *shown = list.window();
        if (!shown)
            return;
        // Each widget by itself: a parent's repaint leaves its opaque children (the grid) out.
        shown->update();
        for (QWidget *part : shown->findChildren<QWidget *>()) {
            if (part->isVisible())
                part->update();
        }
    });
    repaint->start(kRemoteRepaintMilliseconds);
}

// The list of an owner's animals as Krave's, over the farm's owner: the
// switch "Samo aktivna grla" above it and the legend of its rows' colours below.
common::OwnerAnimalsProfile farmAnimals()
{
    using C = cattle::OwnerAnimalColours;
    common::OwnerAnimalsProfile p;
    const struct { const char *text; quint32 rgb; } legend[] = {
        {"Neocenjene prvotelke", C::unscoredFirstCalver}, {"Izlučena grla", C::culled}, {"Junice", C::heifer},
        {"Zasusena", C::dry}, {"Junica 2god+", C::heiferPastTwoYears}};
    for (const auto &l : legend)
        p.legend.append({QString::fromUtf8(l.text), l.rgb});
    return p;
}

class BrowseKrave : public common::OwnerAnimalsWindow
{
public:
    explicit BrowseKrave(const ui::ProcedureCall &call) : OwnerAnimalsWindow(call, farmAnimals()) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        declareCows(d, [this] { return activeOnly() ? 1 : 0; });
    }

    int startup() override
    {
        if (const int level = OwnerAnimalsWindow::startup(); level != 0)
            return level;
        activeBox()->setObjectName(u"AKTIVNA"_s);
        // The locator finds a part of the four-digit ID part: no longer text can match.
        if (QLineEdit *typed = locator())
            typed->setMaxLength(GRLA::def().fields[GRLA::F::CS4].maxChars);
        for (const char *hidden : {"insert", "change", "delete"}) {
            if (QPushButton *b = button(QString::fromLatin1(hidden)))
                b->setVisible(false);
        }
        if (QPushButton *view = button(u"view"_s))
            view->setText(u"&VIDI"_s);
        // The counts by their names, and the highlighted cow's last closed lactation.
        auto *below = new QHBoxLayout;
        for (const ui::ListTotal &count : declaration().totals) {
            below->addWidget(new QLabel(count.caption));
            auto *value = new QLabel;
            value->setObjectName(count.name);
            value->setMinimumWidth(value->fontMetrics().horizontalAdvance(u"999999"_s));
            m_counts << value;
            below->addWidget(value);
        }
        cattle::addCurrentRowValue(*this, below, u"Z.L.:"_s, GRLA::F::ZADNJALAKT, u"@n2b"_s, u"ZADNJALAKT"_s);
        below->addStretch();
        bottomArea()->insertLayout(0, below);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCounts(); });
        list()->setTotalsEnabled(true);
        showCounts();
        // One cows list at a time on a local screen: the menu item waits for it to close.
        if (frame() && !common::services().remoteDisplay)
            frame()->setItemEnabled(u"BrowseKrave"_s, false);
        repaintForRemoteScreen(*this);
        return 0;
    }

    void shutdown() override
    {
        if (frame() && !common::services().remoteDisplay)
            frame()->setItemEnabled(u"BrowseKrave"_s, true);
        ListWindow::shutdown();
    }

private:
    void showCounts()
    {
        for (QLabel *count : std::as_const(m_counts)) {
            const QVariant v = list()->total(count->objectName());
            // A count that could not be read leaves the one shown.
            if (v.isValid())
                count->setText(QString::number(v.toLongLong()));
        }
    }

    QList<QLabel *> m_counts;
};

// ---- the lists of one cow's rows ----

using CowRows = cattle::CowRowsList<GRLA, Promene>;

// A list of one cow's rows headed as the cattle programs head them; where it
// opens a form, "&VIDI" with "&Insert" kept off ("&Change" and "&Delete"
// reach the form, which refuses them); for the lactation in progress
// (`repainted`) the repaint of a remote screen.
class FarmCowRows : public CowRows
{
public:
    FarmCowRows(const ui::ProcedureCall &call, const cattle::CowRowsLook &look, CowRows::Declaration declaration,
                bool repainted)
        : CowRows(call, look, std::move(declaration)), m_repainted(repainted)
    {
    }

protected:
    int startup() override
    {
        if (const int level = CowRows::startup(); level != 0)
            return level;
        if (!declaration().form.isEmpty()) {
            if (QPushButton *view = button(u"view"_s))
                view->setText(u"&VIDI"_s);
            auto keepInsertOff = [this] {
                if (QPushButton *insert = button(u"insert"_s))
                    insert->setEnabled(false);
            };
            connect(list(), &ui::RecordListView::rowsReloaded, this, keepInsertOff);
            connect(list(), &ui::RecordListView::currentChanged, this, keepInsertOff);
            keepInsertOff();
        }
        if (m_repainted)
            repaintForRemoteScreen(*this);   // as the cows list
        return 0;
    }

private:
    bool m_repainted;
};

// ---- Laktacija, LaktacijaZak: the test days of the lactation in progress
// (all of them with the box cleared) or of one closed lactation, the cow's
// name above only the closed lactation's ----

template<bool closedLactation>
void declareTestDays(CowRows &w, ui::ListDeclaration &d)
{
    cattle::declareTestDayList<Promene, GRLA, ZLaktac>(
        d, w.session(), closedLactation,
        {.orderName = u"&1) ID"_s, .locator = ui::LocatorKind::Step, .locateByDay = true, .numberHeader = u"RB"_s,
         .day = u"@D5"_s, .milking = u"@s5"_s, .milk = u"@n6.2"_s, .total = u"@n7.2"_s, .content = u"@n5.2"_s},
        [&w] { return w.onlyInProgress() ? 1 : 0; });
    keepToFarm(d, Promene::F::IDG);
}

// ---- BrowseZakLakG: the rows name the cow themselves, nothing of her above them ----

void declareClosedLactations(CowRows &w, ui::ListDeclaration &d)
{
    using F = ZLaktac::F;
    d.title = u"ZAKLJUČENE LAKTACIJE"_s;
    d.table<ZLaktac>();
    const int cow = joinFarmCow(d, F::IDG);
    d.order(u"&1) ID"_s, ZLaktac::Key::Po_IDG).locatorField = F::RBR;
    d.column(u"IDG"_s, F::IDG, u"@s13"_s);
    d.column(u"TETOVIR_GR"_s, F::TETOVIR_GR, u"@s13"_s);
    d.column(u"IME GRLA"_s, GRLA::F::IME_GRLA, u"@s20"_s, cow);
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    d.column(u"BIK"_s, F::BIK_OS, u"@s10"_s);
    d.column(u"RB"_s, F::RBR, u"@n2"_s);
    d.column(u"POČETAK"_s, F::DATUM_L, u"@D5"_s);
    d.column(u"KRAJ"_s, F::DATUM, u"@d5"_s);
    d.column(u"Dana"_s, F::BRDANA, u"@n4"_s);
    const struct { const char *group; int fields[5]; } yields[] = {
        {"LAKTACIJA", {F::LIT, F::KGMM, F::MM, F::KGPRO, F::PRO_PROC}},
        {"STANDARDIZOVANA 305", {F::LIT_S, F::KGMM_S, F::MM_S, F::KGPRO_S, F::PRO_PROC_S}}};
    const char *headers[] = {"Litara", "mm kg", "mm %", "pro kg", "pro %"};
    for (const auto &y : yields)
        for (int i = 0; i < 5; ++i)
            d.column(QString::fromLatin1(headers[i]), y.fields[i], i % 3 == 2 || i == 4 ? u"@n5.2"_s : u"@n6"_s)
                .group = QString::fromLatin1(y.group);
    d.value(u"KRAVA"_s, [&w] { return w.cowId(); });
    d.filter = u"ZLA:IDG = KRAVA"_s;
    keepToFarm(d);
    d.action(callWithRow(u"milk"_s, u"PROIZVODNJA MLEKA"_s, "LaktacijaZak", false));
    d.action(callWithRow(u"calves"_s, u"PROIZVODNJA TELADI"_s, "Telenja", false));
}

// ---- Telenja: the work order above the rows without a caption ----

void declareCalvings(CowRows &w, ui::ListDeclaration &d)
{
    using F = Promene::F;
    d.form = u"UpdateTelenja"_s;
    cattle::declareCowCalvings<Promene, BIKOVI>(
        d,
        {.bullHeader = u"Bik"_s, .geneShares = 4, .parityHeader = u"Paritet"_s, .calfBreed = false, .owner = false,
         .locator = ui::LocatorKind::Incremental, .locateByDay = true},
        [&w] { return w.cowId(); });
    keepToFarm(d, F::IDG);
    cattle::colourDeadCalves(d, F::STATUS_T, u"M"_s);   // a dead calf's row in dark red
}

// ---- BrowseLecenje, BrowseOsemen: the cattle programs' lists, for viewing ----

void declareTreatments(CowRows &w, ui::ListDeclaration &d)
{
    // No treatment form and no print on the farm; its lists locate as typed.
    d = cattle::treatmentsList<LECENJE, GRLA>(
        w.session(), {.form = false, .print = false, .locator = ui::LocatorKind::Incremental});
    keepToFarm(d, LECENJE::F::IDG);
}

void declareInseminations(CowRows &w, ui::ListDeclaration &d)
{
    ui::ListOf<Osemen> inseminations;
    cattle::declareInseminationList<Osemen, BIKOVI, GRLA>(inseminations, w.session(),
                                                          {.bullName = false, .prints = false});
    d = std::move(inseminations);
    keepToFarm(d, Osemen::F::IDG);
}

} // namespace

void registerLists(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"BrowseKrave"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<BrowseKrave>});
    // A cow's lists, each headed as its look says.
    const cattle::CowRowsLook lactation{.cow = {.parity = u"P: "_s}, .withOrder = true, .orderCaption = u"NALOG: "_s};
    const struct { const char *name; cattle::CowRowsLook look; void (*declaration)(CowRows &, ui::ListDeclaration &);
                   bool repainted = false; } cowLists[] = {
        {"Laktacija",
         {.cow = {.parity = u"P: "_s, .withName = false}, .withOrder = true, .orderCaption = u"NALOG: "_s,
          .onlyCurrent = u"SAMOAKTIVNA"_s, .focusList = true},
         &declareTestDays<false>, true},
        {"LaktacijaZak", lactation, &declareTestDays<true>},
        {"BrowseZakLakG", {.heading = false}, &declareClosedLactations},
        {"Telenja", {.withOrder = true}, &declareCalvings},
        {"BrowseLecenje", {.idOnly = true}, &declareTreatments},
        {"BrowseOsemen", {.idOnly = true}, &declareInseminations},
    };
    for (const auto &l : cowLists)
        registry.add({QString::fromLatin1(l.name), K::ListWindow, S::CallersSession,
                      [l](const ui::ProcedureCall &call) {
                          return (new FarmCowRows(call, l.look, l.declaration, l.repainted))->execute();
                      }});
}

ui::ListDeclaration cowsDeclaration(std::function<QVariant()> activeOnly)
{
    ui::ListDeclaration d;
    declareCows(d, std::move(activeOnly));
    return d;
}

} // namespace torvik
