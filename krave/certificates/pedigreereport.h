#pragma once
// IspisGrlaRodoslov: an owner's animals with three generations of origin and
// the last lactation's milk of the animal, its dam and its dam's dam, printed
// and written as the pedigree XML file "c:\tolvenk\poreklo.XML".

#include "platform/report/row.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace data {
class Session;
}

namespace report {
class PageSink;
}

class QWidget;

namespace krave {

class PedigreeReport
{
public:
    // The owner and place are the session's current VLASNICI and MESTA rows;
    // `query`, when not empty, replaces the exclusion of owner 999 and culled animals.
    PedigreeReport(data::Session &session, const QString &query);
    ~PedigreeReport();

    static QString xmlPath();

    // False, with errorText() worded for the user, when the query cannot be
    // evaluated or the rows were not all read (then nothing is to be printed
    // and the XML file is left as it was).
    bool prepare();
    QList<report::Row> rows() const;

    // The print through the output chooser (parent set) or into `sink`
    // (tests); the XML file is written in any case with the animals printed.
    // `chooserCancelled` stands for a cancelled output choice (tests).
    bool run(QWidget *parent, report::PageSink *sink = nullptr, bool chooserCancelled = false);
    QString errorText() const;
    // Why the XML file could not be written ("Target OpenFile"), or empty.
    QString xmlError() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace krave
