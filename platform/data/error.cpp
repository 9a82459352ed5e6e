/*
 * Composes the title and text that tell the user about failed database work. An Error that carries
 * a ready message hands it over unchanged; otherwise its text is put together from the driver's
 * words and a code. The functions in messages keep no state and only fill labels, servers or file
 * names into fixed wordings. engineFailure takes its wording from a table indexed by the failure's
 * enum value, then adds the engine's own words on a line below.
 */
#include "error.h"

#include <QtCore/QStringList>

#include <iterator>

namespace data {

// Trims each line and drops the blank ones, so "a \r\n\r\n b" becomes "a" and "b" on two lines;
// trimming also takes the carriage returns. Text of nothing but blanks gives an empty string.
QString driverWords(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        if (const QString kept = line.trimmed(); !kept.isEmpty())
            lines << kept;
    }
    return lines.join(u'\n');
}

QString Error::engineWords() const
{
    // m_detail is read only after hasMessage() has said there is a message in it.
    if (hasMessage())
        return m_detail->message.text;
    const QString state = sqlState();
    // The SQL state is preferred and the numeric code stands in when it is empty: text "locked"
    // with code 5 and no state gives "locked # 5".
    return driverWords(text()) + QStringLiteral(" # ") + (state.isEmpty() ? QString::number(m_code) : state);
}

// Unlike engineWords, the composed texts here keep the driver's text as it came, line breaks
// included.
PlatformMessage Error::message() const
{
    if (hasMessage())
        return m_detail->message;
    if (m_code == BackEndError)
        return {QStringLiteral("Error"), text() + QStringLiteral(" # ") + sqlState()};
    // The code is filled in before the text, so a percent marker inside the driver's text is never
    // replaced: code 33 with text "x %1" gives "Error: 33 # x %1".
    return {QStringLiteral("Error"), QStringLiteral("Error: %1 # %2").arg(m_code).arg(text())};
}

namespace messages {

// The named markers are filled by replace(), because arg() knows only numbered ones. The same
// holds for the other messages with %File or %ErrorText.
PlatformMessage fieldContents(const QString &fieldLabel, const QString &tableLabel)
{
    return {QStringLiteral("Field contents error"),
            QStringLiteral("The value of %Field must be found in the %Message file.")
                .replace(QLatin1String("%Field"), fieldLabel)
                .replace(QLatin1String("%Message"), tableLabel)};
}

PlatformMessage referentialDelete(const QString &tableLabel)
{
    return {QStringLiteral("Referential Integrity Delete Error"),
            QStringLiteral("This record is referenced from the file %File. This record cannot be deleted "
                           "while these references exist.")
                .replace(QLatin1String("%File"), tableLabel)};
}

PlatformMessage referentialUpdate(const QString &tableLabel)
{
    return {QStringLiteral("Referential Integrity Update Error"),
            QStringLiteral("This record is referenced from the file %File. Linking field(s) have been "
                           "restricted from change and have been reset to original values.")
                .replace(QLatin1String("%File"), tableLabel)};
}

PlatformMessage fileCreation(const QString &errorText, const QString &file)
{
    return {QStringLiteral("File Creation Error"),
            QStringLiteral("Error: (%ErrorText) creating %File.")
                .replace(QLatin1String("%ErrorText"), errorText)
                .replace(QLatin1String("%File"), file)};
}

// With a key label the message names the key alone and the table label goes unused; without one it
// falls back to naming the table.
PlatformMessage duplicateKey(const QString &tableLabel, const QString &keyLabel)
{
    return {QStringLiteral("Duplicate Key Error"),
            keyLabel.isEmpty() ? QStringLiteral("Zapis sa istim ključem već postoji u %1.").arg(tableLabel)
                               : QStringLiteral("Adding this record creates a duplicate entry for the key: %1").arg(keyLabel)};
}

PlatformMessage changedByOther(const QString &tableLabel)
{
    return {QStringLiteral("Record Changed"),
            QStringLiteral("This record of %1 was changed by another station since it was read. "
                           "Your changes were not saved.").arg(tableLabel)};
}

// `range` is a ready phrase that ends the sentence, so "0 - 255" reads "polje prima 0 - 255."; the
// full stop is added here and should not be part of it.
PlatformMessage valueOutOfRange(const QString &fieldLabel, const QString &range)
{
    return {QStringLiteral("Vrednost van opsega"),
            QStringLiteral("Vrednost polja %1 je van opsega: polje prima %2.").arg(fieldLabel, range)};
}

PlatformMessage textWithNul(const QString &fieldLabel)
{
    // Without a label the sentence starts with a general word for text, so it still reads whole
    // when the value belongs to no field, such as a text searched for.
    const QString what = fieldLabel.isEmpty() ? QStringLiteral("Tekst") : QStringLiteral("Vrednost polja %1").arg(fieldLabel);
    return {QStringLiteral("Neispravna vrednost"),
            QStringLiteral("%1 sadrži znak NUL (kod 0), koji se ne upisuje u bazu i po kome se ne traži.").arg(what)};
}

namespace {

// What each failure tells the user (in the order of EngineFailure); %1 is
// the file or the server.
struct Wording
{
    // Both texts are UTF-8 with letters outside ASCII, so they must be converted with fromUtf8;
    // fromLatin1 would garble them.
    const char *title;
    const char *said;
};
// The position of an entry is its only link to a failure. A new enumerator needs its wording
// inserted at the same place here, or every later failure would show its neighbour's text.
const Wording kFailures[] = {
    {"Greška baze podataka",
     "Baza podataka \"%1\" je zauzeta: drugi program ili druga radna stanica upravo upisuje u nju. Ništa nije upisano. "
     "Sačekajte da završi (ili zatvorite drugi program koji je koristi), pa pokušajte ponovo."},
    {"Greška baze podataka",
     "Baza podataka \"%1\" ne može da primi nove podatke: disk je pun. Ništa nije upisano. Oslobodite prostor na disku, "
     "pa pokušajte ponovo."},
    {"Oštećena baza podataka",
     "Datoteka baze podataka \"%1\" je oštećena. Program u nju ništa ne upisuje. Zatvorite program, vratite poslednju "
     "rezervnu kopiju te datoteke na njeno mesto, pa pokrenite program ponovo."},
    {"Greška baze podataka",
     "U bazu podataka \"%1\" ne može da se upisuje: datoteka ili njen folder su samo za čitanje. Ništa nije upisano. "
     "Proverite prava pristupa datoteci, pa pokušajte ponovo."},
    {"Greška baze podataka",
     "Datoteka baze podataka \"%1\" ne može da se otvori. Proverite da li folder postoji i da li imate pravo pristupa, "
     "pa pokušajte ponovo."},
    {"Greška baze podataka",
     "Disk nije dozvolio čitanje ili upis datoteke baze podataka \"%1\". Proverite disk (ili mrežni folder), pa "
     "pokušajte ponovo."},
    {"Prekid veze sa serverom",
     "Veza sa serverom %1 je prekinuta (server je ponovo pokrenut ili je mreža bila u prekidu). Ono što je bilo "
     "započeto nije upisano; uneti podaci su ostali u prozoru. Pokušajte ponovo."},
    {"Prekid veze sa serverom",
     "Veza sa serverom %1 je prekinuta i ne može ponovo da se uspostavi. Ništa nije upisano; uneti podaci su ostali u "
     "prozoru. Proverite da li server radi i da li je mreža u redu, pa pokušajte ponovo."},
    {"Prekid veze sa serverom",
     "Veza sa serverom %1 je bila prekinuta i ponovo je uspostavljena. Zapis nije sačuvan; uneti podaci su ostali u "
     "prozoru. Sačuvajte ih ponovo."},
    {"Prekid veze sa serverom",
     "Veza sa serverom %1 je bila prekinuta dok je zapis čuvan i ponovo je uspostavljena, ali nije moguće utvrditi da li "
     "je zapis sačuvan. Uneti podaci su ostali u prozoru: proverite u listi da li je zapis tu pre nego što ga sačuvate "
     "ponovo."},
    {"Prekid veze sa serverom",
     "Veza sa serverom %1 je bila prekinuta i ponovo je uspostavljena. Zapis nije obrisan i još uvek je u bazi. Ako "
     "ga treba ukloniti, obrišite ga ponovo."},
    {"Prekid veze sa serverom",
     "Veza sa serverom %1 je bila prekinuta dok je zapis brisan i ponovo je uspostavljena, ali nije moguće utvrditi da "
     "li je zapis obrisan. Proverite u listi da li je zapis još tu pre nego što ga obrišete ponovo."},
    {"Prekid veze sa serverom",
     "Veza sa serverom %1 je bila prekinuta dok je upis završavan, a server nije mogao da kaže da li je upisao ono što je "
     "započeto. Uneti podaci su ostali u prozoru: proverite u listi da li su podaci upisani pre nego što pokušate "
     "ponovo."},
};
// Checks the number of entries, not their order: two swapped wordings still compile. It relies on
// CommitUnknown staying the last enumerator, where its value 12 plus 1 matches the 13 entries.
static_assert(std::size(kFailures) == size_t(EngineFailure::CommitUnknown) + 1, "a wording for each failure");

} // namespace

// `failure` indexes the table without a range check, so it must be one of the enumerators. With
// engine text " timeout " and code "E1", the line under the wording is "timeout # E1"; with both
// empty, the wording stands alone and no line break is added.
PlatformMessage engineFailure(EngineFailure failure, const QString &place, const QString &engineText,
                              const QString &engineCode)
{
    const Wording &w = kFailures[size_t(failure)];
    // The place is filled in before the engine's words are appended, so a %1 in those words stays
    // as it is.
    const QString said = QString::fromUtf8(w.said).arg(place);
    QString engine = engineText.trimmed();
    if (!engineCode.isEmpty())
        engine += QStringLiteral(" # ") + engineCode;
    return {QString::fromUtf8(w.title), engine.isEmpty() ? said : said + u'\n' + engine};
}

// For a save found to have succeeded although the connection broke. The text states flatly that
// the record is stored, so it fits only once that is known; when it is not, the table's wording
// asks the user to look in the list before saving again.
PlatformMessage storedDespiteLoss(const QString &server)
{
    return {QStringLiteral("Prekid veze sa serverom"),
            QStringLiteral("Veza sa serverom %1 je bila prekinuta dok je zapis čuvan. Veza je ponovo uspostavljena i "
                           "zapis je sačuvan.").arg(server)};
}

// The counterpart for a deletion, again only for a confirmed outcome. The title is the one the
// lost connection failures use, so the text alone tells the user that nothing needs repeating.
PlatformMessage deletedDespiteLoss(const QString &server)
{
    return {QStringLiteral("Prekid veze sa serverom"),
            QStringLiteral("Veza sa serverom %1 je bila prekinuta dok je zapis brisan. Veza je ponovo uspostavljena i "
                           "zapis je obrisan.").arg(server)};
}

} // namespace messages
} // namespace data
