#pragma once
// The request letter over the flock register: the animals without a
// herd-book number that are neither yearlings nor excluded from requests or
// shows, in the fill's period (with the first-birth switch, the females whose
// first birth lies in it), each owner's females before the males, with a
// blank column for the number to be issued. ZahtevZaHB prints the present
// animals of the owner in the buffer, ZahtevHBOvceGr those the register
// list's query selects; both ask the period first.
//
// The program's traits class T names its records and words:
//   using Animal, Births, VLASNICI, MESTA, Sluzbe = <its records>;
//   static QString letterTitle();   // the title before the breed
//   static std::span<const LetterColumn> letterColumns(bool oneOwner);   // optional: the columns
//   static constexpr bool letterPeriodOnlyWithSwitch;   // optional: without the first-birth switch
//       the period is not tested (else it is, with the period's end as the date)
//   static std::pair<const char *, const char *> letterParents(bool oneOwner);   // optional: the
//       sire's and the dam's own numbers tried first (one owner's letter "OVC:O_HB", "OVC:M_HB",
//       the register's "OVC:HBOCA", "OVC:HBMAJKE" else)

#include "flockparts.h"
#include "families/flock/owners/joinedparts.h"
#include "flockperiod.h"


#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <memory>
#include <utility>

namespace flock::requests {


using namespace Qt::StringLiterals;

template<class T>
struct FlockLetters
{
    using Animal = typename T::Animal;
    using Births = typename T::Births;
    using VLASNICI = typename T::VLASNICI;
    using MESTA = typename T::MESTA;
    using Sluzbe = typename T::Sluzbe;
    using Item = report::Item;
    using C = data::Condition;

    static constexpr LetterColumn kColumns[] = {
        {"Редни", "број", "RB", "@n6", 0},
        {"Подаци о грлу", "ХБ број", nullptr, nullptr, 20},
        {nullptr, "ТЕТОВИР", "OVC:TETOVIR", "@s12", 38},
        {nullptr, "ИД број", "OVC:ACS", "@s15", 59},
        {nullptr, "Датум рођ.", "OVC:DATUM", "@d5", 82},
        {nullptr, "Ред.бр. у регистру", "OVC:BROJ_REGISTRA", "@n6", 100},
        {nullptr, nullptr, "OVC:GODREG", "@n04B", 111},
        {"Отац", "ХБ број", "HBOCA", "@s12", 123},
        {nullptr, "ТЕТОВИР", "OVC:TETOVIR_O", "@s12", 143},
        {"Мајка", "ХБ број", "HBMAJKE", "@s12", 162},
        {nullptr, "ТЕТОВИР", "OVC:TETOVIR_M", "@s12", 181},
        {"Редни број на", "записнику смотре", "OVC:RBNASMOTRI", "@n6", 206},
        {"Власник грла / Место", nullptr, "VLASNIKMESTO", "@s40", 226},
    };

    static std::unique_ptr<report::ViewReport> letter(data::Session &s, const QString &owner)
    {
        const ui::AppState &state = ui::AppState::instance();
        const FillPeriod period = fillPeriod();
        report::ReportDefinition def(owner.isEmpty() ? u"ZahtevHBOvceGr"_s : u"ZahtevZaHB"_s);
        def.title = u"Ovce Report"_s;
        def.page.orientation = QPageLayout::Landscape;
        def.addGroup({.name = u"all"_s, .fields = {u"SVI"_s}});
        report::Band &top = def.addBand(report::Band::pageHeader(44));
        top.add(Item::text(2, 0, core::clipped(state.setting(u"NAZIVFIRME"_s)).left(45)))
            .add(Item::text(2, 4, core::clipped(state.setting(u"ADRESA"_s))))
            .add(Item::text(2, 8, core::clipped(state.setting(u"MESTO"_s))))
            .add(Item::text(253, 0, core::Picture::cached(u"@d5"_s).format(qint64(state.workingDay()))))
            .add(Item::line(251, 5, 272, 5))
            .add(Item::text(255, 6, u"датум"_s))
            .add(Item::text(60, 10, T::letterTitle()).bold())
            .add(Item::field(120, 15, u"OVC:RASA"_s, u"@s25"_s).bold())
            .add(Item::text(40, 20, u"Молимо Вас да упишете у Главну матичну евиденцију и издате ХБ бројеве за следећа грла"_s))
            .add(Item::box(0, 29, 275, 15));
        report::Band &detail = def.addBand(report::Band::detail(6));
        std::span<const LetterColumn> columns = kColumns;
        if constexpr (requires { T::letterColumns(true); })
            columns = T::letterColumns(!owner.isEmpty());
        addLetterColumns(top, detail, columns, 31, 38, 36, 44);
        def.addBand(report::Band::groupFooter(u"all"_s, 10))
            .add(Item::text(4, 3, u"Молимо Вас да"_s))
            .add(Item::total(32, 3, report::TotalKind::Count, u"OVC:ACS"_s, u"@n6"_s))
            .add(Item::text(47, 3, u"грла упишете у Главну матичну евиденцију и издате ХБ бројеве"_s));
        def.addBand(report::Band::pageFooter(6)).add(Item::text(251, 1, u"Strana"_s)).add(Item::pageNumber(265, 1));

        auto print = std::make_unique<report::ViewReport>(s, Animal::def(), std::move(def));
        data::View &v = print->view();
        v.join(VLASNICI::def(), data::View::Join::LeftOuter, {{Animal::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
        v.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
        v.join(Sluzbe::def(), data::View::Join::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, 2);
        v.orderByKey(Animal::Key::PO_SMOTRI);
        // The date compared with the period: with the switch a female's first birth (0 without one), else the period's end.
        // The births are named as the session names their table (the view's fragments name only its own tables).
        // Where the program says so, the period is tested only with the switch (without it every
        // animal due is printed, whatever the dates).
        (void)s.access<Births>().open();
        bool periodTested = true;
        if constexpr (requires { T::letterPeriodOnlyWithSwitch; })
            periodTested = period.firstBirth || !T::letterPeriodOnlyWithSwitch;
        C filter = C::sql(u"COALESCE({t0}.IZBACISAHBSPISKA, 0) = 0 AND COALESCE({t0}.IZBACISASMOTRE, 0) = 0 "
                          "AND RTRIM(COALESCE({t0}.HB, '')) = '' AND COALESCE({t0}.SILJEZE, 0) = 0"_s);
        if (periodTested)
            filter = filter
                     && C::sql(u"(CASE WHEN :sve = 1 THEN COALESCE((SELECT MIN(j.DATUM) FROM %1 j "
                               "WHERE j.IDM = {t0}.ACS), 0) ELSE :do END) BETWEEN :od AND :do"_s
                                   .arg(s.access<Births>().sqlName()),
                               {{u"sve"_s, period.firstBirth ? 1 : 0}, {u"od"_s, period.from}, {u"do"_s, period.to}});
        if (!owner.isEmpty())
            filter = filter && C::compare(0, Animal::F::SH_VLASNIKA.index, C::Op::Equal, owner)
                     && C::compare(0, Animal::F::DATUMIZL.index, C::Op::Equal, 0);
        print->setBaseFilter(filter);
        print->setStartValues({{u"SVI"_s, 1}});
        print->onRecord([&s, oneOwner = !owner.isEmpty()](report::ReportEngine &e, const report::Row &row) {
            const auto text = [&row](const char *name) { return core::clipped(row.value(QString::fromLatin1(name))); };
            e.setValue(u"RB"_s, e.value(u"RB"_s).toInt() + 1);
            e.setValue(u"VLASNIKMESTO"_s, ownerAndPlace(text("VLA:IME"), text("MES:NAZIV")).left(40));
            // A parent's number: the animal's own, else the parent's record by identifier.
            const auto parent = [&](const char *own, const char *id) {
                QString number = text(own);
                if (number.isEmpty() && !text(id).isEmpty()) {
                    data::Statement q(s, u"SELECT HB FROM {%1} WHERE ACS = :a"_s.arg(QLatin1String(Animal::def().label)));
                    q.bind(u"a"_s, text(id));
                    if (q.exec() && q.next())
                        number = core::clipped(q.value(0));
                }
                return number.left(12);
            };
            // One owner's letter starts from the numbers linked into the pedigree, the register's
            // from the parents' numbers on the animal's own record.
            std::pair<const char *, const char *> own = oneOwner ? std::pair{"OVC:O_HB", "OVC:M_HB"}
                                                                 : std::pair{"OVC:HBOCA", "OVC:HBMAJKE"};
            if constexpr (requires { T::letterParents(true); })
                own = T::letterParents(oneOwner);
            e.setValue(u"HBOCA"_s, parent(own.first, "OVC:O_ID"));
            e.setValue(u"HBMAJKE"_s, parent(own.second, "OVC:M_ID"));
        });
        return print;
    }

    // The letters' PDF file: "ZahtevZaHB" in its document information, where the program names it.
    static bool configurePdf(report::PdfReportWriter &writer) { return nameFlockDocument<T>(writer, u"ZahtevZaHB"_s); }

    static void registerLetters(ui::ProcedureRegistry &registry)
    {
        for (const bool oneOwner : {true, false})
            registry.add(oneOwner ? u"ZahtevZaHB"_s : u"ZahtevHBOvceGr"_s, ui::ProcedureKind::Report,
                         ui::SessionUse::CallersSession, [oneOwner](const ui::ProcedureCall &call) {
                             if (!call.session
                                 || ui::ProcedureRegistry::program().call(u"PeriodZaHB"_s, ui::RequestCode::None, call,
                                                                          call.caller)
                                        != ui::ResponseCode::Completed)
                                 return ui::ResponseCode::Cancelled;
                             data::Session &s = *call.session;
                             auto print = letter(s, oneOwner ? core::clipped(s.record<VLASNICI>().SH_VLASNIKA) : QString());
                             print->request().pendingFilter = call.handed.query;
                             report::PdfReportWriter writer;
                             if (configurePdf(writer))
                                 print->controller().setPdfWriter(&writer);
                             return reportui::runReport(print->controller(), print->request(), call.caller);
                         });
    }
};



} // namespace flock::requests
