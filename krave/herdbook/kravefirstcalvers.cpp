/*
 * Fills number requests for cows and prints first-calver lists, using shared cattle code to which
 * this unit supplies tables, pictures and texts. A request takes the registration options and the
 * application's period, one of two fill functions turns it into rows of a temporary table, and a
 * list window shows and prints them. The first-calver print is built for each run as a plain list
 * or as an extract per producer, and a callback computes the fields that need composing for each
 * row. The procedures are registered by name at the end, where the option dialog gets pointers to
 * the same options object that the requests read.
 */
#include "kravefirstcalvers.h"

#include "registrationoptions.h"
#include "kraverequestprints.h"

#include "families/cattle/requests/requestfills.h"
#include "families/cattle/requests/firstcalverquery.h"
#include "families/cattle/requests/firstcalvers.h"
#include "families/cattle/requests/numberrequests.h"
#include "krave/codelists/kravecodelistvalues.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAHB.h"
#include "platform/core/clippedtext.h"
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
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave::herdbook {

namespace {

using common::requests::StepResult;

// Formats a value for texts that are fixed while a report is being built, such as the period in a
// heading; values that change by row go through the picture of their column or field.
QString shown(const QString &picture, const QVariant &v)
{
    return core::Picture::cached(picture).format(v);
}

// ---- ZahtevZaHBizPrvo, BrowseHBizGrla ----

// The request of the dialog's values as they stand.
NumberRequest currentRequest(int office)
{
    // The dialog of SetHBbroja writes into this same object, so a request reflects the choices as
    // they are at the moment of the fill. The initialiser below is positional and has two flags
    // side by side: swapping withoutLinear and firstCalversOnly would still compile but select
    // other cows.
    const RegistrationOptions &o = registrationOptions();
    const ui::Period p = ui::AppState::instance().period();
    return {ui::AppState::instance().organisationNumber(), p.from, p.to, o.withoutLinear, o.firstCalversOnly, office};
}

cattle::requests::NumberRequestListProfile requestListProfile()
{
    cattle::requests::NumberRequestListProfile p;
    p.datePicture = u"@d5"_s;   // dd/mm/yy
    p.nameTable = &nameRequestTable;
    p.fillProgress = true;
    // The request is built inside the callback, not when the profile is made, so a fill that runs
    // later still picks up the current period and options. The list passes in its source and
    // office.
    p.fill = [](data::Session &s, bool fromRegister, int office) {
        const NumberRequest request = currentRequest(office);
        return fromRegister ? fillFromRegister(s, request) : fillFromFirstCalvers(s, request);
    };
    // The three parts are joined without separators, because a tag starts with # and ends with a
    // blank: code 5 at tag "#B " reads "5#B " followed by the error text.
    p.failure = [](const StepResult &r) { return QString::number(r.result.code()) + r.tag + r.result.text(); };
    return p;
}

// One window class serves both request lists; the flag given to the constructor selects the fill
// and later decides which print actions are offered.
class NumberRequestList : public cattle::requests::NumberRequestList<ZAHB, VLASNICI, MESTA, Sluzbe>
{
public:
    NumberRequestList(const ui::ProcedureCall &call, bool fromRegister)
        : cattle::requests::NumberRequestList<ZAHB, VLASNICI, MESTA, Sluzbe>(call, fromRegister, requestListProfile())
    {
    }

protected:
    // Adds the print actions to the shared list. Each action receives the list's current filter
    // and hands it on, so that the paper matches the rows on screen.
    void complete(ui::ListOf<ZAHB> &d) override
    {
        // Read once and captured by value, since the actions run after this function has returned.
        const qint32 showDate = codeListValues().showDate;
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [showDate](ui::ListWindow &w, const data::FilterExpression &q) {
                      printRequestLetter(*w.session(), false, showDate, q, w.window());
                  }});
        // Printing by owner and the certificates are offered just for the list filled from the
        // register; the first-calver list has the plain letter alone.
        if (fromRegister()) {
            d.action({.name = u"printByOwner"_s, .text = u"ISPIS PO &VLASNICIMA"_s,
                      .run = [showDate](ui::ListWindow &w, const data::FilterExpression &q) {
                          printRequestLetter(*w.session(), true, showDate, q, w.window());
                      }});
            // The certificates cover the rows the list shows: the run evaluates
            // the query on each work-table row.
            d.action({.name = u"certificates"_s, .text = u"MATIČNI LISTOVI"_s,
                      .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                          w.callProcedure(u"IspisMLHB_pdf"_s, {.query = q.text()});
                      }});
        }
    }
};

// ---- SpisakPrvotelki ----

using FirstCalverTables = cattle::FirstCalverTables<Promene, GRLA, VLASNICI, Asist, MESTA, Trezor, Sluzbe>;

} // namespace

// Passed as a callback to the first-calver window, which is registered below. It supplies the
// display pictures and the print, while the template argument tells the shared declaration which
// Krave tables to work on.
void declareFirstCalverList(ui::ListDeclaration &declaration)
{
    cattle::FirstCalverListProfile profile;
    // These pictures belong to the query and are separate from the list's own: days are entered
    // here with @d6, whereas the birth and calving columns are set to @d5 below. Changing one does
    // not change the other.
    profile.query = cattle::firstCalverQuery({.calvingDay = u"@d6"_s,
                                                      .calfSire = u"@s20"_s,
                                                      .registerYear = u"@n4"_s,
                                                      .registerNumber = u"@n6"_s,
                                                      .dam = u"@s13"_s,
                                                      .grade = u"@s5"_s,
                                                      .linearDay = u"@d6"_s,
                                                      .offList = u"@n1"_s,
                                                      .anyLetterCase = true});
    profile.report = &firstCalverPrint;
    profile.birthPicture = profile.calvingPicture = u"@d5"_s;   // dd/mm/yy
    cattle::declareFirstCalverList<FirstCalverTables>(declaration, profile);
}

// ---- the first-calver prints ----

std::unique_ptr<report::ViewReport> firstCalverPrint(data::Session &s, bool extract)
{
    using report::Item;
    // Settings, period and dates are read while the definition is being built and become fixed
    // text, so they stay the same through the whole run, whichever row is printed.
    ui::AppState &state = ui::AppState::instance();
    const ui::Period p = state.period();
    const QString firm = state.setting(u"NAZIVFIRME"_s);
    // For example, the year 2024 reads "01/01/24 do 31/12/24".
    const QString period = shown(u"@d5"_s, p.from) + u" do "_s + shown(u"@d5"_s, p.to);
    // Seven points, so that the calf's columns of the extract stay on the sheet beside the cow's.
    QList<report::Column> columns{{u"RB"_s, u"RBR"_s, u"@n4"_s, 0},
                                  {u"ID"_s, u"IDG"_s, u"@s13"_s, 6},
                                  {u"HB broj"_s, u"GRL:HB"_s, u"@s10"_s, 25},
                                  {u"Rasa"_s, u"GRL:RASA"_s, u"@s5"_s, 40},
                                  {u"Registarski\nbroj"_s, u"GREGISTAR"_s, u"@s15"_s, 48},
                                  {u"Tetovir broj"_s, u"GRL:TETOVIR_GR"_s, u"@s13"_s, 67},
                                  {u"Datum\nrođenja"_s, u"GRL:DATUM"_s, u"@d6"_s, 85},
                                  {u"ID majke"_s, u"IDMAJKE"_s, u"@s13"_s, 99},
                                  {u"Otac"_s, u"GRL:OTAC"_s, u"@s15"_s, 118},
                                  {u"Tetovir majke"_s, u"GRL:TM"_s, u"@s13"_s, 138}};
    QList<Item> header{Item::text(0, 0, firm).bold()};
    // The two forms share the cow's columns and differ in heading and in what follows from
    // position 156 on. Both date the sheet with the period's report date, or with today when that
    // is zero.
    if (extract) {
        header << Item::text(0, 4, core::joinedPresent({state.setting(u"Adresa"_s).trimmed(), state.setting(u"Mesto"_s).trimmed(),
                                                        state.setting(u"Telefoni"_s).trimmed()},
                                                       {u", "_s, u", "_s}))
               << Item::text(0, 9, u"Broj delovodnika protokola: ____________"_s)
               << Item::text(60, 9, u"SPISAK PRVOTELKI ZA OSTVARIVANJE REGRESA "_s + period)
               << report::titleText(60, 14, u"I Z V O D  I Z  R E G I S T R A  T E LJ E NJ A"_s)
               << Item::text(0, 19, u"PROIZVOĐAČ:"_s) << Item::field(25, 19, u"PROIZV"_s, u"@s40"_s)
               << Item::text(200, 19, u"datum: "_s + shown(u"@d6"_s, p.reportDate ? p.reportDate : state.today()));
        // The last number of a column is its horizontal position. The calf's columns continue
        // after the cow's last one at 138, so moving or widening a column means checking the
        // distance to its neighbour: the sex at 234 has 8 units before the weight at 242.
        columns << report::Column{u"Datum\nteljenja"_s, u"DATUM_T"_s, u"@d6"_s, 156}
                << report::Column{u"Otac"_s, u"BIK_OS"_s, u"@s10"_s, 170}
                << report::Column{u"Registarski\nbroj"_s, u"PREGISTAR"_s, u"@s15"_s, 185}
                << report::Column{u"Tetovir\nbr."_s, u"TBRT"_s, u"@s5"_s, 205}
                << report::Column{u"ID teleta"_s, u"ID_TELETA"_s, u"@s13"_s, 214}
                << report::Column{u"POL"_s, u"POL"_s, u"@s1"_s, 234}
                << report::Column{u"Masa"_s, u"TTT"_s, u"@n3"_s, 242};
    } else {
        header << report::titleText(60, 5, u"SPISAK PRVOTELKI "_s + period)
               << Item::text(200, 5, u"datum: "_s + shown(u"@d6"_s, p.reportDate ? p.reportDate : state.today()));
        // The calving date keeps position 156 as in the extract, but here it counts with the cow's
        // data; the owner's group starts at 170, which is why the second group caption moves
        // there.
        columns << report::Column{u"Datum\nteljenja"_s, u"DATUM_T"_s, u"@d6"_s, 156}
                << report::Column{u"VLASNIK"_s, u"VLA:IME"_s, u"@s25"_s, 170}
                << report::Column{u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s, 205};
    }
    // The column titles under their two groups: the cow's, then the calf's
    // (the extract) or the owner's (the list).
    const double titleY = extract ? 30 : 25;
    // The captions stand 5 units above the column titles. In the extract that is 25, clear of the
    // producer line at 19; in the list it is 20, below the heading at 5.
    header << Item::text(0, titleY - 5, u"PODACI O PRVOTELKI"_s).bold()
           << (extract ? Item::text(156, titleY - 5, u"PODACI O TELETU"_s) : Item::text(170, titleY - 5, u"PODACI O VLASNIKU"_s))
                  .bold();
    // This has to come after the branch has appended its columns and before the list is copied
    // into the column report, or some columns would keep the default size.
    for (report::Column &c : columns)
        c.font.points = 7;
    report::FontSpec titles;
    titles.points = 7;
    // The header is 9 units deeper than the title line, 39 for the extract and 34 for the list,
    // which leaves room for the titles that break into two lines. The report names equal the
    // procedure names registered below.
    const report::ColumnReport cr{.name = extract ? u"IspisPrvotelki"_s : u"IspisSpiskaPrvotel"_s,
                                  .orientation = QPageLayout::Landscape,
                                  .headerHeight = titleY + 9,
                                  .header = header,
                                  .titleY = titleY,
                                  .titleFont = titles,
                                  .columns = columns};
    report::ReportDefinition def = cr.definition();
    // The group is keyed on SH_VLASNIKA and not on the printed producer text, so two owners with
    // the same name and place still get separate extracts.
    if (extract) {
        // Each producer's extract on pages of its own: the page header names the producer.
        def.addGroup({.name = u"producer"_s, .fields = {u"SH_VLASNIKA"_s}, .pageBreakAfter = true});
        // A reference into the definition, so the band must be filled before the definition is
        // moved away below. Its height of 65 has to cover the lowest item, the place and date at
        // 57.
        report::Band &certify = def.addBand(report::Band::groupFooter(u"producer"_s, 65));
        const QString mainOrganisation = state.setting(u"NazivGOO"_s);
        certify.add(Item::text(0, 3, u"Poljoprivredna stručna služba potvrđuje podatke"_s))
            .add(Item::text(0, 7, mainOrganisation))
            .add(Item::text(0, 11, u"područna stručna služba"_s))
            .add(Item::text(0, 16, u"Potvrđuje da je "_s + firm.trimmed() + u" iz "_s + state.setting(u"IzMesta"_s).trimmed()
                                       + u" registrovan kao proizvođač kvalitetne"_s))
            .add(Item::text(0, 21, firm.trimmed()))
            .add(Item::field(0, 26, u"SLU:NAZIV1"_s, u"@s30"_s))
            .add(Item::text(0, 31, u"priplodne stoke, da navedena grla imaju poznato poreklo i da ispunjavaju uslov za"_s))
            .add(Item::field(0, 36, u"SLU:MESTO"_s, u"@s20"_s))
            .add(Item::text(0, 41, u"upis u Glavnu matičnu knjigu, što je u skladu sa Sl. glasnikom R. Srbije, br. 2/96"_s))
            .add(Item::text(0, 51, u"M.P."_s)).add(Item::text(100, 51, u"M.P."_s)).add(Item::text(200, 51, u"M.P."_s))
            .add(Item::text(0, 57, state.setting(u"MestoGOO"_s).trimmed() + u", "_s
                                       + shown(u"@d6."_s, p.reportDate ? p.reportDate : state.today())));
    }
    // The definition is given up here and must not be used afterwards. The row callback runs once
    // the report is being printed, after this function has returned, so it keeps its own copy of
    // the extract flag.
    return cattle::firstCalverReport<FirstCalverTables>(
        s, std::move(def), false, [extract](report::ReportEngine &e, const report::Row &row) {
            // Joins book, year and number into one register mark; the prefix selects the cow's
            // fields (GRL:) or the unprefixed ones used for the calf. Book "A", year 98 and number
            // 1234 give "A 0098 1234". A zero year or number is left out but its blank stays, so
            // without a year the result is "A  1234" with two blanks.
            auto registar = [&](const QString &prefix) {
                const int year = row.value(prefix + u"GODREG"_s).toInt();
                const int number = row.value(prefix + u"REGBR"_s).toInt();
                return row.value(prefix + u"KNJIGA"_s).toString().trimmed() + u" "_s
                       + (year ? u"%1"_s.arg(year, 4, 10, QLatin1Char('0')) : QString()) + u" "_s
                       + (number ? QString::number(number) : QString());
            };
            // Set for both forms, since both have the cow's register column; the two values below
            // have a place in the extract alone.
            e.setValue(u"GREGISTAR"_s, registar(u"GRL:"_s));
            if (extract) {
                e.setValue(u"PREGISTAR"_s, registar(QString()));
                // Cut to 40 characters to agree with the @s40 field in the header. A name of 30
                // characters plus the three of the separator leaves 7 for the place.
                e.setValue(u"PROIZV"_s, (row.value(u"VLA:IME"_s).toString().trimmed() + u",  "_s
                                         + row.value(u"MES:NAZIV"_s).toString().trimmed()).left(40));
            }
        });
}


// Points the ZAHB table at a temporary table. A name starting with # is local to its database
// connection, so filling, browsing and printing a request must share one session; this is why the
// request procedures run on the caller's. Both fills call this before they write.
void nameRequestTable(data::Session &session)
{
    session.setName(krave::names::ZahbName, u"#tmp_hbroo"_s);
}

// Fills the request from the first calvers in two steps, the rows and then a change of breed code.
// The tag in the result tells which step it comes from: #A or #B for the fill, #C for the update.
// The request's office and firstCalversOnly play no part on this path.
StepResult fillFromFirstCalvers(data::Session &session, const NumberRequest &request)
{
    nameRequestTable(session);
    StepResult r = cattle::requests::fillNumberRequest(
        session, {.organisation = request.organisation, .from = request.from, .to = request.to,
                  .linearRequired = !request.withoutLinear, .tag = request.withoutLinear ? u"#A "_s : u"#B "_s,
                  .source = &cattle::numberRequestSource()});
    // Leaving here keeps the fill's own tag and error for the message and skips the update on a
    // table that may be incomplete.
    if (!r.ok())
        return r;
    // The caller is told how many rows were filled, not how many the update changed: with 40 rows
    // of which 12 are RHF, the result says 40.
    const int filled = r.rows;
    r.tag = u"#C "_s;
    // RHF becomes HF in the request table alone; the source rows are not touched. The fill from
    // the register has no such step, so its rows keep the code they came with.
    r.result = data::Statement(session, u"UPDATE {#ZAHB} SET RASA = 'HF' WHERE RASA = 'RHF'"_s).exec();
    r.rows = filled;
    return r;
}

// Fills the same table from the register in a single step. Unlike the other fill it also passes on
// the office and the choice between first calvers and all cows.
StepResult fillFromRegister(data::Session &session, const NumberRequest &request)
{
    nameRequestTable(session);
    // Each pair of options has its own tag, so an error message shows which variant ran: linear
    // scoring required with first calvers only gives "#B1 ". The closing blank separates the tag
    // from the error text in the list's message.
    const QString tag = request.withoutLinear ? (request.firstCalversOnly ? u"#A "_s : u"#A1 "_s)
                                              : (request.firstCalversOnly ? u"#B1 "_s : u"#B "_s);
    return cattle::requests::fillNumberRequest(
        session, {.organisation = request.organisation, .from = request.from, .to = request.to, .fromRegister = true,
                  .office = request.office, .firstCalversOnly = request.firstCalversOnly,
                  .linearRequired = !request.withoutLinear, .tag = tag, .source = &cattle::numberRequestSource()});
}

// The names are what callers use to start these procedures, so renaming one breaks calls made by
// string elsewhere.
void registerFirstCalvers(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    // The list of first calvers works on a session of its own; the other procedures here take the
    // caller's, which those reading the temporary request table depend on.
    registry.add(u"SpisakPrvotelki"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return (new cattle::FirstCalverListWindow(call, &declareFirstCalverList, u"@d6"_s))->execute();
                 });
    // The dialog gets the addresses of the shared options, so what the user sets there is what the
    // next fill reads, with no result to pass back.
    registry.add(u"SetHBbroja"_s, ProcedureKind::Form, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     RegistrationOptions &o = registrationOptions();
                     return cattle::requests::runNumberRequestDialog(call, {&o.withoutLinear, &o.firstCalversOnly});
                 });
    // The same window under two names: false fills it from the first calvers, true from the
    // register.
    registry.add(u"ZahtevZaHBizPrvo"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new NumberRequestList(call, false))->execute(); });
    registry.add(u"BrowseHBizGrla"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new NumberRequestList(call, true))->execute(); });
    // One pass registers the list and the other the extract. The flag is captured by value because
    // the handler is called long after the loop has ended.
    for (const bool extract : {false, true}) {
        registry.add(extract ? u"IspisPrvotelki"_s : u"IspisSpiskaPrvotel"_s, ProcedureKind::Report,
                     SessionUse::CallersSession, [extract](const ui::ProcedureCall &call) {
                         cattle::printFirstCalvers(firstCalverPrint(*call.session, extract), QString(), call.caller);
                         return ui::ResponseCode::Completed;
                     });
    }
    // Started by name, these letters receive an empty filter, whereas the list's actions pass the
    // filter on screen. The date option is also read at each call here, not kept from when a
    // window was opened.
    for (const bool byOwner : {false, true}) {
        registry.add(byOwner ? u"IspisHBZahtevaVL"_s : u"IspisHBZahteva"_s, ProcedureKind::Report,
                     SessionUse::CallersSession, [byOwner](const ui::ProcedureCall &call) {
                         printRequestLetter(*call.session, byOwner, codeListValues().showDate, data::FilterExpression(),
                                            call.caller);
                         return ui::ResponseCode::Completed;
                     });
    }
}

} // namespace krave::herdbook
