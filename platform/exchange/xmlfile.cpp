#include "platform/exchange/xmlfile.h"

#include "platform/exchange/xmldocument.h"

#include <QtCore/QSaveFile>

namespace exchange {

bool writeXmlFile(const XmlDocument &document, const QString &path, QString *error)
{
    const QByteArray bytes = document.toBytes();
    if (bytes.isEmpty() && !document.isEmpty()) {
        // Items that cannot be written (no root, a name the code page lacks).
        if (error)
            *error = QStringLiteral("Can't create target file ") + path;
        return false;
    }
    QSaveFile file(path);
    const auto fail = [&] {
        if (error)
            *error = QStringLiteral("ERROR:(%1) %2\nCan't create target file %3")
                         .arg(int(file.error()))
                         .arg(file.errorString(), path);
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (file.write(bytes) != bytes.size())
        return fail();
    if (!file.commit())
        return fail();
    return true;
}

} // namespace exchange
