#pragma once
// The work sheets "RADNI LIST br." of both cattle programs over their animals
// (GRLA), owners (VLASNICI) and places (MESTA): the living animals of one
// owner (or his heifers alone), or the heifers of a place's active owners,
// each with its current insemination (families/cattle/milkrecording/heifersheet.h).

#include "families/cattle/milkrecording/heifersheet.h"

#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace cattle {

// The sheets of the place `place` when it is given, else of the owner `owner`;
// an owner's sheet lists his heifers alone when `ownerHeifersOnly`.
struct WorkSheetSelection
{
    QString place;
    QString owner;
    bool ownerHeifersOnly = false;
};

// The sheets laid out by `layout` over the program's `profile`; a place's
// animals in the order of their place and short number, an owner's as
// `ownerOrder` orders the view.
template<class GRLA, class VLASNICI, class MESTA>
std::unique_ptr<report::ViewReport> workSheetPrint(data::Session &session, const common::MilkRecordingProfile &profile,
                                                   const HeiferSheetLayout &layout, const WorkSheetSelection &selection,
                                                   const std::function<void(data::View &)> &ownerOrder)
{
    using C = data::Condition;
    using J = data::View::Join;
    const bool perPlace = !selection.place.isEmpty();
    const bool heifersOnly = perPlace || selection.ownerHeifersOnly;
    auto print = std::make_unique<report::ViewReport>(
        session, GRLA::def(), heiferSheetDefinition(layout, common::MilkRecordingNames::of(session.dictionary(), profile)));
    data::View &view = print->view();
    const int owner = view.join(VLASNICI::def(), J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    if (perPlace)
        view.join(MESTA::def(), J::LeftOuter, {{GRLA::F::SH_MESTA, MESTA::F::SH_MESTA}});
    else
        view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, owner);
    C animals = C::compare(0, GRLA::F::STATUS, C::Op::NotEqual, QStringLiteral("I"));
    if (heifersOnly)
        animals = animals && C::compare(0, GRLA::F::JUNICA, C::Op::Equal, 1);
    if (perPlace) {
        view.orderByKey(GRLA::Key::Po_mestu_v_cs4);
        print->setBaseFilter(C::compare(0, GRLA::F::SH_MESTA, C::Op::Equal, selection.place) && animals
                             && C::compare(owner, VLASNICI::F::NEAKTIVAN, C::Op::Equal, 0));
    } else {
        ownerOrder(view);
        print->setBaseFilter(C::compare(0, GRLA::F::SH_VLASNIKA, C::Op::Equal, selection.owner) && animals);
    }
    // The animals' last inseminations, read for all of them in one statement.
    // Sheets over a failed read would show every animal with empty boxes, as
    // if none had been inseminated: they are then not made, and the run says so.
    const QString heifers = heifersOnly ? QStringLiteral("g.JUNICA = 1 AND ") : QString();
    if (data::Result read = showCurrentInsemination(
            *print, session, profile,
            {.where = heifers + (perPlace ? QStringLiteral("g.SH_MESTA = :v") : QStringLiteral("g.SH_VLASNIKA = :v")),
             .value = perPlace ? selection.place : selection.owner});
        !read)
        print->onStartChecked([read](report::ReportEngine &) {
            return QStringLiteral("Osemenjavanja grla nisu pročitana, pa radni listovi nisu napravljeni: prazna polja "
                                  "izgledala bi kao grla bez osemenjavanja. Proverite vezu sa bazom i pokušajte ponovo; "
                                  "ako se greška ponovi, javite je podršci.\n")
                   + read.error().engineWords().trimmed();
        });
    return print;
}

} // namespace cattle
