#pragma once
// Writes an XML document's file so that a failed write never leaves half a
// file: the bytes go to a temporary file in the same folder, which replaces
// the target only once everything is written. A document without any item
// leaves the target empty. On failure the previous file stays as it was and
// the message for the caption "Target OpenFile" tells the writer's error:
// "ERROR:(<code>) <system text>\nCan't create target file <path>".
//
//     exchange::XmlDocument xml;          // built in memory, never open()ed
//     ...
//     QString error;
//     if (!exchange::writeXmlFile(xml, path, &error))
//         showMessage(exchange::XmlDocument::errorCaption(), error);

#include <QtCore/QString>

namespace exchange {

class XmlDocument;

bool writeXmlFile(const XmlDocument &document, const QString &path, QString *error = nullptr);

} // namespace exchange
