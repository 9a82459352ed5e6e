#pragma once
// The extract of one owner's pigs in the herd book: the animals with a
// herd-book number (not "-") or a register number, not culled and not left
// out of extracts, each with the date of its last farrowing (sows) or mating
// (boars); the whole register, those of a period, or the first-farrowed sows
// of a period with, when asked, the animals marked for a supplement. The
// rows and their XML file ("izvod_<owner>.xml", "izvod1_<owner>.xml").

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace data {
class Result;
class Session;
} // namespace data

namespace svinje {

enum class ExtractKind { Whole, Period, FirstFarrowing };

struct ExtractSelection
{
    ExtractKind kind = ExtractKind::Whole;
    QString owner;
    qint32 from = 0;
    qint32 to = 0;
    bool supplement = false;   // the first-farrowing extract: the animals marked for a supplement too
};

struct ExtractRow
{
    QString hb, rb, mb, id, letter, number, sex, breed;
    qint32 last = 0;   // the last farrowing or mating read
};

// An animal as the extract reads it.
struct ExtractAnimal
{
    QString owner, breeder, tattoo, hb, rb, mb, id, sex, breed;
    int supplement = 0;   // DOPUNAIZVODA
};

// The animal's row when the variant prints it. When its last farrowing or
// mating cannot be read, no row and the read's failure in `readFailure`.
std::optional<ExtractRow> extractRow(data::Session &session, const ExtractSelection &selection,
                                     const ExtractAnimal &animal, const QString &letterPosition,
                                     data::Result *readFailure = nullptr);

// The file: the owner's name and code in its comment, one element per row.
QByteArray extractXml(const QList<ExtractRow> &rows, const QString &ownerName, const QString &ownerCode);

// "c:\tolvenk\xml\izvod_<owner>.xml" ("izvod1_" for the first-farrowing extract).
QString extractXmlPath(ExtractKind kind, const QString &owner);

} // namespace svinje
