/*
 * Builds the list windows over the organisation's requests and over the results filed for one
 * request. RequestList derives its title, filters, columns and buttons from its kind; the waiting
 * kind also gets live counts and a withdrawal button revealed by a shortcut. The buttons of the
 * evaluated kinds start other procedures by name, and the result views among them run in the
 * caller's session, where ResultView finds the LOCENZ row the list loaded and filters by its
 * number. registerRequestLists ties names to kinds.
 */
#include "krave/linear/requestlists.h"

#include "krave/linear/linearrequest.h"

#include "krave_dict/tables/LOCENG.h"
#include "krave_dict/tables/LOCENK.h"
#include "krave_dict/tables/LOCENO.h"
#include "krave_dict/tables/LOCENZ.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::linear {

namespace {

using F = LOCENZ::F;

// For waiting rows with PREUZETO = 1, the ones counted under U OBRADI; the grey below is for
// evaluated rows whose SIFOSN is kTakenOver.
const QColor kInProcessing(0, 128, 0);
const QColor kTaken(128, 128, 128);
const QString kDates = u"D A T U M"_s;

// Rows whose `field` holds `value` in `colour` (text and selection bar).
std::function<ui::RowColours(const ui::RecordListView &, const data::ViewRow &)> colourWhen(int field, int value,
                                                                                             QColor colour)
{
    // Captures by value, since the list keeps the returned function long after this call has
    // ended. A row that does not match gets a RowColours with nothing set.
    return [=](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, field).toInt() == value)
            c.text = c.selectedBackground = colour;
        return c;
    };
}

// Gives the list filter and the withdrawal the same trimmed number, so a request that is shown is
// also looked for under the organisation it was listed by.
QString organisation() { return ui::AppState::instance().setting(u"MaticniBrojOOO"_s).trimmed(); }

// The three lists of the organisation's requests: the rows of this organisation only,
// each tab with its own order and filter.
class RequestList : public ui::ListWindow
{
public:
    enum class Kind { Waiting, Evaluated, AllEvaluated };

    RequestList(const ui::ProcedureCall &call, Kind kind) : ListWindow(call), m_kind(kind) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const bool waiting = m_kind == Kind::Waiting;
        // Collected in a local and handed over by the last line of the method, so steps that work
        // on the declared columns can follow their declaration.
        ui::ListOf<LOCENZ> d;
        d.title = waiting ? u"GRLA NA ZAHTEVU ZA LO"_s : u"LINEARNO OCENJENA GRLA"_s;
        d.tip = u"Browsing the LOCENZ file"_s;
        d.viewRow = true;   // no form: "&View" shows the highlighted request's row
        d.headerSorting = true;
        d.storeSortOrder = true;
        // The filter below refers to this name; the value is a function, so the setting is read
        // when the function is called and not while the list is declared.
        d.value(u"maticniBroj"_s, [] { return QVariant(organisation()); });
        d.filter = u"LOZ:REGBROJ_OSN = maticniBroj"_s;
        // The first tab of the evaluated list shows what is still to be taken over.
        const QString firstTab = waiting ? u"LOZ:OCENJENO <> 1"_s
                                 : m_kind == Kind::Evaluated ? u"LOZ:OCENJENO = 1 AND LOZ:SIFOSN <> %1"_s.arg(kTakenOver)
                                                             : u"LOZ:OCENJENO = 1"_s;
        ui::ListSortOrder &byAnimal = d.order(u"&1) ID BROJ"_s, LOCENZ::Key::PO_ID);
        byAnimal.locatorField = F::IDBROJ.index;
        byAnimal.filter = firstTab;
        // The second tab does not exclude kTakenOver. In LOocenjeno a request whose SIFOSN is
        // 12345 is therefore missing from the first tab but still found here, in grey.
        d.order(u"&2) ZAHETV ID"_s, LOCENZ::Key::PO_idauto).filter =
            waiting ? u"LOZ:OCENJENO <> 1"_s : u"LOZ:OCENJENO = 1"_s;

        d.column(u"ID BROJ"_s, F::IDBROJ, u"@s20"_s);
        d.column(u"ZAHTEVA"_s, F::DATUM_ZAHTEVA, u"@d6."_s).group = kDates;
        if (waiting)
            d.column(u"PREUZIMANJA"_s, F::DATUM_PREUZIMANJA, u"@d6.b"_s).group = kDates;
        else
            d.column(u"OCENJVANJA"_s, F::DATUM_OCENJIVANJA, u"@d6.b"_s).group = kDates;
        d.column(u"RASA"_s, F::RASA, u"@n14"_s);
        d.column(u"RODJENJA"_s, F::DATUM_RODJENJA, u"@d6.b"_s).group = kDates;
        d.column(u"TELENJA"_s, F::DATUM_TELJENJA, u"@d6.b"_s).group = kDates;
        if (!waiting) {
            d.column(u"OCENA"_s, F::OCENA, u"@n3b"_s);
            d.column(u"KLASA"_s, F::KLASA, u"@s5"_s);
        }
        d.column(waiting ? u"BPG VLASNIK"_s : u"BPG VLASNIKA"_s, F::GAZDINSTVO, u"@s14"_s);
        d.column(u"IME VLASNIKA"_s, F::IME_VLASNIKA, u"@s25"_s);
        d.column(u"ROO"_s, F::REGBROJ_REG, u"@s20"_s);
        d.column(u"ZAHTEV ID"_s, F::IDAUTO, u"@n14"_s);
        // Reaches the columns declared so far, so a new column belongs above this loop and above
        // the query built from the columns.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.queryFromColumns(u"LOzahtev"_s);

        if (waiting) {
            // The names of the two totals are keys: startup reads them back by the same text for
            // the labels under the list. POLASTO counts the rows of the list, PREUZETO those the
            // main organisation has in processing.
            d.total(u"POLASTO"_s, ui::ListTotal::Count);
            d.total(u"PREUZETO"_s, ui::ListTotal::Count).where = u"LOZ:PREUZETO = 1"_s;
            d.rowColours = colourWhen(F::PREUZETO.index, 1, kInProcessing);
            // The button asks m_withdrawShown through `visible`, so a change of the flag shows on
            // screen after updateButtons has run. It is kept out of the menu because the shortcut
            // is meant to be the way to it.
            d.action({.name = u"withdraw"_s, .text = u"SKLONI SA ZAHTEVA SELEKTOVANU STAVKU"_s,
                      .run = [this](ui::ListWindow &, const data::FilterExpression &) { withdraw(); },
                      .inMenu = false, .withCurrentRow = true, .visible = [this] { return m_withdrawShown; }});
        } else {
            d.rowColours = colourWhen(F::SIFOSN.index, kTakenOver, kTaken);
            // The second text serves as both action name and procedure name, so it must equal a
            // registered name: the first three are registered at the end of this file, the two
            // takeovers with the linear procedures. They need the current row because the result
            // views read its request number from the session.
            const std::pair<QString, QString> calls[] = {
                {u"U&KUPNE OCENE"_s, u"LO_ukupneOcene"_s}, {u"&OCENE"_s, u"LO_ocene"_s},
                {u"&GREŠKE"_s, u"LO_greske"_s},           {u"&PREUZMI"_s, u"PreuzmiLinearneOcene"_s},
                {u"P&REUZMI GRUPU"_s, u"LO_preuzimanjeGrupe"_s}};
            for (const auto &[text, procedure] : calls)
                d.action({.name = procedure, .text = text, .procedure = procedure, .withCurrentRow = true});
        }
        declaration = d;
    }

    int startup() override
    {
        // The base startup comes first because the code below uses list() and bottomArea(). A
        // level other than 0 means the window is not to go on and is passed up unchanged.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        if (m_kind != Kind::Waiting)
            return 0;
        auto *counts = new QHBoxLayout;
        auto *all = new QLabel;
        auto *inProcessing = new QLabel;
        all->setObjectName(u"POLASTO"_s);
        inProcessing->setObjectName(u"PREUZETO"_s);
        counts->addWidget(new QLabel(u"UKUPNO:"_s));
        counts->addWidget(all);
        counts->addSpacing(24);
        counts->addWidget(new QLabel(u"U OBRADI:"_s));
        counts->addWidget(inProcessing);
        counts->addStretch();
        bottomArea()->addLayout(counts);
        auto show = [this, all, inProcessing] {
            all->setText(QString::number(list()->total(u"POLASTO"_s).toLongLong()));
            inProcessing->setText(QString::number(list()->total(u"PREUZETO"_s).toLongLong()));
        };
        // The signal keeps the labels in step with later changes, such as a withdrawn request; the
        // direct call after it fills them with the totals as they stand now.
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        show();
        return 0;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        if (m_kind != Kind::Waiting)
            return;
        // The withdrawal is offered only on Ctrl+D.
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window());
        key->setObjectName(u"withdrawKey"_s);
        // Window context lets the key work whichever control of the window has the focus.
        key->setContext(Qt::WindowShortcut);
        // Reveals the button and nothing more; a request is deleted after the user has pressed
        // that button and answered DA.
        connect(key, &QShortcut::activated, this, [this] {
            m_withdrawShown = true;
            updateButtons();
        });
    }

private:
    // The highlighted request off the list, on the user's word; the button hides
    // again unless the user said no.
    void withdraw()
    {
        // A copy of the row, so the animal named in the question and the number passed to the
        // delete stay the same request even if the session's record changes while the question is
        // open.
        const LOCENZ request = session()->record<LOCENZ>();
        // The answers count from 1, so DA gives 1 and goes on; any other answer leaves the request
        // and the button as they are.
        if (ui::MessageBox::show(u"Da li zelite da uklonite grlo "_s + request.IDBROJ.trimmed() + u" sa zahteva?"_s,
                                 u"UKLONI SA ZAHTEVA"_s, ui::MessageIcon::Exclamation, u"DA|NE"_s, 2, false, window())
            != 1)
            return;
        (void)withdrawRequest(*session(), request.IDAUTO, organisation());
        m_withdrawShown = false;
        updateButtons();
    }

    Kind m_kind;
    // Set by Ctrl+D and cleared after a confirmed withdrawal, so the next one needs the key again.
    bool m_withdrawShown = false;
};

// What the registry holds for the request the calling list loaded: its totals, its
// trait scores or its defects.
class ResultView : public ui::ListWindow
{
public:
    enum class Kind { Totals, Scores, Defects };

    ResultView(const ui::ProcedureCall &call, Kind kind) : ListWindow(call), m_kind(kind) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        // Read once and captured by value: the view stays on this request even if the LOCENZ
        // record of the shared session changes later. For request 1042 the Totals filter amounts
        // to LOK:BROJ_ZAHTEVA = 1042.
        const qint32 request = session()->record<LOCENZ>().IDAUTO;
        ui::ListDeclaration d;
        d.headerSorting = true;
        d.value(u"zahtev"_s, [request] { return QVariant(request); });
        switch (m_kind) {
        case Kind::Totals: {
            using K = LOCENK::F;
            d.title = u"LINEARNE OCENE"_s;
            d.table<LOCENK>();
            d.filter = u"LOK:BROJ_ZAHTEVA = zahtev"_s;
            d.order(u"&1) KRAVA"_s, LOCENK::Key::PO_KRAVI);
            d.column(u"DATUM OCENJIVANJA"_s, K::DATUM_OCENJIVANJA.index, u"@d6.b"_s);
            d.column(u"OCENJVAC"_s, K::OCENJIVAC.index, u"@s50"_s);
            // The first element spells out std::pair because it fixes the type of the list; the
            // braced ones after it convert to that type.
            for (const auto &[header, field] : {std::pair{"UOO", K::UOO}, {"UOMK", K::UOMK}, {"UOM", K::UOM},
                                                {"UON", K::UON}, {"UOV", K::UOV}})
                d.column(QLatin1String(header), field.index, u"@n3b"_s).group = u"O C E N E"_s;
            d.column(u"OCENA"_s, K::OCENA.index, u"@n3b"_s);
            d.column(u"KLASA"_s, K::KLASA.index, u"@s11"_s);
            break;
        }
        case Kind::Scores: {
            using O = LOCENO::F;
            d.title = u"LINEARNE OCENE"_s;
            d.table<LOCENO>();
            d.filter = u"LOO:BROJ_ZAHTEVA = zahtev"_s;
            d.order(u"&1) KATEGORIJA"_s, LOCENO::Key::PO_KRAVI).locatorField = O::KATEGORIJA.index;
            d.column(u"KATEGORIJA"_s, O::KATEGORIJA.index, u"@s25"_s);
            d.column(u"OSOBINA"_s, O::OSOBINA.index, u"@s50"_s);
            d.column(u"OCENA"_s, O::OCENA.index, u"@n2"_s);
            break;
        }
        case Kind::Defects: {
            using G = LOCENG::F;
            d.title = u"EKSTERIJERNE GRESKE"_s;
            d.table<LOCENG>();
            d.filter = u"LOG:BROJ_ZAHTEVA = zahtev"_s;
            d.order(u"&1) EKS. GRESKA"_s, LOCENG::Key::PO_KRAVI).locatorField = G::EKSTERIJERNA_GRESKA.index;
            d.column(u"EKSTERIJERNA GRESKA"_s, G::EKSTERIJERNA_GRESKA.index, u"@s60"_s);
            d.column(u"GRESKA"_s, G::GRESKA.index, u"@n1"_s);
            break;
        }
        }
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        // The LOCENZ record is still the one the calling list loaded, because these views share
        // its session; it tells the user whose results are shown, as no column here does.
        auto *animal = new QLabel(session()->record<LOCENZ>().IDBROJ.trimmed());
        animal->setObjectName(u"animal"_s);
        QFont f = animal->font();
        f.setBold(true);
        animal->setFont(f);
        topArea()->insertWidget(0, animal);
        return 0;
    }

private:
    Kind m_kind;
};

} // namespace

void registerRequestLists(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    using L = RequestList::Kind;
    // `kind` is captured by value, since the registered function runs long after the loop variable
    // is gone.
    for (const auto &[name, kind] : {std::pair{u"LOzahtev"_s, L::Waiting}, {u"LOocenjeno"_s, L::Evaluated},
                                     {u"LOocenjenoSVE"_s, L::AllEvaluated}})
        registry.add(name, K::ListWindow, S::OwnSession,
                     [kind](const ui::ProcedureCall &call) { return (new RequestList(call, kind))->execute(); });
    using R = ResultView::Kind;
    // CallersSession is required here: ResultView takes its request from the caller's LOCENZ
    // record, and a session of its own would not hold the row the list loaded.
    for (const auto &[name, kind] : {std::pair{u"LO_ukupneOcene"_s, R::Totals}, {u"LO_ocene"_s, R::Scores},
                                     {u"LO_greske"_s, R::Defects}})
        registry.add(name, K::ListWindow, S::CallersSession,
                     [kind](const ui::ProcedureCall &call) { return (new ResultView(call, kind))->execute(); });
}

} // namespace krave::linear
