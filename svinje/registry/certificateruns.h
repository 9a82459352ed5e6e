#pragma once
// "MATICNI LISTOVI - PDF" (Svinje2PDF): the certificates of one owner's
// female pigs written as PDF files, one per pig, in tattoo order. A pig's
// tattoo compares with the range as text; the culled pigs count only when
// asked for; "UZ IZVOD" keeps to the pigs of the extract; the list's query
// (handed over, and left for the next print) lets a pig through when it is
// empty or "1". A file that cannot be written is told at the end and the
// run goes on; Cancel stops it after the current pig.

#include "common/certificates/pdfrunwindow.h"

class QCheckBox;

namespace data {
class Session;
}

namespace svinje {

struct SVINJE;

struct PigRunChoice
{
    bool extractOnly = false;    // "UZ IZVOD"
    bool withCulled = false;     // "I IZLUČENA GRLA"
    QString from;                // "OD TETOVIRA:"
    QString to;                  // "DO TETOVIRA:"
};

// Whether the run takes the pig (before the list's query).
bool pigInRun(const SVINJE &pig, const PigRunChoice &choice);

class PigCertificateRunWindow : public common::PdfRunWindow
{
    Q_OBJECT
public:
    PigCertificateRunWindow(data::Session &session, const QString &owner, const QString &query,
                            QWidget *parent = nullptr);

    static common::PdfRunMember member();
    PigRunChoice choice() const;
    QCheckBox *extractBox() const { return m_extract; }
    QCheckBox *culledBox() const { return m_culled; }

    bool start();

private:
    data::Session &m_session;
    QString m_owner;
    QString m_query;
    QCheckBox *m_extract = nullptr;
    QCheckBox *m_culled = nullptr;
};

} // namespace svinje
