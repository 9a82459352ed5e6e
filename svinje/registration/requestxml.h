#pragma once
// The registration requests' XML files for the main organisation: the lines
// of one owner on a request ("registracija_z_grla_odg_<breeder>.XML") or of a
// whole request ("registracija_z_grla_roo_<office>.XML"), sows and boars, in
// windows-1250. An animal's identifier goes as its letter and its number,
// split by the letter-position setting.

#include "requests.h"

#include "svinje/registers/registerxml.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace data {
class Result;
class Session;
} // namespace data
namespace ui { class ProcedureRegistry; }

namespace svinje {

struct IdentifierParts
{
    QString letter;
    QString number;
};

// Empty or "3": the third character is the letter, the others the number;
// any other setting: the first character. Every "R", "S" and "-" then leaves
// the number, and its trailing blanks.
IdentifierParts splitIdentifier(const QString &identifier, const QString &letterPosition);

enum class XmlScope { Owner, Request };

// The file of a request's lines (one owner's, or all in owner and identifier
// order); a failed read gives no bytes and the engine's words.
FileBytes requestXml(data::Session &session, RequestSex sex, XmlScope scope, qint32 number, const QString &owner,
                      const QString &letterPosition);

// "c:\tolvenk\xml\registracija_<z|m>_grla_<odg|roo>_<code>.XML".
QString requestXmlPath(RequestSex sex, XmlScope scope, const QString &code);

// The regional office's number at the main organisation (`IDROO`), as the
// files name it; 0 when no office has the code, or when it cannot be read
// (`error` then says why).
int officeNumber(data::Session &session, int office, data::Result *error = nullptr);

// What a file named by its office's number tells when that number could not
// be read: no file is made under a number that is not the office's.
QString officeNumberFailure(const data::Result &error);

// ZahtevHBZOdg2XML, ZahtevHBZRoo2XML, ZahtevHBMOdg2XML, ZahtevHBMRoo2XML.
void registerRequestXmlWriters(ui::ProcedureRegistry &registry);

} // namespace svinje
