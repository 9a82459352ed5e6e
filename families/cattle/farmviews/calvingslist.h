#pragma once
// The list of a cow's calvings ("TELENJA"): her rows of Promene with a
// calving date, by Po_IDG_T; the days, the bull with the mark of one of no
// known breed, the calf's gene shares, the parity, the course, sex, weight and
// identifiers, the register and the status. Each program gives the headers
// and the columns it shows besides, its locator, and its own form, buttons
// and row colours.

#include "families/cattle/calvingregister/calvinglists.h"

#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <tuple>

namespace cattle {

struct CowCalvingsLook
{
    QString bullHeader;          // the bull's herd-book number ("BIK HB")
    QString sireGroup = {};      // a group of the bull and his breed ("O T A C"); empty: the bull alone
    int geneShares;              // the calf's breeds with their shares shown, from the first (1 to 4)
    QString parityHeader;        // "RBR"
    bool calfBreed;              // the calf's breed after its tattoo
    bool owner;                  // the owner's code last
    ui::LocatorKind locator;
    bool locateByDay;            // the locator steps over the calving days
};

// `cow` answers the identifier of the cow whose calvings are listed ("GRLO").
// Returns the view's table of the bulls.
template<class Promene, class BIKOVI>
int declareCowCalvings(ui::ListDeclaration &d, const CowCalvingsLook &look, std::function<QVariant()> cow)
{
    using F = typename Promene::F;
    d.title = QStringLiteral("TELENJA");
    d.template table<Promene>();
    const int bull = d.join(BIKOVI::def(), data::View::Join::LeftOuter, {{F::BIK_OS, BIKOVI::F::HB}});
    ui::ListSortOrder &order = d.order(QStringLiteral("&1) ID"), Promene::Key::Po_IDG_T, look.locator);
    if (look.locateByDay)
        order.locatorField = F::DATUM_T;
    d.column(QStringLiteral("Datum"), F::DATUM_T, QStringLiteral("@d5"));
    d.column(QStringLiteral("Datum osem."), F::DAT_OS, QStringLiteral("@d5"));
    d.column(look.bullHeader, F::BIK_OS, QStringLiteral("@s15")).group = look.sireGroup;
    if (!look.sireGroup.isEmpty())
        d.column(QStringLiteral("RASA"), BIKOVI::F::RASA, QStringLiteral("@s25"), bull).group = look.sireGroup;
    addSireBreedMark(d, bull, BIKOVI::F::RASA);
    const int shares[][2] = {{F::GR1, F::GPR1}, {F::GR2, F::GPR2}, {F::GR3, F::GPR3}, {F::GR4, F::GPR4}};
    for (int i = 0; i < look.geneShares; ++i) {
        d.column(QStringLiteral("RASA"), shares[i][0], QStringLiteral("@s3")).group = QStringLiteral("U D E O   G E N A");
        d.column(QStringLiteral("%"), shares[i][1], QStringLiteral("@n6.2b")).group = QStringLiteral("U D E O   G E N A");
    }
    d.column(look.parityHeader, F::PARITET, QStringLiteral("@n2"));
    for (const auto &[header, field, picture] : {std::tuple{"TOK", F::TOK, "@s1"}, {"POL", F::POL, "@s1"},
                                                 {"TTT", F::TTT, "@n2"}, {"ID Teleta", F::ID_TELETA, "@s13"},
                                                 {"TBRT", F::TBRT, "@s5"}})
        d.column(QString::fromLatin1(header), field, QString::fromLatin1(picture));
    if (look.calfBreed)
        d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s3"));
    // The calf's book stands before the register without a heading.
    d.column(QString(), F::PREKNJIGA, QStringLiteral("@s3")).header.clear();
    for (const auto &[header, field, picture] :
         {std::tuple{"KNJIGA", F::KNJIGA, "@s3"}, {"GOD.", F::GODREG, "@n04B"}, {"BROJ", F::REGBR, "@n_5b"}})
        d.column(QString::fromLatin1(header), field, QString::fromLatin1(picture)).group = QStringLiteral("REGISTAR TELJENJA");
    d.column(QStringLiteral("S"), F::STATUS_T, QStringLiteral("@s1"));
    if (look.owner)
        d.column(QStringLiteral("VLASNIK"), F::SH_VLASNIKA, QStringLiteral("@s4"));
    d.value(QStringLiteral("GRLO"), std::move(cow));
    // Rows without a calving date are the cow's other events.
    d.filter = QStringLiteral("PRO:IDG = GRLO AND PRO:DATUM_T > 0");
    return bull;
}

} // namespace cattle
