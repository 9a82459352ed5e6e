/*
 * Supplies the help lines for contract and letter markers. The overload with spellings starts from
 * the standard letter lines and rewrites just the marker that ends a line.
 */
#include "markerhelp.h"

using namespace Qt::StringLiterals;

namespace common {

QStringList contractMarkerHelp()
{
    return {u"Broj ugovora = U.BROJ"_s, u"Datum ugovora = U.DATUM"_s, u"Prezime i ime = U.IME"_s,
            u"Adresa vlasnika = U.ADRESA"_s, u"Mesto vlasnika = U.MESTO"_s, u"JMBG = U.JMBG"_s,
            u"BPG = U.BPG"_s, u"PIB = U.PIB"_s, u"Stručna služba = U.SLUZBA"_s,
            u"Adresa službe = U.SADRESA"_s, u"Mesto službe = U.SMESTO"_s,
            u"Direktor službe = U.DIREKTOR"_s, u"U tekstu ugovora koristite navedene oznake."_s};
}

QStringList letterMarkerHelp()
{
    return {u"RASPOLOŽIVE VARIJABLE ZA ZAMENU U TEKSTU:"_s, u"Prezime i ime ---- P:IME"_s,
            u"JMBG --- P:JMBG"_s, u"PIB --- P:PIB"_s, u"Broj gazdinstva --- P:BPG"_s,
            u"Adresa --- P:ADRESA"_s, u"Mesto --- P:MESTO"_s, u"Duguje --- P:DUGUJE"_s,
            u"Potražuje --- P:POTRAZUJE"_s, u"Saldo --- P:SALDO"_s, u"Datum --- P:DATUM"_s};
}

QStringList letterMarkerHelp(const QStringList &spellings)
{
    QStringList lines = letterMarkerHelp();
    for (QString &line : lines) {
        const qsizetype at = line.indexOf(u"P:"_s);
        if (at < 0)
            continue;
        // The whole rest of the line is compared, so "P:Saldo" turns "Saldo --- P:SALDO" into
        // "Saldo --- P:Saldo". A spelling that matches nothing adds no line, and of two that
        // differ only in case the later one stands.
        for (const QString &written : spellings)
            if (line.mid(at).compare(written, Qt::CaseInsensitive) == 0)
                line = line.left(at) + written;
    }
    return lines;
}

} // namespace common
