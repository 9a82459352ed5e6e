#pragma once
// Goveda's extracts sent under a code: the list of the organisation's central
// rows of a code (IzvodPoKodu), the printed extracts of a code per herd kind,
// for every owner or one (with the file of the printed identifiers), and the
// certified copy printed from the organisation's own rows.

#include "orderprint.h"

#include "common/certificates/pdfrunwindow.h"

#include <optional>

#include <QtCore/QSet>

class QWidget;
namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace goveda::extracts {

// "C:\Tolvenk\<owner>_<code>_IZVOD_GOVEDA.txt" in the data folder; the name made safe, so
// that it stays in that folder whatever the owner's name holds.
QString identifierFilePath(const QString &owner, const QString &code);
// The owner's name, "-" and the code, then one identifier a line; CRLF, code page 1250,
// written through a temporary file that replaces the file only when complete.
data::Result writeIdentifierFile(const QString &path, const QString &owner, const QString &code,
                                 const QList<common::extracts::ExtractLine> &lines);

// The file of a one-owner print written, and what the user is told of it: its name
// when written, else what failed and what to do, then the system's words.
struct IdentifierFileOutcome
{
    bool written = false;
    QString message;
};
IdentifierFileOutcome writeOwnersIdentifierFile(const QString &owner, const QString &code,
                                                const QList<common::extracts::ExtractLine> &lines);

// What a print of a code reads: the member (its family says the table: the central
// rows or the certified copy, and whether one owner), the code, the owner (his
// identifier as sent, and his name for the file), the order's day, the list's query.
struct CodePrintRequest
{
    const ExtractMember *member = nullptr;
    QString code = {};
    QString ownerId = {}, ownerName = {};
    qint32 orderDay = 0;
    std::optional<QSet<QString>> only = std::nullopt;
};

// The lines and pages of a code; each owner's title counts all his rows under the code,
// whatever `only` leaves out.
struct CodePrint
{
    QList<common::extracts::ExtractLine> lines;
    QString error;
    std::unique_ptr<ExtractPages> pages;
};
CodePrint codePrint(data::Session &session, const CodePrintRequest &request);

void registerByCode(ui::ProcedureRegistry &registry);

// IspisMLpoKodu: the record sheets of the animals sent under the order's code whose short
// number lies in the range asked (as text), one PDF file each, by the animal's sex.
using CodeSheetWriter = std::function<bool(common::StopRequest &stop, QString *path, QString *error)>;
common::PdfRunMember codeSheetsMember();
common::PdfRunWindow::Work codeSheetsWork(common::PdfRunWindow &window, data::Session &session, const QString &code,
                                          const CodeSheetWriter &writer);
void registerCodeSheets(ui::ProcedureRegistry &registry);

} // namespace goveda::extracts
