#pragma once
// The register of a book as a list, for any program over its own record
// types: the calvings of the book in the program's period in register order,
// each with its dam, its calf and its recorded owner, the register text, dead
// calves in maroon, the count UKGRLA by the database, the in-place edit
// through the program's writer (the calving-save service), the three print
// and export buttons and the query by example.
//
//     struct Records { using Promene = krave::Promene; using GRLA = krave::GRLA; ... };
//     d = common::registerList<Records>(session, program, options, writer);

#include "registerrun.h"

#include "common/calvings/calvingrules.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QColor>

#include <functional>

namespace common {

struct RegisterListOptions
{
    QString idPicture = QStringLiteral("@s13");   // the dam's, her dam's and the calf's identifiers
    bool courseColumn = false;     // the calving's course (TOK) after the marks
    bool ownerInCalfGroup = true;  // owner, place and breed stand under the calf's heading
    QString queryFamily;           // the saved queries' name
    bool districtQuery = false;    // the query asks the place's district too (joins it)
};

// Writes a row of the grid (the session's calvings buffer as edited, or deletes
// it): `storedDay` the stored calving date, `ownerAssistant` the assistant of
// the calving's recorded owner.
using RegisterRowWriter = std::function<data::Result(data::Session &, ui::RowWrite, qint32 storedDay, int ownerAssistant)>;

template<class R>
ui::ListDeclaration registerList(data::Session *s, const RegisterProgram &program, const RegisterListOptions &o,
                                 RegisterRowWriter writer)
{
    using J = data::View::Join;
    using P = typename R::Promene::F;
    using G = typename R::GRLA::F;
    using V = typename R::VLASNICI::F;
    using M = typename R::MESTA::F;
    using A = typename R::Asist::F;
    ui::ListOf<typename R::Promene> d;
    d.title = QStringLiteral("REGISTAR TELENJA");
    d.headerSorting = true;
    d.prepare(QStringLiteral("UnosPerioda"), {});
    const auto dam = d.template join<typename R::GRLA>(J::LeftOuter, {{P::IDG, G::IDG}});
    const auto owner = d.template join<typename R::VLASNICI>(J::LeftOuter, {{P::SH_VLASNIKA, V::SH_VLASNIKA}});
    const auto assistant = d.template join<typename R::Asist>(owner, J::LeftOuter, {{V::SHASIST, A::SHASIST}});
    const auto place = d.template join<typename R::MESTA>(owner, J::LeftOuter, {{V::SH_MESTA, M::SH_MESTA}});
    d.template join<typename R::Sluzbe>(place, J::LeftOuter, {{M::SH_SLUZBE, R::Sluzbe::F::SH_SLUZBE}});
    if (o.districtQuery)
        d.template join<typename R::Trezor>(place, J::LeftOuter, {{M::SHTREZORA, R::Trezor::F::SHTREZORA}});

    const QString damGroup = QStringLiteral("PODACI O MAJCI");
    {
        ui::ListColumn &cow = d.column(QStringLiteral("ID BROJ"), P::IDG, o.idPicture);
        cow.group = damGroup;
        cow.editable = false;   // the calf's data are edited here, not whose calving it is
    }
    d.column(dam, QStringLiteral("HB BROJ"), G::HB, QStringLiteral("@s10")).group = damGroup;
    d.column(dam, QStringLiteral("DATUM"), G::DATUM, QStringLiteral("@D5")).group = damGroup;
    d.column(dam, QStringLiteral("OTAC"), G::OTAC, QStringLiteral("@s15")).group = damGroup;
    d.column(dam, QStringLiteral("ID MAJKE"), G::IDM, o.idPicture).group = damGroup;
    const QString calf = QStringLiteral("PODACI O TELETU");
    d.column(QStringLiteral("DATUM"), P::DATUM_T, QStringLiteral("@d5")).group = calf;
    d.column(QStringLiteral("OTAC"), P::BIK_OS, QStringLiteral("@s10")).group = calf;
    {
        ui::ListColumn &designation = d.computed(QStringLiteral("Registar"), QString(), QStringLiteral("@s14"));
        designation.group = calf;
        designation.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            const data::View &v = list.view();
            return registerDesignation(v.value(row, 0, P::REGISTAR2).toString(), v.value(row, 0, P::KNJIGA).toString(),
                                       v.value(row, 0, P::GODREG).toInt(), v.value(row, 0, P::REGBR).toInt());
        };
    }
    d.column(QStringLiteral("TBRT"), P::TBRT, QStringLiteral("@s5")).group = calf;
    d.column(QStringLiteral("ID Teleta"), P::ID_TELETA, o.idPicture).group = calf;
    d.column(QStringLiteral("P"), P::POL, QStringLiteral("@s1")).group = calf;
    d.column(QStringLiteral("TTT"), P::TTT, QStringLiteral("@n2")).group = calf;
    d.column(QStringLiteral("OT"), P::OT, QStringLiteral("@n1B")).group = calf;
    d.column(QStringLiteral("OTT"), P::OTT, QStringLiteral("@n1B")).group = calf;
    if (o.courseColumn)
        d.column(QStringLiteral("TOK"), P::TOK, QStringLiteral("@s1")).group = calf;
    const QString tail = o.ownerInCalfGroup ? calf : QString();
    d.column(owner, QStringLiteral("VLASNIK"), V::IME, QStringLiteral("@s25")).group = tail;
    d.column(place, QStringLiteral("MESTO"), M::NAZIV, QStringLiteral("@s25")).group = tail;
    d.column(dam, QStringLiteral("RASA"), G::RASA, QStringLiteral("@s25")).group = tail;

    d.order(QStringLiteral("&1) ID"), R::Promene::Key::Po_Registru, ui::LocatorKind::Incremental).locatorField =
        P::GODREG.index;
    d.value(QStringLiteral("KNJIGA_REG"), [s] { return registerText(s->record<typename R::Knjige>().KNJIGA); });
    d.value(QStringLiteral("ODDATUMA"), [] { return ui::AppState::instance().period().from; });
    d.value(QStringLiteral("DODATUMA"), [] { return ui::AppState::instance().period().to; });
    d.filter = QStringLiteral("PRO:KNJIGA = KNJIGA_REG AND PRO:DATUM_T >= ODDATUMA AND PRO:DATUM_T <= DODATUMA");
    d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
    // Rows are edited in the grid; every write goes through the program's writer.
    d.editInPlace = true;
    d.writeRow = [s, assistant, writer](ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *stored) {
        return writer(*s, write, stored ? list.view().value(*stored, 0, P::DATUM_T).toInt() : 0,
                      stored ? list.view().value(*stored, assistant.index, A::SHASIST).toInt() : 0);
    };
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (registerText(list.view().value(row, 0, P::STATUS_T).toString()) == QStringLiteral("M")) {
            c.text = QColor(128, 0, 0);
            c.selectedBackground = QColor(128, 0, 0);
        }
        return c;
    };
    using Run = ui::ResponseCode (*)(const RegisterProgram &, data::Session &, const RegisterBook &, const QString &,
                                     QWidget *);
    const auto action = [&program](const char *name, const QString &text, Run run) {
        return ui::ListAction{.name = QString::fromLatin1(name), .text = text,
                              .run = [&program, run](ui::ListWindow &list, const data::FilterExpression &query) {
                                  const auto &book = list.session()->template record<typename R::Knjige>();
                                  run(program, *list.session(), {registerText(book.KNJIGA), registerText(book.NAZIV1)},
                                      query.text(), list.window());
                              }};
    };
    d.action(action("register", QStringLiteral("REGISTAR PRIPLOĐAVANJA I OCENE TELADI"), &printRegister));
    d.action(action("byDate", QStringLiteral("ISPIS (po datumu)"), &printRegisterByDate));
    d.action(action("export", QStringLiteral("Izvoz za Excel"), &exportRegister));
    const QString wide = QStringLiteral("@s25");
    QList<ui::QueryField> fields{{QStringLiteral("VLASNIK"), QStringLiteral("UPPER(VLA:Ime)"), wide},
                                 {QStringLiteral("MESTO"), QStringLiteral("UPPER(MES:NAZIV)"), wide},
                                 {QStringLiteral("ŠIFRA SLUŽBE"), QStringLiteral("UPPER(SLU:Sh_Sluzbe)"), QStringLiteral("@n02")},
                                 {QStringLiteral("RASA"), QStringLiteral("UPPER(GRL:RASA)"), wide},
                                 {QStringLiteral("SIFRA KNJIGE"), QStringLiteral("UPPER(PRO:Knjiga)"), QStringLiteral("@s3")}};
    if (o.districtQuery)
        fields << ui::QueryField{QStringLiteral("Sifra trezora"), QStringLiteral("UPPER(TRE:ShTrezora)"), QStringLiteral("@n03")}
               << ui::QueryField{QStringLiteral("Naziv trezora"), QStringLiteral("UPPER(TRE:NAZIV)"), QStringLiteral("@s30")};
    fields << ui::QueryField{QStringLiteral("Sifra asistenta"), QStringLiteral("UPPER(ASI:ShAsist)"), QStringLiteral("@n03")}
           << ui::QueryField{QStringLiteral("Ime asistenta"), QStringLiteral("UPPER(ASI:NAZIV)"), QStringLiteral("@s30")}
           << ui::QueryField{QStringLiteral("Knjiga"), QStringLiteral("UPPER(PRO:Knjiga)"), QStringLiteral("@s3")}
           << ui::QueryField{QStringLiteral("GODINA"), QStringLiteral("UPPER(PRO:GODREG)"), QStringLiteral("@n04")}
           << ui::QueryField{QStringLiteral("BROJ REGISTRA"), QStringLiteral("UPPER(PRO:REGBR)"), QStringLiteral("@n_5b")};
    d.query(o.queryFamily, fields);
    ui::ListDeclaration out = std::move(d);
    return out;
}

} // namespace common
