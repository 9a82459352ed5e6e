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

} // namespace messages
} // namespace data
