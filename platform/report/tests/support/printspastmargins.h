#pragma once
// The prints (by their report names) whose pages are known to be drawn past
// their margins, to be mended: the test programs' margin check passes them
// by. Every other page a test lays out fails its test when an item stands
// past the margins its print declares.

#include <QtCore/QStringList>

namespace report::testing {

inline const QStringList &printsPastMargins()
{
    // Known to be drawn past their margins, to be mended: each leaves the
    // list when its layout is inside its margins again.
    static const QStringList prints{
        QStringLiteral("BlankoKartonLek"),
        QStringLiteral("BlankoKartonO"),
        QStringLiteral("BlankoKartonOV"),
        QStringLiteral("BlankoSIM"),
        QStringLiteral("IspisHBZahteva"),
        QStringLiteral("IspisHBZahtevaVL"),
        QStringLiteral("IspisIzvodaPoKodu"),
        QStringLiteral("IspisIzvodaPoKodu1"),
        QStringLiteral("IspisKZ_NerastROO"),
        QStringLiteral("IspisKontrolaK"),
        QStringLiteral("IspisKontroleProduktiv"),
        QStringLiteral("IspisMesta"),
        QStringLiteral("IspisMlekaKoze"),
        QStringLiteral("IspisNalogaSmotre"),
        QStringLiteral("IspisNeaktivnihO"),
        QStringLiteral("IspisNezalucenih"),
        QStringLiteral("IspisOcPrasenja"),
        QStringLiteral("IspisOdgajivaca"),
        QStringLiteral("IspisOdgajivacaD"),
        QStringLiteral("IspisOvnoviAktivni"),
        QStringLiteral("IspisOvnoviBezPotomstva"),
        QStringLiteral("IspisOvnoviBezZahteva"),
        QStringLiteral("IspisOvnoviIsteklaDozvola"),
        QStringLiteral("IspisOvnoviIsticeDozvola"),
        QStringLiteral("IspisOvnoviPoslatiZahtevi"),
        QStringLiteral("IspisPedigreNS"),
        QStringLiteral("IspisPrasadSve"),
        QStringLiteral("IspisPrijaveBS"),
        QStringLiteral("IspisPrijaveBS_P"),
        QStringLiteral("IspisPrijaveF"),
        QStringLiteral("IspisPrijaveFA"),
        QStringLiteral("IspisPrijaveHF"),
        QStringLiteral("IspisPrijaveHF_P"),
        QStringLiteral("IspisPrijaveP"),
        QStringLiteral("IspisPrijavePA"),
        QStringLiteral("IspisPrijaveSIM"),
        QStringLiteral("IspisPrijaveSIM_P"),
        QStringLiteral("IspisPripustaK"),
        QStringLiteral("IspisProizIns"),
        QStringLiteral("IspisRLKoze"),
        QStringLiteral("IspisRegPripusta"),
        QStringLiteral("IspisRegPripustaROO"),
        QStringLiteral("IspisRegistra"),
        QStringLiteral("IspisRegistraJagnjenja"),
        QStringLiteral("IspisRegistraJagnjenjaNov"),
        QStringLiteral("IspisRegistraPras"),
        QStringLiteral("IspisRegistraPrasNov"),
        QStringLiteral("IspisRegistraPrip"),
        QStringLiteral("IspisRegistraPripNov"),
        QStringLiteral("IspisRegistraVlas"),
        QStringLiteral("IspisRegistraZal"),
        QStringLiteral("IspisRegistraZalNov"),
        QStringLiteral("IspisRemarkiranih"),
        QStringLiteral("IspisSpecifikacijeIzvoda"),
        QStringLiteral("IspisSpecifikacijeIzvodaAP"),
        QStringLiteral("IspisSpecifikacijeIzvodaROO"),
        QStringLiteral("IspisSpiskaLaktacija"),
        QStringLiteral("IspisSpiskaZaIzvod"),
        QStringLiteral("IspisSvihPrasenja"),
        QStringLiteral("IspisVlasnikaMesto"),
        QStringLiteral("IspisVlasnikaSifra"),
        QStringLiteral("IzvodPoKoduKopija"),
        QStringLiteral("IzvodRegistra"),
        QStringLiteral("IzvodRegistraNov"),
        QStringLiteral("KartonOsemen"),
        QStringLiteral("KartonOsemenT"),
        QStringLiteral("KartonOsemenTV"),
        QStringLiteral("KartonOsemenV"),
        QStringLiteral("OdgajivackiProgram"),
        QStringLiteral("RadniList"),
        QStringLiteral("RadniListVlasnik"),
        QStringLiteral("RadniListVlasnikM"),
        QStringLiteral("SpecifikacijaIzvod"),
        QStringLiteral("SpisakOdgNovi"),
        QStringLiteral("SpisakOvnova"),
        QStringLiteral("SpisakSaliranje"),
        QStringLiteral("SpisakSmotriO"),
        QStringLiteral("Uplatnica"),
    };
    return prints;
}

} // namespace report::testing
