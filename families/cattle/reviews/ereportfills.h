#pragma once
// The e-reports' profile of births and culled animals over the cattle tables,
// and the head of the calving registers' e-report window with its list.

#include "families/cattle/ereports/herdreports.h"
#include "common/ereports/reportwindow.h"
#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QString>

namespace cattle {

// Calvings Promene, the register GRLA, owners, places and services, bulls
// BIKOVI by HB, books Knjige, culling reasons RIZL, closed lactations ZLaktac
// and the work table SPERIOD; the central columns of the EIRKRAVE and
// EIIZLUCEN layouts and the work table's values.
cattle::ereports::HerdReportProfile herdReportProfile();

// "EIRegistri" of kind "REG": its title, caption and the send's question over
// the program's calving register report; the program adds its period's
// caption, its list and its settings.
common::ereports::ReportWindowDeclaration calvingRegisterWindow(const common::ereports::CentralReport &report);

// The pictures of the calving register window's columns the program gives
// (the register year, the service day, the dam and the calf keep one picture
// in both), and the field its tab by register number locates on (-1: the
// key's first).
struct CalvingRegisterList
{
    QString office;
    QString book;
    QString number;
    QString day;
    QString parity;
    QString sire;
    QString calfTattoo;
    QString breed;
    QString sex;
    QString breeder;
    int locatorField = -1;
    QString identifier = QStringLiteral("@s14");   // the dam's and the calf's

};

// The window's list over the program's central register rows EIRKRAVE: its
// tab by register number and the columns of a sent calving.
template<class EIRKRAVE>
void declareCalvingRegisterList(ui::ListDeclaration &d, const CalvingRegisterList &list)
{
    using F = typename EIRKRAVE::Field;
    d.order(QStringLiteral("&1) REG.BR."), EIRKRAVE::Key::PO_REG).locatorField = list.locatorField;
    d.column(QStringLiteral("IDROO"), F::IDROO, list.office);
    d.column(QStringLiteral("KNJIGA"), F::KNJIGA, list.book);
    d.column(QStringLiteral("GODINA"), F::GODREG, QStringLiteral("@n4b"));
    d.column(QStringLiteral("REG. BR."), F::REGBR, list.number);
    d.column(QStringLiteral("DATUM"), F::DATUM_T, list.day);
    d.column(QStringLiteral("DATUM O"), F::DATUM_O, QStringLiteral("@d6.B"));
    d.column(QStringLiteral("M ID"), F::M_ID, list.identifier);
    d.column(QStringLiteral("PARITET"), F::PARITET, list.parity);
    d.column(QStringLiteral("OTAC"), F::O_HB, list.sire);
    d.column(QStringLiteral("ID TELETA"), F::ID_TELETA, list.identifier);
    d.column(QStringLiteral("TBRT"), F::TBRT, list.calfTattoo);
    d.column(QStringLiteral("RASA"), F::RASA, list.breed);
    d.column(QStringLiteral("POL"), F::POL, list.sex);
    d.column(QStringLiteral("ODGAJIVAC"), F::ODGAJIVAC, list.breeder);
}

} // namespace cattle
