#pragma once
// The XML file of one owner's flock: the animals that are not culled, by
// tattoo, one element each with its running number and its fields, in the
// layout of the platform's XML writer (platform/exchange/xmldocument.h).
// The file is written whole or not at all: a read that fails leaves the
// file that was there, and the failure is the result.
//
//     FlockXmlLayout layout{.encoding = "windows-1250", .root = ..., .element = ..., ...};
//     qint64 written = 0;
//     if (data::Result r = writeFlockXml(session, tables, layout, owner, path, {}, &written); !r) ...

#include "flockprinttables.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace data {
class Result;
class Session;
} // namespace data

namespace ui {
struct ProcedureCall;
enum class ResponseCode;
} // namespace ui

namespace flock {

struct FlockXmlLayout
{
    QString encoding;              // the declaration's and the file's ("windows-1250")
    QString root;
    QString element;               // one per animal
    QString number;                // the running number's name ...
    QString numberPicture;         // ... its picture ("@n6": right-aligned in six)
    bool numberAsAttribute = false; // an attribute of the element, else its first child
    // The children after the number, in order: name, the animal's field and
    // the picture of its value (empty: the text as stored, without trailing
    // blanks).
    struct Child
    {
        QString name;
        int field = -1;
        QString picture = QString();
    };
    QList<Child> children;
    // With no animal: an empty file (0 bytes), else the declaration and an
    // empty root.
    bool emptyWhenNone = false;
};

// The file's name: `stem`, the owner's code made safe for a file name, and `extension`.
QString flockXmlFileName(const QString &stem, const QString &owner, const QString &extension);

// Reads the owner's animals and writes `path` (replacing a file of that
// name). `progress` hears the number written so far after each animal.
data::Result writeFlockXml(data::Session &session, const FlockPrintTables &tables, const FlockXmlLayout &layout,
                           const QString &owner, const QString &path,
                           const std::function<void(qint64 written)> &progress = {}, qint64 *written = nullptr);

// The export in its small window, as the program words it.
struct FlockXmlRun
{
    QString procedure;     // the window's place in the INI file
    QString title;         // the window's caption
    QString doneText;      // shown after a complete file, followed by the file's path
    QString failedText;    // %1 the file's path, followed by the reason
};

// Runs the export of `owner` to `path` in the window, then tells the outcome.
ui::ResponseCode runFlockXmlExport(const ui::ProcedureCall &call, const FlockPrintTables &tables,
                                   const FlockXmlLayout &layout, const FlockXmlRun &run, const QString &owner,
                                   const QString &path);

} // namespace flock
