#include "error.h"

namespace data {

PlatformMessage Error::message() const
{
    if (m_hasMessage)
        return m_message;
    if (m_code == BackEndError)
        return {QStringLiteral("Error"), m_text + QStringLiteral(" # ") + m_sqlState};
    return {QStringLiteral("Error"), QStringLiteral("Error: %1 # %2").arg(m_code).arg(m_text)};
}

namespace messages {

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

PlatformMessage duplicateKey(const QString &tableLabel, const QString &keyLabel)
{
    return {QStringLiteral("Duplicate Key Error"),
            keyLabel.isEmpty() ? QStringLiteral("Zapis sa istim ključem već postoji u %1.").arg(tableLabel)
                               : QStringLiteral("Adding this record creates a duplicate entry for the key: %1.").arg(keyLabel)};
}

PlatformMessage changedByOther(const QString &tableLabel)
{
    return {QStringLiteral("Record Changed"),
            QStringLiteral("This record of %1 was changed by another station since it was read. "
                           "Your changes were not saved.").arg(tableLabel)};
}

PlatformMessage valueOutOfRange(const QString &fieldLabel, const QString &range)
{
    return {QStringLiteral("Vrednost van opsega"),
            QStringLiteral("Vrednost polja %1 je van opsega: polje prima %2.").arg(fieldLabel, range)};
}

PlatformMessage textWithNul(const QString &fieldLabel)
{
    const QString what = fieldLabel.isEmpty() ? QStringLiteral("Tekst") : QStringLiteral("Vrednost polja %1").arg(fieldLabel);
    return {QStringLiteral("Neispravna vrednost"),
            QStringLiteral("%1 sadrži znak NUL (kod 0), koji se ne upisuje u bazu i po kome se ne traži.").arg(what)};
}

PlatformMessage engineFailure(EngineFailure failure, const QString &place, const QString &engineText,
                              const QString &engineCode)
{
    QString said;
    QString title = QStringLiteral("Greška baze podataka");
    switch (failure) {
    case EngineFailure::Locked:
        said = QStringLiteral("Baza podataka \"%1\" je zauzeta: drugi program ili druga radna stanica upravo upisuje u "
                              "nju. Ništa nije upisano. Sačekajte da završi (ili zatvorite drugi program koji je "
                              "koristi), pa pokušajte ponovo.").arg(place);
        break;
    case EngineFailure::Full:
        said = QStringLiteral("Baza podataka \"%1\" ne može da primi nove podatke: disk je pun. Ništa nije upisano. "
                              "Oslobodite prostor na disku, pa pokušajte ponovo.").arg(place);
        break;
    case EngineFailure::Damaged:
        title = QStringLiteral("Oštećena baza podataka");
        said = QStringLiteral("Datoteka baze podataka \"%1\" je oštećena. Program u nju ništa ne upisuje. Zatvorite "
                              "program, vratite poslednju rezervnu kopiju te datoteke na njeno mesto, pa pokrenite "
                              "program ponovo.").arg(place);
        break;
    case EngineFailure::ReadOnly:
        said = QStringLiteral("U bazu podataka \"%1\" ne može da se upisuje: datoteka ili njen folder su samo za "
                              "čitanje. Ništa nije upisano. Proverite prava pristupa datoteci, pa pokušajte ponovo.")
                   .arg(place);
        break;
    case EngineFailure::CannotOpen:
        said = QStringLiteral("Datoteka baze podataka \"%1\" ne može da se otvori. Proverite da li folder postoji i da "
                              "li imate pravo pristupa, pa pokušajte ponovo.").arg(place);
        break;
    case EngineFailure::InputOutput:
        said = QStringLiteral("Disk nije dozvolio čitanje ili upis datoteke baze podataka \"%1\". Proverite disk "
                              "(ili mrežni folder), pa pokušajte ponovo.").arg(place);
        break;
    case EngineFailure::ConnectionLost:
        title = QStringLiteral("Prekid veze sa serverom");
        said = QStringLiteral("Veza sa serverom %1 je prekinuta (server je ponovo pokrenut ili je mreža bila u "
                              "prekidu). Ono što je bilo započeto nije upisano; uneti podaci su ostali u prozoru. "
                              "Pokušajte ponovo.").arg(place);
        break;
    case EngineFailure::ServerAway:
        title = QStringLiteral("Prekid veze sa serverom");
        said = QStringLiteral("Veza sa serverom %1 je prekinuta i ne može ponovo da se uspostavi. Ništa nije upisano; "
                              "uneti podaci su ostali u prozoru. Proverite da li server radi i da li je mreža u redu, "
                              "pa pokušajte ponovo.").arg(place);
        break;
    case EngineFailure::WriteNotStored:
        title = QStringLiteral("Prekid veze sa serverom");
        said = QStringLiteral("Veza sa serverom %1 je bila prekinuta i ponovo je uspostavljena. Zapis nije sačuvan; "
                              "uneti podaci su ostali u prozoru. Sačuvajte ih ponovo.").arg(place);
        break;
    case EngineFailure::WriteUnknown:
        title = QStringLiteral("Prekid veze sa serverom");
        said = QStringLiteral("Veza sa serverom %1 je bila prekinuta dok je zapis čuvan i ponovo je uspostavljena, ali "
                              "nije moguće utvrditi da li je zapis sačuvan. Uneti podaci su ostali u prozoru: proverite "
                              "u listi da li je zapis tu pre nego što ga sačuvate ponovo.").arg(place);
        break;
    }
    QString engine = engineText.trimmed();
    if (!engineCode.isEmpty())
        engine += QStringLiteral(" # ") + engineCode;
    return {title, engine.isEmpty() ? said : said + u'\n' + engine};
}

PlatformMessage storedDespiteLoss(const QString &server)
{
    return {QStringLiteral("Prekid veze sa serverom"),
            QStringLiteral("Veza sa serverom %1 je bila prekinuta dok je zapis čuvan. Veza je ponovo uspostavljena i "
                           "zapis je sačuvan.").arg(server)};
}

} // namespace messages
} // namespace data
