#pragma once
// What a new commission record line takes from the animal chosen on the line
// form, the same in both cattle programs (their register, line, dam and bull
// records share the cattle layout): its identification, register and
// parents; the dam's herd-book number from the dam's own row when the animal
// holds none; the place and regional organisation of the owner's place; the
// visit day; the dam's identifier (the second one when the first is empty);
// the sheet number, heifer flag and short identifier; the holding; and the
// sire's name and identifier from the bulls' register. The program adds its
// own (breed, herd kind, last dates, linear mark).

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

namespace cattle {

template<class Dam, class Bull, class Line, class Animal, class Place>
void fillLineFromAnimal(data::Session &s, Line &line, const Animal &g, const Place &place, qint32 visit,
                        const QString &holdingAddress, const QString &holdingPlace)
{
    line.IME_GRLA = g.IME_GRLA;
    line.TETOVIR_GR = g.TETOVIR_GR;
    line.HB = g.HB;
    line.DEOGME = g.DEOGME;
    line.DATUM = g.DATUM;
    line.KNJIGA = g.KNJIGA;
    line.GODREG = g.GODREG;
    line.REGBR = g.REGBR;
    line.REGISTAR2 = g.REGISTAR2;
    line.OTAC = g.OTAC;
    line.TM = g.TM;
    line.HBMAJKE = g.HBMAJKE;
    line.MDEOGME = g.MDEOGME;
    if (line.HBMAJKE.trimmed().isEmpty() && !g.IDM.trimmed().isEmpty()) {
        Dam &dam = s.template record<Dam>();
        dam.IDG = g.IDM;
        if (s.template access<Dam>().open() && s.template access<Dam>().fetch(Dam::Key::Po_IDG)) {
            line.HBMAJKE = dam.HB;
            line.MDEOGME = dam.DEOGME;
        }
    }
    line.SH_MESTA = place.SH_MESTA;
    line.SH_SLUZBE = place.SH_SLUZBE;
    line.DATUMSMOTRE = visit;
    line.IDM = g.IDM.trimmed().isEmpty() ? g.IDM2 : g.IDM;
    line.IDM2 = g.IDM2;
    line.MATBR = g.MATBR;
    line.JUNICA = g.JUNICA;
    line.ID4 = g.CS4;
    line.HID = g.HID;
    line.HIDADRESA = holdingAddress;
    line.HIDMESTO = holdingPlace;
    line.ID_BIKA.clear();
    line.IME_BIKA.clear();
    Bull &bull = s.template record<Bull>();
    bull.HB = line.OTAC;
    if (!line.OTAC.trimmed().isEmpty() && s.template access<Bull>().open()
        && s.template access<Bull>().fetch(Bull::Key::PO_HB)) {
        line.IME_BIKA = bull.IME_BIKA.trimmed();
        line.ID_BIKA = bull.ID;
    }
}

} // namespace cattle
