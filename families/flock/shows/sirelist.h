#pragma once
// The list of the sires the register names: each sire tattoo once per owner
// of the offspring, looked up in that owner's flock (identifier, birth,
// pedigree, breed, show line, owner and place, active or passive), written as
// a tab-separated text file and printed.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace data {
class Session;
struct TableDef;
}
namespace report {
class PageSink;
class ReportController;
struct ReportRequest;
enum class ReportOutcome;
}

namespace flock::shows {

struct SireListProfile
{
    const data::TableDef *animals = nullptr;
    struct
    {
        int id = -1, tattoo = -1, owner = -1, sireTattoo = -1, birthDay = -1, breed = -1, showLine = -1, pedigree = -1,
            herdBook = -1, culledDay = -1;
    } animal;
    const data::TableDef *owners = nullptr, *places = nullptr;
    int ownerCode = -1, ownerName = -1, ownerPlace = -1, placeCode = -1, placeName = -1;
    QString fileName;    // the file's name, without a folder
    QString reportName;  // the print's procedure
    QString title;       // of the print
    // The print's columns left to right by their fields ("RB", "HB",
    // "TETOVIR", "ID", "DATUM", "PEDIGRE", "RASA", "SMOTRANO", "VLASNIK",
    // "STATUS" and "" for the empty column of the licence number); empty: the
    // herd-book number after the running number, the show's number before the
    // owner.
    QStringList columns;
    bool ruled = false;   // the column titles in a box, the lines ruled between and under
};

struct SireLine
{
    QString herdBook, tattoo, id, pedigree, breed, ownerPlace, ownerCode;
    qint32 born = 0;
    int showLine = 0;
    bool active = false;
};

// The sires in the order the offspring's tattoos first name them; the owner
// and place of a sire not found are "!!!," and `firm`. A register that cannot
// be read gives no lines and the engine's words in `error`.
// `offspring`, when given, keeps only the offspring whose identifier it
// holds (upper case), so a list's query limits the sires to its animals'.
// `step`, when given, is called after each offspring read.
QList<SireLine> sireLines(data::Session &session, const SireListProfile &p, const QString &firm, QString *error,
                          const QSet<QString> *offspring = nullptr, const std::function<void()> &step = {});
// The file's text: the header line and a line per sire, each ending CR LF.
QString sireListText(const QList<SireLine> &lines);
// Writes the text in code page 1250, whole or not at all; false when it could
// not be written, `message` (when given) naming the file and the cause.
bool writeSireList(const QString &path, const QString &text, QString *message = nullptr);
// The print of the lines by sire tattoo and owner.
class SireListPrint
{
public:
    SireListPrint(const SireListProfile &p, const QList<SireLine> &lines);
    ~SireListPrint();
    report::ReportController &controller();
    report::ReportRequest &request();
    report::ReportOutcome runTo(report::PageSink &output);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace flock::shows
