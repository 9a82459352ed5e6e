#pragma once
// The registers' XML files for the main breeding organisation: one frame (the
// declaration, the root, the comment, one element per record with its
// attribute and its children, in windows-1250 with CR LF), written whole
// to a temporary file that only then takes the file's name, and the
// farrowing register's three variants over it.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include "platform/ui/uifwd.h"

class QWidget;
namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// One register's file: its root, its comment, and the records' element with
// its attribute and children (name, value) in order.
struct RegisterXml
{
    QString root;
    QString comment;
    QString record;
    QString attribute;
    struct Record
    {
        QString attribute;
        QList<QPair<QString, QString>> children;
    };
    QList<Record> records;
    // Why the records could not be read (the engine's words); a file is
    // then not written. Empty when every record was read.
    QString failure;
};

QByteArray registerXmlBytes(const RegisterXml &xml);

// A file's bytes as read from the database, or why its rows could not be
// read: a file made of a failed read would hold only its root and look whole,
// so a writer that gets a failure writes nothing and tells it.
struct FileBytes
{
    QByteArray bytes;
    QString failure;   // the engine's words; empty when every row was read

    bool ok() const { return failure.isEmpty(); }
};

// The message of a file that was not made because its rows could not be read:
// what happened, what to do, then the engine's own words.
QString readFailureText(const QString &windowsPath, const QString &engineText);

// Writes `bytes` to the file the Windows path names (its folder made where
// missing), whole or not at all; empty when the file is complete, else the
// failure as the user is told it (notWrittenText: the file before stays,
// what to check, then the engine's words and the path).
// A code in the name after "c:\tolvenk\xml\" cannot move the file out of the
// XML folder: its separators and device names become part of the file name.
QString saveRegisterXml(const QString &windowsPath, const QByteArray &bytes);

// Writes `file` at the Windows path unless its rows could not be read: the
// failure's text (a read failure in readFailureText's words), empty when the
// file is complete.
QString writeFile(const QString &windowsPath, const FileBytes &file);

// How a file's writing went, told over `parent`: the failure (under
// `caption`) and cancelled, or "Kreirana je datoteka: " and where it is.
ui::ResponseCode toldWritten(QWidget *parent, const QString &windowsPath, const QString &failure,
                             const QString &caption = QString());

// A message's words about a written file followed by where the file is: the
// local path of the Windows path it was written under ("Kreirana je
// datoteka: " + /data/XML/izvod_12.XML).
QString writtenFileText(const QString &words, const QString &windowsPath);

// Which of a register's three files: the numbered records of a book in
// register order, a book's records in the register by date with running
// numbers, or every book's records of the period (the menu's).
enum class XmlVariant { Numbered, Running, AllBooks };

struct XmlRequest
{
    XmlVariant variant = XmlVariant::Numbered;
    QString book = QString();
    QString bookName = QString();
    qint32 from = 0;
    qint32 to = 0;
    bool onlyNumbered = false;    // the menu's file: the numbered records only
};

// The farrowing register's file ("registar_prasenja").
RegisterXml farrowingXml(data::Session &session, const XmlRequest &request);
// The piglet register's file ("registar_prasadi").
RegisterXml pigletXml(data::Session &session, const XmlRequest &request);
// The weaning register's file ("registar_zalucenja"), by weaning date.
RegisterXml weaningXml(data::Session &session, const XmlRequest &request);
// The mating register's file ("registar_pripusta"): each mating with the
// sow's mark, its place in her cycle and the kind of service.
RegisterXml matingXml(data::Session &session, const XmlRequest &request);

// RegistarPrasenja2XML, RegistarPrasenjaNov2XML, XMLRegistarPrasenja and the piglets', weanings' and matings' three.
void registerXmlWriters(ui::ProcedureRegistry &registry);

} // namespace svinje
