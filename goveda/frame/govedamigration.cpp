/*
 * Supplies the rules by which the old program's files become rows of Goveda's tables, and hands
 * them to the shared take-over engine as function pointers in one description. Work on a single
 * record is split between correcting or skipping the old record, filling columns the old file
 * lacks, and adding the shows that a commission record implies. What needs several filled tables
 * at once is left to a closing series of SQL updates. The per-record rules choose their case by
 * the old file's name and leave other files alone.
 */
#include "govedamigration.h"

#include "govedaoldfiles.h"

#include "goveda_dict/dictionary.h"

#include "platform/core/daynumber.h"
#include "platform/core/numerals.h"
#include "platform/core/serbiantext.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace goveda {

namespace {

using common::OldDataRow;
using common::OldRecord;

// Animals and show records both get this text in VRSTA, so the two tables agree on the kind.
const QString kBeefHerd = QStringLiteral("Tovne");

// Values are taken by reference, so an assignment changes the record itself.
void convertOldRecord(OldRecord &record)
{
    // A skipped bull needs no further conversion; the flag alone carries the decision.
    if (record.isFile("bikovi")) {
        record.skip = oldBullLeftOut(record.value("RASA").toString());
    } else if (record.isFile("grla")) {
        // toInt() also gives 0 for a missing or unreadable value, so such a birth date becomes 1
        // January 1901 too.
        QVariant &birth = record.value("DATUM");
        if (birth.toInt() == 0)
            birth = core::dayNumber(1901, 1, 1);
    } else if (record.isFile("asist")) {
        // An empty password stays empty instead of being hashed, so a hash in the table means that
        // something had been typed.
        QVariant &password = record.value("LOZINKA");
        const QString typed = password.toString();
        password = typed.isEmpty() ? QString() : record.hashPassword(typed);
    } else if (record.isFile("pisma")) {
        // A letter longer than its column is cut to it, and the summary says so.
        QVariant &text = record.value("TEKST");
        // The length is taken before the cut because the message reports the original size. With
        // 8,200 characters and record.number 11, the summary names record 12, a length of 8200 and
        // the 7999 kept.
        const qsizetype length = text.toString().size();
        if (length > kLetterTextLimit) {
            text = text.toString().left(kLetterTextLimit);
            record.summary.errors << QString::fromUtf8("%1. zapis: TEKST ima %2 %3, preuzeto je prvih %4.")
                                         .arg(record.number + 1)
                                         .arg(length)
                                         .arg(core::charactersNoun(length))
                                         .arg(kLetterTextLimit);
        }
    }
}

// A day of zero or below gives year 0 whatever dateOf makes of it, and so does a day that is no
// valid date. The day number of 15 May 1998 gives 1998.
int yearOfDay(qint32 day)
{
    const QDate date = core::dateOf(day);
    return date.isValid() && day > 0 ? date.year() : 0;
}

void completeRow(OldRecord &record, OldDataRow &row)
{
    if (record.isFile("grla")) {
        row.set("VRSTA", kBeefHerd);
    } else if (record.isFile("kzkrave")) {
        // The year comes from the same function and field as in addOwnersShow, so a show record
        // and the show added for it carry the same year.
        row.set("GODINA", yearOfDay(record.value("DATUMSMOTRE").toInt()));
        row.set("OZNAKA", 1);
        row.set("JUNICA", record.value("HBSPISAK"));
        row.set("VRSTA", kBeefHerd);
    }
}

// A commission record's show of its owner and year (and the year's show).
data::Result addOwnersShow(OldRecord &record)
{
    // Files other than the commission records return the same empty result that fixTakenOverRows
    // returns on success.
    if (!record.isFile("kzkrave"))
        return {};
    // A record without a show date is not passed over here: it goes on with year 0.
    const qint32 showDate = record.value("DATUMSMOTRE").toInt();
    return common::addYearShowOfOwner(record.session, record.dictionary, yearOfDay(showDate),
                                      record.value("SH_VLASNIKA"), showDate);
}

QVariantMap fixValues(std::initializer_list<std::pair<const char *, QVariant>> values)
{
    // Names are kept without the colon: "rhf" here fills ":rhf" in the statement. A name given
    // twice keeps its last value.
    QVariantMap m;
    for (const auto &[k, v] : values)
        m.insert(QString::fromLatin1(k), v);
    return m;
}

// One fix: its statement with its values bound.
data::Result runFix(data::Session &session, const QString &sql, const QVariantMap &values = {})
{
    data::Statement s(session, sql);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        s.bind(it.key(), it.value());
    return s.exec();
}

// A fix the database refused: none of the fixes stays (the caller's
// transaction is rolled back), the files taken over stay, and a second run
// makes the fixes again.
data::Result fixRefused(const data::Result &refused)
{
    // The code, text and SQL state of the refusal are carried over, so a caller can still tell
    // what kind of error it was; only the message shown is new, with the engine's own words at its
    // end.
    data::Error told(refused.code(), refused.text(), refused.error().sqlState());
    told.setMessage({QStringLiteral("Preuzimanje podataka iz starog programa"),
                     QString::fromUtf8("Dopune preuzetih podataka (regionalna služba, rasa, bik, osemenjavanje i "
                                       "telenje u zapisnicima smotri, deo GME grla i majki) nisu upisane; izvršavaju "
                                       "se ponovo pri sledećem preuzimanju.\n")
                         + refused.error().engineWords()});
    return told;
}

/*
** The fixes after the files are in: the show records take their place's
** regional office; the RHF records keep their breed in PRAVARASA and become
** HF, with the sire's identifier and the last insemination and calving up to
** the show; the animals and their dams take their herd-book sections from
** their numbers ("B" main book, "C" register). They run in the caller's
** transaction: the first one refused stops them, and none of them stays.
*/
data::Result fixTakenOverRows(data::Session &session)
{
    const QVariantMap noText = fixValues({{"empty", QStringLiteral("")}, {"rb", QStringLiteral("RB")},
                                          {"b", QStringLiteral("B")}, {"c", QStringLiteral("C")}});
    const data::Dialect &dialect = session.dialect();
    // The subqueries below refer to the updated table as S, so this alias and their texts must
    // change together.
    const QString shows = QStringLiteral("{SMOTRAS}"), show = QStringLiteral("S");
    // The first two characters of the number decide the section: "RB123" gives "RB". COALESCE is
    // needed because a comparison with NULL is neither true nor false, and the row would then drop
    // out of the update.
    const QString hbStart = dialect.substring(QStringLiteral("COALESCE(HB, :empty)"), QStringLiteral("1"),
                                              QStringLiteral("2"));
    const QString damStart = dialect.substring(QStringLiteral("COALESCE(HBMAJKE, :empty)"), QStringLiteral("1"),
                                               QStringLiteral("2"));
    // Order matters: RHF is copied to PRAVARASA before RASA is overwritten, since afterwards no
    // row could be found by it. Among the section updates the later one wins, so an animal with HB
    // "123" and a filled RB gets "B" first and ends with "C". MAX keeps each subquery to one value
    // when several rows match. The EXISTS tests let a show without a matching place or bull keep
    // its value, where MAX over no rows would give NULL.
    const QList<std::pair<QString, QVariantMap>> fixes{
        {dialect.update(shows, show,
                        QStringLiteral("SH_SLUZBE = (SELECT MAX(M.SH_SLUZBE) FROM {MESTA} M WHERE M.SH_MESTA = S.SH_MESTA)"),
                        QStringLiteral("EXISTS (SELECT 1 FROM {MESTA} M WHERE M.SH_MESTA = S.SH_MESTA)")),
         {}},
        {QStringLiteral("UPDATE {SMOTRAS} SET PRAVARASA = RASA WHERE RASA = :rhf"), fixValues({{"rhf", QStringLiteral("RHF")}})},
        {QStringLiteral("UPDATE {SMOTRAS} SET RASA = :hf WHERE RASA = :rhf"),
         fixValues({{"hf", QStringLiteral("HF")}, {"rhf", QStringLiteral("RHF")}})},
        {dialect.update(shows, show, QStringLiteral("ID_BIKA = (SELECT MAX(B.ID) FROM {BIKOVI} B WHERE B.HB = S.OTAC)"),
                        QStringLiteral("EXISTS (SELECT 1 FROM {BIKOVI} B WHERE B.HB = S.OTAC)")),
         {}},
        {dialect.update(shows, show,
                        QStringLiteral("DATUM_O = (SELECT MAX(O.DATUM_O) FROM {Osemen} O "
                                       "WHERE O.IDG = S.IDG AND O.DATUM_O <= S.DATUMSMOTRE)"),
                        QString()),
         {}},
        {dialect.update(shows, show,
                        QStringLiteral("DATUM_T = (SELECT MAX(P.DATUM_T) FROM {Promene} P "
                                       "WHERE P.IDG = S.IDG AND P.DATUM_T <= S.DATUMSMOTRE)"),
                        QString()),
         {}},
        {QStringLiteral("UPDATE {GRLA} SET DEOGME = :b WHERE JUNICA = 0 AND COALESCE(HB, :empty) <> :empty "
                        "AND %1 <> :rb").arg(hbStart),
         noText},
        {QStringLiteral("UPDATE {GRLA} SET DEOGME = :c WHERE JUNICA = 0 AND (COALESCE(RB, :empty) <> :empty "
                        "OR %1 = :rb)").arg(hbStart),
         noText},
        {QStringLiteral("UPDATE {GRLA} SET MDEOGME = :b WHERE COALESCE(HBMAJKE, :empty) <> :empty AND %1 <> :rb")
             .arg(damStart),
         noText},
        {QStringLiteral("UPDATE {GRLA} SET MDEOGME = :c WHERE COALESCE(RBMAJKE, :empty) <> :empty OR %1 = :rb")
             .arg(damStart),
         noText},
        {QStringLiteral("UPDATE {GRLA} SET DEOGME = :c WHERE JUNICA = 0 AND COALESCE(HB, :empty) = :empty "
                        "AND COALESCE(RB, :empty) = :empty"),
         noText},
    };
    // The list is run strictly from first to last, as later statements build on what earlier ones
    // wrote.
    for (const auto &[sql, values] : fixes) {
        if (data::Result r = runFix(session, sql, values); !r)
            return fixRefused(r);
    }
    return {};
}

} // namespace

// Comparison is by exact case after trailing blanks are removed. "HOLSTEIN  " is left out by its
// beginning, while "LIM" matches neither list and is taken over.
bool oldBullLeftOut(const QString &breedText)
{
    const QString breed = core::rightTrimmed(breedText);
    // These must match the whole text, so "HFX" is not caught by "HF"; only the beginnings below
    // catch longer names.
    static const QStringList whole{QStringLiteral("HF"), QStringLiteral("RHF"), QStringLiteral("SIM"),
                                   QStringLiteral("BS"), QString()};
    static const QStringList beginnings{QStringLiteral("HOL"), QStringLiteral("SIM"), QStringLiteral("BROW")};
    if (breed.isEmpty() || whole.contains(breed))
        return true;
    for (const QString &b : beginnings)
        if (breed.startsWith(b))
            return true;
    return false;
}

common::OldFileMigration oldFileMigration()
{
    common::OldFileMigration m;
    m.layouts = &oldFileLayouts;
    // Only the address is kept, so the dictionary must outlive the description.
    m.dictionary = &dictionary();
    m.numberedFiles = {QStringLiteral("fpromene"), QStringLiteral("stavkef")};
    // A layout names one target table; the commission records also lead to shows through
    // addOwnersShow, so these further tables are declared here. qstricmp ignores the case of the
    // file name.
    m.alsoFeeds = [](const common::OldFileLayout &layout) {
        return qstricmp(layout.file, "kzkrave") == 0 ? QStringList{QStringLiteral("SMOTRAN"), QStringLiteral("SMOTRAO")}
                                                     : QStringList();
    };
    m.convert = &convertOldRecord;
    m.complete = &completeRow;
    m.afterRecord = &addOwnersShow;
    m.finish = &fixTakenOverRows;
    // With a transaction for each file, files already taken over survive when a later step is
    // refused.
    m.transactionPerFile = true;
    m.recordMark = QStringLiteral("IDG");
    m.folderExample = QStringLiteral("D:\\Dravena\\Tov");
    return m;
}

} // namespace goveda
