#pragma once
// The windows of a herd-book request, over a program's tables: the request
// list BrowseZahtevHB with the send, the status check and the take-over; the
// request form UpdateZAHTEVHB with the automatic fill; the owners on a request
// (BrowseZahtevHBV, UpdateZAHTEVHBV, SelectVlasniciROO); the lines (BrowseHBSV,
// BrowseHBS, UpdateZAHTEVHBS) with the animal picker SelectGrlaVlasnik; the
// central rows of the sent request VidiZahtevHBGOO; and the prints' procedures.
//
// The program names its tables and hooks in a traits class T:
//   using ZAHTEVHB, ZAHTEVHBV, ZAHTEVHBS, HBBROJ, VLASNICI, MESTA, Rase, Sluzbe = <its records>;
//   static RequestProfile profile(const data::Dialect &);   // the animal register and the roles
//   static RequestWindowFields windowFields();              // the program's columns, by name
//   static void print(data::Session &, RequestPrint, const data::FilterExpression &, QWidget *caller);
//   static constexpr OwnersTool ownersTool;   // the owners' list's hidden tool under Ctrl+H
//   static constexpr const char *holdings;    // the holdings' table label (OwnersTool::FillHoldings)
//   static constexpr const char *breedPicture = "@s19";   // optional: a breed that is its name ("@s3" else)

#include "centralexchange.h"
#include "holdingsfill.h"
#include "requestwindowfields.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace common::requests {

// What a request print prints.
enum class RequestPrint {
    Request,   // the request's lines with its code
    AllLines,  // every line of the request (the list's query)
    OneOwner,  // the lines of the current owner
    ByOwner,   // the owners of the request
    Central,   // the central rows of the request's code
};

// The owners' list's hidden tool under Ctrl+H.
enum class OwnersTool {
    RefreshLines,   // "UPIS PODATAKA": the lines taken again from the animal register
    FillHoldings,   // "UPIS &HIDova": the holding of the lines that have none
};

namespace windowparts {

QColor green();
QColor grey();
QColor red();
using core::clipped;
// A failed statement in a box with one OK button.
void reportFailure(const StepResult &r, QWidget *parent);
// A value of the current row of a list (invalid without one).
QVariant currentValue(const ui::ListWindow &w, int table, int field);
// The organisation's registration number of the settings.
QString organisationId();
// "ZAHTEV BROJ: n   DATUM: d   description" above a list of a request's owners or lines.
QLabel *requestCaption(qint32 number, qint32 date, const QString &description);
// The field of `table` named `name`; -1 for an empty name or one the table lacks.
int fieldNamed(const data::TableDef &table, const QString &name);
// A field as the filter language names it ("RQS:BROJ").
QString filterName(const data::TableDef &table, const QString &name);
// The columns whose fields `table` (the view's table `at`) has, and the tabs whose keys it has.
void addColumns(ui::ListDeclaration &d, const data::TableDef &table, const QList<WindowColumn> &columns, int at = 0);
void addOrders(ui::ListDeclaration &d, const data::TableDef &table, const QList<WindowOrder> &orders);

// Runs `work` under the small window "Executing query..." that tells the
// work under way and the time it began; answers what the work answered.
template<class Work>
auto underProgress(const QString &procedure, QWidget *parent, Work &&work)
{
    using namespace Qt::StringLiterals;
    decltype(work()) out{};
    const QString began = ui::AppState::instance().clock().now().time().toString(u"HH:mm:ss"_s);
    ui::ProcessDeclaration process{.procedure = procedure, .look = ui::ProcessWindow::Look::ExecutingQuery,
                                   .text = u"Obrada u toku... "_s + began, .cancellable = false,
                                   .doneText = QString()};
    ui::runProcess(process, [&](ui::ProcessRun &) {
        out = work();
        return data::Result();
    }, parent);
    return out;
}

} // namespace windowparts

namespace windowparts {

using namespace Qt::StringLiterals;

// A list of a request's lines with its caption above and its count below.
class LinesWindow : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        topArea()->insertWidget(0, caption());
        m_count = new QLabel;
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        showCount();
        return 0;
    }
    virtual QLabel *caption() = 0;
    virtual void showCount() { m_count->setText(u"BROJ GRLA: %1"_s.arg(list()->totalRows())); }

    QLabel *m_count = nullptr;
};


template<class T>
struct RequestWindows
{
    using ZAHTEVHB = typename T::ZAHTEVHB;
    using ZAHTEVHBV = typename T::ZAHTEVHBV;
    using ZAHTEVHBS = typename T::ZAHTEVHBS;
    using HBBROJ = typename T::HBBROJ;
    using VLASNICI = typename T::VLASNICI;
    using MESTA = typename T::MESTA;
    using Rase = typename T::Rase;
    using Sluzbe = typename T::Sluzbe;
    using J = data::View::Join;

    static RequestProfile profileOf(data::Session &session) { return T::profile(session.dialect()); }
    static const RequestWindowFields &fields()
    {
        static const RequestWindowFields f = T::windowFields();
        return f;
    }
    static const RequestWindowFields::Codes &codes() { return fields().codes; }
    static int ownerField(const QString &name) { return windowparts::fieldNamed(VLASNICI::def(), name); }
    static int placeField(const QString &name) { return windowparts::fieldNamed(MESTA::def(), name); }
    static int officeField(const QString &name) { return windowparts::fieldNamed(Sluzbe::def(), name); }
    static int breedField(const QString &name) { return windowparts::fieldNamed(Rase::def(), name); }
    static int keyNamed(const data::TableDef &table, const QString &name)
    {
        return name.isEmpty() ? -1 : table.keyIndex(name.toLatin1().constData());
    }
    // The line's (or the central line's) field named by a role.
    static int lineField(const QString &name) { return windowparts::fieldNamed(ZAHTEVHBS::def(), name); }
    static QString lineFilterName(const QString &name) { return windowparts::filterName(ZAHTEVHBS::def(), name); }
    static QString organisationId() { return windowparts::organisationId(); }
    static QString clipped(const QString &t) { return windowparts::clipped(t); }
    // The request's breed as the form takes it: a code, or the whole name.
    static QString breedPicture()
    {
        if constexpr (requires { T::breedPicture; })
            return QString::fromLatin1(T::breedPicture);
        return u"@s3"_s;
    }
    static void reportFailure(const StepResult &r, QWidget *parent) { windowparts::reportFailure(r, parent); }
    static QVariant currentValue(const ui::ListWindow &w, int table, int field)
    {
        return windowparts::currentValue(w, table, field);
    }
    template<class Work>
    static auto underProgress(const QString &procedure, QWidget *parent, Work &&work)
    {
        return windowparts::underProgress(procedure, parent, std::forward<Work>(work));
    }
    static QLabel *requestCaption(data::Session &s)
    {
        const ZAHTEVHB &h = s.record<ZAHTEVHB>();
        return windowparts::requestCaption(h.BROJ, h.DATUM, h.OPIS);
    }

// ---- the request list ----

class BrowseZahtevHB : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    enum { Head = 0, Office = 1, Breed = 2 };

    void declare(ui::ListDeclaration &declaration) override
    {
        using F = ZAHTEVHB::F;
        ui::ListOf<ZAHTEVHB> d;
        d.title = u"ZAHTEVI ZA UPIS U GME"_s;
        d.form = u"UpdateZAHTEVHB"_s;
        const int office = d.join(Sluzbe::def(), J::LeftOuter, {{F::SH_SLUZBE.index, officeField(codes().officeCode)}});
        d.join(Rase::def(), J::LeftOuter, {{F::RASA.index, breedField(codes().breedCode)}});
        d.order(u"&1) BROJ"_s, ZAHTEVHB::def().primaryKey());   // by number
        d.column(u"BROJ"_s, F::BROJ, u"@n05"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@d6"_s);
        d.column(u"ROO"_s, F::SH_SLUZBE, u"@n02"_s);
        if (const int name = officeField(codes().officeName); name >= 0)
            d.ListDeclaration::column(u"NAZIV ROO"_s, name, u"@s30"_s, office);
        d.column(u"OPIS"_s, F::OPIS, u"@s30"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        d.column(u"VLASNIKA"_s, F::UKVLASNIKA, u"@n6"_s).group = u"U K U P N O"_s;
        d.column(u"GRLA"_s, F::UKGRLA, u"@n6"_s).group = u"U K U P N O"_s;
        d.column(u"SLANJE"_s, F::DATUMS, u"@d6b"_s).group = u"D A T U M"_s;
        d.column(u"PREUZIMANJE"_s, F::DATUMP, u"@d6b"_s).group = u"D A T U M"_s;
        d.column(u"KOD"_s, F::KOD, u"@s30"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            const bool processed = list.view().value(row, Head, F::OBRADJEN.index).toInt() == 1;
            const bool taken = list.view().value(row, Head, F::PREUZET.index).toInt() == 1;
            if (taken)
                c.text = c.selectedBackground = windowparts::grey();
            else if (processed)
                c.text = c.selectedBackground = windowparts::green();
            return c;
        };
        auto head = [this](data::FieldRef<ZAHTEVHB> f) { return currentValue(*this, Head, f.index); };
        d.action({.name = u"print"_s, .text = u"&ZAHTEV GME (sa kodom)"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                      T::print(*w.session(), RequestPrint::Request, {}, w.window());
                  },
                  .withCurrentRow = true,
                  .visible = [head] { return !head(F::KOD).toString().trimmed().isEmpty(); }});
        d.action({.name = u"certificates"_s, .text = u"MATIČNI LISTOVI"_s, .procedure = u"IspisMLHBkod_pdf"_s,
                  .withCurrentRow = true});
        d.action({.name = u"owners"_s, .text = u"OBRADA"_s, .procedure = u"BrowseZahtevHBV"_s, .withCurrentRow = true});
        d.action({.name = u"sent"_s, .text = u"VIDI POSLATO"_s, .procedure = u"VidiZahtevHBGOO"_s, .withCurrentRow = true});
        d.action({.name = u"send"_s, .text = u"POŠALJI"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) { send(w); },
                  .withCurrentRow = true,
                  .visible = [head] { return head(F::OBRADJEN).toInt() != 1; }});
        d.action({.name = u"status"_s, .text = u"↻"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                      data::Session &s = *w.session();
                      (void)checkStatus(s, profileOf(s), organisationId(), s.record<ZAHTEVHB>().BROJ);
                  },
                  .withCurrentRow = true,
                  .tooltip = u"PROVERA STATUSA ZAHTEVA"_s});
        d.action({.name = u"takeOver"_s, .text = u"PREUZMI"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) { takeOver(w); },
                  .withCurrentRow = true,
                  .visible = [head] { return head(F::OBRADJEN).toInt() == 1 && head(F::PREUZET).toInt() == 0; }});
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *legend = new QLabel(u"* obradjen/spreman za preuzimanje"_s);
        QPalette p = legend->palette();
        p.setColor(QPalette::WindowText, windowparts::green());
        legend->setPalette(p);
        bottomArea()->addWidget(legend);
        return 0;
    }

    // The send of the request in the buffer.
    static void send(ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        const ZAHTEVHB head = s.record<ZAHTEVHB>();
        if (!breedKnown(s, head.RASA))
            ui::MessageBox::show(u"U Tabeli rasa nije unet ID rase, slanje nece biti moguce!"_s, QString(),
                                 ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, w.window());
        if (head.PREUZET == 1 || head.OBRADJEN == 1)
            return;
        if (ui::MessageBox::show(u"Konacna verzija zahteva. Slanje u GOO sa kodom na proveru?"_s, u"SLANJE U GOO"_s,
                                 ui::MessageIcon::Question, u"DA|NE"_s, 2, false, w.window())
            != 1)
            return;
        ui::AppState &state = ui::AppState::instance();
        const SendOutcome out = underProgress(u"BrowseZahtevHB"_s, w.window(), [&] {
            return sendRequest(s, profileOf(s), head.BROJ,
                                                 {organisationId(), state.today(), state.clock().clockNow(), {}});
        });
        // A failure stops the send only: the list stays for the user to try again.
        if (out.status == SendOutcome::Failed)
            ui::MessageBox::show(out.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, true, w.window());
    }

    // Whether the breed has its central number (a send without it is refused centrally).
    static bool breedKnown(data::Session &s, const QString &breedCode)
    {
        Rase &breed = s.record<Rase>();
        const int code = breedField(codes().breedCode);
        const int number = breedField(codes().breedNumber);
        if (code < 0 || number < 0 || !s.access<Rase>().open())
            return true;
        (void)data::setFieldValue(Rase::def(), &breed, code, breedCode);
        return s.access<Rase>().fetch(keyNamed(Rase::def(), codes().breedKey))
               && data::fieldValue(Rase::def(), &breed, number).toInt() != 0;
    }

    static void takeOver(ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        const ZAHTEVHB head = s.record<ZAHTEVHB>();
        const int answer = ui::MessageBox::show(u"Preuzmi upisane HB brojeve?"_s, u"PREUZIMANJE HB BROJEVA IZ GOO"_s,
                                                ui::MessageIcon::Question,
                                                u"PREUZMI|PREUZMI I STAVI NA DOPUNU IZVODA|ODUSTANI"_s, 3, false,
                                                w.window());
        if (answer != 1 && answer != 2)
            return;
        const StepResult r = takeOverNumbers(s, profileOf(s), organisationId(), head.BROJ,
                                                               head.KOD, answer == 2);
        if (r.ok())
            ui::MessageBox::show(u"Uspesno su preuzeti HB brojevi."_s, QString(), ui::MessageIcon::Information,
                                 u"&OK"_s, 1, false, w.window());
        else
            reportFailure(r, w.window());
    }
};

// ---- the request form ----

class UpdateZAHTEVHB : public ui::FormOf<ZAHTEVHB>
{
public:
    using Base = ui::FormOf<ZAHTEVHB>;
    using Base::Base;
    using F = ZAHTEVHB::F;

protected:
    void declare() override
    {
        this->setTable(u"Form ZAHTEVHB"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"BROJ:"_s, F::BROJ, u"@n5"_s);
        this->date(u"DATUM:"_s, F::DATUM);
        this->entry(u"OPIS:"_s, F::OPIS, u"@s30"_s);
        const RequestWindowFields::Codes &c = codes();
        this->entry(u"ROO:"_s, F::SH_SLUZBE, u"@n02"_s)
            .lookup({&Sluzbe::def(), officeField(c.officeCode)}, keyNamed(Sluzbe::def(), c.officeKey), u"BrowseSluzbe"_s)
            .show({&Sluzbe::def(), officeField(c.officeName)});
        const int breedNumber = breedField(c.breedNumber);
        this->entry(u"RASA:"_s, F::RASA, breedPicture())
            .lookup({&Rase::def(), breedField(c.breedCode)}, keyNamed(Rase::def(), c.breedKey), u"BrowseRase"_s)
            .onAccepted([this, breedNumber](ui::FormField &) {
                if (!this->record().RASA.trimmed().isEmpty() && breedNumber >= 0
                    && data::fieldValue(Rase::def(), &this->template record<Rase>(), breedNumber).toInt() == 0)
                    ui::MessageBox::show(u"U tabeli rasa nije unet ID rase, slanje nece biti moguce!"_s, QString(),
                                         ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, this->window());
                return true;
            });
        this->entry(u"KOD:"_s, F::KOD, u"@s30"_s);
        this->checkBox(F::PREUZMIROO, u"PREUZMI GRLA"_s);
        this->checkBox(F::BEZLO, u"BEZ LINEARNE OCENE"_s);
        this->checkBox(F::SAMOPRVOTELKE, u"SAMO PRVOTELKE"_s);
        this->date(u"TELENJA OD"_s, F::ODDATUMA);
        this->date(u"DO"_s, F::DODATUMA);
        this->checkBox(F::PREUZET, u"PREUZETO"_s);
    }

    void primeRecord() override { this->record().DATUM = ui::AppState::instance().today(); }

    void onRefresh() override
    {
        const bool inserting = this->formRequest() == ui::RequestCode::Insert;
        this->field(F::PREUZET)->setVisible(this->record().OBRADJEN == 1 && !inserting);
        const bool period = this->record().SAMOPRVOTELKE == 1;
        this->field(F::ODDATUMA)->setVisible(period);
        this->field(F::DODATUMA)->setVisible(period);
        if (this->formRequest() == ui::RequestCode::Change) {
            for (auto f : {F::DATUM, F::SH_SLUZBE, F::BEZLO, F::PREUZMIROO, F::SAMOPRVOTELKE, F::ODDATUMA, F::DODATUMA})
                this->field(f)->setEnabled(false);
        }
    }

    // The next number for 0; a number that is taken stops the save here.
    bool validate() override
    {
        if (this->formRequest() != ui::RequestCode::Insert)
            return true;
        data::Session &s = *this->session();
        if (this->record().BROJ == 0) {
            data::Result error;
            this->record().BROJ = nextRequestNumber(s, profileOf(s), &error);
            this->refresh();
            return error.ok();
        }
        ZAHTEVHB probe = this->record();
        ZAHTEVHB &buffer = this->record();
        const bool taken = bool(this->access().fetch(ZAHTEVHB::def().primaryKey()));
        buffer = probe;
        if (taken) {
            ui::MessageBox::show(u"Zahtev sa tim rednim brojem već postoji!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, true, this->window());
            this->cancelButton()->setFocus();
            return false;
        }
        return true;
    }

    // The head, then (asked first) the automatic fill in one transaction.
    bool save() override
    {
        const bool inserting = this->formRequest() == ui::RequestCode::Insert;
        if (!Base::save())
            return false;
        const ZAHTEVHB head = this->record();
        if (!inserting || head.PREUZMIROO != 1)
            return true;
        const bool removeFromOthers = ui::MessageBox::show(u"Ukloni sa spiska grla koja se već na nekom zahtevu?"_s,
                                                           u"UKLONI SA SPISKA"_s, ui::MessageIcon::Question,
                                                           u"Da|Ne"_s, 1, false, this->window())
                                      == 1;
        data::Session &s = *this->session();
        const Selection selection{head.SH_SLUZBE, head.RASA, head.BEZLO == 1,
                                                    head.SAMOPRVOTELKE == 1, head.ODDATUMA, head.DODATUMA};
        reportFailure(underProgress(u"UpdateZAHTEVHB"_s, this->window(), [&] {
                          return fillRequest(s, profileOf(s), organisationId(), head.BROJ, head.DATUM,
                                                               selection, removeFromOthers);
                      }),
                      this->window());
        return true;
    }
};

// ---- owners on a request ----

class BrowseZahtevHBV : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = ZAHTEVHBV::F;
        ui::ListOf<ZAHTEVHBV> d;
        d.title = u"VLASNICI NA ZAHTEVU"_s;
        d.form = u"UpdateZAHTEVHBV"_s;
        const RequestWindowFields::Codes &c = codes();
        const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA.index, ownerField(c.ownerCode)}});
        const int place = d.join(MESTA::def(), J::LeftOuter, {{ownerField(c.ownerPlace), placeField(c.placeCode)}}, owner);
        d.order(u"&1) ŠIFRA"_s, ZAHTEVHBV::def().primaryKey()).locatorField = F::SH_VLASNIKA.index;
        d.column(u"ŠIFRA"_s, F::SH_VLASNIKA, u"@s4"_s);
        windowparts::addColumns(d, VLASNICI::def(), {{u"BPG"_s, c.ownerHolding, u"@s12"_s},
                                                     {u"NAZIV VLASNIKA"_s, c.ownerName, u"@s25"_s}}, owner);
        windowparts::addColumns(d, MESTA::def(), {{u"MESTO"_s, c.placeName, u"@s25"_s}}, place);
        d.column(u"UKUPNO GRLA"_s, F::UKGRLA, u"@n6"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        const qint32 number = session()->record<ZAHTEVHB>().BROJ;
        d.value(u"broj"_s, [number] { return number; });
        d.filter = windowparts::filterName(ZAHTEVHBV::def(), u"BROJ"_s) + u" = broj"_s;
        d.countRows = true;
        d.total(u"ZBIRGRLA"_s, ui::ListTotal::Sum, windowparts::filterName(ZAHTEVHBV::def(), u"UKGRLA"_s));
        d.queryFromColumns(u"BrowseZahtevHBV"_s);
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::GOTOV.index).toInt() == 1)
                c.text = c.selectedBackground = windowparts::grey();
            return c;
        };
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                      T::print(*w.session(), RequestPrint::ByOwner, q, w.window());
                  }});
        d.action({.name = u"ownerLines"_s, .text = u"&STAVKE ZAHTEVA (vlasnik)"_s, .procedure = u"BrowseHBSV"_s,
                  .withCurrentRow = true});
        d.action({.name = u"allLines"_s, .text = u"STAVKE ZAHTEVA (sve stavke)"_s, .procedure = u"BrowseHBS"_s});
        d.action({.name = u"request"_s, .text = u"&ZAHTEV GME"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                      T::print(*w.session(), RequestPrint::AllLines, q, w.window());
                  }});
        d.action({.name = u"clearAll"_s, .text = u"OBRISI SVE"_s, 
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { clearAll(w); },
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return m_clearShown; }});
        d.action({.name = u"refreshLines"_s,
                  .text = T::ownersTool == OwnersTool::FillHoldings ? u"UPIS &HIDova"_s : u"UPIS PODATAKA"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { refreshLines(w); },
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return m_refreshShown; }});
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        topArea()->insertWidget(0, requestCaption(*session()));
        m_totals = new QLabel;
        bottomArea()->addWidget(m_totals);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showTotals(); });
        showTotals();
        return 0;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        // The hidden tools show only while the request is neither processed nor taken over.
        auto reveal = [this](const QKeySequence &keys, const QString &name, bool *shown) {
            auto *key = new QShortcut(keys, window());
            key->setObjectName(name);
            key->setContext(Qt::WindowShortcut);
            connect(key, &QShortcut::activated, this, [this, shown] {
                const ZAHTEVHB &h = session()->record<ZAHTEVHB>();
                if (h.PREUZET == 0 && h.OBRADJEN == 0) {
                    *shown = true;
                    updateButtons();
                }
            });
        };
        reveal(QKeySequence(Qt::CTRL | Qt::Key_D), u"clearKey"_s, &m_clearShown);
        reveal(QKeySequence(Qt::CTRL | Qt::Key_H), u"refreshKey"_s, &m_refreshShown);
    }

private:
    void showTotals()
    {
        m_totals->setText(u"VLASNIKA: %1   GRLA: %2"_s.arg(list()->totalRows()).arg(list()->total(u"ZBIRGRLA"_s).toLongLong()));
    }

    void clearAll(ui::ListWindow &w)
    {
        if (ui::MessageBox::show(u"Brisanje svih vlasnika i grla sa Zahteva?"_s, u"BRISANJE SVIH STAVKI"_s,
                                 ui::MessageIcon::Question, u"DA|NE"_s, 2, false, w.window())
            != 1)
            return;
        data::Session &s = *w.session();
        reportFailure(clearRequest(s, profileOf(s), s.record<ZAHTEVHB>().BROJ), w.window());
        m_clearShown = false;
    }

    void refreshLines(ui::ListWindow &w)
    {
        if constexpr (T::ownersTool == OwnersTool::FillHoldings) {
            fillHoldings(w);
            return;
        }
        if (ui::MessageBox::show(u"Ponovo upisi podatke o grlu na zahtev za GME?"_s, u"UPIS PODATAKA"_s,
                                 ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, w.window())
            == 1) {
            data::Session &s = *w.session();
            const StepResult r = refreshRequest(s, profileOf(s), s.record<ZAHTEVHB>().BROJ);
            if (r.ok())
                ui::MessageBox::show(u"Uspesno upisani podaci."_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                     false, w.window());
            else
                ui::MessageBox::show(QString::number(r.result.code()) + u"#"_s + r.result.text(), QString(),
                                     ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
        }
        m_refreshShown = false;
    }

    // Hides itself after its question, whatever the answer.
    void fillHoldings(ui::ListWindow &w)
    {
        m_refreshShown = false;
        if (ui::MessageBox::show(u"Upis hidova na zahtev za grla kojima nije unet hid?"_s, u"UPIS HID BROJEVA"_s,
                                 ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, w.window())
            != 1)
            return;
        data::Session &s = *w.session();
        const StepResult r = fillMissingHoldings(s, profileOf(s), s.record<ZAHTEVHB>().BROJ,
                                                 QString::fromLatin1(T::holdings));
        if (r.ok())
            ui::MessageBox::show(u"Uspesno su dopisani hid brojevi."_s, QString(), ui::MessageIcon::Information,
                                 u"&OK"_s, 1, false, w.window());
        else
            ui::MessageBox::show(QString::number(r.result.code()) + u"#"_s + r.result.text(), QString(),
                                 ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
    }

    QLabel *m_totals = nullptr;
    bool m_clearShown = false;
    bool m_refreshShown = false;
};

class UpdateZAHTEVHBV : public ui::FormOf<ZAHTEVHBV>
{
public:
    using Base = ui::FormOf<ZAHTEVHBV>;
    using Base::Base;
    using F = ZAHTEVHBV::F;

protected:
    void declare() override
    {
        this->setTable(u"Form ZAHTEVHBV"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"ŠIFRA VLASNIKA:"_s, F::SH_VLASNIKA, u"@s4"_s)
            .lookup({&VLASNICI::def(), ownerField(codes().ownerCode)}, keyNamed(VLASNICI::def(), codes().ownerKey),
                    u"SelectVlasniciROO"_s)
            .show({&VLASNICI::def(), ownerField(codes().ownerName)});
        this->checkBox(F::GOTOV, u"GOTOV"_s);
    }
    void primeRecord() override { this->record().BROJ = this->template record<ZAHTEVHB>().BROJ; }
};

// The active owners of the request's regional organisation.
class SelectVlasniciROO : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const RequestWindowFields::Codes &c = codes();
        const data::TableDef &owners = VLASNICI::def();
        ui::ListOf<VLASNICI> d;
        d.title = u"IZABERI VLASNIKA"_s;
        const int place = d.join(MESTA::def(), J::LeftOuter, {{ownerField(c.ownerPlace), placeField(c.placeCode)}});
        windowparts::addOrders(d, owners, {{u"&1) VLASNIK"_s, c.ownerNameKey}, {u"&2) SIFRA"_s, c.ownerKey}});
        windowparts::addColumns(d, owners, {{u"SIFRA"_s, c.ownerCode, u"@s4"_s},
                                            {u"VLASNIK"_s, c.ownerName, u"@s25"_s},
                                            {u"BPG"_s, c.ownerHolding, u"@s12"_s},
                                            {u"ADRESA"_s, c.ownerAddress, u"@s25"_s}});
        windowparts::addColumns(d, MESTA::def(), {{u"MESTO"_s, c.placeName, u"@s25"_s}}, place);
        for (ui::ListColumn &column : d.columns)
            column.editable = false;
        const int office = session()->record<ZAHTEVHB>().SH_SLUZBE;
        d.value(u"sluzba"_s, [office] { return office; });
        d.filter = windowparts::filterName(MESTA::def(), c.placeOffice) + u" = sluzba"_s;
        if (!c.ownerInactive.isEmpty())
            d.filter = windowparts::filterName(owners, c.ownerInactive) + u" = 0 AND "_s + d.filter;
        declaration = d;
    }
};

// ---- lines of a request ----

// The lines' columns; a line whose sire the central list does not know is red.
static void lineColumns(ui::ListDeclaration &d)
{
    windowparts::addColumns(d, ZAHTEVHBS::def(), fields().lineColumns);
    d.countRows = true;
    if (const int unmatched = lineField(fields().lineUnmatched); unmatched >= 0)
        d.rowColours = [unmatched](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, unmatched).toInt() == 0)
                c.text = c.selectedBackground = windowparts::red();
            return c;
        };
}


class BrowseHBSV : public LinesWindow
{
public:
    using LinesWindow::LinesWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        ui::ListOf<ZAHTEVHBS> d;
        d.title = u"ZAHTEV ZA UPIS U GME"_s;
        d.form = u"UpdateZAHTEVHBS"_s;
        windowparts::addOrders(d, ZAHTEVHBS::def(), fields().ownerLineOrders);
        lineColumns(d);
        const ZAHTEVHBV owner = session()->record<ZAHTEVHBV>();
        d.value(u"broj"_s, [n = owner.BROJ] { return n; });
        d.value(u"vlasnik"_s, [o = owner.SH_VLASNIKA] { return o; });
        d.filter = lineFilterName(u"BROJ"_s) + u" = broj AND "_s + lineFilterName(profileOf(*session()).lineOwner)
                   + u" = vlasnik"_s;
        d.queryFromColumns(u"BrowseHBSV"_s);
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                      T::print(*w.session(), RequestPrint::OneOwner, q, w.window());
                  }});
        d.action({.name = u"clearAll"_s, .text = u"OBRIŠI SVE"_s, 
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { clearOwner(w); },
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return m_clearShown; }});
        declaration = d;
    }

    QLabel *caption() override
    {
        data::Session &s = *session();
        VLASNICI &owner = s.record<VLASNICI>();
        const int code = ownerField(codes().ownerCode);
        const int name = ownerField(codes().ownerName);
        if (code < 0 || name < 0)
            return new QLabel;
        (void)data::setFieldValue(VLASNICI::def(), &owner, code, s.record<ZAHTEVHBV>().SH_VLASNIKA);
        if (!s.access<VLASNICI>().open() || !s.access<VLASNICI>().fetch(keyNamed(VLASNICI::def(), codes().ownerKey)))
            return new QLabel;
        return new QLabel(clipped(data::fieldValue(VLASNICI::def(), &owner, name).toString()));
    }

    void primeRecord() override
    {
        ListWindow::primeRecord();
        ZAHTEVHBS &line = session()->record<ZAHTEVHBS>();
        line.BROJ = session()->record<ZAHTEVHBV>().BROJ;
        if (const int owner = lineField(profileOf(*session()).lineOwner); owner >= 0)
            (void)data::setFieldValue(ZAHTEVHBS::def(), &line, owner, session()->record<ZAHTEVHBV>().SH_VLASNIKA);
    }

    void afterOpen() override
    {
        LinesWindow::afterOpen();
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window());
        key->setObjectName(u"clearKey"_s);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this] {
            m_clearShown = true;
            updateButtons();
        });
    }

private:
    void clearOwner(ui::ListWindow &w)
    {
        if (ui::MessageBox::show(u"Brisanje svih grla sa Zahteva?"_s, u"BRISANJE SVIH STAVKI"_s,
                                 ui::MessageIcon::Question, u"DA|NE"_s, 2, false, w.window())
            != 1)
            return;
        data::Session &s = *w.session();
        const ZAHTEVHBV &owner = s.record<ZAHTEVHBV>();
        reportFailure(clearOwnerLines(s, profileOf(s), owner.BROJ, owner.SH_VLASNIKA), w.window());
        m_clearShown = false;
    }

    bool m_clearShown = false;
};

class BrowseHBS : public LinesWindow
{
public:
    using LinesWindow::LinesWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        ui::ListOf<ZAHTEVHBS> d;
        d.title = u"ZAHTEV ZA UPIS U GME (sve stavke)"_s;
        if (const int owner = lineField(profileOf(*session()).lineOwner); owner >= 0)
            d.join(VLASNICI::def(), J::LeftOuter, {{owner, ownerField(codes().ownerCode)}});
        windowparts::addOrders(d, ZAHTEVHBS::def(), fields().allLineOrders);
        lineColumns(d);
        if (const int name = lineField(fields().lineOwnerName); name >= 0)
            d.ListDeclaration::column(u"VLASNIK"_s, name, u"@s50"_s).editable = false;
        const qint32 number = session()->record<ZAHTEVHB>().BROJ;
        d.value(u"broj"_s, [number] { return number; });
        d.filter = lineFilterName(u"BROJ"_s) + u" = broj"_s;
        d.queryFromColumns(u"BrowseHBS"_s);
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                      T::print(*w.session(), RequestPrint::AllLines, q, w.window());
                  },
                  .rereadAfter = false});
        declaration = d;
    }
    QLabel *caption() override { return requestCaption(*session()); }
};

// The line form: the animal from the register, the line completed in one transaction.
class UpdateZAHTEVHBS : public ui::FormOf<ZAHTEVHBS>
{
public:
    using Base = ui::FormOf<ZAHTEVHBS>;
    using Base::Base;

protected:
    void declare() override
    {
        this->setTable(u"Form ZAHTEVHBS"_s);
        this->addTab(u"&1) General"_s);
        const RequestWindowFields &w = fields();
        data::Session &s = *this->session();
        const RequestProfile profile = profileOf(s);
        const data::TableDef *animals = s.dictionary().table(profile.animals.toLatin1().constData());
        m_animal = lineField(profile.lineAnimal);
        m_breed = lineField(w.lineBreed);
        if (m_animal < 0)
            return;
        ui::FormField &animal = ui::FormWindow::entry(w.identifierPrompt, m_animal, u"@s13"_s);
        if (animals) {
            const auto copied = [&](const QString &from, const QString &to) {
                return QPair<int, int>(windowparts::fieldNamed(*animals, from), lineField(to));
            };
            ui::FieldLookup lookup{.code = {animals, windowparts::fieldNamed(*animals, profile.animalIdentifier)},
                                   .key = animals->keyIndex(w.animalKey.toLatin1().constData()),
                                   .picker = u"SelectGrlaVlasnik"_s, .alsoCopy = {}};
            for (const QPair<int, int> &c : {copied(w.animalTattoo, w.lineTattoo), copied(w.animalBirth, w.lineBirth),
                                             copied(w.animalBreed, w.lineBreed)})
                if (c.first >= 0 && c.second >= 0)
                    lookup.alsoCopy.append(c);
            animal.lookup(lookup);
        }
        animal.onAccepted([this](ui::FormField &) {
                // A warning that keeps the animal, once per animal chosen (OK's
                // pass over the fields does not repeat it).
                const QString breed = clipped(this->template record<ZAHTEVHB>().RASA);
                const QString animal = lineValue(m_animal).trimmed();
                if (!animal.isEmpty() && animal != m_warnedFor && !breed.isEmpty()
                    && clipped(lineValue(m_breed)).compare(breed, Qt::CaseInsensitive) != 0) {
                    m_warnedFor = animal;
                    ui::MessageBox::show(u"Na ovom zahtevu mogu biti samo grla rase "_s + breed + u"!"_s, QString(),
                                         ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, this->window());
                }
                return true;
            });
        if (const int tattoo = lineField(w.lineTattoo); tattoo >= 0)
            ui::FormWindow::entry(u"TETOVIR"_s, tattoo, u"@s13"_s);
        if (const int birth = lineField(w.lineBirth); birth >= 0)
            ui::FormWindow::date(u"DATUM R:"_s, birth);
        if (m_breed >= 0)
            ui::FormWindow::entry(u"RASA:"_s, m_breed, u"@s25"_s);
    }

    // A new line belongs to the request and the owner row the list shows, so
    // that the complete line written after it replaces the form's own row.
    void primeRecord() override
    {
        data::Session &s = *this->session();
        this->record().BROJ = s.record<ZAHTEVHB>().BROJ;
        if (const int owner = lineField(profileOf(s).lineOwner); owner >= 0)
            (void)data::setFieldValue(ZAHTEVHBS::def(), &this->record(), owner, s.record<ZAHTEVHBV>().SH_VLASNIKA);
    }

    // A line deleted (the form asks without opening): the owner rows follow.
    int startup() override
    {
        const int level = Base::startup();
        if (this->formRequest() == ui::RequestCode::Delete && this->response() == ui::ResponseCode::Completed) {
            data::Session &s = *this->session();
            reportFailure(rebuildOwnerRows(s, profileOf(s), s.record<ZAHTEVHB>().BROJ), this->window());
        }
        return level;
    }

    bool save() override
    {
        const ui::RequestCode request = this->formRequest();
        if (!Base::save())
            return false;
        data::Session &s = *this->session();
        const ZAHTEVHB &head = s.record<ZAHTEVHB>();
        if (request == ui::RequestCode::Insert) {
            const StepResult r = replaceAnimalLine(s, profileOf(s), organisationId(), head.BROJ,
                                                                     head.DATUM, lineValue(m_animal));
            if (!r.ok())
                ui::MessageBox::show(u"Podaci o grlu nisu preuzeti! "_s + r.result.text(), QString(),
                                     ui::MessageIcon::Error, u"&OK"_s, 1, false, this->window());
        }
        return true;
    }

private:
    QString lineValue(int field)
    {
        return field < 0 ? QString() : data::fieldValue(ZAHTEVHBS::def(), &this->record(), field).toString();
    }

    int m_animal = -1;
    int m_breed = -1;
    QString m_warnedFor;
};

// The living animals of the owner whose request row is current.
class SelectGrlaVlasnik : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const RequestWindowFields &w = fields();
        const data::TableDef *animals = session()->dictionary().table(profileOf(*session()).animals.toLatin1().constData());
        ui::ListDeclaration d;
        d.title = u"IZABERI GRLO"_s;
        d.primary = animals;
        if (animals) {
            windowparts::addOrders(d, *animals, w.pickerOrders);
            windowparts::addColumns(d, *animals, w.pickerColumns);
            for (ui::ListColumn &c : d.columns)
                c.editable = false;
            const QString owner = session()->record<ZAHTEVHBV>().SH_VLASNIKA;
            d.value(u"vlasnik"_s, [owner] { return owner; });
            d.value(u"izlucen"_s, [culled = w.culledStatus] { return culled; });
            d.filter = windowparts::filterName(*animals, w.animalOwner) + u" = vlasnik"_s;
            if (!w.animalStatus.isEmpty())
                d.filter += u" AND "_s + windowparts::filterName(*animals, w.animalStatus) + u" <> izlucen"_s;
        }
        declaration = d;
    }
};

// The central rows of the request and its code, as the main organisation holds them.
class VidiZahtevHBGOO : public LinesWindow
{
public:
    using LinesWindow::LinesWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        const RequestWindowFields &w = fields();
        const data::TableDef &t = HBBROJ::def();
        const auto name = [&t](const QString &field) { return windowparts::filterName(t, field); };
        ui::ListOf<HBBROJ> d;
        d.title = u"ZAHTEV ZA UPIS U GME - GOO"_s;
        windowparts::addOrders(d, t, w.centralOrders);
        windowparts::addColumns(d, t, w.centralColumns);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        const ZAHTEVHB head = session()->record<ZAHTEVHB>();
        d.value(u"org"_s, [] { return clipped(organisationId()); });
        d.value(u"broj"_s, [n = head.BROJ] { return n; });
        d.value(u"kod"_s, [k = clipped(head.KOD)] { return k; });
        d.value(u"odbijen"_s, [p = w.refusedPart] { return p; });
        d.filter = name(u"IDOOO"_s) + u" = org AND "_s + name(u"BROJ"_s) + u" = broj AND "_s + name(u"KOD"_s)
                   + u" = kod"_s;
        d.countRows = true;
        const int refused = windowparts::fieldNamed(t, w.centralRefused);
        const int part = windowparts::fieldNamed(t, w.centralPart);
        QStringList refusal;
        if (refused >= 0)
            refusal.append(name(w.centralRefused) + u" = 1"_s);
        if (part >= 0)
            refusal.append(name(w.centralPart) + u" = odbijen"_s);
        if (!refusal.isEmpty())
            d.total(u"ODBIJENIH"_s, ui::ListTotal::Count).where = refusal.join(u" OR "_s);
        d.queryFromColumns(u"VidiZahtevHBGOO"_s);
        d.rowColours = [refused, part, refusedPart = w.refusedPart](const ui::RecordListView &list,
                                                                     const data::ViewRow &row) {
            ui::RowColours c;
            if ((refused >= 0 && list.view().value(row, 0, refused).toInt() == 1)
                || (part >= 0 && list.view().value(row, 0, part).toString().trimmed() == refusedPart))
                c.text = c.selectedBackground = windowparts::red();
            return c;
        };
        d.action({.name = u"print"_s, .text = u"&ZAHTEV GME (sa kodom)"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                      T::print(*w.session(), RequestPrint::Central, q, w.window());
                  }});
        d.action({.name = u"certificates"_s, .text = u"&MATIČNI LISTOVI"_s, .procedure = u"IspisMLHBkod_pdf"_s});
        declaration = d;
    }
    QLabel *caption() override
    {
        QLabel *label = requestCaption(*session());
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        return label;
    }
    void showCount() override
    {
        const qint64 rejected = list()->total(u"ODBIJENIH"_s).toLongLong();
        const int note = windowparts::fieldNamed(HBBROJ::def(), fields().centralNote);
        m_count->setText(u"ODBIJENIH: %1   BROJ GRLA: %2   %3"_s
                             .arg(rejected ? QString::number(rejected) : QString())
                             .arg(list()->totalRows())
                             .arg(note >= 0 ? clipped(currentValue(*this, 0, note).toString()) : QString()));
    }
};

};

} // namespace windowparts

using windowparts::RequestWindows;

// Registers the windows and the prints' procedures of the program's requests.
template<class T>
void registerRequestWindows(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using W = RequestWindows<T>;

    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(u"BrowseZahtevHB"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &ui::ListWindow::run<typename W::BrowseZahtevHB>);
    registry.add(ui::FormWindow::procedure<typename W::UpdateZAHTEVHB>(u"UpdateZAHTEVHB"_s));
    registry.add(u"BrowseZahtevHBV"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<typename W::BrowseZahtevHBV>);
    registry.add(ui::FormWindow::procedure<typename W::UpdateZAHTEVHBV>(u"UpdateZAHTEVHBV"_s));
    if (!registry.contains(u"SelectVlasniciROO"_s))   // the program's own picker stays
        registry.add(u"SelectVlasniciROO"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     &ui::ListWindow::run<typename W::SelectVlasniciROO>);
    registry.add(u"BrowseHBSV"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<typename W::BrowseHBSV>);
    registry.add(u"BrowseHBS"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, &ui::ListWindow::run<typename W::BrowseHBS>);
    registry.add(ui::FormWindow::procedure<typename W::UpdateZAHTEVHBS>(u"UpdateZAHTEVHBS"_s));
    registry.add(u"VidiZahtevHBGOO"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<typename W::VidiZahtevHBGOO>);
    struct Print { const char16_t *name; RequestPrint kind; };
    for (const Print p : {Print{u"IspisZahtevaHB", RequestPrint::Request}, Print{u"IspisZahtevaHBS", RequestPrint::AllLines},
                          Print{u"IspisZahtevaHBV", RequestPrint::OneOwner}, Print{u"IspisZahtevaHBVrek", RequestPrint::ByOwner},
                          Print{u"IspisZahtevaHBGOO", RequestPrint::Central}}) {
        registry.add(QString::fromUtf16(p.name), ProcedureKind::Report, SessionUse::CallersSession,
                     [kind = p.kind](const ui::ProcedureCall &call) {
                         T::print(*call.session, kind, data::FilterExpression(), call.caller);
                         return ui::ResponseCode::Completed;
                     });
    }
    if (!registry.contains(u"SelectGrlaVlasnik"_s))   // the program's own picker stays
        registry.add(u"SelectGrlaVlasnik"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     &ui::ListWindow::run<typename W::SelectGrlaVlasnik>);
}

} // namespace common::requests
