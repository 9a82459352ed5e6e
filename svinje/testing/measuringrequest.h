#pragma once
// SpisakSaliranje: an owner's request for the ultrasound measurement of his
// young animals in the test that were born in the period and are not yet
// measured, printed, and written beside the print as a tab-separated text
// file and an XML file for the testing institution.
//
// The files are named after the owner (his name made a safe file name, so
// no path characters; the name cut so that the path stays within 60
// characters with its extension whole) and today, and are written only once
// the output was chosen.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

struct MeasuringFiles
{
    QString textPath;   // "c:\tolvenk\UZ_<owner><yyyymmdd>.txt"
    QString xmlPath;    // "c:\tolvenk\xml\UZ_<owner><yyyymmdd>.xml"
    QByteArray text;    // code page 1250, CR LF
    QByteArray xml;
    int lines = 0;      // animals written
    QString failure;    // why the animals could not be read (no file is written then)
};

// The files' names for `ownerName` on `today`.
QString measuringTextPath(const QString &ownerName, qint32 today);
QString measuringXmlPath(const QString &ownerName, qint32 today);

// The files of the owner's animals born from `from` to `to` not yet measured.
MeasuringFiles measuringFiles(data::Session &session, const QString &owner, const QString &ownerName,
                              const QString &farm, qint32 from, qint32 to, qint32 today);

// The request's print for the owner in the session's VLASNICI buffer and
// his place in MESTA; `reached` is set once a row is read (the output was
// chosen).
std::unique_ptr<report::ViewReport> measuringRequestPrint(data::Session &session, const QString &owner, qint32 from,
                                                          qint32 to, bool *reached = nullptr);

void registerMeasuringRequest(ui::ProcedureRegistry &registry);

} // namespace svinje
