#pragma once
// The PDF certificate runs of the cows' program, each a small window with its
// range fields, a progress bar, OK (start) and Cancel: PrvoTMlistPDF (the
// first-calvers of the period), IspisMLHB_pdf (the animals of the herd-book
// numbers' work table), IspisML_pdf (one owner's animals), IspisMLooo_pdf (the
// extract animals of the organisation in a range of ID4 numbers),
// IspisMLpoKodu (the animals sent under an extract code), IspisSvihML_PDF (all
// animals in a range of ID4 numbers), MLGrla2PDF (the living herd-book animals
// from an identifier on) and IspisMLHBkod_pdf (the items of a herd-book request).

#include "common/certificates/pdfrunwindow.h"

namespace data {
class Session;
}

namespace krave {

class CertificatePdfRunWindow : public common::PdfRunWindow
{
public:
    enum class Kind { FirstCalvers, HerdBookNumbers, Owner, Organisation, Code, AllAnimals, FromAnimal, Request };
    static constexpr Kind kinds[] = {Kind::FirstCalvers, Kind::HerdBookNumbers, Kind::Owner,     Kind::Organisation,
                                     Kind::Code,         Kind::AllAnimals,      Kind::FromAnimal, Kind::Request};

    // `query` is the calling list's filter; the run's session is the caller's,
    // with the owner and place current where the run needs them.
    CertificatePdfRunWindow(Kind kind, data::Session &session, const QString &query, QWidget *parent = nullptr);
    ~CertificatePdfRunWindow() override;

    static QString procedureName(Kind kind);
    static common::PdfRunMember member(Kind kind);
    // The extract code whose animals a Code run takes.
    void setCode(const QString &code) { m_code = code.trimmed(); }

    // OK: parses the filter, counts, writes. False when the filter was refused.
    bool start();
    // The writer of one animal's file (the certificate by default); tests
    // put another in its place.
    using Writer = std::function<bool(common::StopRequest &stop, QString *path, QString *error)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }
    // Whether a certificate's progress window shows (off in tests).
    void setCertificateProgress(bool on) { m_certificateProgress = on; }

private:
    bool walk(const common::PdfRun::Visit &visit, QString *error);
    bool prepare(const QVariant &row);

    Kind m_kind;
    data::Session &m_session;
    QString m_query;
    QString m_code;
    Writer m_writer;
    QString m_unread;   // why the current animal's certificate is not made (a read failed)
    QLabel *m_owner = nullptr;   // the run from an animal on: the owner of the animal in work
    bool m_certificateProgress = true;
};

} // namespace krave
