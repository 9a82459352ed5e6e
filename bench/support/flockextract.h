// The raw side of the small ruminants' extract benchmarks (Ovce's and Koze's registers
// keep the same columns): the extract of owner 9999's line of order 1 read by one plain
// query and the births by another, its rows inserted by one prepared statement and the
// line updated in one transaction, and three text lines an animal drawn directly with a
// painter into a PDF writer, as the engine's print lays them out.
#pragma once

#include "bench/support/keptdata.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

namespace benchsupport {

// Order 1 and its line of owner 9999 into the session's records `Order` and
// `Line`, as the print finds them; either missing ends the benchmark.
template<class Order, class Line>
void loadFlockLine(data::Session &s)
{
    // The session's record doubles as the search key: the key fields are filled first, then fetch
    // looks the row up by PO_BROJU, so the assignments must come before it.
    s.record<Order>().BROJ = 1;
    if (!s.access<Order>().fetch(Order::Key::PO_BROJU))
        qFatal("no order");
    // The line's key takes two parts, the order number and the owner, so both are set before the
    // fetch.
    s.record<Line>().BROJ = 1;
    s.record<Line>().SH_VLASNIKA = QStringLiteral("9999");
    if (!s.access<Line>().fetch(Line::Key::PO_BROJU))
        qFatal("no order line");
}

// The central rows and the line's code and counts as they were before the send.
inline void clearFlockSent(data::Session &s)
{
    // Neither statement has a WHERE: every sent row goes and every order line is reset, not just
    // owner 9999's.
    run(s, QStringLiteral("DELETE FROM {EIZVODO}"));
    run(s, QStringLiteral("UPDATE {IZVSTAV} SET KOD = '', BROJ_GRLA = 0, UKUPNO_B = 0, UKUPNO_C = 0"));
}

// The columns are read by position (r[0] to r[30]), so a column added or moved here shifts the
// insert's values and the printed cells. The two self-joins supply a parent's HB only where the
// animal's own O_HB or M_HB is null or empty; as left joins they keep animals whose parents aren't
// in the table. The ORDER BY fixes both the sent REDBR and the printed number.
inline const char *const kRawFlockSelect =
    "SELECT g.ACS, g.TETOVIR, g.POL, g.RASA, g.DEO, g.HB, g.DATUM, g.RBNASMOTRI, g.KLJUC, g.MKLJUC, g.OKLJUC, "
    "g.TETOVIR_O, COALESCE(NULLIF(g.O_HB, ''), o.HB), g.O_ID, g.ODEO, g.TETOVIR_M, COALESCE(NULLIF(g.M_HB, ''), d.HB), "
    "g.M_ID, g.MDEO, g.BROJ_REGISTRA, g.GODREG, g.HID, h.HIDADRESA, h.HIDMESTO, v.IME, v.ADRESA, m.NAZIV, v.BPG, v.IDPO_O, "
    "s.MATBROJ, r.IDRASE "
    "FROM {Ovce} g LEFT JOIN {Ovce} o ON o.ACS = g.O_ID LEFT JOIN {Ovce} d ON d.ACS = g.M_ID "
    "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
    "LEFT JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = g.SH_VLASNIKA AND h.HID = g.HID "
    "LEFT JOIN {Rase} r ON r.RASA = g.RASA WHERE g.SH_VLASNIKA = '9999' AND COALESCE(g.IZBACISASMOTRE, 0) = 0 "
    "AND COALESCE(g.DATUMIZL, 0) = 0 AND COALESCE(g.HB, '') <> '' AND COALESCE(g.IZBACISAIZVODA, 0) = 0 "
    "ORDER BY g.POL DESC, g.DATUM, g.ACS";

// The 34 placeholders are filled in the order of the list built in rawFlockPrintAndSend; the
// owner, the time, the year and the OVEREN pair are literals. Day numbers become dates by counting
// from 1801-01-01 as day 4, so 5 gives 1801-01-02.
inline const char *const kRawFlockInsert =
    "INSERT INTO {EIZVODO} (IDOOO, IDROO, IDPKPO, IDRASE, SH_VLASNIKA, ID_VLASNIKA, REDBR, BROJGME, ID, TETOVIR, POL, RASA, "
    "DATUMR, RBSMOTRA, DATUM_P, TETOVIR_O, HB_O, TETOVIR_M, HB_M, OZNAKA, VREME, DEO, MDEO, ODEO, KLJUC, MKLJUC, OKLJUC, "
    "IME_VLASNIKA, ADRESA_VLASNIKA, MESTO_VLASNIKA, GODINA, OVEREN, DATUM_OVERE, HID, HIDADRESA, HIDMESTO, IDO, IDM, "
    "BROJ_REGISTRA) VALUES (?, ?, ?, ?, '9999', ?, ?, ?, ?, ?, ?, ?, date(julianday('1801-01-01') + (?) - 4), ?, "
    "date(julianday('1801-01-01') + (?) - 4), ?, ?, ?, ?, ?, '2025-08-20 10:30:15', ?, ?, ?, ?, ?, ?, ?, ?, ?, 2025, 0, "
    "NULL, ?, ?, ?, ?, ?, ?)";

inline void rawFlockPrintAndSend(benchmark::State &state, data::Session &s, const QString &organisation, const QString &path)
{
    using namespace Qt::StringLiterals;
    const QString select = data::Statement(s, QString::fromLatin1(kRawFlockSelect)).sql();
    const QString births = data::Statement(s, u"SELECT p.IDM, p.IDO, p.DATUM, p.DATUM_O FROM {PJAG} p "
                                               "WHERE p.SH_VLASNIKA = '9999' ORDER BY p.DATUM, p.RECNO"_s).sql();
    const QString insert = data::Statement(s, QString::fromLatin1(kRawFlockInsert)).sql();
    const QString line = data::Statement(s, u"UPDATE {IZVSTAV} SET KOD = ?, BROJ_GRLA = ?, UKUPNO_B = ?, UKUPNO_C = ? "
                                             "WHERE BROJ = 1 AND SH_VLASNIKA = '9999'"_s).sql();
    // The first pass starts from the same empty state that the end of the loop restores for the
    // later ones.
    clearFlockSent(s);
    QSqlQuery q = s.connection().query();
    const QString code = u"00001-82000-3780001"_s;
    for (auto _ : state) {
        // The rows are copied out because q is reused for the births and the writes, and they are
        // read again for drawing.
        QList<QVariantList> rows;
        bool ok = q.exec(select);
        while (ok && q.next()) {
            QVariantList r;
            // 31 is the number of columns in kRawFlockSelect; the two must change together.
            for (int i = 0; i < 31; ++i)
                r << q.value(i);
            rows << r;
        }
        QHash<QString, qint32> lastBirth, lastService;
        ok = ok && q.exec(births);
        while (ok && q.next()) {
            // Births come in date order, so a later one overwrites an earlier: days 80100 and
            // 80400 for one IDM leave 80400. For an IDO the value kept is the DATUM_O of its
            // latest birth by DATUM, which need not be its highest DATUM_O.
            lastBirth[q.value(0).toString()] = q.value(2).toInt();
            lastService[q.value(1).toString()] = q.value(3).toInt();
        }
        ok = ok && q.exec(u"BEGIN IMMEDIATE"_s) && q.prepare(insert);
        int n = 0, partB = 0;
        QList<qint32> last;
        for (const QVariantList &r : std::as_const(rows)) {
            if (!ok)
                break;
            const QString id = r[0].toString();
            // An animal without births gets 0, the default of QHash::value.
            const qint32 day = r[2].toString() == u"M"_s ? lastService.value(id) : lastBirth.value(id);
            // Kept in step with rows, since the drawing reads last[i] for rows[i].
            last << day;
            const QString hb = r[5].toString();
            // The order must match the placeholders of kRawFlockInsert. A braced list is evaluated
            // left to right, and ++n numbers the first animal 1. An HB of "RB12" stays as it is,
            // while "12" becomes "HB:12". Register number 12 of 2024 is written "12/2024" with the
            // number padded by spaces to six characters.
            const QVariantList values{organisation, r[29], r[28], r[30].toInt(), r[27], ++n,
                                      hb.left(2).toUpper() == u"RB"_s ? hb : u"HB:"_s + hb, id, r[1], r[2], r[3], r[6],
                                      r[7], day, r[11], r[12], r[15], r[16], code, r[4], r[18], r[14], r[8], r[9], r[10],
                                      r[24], r[25], r[26], r[21], r[22], r[23], r[13], r[17],
                                      u"%1/%2"_s.arg(r[19].toInt(), 6).arg(r[20].toInt(), 4, 10, QLatin1Char('0'))};
            for (int i = 0; i < values.size(); ++i)
                q.bindValue(i, values[i]);
            ok = q.exec();
            partB += r[4].toString() == u"B"_s;
        }
        ok = ok && q.prepare(line);
        q.bindValue(0, code);
        q.bindValue(1, n);
        q.bindValue(2, partB);
        // Whatever isn't part B counts as C: 120 animals with 45 in B give 75.
        q.bindValue(3, n - partB);
        ok = ok && q.exec() && q.exec(u"COMMIT"_s);
        if (!ok)
            state.SkipWithError(qPrintable(q.lastError().text()));
        // The same pages drawn directly: the title block on the first, the headings and the
        // footer on every page, three lines per goat.
        QPdfWriter pdf(path);
        // Page size, orientation and resolution are set before the painter begins, so they hold
        // from the first page.
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(300);
        QPainter painter(&pdf);
        painter.setFont(QFont(u"Arial"_s, 7));
        // Dots per millimetre, about 11.8; the 300 must equal the resolution set above, or the
        // whole layout scales wrongly.
        const double mm = 300 / 25.4;
        const auto text = [&](double x, double y, const QString &t) { painter.drawText(QPointF(x * mm, y * mm), t); };
        int page = 0;
        double y = 0;
        const auto newPage = [&] {
            // The writer already opens with a page, so a new one is asked for only from the second
            // call on.
            if (page++ > 0)
                pdf.newPage();
            static const char *const headings[] = {"Редни", "Део", "Број из ГМЕ", "ИД број", "Тетовир", "ПОЛ", "Раса",
                                                   "Број регистра", "Датум рођења", "Ред. бр.", "Датум посл.",
                                                   "Отац: Тетовир,", "Мајка: Тетовир,", "ХИД,"};
            double x = 6;
            for (const char *h : headings) {
                text(x, 32, QString::fromUtf8(h));
                x += 19;
            }
            painter.drawRect(QRectF(6 * mm, 29 * mm, 270 * mm, 17 * mm));
            text(6, 195, code);
            text(251, 195, u"Strana %1"_s.arg(page));
            // The first animal starts below the heading box, which ends at 46 mm.
            y = 49;
        };
        // Called before the loop, so even an empty extract has one page with headings and footer.
        newPage();
        for (int i = 0; i < rows.size(); ++i) {
            const QVariantList &r = rows[i];
            // Starting at 49 and stepping 10.5, the thirteenth animal sits at 175 and the next
            // would be at 185.5, so a page holds 13 and stays clear of the footer at 195.
            if (y > 185)
                newPage();
            text(6, y, u"%1"_s.arg(i + 1, 5, 10, QLatin1Char('0')));
            text(16, y, r[4].toString());
            text(22, y, r[5].toString());
            text(41, y, r[0].toString());
            text(67, y, r[1].toString());
            text(87, y, r[2].toString());
            text(94, y, r[3].toString());
            text(117, y, r[19].toString() + u' ' + r[20].toString());
            text(134, y, QString::number(r[6].toInt()));
            text(151, y, r[7].toString());
            // Days are drawn as plain day numbers, not as dates.
            text(163, y, QString::number(last[i]));
            text(179, y, r[11].toString());
            text(179, y + 3.3, r[12].toString());
            text(179, y + 6.6, r[13].toString());
            text(209, y, r[15].toString());
            text(209, y + 3.3, r[16].toString());
            text(209, y + 6.6, r[17].toString());
            text(235, y, r[21].toString());
            text(235, y + 3.3, r[22].toString());
            text(235, y + 6.6, r[23].toString());
            painter.drawLine(QPointF(6 * mm, (y + 10) * mm), QPointF(276 * mm, (y + 10) * mm));
            y += 10.5;
        }
        // Ending the painter finishes the PDF, so that cost falls inside the measured time.
        painter.end();
        // Undoing the send is kept out of the measure.
        state.PauseTiming();
        clearFlockSent(s);
        state.ResumeTiming();
    }
}

} // namespace benchsupport
