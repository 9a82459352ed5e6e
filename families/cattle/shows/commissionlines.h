#pragma once
// The rows of the commission records' lists (families/cattle/shows/commissionlists.h)
// over the cattle tables, the same in both cattle programs: the lines SMOTRAS
// joined to the register GRLA, its owner (or the line's, as the program's
// traits ask) and the owner's place, in the order of
// the number (per organisation or per holding), the line's number, short
// identifier, identifier, tattoo, herd-book number, name, birth day and breed,
// the program's scores, the class, the owner and place; heifers blue; the year,
// organisation or owner, breed and herd kind chosen; the saved queries over the
// register.
//
// A program's traits (those of commissionlists.h, with GRLA and MESTA) call it
// from their lineColumns().

#include "families/cattle/shows/commissionlists.h"

namespace cattle {

template<class T>
void commissionLines(ui::ListOf<typename T::SMOTRAS> &d, const cattle::shows::CommissionVariant &variant,
                     const cattle::shows::CommissionSelection &sel)
{
    using SMOTRAS = typename T::SMOTRAS;
    using GRLA = typename T::GRLA;
    using VLASNICI = typename T::VLASNICI;
    using MESTA = typename T::MESTA;
    using F = typename SMOTRAS::F;
    using J = data::View::Join;
    const bool regional = variant.scope == cattle::shows::CommissionScope::Regional;
    const auto animal = d.template join<GRLA>(J::LeftOuter, {{F::IDG, GRLA::F::IDG}});
    // The owner the line was recorded for (`T::ownerOfTheLine`), else the
    // animal's owner now.
    const auto owner = [&] {
        if constexpr (requires { T::ownerOfTheLine; })
            if constexpr (T::ownerOfTheLine)
                return d.template join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        return d.template join<VLASNICI>(animal, J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    }();
    const auto place = d.template join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    d.order(QStringLiteral("&1) Smotra"), regional ? SMOTRAS::Key::PO_REDBR : SMOTRAS::Key::PO_REDBRV).locatorField =
        F::REDBR.index;
    d.column(QStringLiteral("Red Br"), F::REDBR, QStringLiteral("@n6"));
    d.column(QStringLiteral("ID 4"), F::ID4, QStringLiteral("@s4"));
    // The identifier in the program's picture (`T::idPicture`), else 13 characters.
    QString idPicture = QStringLiteral("@s13");
    if constexpr (requires { T::idPicture; })
        idPicture = QString::fromLatin1(T::idPicture);
    d.column(QStringLiteral("IDG"), F::IDG, idPicture);
    d.column(QStringLiteral("TETOVIR"), F::TETOVIR_GR, QStringLiteral("@s13"));
    d.column(QStringLiteral("HB"), F::HB, QStringLiteral("@s10"));
    d.column(QStringLiteral("IME GRLA"), F::IME_GRLA, QStringLiteral("@s20"));
    d.column(QStringLiteral("DATUM"), F::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s3"));
    T::scoreColumns(d, variant);
    d.column(QStringLiteral("KLASA"), F::KLASA, QStringLiteral("@s3"));
    d.column(owner, QStringLiteral("IME VLASNIKA"), VLASNICI::F::IME, QStringLiteral("@s25"));
    d.column(place, QStringLiteral("MESTO"), MESTA::F::NAZIV, QStringLiteral("@s25"));
    d.value(QStringLiteral("godsmotre"), [sel] { return sel.year; });
    d.value(QStringLiteral("rasa"), [sel] { return T::storedBreed(sel.breed); });
    if (regional) {
        d.value(QStringLiteral("sluzba"), [sel] { return sel.office; });
        d.filter = QStringLiteral("SS:GODINA = godsmotre AND SS:SH_SLUZBE = sluzba AND SS:RASA = rasa");
    } else {
        d.value(QStringLiteral("vlasnik"), [sel] { return sel.owner.trimmed(); });
        d.filter = QStringLiteral("SS:GODINA = godsmotre AND SS:SH_VLASNIKA = vlasnik AND SS:RASA = rasa");
    }
    if (!variant.kind.isEmpty()) {
        const QString kind = variant.kind;
        d.value(QStringLiteral("vrsta"), [kind] { return kind; });
        d.filter += QStringLiteral(" AND SS:VRSTA = vrsta");
    }
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, F::JUNICA).toInt() != 0) {
            c.text = QColor(0, 0, 255);
            c.selectedBackground = QColor(0, 0, 255);
        }
        return c;
    };
    const QString s25 = QStringLiteral("@s25");
    // The heifer mark and the number compared as they are (`T::numbersQueriedAsTheyAre`),
    // else in capitals as the texts.
    bool asTheyAre = false;
    if constexpr (requires { T::numbersQueriedAsTheyAre; })
        asTheyAre = T::numbersQueriedAsTheyAre;
    const auto number = [asTheyAre](const char *field) {
        const QString f = QString::fromLatin1(field);
        return asTheyAre ? f : QStringLiteral("UPPER(%1)").arg(f);
    };
    d.query(QStringLiteral("IzaberiZK"),
            {{QStringLiteral("RASA"), QStringLiteral("UPPER(GRL:RASA)"), s25},
             {QStringLiteral("KLASA"), QStringLiteral("UPPER(GRL:KLASA)"), QStringLiteral("@s3")},
             {QStringLiteral("STATUS"), QStringLiteral("UPPER(GRL:STATUS)"), QStringLiteral("@s1")},
             {QStringLiteral("OTAC"), QStringLiteral("UPPER(GRL:OTAC)"), QStringLiteral("@s15")},
             {QStringLiteral("TETOVIR MAJKE"), QStringLiteral("UPPER(GRL:TM)"), QStringLiteral("@s13")},
             {QStringLiteral("ID MAJKE"), QStringLiteral("UPPER(GRL:IDM)"), QStringLiteral("@s12")},
             {QStringLiteral("HB"), QStringLiteral("UPPER(GRL:HB)"), QStringLiteral("@s10")},
             {QStringLiteral("RB"), QStringLiteral("UPPER(GRL:RB)"), QStringLiteral("@s10")},
             {QStringLiteral("SIFRA MESTA"), QStringLiteral("UPPER(GRL:Sh_Mesta)"), QStringLiteral("@s5")},
             {QStringLiteral("SIFRA VLASNIKA"), QStringLiteral("UPPER(GRL:Sh_Vlasnika)"), QStringLiteral("@s4")},
             {QStringLiteral("LOT"), QStringLiteral("UPPER(SS:Ime)"), s25},
             {QStringLiteral("Junica"), number("SS:Junica"), QStringLiteral("@n3")},
             {QStringLiteral("Red.br."), number("SS:RedBr"), QStringLiteral("@n6")}});
}

} // namespace cattle
