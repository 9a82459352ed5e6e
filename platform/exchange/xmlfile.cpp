#include "platform/exchange/xmlfile.h"

#include "platform/exchange/xmldocument.h"

#include "targetfile_p.h"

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
    core::AtomicFile file(path);
    if (file.open() && file.write(bytes) == bytes.size() && file.commit())
        return true;
    file.cancelWriting();
    if (error)
        *error = Internal::targetFileError(file, QStringLiteral("Can't create target file"));
    return false;
}

} // namespace exchange
