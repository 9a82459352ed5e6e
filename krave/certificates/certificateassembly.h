#pragma once
// The data of one cow's pedigree certificate, assembled in memory from the
// register: her own fields (GRL:), the sire (BIK:), the dam (MAJ:), the
// owner and place printed (VLA:, MES:), the culling reason (RIZ:), the work
// values (MAT:, one row of them) and the certificate's own values (MBR,
// GRLORB, REGMAJ, MAJDATUM, the scores, OTTk, STATk and the lifetime block).

#include "platform/report/row.h"

#include <QtCore/QString>

namespace data {
class Result;
class Session;
}

namespace krave {

struct GRLA;

// The three families share one assembly; the other breeds take the lifetime
// totals stored with the animal instead of summing her lactations.
enum class CertificateFamily { Simmental, HolsteinFriesian, Other };

struct CertificateContext
{
    bool showScores = true;           // the setting "Ispis ocena (DA-NE)" is not "NE"
    QString organisationName;         // NAZIVFIRME
};

// Whether a register text leaves a year or number of 0 blank (the animal's
// own) or prints it (a calving's).
enum class RegisterZeros { Blank, Printed };

// The register text of an animal or a calving: REGISTAR2 when set, else book,
// year (four digits) and number (five positions).
QString registerText(const QString &registar2, const QString &book, int year, qint32 number,
                     RegisterZeros zeros = RegisterZeros::Blank);

// The row of one cow's certificate. A read that fails is kept in `failed` (the
// first of them): the row is then not whole and is neither printed nor written.
report::Row assembleCertificate(data::Session &session, const GRLA &cow, CertificateFamily family,
                                const CertificateContext &context, data::Result *failed = nullptr);

// What a certificate whose rows were not all read tells: the animal, that
// nothing was printed or written, what to do, the engine's words after.
QString unreadCertificateText(const GRLA &cow, const data::Result &failed);

// The context from the program's settings.
CertificateContext certificateContext();

} // namespace krave
