/*
 * Builds the definitions and the database views of the printed documents and registers the
 * procedures that run them. A builder reads the current head record from the session, lays out the
 * bands, joins the further tables to its main one and limits the rows to the head's BROJ. A
 * procedure takes the caller's session, builds the report, adds the caller's query and, where the
 * traits ask for it, a PDF writer, and hands everything to runReport. What differs between
 * programs is settled at compile time by the members T has.
 */
#pragma once
// The printed flock request: the letter to the main organisation with the
// request's animals grouped by breed, regional office and owner, each group
// closed with the confirmations of the organisation and of the regional
// office. IspisZahtevaHB prints a whole request, IspisZahtevaHBV one owner's
// animals in identifier order. IspisSpecifikacijeHB is the summary of the
// request's owners with their numbers of animals.
//
// The program's traits class T names its records and words:
//   using ZAHTEVHB, ZAHTEVHBV, ZAHTEVHBS, VLASNICI, MESTA, Sluzbe = <its records>;
//   static QString requestTitle(bool oneOwner);   // the letter's title before the breed
//   static QString summaryTitle();                // the owners' summary's title
//   static constexpr bool ownerLetterScanCopy;    // optional: one owner's letter as 200-dpi page images
//   static std::span<const LetterColumn> requestColumns(bool oneOwner);   // optional: the letter's columns
//   static constexpr bool summaryCountSecond;     // optional: the summary's count after the holding number

#include "flockparts.h"

#include "common/frame/copiesdialog.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <memory>

namespace flock::requests {


using namespace Qt::StringLiterals;

// Holds no state: all members are static and work on the session and the report they are given or
// create. An optional member of T is looked for with a requires expression, so a misspelt name is
// no compile error but quietly gives the default.
template<class T>
struct FlockPrints
{
    using ZAHTEVHB = typename T::ZAHTEVHB;
    using ZAHTEVHBV = typename T::ZAHTEVHBV;
    using ZAHTEVHBS = typename T::ZAHTEVHBS;
    using VLASNICI = typename T::VLASNICI;
    using MESTA = typename T::MESTA;
    using Sluzbe = typename T::Sluzbe;
    using Item = report::Item;
    using C = data::Condition;

    // Used when T has no requestColumns. The left edges must rise, as addLetterColumns takes the
    // next column's edge for the right rule of this one: the first runs from 0 to 17, the last
    // from 204 to 275. RB and HIDTEXT are not fields of a table; requestLetter sets them for each
    // record.
    static constexpr LetterColumn kColumns[] = {
        {"Редни", "број", "RB", "@N7", 0},
        {"ТЕТОВИР", nullptr, "ZHBS:TETOVIR", "@s12", 17},
        {"ИД број", nullptr, "ZHBS:ID", "@s20", 37},
        {"Датум рођ.", nullptr, "ZHBS:DATUMR", "@d5", 59},
        {"Ред.бр. у", "регистру", "ZHBS:REGISTAR", "@s20", 79},
        {"Отац", "ХБ број", "ZHBS:O_HB", "@s13", 103},
        {nullptr, "ТЕТОВИР", "ZHBS:O_TETOVIR", "@s12", 122},
        {"Мајка", "ХБ број", "ZHBS:M_HB", "@s13", 141},
        {nullptr, "ТЕТОВИР", "ZHBS:M_TETOVIR", "@s12", 160},
        {"Редни број на", "записнику смотре", "ZHBS:RB_SMOTRA", "@n7", 180},
        {"ХИД, адреса, место", nullptr, "HIDTEXT", "@s70", 204},
    };

    static std::unique_ptr<report::ViewReport> requestLetter(data::Session &s, bool oneOwner)
    {
        const ui::AppState &state = ui::AppState::instance();
        // The session must already stand on the request to print: its BROJ selects the rows and
        // its DATUM is printed.
        const ZAHTEVHB head = s.record<ZAHTEVHB>();
        report::ReportDefinition def(oneOwner ? u"IspisZahtevaHBV"_s : u"IspisZahtevaHB"_s);
        def.title = u"Ovce Report"_s;
        def.page.orientation = QPageLayout::Landscape;
        // One group per breed, regional office and owner's name.
        def.addGroup({.name = u"group"_s, .fields = {u"ZHBS:RASA"_s, u"ZHBS:SH_SLUZBE"_s, u"ZHBS:VLASNIK"_s},
                      .pageBreakAfter = true});

        // The height fits the ruled box, which starts at 31 and is 13 high: box and column rules
        // end at 44, where the first detail row begins. Change them together with the numbers
        // given to addLetterColumns.
        report::Band &top = def.addBand(report::Band::pageHeader(44));
        top.add(Item::text(0, 0, core::clipped(state.setting(u"NAZIVFIRME"_s)).left(45)))
            .add(Item::text(0, 4, core::clipped(state.setting(u"ADRESA"_s))))
            .add(Item::text(0, 8, core::clipped(state.setting(u"MESTO"_s))))
            .add(Item::text(253, 0, core::Picture::cached(u"@d5"_s).format(qint64(head.DATUM))))
            .add(Item::line(251, 5, 272, 5))
            .add(Item::text(255, 6, u"датум"_s))
            .add(Item::text(60, 10, T::requestTitle(oneOwner)).bold())
            .add(Item::field(120, 15, u"ZHBS:RASA"_s, u"@s25"_s).bold())
            .add(Item::text(40, 20, u"Молимо Вас да упишете у Главну матичну евиденцију и издате ХБ бројеве за следећа грла"_s))
            .add(Item::text(0, 25, u"Власника грла"_s))
            .add(Item::field(25, 25, u"VLA:IME"_s, u"@s25"_s))
            .add(Item::text(75, 25, u", место"_s))
            .add(Item::field(90, 25, u"MES:NAZIV"_s, u"@s25"_s))
            .add(Item::box(0, 31, 275, 13))
            .add(Item::text(18, 31.5, u"Подаци о грлу"_s));
        report::Band &detail = def.addBand(report::Band::detail(6));
        // The span owns nothing, so requestColumns has to return one over an array that outlives
        // its call, such as a static one. The `true` in the test is not evaluated; it only asks
        // whether such a call compiles.
        std::span<const LetterColumn> columns = kColumns;
        if constexpr (requires { T::requestColumns(true); })
            columns = T::requestColumns(oneOwner);
        // Both heading lines, at 36 and 40, lie below the top of the rules at 35, so a heading too
        // wide for its column is printed smaller. The last two numbers are the rules' top and the
        // bottom of the header.
        addLetterColumns(top, detail, columns, 36, 40, 35, 44);

        // The left signature's name is a setting and the same on every letter, while the right one
        // comes from the joined office and can change with the group.
        report::Band &close = def.addBand(report::Band::groupFooter(u"group"_s, 57));
        close.add(Item::text(0, 3, u"Молимо Вас да"_s))
            .add(Item::total(28, 3, report::TotalKind::Count, u"ZHBS:ID"_s, u"@n6"_s))
            .add(Item::text(45, 3, u"грла упишете у Главну матичну евиденцију и издате ХБ бројеве"_s))
            .add(Item::text(2, 12, u"ПОДАТКЕ ПОТВРЂУЈЕ"_s))
            .add(Item::text(2, 17, u"ОСНОВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s))
            .add(Item::line(2, 32, 90, 32))
            .add(Item::text(2, 33, core::clipped(state.setting(u"NAZIVFIRME"_s)).left(35)))
            .add(Item::text(2, 40, u"М.П."_s))
            .add(Item::text(160, 12, u"ПОДАТКЕ ПОТВРЂУЈЕ"_s))
            .add(Item::text(160, 17, u"РЕГИОНАЛНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s))
            .add(Item::line(160, 32, 250, 32))
            .add(Item::field(160, 33, u"SLU:NAZIV1"_s, u"@s30"_s))
            .add(Item::text(160, 40, u"М.П."_s));
        report::Band &foot = def.addBand(report::Band::pageFooter(6));
        foot.add(Item::text(250, 1, u"Strana "_s)).add(Item::pageNumber(262, 1));

        // The definition is moved into the report, so the band references above must not be used
        // after this.
        auto print = std::make_unique<report::ViewReport>(s, ZAHTEVHBS::def(), std::move(def));
        data::View &v = print->view();
        // The last argument of a join tells which table of the view the left field belongs to: 0,
        // the default, is the lines, 1 the owners, 2 the places. Another order of joins needs
        // other numbers. They are outer joins so that a line whose owner, place or office is not
        // found still prints.
        v.join(VLASNICI::def(), data::View::Join::LeftOuter,
               {{ZAHTEVHBS::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
        v.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
        // The office is found through the owner's place, not through the line's own SH_SLUZBE,
        // which the grouping uses.
        v.join(Sluzbe::def(), data::View::Join::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, 2);
        C filter = C::compare(0, ZAHTEVHBS::F::BROJ.index, C::Op::Equal, head.BROJ);
        // Either key has to bring the rows of one breed, office and owner together, since the
        // numbering below starts again whenever these change from one row to the next. For one
        // owner the session must also stand on that owner's ZAHTEVHBV record.
        if (oneOwner) {
            v.orderByKey(ZAHTEVHBS::Key::PO_VLASNIKU);
            filter = filter && C::compare(0, ZAHTEVHBS::F::SH_VLASNIKA.index, C::Op::Equal,
                                          core::clipped(s.record<ZAHTEVHBV>().SH_VLASNIKA));
        } else {
            v.orderByKey(ZAHTEVHBS::Key::PO_ROO);
        }
        print->setBaseFilter(filter);
        // Both requests' prints run under the register's window, as the program's other prints do.
        print->controller().setProgressTitle(u"Report Ovce"_s);
        // Sets the two computed columns before a row prints. The last key sits behind a shared
        // pointer because a lambda that is not mutable cannot change its own captures, and copies
        // of the callback then go on from the same key.
        print->onRecord([group = std::make_shared<QString>()](report::ReportEngine &e, const report::Row &row) {
            const auto text = [&row](const char *name) { return core::clipped(row.value(QString::fromLatin1(name)).toString()); };
            // Must name the same fields as the group defined above, or the numbers would restart
            // inside a letter. The bars keep the parts apart: "AB" with "C" differs from "A" with
            // "BC".
            const QString key = text("ZHBS:RASA") + u'|' + text("ZHBS:SH_SLUZBE") + u'|' + text("ZHBS:VLASNIK");
            // Rows with the keys A, A, B get 1, 2, 1. The first row starts at 1 because the
            // remembered key is empty, while a built one holds at least the two bars.
            e.setValue(u"RB"_s, key != *group ? 1 : e.value(u"RB"_s).toInt() + 1);
            *group = key;
            // Cut to 70 characters, the length in the default column's picture @s70.
            e.setValue(u"HIDTEXT"_s, core::joinedPresent({text("ZHBS:HID"), text("ZHBS:HIDADRESA"), text("ZHBS:HIDMESTO")}, {u","_s, u","_s}).left(70));
        });
        return print;
    }

    // The owners' summary's columns: the number of animals last, or second when the program says so.
    static constexpr bool summaryCountSecond()
    {
        // T may leave the member out or set it to false; both put the count last.
        if constexpr (requires { T::summaryCountSecond; })
            return T::summaryCountSecond;
        return false;
    }
    // Shared by the column and by the sum in the report footer, so that the sum stands under its
    // column in either layout.
    static double summaryCountX() { return summaryCountSecond() ? 26 : 170; }
    static QList<report::Column> summaryColumns()
    {
        const report::Column count{u"UKUPNO GRLA"_s, u"ZHBV:UKGRLA"_s, u"@n-14"_s, summaryCountX()};
        // The count in second place takes the 26 after BPG and pushes the others right: VLASNIK,
        // ADRESA and MESTO go from 26, 76 and 126 to 52, 102 and 152.
        const double shift = summaryCountSecond() ? 26 : 0;
        QList<report::Column> c{{u"BPG"_s, u"VLA:BPG"_s, u"@s12"_s, 0},
                                              {u"VLASNIK"_s, u"VLA:IME"_s, u"@s25"_s, 26 + shift},
                                              {u"ADRESA"_s, u"VLA:ADRESA"_s, u"@s25"_s, 76 + shift},
                                              {u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s, 126 + shift}};
        // Keeps the list in the order of the left edges: index 1 is right after BPG, index 4 the
        // end of the four columns.
        c.insert(summaryCountSecond() ? 1 : 4, count);
        return c;
    }

    // Prints one row for each ZAHTEVHBV record of the request. The number of animals is the UKGRLA
    // stored there, not a count of the request's lines, so it is only as current as that field.
    static std::unique_ptr<report::ViewReport> requestOwnerSummary(data::Session &s)
    {
        const ui::AppState &state = ui::AppState::instance();
        const ZAHTEVHB head = s.record<ZAHTEVHB>();
        const report::ColumnReport columns{
            .name = u"IspisSpecifikacijeHB"_s,
            .title = u"ZAHTEVHBV Report"_s,
            .headerHeight = 36,
            .header = {Item::text(0, 0, core::clipped(state.setting(u"NAZIVFIRME"_s)).left(45)),
                       Item::text(0, 4, core::clipped(state.setting(u"ADRESA"_s))),
                       Item::text(0, 8, core::clipped(state.setting(u"MESTO"_s))),
                       Item::text(150, 8, core::Picture::cached(u"@n05"_s).format(head.BROJ)),
                       report::titleText(20, 16, T::summaryTitle()),
                       Item::text(80, 22, core::Picture::cached(u"@d6."_s).format(qint64(head.DATUM)))},
            .titleY = 30,
            .columns = summaryColumns(),
            .countText = QString(),
            .footer = report::shortDateTimeFooter(state.today(), state.clock().now().time())
                      << Item::text(168, 2, u"Page"_s)};
        // The column report gives an ordinary definition, which can still take a band: the closing
        // one with the number of owners, the sum of animals and the place for the signature.
        report::ReportDefinition def = columns.definition();
        def.addBand(report::Band::reportFooter(26))
            .add(Item::total(0, 1, report::TotalKind::Count, u"ZHBV:SH_VLASNIKA"_s, u"@n4"_s))
            .add(Item::total(summaryCountX(), 1, report::TotalKind::Sum, u"ZHBV:UKGRLA"_s, u"@n-14"_s))
            .add(Item::text(0, 8, u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA"_s))
            .add(Item::line(0, 20, 70, 20))
            .add(Item::text(30, 22, u"M.P."_s));
        auto print = std::make_unique<report::ViewReport>(s, ZAHTEVHBV::def(), def);
        data::View &v = print->view();
        v.join(VLASNICI::def(), data::View::Join::LeftOuter,
               {{ZAHTEVHBV::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
        // The chain ends at the place, as no column of the summary shows the office.
        v.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
        v.orderByKey(ZAHTEVHBV::def().primaryKey());
        print->setBaseFilter(C::compare(0, ZAHTEVHBV::F::BROJ.index, C::Op::Equal, head.BROJ));
        return print;
    }

    // The PDF file of the letter: "ZahtevZaHB" in its document information (nameFlockDocument),
    // one owner's letter as page images at 200 dpi where the program says so.
    static bool configurePdf(report::PdfReportWriter &writer, bool oneOwner)
    {
        // False tells the caller to set no writer, which leaves the report its default. That
        // happens only when T has neither ownerLetterScanCopy nor letterPdfAuthor, so this return
        // never skips the scan setting below.
        if (!nameFlockDocument<T>(writer, u"ZahtevZaHB"_s))
            return false;
        // The letter for all owners is never a scan copy, whatever T says.
        if constexpr (requires { T::ownerLetterScanCopy; })
            writer.setScanCopy(oneOwner && T::ownerLetterScanCopy, 200);
        (void)oneOwner;
        return true;
    }

    // The PDF file of the owners' summary: "IspisSpecifikacijeHB" in its document information.
    static bool configureSummaryPdf(report::PdfReportWriter &writer)
    {
        return nameFlockDocument<T>(writer, u"IspisSpecifikacijeHB"_s);
    }

    // Each procedure builds its report anew when it is called, so the filter, copies and writer of
    // one run do not carry over to the next.
    static void registerPrints(ui::ProcedureRegistry &registry)
    {
        registry.add(u"IspisSpecifikacijeHB"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &call) {
                         // The builder reads its head record from the session, so without one
                         // there is nothing to print and the call ends as cancelled.
                         if (!call.session)
                             return ui::ResponseCode::Cancelled;
                         auto print = requestOwnerSummary(*call.session);
                         print->request().pendingFilter = call.handed.query;
                         // Declared outside the condition because the controller gets its address:
                         // it has to last until runReport has returned.
                         report::PdfReportWriter writer;
                         if (configureSummaryPdf(writer))
                             print->controller().setPdfWriter(&writer);
                         return reportui::runReport(print->controller(), print->request(), call.caller);
                     });
        // The two letters differ only in this flag. The procedure captures it by value, as the
        // loop variable is gone when the procedure runs.
        for (const bool oneOwner : {false, true})
            registry.add(oneOwner ? u"IspisZahtevaHBV"_s : u"IspisZahtevaHB"_s, ui::ProcedureKind::Report,
                         ui::SessionUse::CallersSession, [oneOwner](const ui::ProcedureCall &call) {
                             if (!call.session)
                                 return ui::ResponseCode::Cancelled;
                             // Asked before the report is built, so giving up here costs no work
                             // on the letter. The summary does not ask.
                             const std::optional<int> asked =
                                 common::askCopies(ui::ProcedureRegistry::program(), call, call.caller);
                             if (!asked)
                                 return ui::ResponseCode::Cancelled;
                             auto print = requestLetter(*call.session, oneOwner);
                             print->request().copies = *asked;
                             print->request().pendingFilter = call.handed.query;
                             report::PdfReportWriter writer;
                             if (configurePdf(writer, oneOwner))
                                 print->controller().setPdfWriter(&writer);
                             return reportui::runReport(print->controller(), print->request(), call.caller);
                         });
    }
};



} // namespace flock::requests
