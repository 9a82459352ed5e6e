/*
 * Writes the culled cows as tab-separated text: a fixed header, then one line per cow made from
 * her list row, her calvings and her lactations. The list is read into memory first, then two
 * queries run for each cow and place their rows into arrays by parity or lactation number. The
 * header and the cow lines are built separately, so a column added, moved or removed in one must
 * be changed in the other. Output goes through an atomic file, and every failure or cancellation
 * after it is opened, up to the commit, cancels the writing.
 */
#include "culledexport.h"

#include "platform/core/atomicfile.h"
#include "platform/core/codepage.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"


#include <array>
#include <functional>

namespace krave::reviews {

namespace {

// Sets the width of the file as well as the array sizes: 3 leading columns, 15 times 11 lactation
// figures, the culling date, 14 further calving dates and 3 closing columns make 186.
constexpr int kSlots = 15;

struct Lactation
{
    // The members are filled by position from columns 1 to 11 of the lactation query, so their
    // order must match that SELECT.
    QVariant days, milk, fatKg, fat, proteinKg, protein, milk305, fatKg305, fat305, proteinKg305, protein305;
};

QString date(const QVariant &day)
{
    const qint32 d = day.toInt();
    // A null or zero day converts to 0 and gives an empty column.
    return d > 0 ? core::Picture::cached(QStringLiteral("@d6.")).format(QVariant(d)) : QString();
}

QString number(const QVariant &value, const char *picture)
{
    const core::Picture &p = core::Picture::cached(QString::fromLatin1(picture));
    // The picture decides the type: with decimal places the value is formatted as a double,
    // otherwise as a whole number. A null value converts to 0, so a lactation the cow does not
    // have is written as the picture shows zero.
    if (p.places() > 0)
        return p.format(value.toDouble());
    return p.format(qint64(value.toLongLong()));
}

} // namespace

QString culledExportFileName(const QString &breed, int office)
{
    // The office is padded with zeros to two digits but never cut: breed "HF " and office 7 give
    // IZLUCENO_HF_07.txt, while office 123 stays 123.
    return QStringLiteral("IZLUCENO_%1_%2.txt").arg(breed.trimmed()).arg(office, 2, 10, QLatin1Char('0'));
}

QStringList culledExportHeader()
{
    QStringList h = {QStringLiteral("ID"), QStringLiteral("DATUMR"), QStringLiteral("DATUM1T")};
    for (int n = 1; n <= kSlots; ++n) {
        const QString s = QString::number(n);
        // Only %1 is replaced; the closing percent sign has no digit after it and stays in the
        // name, so for lactation 3 "MM%1L%" becomes "MM3L%".
        h << QStringLiteral("DANA%1L").arg(s) << QStringLiteral("MLEKA%1L").arg(s) << QStringLiteral("MM%1L").arg(s)
          << QStringLiteral("MM%1L%").arg(s) << QStringLiteral("PROT%1L").arg(s) << QStringLiteral("PROT%1L%").arg(s)
          << QStringLiteral("MLEKA305_%1L").arg(s) << QStringLiteral("MM305_%1L").arg(s)
          << QStringLiteral("MM305_%1L%").arg(s) << QStringLiteral("PROT305_%1L").arg(s)
          << QStringLiteral("PROT305_%1L%").arg(s);
    }
    h << QStringLiteral("DATIZL");
    // Starts at 2 because the first calving date already stands in the third column, as DATUM1T.
    for (int n = 2; n <= kSlots; ++n)
        h << QStringLiteral("DATUM%1T").arg(n);
    h << QStringLiteral("RAZLOGIZL") << QStringLiteral("VLASNIK") << QStringLiteral("MESTO");
    return h;
}

QString culledExportOutcome(const CulledExportResult &result, const QString &name)
{
    // The order of the tests matters. A failed read also has a failed result, so it must be caught
    // before the general write failure, and a cancelled export has a successful result, so it must
    // be caught before the success text.
    if (!result.result && result.unread)
        return QStringLiteral("Datoteka %1 nije kreirana: podaci krava sa spiska nisu pročitani, a ranija datoteka tog "
                              "imena, ako postoji, ostala je kakva je bila. Pokrenite izvoz ponovo; ako se greška "
                              "ponovi, javite je podršci.\n%2")
            .arg(name, result.result.error().engineWords());
    if (!result.result)
        return QStringLiteral("Datoteka %1 nije kreirana: upis nije uspeo, a ranija datoteka tog imena, ako postoji, ostala "
                              "je kakva je bila. Proverite da li se u folder može upisivati i da li datoteku drži otvorenu "
                              "drugi program, pa pokrenite izvoz ponovo.\n%2")
            .arg(name, result.result.error().engineWords());
    if (result.cancelled)
        return QStringLiteral("Izvoz je prekinut, pa datoteka %1 nije kreirana; ranija datoteka tog imena, ako postoji, "
                              "ostala je kakva je bila.")
            .arg(name);
    return QStringLiteral("Kreirana je datoteka ") + name;
}

CulledExportResult writeCulledExport(data::Session &session, const QString &path,
                                     const std::function<bool(int, int)> &progress)
{
    CulledExportResult out;
    core::AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        out.result = data::Error(data::AccessDenied, file.message());
        return out;
    }
    auto writeLine = [&](const QStringList &values) {
        // Comparing the written count with the full length makes a short write count as a failure
        // too.
        const QByteArray bytes = core::encodeText(values.join(QLatin1Char('\t')), core::CodePage::Cp1250) + "\r\n";
        return file.write(bytes) == bytes.size();
    };
    // The header is written before the list is read, so an empty list still produces a file,
    // holding the header alone.
    if (!writeLine(culledExportHeader())) {
        out.result = data::Error(data::AccessDenied, file.message());
        file.cancelWriting();
        return out;
    }

    // Reads every row of `sql` (its :id bound to `id` when not empty) into
    // `row`; a failed read is kept in `out` as one of the list's cows.
    const auto read = [&](const QString &sql, const QString &id, const std::function<void(data::Statement &)> &row) {
        data::Statement s(session, sql);
        if (!id.isEmpty())
            s.bind(QStringLiteral("id"), id);
        out.result = s.exec();
        while (out.result && s.next())
            row(s);
        // The loop ends both at the last row and when reading breaks off; readResult tells the two
        // apart, so a partial set is not taken for a complete one.
        if (out.result)
            out.result = s.readResult();
        // Set anew by every read, so after a successful read it is false and a later write failure
        // is not reported as unread data.
        out.unread = !out.result;
        return bool(out.result);
    };

    struct Cow { QString id; QVariant born, culled; QString manner, owner, place; };
    std::vector<Cow> cows;
    // The inner join leaves out list rows whose animal is not in GRLA, while the left joins keep
    // cows without an owner or a place, with those columns empty.
    if (!read(QStringLiteral("SELECT s.IDG, g.DATUM, s.DATUMI, g.NACINIZLUCENJA, v.IME, m.NAZIV FROM {SPERIOD} s"
                             " JOIN {GRLA} g ON g.IDG = s.IDG LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
                             " LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA ORDER BY s.ID4, s.IDG"),
              QString(), [&cows](data::Statement &s) {
                  cows.push_back({s.value(0).toString(), s.value(1), s.value(2), s.value(3).toString(),
                                  s.value(4).toString(), s.value(5).toString()});
              })) {
        file.cancelWriting();
        return out;
    }

    const int total = int(cows.size());
    for (const Cow &cow : cows) {
        // Created afresh for each cow so that nothing carries over from the previous one. Slot 0
        // stays unused, which lets a parity or lactation number index the arrays directly.
        std::array<QVariant, kSlots + 1> calving{};
        std::array<Lactation, kSlots + 1> lact{};
        // In calving-date order: rows without a date come first and a later
        // row of the same parity overwrites an earlier one.
        if (!read(QStringLiteral("SELECT PARITET, DATUM_T FROM {Promene} WHERE IDG = :id ORDER BY DATUM_T, RECID"), cow.id,
                  [&calving](data::Statement &s) {
                      const int parity = s.value(0).toInt();
                      if (parity >= 1 && parity <= kSlots)
                          calving[parity] = s.value(1);
                  }))
            break;
        if (!read(QStringLiteral("SELECT RBR, BRDANA, LIT, KGMM, MM, KGPRO, PRO_PROC, LIT_S, KGMM_S, MM_S, KGPRO_S, PRO_PROC_S"
                                 " FROM {ZLaktac} WHERE IDG = :id ORDER BY RBR"),
                  cow.id, [&lact](data::Statement &s) {
                      // Lactations numbered outside 1 to 15 have no columns in the file and are
                      // skipped, as calvings are above.
                      const int n = s.value(0).toInt();
                      if (n >= 1 && n <= kSlots)
                          lact[n] = {s.value(1), s.value(2), s.value(3), s.value(4), s.value(5), s.value(6),
                                     s.value(7), s.value(8), s.value(9), s.value(10), s.value(11)};
                  }))
            break;
        QStringList line = {cow.id, date(cow.born), date(calving[1])};
        for (int n = 1; n <= kSlots; ++n) {
            const Lactation &l = lact[n];
            line << number(l.days, "@n_4") << number(l.milk, "@n_6") << number(l.fatKg, "@n_8.2")
                 << number(l.fat, "@n_6.2") << number(l.proteinKg, "@n_8.2") << number(l.protein, "@n_6.2")
                 << number(l.milk305, "@n_6") << number(l.fatKg305, "@n_8.2") << number(l.fat305, "@n_6.2")
                 << number(l.proteinKg305, "@n_8.2") << number(l.protein305, "@n_6.2");
        }
        line << date(cow.culled);
        for (int n = 2; n <= kSlots; ++n)
            line << date(calving[n]);
        line << cow.manner << cow.owner << cow.place;
        if (!writeLine(line)) {
            out.result = data::Error(data::AccessDenied, file.message());
            break;
        }
        ++out.lines;
        // Asked after the last cow as well, so a stop requested there still discards the whole
        // file although every line was written.
        if (progress && !progress(out.lines, total)) {
            out.cancelled = true;
            break;
        }
    }
    // A file of some of the cows would pass for the list's: a failed or
    // cancelled export leaves the earlier file (or none) as it was.
    if (!out.result || out.cancelled) {
        file.cancelWriting();
        return out;
    }
    // Only the commit puts the new file at the path. If it fails, lines still holds the number of
    // cows, so callers must look at the result first.
    if (!file.commit())
        out.result = data::Error(data::AccessDenied, file.message());
    return out;
}

} // namespace krave::reviews
