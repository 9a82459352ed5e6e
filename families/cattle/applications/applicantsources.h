#pragma once
// What both cattle programs' applications read alike, over the program's own
// tables: the columns of the animals, services, births and holdings the herd
// counts are taken from, with the program values they share, and the owner
// of the session's owners' buffer joined with its method, place, office and
// district, the form's one row.

#include "common/applications/applicant.h"

#include "platform/core/clippedtext.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/viewreport.h"

#include <QtCore/QString>

namespace cattle {

// The applicant tables' columns and the values both programs count by; the
// program sets what it counts otherwise (males apart, the days of the births).
template <class Animals, class Services, class Births, class Holdings>
common::applications::ApplicantTables cattleApplicantTables()
{
    using namespace Qt::StringLiterals;
    common::applications::ApplicantTables t;
    auto c = [](auto field) { return QString::fromLatin1(field.def().column); };
    t.animals.table = QString::fromLatin1(Animals::def().label);
    t.animals.identifier = c(Animals::F::IDG);
    t.animals.owner = c(Animals::F::SH_VLASNIKA);
    t.animals.breed = c(Animals::F::RASA);
    t.animals.status = c(Animals::F::STATUS);
    t.animals.birthDay = c(Animals::F::DATUM);
    t.animals.book = c(Animals::F::HB);
    t.animals.registerMark = c(Animals::F::RB);
    t.animals.young = c(Animals::F::JUNICA);
    t.services.table = QString::fromLatin1(Services::def().label);
    t.services.animal = c(Services::F::IDG);
    t.services.finding = c(Services::F::NALAZ);
    t.births.table = QString::fromLatin1(Births::def().label);
    t.births.owner = c(Births::F::SH_VLASNIKA);
    t.births.day = c(Births::F::DATUM_T);
    t.births.breed = c(Births::F::RASA);
    t.births.status = c(Births::F::STATUS_T);
    t.births.young = c(Births::F::ID_TELETA);
    t.births.mark = c(Births::F::OZNAKA);
    t.holdings.table = QString::fromLatin1(Holdings::def().label);
    t.holdings.owner = c(Holdings::F::SH_VLASNIKA);
    t.holdings.holding = c(Holdings::F::HID);
    t.holdings.address = c(Holdings::F::HIDADRESA);
    t.holdings.place = c(Holdings::F::HIDMESTO);
    t.culledStatus = u"I"_s;
    t.failedFinding = u"-"_s;
    t.registerPrefix = u"RB"_s;
    t.noRegisterMark = u"."_s;
    t.lostStatus = u"M"_s;
    t.leftOutMarks = {u"U"_s, u"I"_s};
    t.youngDays = 183;
    return t;
}

// The print's owner row: the owner of the session's owners' buffer with its
// breeding method, its place and the place's office and district.
template <class Owners, class Methods, class Places, class Offices, class Districts>
void selectApplicant(report::ViewReport &print, data::Session &session)
{
    data::View &v = print.view();
    using J = data::View::Join;
    v.join(Methods::def(), J::LeftOuter, {{Owners::F::SHMETODE.index, Methods::F::SHMETODE.index}});
    const int place = v.join(Places::def(), J::LeftOuter, {{Owners::F::SH_MESTA.index, Places::F::SH_MESTA.index}});
    v.join(Offices::def(), J::LeftOuter, {{Places::F::SH_SLUZBE.index, Offices::F::SH_SLUZBE.index}}, place);
    v.join(Districts::def(), J::LeftOuter, {{Places::F::SHTREZORA.index, Districts::F::SHTREZORA.index}}, place);
    v.orderByKey(Owners::Key::Po_ShVlasnika);
    const QString owner = core::clipped(session.record<Owners>().SH_VLASNIKA);
    print.setBaseFilter(data::Condition::compare(0, Owners::F::SH_VLASNIKA.index, data::Condition::Op::Equal, owner));
}

} // namespace cattle
