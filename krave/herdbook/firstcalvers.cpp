/*
 * Gathers animals that need HB numbers into a work table and lists them for the request letter,
 * and lists and prints first calvers. RequestOptionsDialog leaves its answers in
 * registrationOptions() and in the AppState period; currentRequest() collects them when a
 * NumberRequestList prepares, and one of the two fill functions loads the ZAHB work table before
 * the list opens. That table's name is set per session by nameRequestTable(), so it has to be set
 * before ZAHB is used there. The first-calver list has its own window and session, and its prints
 * come from firstCalverPrint().
 */
#include "firstcalvers.h"

#include "dialogparts.h"
#include "registrationoptions.h"
#include "requestprints.h"

#include "common/frame/dateentry.h"
#include "common/requests/firstcalvers.h"
#include "common/requests/numberrequests.h"
#include "krave/codelists/codelistvalues.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAHB.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::herdbook {

namespace {

using common::requests::StepResult;
using J = data::View::Join;

QString shown(const QString &picture, const QVariant &v)
{
    return core::Picture::cached(picture).format(v);
}

// ---- SetHBbroja ----

class RequestOptionsDialog : public ui::WindowController
{
public:
    explicit RequestOptionsDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        // A reference to the shared options, while the period is a copy; that is why shutdown()
        // writes the options directly but needs keepPeriod() for the dates.
        const RegistrationOptions &o = registrationOptions();
        const ui::Period p = ui::AppState::instance().period();
        const DialogPage d = dialogPage(u"ODREDI PODATKE ZA ISPIS ZAHTEVA ZA HB BROJEVE"_s);
        m_linear = new QCheckBox(u"UKLJUČI I GRLA BEZ LINEARNE OCENE"_s, d.page);
        m_linear->setObjectName(u"UPISI_V"_s);
        m_linear->setChecked(o.withoutLinear);
        m_first = new QCheckBox(u"SAMO PRVOTELKE"_s, d.page);
        m_first->setObjectName(u"AUTOM"_s);
        m_first->setChecked(o.firstCalversOnly);
        // The check boxes span three columns because the date rows below fill three: prompt, entry
        // and calendar button.
        d.grid->addWidget(m_linear, 0, 0, 1, 3);
        d.grid->addWidget(m_first, 1, 0, 1, 3);
        m_from = dateRow(d, 2, u"OD DATUMA"_s, u"ODDATUMA"_s, p.from, true, &m_periodWidgets);
        m_to = dateRow(d, 3, u"DO DATUMA"_s, u"DODATUMA"_s, p.to, true, &m_periodWidgets);
        setWidget(d.page);
        connect(m_first, &QCheckBox::toggled, this, [this] { enablePeriod(); });
        // The box was set before the signal was connected, so the first state has to be applied by
        // hand; otherwise the dates would stay enabled with the box unchecked.
        enablePeriod();
        finishOn(d.ok, ui::ResponseCode::Completed);
        finishOn(d.cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

    // The values stand as typed, whichever way the dialog ends; nothing is checked.
    void shutdown() override
    {
        // These are the same options currentRequest() reads later, so the dialog needs no return
        // value for them.
        RegistrationOptions &o = registrationOptions();
        o.withoutLinear = m_linear->isChecked();
        o.firstCalversOnly = m_first->isChecked();
        // A date that cannot be read leaves that end of the period as it was. Disabled entries are
        // read as well, so the dates are kept even with the first-calver box unchecked.
        keepPeriod(m_from, m_to);
        // The base class comes last, after the widgets have been read.
        WindowController::shutdown();
    }

private:
    void enablePeriod()
    {
        for (QWidget *w : m_periodWidgets)
            w->setEnabled(m_first->isChecked());
    }

    QCheckBox *m_linear = nullptr;
    QCheckBox *m_first = nullptr;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    // Prompt, entry and calendar button of both date rows, six widgets in all, which
    // enablePeriod() switches together.
    QList<QWidget *> m_periodWidgets;
};

// The request of the dialog's values as they stand.
NumberRequest currentRequest(int office)
{
    // The values are given by position, so their order must follow the members of NumberRequest:
    // the two dates, or the two flags, could be swapped without a compile error.
    const RegistrationOptions &o = registrationOptions();
    const ui::Period p = ui::AppState::instance().period();
    return {ui::AppState::instance().organisationNumber(), p.from, p.to, o.withoutLinear, o.firstCalversOnly, office};
}

// ---- the request lists ----

class NumberRequestList : public ui::ListWindow
{
public:
    NumberRequestList(const ui::ProcedureCall &call, bool fromRegister) : ListWindow(call), m_register(fromRegister) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = ZAHB::F;
        data::Session *s = session();
        // Taken from the session's Sluzbe record while the list is being declared. The prepare
        // step keeps this number, whatever the record holds by the time it runs.
        const int office = s->record<Sluzbe>().SH_SLUZBE;
        // Named before the declaration refers to ZAHB. The fill functions set the name again, so
        // they can also be called without this list.
        nameRequestTable(*s);
        ui::ListOf<ZAHB> d;
        d.title = u"ZAHTEV ZA IZDAVANJE HB brojeva"_s;
        // Both joins are outer, so an animal whose owner or place is not found stays in the list
        // and in its count, with those columns empty.
        const auto owner = d.join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        // The office table is joined just for the list whose query offers SLU:SH_SLUZBE; the
        // register's query has no field from it.
        if (!m_register)
            d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
        d.order(u"&1) ID4"_s, ZAHB::Key::PO_ID);
        d.column(u"ID 4"_s, F::ID4, u"@s4"_s).editable = false;
        d.column(u"ID"_s, F::ID, u"@s13"_s).editable = false;
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s13"_s).editable = false;
        d.column(u"DATUM"_s, F::DATUM, u"@d6"_s).editable = false;
        d.column(u"RASA"_s, F::RASA, u"@s10"_s).editable = false;
        d.column(u"Rb.smotra"_s, F::RBSMOTRA, u"@n6b"_s).editable = false;
        d.column(u"SIFRA"_s, F::SH_VLASNIKA, u"@s4"_s).group = u"VLASNIK"_s;
        d.column(owner, u"PREZIME I IME"_s, VLASNICI::F::IME, u"@s25"_s).group = u"VLASNIK"_s;
        d.column(place, u"MESTO"_s, MESTA::F::NAZIV, u"@s25"_s);
        d.countRows = true;
        if (m_register) {
            d.editInPlace = true;   // the owner code of the work-table row alone
            // The prefixes choose the table: ZHB is the work table, VLA the joined owner. A field
            // added here needs its table among the joins above.
            d.query(u"BrowseHBizGrla"_s, {{u"RASA"_s, u"ZHB:RASA"_s, u"@s20"_s},
                                         {u"SIFRA VLASNIKA"_s, u"ZHB:SH_VLASNIKA"_s, u"@s4"_s},
                                         {u"RB. SMOTRA"_s, u"ZHB:RBSMOTRA"_s, u"@n6"_s},
                                         {u"SIFRA MESTA"_s, u"VLA:SH_MESTA"_s, u"@s5"_s},
                                         {u"VLASNIK"_s, u"VLA:IME"_s, u"@s25"_s},
                                         {u"ID4"_s, u"ZHB:ID4"_s, u"@s4"_s},
                                         {u"TETOVIR"_s, u"ZHB:TETOVIR"_s, u"@s13"_s},
                                         {u"SIFRA ASISTENTA"_s, u"VLA:SHASIST"_s, u"@n03"_s}});
        } else {
            d.query(u"ZahtevZaHBizPrvo"_s, {{u"SIFRA SLUZBE"_s, u"SLU:SH_SLUZBE"_s, u"@n02"_s},
                                           {u"RASA"_s, u"ZHB:RASA"_s, u"@s20"_s},
                                           {u"SIFRA VLASNIKA"_s, u"ZHB:SH_VLASNIKA"_s, u"@s4"_s}});
        }
        // Read once and copied into the print actions, so an open list keeps the value it started
        // with.
        const qint32 showDate = codeListValues().showDate;
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [showDate](ui::ListWindow &w, const data::FilterExpression &q) {
                      printRequestLetter(*w.session(), false, showDate, q, w.window());
                  }});
        // The letter by owner and the certificates are offered in the register's list alone.
        if (m_register) {
            d.action({.name = u"printByOwner"_s, .text = u"ISPIS PO &VLASNICIMA"_s,
                      .run = [showDate](ui::ListWindow &w, const data::FilterExpression &q) {
                          printRequestLetter(*w.session(), true, showDate, q, w.window());
                      }});
            d.action({.name = u"certificates"_s, .text = u"MATIČNI LISTOVI"_s, .procedure = u"IspisMLHB_pdf"_s});
        }
        const bool fromRegister = m_register;
        // Runs before the list opens. The options are collected here and not at declaration, so
        // the request holds the dialog's values as they stand at this moment.
        d.prepare(u"SetHBbroja"_s, [this, s, office, fromRegister] {
            const NumberRequest request = currentRequest(office);
            const StepResult r = fromRegister ? fillFromRegister(*s, request) : fillFromFirstCalvers(*s, request);
            // The message is built from the code, the tag of the failed step and the text: code 5
            // in the step tagged "#C " begins with "5#C ". The tag tells which step stopped.
            if (!r.ok())
                ui::MessageBox::show(QString::number(r.result.code()) + r.tag + r.result.text(), QString(),
                                     ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            return true;   // the list opens over whatever the table holds
        }, {&ZAHB::def()});
        declaration = d;
    }

    int startup() override
    {
        // A level other than 0 from the base class ends the startup here, before its buttons,
        // bottom area or list are touched.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        // Rows come into the table through the fill, so neither list offers to add or change one
        // by a form. button() can give null, hence the test.
        for (const char *name : {"insert", "change"}) {
            if (QPushButton *b = button(QString::fromLatin1(name)))
                b->hide();
        }
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        // Shows a number at once, without waiting for the first totalsChanged signal.
        showCount();
        return 0;
    }

private:
    // A negative total is shown as 0: with -1 rows reported, the label reads "Ukupno grla: 0".
    void showCount() { m_count->setText(u"Ukupno grla: %1"_s.arg(qMax<qint64>(0, list()->totalRows()))); }

    // True for BrowseHBizGrla, false for ZahtevZaHBizPrvo. It decides the office join, the query,
    // the actions and the fill.
    bool m_register;
    QLabel *m_count = nullptr;
};

// ---- SpisakPrvotelki ----

struct FirstCalverTables
{
    using Calving = Promene;
    using Animal = GRLA;
    using Owner = VLASNICI;
    using Assistant = Asist;
    using Place = MESTA;
    using District = Trezor;
    using Office = Sluzbe;
};

// Prints the first-calver list or the extract over the list's whole filter.
void printFirstCalverList(data::Session &s, bool extract, const QString &filter, QWidget *parent);

} // namespace

void declareFirstCalverList(ui::ListDeclaration &declaration)
{
    // The shared template declares the list itself from FirstCalverTables; the profile adds the
    // query fields and the way to print.
    common::requests::FirstCalverListProfile profile;
    profile.query = {{u"VLASNIK"_s, u"VLA:IME"_s, u"@s25"_s}, {u"RASA"_s, u"GRL:RASA"_s, u"@s25"_s},
                     {u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s}, {u"DATUM TELENJA"_s, u"PRO:DATUM_T"_s, u"@d6"_s},
                     {u"OTAC TELETA"_s, u"PRO:BIK_OS"_s, u"@s20"_s}, {u"GODINA REGISTRA"_s, u"PRO:GODREG"_s, u"@n4"_s},
                     {u"BROJ REGISTRA"_s, u"PRO:REGBR"_s, u"@n6"_s}, {u"ŠIFRA SLUŽBE"_s, u"SLU:SH_SLUZBE"_s, u"@n02"_s},
                     {u"SIFRA TREZORA"_s, u"TRE:SHTREZORA"_s, u"@n03"_s}, {u"NAZIV TREZORA"_s, u"TRE:NAZIV"_s, u"@s30"_s},
                     {u"ŠIFRA ASISTENTA"_s, u"ASI:SHASIST"_s, u"@n03"_s}, {u"IME ASISTENTA"_s, u"ASI:NAZIV"_s, u"@s30"_s},
                     {u"RB na smotri"_s, u"GRL:RBNASMOTRI"_s, u"@n6"_s}, {u"ID MAJKE"_s, u"GRL:IDM"_s, u"@s13"_s},
                     {u"TETOVIR MAJKE"_s, u"GRL:TM"_s, u"@s13"_s}, {u"KLASA"_s, u"GRL:KLASA"_s, u"@s5"_s},
                     {u"ID2 MAJKE"_s, u"GRL:IDM2"_s, u"@s13"_s}, {u"HB"_s, u"GRL:HB"_s, u"@s10"_s},
                     {u"RB"_s, u"GRL:RB"_s, u"@s10"_s}, {u"OTAC PRVOTELKE"_s, u"GRL:OTAC"_s, u"@s15"_s},
                     {u"DATUM LO"_s, u"GRL:DATUMLO"_s, u"@d6"_s}, {u"IZBACI SA SPISKA"_s, u"GRL:FLAG2"_s, u"@n1"_s},
                     {u"ŠIFRA VLASNIKA"_s, u"GRL:SH_VLASNIKA"_s, u"@s4"_s}, {u"POL"_s, u"PRO:POL"_s, u"@s1"_s},
                     {u"STATUS TELETA"_s, u"PRO:STATUS_T"_s, u"@s1"_s}};
    // The filter arrives as text and goes on as the print's pending filter, so the paper follows
    // the selection made in the list.
    profile.print = [](ui::ListWindow &w, bool extract, const QString &filter) {
        printFirstCalverList(*w.session(), extract, filter, w.window());
    };
    common::requests::declareFirstCalverList<FirstCalverTables>(declaration, profile);
}

// ---- the first-calver prints ----

std::unique_ptr<report::ViewReport> firstCalverPrint(data::Session &s, bool extract)
{
    using report::Item;
    ui::AppState &state = ui::AppState::instance();
    // A copy: the heading, the dates and the certification all come from the period as it stood
    // when the print was built.
    const ui::Period p = state.period();
    const QString firm = state.setting(u"NAZIVFIRME"_s);
    const QString period = shown(u"@d6"_s, p.from) + u" do "_s + shown(u"@d6"_s, p.to);
    // Ten columns shared by both prints; the last number is the horizontal position, and either
    // variant goes on at 204. GREGISTAR here, and PREGISTAR and PROIZV in the extract, are filled
    // for each record by the handler at the end.
    QList<report::Column> columns{{u"RB"_s, u"RBR"_s, u"@n4"_s, 0},
                                  {u"ID"_s, u"IDG"_s, u"@s13"_s, 8},
                                  {u"HB broj"_s, u"GRL:HB"_s, u"@s10"_s, 32},
                                  {u"Rasa"_s, u"GRL:RASA"_s, u"@s5"_s, 50},
                                  {u"Registarski broj"_s, u"GREGISTAR"_s, u"@s15"_s, 60},
                                  {u"Tetovir broj"_s, u"GRL:TETOVIR_GR"_s, u"@s13"_s, 88},
                                  {u"Datum\nrođenja"_s, u"GRL:DATUM"_s, u"@d6"_s, 112},
                                  {u"ID majke"_s, u"IDMAJKE"_s, u"@s13"_s, 128},
                                  {u"Otac"_s, u"GRL:OTAC"_s, u"@s15"_s, 152},
                                  {u"Tetovir majke"_s, u"GRL:TM"_s, u"@s13"_s, 180}};
    QList<Item> header{Item::text(0, 0, firm).bold()};
    if (extract) {
        header << Item::text(0, 4, state.setting(u"Adresa"_s).trimmed() + u", "_s + state.setting(u"Mesto"_s).trimmed()
                                       + u", "_s + state.setting(u"Telefoni"_s).trimmed())
               << Item::text(0, 9, u"Broj delovodnika protokola: ____________"_s)
               << Item::text(60, 9, u"SPISAK PRVOTELKI ZA OSTVARIVANJE REGRESA "_s + period)
               << report::titleText(60, 14, u"I Z V O D  I Z  R E G I S T R A  T E LJ E NJ A"_s)
               << Item::text(0, 19, u"PROIZVOĐAČ:"_s) << Item::field(25, 19, u"PROIZV"_s, u"@s40"_s)
               << Item::text(200, 19, u"datum: "_s + shown(u"@d6"_s, p.reportDate ? p.reportDate : state.today()));
        columns << report::Column{u"Datum\nteljenja"_s, u"DATUM_T"_s, u"@d6"_s, 204}
                << report::Column{u"Otac"_s, u"BIK_OS"_s, u"@s10"_s, 220}
                << report::Column{u"Registarski broj"_s, u"PREGISTAR"_s, u"@s15"_s, 238}
                << report::Column{u"Tetovir\nbr."_s, u"TBRT"_s, u"@s5"_s, 262}
                << report::Column{u"ID teleta"_s, u"ID_TELETA"_s, u"@s13"_s, 272}
                << report::Column{u"POL"_s, u"POL"_s, u"@s1"_s, 296}
                << report::Column{u"Masa"_s, u"TTT"_s, u"@n3"_s, 302};
    } else {
        header << report::titleText(60, 5, u"SPISAK PRVOTELKI "_s + period)
               << Item::text(200, 5, u"datum: "_s + shown(u"@d6"_s, p.reportDate ? p.reportDate : state.today()));
        columns << report::Column{u"Datum\nteljenja"_s, u"DATUM_T"_s, u"@d6"_s, 204}
                << report::Column{u"VLASNIK"_s, u"VLA:IME"_s, u"@s25"_s, 220}
                << report::Column{u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s, 270};
    }
    // Column titles start at 25, so the header texts have to stay above that; the lowest one, in
    // the extract, stands at 19. The remaining 9 of the height hold titles of two lines, such as
    // "Datum\nrođenja".
    const report::ColumnReport cr{.name = extract ? u"IspisPrvotelki"_s : u"IspisSpiskaPrvotel"_s,
                                  .orientation = QPageLayout::Landscape,
                                  .headerHeight = 34,
                                  .header = header,
                                  .titleY = 25,
                                  .columns = columns};
    report::ReportDefinition def = cr.definition();
    if (extract) {
        // The extract is grouped by owner, and the group's footer puts a certification under each
        // producer's animals. The plain list has neither.
        def.addGroup({.name = u"producer"_s, .fields = {u"SH_VLASNIKA"_s}});
        report::Band &certify = def.addBand(report::Band::groupFooter(u"producer"_s, 60));
        const QString mainOrganisation = state.setting(u"NazivGOO"_s);
        // The texts from 16 to 36 are one running sentence with the office's name and place set
        // into it as fields at 21 and 31, so a change of wording or order has to be read across
        // all of them.
        certify.add(Item::text(0, 3, u"Poljoprivredna stručna služba potvrđuje podatke"_s))
            .add(Item::text(0, 7, mainOrganisation))
            .add(Item::text(0, 11, u"područna stručna služba"_s))
            .add(Item::text(0, 16, u"Potvrđuje da je "_s + firm.trimmed() + u" iz "_s + state.setting(u"IzMesta"_s).trimmed()
                                       + u" registrovan kao proizvođač kvalitetne"_s))
            .add(Item::field(0, 21, u"SLU:NAZIV1"_s, u"@s30"_s))
            .add(Item::text(0, 26, u"priplodne stoke, da navedena grla imaju poznato poreklo i da ispunjavaju uslov za"_s))
            .add(Item::field(0, 31, u"SLU:MESTO"_s, u"@s20"_s))
            .add(Item::text(0, 36, u"upis u Glavnu matičnu knjigu, što je u skladu sa Sl. glasnikom R. Srbije, br. 2/96"_s))
            .add(Item::text(0, 46, u"M.P."_s)).add(Item::text(100, 46, u"M.P."_s)).add(Item::text(200, 46, u"M.P."_s))
            .add(Item::text(0, 52, state.setting(u"MestoGOO"_s).trimmed() + u", "_s
                                       + shown(u"@d6."_s, p.reportDate ? p.reportDate : state.today())));
    }
    // The handler holds `extract` by value, because it is called while the report runs, after this
    // function has returned.
    return common::requests::firstCalverReport<FirstCalverTables>(
        s, std::move(def), false, [extract](report::ReportEngine &e, const report::Row &row) {
            // Joins book, year and number, leaving out a year or number of 0. Book "A", year 1998
            // and number 25 give "A 1998 25"; year 987 is padded to "0987"; with both at 0 just
            // the book and two blanks remain. The prefix "GRL:" reads the animal's own entry, an
            // empty one that of the calving.
            auto registar = [&](const QString &prefix) {
                const int year = row.value(prefix + u"GODREG"_s).toInt();
                const int number = row.value(prefix + u"REGBR"_s).toInt();
                return row.value(prefix + u"KNJIGA"_s).toString().trimmed() + u" "_s
                       + (year ? u"%1"_s.arg(year, 4, 10, QLatin1Char('0')) : QString()) + u" "_s
                       + (number ? QString::number(number) : QString());
            };
            e.setValue(u"GREGISTAR"_s, registar(u"GRL:"_s));
            if (extract) {
                e.setValue(u"PREGISTAR"_s, registar(QString()));
                // Cut to 40 characters, the width of the PROIZV field in the header.
                e.setValue(u"PROIZV"_s, (row.value(u"VLA:IME"_s).toString().trimmed() + u",  "_s
                                         + row.value(u"MES:NAZIV"_s).toString().trimmed()).left(40));
            }
        });
}

namespace {

void printFirstCalverList(data::Session &s, bool extract, const QString &filter, QWidget *parent)
{
    auto print = firstCalverPrint(s, extract);
    // The filter has to be in the request before the run. The registered reports pass an empty
    // text and so add no selection of their own.
    print->request().pendingFilter = filter;
    reportui::runReport(print->controller(), print->request(), parent);
}

} // namespace

void nameRequestTable(data::Session &session)
{
    // The name holds for this session alone, so the table is filled, listed and printed on one and
    // the same session. Repeated calls set the same name again, which lets each user call it
    // first.
    session.setName(krave::names::ZahbName, u"#tmp_hbroo"_s);
}

StepResult fillFromFirstCalvers(data::Session &session, const NumberRequest &request)
{
    nameRequestTable(session);
    // Just the organisation, the dates and the linear rule are passed on; the request's office and
    // first-calver flag play no part in this fill.
    StepResult r = common::requests::fillNumberRequest(
        session, {.organisation = request.organisation, .from = request.from, .to = request.to,
                  .linearRequired = !request.withoutLinear, .tag = request.withoutLinear ? u"#A "_s : u"#B "_s});
    // A failed fill returns with its own tag, #A or #B, and the breed is not touched.
    if (!r.ok())
        return r;
    const int filled = r.rows;
    r.tag = u"#C "_s;
    // Rows marked RHF are requested as HF. If this update fails, the filled rows are still in the
    // table and the result carries the tag #C.
    r.result = data::Statement(session, u"UPDATE {#ZAHB} SET RASA = 'HF' WHERE RASA = 'RHF'"_s).exec();
    // The count returned is that of the animals filled, not of the rows whose breed was changed.
    r.rows = filled;
    return r;
}

StepResult fillFromRegister(data::Session &session, const NumberRequest &request)
{
    nameRequestTable(session);
    // Four cases, four tags: without the linear rule #A is first calvers only and #A1 all animals;
    // with the rule #B is all animals and #B1 first calvers only. The 1 therefore does not mean
    // the same in both pairs.
    const QString tag = request.withoutLinear ? (request.firstCalversOnly ? u"#A "_s : u"#A1 "_s)
                                              : (request.firstCalversOnly ? u"#B1 "_s : u"#B "_s);
    // Unlike the other fill, this one also passes the office and the first-calver flag, and it
    // leaves the breed as the fill wrote it.
    return common::requests::fillNumberRequest(
        session, {.organisation = request.organisation, .from = request.from, .to = request.to, .fromRegister = true,
                  .office = request.office, .firstCalversOnly = request.firstCalversOnly,
                  .linearRequired = !request.withoutLinear, .tag = tag});
}

void registerFirstCalvers(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    // This list alone runs on a session of its own; the other procedures here work on the
    // caller's, where the Sluzbe record and the name of the work table are found.
    registry.add(u"SpisakPrvotelki"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return (new common::requests::FirstCalverListWindow(call, &declareFirstCalverList, u"@d6"_s))->execute();
                 });
    registry.add(u"SetHBbroja"_s, ProcedureKind::Form, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new RequestOptionsDialog(call))->execute(); });
    registry.add(u"ZahtevZaHBizPrvo"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new NumberRequestList(call, false))->execute(); });
    registry.add(u"BrowseHBizGrla"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new NumberRequestList(call, true))->execute(); });
    // The flag picks both the name and the layout, and the handler keeps its own copy of it after
    // the loop. Completed is returned in any case, since printFirstCalverList() reports no
    // outcome.
    for (const bool extract : {false, true}) {
        registry.add(extract ? u"IspisPrvotelki"_s : u"IspisSpiskaPrvotel"_s, ProcedureKind::Report,
                     SessionUse::CallersSession, [extract](const ui::ProcedureCall &call) {
                         printFirstCalverList(*call.session, extract, QString(), call.caller);
                         return ui::ResponseCode::Completed;
                     });
    }
    for (const bool byOwner : {false, true}) {
        registry.add(byOwner ? u"IspisHBZahtevaVL"_s : u"IspisHBZahteva"_s, ProcedureKind::Report,
                     SessionUse::CallersSession, [byOwner](const ui::ProcedureCall &call) {
                         // The code-list value is read when the report is run, not when it is
                         // registered, and the empty expression puts no condition on the letter.
                         printRequestLetter(*call.session, byOwner, codeListValues().showDate, data::FilterExpression(),
                                            call.caller);
                         return ui::ResponseCode::Completed;
                     });
    }
}

} // namespace krave::herdbook
