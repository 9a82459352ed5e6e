#pragma once
// The extracts sent under a code: the list of the organisation's central rows
// of a code, and the printed extracts of a code (all owners, one owner with the
// text file of the printed identifiers, or the certified copy).

#include "common/extracts/extractrows.h"
#include "families/cattle/extracts/centrallayouts.h"

#include <memory>
#include <optional>

#include <QtCore/QSet>

class QWidget;

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave::extracts {

// "C:\Tolvenk\<owner>_<code>_IZVOD_KRAVE.txt" in the data folder, the parts made safe for a file name.
QString codeFilePath(const QString &owner, const QString &code);
// The owner's name and the code, then one identifier a line; a file that cannot be
// created or written is a failure.
data::Result writeCodeFile(const QString &path, const QString &owner, const QString &code,
                           const QList<common::extracts::ExtractLine> &lines);

// The extracts of a code printed, one per owner; `only` narrows them to the list's query.
struct CodePrint
{
    QString name = QStringLiteral("IspisIzvodaPoKodu");
    common::extracts::SentSelection selection;
    std::optional<QSet<QString>> only = std::nullopt;
    QString ownerName;            // with an owner: the text file's name and first line
    qint32 orderDay = 0;
};
struct OrderPrint;
// The extracts of a code as they print: the lines of the code (narrowed to `only`) into
// `lines`, under the mark "KOD <code>"; none when the rows cannot be read (`r` tells why).
std::unique_ptr<OrderPrint> codeExtract(data::Session &session, const CodePrint &print,
                                        QList<common::extracts::ExtractLine> *lines, data::Result *r);
// `copies`: the number the copies dialog answered.
// What a text file of the identifiers that could not be written tells: the file, that an
// earlier one is as it was, what to do, then the system's words.
QString codeFileNotWritten(const QString &path, const data::Result &failed);
void printByCode(data::Session &session, const CodePrint &print, int copies, QWidget *parent);

void registerByCode(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
