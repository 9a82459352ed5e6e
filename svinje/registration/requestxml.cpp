/*
 * Writes the animal lines of a registration request to an XML file, either one owner's lines or
 * the whole request. The four registered procedures are instances of one template, which takes the
 * head and owner records from the caller's session, works out the file name, and then queries,
 * builds and writes the file inside a process window. Failures travel as text beside the bytes,
 * where empty text means success, and are told to the user after the process has run.
 */
#include "requestxml.h"

#include "requestsides.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/frame/svinjeprofile.h"
#include "svinje/registers/registerxml.h"

#include "platform/core/codepage.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/exchange/xmldocument.h"
#include "platform/ui/appstate.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// Only blanks at the end go; leading blanks and other white space stay.
QString trimmedRight(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

QString element(RequestSex sex)
{
    return sex == RequestSex::Female ? u"zensko_grlo"_s : u"musko_grlo"_s;
}

} // namespace

// With "12A345-6R" and setting "3" the letter is "A" and the number goes from "12345-6R" to
// "123456". With setting "1" the letter is "1" and the number "2A3456". An identifier too short to
// have the wanted character gives an empty letter.
IdentifierParts splitIdentifier(const QString &identifier, const QString &letterPosition)
{
    const QString id = identifier.left(18);
    // Only the first character after trimming counts, so " 3x" works as "3".
    const QString setting = letterPosition.trimmed().left(1);
    IdentifierParts out;
    if (setting.isEmpty() || setting == u"3"_s) {
        out.letter = id.mid(2, 1);
        out.number = id.left(2) + id.mid(3);
    } else {
        out.letter = id.left(1);
        out.number = id.mid(1);
    }
    // The letter is already taken out, so an "R" or "S" standing in the letter's place survives.
    // The match is case-sensitive. Blanks are trimmed last because removing a mark can bare them:
    // "123 -" becomes "123 " and then "123".
    out.number.remove(u'R');
    out.number.remove(u'S');
    out.number.remove(u'-');
    out.number = trimmedRight(out.number);
    return out;
}

FileBytes requestXml(data::Session &session, RequestSex sex, XmlScope scope, qint32 number, const QString &owner,
                      const QString &letterPosition)
{
    // The same name serves as the root element and as each record's element.
    const QString name = element(sex);
    // The female per-request file names its date as the male files do.
    const QString date = sex == RequestSex::Female && scope == XmlScope::Owner ? u"datum_prvog_prasenja"_s
                                                                               : u"datum_prvog_pripusta"_s;
    // The loop below reads these columns by position, so a change in their order must be made
    // there too.
    QString sql = u"SELECT TETOVIR, ID, RASA, DATUMP, SH_ODG FROM {%1} WHERE BROJ = :broj"_s.arg(requestTables(sex).lines);
    if (scope == XmlScope::Owner)
        sql += u" AND SH_VLASNIKA = :vlasnik"_s;
    // The running number follows this order and does not restart when the owner changes.
    sql += u" ORDER BY SH_VLASNIKA, ID"_s;
    data::Statement s(session, sql);
    s.bind(u"broj"_s, number);
    // The parameter exists in the SQL only for this scope, so this condition must match the one
    // that adds the clause.
    if (scope == XmlScope::Owner)
        s.bind(u"vlasnik"_s, owner);
    exchange::XmlDocument xml;
    xml.setVersion(u"1.0"_s);
    xml.setEncoding(u"windows-1250"_s);
    xml.setRoot(name);
    int running = 0;
    if (const data::Result r = s.exec(); !r)
        return {.bytes = {}, .failure = r.text()};
    while (s.next()) {
        const IdentifierParts id = splitIdentifier(s.value(1).toString(), letterPosition);
        xml.addRecord(name);
        xml.addAttribute(name, u"redni_broj"_s, QString::number(++running));
        xml.addField(name, u"tetovir"_s, trimmedRight(s.value(0).toString()));
        xml.addField(name, u"id_slovo"_s, id.letter);
        xml.addField(name, u"id_broj"_s, id.number);
        xml.addField(name, u"rasa"_s, trimmedRight(s.value(2).toString()));
        xml.addField(name, date, core::Picture::cached(u"@d6.b"_s).format(s.value(3).toInt()));
        xml.addField(name, u"odgajivac"_s, trimmedRight(s.value(4).toString()));
    }
    // The loop also ends when a read breaks off; without this check a shortened file would pass
    // for a whole one.
    if (const data::Result r = s.readResult(); !r)
        return {.bytes = {}, .failure = r.text()};
    // With at least one record the document serialises itself; otherwise the text is put together
    // by hand and encoded in the code page its declaration names.
    if (running > 0)
        return {.bytes = xml.toBytes(), .failure = {}};
    // A request without lines: the declaration and the empty root.
    return {.bytes = core::encodeText(
                u"<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<%1>\r\n</%1>\r\n"_s.arg(name),
                core::CodePage::Cp1250),
            .failure = {}};
}

int officeNumber(data::Session &session, int office, data::Result *error)
{
    return data::scalar(session, u"SELECT IDROO FROM {Sluzbe} WHERE SH_SLUZBE = :s"_s, {{u"s"_s, office}}, error).toInt();
}

QString officeNumberFailure(const data::Result &error)
{
    return failureText(u"Broj regionalne organizacije u GOO nije pročitan, pa datoteka nije kreirana. Proverite vezu "
                       "sa bazom i pokušajte ponovo."_s,
                       error);
}

// For a female owner file and code "AB12  " the name ends in "z_grla_odg_AB12.XML"; the trailing
// blanks would otherwise stand before the extension.
QString requestXmlPath(RequestSex sex, XmlScope scope, const QString &code)
{
    return u"c:\\tolvenk\\xml\\registracija_%1_grla_%2_%3.XML"_s.arg(sex == RequestSex::Female ? u"z"_s : u"m"_s,
                                                                    scope == XmlScope::Owner ? u"odg"_s : u"roo"_s,
                                                                    trimmedRight(code));
}

namespace {

template<class T, XmlScope scope>
ui::ResponseCode writeRequestXml(data::Session &s, const ui::ProcedureCall &call)
{
    const typename T::Head head = s.record<typename T::Head>();
    const typename T::Owners line = s.record<typename T::Owners>();
    QString code = line.SH_ODG;
    // A request's file is named by the office's number, padded to two digits: 7 gives "07", while
    // 123 stays whole. An owner's file keeps the breeder code of the owner record.
    if (scope == XmlScope::Request) {
        data::Result read;
        code = u"%1"_s.arg(officeNumber(s, head.SH_SLUZBE, &read), 2, 10, QLatin1Char('0'));
        // Leaving here comes before the path is formed, so nothing is written.
        if (!read) {
            tell(call.caller, officeNumberFailure(read), ui::MessageIcon::Exclamation, exchange::XmlDocument::errorCaption());
            return ui::ResponseCode::Cancelled;
        }
    }
    const QString path = requestXmlPath(T::sex, scope, code);
    const QString letter = ui::AppState::instance().setting(QString::fromLatin1(settings::kLetterPosition));
    QString failure;
    ui::ProcessDeclaration process{.procedure = call.name, .title = u"IZVOZ u XML"_s,
                                   .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                   .doneText = QString()};
    // The process itself reports success in every case; the real outcome leaves through `failure`,
    // which is captured by reference and read once the process is over.
    ui::runProcess(process, [&](ui::ProcessRun &) {
        failure = writeFile(path, requestXml(s, T::sex, scope, head.BROJ, line.SH_VLASNIKA, letter));
        return data::Result();
    }, call.caller);
    return toldWritten(call.caller, path, failure, exchange::XmlDocument::errorCaption());
}

} // namespace

void registerRequestXmlWriters(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    using namespace requestsides;
    // The writers take the request from records in the session, so they must run in the caller's
    // own.
    registry.add(u"ZahtevHBZOdg2XML"_s, K::Process, S::CallersSession, onSession(&writeRequestXml<Female, XmlScope::Owner>));
    registry.add(u"ZahtevHBZRoo2XML"_s, K::Process, S::CallersSession, onSession(&writeRequestXml<Female, XmlScope::Request>));
    registry.add(u"ZahtevHBMOdg2XML"_s, K::Process, S::CallersSession, onSession(&writeRequestXml<Male, XmlScope::Owner>));
    registry.add(u"ZahtevHBMRoo2XML"_s, K::Process, S::CallersSession, onSession(&writeRequestXml<Male, XmlScope::Request>));
}

} // namespace svinje
