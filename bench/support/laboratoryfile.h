// What Krave's laboratory import benchmarks share on either engine: the
// result file they book (its header line and one line a sample: the pairing's
// bar code B<cow><sample>, the cow RS<cow>, protein 3.20, fat 4.10) and the
// reset that puts the booked rows back before each import (test days with a
// bar code and closed lactations deleted; pairings, cows and owners as
// before their first booking).
#pragma once

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QStringList>

namespace benchsupport {

inline QStringList laboratoryResultLines(int cows, int samples)
{
    QStringList lines;
    lines.reserve(qsizetype(cows) * samples + 1);
    lines << QStringLiteral("BARCODE;IDG;NAPOMENA;PROT;X;MM;Y;");
    for (int i = 0; i < cows; ++i)
        for (int k = 0; k < samples; ++k)
            lines << QStringLiteral("B%1%2;RS%3;;3.20;0;4.10;0;")
                         .arg(i, 7, 10, QLatin1Char('0'))
                         .arg(k, 2, 10, QLatin1Char('0'))
                         .arg(i, 10, 10, QLatin1Char('0'));
    return lines;
}

inline void resetLaboratoryBooking(data::Session &s)
{
    data::Connection &c = s.connection();
    if (!c.begin())
        qFatal("cannot begin the reset");
    for (const char *sql : {"DELETE FROM {Promene} WHERE BCODE <> ''", "DELETE FROM {ZLaktac}",
                            "UPDATE {UPARENO} SET MM = 0, PROTEINI = 0, PREUZET = 0, UKNJIZEN = 0",
                            "UPDATE {GRLA} SET ZADNJAKONTROLA = 0, ZADNJALAKT = 0, JUTRO = 0, VECE = 0",
                            "UPDATE {VLASNICI} SET POSLEDNJAKONTROLA = 0"}) {
        data::Statement statement(s, QString::fromLatin1(sql));
        if (data::Result r = statement.exec(); !r)
            qFatal("%s: %s", sql, qPrintable(r.text()));
    }
    if (!c.commit())
        qFatal("cannot commit the reset");
}

} // namespace benchsupport
